package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/** Layouts, frames, main windows, scroll areas with their scroll bars, and the desktop's screens. */
class ContainerTest extends WithApplication {
    private int top, timer, dead;

    @BeforeEach
    void setUp() {
        top = made(OS.QWidget_new(0, 0));
        OS.QWidget_resize(top, 300, 200);
        timer = made(OS.QTimer_new());  // an object that is no widget
        dead = OS.QWidget_new(0, 0);
        OS.QObject_delete(dead);
    }

    @AfterEach
    void tearDown() {
        deleteMade();
        processEvents();
    }

    // ---- layouts ----

    @Test
    void aLayoutWithoutAWidgetIsInstalledLater() {
        int layout = made(OS.QVBoxLayout_new(0));
        assertEquals(0, OS.QObject_parent(layout));
        int a = OS.QWidget_new(0, 0), b = OS.QWidget_new(0, 0);
        OS.QLayout_addWidget(layout, a);
        OS.QLayout_addWidget(layout, b);
        assertEquals(2, FormProbe.layoutCount(layout));
        OS.QWidget_setLayout(top, layout);
        assertEquals(layout, OS.QWidget_layout(top));
        assertEquals(top, OS.QObject_parent(a), "installed, it moves its widgets into the widget");
        assertEquals(top, OS.QObject_parent(b));
    }

    @Test
    void aLayoutWithAParentIsItsLayout() {
        int layout = OS.QVBoxLayout_new(top);
        assertEquals(layout, OS.QWidget_layout(top));
        assertEquals(top, OS.QObject_parent(layout));
        int second = made(OS.QVBoxLayout_new(top));  // Qt keeps the first, warns, and leaves this one to Java
        assertEquals(layout, OS.QWidget_layout(top));
        assertEquals(0, OS.QObject_parent(second));
        OS.QObject_delete(top);
        assertFalse(Probe.isAlive(layout));
        assertTrue(Probe.isAlive(second));
        expectError(1, () -> OS.QLayout_activate(layout));
    }

    @Test
    void widgetsAreStackedWithTheMarginsAndSpacing() {
        int layout = OS.QVBoxLayout_new(top);
        OS.QLayout_setContentsMargins(layout, 7, 5, 9, 11);
        OS.QLayout_setSpacing(layout, 13);
        assertEquals(13, OS.QObject_property(layout, "spacing"));
        int a = OS.QWidget_new(0, 0), b = OS.QWidget_new(0, 0);
        for (int w : new int[] {a, b}) OS.QWidget_setFixedSize(w, 50, 20);
        OS.QLayout_addWidget(layout, a);
        OS.QLayout_addWidget(layout, b);
        OS.QLayout_setSizeConstraint(layout, 3); // SetFixedSize: the widget takes the layout's size
        assertTrue(OS.QLayout_activate(layout), "redone: it had changed");
        assertFalse(OS.QLayout_activate(layout), "nothing to redo");
        assertRect(7, 5, 50, 20, OS.QWidget_geometry(a));
        assertRect(7, 5 + 20 + 13, 50, 20, OS.QWidget_geometry(b));
        Point size = OS.QWidget_size(top);
        assertArrayEquals(new int[] {7 + 50 + 9, 5 + 20 + 13 + 20 + 11}, new int[] {size.x, size.y});
        OS.QLayout_update(layout);
        assertTrue(OS.QLayout_activate(layout), "redone after an update");
        assertFalse(OS.QLayout_activate(OS.QVBoxLayout_new(0)) , "a layout without a widget lays nothing out");
    }

    @Test
    void theMenuBarOfALayoutSitsAboveItsWidgets() {
        int layout = OS.QVBoxLayout_new(top);
        OS.QLayout_setContentsMargins(layout, 0, 0, 0, 0);
        int bar = OS.QWidget_new(0, 0), body = OS.QWidget_new(0, 0);
        OS.QWidget_setFixedSize(bar, 300, 24);
        OS.QLayout_setMenuBar(layout, bar);
        OS.QLayout_addWidget(layout, body);
        assertEquals(bar, FormProbe.layoutMenuBar(layout));
        assertEquals(top, OS.QObject_parent(bar));
        OS.QLayout_activate(layout);
        assertEquals(0, OS.QWidget_geometry(bar).y);
        assertTrue(OS.QWidget_geometry(body).y >= 24);
        OS.QLayout_setMenuBar(layout, 0);
        assertEquals(0, FormProbe.layoutMenuBar(layout));
    }

    @Test
    void aHandleThatIsNoWidgetPassesNone() {
        int layout = OS.QVBoxLayout_new(top);
        int area = made(OS.QScrollArea_new(0));
        int corner = OS.QWidget_new(0, 0);
        OS.QAbstractScrollArea_setCornerWidget(area, corner);
        OS.QLayout_setMenuBar(layout, OS.QWidget_new(top, 0));
        for (int none : new int[] {0, timer, OS.QApplication_nuv_font_new(), layout}) {
            OS.QLayout_addWidget(layout, none);
            assertEquals(0, FormProbe.layoutCount(layout));
            OS.QLayout_setMenuBar(layout, none);
            assertEquals(0, FormProbe.layoutMenuBar(layout));
            OS.QAbstractScrollArea_setCornerWidget(area, none);
            assertEquals(0, OS.QAbstractScrollArea_cornerWidget(area));
        }
        for (int nothing : new int[] {dead, 0x7654321, -1}) {
            expectError(1, () -> OS.QLayout_addWidget(layout, nothing));
            expectError(1, () -> OS.QLayout_setMenuBar(layout, nothing));
            expectError(1, () -> OS.QAbstractScrollArea_setCornerWidget(area, nothing));
        }
    }

    @Test
    void aContainerIsNotPutInsideItsOwnChild() {
        int child = OS.QWidget_new(top, 0), grandChild = OS.QWidget_new(child, 0);
        int layout = OS.QVBoxLayout_new(grandChild);
        for (int ancestor : new int[] {grandChild, child, top}) {
            expectError(1, () -> OS.QLayout_addWidget(layout, ancestor));
            expectError(1, () -> OS.QLayout_setMenuBar(layout, ancestor));
        }
        assertEquals(top, OS.QObject_parent(child));
        assertEquals(0, OS.QObject_parent(top));
        int window = OS.QMainWindow_new(top, 0);
        int area = OS.QScrollArea_new(window);
        expectError(1, () -> OS.QMainWindow_setCentralWidget(window, window));
        expectError(1, () -> OS.QMainWindow_setCentralWidget(window, top));
        expectError(1, () -> OS.QAbstractScrollArea_setCornerWidget(area, area));
        expectError(1, () -> OS.QAbstractScrollArea_setCornerWidget(area, window));
        assertEquals(0, OS.QObject_parent(top));
    }

    @ParameterizedTest
    @CsvSource({"0, 0", "1, 1", "2, 2", "3, 3", "4, 4", "5, 5"})
    void sizeConstraints(int set, int get) {
        int layout = made(OS.QVBoxLayout_new(0));
        OS.QLayout_setSizeConstraint(layout, set);
        assertEquals(get, OS.QLayout_sizeConstraint(layout));
    }

    // ---- frames ----

    // style (shape | shadow), line width, shape read back, frame width by Qt's rules
    @ParameterizedTest
    @CsvSource({"0x00, 3, 0, 0", "0x11, 3, 1, 3", "0x21, 2, 1, 4", "0x32, 4, 2, 4", "0x16, 1, 6, 1", "0x34, 2, 4, 4", "0x14, 2, 4, 2"})
    void frameStyles(String style, int lineWidth, int shape, int width) {
        int frame = made(OS.QFrame_new());
        assertEquals(0, OS.QObject_parent(frame));
        OS.QFrame_setFrameStyle(frame, Integer.decode(style));
        OS.QFrame_setLineWidth(frame, lineWidth);
        assertEquals(shape, OS.QFrame_frameShape(frame));
        assertEquals(width, OS.QFrame_frameWidth(frame));
    }

    @Test
    void frameGettersReturnMinusOneOnFailure() {
        for (int bad : new int[] {0, dead, top, timer, 0x7654321})
            for (String getter : new String[] {"QFrame_frameShape", "QFrame_frameWidth"})
                assertEquals(-1, BadHandles.failedInt(getter, bad), getter + " of " + bad);
    }

    // ---- main windows ----

    @ParameterizedTest
    @CsvSource({"0x0, 0x1", "0x1, 0x1", "0x80001, 0x1", "0x100001, 0x1", "0x1c0001, 0x40001", "0x3, 0x3"})
    void mainWindowFlagsLoseTheQt4OnlyBits(String given, String expected) {
        int window = made(OS.QMainWindow_new(0, Integer.decode(given)));
        int raw = FormProbe.rawWindowFlags(window);
        assertEquals(0, raw & 0x180000, "Qt 5 would read 0x80000 and 0x100000 as other hints");
        assertEquals(Integer.decode(expected), raw & Integer.decode(expected));
    }

    @Test
    void aMainWindowOwnsItsCentralWidgetAndMenuBar() {
        int window = OS.QMainWindow_new(top, 0);
        assertEquals(top, OS.QObject_parent(window));
        int central = OS.QWidget_new(0, 0);
        OS.QMainWindow_setCentralWidget(window, central);
        assertEquals(central, FormProbe.centralWidget(window));
        assertEquals(window, OS.QObject_parent(central));
        int bar = OS.QMenuBar_new(0);
        OS.QMainWindow_setMenuBar(window, bar);
        assertEquals(bar, FormProbe.menuBar(window));
        assertEquals(window, OS.QObject_parent(bar));
        assertEquals(0, OS.QObject_property(bar, "nativeMenuBar"), "the menu bar stays in the window");
        OS.QWidget_resize(window, 200, 150);
        OS.QWidget_setVisible(window, true);
        processEvents();
        assertTrue(OS.QWidget_geometry(central).y >= OS.QWidget_geometry(bar).height, "the menu bar sits above");

        int next = OS.QWidget_new(0, 0);
        OS.QMainWindow_setCentralWidget(window, next);
        assertEquals(next, FormProbe.centralWidget(window));
        assertTrue(processUntil(() -> !Probe.isAlive(central), 2000), "the window deletes the one it had");
        int nextBar = OS.QMenuBar_new(0);
        OS.QMainWindow_setMenuBar(window, nextBar);
        assertTrue(processUntil(() -> !Probe.isAlive(bar), 2000));
        for (int none : new int[] {timer, OS.QWidget_new(0, 0)}) {   // no menu bar: the window has none
            OS.QMainWindow_setMenuBar(window, none);
            assertEquals(0, FormProbe.menuBar(window));
        }
        OS.QMainWindow_setCentralWidget(window, timer);
        assertEquals(0, FormProbe.centralWidget(window));
        OS.QObject_delete(top);
        assertFalse(Probe.isAlive(window));
    }

    @Test
    void aPlainWidgetPutInTheWindowsLayoutAsMenuBarIsReplacedSafely() {
        int window = made(OS.QMainWindow_new(0, 0));
        int plain = OS.QWidget_new(0, 0);
        OS.QLayout_setMenuBar(OS.QWidget_layout(window), plain);
        int bar = OS.QMenuBar_new(0);
        OS.QMainWindow_setMenuBar(window, bar);
        assertEquals(bar, FormProbe.menuBar(window));
        assertTrue(Probe.isAlive(plain), "it stays the window's child");
        assertEquals(window, OS.QObject_parent(plain));
    }

    // ---- scroll areas and scroll bars ----

    @Test
    void theScrollAreasPartsAreRegistered() {
        int area = OS.QScrollArea_new(top);
        assertEquals(top, OS.QObject_parent(area));
        int viewport = OS.QAbstractScrollArea_viewPort(area);
        assertTrue(viewport > 0);
        assertEquals(viewport, OS.QAbstractScrollArea_viewPort(area), "the same handle each time");
        assertEquals(area, OS.QObject_parent(viewport));
        int h = OS.QAbstractScrollArea_horizontalScrollBar(area), v = OS.QAbstractScrollArea_verticalScrollBar(area);
        assertTrue(h > 0 && v > 0 && h != v);
        assertEquals("QScrollBar", WidgetProbe.className(v));
        assertEquals(0, OS.QAbstractScrollArea_cornerWidget(area));
        int corner = OS.QWidget_new(0, 0);
        OS.QAbstractScrollArea_setCornerWidget(area, corner);
        assertEquals(corner, OS.QAbstractScrollArea_cornerWidget(area));
        assertEquals(area, OS.QObject_parent(corner));
        OS.QObject_delete(area);
        for (int gone : new int[] {viewport, h, v, corner}) assertFalse(Probe.isAlive(gone));
        expectError(1, () -> OS.QScrollBar_value(v));
        expectError(1, () -> OS.QAbstractScrollArea_viewPort(area));
        int parentless = made(OS.QScrollArea_new(0));
        assertEquals(0, OS.QObject_parent(parentless));
    }

    @Test
    void scrollBarsMoveTheViewport() {
        int area = OS.QScrollArea_new(top);
        OS.QWidget_resize(area, 200, 150);
        int content = OS.QWidget_new(0, 0);
        OS.QWidget_resize(content, 500, 1000);
        FormProbe.setScrollWidget(area, content);
        OS.QWidget_setVisible(top, true);
        processEvents();
        int v = OS.QAbstractScrollArea_verticalScrollBar(area), h = OS.QAbstractScrollArea_horizontalScrollBar(area);
        assertTrue(FormProbe.range(v)[1] > 100 && FormProbe.range(h)[1] > 100);
        OS.QScrollBar_setValue(v, 100);
        assertEquals(100, OS.QScrollBar_value(v));
        OS.QScrollBar_setValue(h, 40);
        Point at = OS.QWidget_pos(content);
        assertArrayEquals(new int[] {-40, -100}, new int[] {at.x, at.y});
        int handler = OS.SignalHandler_new(v, null, 6002);
        assertTrue(OS.QObject_connect(v, "valueChanged(int)", handler, "widgetSignal(int)", 0));
        OS.QScrollBar_setValue(v, 30);
        OS.QScrollBar_setValue(v, 30);
        assertEquals(1, display.ofType(v, 6002).size(), "one valueChanged per change");
        assertEquals(30, display.ofType(v, 6002).get(0).v1);
        OS.QScrollBar_setValue(v, Integer.MAX_VALUE);
        assertEquals(FormProbe.range(v)[1], OS.QScrollBar_value(v), "held to the range");
        OS.QScrollBar_setValue(v, -5);
        assertEquals(0, OS.QScrollBar_value(v));
        assertEquals(0, OS.QWidget_pos(content).y);
    }

    @Test
    void scrollBarPolicies() {
        int area = OS.QScrollArea_new(top);
        OS.QWidget_resize(area, 200, 150);
        OS.QWidget_setVisible(top, true);
        int v = OS.QAbstractScrollArea_verticalScrollBar(area), h = OS.QAbstractScrollArea_horizontalScrollBar(area);
        for (int policy : new int[] {2, 1, 0}) {   // AlwaysOn, AlwaysOff, AsNeeded
            OS.QAbstractScrollArea_setVerticalScrollBarPolicy(area, policy);
            OS.QAbstractScrollArea_setHorizontalScrollBarPolicy(area, policy);
            assertEquals(policy, OS.QObject_property(area, "verticalScrollBarPolicy"));
            assertEquals(policy, OS.QObject_property(area, "horizontalScrollBarPolicy"));
            processEvents();
            assertEquals(policy == 2, OS.QWidget_isVisible(v), "policy " + policy);
            assertEquals(policy == 2, OS.QWidget_isVisible(h));
        }
    }

    // ---- the desktop ----

    @Test
    void theDesktopsScreens() {
        int desktop = OS.QApplication_desktop();
        assertEquals(1, OS.QDesktopWidget_numScreens(desktop), "offscreen has one screen");
        for (int screen : new int[] {-1, 0, 1, 99, Integer.MIN_VALUE}) {
            assertEquals(desktop, OS.QDesktopWidget_screen(desktop, screen), "Qt 4 gave the desktop for every screen");
            assertRect(0, 0, 800, 600, OS.QDesktopWidget_screenGeometry(desktop, screen));
            Rectangle available = OS.QDesktopWidget_availableGeometry(desktop, screen);
            assertTrue(available.width > 0 && available.width <= 800 && available.height <= 600, available.toString());
        }
        for (int bad : new int[] {0, top, timer, dead, 0x7654321}) {
            expectError(1, () -> OS.QDesktopWidget_numScreens(bad));
            expectError(1, () -> OS.QDesktopWidget_screen(bad, 0));
            expectError(1, () -> OS.QDesktopWidget_screenGeometry(bad, -1));
            expectError(1, () -> OS.QDesktopWidget_availableGeometry(bad, -1));
        }
    }

    // ---- wrong handles ----

    @Test
    void badHandlesReportErrorOne() {
        int frame = made(OS.QFrame_new());
        IntConsumer[] calls = {
            h -> OS.QLayout_addWidget(h, top), h -> OS.QLayout_setMenuBar(h, 0), h -> OS.QLayout_setSpacing(h, 1),
            h -> OS.QLayout_setContentsMargins(h, 1, 1, 1, 1), h -> OS.QLayout_setSizeConstraint(h, 0),
            h -> OS.QLayout_sizeConstraint(h), h -> OS.QLayout_update(h), h -> OS.QLayout_activate(h),
            h -> OS.QMainWindow_setCentralWidget(h, 0), h -> OS.QMainWindow_setMenuBar(h, 0),
            h -> OS.QAbstractScrollArea_viewPort(h), h -> OS.QAbstractScrollArea_horizontalScrollBar(h),
            h -> OS.QAbstractScrollArea_verticalScrollBar(h), h -> OS.QAbstractScrollArea_setHorizontalScrollBarPolicy(h, 0),
            h -> OS.QAbstractScrollArea_setVerticalScrollBarPolicy(h, 0), h -> OS.QAbstractScrollArea_cornerWidget(h),
            h -> OS.QAbstractScrollArea_setCornerWidget(h, 0), h -> OS.QScrollBar_value(h), h -> OS.QScrollBar_setValue(h, 1),
        };
        IntConsumer[] frameCalls = {h -> OS.QFrame_setFrameStyle(h, 1), h -> OS.QFrame_setLineWidth(h, 1)};
        for (int bad : new int[] {0, -1, 0x7654321, dead, timer, OS.QApplication_nuv_font_new()}) {
            BadHandles.refuse(calls, bad);
            BadHandles.refuse(frameCalls, bad);
        }
        for (int bad : new int[] {-1, 0x7654321, dead, timer}) {
            expectError(1, () -> OS.QVBoxLayout_new(bad));
            expectError(1, () -> OS.QMainWindow_new(bad, 0));
            expectError(1, () -> OS.QScrollArea_new(bad));
        }
        // a frame is a widget but no layout, scroll area or main window
        BadHandles.refuse(calls, frame);
    }
}
