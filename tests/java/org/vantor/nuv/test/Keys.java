package org.vantor.nuv.test;

import org.vantor.nuv.internal.qt.OS;

/** Synthetic key presses (QKeyEvent_new), posted to a widget as Qt delivers a user's typing. */
final class Keys {
    private Keys() {}

    static final int RETURN = 0x01000004, ESCAPE = 0x01000000, END = 0x01000011, BACKSPACE = 0x01000003;
    static final int CONTROL = 0x04000000;

    /** Types the text; '\r' is Return and '\u001b' Escape. */
    static void type(int widget, String text) {
        for (char c : text.toCharArray()) {
            if (c == '\r') press(widget, RETURN, 0, "\r");
            else if (c == '\u001b') press(widget, ESCAPE, 0, "\u001b");
            else press(widget, Character.isLetter(c) ? Character.toUpperCase(c) : c, 0, String.valueOf(c));
        }
    }

    static void press(int widget, int key) { press(widget, key, 0, ""); }

    /** Ctrl+A: selects what a line edit holds, so that typing replaces it. */
    static void selectAll(int widget) { press(widget, 'A', CONTROL, ""); }

    static void press(int widget, int key, int modifiers, String text) {
        post(widget, 6, key, modifiers, text);
        post(widget, 7, key, modifiers, text);
    }

    /** One key event of that type (6 press, 7 release); Qt takes it over. */
    static void post(int widget, int type, int key, int modifiers, String text) {
        OS.QCoreApplication_postEvent(OS.QCoreApplication_instance(), widget, OS.QKeyEvent_new(type, key, modifiers, text));
    }

    /** A left-button mouse event of that type (2 press, 3 release) inside the widget. */
    static void mouse(int widget, int type) {
        OS.QCoreApplication_postEvent(OS.QCoreApplication_instance(), widget,
                OS.QMouseEvent_new(type, 5, 5, 0, 0, 1, type == 3 ? 0 : 1, 0));
    }
}
