package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.internal.qt.OS;

/** The QWidget and QPaintDevice natives. */
class WidgetTest extends WithApplication {
    private int top;

    @BeforeEach
    void setUp() {
        display.events.clear();
        display.hook = e -> false;
        top = OS.QWidget_new(0, 0);
        OS.QWidget_resize(top, 300, 200);
    }

    @AfterEach
    void tearDown() {
        if (Probe.isAlive(top)) OS.QObject_delete(top);
    }

    @Test
    void geometryRoundTrips() {
        int w = OS.QWidget_new(top, 0);
        OS.QWidget_setGeometry(w, 10, 20, 30, 40);
        assertRect(10, 20, 30, 40, OS.QWidget_geometry(w));
        assertRect(10, 20, 30, 40, OS.QWidget_frameGeometry(w));
        assertPoint(30, 40, OS.QWidget_frameSize(w));
        assertRect(0, 0, 30, 40, OS.QWidget_rect(w));
        assertPoint(10, 20, OS.QWidget_pos(w));
        assertPoint(30, 40, OS.QWidget_size(w));
        OS.QWidget_move(w, -5, 6);
        assertPoint(-5, 6, OS.QWidget_pos(w));
        OS.QWidget_resize(w, 70, 80);
        assertPoint(70, 80, OS.QWidget_size(w));
        assertRect(-5, 6, 70, 80, OS.QWidget_geometry(w));
        assertRect(0, 0, 70, 80, OS.QWidget_rect(w), "the rectangle always starts at 0, 0");
        OS.QWidget_resize(w, 0, 0);
        assertRect(0, 0, 0, 0, OS.QWidget_rect(w));
        assertPoint(0, 0, OS.QWidget_size(w));
    }

    @Test
    void sizeLimits() {
        int w = OS.QWidget_new(top, 0);
        assertPoint(0, 0, OS.QWidget_minimumSize(w));
        assertPoint(16777215, 16777215, OS.QWidget_maximumSize(w));
        OS.QWidget_setMinimumSize(w, 20, 30);
        OS.QWidget_setMaximumSize(w, 200, 300);
        assertPoint(20, 30, OS.QWidget_minimumSize(w));
        assertPoint(200, 300, OS.QWidget_maximumSize(w));
        int[][] resizes = {{5, 5, 20, 30}, {1000, 1000, 200, 300}, {50, 60, 50, 60}};
        for (int[] r : resizes) {
            OS.QWidget_resize(w, r[0], r[1]);
            assertPoint(r[2], r[3], OS.QWidget_size(w));
        }
        OS.QWidget_setFixedSize(w, 55, 66);
        assertPoint(55, 66, OS.QWidget_minimumSize(w));
        assertPoint(55, 66, OS.QWidget_maximumSize(w));
        assertPoint(55, 66, OS.QWidget_size(w));
        Point hint = OS.QWidget_sizeHint(w);
        assertNotNull(hint);
        assertEquals(-1, OS.QWidget_heightForWidth(w, 100), "a widget without a layout has no height for width");
        OS.QWidget_setContentsMargins(w, 1, 2, 3, 4);
        assertArrayEquals(new int[] {1, 2, 3, 4}, WidgetProbe.contentsMargins(w));
    }

    @Test
    void mappingBetweenWidgetsAndTheScreen() {
        int child = OS.QWidget_new(top, 0);
        OS.QWidget_move(child, 10, 20);
        int grandChild = OS.QWidget_new(child, 0);
        OS.QWidget_move(grandChild, 1, 2);
        OS.QWidget_move(top, 40, 30);
        OS.QWidget_setVisible(top, true);
        processEvents();
        assertPoint(14, 26, OS.QWidget_mapTo(grandChild, top, 3, 4));
        assertPoint(4, 6, OS.QWidget_mapTo(grandChild, child, 3, 4));
        assertPoint(3, 4, OS.QWidget_mapTo(grandChild, grandChild, 3, 4));
        expectError(1, () -> OS.QWidget_mapTo(child, grandChild, 3, 4)); // not an ancestor
        int stranger = OS.QWidget_new(0, 0);
        expectError(1, () -> OS.QWidget_mapTo(child, stranger, 0, 0));
        OS.QObject_delete(stranger);
        Point origin = OS.QWidget_mapToGlobal(top, 0, 0);
        Point p = OS.QWidget_mapToGlobal(grandChild, 3, 4);
        assertPoint(origin.x + 14, origin.y + 26, p);
        assertPoint(3, 4, OS.QWidget_mapFromGlobal(grandChild, p.x, p.y));
        assertPoint(-origin.x, -origin.y, OS.QWidget_mapFromGlobal(top, 0, 0));
        // a scrolled rectangle leaves the children where they are
        OS.QWidget_scroll(top, 5, 5, 0, 0, 100, 100);
        assertPoint(10, 20, OS.QWidget_pos(child));
    }

    @Test
    void visibility() {
        int child = OS.QWidget_new(top, 0);
        assertFalse(OS.QWidget_isVisible(top));
        assertTrue(OS.QWidget_isHidden(top));
        OS.QWidget_setVisible(child, true);
        assertFalse(OS.QWidget_isVisible(child), "its window is hidden");
        assertFalse(OS.QWidget_isHidden(child));
        assertTrue(OS.QWidget_isVisibleTo(child, top));
        OS.QWidget_setVisible(top, true);
        assertTrue(OS.QWidget_isVisible(top));
        assertTrue(OS.QWidget_isVisible(child));
        OS.QWidget_setVisible(child, false);
        assertFalse(OS.QWidget_isVisible(child));
        assertTrue(OS.QWidget_isHidden(child));
        assertFalse(OS.QWidget_isVisibleTo(child, top));
        assertFalse(OS.QWidget_isVisibleTo(child, 0), "0 asks about the screen");
        OS.QWidget_setVisible(top, false);
        assertTrue(OS.QWidget_isHidden(top));
    }

    @Test
    void enablement() {
        int child = OS.QWidget_new(top, 0);
        assertTrue(OS.QWidget_isEnabled(child));
        OS.QWidget_setEnabled(top, false);
        assertFalse(OS.QWidget_isEnabled(top));
        assertFalse(OS.QWidget_isEnabled(child), "disabled with its parent");
        assertTrue(OS.QWidget_isEnabledTo(child, top), "not disabled on its own");
        OS.QWidget_setEnabled(child, false);
        OS.QWidget_setEnabled(top, true);
        assertFalse(OS.QWidget_isEnabled(child));
        assertFalse(OS.QWidget_isEnabledTo(child, top));
        OS.QWidget_setEnabled(child, true);
        assertTrue(OS.QWidget_isEnabled(child));
    }

    @Test
    void attributesAndUpdates() {
        OS.QWidget_setUpdatesEnabled(top, false);
        assertEquals(0, OS.QObject_property(top, "updatesEnabled"));
        assertTrue(WidgetProbe.testAttribute(top, 10)); // WA_UpdatesDisabled
        OS.QWidget_setUpdatesEnabled(top, true);
        assertEquals(1, OS.QObject_property(top, "updatesEnabled"));
        OS.QWidget_setAttribute(top, 4, true); // WA_OpaquePaintEvent
        assertTrue(WidgetProbe.testAttribute(top, 4));
        OS.QWidget_setAttribute(top, 4, false);
        assertFalse(WidgetProbe.testAttribute(top, 4));
        OS.QWidget_setAttribute(top, 13, true); // WA_PaintOutsidePaintEvent: gone in Qt 5, ignored
        for (int bad : new int[] {-1, 100000, Integer.MAX_VALUE, Integer.MIN_VALUE})
            expectError(1, () -> OS.QWidget_setAttribute(top, bad, true));
        OS.QWidget_update(top);
        OS.QWidget_update(top, 1, 2, 3, 4);
        OS.QWidget_updateGeometry(top);
        OS.QWidget_setInputContext(top, 0);
        OS.QWidget_setInputContext(top, 12345); // no input contexts in Qt 5: nothing to set
        OS.QWidget_setAutoFillBackground(top, true);
        assertEquals(1, OS.QObject_property(top, "autoFillBackground"));
        OS.QWidget_setAutoFillBackground(top, false);
        assertEquals(0, OS.QObject_property(top, "autoFillBackground"));
    }

    @Test
    void aRepaintRequestReachesJavaThroughTheLoop() {
        OS.QWidget_setVisible(top, true);
        processUntil(() -> !display.ofType(top, 2001).isEmpty(), 2000);
        display.events.clear();
        OS.QWidget_update(top, 5, 6, 7, 8);
        assertTrue(processUntil(() -> !display.ofType(top, 2001).isEmpty(), 2000));
        Display.Event e = display.ofType(top, 2001).get(0);
        assertArrayEquals(new int[] {5, 6, 7, 8}, new int[] {e.v1, e.v2, e.v3, e.v4});
    }

    @ParameterizedTest
    @ValueSource(strings = {"Fen\u00eatre \u2013 \u65e5\u672c\u8a9e \ud83d\ude00", "", "plain", "line\nbreak\ttab"})
    void unicodeTextsRoundTrip(String text) {
        OS.QWidget_setWindowTitle(top, text);
        assertEquals(text, OS.QWidget_windowTitle(top));
        OS.QWidget_setToolTip(top, text);
        assertEquals(text, OS.QWidget_toolTip(top));
        OS.QWidget_setWindowIconText(top, text);
    }

    @Test
    void nullTextsClear() {
        OS.QWidget_setWindowTitle(top, "t");
        OS.QWidget_setToolTip(top, "t");
        OS.QWidget_setStyleSheet(top, "QWidget { color: red }");
        OS.QWidget_setWindowTitle(top, null);
        OS.QWidget_setToolTip(top, null);
        OS.QWidget_setStyleSheet(top, null);
        OS.QWidget_setWindowIconText(top, null);
        assertEquals("", OS.QWidget_windowTitle(top));
        assertEquals("", OS.QWidget_toolTip(top));
        assertEquals("", OS.QWidget_styleSheet(top));
    }

    @Test
    void styleSheetsApply() {
        int child = OS.QWidget_new(top, 0);
        String sheet = "QWidget { background-color: #123456; } /* \u00e9 */";
        OS.QWidget_setStyleSheet(child, sheet);
        assertEquals(sheet, OS.QWidget_styleSheet(child));
        assertEquals("", OS.QWidget_styleSheet(top), "the parent keeps its own");
        OS.QWidget_setVisible(top, true);
        processEvents();
        int palette = OS.QWidget_nuv_palette_new(child);
        assertEquals(0x123456, WidgetProbe.paletteWindowRgb(palette), "the sheet reaches the palette");
        assertNotEquals(0x123456, WidgetProbe.paletteWindowRgb(OS.QWidget_nuv_palette_new(top)));
        OS.QWidget_setStyleSheet(child, "this is { not css");
        processEvents();
    }

    // Qt 4 window types and hints; 0x80000 and 0x100000 meant OK/Cancel buttons in Qt 4 and are dropped
    @ParameterizedTest
    @CsvSource({
        "0x1, 0x1", "0x3, 0x3", "0xb, 0xb", "0x801, 0x801", "0x40001, 0x40001",
        "0x80001, 0x1", "0x100001, 0x1", "0x1c0001, 0x40001"})
    void windowFlags(String set, String expected) {
        int flags = Integer.decode(set), want = Integer.decode(expected);
        int w = OS.QWidget_new(0, flags);
        assertEquals(want, OS.QWidget_windowFlags(w) & want, "made with the flags");
        assertEquals(0, OS.QWidget_windowFlags(w) & 0x180000);
        OS.QObject_delete(w);
        OS.QWidget_setWindowFlags(top, flags);
        assertEquals(want, OS.QWidget_windowFlags(top) & want);
        assertEquals(0, OS.QWidget_windowFlags(top) & 0x180000);
    }

    @Test
    void aChildWithWindowFlagsIsAWindow() {
        int dialog = OS.QWidget_new(top, 0x3);
        assertEquals(dialog, OS.QWidget_window(dialog));
        assertEquals(top, OS.QObject_parent(dialog));
        int plain = OS.QWidget_new(top, 0);
        assertEquals(0, OS.QWidget_windowFlags(plain) & 0x1);
        assertEquals(top, OS.QWidget_window(plain));
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 2, 4})
    void windowStates(int state) {
        OS.QWidget_setWindowState(top, state);
        assertEquals(state, OS.QWidget_windowState(top));
    }

    @ParameterizedTest
    @CsvSource({"0, false", "1, true", "2, true"})
    void modality(int modality, boolean modal) {
        OS.QWidget_setWindowModality(top, modality);
        assertEquals(modal, OS.QWidget_isModal(top));
        assertEquals(modality, OS.QObject_property(top, "windowModality"));
    }

    @Test
    void opacityAndLayoutDirection() {
        assertEquals(1.0, OS.QWidget_windowOpacity(top), 1e-9);
        double[][] cases = {{0.5, 0.5}, {0.0, 0.0}, {2.0, 1.0}, {-1.0, 0.0}};
        for (double[] c : cases) {
            OS.QWidget_setWindowOpacity(top, c[0]);
            assertEquals(c[1], OS.QWidget_windowOpacity(top), 0.01);
        }
        for (int direction : new int[] {1, 0}) {
            OS.QWidget_setLayoutDirection(top, direction);
            assertEquals(direction, OS.QWidget_layoutDirection(top));
        }
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 2, 11, 15})
    void focusPolicies(int policy) {
        OS.QWidget_setFocusPolicy(top, policy);
        assertEquals(policy, OS.QWidget_focusPolicy(top));
    }

    @Test
    void focusMovesToTheWidgetAndItsProxy() {
        int a = OS.QWidget_new(top, 0), b = OS.QWidget_new(top, 0);
        OS.QWidget_setFocusPolicy(a, 11);
        OS.QWidget_setFocusPolicy(b, 11);
        OS.QWidget_setVisible(top, true);
        OS.QWidget_activateWindow(top);
        assertTrue(processUntil(() -> OS.QWidget_isActiveWindow(top), 2000), "the window becomes active");
        OS.QWidget_setFocus(a, 7);
        assertTrue(WidgetProbe.hasFocus(a));
        assertEquals(a, OS.QApplication_focusWidget());
        OS.QWidget_clearFocus(a);
        assertFalse(WidgetProbe.hasFocus(a));
        assertEquals(0, OS.QWidget_focusProxy(a));
        OS.QWidget_setFocusProxy(a, b);
        assertEquals(b, OS.QWidget_focusProxy(a));
        OS.QWidget_setFocus(a, 7);
        assertTrue(WidgetProbe.hasFocus(b), "focus goes to the proxy");
        OS.QWidget_setFocusProxy(a, 0);
        assertEquals(0, OS.QWidget_focusProxy(a));
    }

    @Test
    void mouseGrab() {
        OS.QWidget_setVisible(top, true);
        processEvents();
        assertEquals(0, OS.QWidget_mouseGrabber());
        OS.QWidget_grabMouse(top);
        assertEquals(top, OS.QWidget_mouseGrabber());
        OS.QWidget_releaseMouse(top);
        assertEquals(0, OS.QWidget_mouseGrabber());
    }

    @Test
    void layoutBelongsToTheWidget() {
        assertEquals(0, OS.QWidget_layout(top));
        int layout = WidgetProbe.newLayout();
        OS.QWidget_setLayout(top, layout);
        assertEquals(layout, OS.QWidget_layout(top));
        assertEquals(top, OS.QObject_parent(layout));
        int child = OS.QWidget_new(top, 0);
        OS.QWidget_setMinimumSize(child, 10, 10);
        assertTrue(OS.QWidget_sizeHint(top).y > 0, "the layout sizes the widget");
        OS.QObject_delete(top);
        assertFalse(Probe.isAlive(layout));
    }

    @Test
    void aLayoutIsNotInstalledWhereItWouldMoveAWidgetUnderItself() {
        int child = OS.QWidget_new(top, 0), grandChild = OS.QWidget_new(child, 0);
        int layout = WidgetProbe.newLayout(), inner = WidgetProbe.newLayout();
        OS.QWidget_setLayout(top, layout);
        WidgetProbe.layoutAdd(layout, inner);
        WidgetProbe.layoutAdd(inner, child);
        for (int target : new int[] {child, grandChild}) {
            expectError(1, () -> OS.QWidget_setLayout(target, layout));
            assertEquals(top, OS.QObject_parent(child));
            assertEquals(layout, OS.QWidget_layout(top));
            assertEquals(0, OS.QWidget_layout(target));
        }
        int other = OS.QWidget_new(0, 0);                   // elsewhere it moves, with its widgets
        OS.QWidget_setLayout(other, layout);
        assertEquals(layout, OS.QWidget_layout(other));
        assertEquals(0, OS.QWidget_layout(top));
        assertEquals(other, OS.QObject_parent(child));
        OS.QObject_delete(other);
        assertFalse(Probe.isAlive(child));
    }

    @Test
    void windowIconZeroLeavesTheIcon() {
        int icon = WidgetProbe.newIcon(0xff0000);
        OS.QWidget_setWindowIcon(top, icon);
        long key = WidgetProbe.windowIconKey(top);
        OS.QWidget_setWindowIcon(top, 0);
        assertEquals(key, WidgetProbe.windowIconKey(top));
        expectError(1, () -> OS.QWidget_setWindowIcon(top, top)); // a widget is no icon
    }

    @Test
    void fontsAndPalettesAreCopies() {
        int big = WidgetProbe.newFont(40);
        int small = WidgetProbe.newFont(8);
        OS.QWidget_setFont(top, small);
        int smallSpacing = OS.QWidget_QFontMetrics_lineSpacing(top);
        OS.QWidget_setFont(top, big);
        int copy = OS.QWidget_nuv_font_new(top);
        assertNotEquals(big, copy, "a new font object");
        assertNotEquals(copy, OS.QWidget_nuv_font_new(top));
        assertEquals(40, WidgetProbe.fontPointSize(copy));
        assertTrue(OS.QWidget_QFontMetrics_lineSpacing(top) > smallSpacing);

        int palette = WidgetProbe.newPalette(0x204060);
        OS.QWidget_setPalette(top, palette);
        int paletteCopy = OS.QWidget_nuv_palette_new(top);
        assertNotEquals(palette, paletteCopy);
        assertEquals(0x204060, WidgetProbe.paletteWindowRgb(paletteCopy));
        OS.QWidget_nuv_unsetPalette(top);
        assertEquals(WidgetProbe.paletteWindowRgb(OS.QApplication_nuv_palette_new()),
                WidgetProbe.paletteWindowRgb(OS.QWidget_nuv_palette_new(top)), "back to the default");
        expectError(1, () -> OS.QWidget_setFont(top, palette));
        expectError(1, () -> OS.QWidget_setPalette(top, big));
    }

    @Test
    void actionsInOrder() {
        assertArrayEquals(new int[0], OS.QWidget_actions(top));
        assertEquals(0, OS.QWidget_actions_size(top));
        int a = WidgetProbe.newAction(top), b = WidgetProbe.newAction(top), c = WidgetProbe.newAction(0);
        OS.QWidget_addAction(top, a);
        OS.QWidget_addAction(top, b);
        OS.QWidget_insertAction(top, a, c);
        assertArrayEquals(new int[] {c, a, b}, OS.QWidget_actions(top));
        OS.QWidget_removeAction(top, a);
        assertArrayEquals(new int[] {c, b}, OS.QWidget_actions(top));
        OS.QWidget_insertAction(top, 0, a);
        assertArrayEquals(new int[] {c, b, a}, OS.QWidget_actions(top), "before 0 appends");
        assertEquals(3, OS.QWidget_actions_size(top));
        OS.QObject_delete(c);
        assertArrayEquals(new int[] {b, a}, OS.QWidget_actions(top), "a deleted action leaves the list");
        expectError(1, () -> OS.QWidget_addAction(top, top));
        expectError(1, () -> OS.QWidget_addAction(top, 0));
    }

    @Test
    void paintDevices() {
        int device = OS.QWidget_nuv_paintDevice(top);
        assertTrue(device > 0);
        assertNotEquals(top, device, "the paint-device part has its own handle");
        assertEquals(device, OS.QWidget_nuv_paintDevice(top));
        assertEquals(300, OS.QPaintDevice_width(device));
        assertEquals(200, OS.QPaintDevice_height(device));
        OS.QWidget_resize(top, 123, 45);
        assertEquals(123, OS.QPaintDevice_width(device));
        assertEquals(45, OS.QPaintDevice_height(device));
        assertTrue(OS.QPaintDevice_depth(device) >= 24);
        assertTrue(OS.QPaintDevice_physicalDpiX(device) > 0);
        assertTrue(OS.QPaintDevice_physicalDpiY(device) > 0);
        int timer = OS.QTimer_new();
        for (int notAWidget : new int[] {0, timer, 0x7654321, -1, device})
            assertEquals(0, OS.QWidget_nuv_paintDevice(notAWidget));
        OS.QObject_delete(timer);
        int font = OS.QApplication_nuv_font_new();
        for (int bad : new int[] {0, font, 0x7654321})
            expectError(1, () -> OS.QPaintDevice_depth(bad));
        OS.QObject_delete(top);
        expectError(1, () -> OS.QPaintDevice_width(device));
    }

    @Test
    void aWidgetDeletedByItsParentReportsErrorsInsteadOfCrashing() {
        int child = OS.QWidget_new(top, 0);
        int grandChild = OS.QWidget_new(child, 0);
        OS.QObject_delete(top);
        IntConsumer[] calls = {
            h -> OS.QWidget_setVisible(h, true), h -> OS.QWidget_geometry(h), h -> OS.QWidget_setGeometry(h, 1, 2, 3, 4),
            h -> OS.QWidget_setWindowTitle(h, "x"), h -> OS.QWidget_isEnabled(h), h -> OS.QWidget_windowFlags(h),
        };
        for (int gone : new int[] {child, grandChild})
            for (IntConsumer call : calls) expectError(1, () -> call.accept(gone));
    }

    @Test
    void badHandlesReportErrorOne() {
        int dead = OS.QWidget_new(0, 0);
        OS.QObject_delete(dead);
        int timer = OS.QTimer_new(); // an object, but no widget
        IntConsumer[] calls = {
            h -> OS.QWidget_setParent(h, 0), h -> OS.QWidget_window(h), h -> OS.QWidget_setVisible(h, true),
            h -> OS.QWidget_isVisible(h), h -> OS.QWidget_isVisibleTo(h, 0), h -> OS.QWidget_isHidden(h),
            h -> OS.QWidget_setEnabled(h, true), h -> OS.QWidget_isEnabled(h), h -> OS.QWidget_isEnabledTo(h, 0),
            h -> OS.QWidget_setUpdatesEnabled(h, true), h -> OS.QWidget_setAttribute(h, 4, true),
            h -> OS.QWidget_update(h), h -> OS.QWidget_update(h, 0, 0, 1, 1), h -> OS.QWidget_updateGeometry(h),
            h -> OS.QWidget_raise(h), h -> OS.QWidget_lower(h), h -> OS.QWidget_stackUnder(h, 0),
            h -> OS.QWidget_layout(h), h -> OS.QWidget_setInputContext(h, 0),
            h -> OS.QWidget_geometry(h), h -> OS.QWidget_frameGeometry(h), h -> OS.QWidget_frameSize(h),
            h -> OS.QWidget_rect(h), h -> OS.QWidget_pos(h), h -> OS.QWidget_move(h, 1, 1), h -> OS.QWidget_size(h),
            h -> OS.QWidget_resize(h, 1, 1), h -> OS.QWidget_sizeHint(h), h -> OS.QWidget_minimumSize(h),
            h -> OS.QWidget_setMinimumSize(h, 1, 1), h -> OS.QWidget_maximumSize(h),
            h -> OS.QWidget_setMaximumSize(h, 1, 1), h -> OS.QWidget_setFixedSize(h, 1, 1),
            h -> OS.QWidget_heightForWidth(h, 1), h -> OS.QWidget_setContentsMargins(h, 0, 0, 0, 0),
            h -> OS.QWidget_mapToGlobal(h, 0, 0), h -> OS.QWidget_mapFromGlobal(h, 0, 0),
            h -> OS.QWidget_mapTo(h, 0, 0, 0), h -> OS.QWidget_scroll(h, 1, 1, 0, 0, 1, 1),
            h -> OS.QWidget_setFocus(h, 0), h -> OS.QWidget_clearFocus(h), h -> OS.QWidget_setFocusPolicy(h, 0),
            h -> OS.QWidget_focusPolicy(h), h -> OS.QWidget_setFocusProxy(h, 0), h -> OS.QWidget_focusProxy(h),
            h -> OS.QWidget_grabMouse(h), h -> OS.QWidget_releaseMouse(h), h -> OS.QWidget_isActiveWindow(h),
            h -> OS.QWidget_activateWindow(h), h -> OS.QWidget_windowFlags(h), h -> OS.QWidget_setWindowFlags(h, 1),
            h -> OS.QWidget_windowState(h), h -> OS.QWidget_setWindowState(h, 0), h -> OS.QWidget_isModal(h),
            h -> OS.QWidget_setWindowModality(h, 0), h -> OS.QWidget_windowOpacity(h),
            h -> OS.QWidget_setWindowOpacity(h, 1), h -> OS.QWidget_setWindowIcon(h, 0),
            h -> OS.QWidget_setWindowTitle(h, "x"), h -> OS.QWidget_windowTitle(h),
            h -> OS.QWidget_setWindowIconText(h, "x"), h -> OS.QWidget_setLayoutDirection(h, 0),
            h -> OS.QWidget_layoutDirection(h), h -> OS.QWidget_nuv_font_new(h),
            h -> OS.QWidget_QFontMetrics_lineSpacing(h), h -> OS.QWidget_nuv_palette_new(h),
            h -> OS.QWidget_nuv_unsetPalette(h), h -> OS.QWidget_setAutoFillBackground(h, true),
            h -> OS.QWidget_setStyleSheet(h, "x"), h -> OS.QWidget_styleSheet(h), h -> OS.QWidget_setToolTip(h, "x"),
            h -> OS.QWidget_toolTip(h), h -> OS.QWidget_actions(h), h -> OS.QWidget_actions_size(h),
        };
        for (int bad : new int[] {0, 0x1234567, -9, dead, timer}) {
            for (IntConsumer call : calls) expectError(1, () -> call.accept(bad));
            if (bad == 0) continue; // where 0 means "none" it is no error
            for (IntConsumer call : new IntConsumer[] {
                    h -> OS.QWidget_new(h, 0), h -> OS.QWidget_setParent(top, h), h -> OS.QWidget_isVisibleTo(top, h),
                    h -> OS.QWidget_stackUnder(top, h), h -> OS.QWidget_setFocusProxy(top, h),
                    h -> OS.QWidget_mapTo(top, h, 0, 0), h -> OS.QWidget_setWindowIcon(top, h)})
                expectError(1, () -> call.accept(bad));
        }
        OS.QObject_delete(timer);
    }
}
