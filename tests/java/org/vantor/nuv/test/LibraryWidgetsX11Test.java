package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.internal.qt.OS;

/** On a real X server: the captioned frame's focus rectangle, and the library's tab widget. */
class LibraryWidgetsX11Test {
    static final int PAINT = 12, STRONG_FOCUS = 0xb, SHORTCUT_REASON = 5, OTHER_REASON = 7;
    static int top, outside, handler;

    @BeforeAll
    static void showWindow() {
        assertNotNull(System.getenv("DISPLAY"), "runs under Xvfb");
        app();
        top = OS.QWidget_new(0, 0);
        OS.QWidget_setGeometry(top, 100, 100, 400, 300);
        outside = focusable(top, 10, 250, 100, 30);
        showActive(top);
        handler = OS.EventHandler_new();
    }

    @AfterAll
    static void closeWindow() {
        OS.EventHandler_destroy(handler);
        OS.QObject_delete(top);
    }

    @BeforeEach
    void focusOutside() {
        focus(outside);
        display.hook = e -> false;
    }

    /** A widget that takes focus and paints its whole area itself, so its parent is not painted beneath it. */
    static int focusable(int parent, int x, int y, int width, int height) {
        int w = OS.QWidget_new(parent, 0);
        OS.QWidget_setGeometry(w, x, y, width, height);
        OS.QWidget_setFocusPolicy(w, STRONG_FOCUS);
        OS.QWidget_setAutoFillBackground(w, true);
        OS.QWidget_setVisible(w, true);
        return w;
    }

    /** Focus as a keyboard shortcut gives it: the style draws focus rectangles for that. */
    static void focus(int widget) {
        OS.QWidget_setFocus(widget, SHORTCUT_REASON);
        assertTrue(processUntil(() -> SignalProbe.hasFocus(widget), 5000));
    }

    /** Runs the loop until a paint of the widget was reported, or for the time given. */
    static boolean painted(int widget, long millis) {
        return processUntil(() -> !display.ofType(widget, PAINT).isEmpty(), millis);
    }

    @Test
    void theFocusRectangleShowsWhileTheFocusIsInsideTheFrame() {
        int frame = OS.QCaptionedWidget_new();
        OS.QWidget_setParent(frame, top);
        OS.QWidget_setGeometry(frame, 20, 20, 240, 120);
        int first = focusable(frame, 30, 30, 80, 40), second = focusable(frame, 130, 30, 80, 40);
        OS.QWidget_setVisible(frame, true);
        OS.QObject_installEventFilter(frame, handler);
        assertTrue(painted(frame, 5000));
        int[] fresh = ResourceProbe.widgetPixels(frame);

        display.events.clear();
        focus(first);
        assertTrue(painted(frame, 5000), "focus moved in repaints the frame");
        int[] inside = ResourceProbe.widgetPixels(frame);
        int width = inside[0], height = inside[1];
        // the changed pixels span a rectangle that reaches to a few pixels from the frame's edge
        int left = width, right = -1, topRow = height, bottom = -1, changed = 0;
        for (int i = 2; i < inside.length; i++) {
            if (inside[i] == fresh[i]) continue;
            int x = (i - 2) % width, y = (i - 2) / width;
            left = Math.min(left, x); right = Math.max(right, x);
            topRow = Math.min(topRow, y); bottom = Math.max(bottom, y);
            changed++;
        }
        String box = left + "," + topRow + " to " + right + "," + bottom + " (" + changed + " pixels)";
        assertTrue(left < 12 && topRow < 12 && right >= width - 12 && bottom >= height - 12, "around the frame: " + box);
        // (the style may tint what it encloses; the frame's own widgets are not drawn again)
        for (int y = 32; y < 68; y++)
            for (int x = 32; x < 108; x++)
                assertEquals(fresh[2 + y * width + x], inside[2 + y * width + x], "inside the first widget at " + x + "," + y);

        display.events.clear();
        focus(second);
        assertFalse(painted(frame, 300), "focus moving inside the frame paints nothing: " + display.events);
        assertArrayEquals(inside, ResourceProbe.widgetPixels(frame));

        display.events.clear();
        focus(outside);
        assertTrue(painted(frame, 5000), "focus moved out repaints the frame");
        assertArrayEquals(fresh, ResourceProbe.widgetPixels(frame), "the rectangle is gone; a new frame drew none either");
        OS.QObject_delete(frame);
    }

    @Test
    void theFrameItselfHoldingTheFocusCountsAsInside() {
        int frame = OS.QCaptionedWidget_new();
        OS.QWidget_setParent(frame, top);
        OS.QWidget_setGeometry(frame, 20, 160, 200, 60);
        OS.QWidget_setFocusPolicy(frame, STRONG_FOCUS);
        OS.QWidget_setVisible(frame, true);
        processUntil(() -> false, 100);
        int[] fresh = ResourceProbe.widgetPixels(frame);
        focus(frame);
        assertFalse(Arrays.equals(fresh, ResourceProbe.widgetPixels(frame)));
        OS.QObject_delete(frame); // deleted while it holds the focus
        processEvents();
        focus(outside);
    }

    @Test
    void thePageAreaIsTheSizeOfThePageStack() {
        int tabs = OS.QNuvTabWidget_new();
        OS.QWidget_setParent(tabs, top);
        OS.QWidget_setGeometry(tabs, 10, 10, 300, 200);
        int icon = OS.QStyle_standardIcon(OS.QApplication_style(), 21);
        int[] pages = new int[3];
        for (int i = 0; i < 3; i++) {
            pages[i] = OS.QWidget_new(0, 0);
            OS.QTabWidget_addTab(tabs, pages[i], icon, "Page " + i);
        }
        OS.QWidget_setVisible(tabs, true);
        processUntil(() -> OS.QWidget_isVisible(pages[0]), 5000);
        int stack = OS.QTabWidget_nuv_stackedWidgetHandle(tabs);
        assertNotEquals(0, stack);
        assertEquals(stack, OS.QTabWidget_nuv_stackedWidgetHandle(tabs), "the same handle each time");
        Point area = OS.QNuvTabWidget_stackedWidgetSize(tabs);
        Point size = OS.QWidget_size(stack);
        assertArrayEquals(new int[] {size.x, size.y}, new int[] {area.x, area.y});
        assertTrue(area.x > 200 && area.y > 100, area.x + "x" + area.y);
        assertEquals(3, OS.QTabWidget_count(tabs));
        for (int i = 0; i < 3; i++) {
            assertEquals(pages[i], OS.QTabWidget_widget(tabs, i));
            assertEquals(stack, OS.QObject_parent(pages[i]), "pages live in the stack");
        }
        for (int index : new int[] {-1, 3, 1000, Integer.MIN_VALUE}) assertEquals(0, OS.QTabWidget_widget(tabs, index));
        OS.QTabWidget_setCurrentIndex(tabs, 2);
        assertEquals(2, OS.QTabWidget_currentIndex(tabs));
        OS.QTabWidget_setCurrentIndex(tabs, 7); // out of range: Qt keeps the page
        assertEquals(2, OS.QTabWidget_currentIndex(tabs));
        OS.QTabWidget_setTabText(tabs, 1, "Renamed \u00e9");
        assertEquals("Renamed \u00e9", OS.QTabWidget_tabText(tabs, 1));
        assertEquals("", OS.QTabWidget_tabText(tabs, 9));
        OS.QTabWidget_setTabText(tabs, 9, "nothing");
        OS.QTabWidget_setTabIcon(tabs, 0, icon);
        OS.QTabWidget_setTabIcon(tabs, -1, icon);
        expectError(1, () -> OS.QTabWidget_setTabIcon(tabs, 0, 0));
        int page = OS.QWidget_new(0, 0);
        expectError(1, () -> OS.QTabWidget_addTab(tabs, page, 0, "no icon"));
        OS.QObject_delete(page);
        // a page that is the tab widget or holds it would make it its own ancestor
        expectError(1, () -> OS.QTabWidget_addTab(tabs, tabs, icon, "itself"));
        expectError(1, () -> OS.QTabWidget_addTab(tabs, top, icon, "its window"));
        assertEquals(3, OS.QTabWidget_count(tabs));
        OS.QTabWidget_removeTab(tabs, 0);
        OS.QTabWidget_removeTab(tabs, 50);
        assertEquals(2, OS.QTabWidget_count(tabs));
        assertEquals(pages[1], OS.QTabWidget_widget(tabs, 0));
        OS.QIcon_delete(icon);
        OS.QObject_delete(tabs);
        assertFalse(Probe.isAlive(stack));
        expectError(1, () -> OS.QWidget_size(stack));
        assertFalse(Probe.isAlive(pages[0]), "a removed page stays in the stack (Qt does not reparent it)");
    }

    @Test
    void badHandlesAreReportedErrors() {
        int plainTabs = OS.QWidget_new(0, 0);
        int font = OS.QFont_new();
        int staleTabs = OS.QNuvTabWidget_new();
        OS.QObject_delete(staleTabs);
        int tabs = OS.QNuvTabWidget_new();
        int page = OS.QWidget_new(0, 0);
        int icon = OS.QIcon_new();
        Map<String, IntConsumer> calls = new LinkedHashMap<>();
        calls.put("stackedWidgetSize", OS::QNuvTabWidget_stackedWidgetSize);
        calls.put("addTab", h -> OS.QTabWidget_addTab(h, page, icon, "x"));
        calls.put("addTab widget", h -> OS.QTabWidget_addTab(tabs, h == plainTabs ? font : h, icon, "x"));
        calls.put("addTab icon", h -> OS.QTabWidget_addTab(tabs, page, h == plainTabs ? tabs : h, "x"));
        calls.put("removeTab", h -> OS.QTabWidget_removeTab(h, 0));
        calls.put("count", OS::QTabWidget_count);
        calls.put("currentIndex", OS::QTabWidget_currentIndex);
        calls.put("setCurrentIndex", h -> OS.QTabWidget_setCurrentIndex(h, 0));
        calls.put("widget", h -> OS.QTabWidget_widget(h, 0));
        calls.put("tabText", h -> OS.QTabWidget_tabText(h, 0));
        calls.put("setTabText", h -> OS.QTabWidget_setTabText(h, 0, "x"));
        calls.put("setTabIcon", h -> OS.QTabWidget_setTabIcon(h, 0, icon));
        calls.put("setTabIcon icon", h -> OS.QTabWidget_setTabIcon(tabs, 0, h == plainTabs ? tabs : h));
        calls.put("stackedWidgetHandle", OS::QTabWidget_nuv_stackedWidgetHandle);
        BadHandles.refuse(calls, 0, plainTabs, font, staleTabs, 0x1234567, -1, Integer.MIN_VALUE);
        assertEquals(0, OS.QTabWidget_count(tabs), "nothing was added by a refused call");
        assertEquals(0, BadHandles.failedInt("QTabWidget_widget", font, 0));
        OS.QObject_delete(plainTabs);
        OS.QObject_delete(tabs);
        OS.QObject_delete(page);
        OS.QFont_delete(font);
        OS.QIcon_delete(icon);
    }
}
