package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.List;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/** On a real X server (Xvfb): text typed by xdotool reaches the editors of a main window. */
class TextInputX11Test extends WithApplication {
    static final int LINE_CHANGED = 7101, TEXT_CHANGED = 7102;
    static int window, lineEdit, textEdit;

    @BeforeAll
    static void showWindow() {
        requireXdotool();
        app();
        window = OS.QMainWindow_new(0, 0);
        OS.QWidget_setGeometry(window, 100, 100, 360, 240);
        int form = OS.QFrame_new();
        OS.QMainWindow_setCentralWidget(window, form);
        int layout = OS.QVBoxLayout_new(form);
        lineEdit = OS.QLineEdit_new();
        textEdit = OS.QTextEdit_new();
        OS.QLayout_addWidget(layout, lineEdit);
        OS.QLayout_addWidget(layout, textEdit);
        int lineSignals = OS.SignalHandler_new(lineEdit, null, LINE_CHANGED);
        assertTrue(OS.QObject_connect(lineEdit, "textChanged(QString)", lineSignals, "widgetSignal(QString)", 0));
        int textSignals = OS.SignalHandler_new(textEdit, null, TEXT_CHANGED);
        assertTrue(OS.QObject_connect(textEdit, "textChanged()", textSignals, "widgetSignal()", 0));
        showActive(window);
    }

    @AfterAll
    static void close() {
        OS.QObject_delete(window);
    }


    static void focus(int widget) {
        OS.QWidget_setFocus(widget, 7);
        assertTrue(processUntil(() -> OS.QApplication_focusWidget() == widget, 5000), "focused");
    }

    @Test
    void typedTextReachesTheLineEditAndItsTextChangedSignal() throws Exception {
        focus(lineEdit);
        xdotool("type", "--delay", "5", "Hello 42");
        assertTrue(processUntil(() -> "Hello 42".equals(OS.QLineEdit_text(lineEdit)), 5000),
                () -> "typed: " + OS.QLineEdit_text(lineEdit));
        List<Display.Event> changes = display.ofType(lineEdit, LINE_CHANGED);
        assertEquals(8, changes.size(), "one textChanged per character");
        assertEquals("H", changes.get(0).text);
        assertEquals("Hello 42", changes.get(changes.size() - 1).text);
        xdotool("key", "BackSpace");
        assertTrue(processUntil(() -> "Hello 4".equals(OS.QLineEdit_text(lineEdit)), 5000));
        assertEquals(7, OS.QLineEdit_cursorPosition(lineEdit));
    }

    @Test
    void typedParagraphsReachTheTextEdit() throws Exception {
        focus(textEdit);
        xdotool("type", "--delay", "5", "first line");
        xdotool("key", "Return");
        xdotool("type", "--delay", "5", "second");
        assertTrue(processUntil(() -> "first line\nsecond".equals(OS.QTextEdit_toPlainText(textEdit)), 5000),
                () -> "typed: " + OS.QTextEdit_toPlainText(textEdit));
        assertEquals(17, display.ofType(textEdit, TEXT_CHANGED).size(), "textChanged() per key");
        assertEquals(2, OS.QTextEdit_nuv_getLineCount(textEdit));
        assertEquals(1, OS.QTextEdit_nuv_getCaretLineNumber(textEdit));
        assertEquals(17, OS.QTextEdit_nuv_getCaretPosition(textEdit));
        xdotool("key", "ctrl+shift+Home");
        assertTrue(processUntil(() -> OS.QTextEdit_nuv_selectionStart(textEdit) == 0, 5000));
        assertEquals("first line\nsecond", OS.QTextEdit_nuv_getSelectionText(textEdit));
    }

    @Test
    void thePrimaryScreenIsTheXvfbScreen() {
        int desktop = OS.QApplication_desktop();
        Rectangle r = OS.QDesktopWidget_screenGeometry(desktop, -1);
        assertArrayEquals(new int[] {0, 0, 1024, 768}, new int[] {r.x, r.y, r.width, r.height});
        assertEquals(1, OS.QDesktopWidget_numScreens(desktop));
        assertEquals(desktop, OS.QDesktopWidget_screen(desktop, -1));
        Rectangle available = OS.QDesktopWidget_availableGeometry(desktop, 0);
        assertTrue(available.width <= 1024 && available.height <= 768 && available.width > 0);
    }
}
