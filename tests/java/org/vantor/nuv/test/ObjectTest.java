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
import org.vantor.nuv.internal.qt.OS;

/** The QObject natives: parenting, deletion, filters, properties and connections by name. */
class ObjectTest extends WithApplication {
    private int top;

    @BeforeEach
    void setUp() {
        display.events.clear();
        display.hook = e -> false;
        top = OS.QWidget_new(0, 0);
    }

    @AfterEach
    void tearDown() {
        if (Probe.isAlive(top)) OS.QObject_delete(top);
    }

    @Test
    void propertiesRoundTripAndAMissingNameIsMinusOne() {
        assertEquals(-1, OS.QObject_property(top, "noSuchProperty"));
        assertEquals(-1, OS.QObject_property(top, ""));
        assertEquals(-1, OS.QObject_property(top, null), "null is the empty name");
        String[] names = {"answer", "negative", "zero", "big", "gr\u00fcn"};
        int[] values = {7, -3, 0, Integer.MAX_VALUE, 5};
        for (int i = 0; i < names.length; i++) OS.QObject_setProperty(top, names[i], values[i]);
        for (int i = 0; i < names.length; i++) assertEquals(values[i], OS.QObject_property(top, names[i]), names[i]);
        OS.QObject_setProperty(top, "answer", 8);
        assertEquals(8, OS.QObject_property(top, "answer"), "a second set replaces the value");
    }

    @Test
    void staticPropertiesAreReadToo() {
        OS.QWidget_move(top, 12, 0);
        assertEquals(12, OS.QObject_property(top, "x"));
        assertEquals(1, OS.QObject_property(top, "enabled"));
        OS.QObject_setProperty(top, "enabled", 0);
        assertFalse(OS.QWidget_isEnabled(top), "a static property is set through its setter");
    }

    // type: the Qt 4 number Java sends; direct: the slot runs during the emission. A blocking
    // queued call to a receiver on the one UI thread would wait for itself: it runs directly.
    @ParameterizedTest
    @CsvSource({"0, true", "1, true", "2, false", "3, true", "4, true", "128, true", "132, true"})
    void connectsARealSignalToARealSlotWithQt4ConnectionTypes(int type, boolean direct) {
        int source = OS.QWidget_new(top, 0);
        int target = OS.QWidget_new(top, 0);
        assertTrue(OS.QObject_connect(source, "windowTitleChanged(QString)", target, "setWindowTitle(QString)", type));
        OS.QWidget_setWindowTitle(source, "relayed");
        assertEquals(direct ? "relayed" : "", OS.QWidget_windowTitle(target));
        processEvents();
        assertEquals("relayed", OS.QWidget_windowTitle(target), "delivered by the loop at the latest");
    }

    @Test
    void connectAnswersFalseForWhatCannotConnect() {
        int source = OS.QWidget_new(top, 0);
        int target = OS.QWidget_new(top, 0);
        String[][] bad = {
            {"noSuchSignal()", "show()"},
            {"windowTitleChanged(QString)", "noSuchSlot(QString)"},
            {"windowTitleChanged(QString)", "setEnabled(bool)"},   // the arguments do not match
            {"windowTitleChanged", "setWindowTitle"},              // no signature
            {"", ""},
        };
        for (String[] c : bad) assertFalse(OS.QObject_connect(source, c[0], target, c[1], 0), c[0] + " -> " + c[1]);
        assertFalse(OS.QObject_connect(source, null, target, null, 0));
        // UniqueConnection (0x80): the same pair connects once
        assertTrue(OS.QObject_connect(source, "destroyed()", target, "hide()", 0x80));
        assertFalse(OS.QObject_connect(source, "destroyed()", target, "hide()", 0x80));
        // Qt 4's number 4 (BlockingQueuedConnection) connects
        assertTrue(OS.QObject_connect(source, "windowIconTextChanged(QString)", target, "setStyleSheet(QString)", 4));
        expectError(1, () -> OS.QObject_connect(source, "destroyed()", 0, "hide()", 0));
        expectError(1, () -> OS.QObject_connect(0, "destroyed()", target, "hide()", 0));
    }

    @Test
    void aButtonsClickedSignalReachesASignalHandlersSlot() {
        int button = WidgetProbe.newPushButton(top);
        int handler = OS.SignalHandler_new(button, null, 77);
        assertTrue(OS.QObject_connect(button, "clicked()", handler, "widgetSignal()", 0));
        assertFalse(OS.QObject_connect(button, "noSuchSignal()", handler, "widgetSignal()", 0));
        assertFalse(OS.QObject_connect(button, "clicked()", handler, "noSuchSlot()", 0));
        WidgetProbe.click(button);
        assertEquals(1, display.ofType(button, 77).size(), display.events.toString());
        assertArrayEquals(new int[5], display.ofType(button, 77).get(0).values());
        assertArrayEquals(new int[] {handler}, OS.QObject_children(button), "the handler is the button's child");
    }

    @Test
    void deletingAnEventHandlerInsideItsOwnCallbackWaitsForTheCallbackToReturn() {
        int handler = OS.EventHandler_new();
        int watch = Probe.watch(handler);
        OS.QObject_installEventFilter(top, handler);
        boolean[] aliveInside = {false};
        display.hook = e -> {
            if (e.handle == top && e.type == 14 && Probe.isAlive(handler)) {
                OS.QObject_delete(handler);
                aliveInside[0] = Probe.watched(watch) && !Probe.isAlive(handler);
            }
            return false;
        };
        OS.QWidget_setVisible(top, true);
        OS.QWidget_resize(top, 77, 66);
        processEvents();
        display.hook = e -> false;
        assertTrue(aliveInside[0], "still running its filter, though Java lost it at once");
        assertFalse(Probe.watched(watch));
        assertFalse(Probe.isAlive(handler));
        expectError(1, () -> OS.QObject_delete(handler));
        OS.QWidget_resize(top, 78, 66); // no filter left to call
    }

    @Test
    void parentAndChildrenArrays() {
        int a = OS.QWidget_new(top, 0), b = OS.QWidget_new(top, 0), c = OS.QWidget_new(top, 0);
        assertArrayEquals(new int[] {a, b, c}, OS.QObject_children(top), "Qt's order");
        assertArrayEquals(new int[0], OS.QObject_children(a));
        assertEquals(top, OS.QObject_parent(a));
        assertEquals(0, OS.QObject_parent(top));
        assertEquals(top, OS.QWidget_window(c));
        OS.QObject_setParent(b, 0);
        assertEquals(0, OS.QObject_parent(b));
        assertArrayEquals(new int[] {a, c}, OS.QObject_children(top));
        OS.QWidget_setParent(b, a);
        assertEquals(a, OS.QObject_parent(b));
        assertEquals(top, OS.QWidget_window(b));
        // stacking order is the children's order
        OS.QWidget_raise(a);
        assertArrayEquals(new int[] {c, a}, OS.QObject_children(top));
        OS.QWidget_lower(a);
        assertArrayEquals(new int[] {a, c}, OS.QObject_children(top));
        OS.QWidget_stackUnder(c, a);
        assertArrayEquals(new int[] {c, a}, OS.QObject_children(top));
    }

    @Test
    void reparentingIsRefusedWhereQtWouldBreak() {
        int child = OS.QWidget_new(top, 0);
        int grandChild = OS.QWidget_new(child, 0);
        int timer = OS.QTimer_new();
        expectError(1, () -> OS.QObject_setParent(child, timer));       // a widget under a non-widget
        assertEquals(top, OS.QObject_parent(child), "unchanged");
        expectError(1, () -> OS.QObject_setParent(top, grandChild));    // a cycle
        expectError(1, () -> OS.QWidget_setParent(top, grandChild));
        expectError(1, () -> OS.QObject_setParent(top, top));
        assertEquals(0, OS.QObject_parent(top));
        int handler = OS.EventHandler_new();                             // Java's own: no parent deletes it
        expectError(1, () -> OS.QObject_setParent(handler, top));
        OS.QObject_setParent(handler, 0);
        assertEquals(0, OS.QObject_parent(handler));
        OS.QObject_delete(handler);
        OS.QObject_setParent(timer, child);                              // a non-widget under a widget
        assertEquals(child, OS.QObject_parent(timer));
        assertArrayEquals(new int[] {grandChild, timer}, OS.QObject_children(child));
        OS.QObject_delete(child);
        assertFalse(Probe.isAlive(timer), "deleted with its parent");
    }

    @Test
    void deleteIsNothingForZeroAndTakesTheChildrenAlong() {
        OS.QObject_delete(0);
        int child = OS.QWidget_new(top, 0);
        int grandChild = OS.QWidget_new(child, 0);
        int device = OS.QWidget_nuv_paintDevice(grandChild);
        OS.QObject_delete(top);
        for (int gone : new int[] {top, child, grandChild}) {
            expectError(1, () -> OS.QWidget_isVisible(gone));
            expectError(1, () -> OS.QObject_children(gone));
            expectError(1, () -> OS.QObject_delete(gone));
        }
        expectError(1, () -> OS.QPaintDevice_width(device));
        assertEquals(0, OS.QWidget_nuv_paintDevice(grandChild));
    }

    @Test
    void deleteLaterWaitsForTheLoop() {
        int child = OS.QWidget_new(top, 0);
        OS.QObject_deleteLater(child);
        assertTrue(Probe.isAlive(child));
        assertTrue(processUntil(() -> !Probe.isAlive(child), 2000));
        assertArrayEquals(new int[0], OS.QObject_children(top));
    }

    @Test
    void deletingAnObjectWhileItReceivesAnEventWaitsUntilTheDeliveryIsOver() {
        int child = OS.QWidget_new(top, 0);
        OS.QWidget_setVisible(top, true);
        processEvents();
        display.hook = e -> {
            if (e.handle == child && e.type == 2004) OS.QObject_delete(child);
            return false;
        };
        OS.QWidget_resize(child, 33, 33);
        display.hook = e -> false;
        assertTrue(processUntil(() -> !Probe.isAlive(child), 2000));
        assertArrayEquals(new int[0], OS.QObject_children(top));
    }

    @Test
    void threadsAndFiltersAndDumps() {
        int timer = OS.QTimer_new();
        int thread = OS.QObject_thread(top);
        assertTrue(thread > 0);
        assertEquals(thread, OS.QObject_thread(timer), "one UI thread");
        assertEquals(thread, OS.QObject_thread(thread));
        OS.QObject_installEventFilter(top, timer);
        OS.QWidget_resize(top, 20, 20);
        OS.QObject_removeEventFilter(top, timer);
        OS.QObject_removeEventFilter(top, timer);
        expectError(1, () -> OS.QObject_installEventFilter(top, 0));
        expectError(1, () -> OS.QObject_installEventFilter(0, timer));
        OS.QObject_dumpObjectTree(top);
        OS.QObject_dumpObjectInfo(top);
        OS.QObject_delete(timer);
        expectError(1, () -> OS.QObject_removeEventFilter(top, timer));
    }

    @Test
    void objectsThatQtKeepsAreNeitherDeletedNorReparented() {
        int thread = OS.QObject_thread(top);
        int dispatcher = OS.QAbstractEventDispatcher_instance(thread);
        int style = OS.QApplication_style();
        int application = OS.QCoreApplication_instance();
        java.util.List<Integer> kept = new java.util.ArrayList<>(java.util.List.of(thread, dispatcher, style));
        for (int child : OS.QObject_children(application))
            if (WidgetProbe.className(child).equals("QSessionManager")) kept.add(child);
        int timer = OS.QTimer_new();
        for (int object : kept) {
            String name = WidgetProbe.className(object);
            int parent = OS.QObject_parent(object);
            expectError(1, () -> OS.QObject_delete(object));
            expectError(1, () -> OS.QObject_deleteLater(object));
            expectError(1, () -> OS.QObject_setParent(object, timer));
            expectError(1, () -> OS.QObject_setParent(object, 0));
            assertEquals(parent, OS.QObject_parent(object), name);
        }
        expectError(1, () -> OS.QObject_setParent(application, timer));
        OS.QObject_delete(timer);
        processEvents();
        for (int object : kept) assertTrue(Probe.isAlive(object));
        assertEquals(style, OS.QApplication_style());
        OS.QWidget_setVisible(top, true);                   // the loop and painting still work
        assertTrue(processUntil(() -> !display.ofType(top, 2001).isEmpty(), 2000));
    }

    @Test
    void aLayoutInUseStaysWithItsWidgetOrLayout() {
        int layout = WidgetProbe.newLayout(), inner = WidgetProbe.newLayout(), free = WidgetProbe.newLayout();
        OS.QWidget_setLayout(top, layout);
        WidgetProbe.layoutAdd(layout, inner);
        int timer = OS.QTimer_new();
        int[][] refused = {{layout, 0}, {layout, timer}, {inner, 0}, {inner, top}};
        for (int[] c : refused) {
            int parent = OS.QObject_parent(c[0]);
            expectError(1, () -> OS.QObject_setParent(c[0], c[1]));
            assertEquals(parent, OS.QObject_parent(c[0]));
        }
        OS.QObject_setParent(layout, top);                   // where it already is: nothing to do
        OS.QObject_setParent(free, timer);                   // a layout nothing uses may move
        assertEquals(timer, OS.QObject_parent(free));
        OS.QObject_delete(timer);
        assertFalse(Probe.isAlive(free));
        OS.QObject_delete(inner);
        OS.QObject_delete(layout);
        assertEquals(0, OS.QWidget_layout(top));
        OS.QWidget_resize(top, 40, 40);
        OS.QWidget_setVisible(top, true);
        processEvents();
    }

    @Test
    void badHandlesReportErrorOne() {
        int dead = OS.QWidget_new(0, 0);
        OS.QObject_delete(dead);
        int font = OS.QApplication_nuv_font_new(); // a handle, but of no QObject
        IntConsumer[] calls = {
            h -> OS.QObject_parent(h), h -> OS.QObject_setParent(h, 0), h -> OS.QObject_children(h),
            h -> OS.QObject_deleteLater(h), h -> OS.QObject_thread(h), h -> OS.QObject_dumpObjectTree(h),
            h -> OS.QObject_dumpObjectInfo(h), h -> OS.QObject_setProperty(h, "a", 1),
            h -> OS.QObject_property(h, "a"),
        };
        for (int bad : new int[] {0, 0x1234567, -9, dead, font}) {
            for (IntConsumer call : calls) expectError(1, () -> call.accept(bad));
            if (bad == 0) continue; // 0 is allowed where it means "none"
            expectError(1, () -> OS.QObject_delete(bad));
            expectError(1, () -> OS.QObject_setParent(top, bad));
        }
        assertEquals(0, OS.QObject_parent(top));
    }
}
