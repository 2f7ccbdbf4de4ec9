package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.List;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** The progress dialog: made hidden and kept hidden until Java shows it, its bar, buttons and range. */
class ProgressDialogTest extends WithApplication {
    int shell;

    @BeforeEach
    void setUp() { shell = OS.QWidget_new(0, 0); }

    @AfterEach
    void tearDown() { if (Probe.isAlive(shell)) OS.QObject_delete(shell); }

    static List<String> childClasses(int object) {
        List<String> names = new ArrayList<>();
        for (int child : OS.QObject_children(object)) names.add(WidgetProbe.className(child));
        return names;
    }

    @Test
    void itStaysHiddenFiveSecondsAfterItWasMadeWithNoValueSet() {
        int progress = OS.QProgressDialog_nuv_new(shell, true);
        OS.QWidget_setVisible(shell, true);
        long end = System.nanoTime() + 5_200_000_000L;   // Qt 5 would show it by itself after 4 s
        while (System.nanoTime() < end) {
            processEvents();
            assertFalse(OS.QWidget_isVisible(progress));
            try { Thread.sleep(20); } catch (InterruptedException e) { throw new RuntimeException(e); }
        }
        assertEquals(shell, OS.QObject_parent(progress));
        assertEquals(13, OS.QWidget_windowFlags(progress) & 0xff, "a tool tip window");
    }

    @Test
    void withoutTheDefaultBarItsBarIsATaskTipBar() {
        int own = OS.QProgressDialog_nuv_new(0, false), plain = OS.QProgressDialog_nuv_new(0, true);
        assertTrue(childClasses(own).contains("Java::Arvel::QTaskTipBar"), childClasses(own).toString());
        assertFalse(childClasses(own).contains("QProgressBar"), "the default bar was replaced");
        assertTrue(childClasses(plain).contains("QProgressBar"));
        assertFalse(childClasses(plain).contains("Java::Arvel::QTaskTipBar"));
        assertEquals(0, OS.QObject_parent(own), "Java's");
        OS.QObject_delete(own);
        OS.QObject_delete(plain);
    }

    @Test
    void rangeValueResetAndClose() {
        int progress = OS.QProgressDialog_nuv_new(shell, false);
        OS.QProgressDialog_setMinimum(progress, 10);
        OS.QProgressDialog_setMaximum(progress, 20);
        assertEquals(10, OS.QProgressDialog_minimum(progress));
        assertEquals(20, OS.QProgressDialog_maximum(progress));
        OS.QProgressDialog_setLabelText(progress, "working");
        OS.QProgressDialog_setValue(progress, 15);
        assertEquals(15, OS.QProgressDialog_value(progress));
        OS.QProgressDialog_setAutoReset(progress, false);
        OS.QProgressDialog_setValue(progress, 20);
        assertEquals(20, OS.QProgressDialog_value(progress), "no reset at the maximum");
        OS.QWidget_setVisible(progress, true);
        OS.QProgressDialog_setAutoReset(progress, true);
        OS.QProgressDialog_setAutoClose(progress, true);
        OS.QProgressDialog_setValue(progress, 19);
        OS.QProgressDialog_setValue(progress, 20);
        assertEquals(9, OS.QProgressDialog_value(progress), "reset: one below the minimum");
        assertFalse(OS.QWidget_isVisible(progress), "closed at the maximum");
    }

    @Test
    void barsAndCancelButtonsMoveIntoTheDialog() {
        int progress = OS.QProgressDialog_nuv_new(shell, true);
        int bar = DialogsProbe.newProgressBar();
        OS.QProgressDialog_setBar(progress, bar);
        assertEquals(progress, OS.QObject_parent(bar));
        OS.QProgressDialog_setBar(progress, bar);                // the bar it has: Qt refuses, nothing breaks
        assertTrue(Probe.isAlive(bar));
        OS.QProgressDialog_setValue(progress, 3);
        assertEquals(3, OS.QProgressDialog_value(progress));
        assertTrue(childClasses(progress).contains("QPushButton"));
        OS.QProgressDialog_setCancelButton(progress, 0);
        processEvents();
        assertFalse(childClasses(progress).contains("QPushButton"), "0 removes the cancel button");
        int button = WidgetProbe.newPushButton(0);
        OS.QProgressDialog_setCancelButton(progress, button);
        assertEquals(progress, OS.QObject_parent(button));
        // a widget that contains the dialog cannot move into it
        int outerButton = WidgetProbe.newPushButton(0);
        int inner = OS.QProgressDialog_nuv_new(outerButton, true);
        expectError(1, () -> OS.QProgressDialog_setCancelButton(inner, outerButton));
        assertEquals(0, OS.QObject_parent(outerButton));
        OS.QObject_delete(outerButton);
        assertFalse(Probe.isAlive(inner));
    }

    @Test
    void badHandlesAreErrors() {
        int dead = OS.QProgressDialog_nuv_new(0, true);
        OS.QObject_delete(dead);
        int widget = OS.QWidget_new(0, 0);
        IntConsumer[] calls = {
            h -> OS.QProgressDialog_setLabelText(h, "x"), h -> OS.QProgressDialog_setCancelButton(h, 0),
            h -> OS.QProgressDialog_setValue(h, 1), h -> OS.QProgressDialog_setMinimum(h, 1),
            h -> OS.QProgressDialog_setMaximum(h, 1), h -> OS.QProgressDialog_setAutoReset(h, true),
            h -> OS.QProgressDialog_setAutoClose(h, true), h -> OS.QProgressDialog_value(h),
            h -> OS.QProgressDialog_minimum(h), h -> OS.QProgressDialog_maximum(h),
            h -> OS.QProgressDialog_setBar(h, DialogsProbe.newProgressBar()),
        };
        int progress = OS.QProgressDialog_nuv_new(0, true);
        for (int bad : new int[] {0, 0x1234567, -9, dead, widget}) {
            BadHandles.refuse(calls, bad);
            expectError(1, () -> OS.QProgressDialog_setBar(progress, bad));
            if (bad != 0) expectError(1, () -> OS.QProgressDialog_nuv_new(bad == widget ? -9 : bad, true));
            if (bad != 0 && bad != widget) expectError(1, () -> OS.QProgressDialog_setCancelButton(progress, bad));
        }
        expectError(1, () -> OS.QProgressDialog_setCancelButton(progress, widget)); // no push button
        int timer = OS.QTimer_new();
        int orphan = OS.QProgressDialog_nuv_new(timer, true);
        assertEquals(0, OS.QObject_parent(orphan), "a parent that is no widget gives none");
        OS.QObject_delete(orphan);
        OS.QObject_delete(timer);
        OS.QObject_delete(progress);
        OS.QObject_delete(widget);
    }
}
