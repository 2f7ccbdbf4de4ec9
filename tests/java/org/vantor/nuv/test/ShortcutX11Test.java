package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** On a real X server: a shortcut typed with xdotool triggers its action. */
class ShortcutX11Test extends WithApplication {
    static final int TRIGGERED = 7101, CTRL = 0x04000000, SHIFT = 0x02000000, KEY_K = 0x4b, KEY_M = 0x4d;
    static int top;

    @BeforeAll
    static void showWindow() {
        requireXdotool();
        app();
        top = OS.QWidget_new(0, 0);
        OS.QWidget_setGeometry(top, 150, 120, 300, 200);
        OS.QWidget_setFocusPolicy(top, 0xb);
        showActive(top);
    }

    @AfterAll
    static void closeWindow() { OS.QObject_delete(top); }

    static int actionWithShortcut(int parent, int key, int id) {
        int action = OS.QAction_new(parent);
        int sequence = OS.QKeySequence_new(key);
        OS.QAction_setShortcut(action, sequence);
        OS.QKeySequence_delete(sequence);
        int handler = OS.SignalHandler_new(action, null, id);
        assertTrue(OS.QObject_connect(action, "triggered()", handler, "widgetSignal()", 0));
        return action;
    }

    @Test
    void aShortcutOnTheWindowTriggersItsAction() throws Exception {
        int action = actionWithShortcut(top, CTRL | SHIFT | KEY_K, TRIGGERED);
        OS.QWidget_addAction(top, action);
        xdotool("key", "ctrl+shift+k");
        assertTrue(processUntil(() -> !display.ofType(action, TRIGGERED).isEmpty(), 5000), display.events::toString);
        display.events.clear();
        OS.QAction_setEnabled(action, false);
        xdotool("key", "ctrl+shift+k");
        processUntil(() -> false, 300);
        assertTrue(display.ofType(action, TRIGGERED).isEmpty(), "a disabled action is not triggered");
        OS.QObject_delete(action);
    }

    @Test
    void aShortcutInAMenuOfTheMenuBarTriggersItsAction() throws Exception {
        int bar = OS.QMenuBar_new(top);
        int menu = OS.QMenu_new(top);
        int file = OS.QAction_new(bar);
        OS.QAction_setText(file, "File");
        OS.QAction_setMenu(file, menu);
        OS.QMenuBar_addAction(bar, file);
        int action = actionWithShortcut(menu, CTRL | KEY_M, TRIGGERED + 1);
        OS.QAction_setText(action, "Merge");
        OS.QMenu_addAction(menu, action);
        OS.QWidget_setVisible(bar, true);
        processEvents();
        xdotool("key", "ctrl+m");
        assertTrue(processUntil(() -> !display.ofType(action, TRIGGERED + 1).isEmpty(), 5000), display.events::toString);
        OS.QObject_delete(bar);
        OS.QObject_delete(menu);
    }
}
