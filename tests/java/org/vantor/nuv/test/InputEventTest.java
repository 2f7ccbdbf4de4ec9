package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.internal.qt.OS;

/** Key sequences, synthetic key and mouse events, actions and action groups. */
class InputEventTest extends WithApplication {
    static final int MOUSE_PRESS = 2, MOUSE_RELEASE = 3, DOUBLE_CLICK = 4, MOUSE_MOVE = 5;
    static final int KEY_PRESS = 6, KEY_RELEASE = 7, SHORTCUT_OVERRIDE = 51;
    static final int KEY_A = 0x41, SHIFT = 0x02000000, CTRL = 0x04000000, LEFT = 1, MIDDLE = 4;

    int top, handler;

    @BeforeEach
    void setUp() {
        top = OS.QWidget_new(0, 0);
        OS.QWidget_resize(top, 120, 90);
        OS.QWidget_setVisible(top, true);
        processEvents();
        handler = OS.EventHandler_new();
        OS.QObject_installEventFilter(top, handler);
        display.events.clear();
    }

    @AfterEach
    void tearDown() {
        OS.EventHandler_destroy(handler);
        OS.QObject_delete(top);
        processEvents();
    }

    List<Display.Event> heard(int type) { return display.ofType(top, type); }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 2, 5, 8, 12, 50, 52, 117, 1000, -1, Integer.MAX_VALUE})
    void keyEventsAreMadeOnlyOfKeyTypes(int type) {
        expectError(1, () -> OS.QKeyEvent_new(type, KEY_A, 0, "a"));
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 6, 7, 51, 82, -1, Integer.MIN_VALUE})
    void mouseEventsAreMadeOnlyOfMouseTypes(int type) {
        expectError(1, () -> OS.QMouseEvent_new(type, 1, 2, 3, 4, LEFT, LEFT, 0));
    }

    @Test
    void aPostedKeyEventArrivesWithTheNextProcessEventsNotBefore() {
        int event = OS.QKeyEvent_new(KEY_PRESS, KEY_A, SHIFT, "A");
        assertTrue(event > 0);
        OS.QCoreApplication_postEvent(app(), top, event);
        assertTrue(heard(KEY_PRESS).isEmpty(), "posted, not delivered yet");
        processEvents();
        List<Display.Event> keys = heard(KEY_PRESS);
        assertEquals(1, keys.size(), display.events.toString());
        assertArrayEquals(new int[] {KEY_A, SHIFT, 'A', 0, 0}, keys.get(0).values());
        expectError(1, () -> OS.QCoreApplication_postEvent(app(), top, event)); // Qt owns it now
        expectError(1, () -> OS.QCoreApplication_sendEvent(app(), top, event));
    }

    @Test
    void everyKeyTypeIsDelivered() {
        // (Qt sends a key press that was not typed as a shortcut override first)
        for (int type : new int[] {KEY_PRESS, KEY_RELEASE, SHORTCUT_OVERRIDE}) {
            display.events.clear();
            OS.QCoreApplication_sendEvent(app(), top, OS.QKeyEvent_new(type, 0x01000000, 0, null));
            List<Display.Event> keys = heard(type);
            assertEquals(1, keys.size(), "type " + type);
            assertArrayEquals(new int[] {0x01000000, 0, 0, 0, 0}, keys.get(0).values(), "no text");
        }
    }

    @Test
    void sentMousePressAndReleaseArriveWithTheirCoordinates() {
        int press = OS.QMouseEvent_new(MOUSE_PRESS, 17, 23, 517, 623, MIDDLE, MIDDLE, CTRL);
        OS.QCoreApplication_sendEvent(app(), top, press);
        int release = OS.QMouseEvent_new(MOUSE_RELEASE, 18, 24, 518, 624, MIDDLE, 0, 0);
        OS.QCoreApplication_sendEvent(app(), top, release);
        List<Display.Event> presses = heard(MOUSE_PRESS), releases = heard(MOUSE_RELEASE);
        assertEquals(1, presses.size());
        assertEquals(1, releases.size());
        assertArrayEquals(new int[] {MIDDLE, 17, 23, CTRL, MIDDLE}, presses.get(0).values());
        assertArrayEquals(new int[] {MIDDLE, 18, 24, 0, 0}, releases.get(0).values());
        // a sent event is deleted after delivery: its handle names nothing now
        expectError(1, () -> OS.QCoreApplication_sendEvent(app(), top, press));
        expectError(1, () -> OS.QCoreApplication_postEvent(app(), top, release));
        int move = OS.QMouseEvent_new(MOUSE_MOVE, 5, 6, 0, 0, 0, LEFT, 0);
        OS.QCoreApplication_postEvent(app(), top, move);
        processEvents();
        assertArrayEquals(new int[] {0, 5, 6, 0, LEFT}, heard(MOUSE_MOVE).get(0).values());
    }

    @Test
    void eventsAreRefusedWhereOtherValuesBelong() {
        int event = OS.QKeyEvent_new(KEY_PRESS, KEY_A, 0, "a");
        expectError(1, () -> OS.QFont_family(event));
        expectError(1, () -> OS.QKeySequence_delete(event));
        int font = OS.QFont_new();
        expectError(1, () -> OS.QCoreApplication_sendEvent(app(), top, font));
        expectError(1, () -> OS.QCoreApplication_postEvent(app(), top, font));
        assertNotNull(OS.QFont_family(font), "a refused font is not taken");
        expectError(1, () -> OS.QCoreApplication_sendEvent(app(), 0x1234567, event));
        OS.QCoreApplication_sendEvent(app(), top, event); // a refused receiver leaves the event to Java
        assertEquals(1, heard(KEY_PRESS).size());
        OS.QFont_delete(font);
    }

    @Test
    void keySequencesSetShortcuts() {
        int action = OS.QAction_new(top);
        int sequence = OS.QKeySequence_new(CTRL | SHIFT | KEY_A);
        OS.QAction_setShortcut(action, sequence);
        OS.QKeySequence_delete(sequence);
        assertEquals("Ctrl+Shift+A", MenuProbe.actionShortcut(action), "the action keeps its own copy");
        expectError(1, () -> OS.QKeySequence_delete(sequence));
        expectError(1, () -> OS.QAction_setShortcut(action, sequence));
        expectError(1, () -> OS.QAction_setShortcut(action, 0));
        OS.QKeySequence_delete(0);
    }

    @Test
    void actionsCarryTheirTextsStatesAndIcons() {
        int action = OS.QAction_new(0);
        OS.QAction_setText(action, "&Open\u2026");
        OS.QAction_setIconText(action, "Open");
        assertEquals("&Open\u2026|Open|0", MenuProbe.actionTexts(action));
        OS.QAction_setSeparator(action, true);
        assertTrue(MenuProbe.actionTexts(action).endsWith("|1"));
        assertFalse(OS.QAction_isChecked(action));
        OS.QAction_setChecked(action, true);
        assertFalse(OS.QAction_isChecked(action), "not checkable");
        OS.QAction_setCheckable(action, true);
        OS.QAction_setChecked(action, true);
        assertTrue(OS.QAction_isChecked(action));
        assertTrue(OS.QAction_isEnabled(action));
        OS.QAction_setEnabled(action, false);
        assertFalse(OS.QAction_isEnabled(action));
        int icon = OS.QStyle_standardIcon(OS.QApplication_style(), 9);
        OS.QAction_setIcon(action, icon);
        assertFalse(MenuProbe.actionIconIsNull(action));
        expectError(1, () -> OS.QAction_setIcon(action, 0));
        OS.QIcon_delete(icon);
        assertFalse(MenuProbe.actionIconIsNull(action), "the action keeps its own copy");
        OS.QObject_delete(action);
    }

    @Test
    void anExclusiveGroupUnchecksTheOtherAction() {
        int group = OS.QActionGroup_new(top);
        int a = OS.QAction_new(top), b = OS.QAction_new(top), c = OS.QAction_new(top);
        for (int x : new int[] {a, b, c}) {
            OS.QAction_setCheckable(x, true);
            OS.QActionGroup_addAction(group, x);
        }
        OS.QActionGroup_setExclusive(group, true);
        OS.QAction_setChecked(a, true);
        OS.QAction_setChecked(b, true);
        assertFalse(OS.QAction_isChecked(a));
        assertTrue(OS.QAction_isChecked(b));
        OS.QActionGroup_removeAction(group, c);
        OS.QAction_setChecked(c, true);
        assertTrue(OS.QAction_isChecked(b), "a removed action is on its own");
        OS.QActionGroup_setExclusive(group, false);
        OS.QAction_setChecked(a, true);
        assertTrue(OS.QAction_isChecked(a) && OS.QAction_isChecked(b));
    }

    @Test
    void menusHoldActionsAndSubMenus() {
        int bar = OS.QMenuBar_new(top);
        assertEquals(top, MenuProbe.parentWidget(bar));
        int menu = OS.QMenu_new(top);
        int file = OS.QAction_new(bar), open = OS.QAction_new(menu), quit = OS.QAction_new(menu);
        OS.QAction_setMenu(file, menu);
        assertEquals(menu, MenuProbe.actionMenu(file));
        OS.QMenuBar_addAction(bar, file);
        OS.QMenu_addAction(menu, open);
        OS.QMenu_addAction(menu, quit);
        assertArrayEquals(new int[] {file}, MenuProbe.widgetActions(bar));
        assertArrayEquals(new int[] {open, quit}, MenuProbe.widgetActions(menu));
        assertEquals(0, OS.QMenu_defaultAction(menu));
        OS.QMenu_setDefaultAction(menu, quit);
        assertEquals(quit, OS.QMenu_defaultAction(menu));
        OS.QMenu_setDefaultAction(menu, 0);
        assertEquals(0, OS.QMenu_defaultAction(menu));
        OS.QAction_setMenu(file, 0);
        assertEquals(0, MenuProbe.actionMenu(file), "0 removes the sub-menu");
        // a parent that is no widget gives none
        int timer = OS.QTimer_new();
        int orphan = OS.QMenu_new(timer);
        assertEquals(0, MenuProbe.parentWidget(orphan));
        OS.QObject_delete(orphan);
        OS.QObject_delete(timer);
        OS.QMenu_popup(menu, 10, 10, open);
        processEvents();
        assertTrue(MenuProbe.menuVisible(menu), "popup does not wait");
        OS.QWidget_setVisible(menu, false);
    }

    @Test
    void isEnabledAnswersTrueAfterAFailure() {
        int font = OS.QFont_new();
        for (int bad : new int[] {0, font, 0x1234567, -1}) {
            expectError(1, () -> OS.QAction_isEnabled(bad));
            assertTrue(BadHandles.failedBoolean("QAction_isEnabled", bad));
            assertFalse(BadHandles.failedBoolean("QAction_isChecked", bad));
            assertEquals(0, BadHandles.failedInt("QMenu_defaultAction", bad));
        }
        OS.QFont_delete(font);
    }

    @Test
    void badHandlesAreReportedErrors() {
        int action = OS.QAction_new(top), menu = OS.QMenu_new(top), group = OS.QActionGroup_new(top);
        int bar = OS.QMenuBar_new(top);
        int staleAction = OS.QAction_new(0);
        OS.QObject_delete(staleAction);
        int font = OS.QFont_new();
        int[] bad = {staleAction, font, top, 0x1234567, -1, Integer.MIN_VALUE};
        Map<String, IntConsumer> calls = new LinkedHashMap<>();
        calls.put("QMenu_addAction", h -> OS.QMenu_addAction(h, action));
        calls.put("QMenu_addAction action", h -> OS.QMenu_addAction(menu, h));
        calls.put("QMenu_defaultAction", OS::QMenu_defaultAction);
        calls.put("QMenu_setDefaultAction", h -> OS.QMenu_setDefaultAction(h, action));
        calls.put("QMenu_setDefaultAction action", h -> OS.QMenu_setDefaultAction(menu, h));
        calls.put("QMenu_popup", h -> OS.QMenu_popup(h, 0, 0, 0));
        calls.put("QMenu_popup action", h -> OS.QMenu_popup(menu, 0, 0, h));
        calls.put("QMenu_exec", h -> OS.QMenu_exec(h, 0, 0, 0));
        calls.put("QMenu_exec action", h -> OS.QMenu_exec(menu, 0, 0, h));
        calls.put("QMenu_new", h -> OS.QMenu_new(h == top ? -2 : h));
        calls.put("QMenuBar_new", h -> OS.QMenuBar_new(h == top ? -2 : h));
        calls.put("QMenuBar_addAction", h -> OS.QMenuBar_addAction(h, action));
        calls.put("QMenuBar_addAction action", h -> OS.QMenuBar_addAction(bar, h));
        calls.put("QAction_new", h -> OS.QAction_new(h == top ? -2 : h));
        calls.put("QAction_setText", h -> OS.QAction_setText(h, "x"));
        calls.put("QAction_setIconText", h -> OS.QAction_setIconText(h, "x"));
        calls.put("QAction_setIcon", h -> OS.QAction_setIcon(h, font));
        calls.put("QAction_setIcon icon", h -> OS.QAction_setIcon(action, h));
        calls.put("QAction_setShortcut", h -> OS.QAction_setShortcut(action, h));
        calls.put("QAction_setMenu", h -> OS.QAction_setMenu(h, 0));
        calls.put("QAction_setMenu menu", h -> OS.QAction_setMenu(action, h));
        calls.put("QAction_setSeparator", h -> OS.QAction_setSeparator(h, true));
        calls.put("QAction_setCheckable", h -> OS.QAction_setCheckable(h, true));
        calls.put("QAction_isChecked", OS::QAction_isChecked);
        calls.put("QAction_setChecked", h -> OS.QAction_setChecked(h, true));
        calls.put("QAction_isEnabled", OS::QAction_isEnabled);
        calls.put("QAction_setEnabled", h -> OS.QAction_setEnabled(h, true));
        calls.put("QActionGroup_new", h -> OS.QActionGroup_new(h == top ? -2 : h));
        calls.put("QActionGroup_addAction", h -> OS.QActionGroup_addAction(h, action));
        calls.put("QActionGroup_addAction action", h -> OS.QActionGroup_addAction(group, h));
        calls.put("QActionGroup_removeAction", h -> OS.QActionGroup_removeAction(h, action));
        calls.put("QActionGroup_removeAction action", h -> OS.QActionGroup_removeAction(group, h));
        calls.put("QActionGroup_setExclusive", h -> OS.QActionGroup_setExclusive(h, true));
        calls.put("QKeySequence_delete", OS::QKeySequence_delete);
        BadHandles.refuse(calls, bad);
        OS.QFont_delete(font);
        assertEquals(0, Probe.execDepth());
    }
}
