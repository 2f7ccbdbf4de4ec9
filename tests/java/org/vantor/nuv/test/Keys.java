package org.vantor.nuv.test;

/** Synthetic key presses, posted to a widget as Qt delivers a user's typing. */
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
        DialogsProbe.postKey(widget, 6, key, modifiers, text);
        DialogsProbe.postKey(widget, 7, key, modifiers, text);
    }
}
