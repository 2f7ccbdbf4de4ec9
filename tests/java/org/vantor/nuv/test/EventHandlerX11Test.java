package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.internal.qt.OS;

/** On a real X server (Xvfb): clicks and keys made by xdotool reach Java through the handler. */
class EventHandlerX11Test extends WithApplication {
    static int top, widget, handler;

    @BeforeAll
    static void showWindow() {
        requireXdotool();
        app();
        top = OS.QWidget_new(0, 0);
        OS.QWidget_setGeometry(top, 120, 90, 320, 240);
        widget = SignalProbe.newRecordingWidget(top, 160, 120);
        OS.QWidget_move(widget, 40, 30);
        OS.QWidget_setVisible(top, true);
        OS.qt_x11_wait_for_window_manager(top);
        assertTrue(processUntil(() -> !display.ofType(widget, 2001).isEmpty(), 5000), "shown and painted");
        handler = OS.EventHandler_new();
        OS.QObject_installEventFilter(widget, handler);
    }

    @AfterAll
    static void close() {
        OS.EventHandler_destroy(handler);
        OS.QObject_delete(top);
    }


    Display.Event first(int type) {
        assertTrue(processUntil(() -> !display.ofType(widget, type).isEmpty(), 5000),
                () -> "type " + type + " arrived: " + display.events);
        return display.ofType(widget, type).get(0);
    }

    @Test
    void aClickArrivesWithWidgetRelativeCoordinates() throws Exception {
        Point at = OS.QWidget_mapToGlobal(widget, 30, 20);
        clickOnScreen(at, 1);
        Display.Event press = first(2);
        assertArrayEquals(new int[] {1, 30, 20, 0, 1}, press.values(), press::toString);
        Display.Event release = first(3);
        assertArrayEquals(new int[] {1, 30, 20, 0, 0}, release.values(), release::toString);
        assertTrue(press.time <= release.time);
    }

    @Test
    void aRightClickAlsoAsksForAContextMenuAtTheScreenPosition() throws Exception {
        Point at = OS.QWidget_mapToGlobal(widget, 50, 60);
        clickOnScreen(at, 3);
        Display.Event press = first(2);
        assertArrayEquals(new int[] {2, 50, 60, 0, 2}, press.values(), press::toString);
        Display.Event menu = first(82);
        assertArrayEquals(new int[] {at.x, at.y, 0, 0, 0}, menu.values(), menu::toString);
    }

    @Test
    void typedKeysArriveWithCodeAndText() throws Exception {
        OS.QWidget_activateWindow(top);
        assertTrue(processUntil(() -> OS.QWidget_isActiveWindow(top), 5000), "the window is active");
        OS.QWidget_setFocus(widget, 7);
        assertTrue(processUntil(() -> SignalProbe.hasFocus(widget), 5000));
        display.events.clear();
        xdotool("key", "a");
        Display.Event a = first(6);
        assertArrayEquals(new int[] {0x41, 0, 'a', 0, 0}, a.values(), a::toString);
        display.events.clear();
        xdotool("key", "shift+b");
        assertTrue(processUntil(() -> display.ofType(widget, 6).stream().anyMatch(e -> e.v1 == 0x42), 5000),
                display.events::toString);
        Display.Event b = display.ofType(widget, 6).stream().filter(e -> e.v1 == 0x42).findFirst().get();
        assertArrayEquals(new int[] {0x42, 0x02000000, 'B', 0, 0}, b.values(), b::toString);
        display.events.clear();
        xdotool("key", "F1");
        Display.Event f1 = first(6);
        assertArrayEquals(new int[] {0x01000030, 0, 0, 0, 0}, f1.values(), f1::toString);
        assertEquals(0x01000030, first(7).v1, "and its release");
    }
}
