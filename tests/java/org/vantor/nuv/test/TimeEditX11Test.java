package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** On a real X server (Xvfb): a time typed by xdotool into the duration editor. */
class TimeEditX11Test {
    static int top, edit;

    @BeforeAll
    static void showEditor() {
        requireXdotool();
        app();
        top = OS.QWidget_new(0, 0);
        OS.QWidget_setGeometry(top, 100, 80, 240, 80);
        edit = OS.QOffsetTimeEdit_new();
        OS.QWidget_setParent(edit, top);
        OS.QWidget_setGeometry(edit, 10, 10, 160, 30);
        OS.QOffsetTimeEdit_setMinimum(edit, -86399);
        OS.QOffsetTimeEdit_setMaximum(edit, 86399);
        showActive(top);
        OS.QWidget_setFocus(edit, 7);
        assertTrue(processUntil(() -> SignalProbe.hasFocus(edit), 5000), "the editor has the focus");
    }

    @AfterAll
    static void close() { OS.QObject_delete(top); }

    @Test
    void aTimeTypedWhileTheSignIsNegativeGivesANegativeOffsetOfThatMagnitude() throws Exception {
        OS.QOffsetTimeEdit_setOffset(edit, -60);   // the sign is now -1
        assertEquals("-00:01:00", TimeEditProbe.text(edit));
        TimeEditProbe.selectSection(edit, 0);
        xdotool("type", "--delay", "50", "0205");   // hours 02, then minutes 05
        int expected = -(2 * 3600 + 5 * 60);
        assertTrue(processUntil(() -> OS.QOffsetTimeEdit_offset(edit) == expected, 5000),
                () -> "offset " + OS.QOffsetTimeEdit_offset(edit) + ", text " + TimeEditProbe.text(edit));
        assertEquals("-02:05:00", TimeEditProbe.text(edit));

        OS.QOffsetTimeEdit_setOffset(edit, 60);    // a positive sign keeps typed times positive
        TimeEditProbe.selectSection(edit, 0);
        xdotool("type", "--delay", "50", "01");
        assertTrue(processUntil(() -> OS.QOffsetTimeEdit_offset(edit) == 3660, 5000),
                () -> "offset " + OS.QOffsetTimeEdit_offset(edit) + ", text " + TimeEditProbe.text(edit));
    }

    @Test
    void theArrowKeysStepAcrossZero() throws Exception {
        OS.QOffsetTimeEdit_setOffset(edit, 30);
        TimeEditProbe.selectSection(edit, 1);
        xdotool("key", "Down");
        assertTrue(processUntil(() -> OS.QOffsetTimeEdit_offset(edit) == -30, 5000),
                () -> "offset " + OS.QOffsetTimeEdit_offset(edit) + ", text " + TimeEditProbe.text(edit));
        assertEquals("-00:00:30", TimeEditProbe.text(edit));
        xdotool("key", "Up");
        assertTrue(processUntil(() -> OS.QOffsetTimeEdit_offset(edit) == 30, 5000));
        assertEquals("00:00:30", TimeEditProbe.text(edit));
    }
}
