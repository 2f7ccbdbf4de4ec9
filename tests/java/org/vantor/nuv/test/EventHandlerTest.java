package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.internal.qt.OS;

/** Event handlers: what each Qt event sends to Java, and what Java's answer does to it. */
class EventHandlerTest extends WithApplication {
    static final int KEY_A = 0x41, KEY_B = 0x42, KEY_F1 = 0x01000030;
    static final int SHIFT = 0x02000000, CTRL = 0x04000000, ALT = 0x08000000;
    static final int LEFT = 1, RIGHT = 2, MIDDLE = 4;

    int top, widget, handler;

    @BeforeEach
    void setUp() {
        top = OS.QWidget_new(0, 0);
        OS.QWidget_resize(top, 200, 150);
        widget = SignalProbe.newRecordingWidget(top, 100, 80);
        OS.QWidget_setVisible(top, true);
        processUntil(() -> !display.ofType(widget, 2001).isEmpty(), 3000);
        handler = OS.EventHandler_new();
        assertTrue(handler > 0);
        OS.QObject_installEventFilter(widget, handler);
        display.hook = e -> false;
        display.events.clear();
        SignalProbe.clearReceived(widget);
    }

    @AfterEach
    void tearDown() {
        display.hook = e -> false;
        if (Probe.isAlive(handler)) OS.EventHandler_destroy(handler);
        if (Probe.isAlive(top)) OS.QObject_delete(top);
        processEvents();
    }

    static int[] args(int... values) { return values; }

    boolean received(int object, int type) {
        return Arrays.stream(SignalProbe.received(object)).anyMatch(t -> t == type);
    }

    /** The events Java heard about the widget of the types the handler sends (not the 2001-2005 of the application). */
    List<Display.Event> forwarded(int handle) {
        List<Display.Event> result = new ArrayList<>();
        for (Display.Event e : display.events)
            if (e.handle == handle && (e.type < 2001 || e.type > 2005 || e.type == 2002 || e.type == 2003)) result.add(e);
        return result;
    }

    // type, event arguments (see SignalProbe.sendEvent), text, values Java must receive
    static Stream<Arguments> table() {
        return Stream.of(
            Arguments.of(2, args(5, 7, LEFT, LEFT, 0), null, args(LEFT, 5, 7, 0, LEFT)),
            Arguments.of(3, args(5, 7, LEFT, 0, SHIFT), null, args(LEFT, 5, 7, SHIFT, 0)),
            Arguments.of(4, args(9, 8, RIGHT, RIGHT | LEFT, CTRL), null, args(RIGHT, 9, 8, CTRL, RIGHT | LEFT)),
            Arguments.of(5, args(30, 40, 0, MIDDLE, 0), null, args(0, 30, 40, 0, MIDDLE)),
            Arguments.of(6, args(KEY_A, 0), "a", args(KEY_A, 0, 'a', 0, 0)),
            Arguments.of(6, args(KEY_F1, 0), "", args(KEY_F1, 0, 0, 0, 0)),
            Arguments.of(7, args(KEY_A, SHIFT), "A", args(KEY_A, SHIFT, 'A', 0, 0)),
            Arguments.of(6, args(0x20ac, 0), "\u20ac\u00e9", args(0x20ac, 0, 0x20ac, 0, 0)),
            Arguments.of(51, args(KEY_B, CTRL | ALT), "b", args(KEY_B, CTRL | ALT, 'b', 0, 0)),
            Arguments.of(13, args(3, 4, 1, 2), null, args(0, 0, 0, 0, 0)),
            Arguments.of(14, args(90, 70, 100, 80), null, args(0, 0, 0, 0, 0)),
            Arguments.of(19, args(), null, args(0, 0, 0, 0, 0)),
            Arguments.of(24, args(), null, args(0, 0, 0, 0, 0)),
            Arguments.of(25, args(), null, args(0, 0, 0, 0, 0)),
            Arguments.of(82, args(0, 4, 5, 104, 105), null, args(104, 105, 0, 0, 0)),
            Arguments.of(82, args(1, 4, 5, 300, 200), null, args(300, 200, 1, 0, 0)),
            Arguments.of(82, args(2, 0, 0, -10, 7), null, args(-10, 7, 2, 0, 0)),
            Arguments.of(105, args(2), null, args(2, 0, 0, 0, 0)),
            Arguments.of(105, args(1 | 4), null, args(5, 0, 0, 0, 0)),
            Arguments.of(117, args(KEY_A), null, args(KEY_A, 0, 0, 0, 0)),
            Arguments.of(117, args(CTRL | KEY_A, KEY_B), null, args(CTRL | KEY_A, KEY_B, 0, 0, 0)),
            Arguments.of(117, args(1, 2, 3, 4), null, args(1, 2, 3, 4, 0)));
    }

    @ParameterizedTest
    @MethodSource("table")
    void eachForwardedEventReachesJavaAndThenTheWidget(int type, int[] eventArgs, String text, int[] expected) {
        SignalProbe.sendEvent(widget, type, eventArgs, text);
        if (type == 6) {
            // Qt offers a key press that does not come from the window system as a shortcut first
            assertEquals(List.of(51, 6), forwarded(widget).stream().map(e -> e.type).toList());
            assertArrayEquals(expected, forwarded(widget).get(0).values());
        }
        List<Display.Event> heard = forwarded(widget).stream().filter(e -> e.type == type).toList();
        assertEquals(1, heard.size(), () -> "one callback: " + heard);
        Display.Event e = heard.get(0);
        assertEquals(type, e.type);
        assertArrayEquals(expected, e.values(), e::toString);
        assertNull(e.text);
        assertTrue(e.time >= 0);
        assertTrue(received(widget, type), "not consumed: the widget gets it");
        assertEquals(1L, Arrays.stream(SignalProbe.received(widget)).filter(t -> t == type).count());
    }

    @ParameterizedTest
    @MethodSource("table")
    void aConsumedEventStopsBeforeTheWidget(int type, int[] eventArgs, String text, int[] expected) {
        display.hook = e -> e.type == type;
        assertTrue(SignalProbe.sendEvent(widget, type, eventArgs, text), "the filter stopped it");
        assertEquals(1, forwarded(widget).stream().filter(e -> e.type == type).count());
        assertFalse(received(widget, type), "consumed: the widget never sees it");
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 10, 11, 15, 17, 18, 21, 23, 26, 50, 68, 70, 74, 116, 118, 119, 200, 1000, 2002, 2004, 65535})
    void typesThatAreNotForwardedPassThrough(int type) {
        int object = SignalProbe.newRecordingObject();
        OS.QObject_installEventFilter(object, handler);
        display.hook = e -> true;   // would consume anything it heard
        SignalProbe.sendEvent(object, type, args(), null);
        assertEquals(List.of(), forwarded(object));
        assertTrue(received(object, type), "passed through untouched");
        OS.QObject_delete(object);
    }

    @ParameterizedTest
    @ValueSource(ints = {2, 5, 8, 9, 12, 82, 105, 117})
    void anEventOfTheWrongClassForItsTypeIsNotReadButPassesThrough(int type) {
        int object = SignalProbe.newRecordingObject();
        OS.QObject_installEventFilter(object, handler);
        display.hook = e -> true;
        SignalProbe.sendKeyEventOfType(object, type);
        assertEquals(List.of(), forwarded(object));
        assertTrue(received(object, type));
        OS.QObject_delete(object);
    }

    // ---- focus ----

    @ParameterizedTest
    @ValueSource(ints = {8, 9})
    void focusNotConsumedIsTakenByTheWidgetThenReported(int type) {
        int reason = 1; // Qt::TabFocusReason
        assertTrue(SignalProbe.sendEvent(widget, type, args(reason), null), "delivered by the filter itself");
        List<Display.Event> heard = forwarded(widget);
        assertEquals(2, heard.size(), heard::toString);
        assertEquals(type, heard.get(0).type);
        assertArrayEquals(args(reason, 0, 0, 0, 0), heard.get(0).values());
        assertEquals(type == 8 ? 2002 : 2003, heard.get(1).type);
        assertArrayEquals(args(0, 0, 0, 0, 0), heard.get(1).values());
        assertEquals(1, Arrays.stream(SignalProbe.received(widget)).filter(t -> t == type).count(),
                "the widget took it exactly once");
    }

    @ParameterizedTest
    @ValueSource(ints = {8, 9})
    void focusConsumedNeverReachesTheWidgetAndHasNoFollowUp(int type) {
        display.hook = e -> e.type == type;
        assertTrue(SignalProbe.sendEvent(widget, type, args(7), null));
        List<Display.Event> heard = forwarded(widget);
        assertEquals(1, heard.size(), heard::toString);
        assertArrayEquals(args(7, 0, 0, 0, 0), heard.get(0).values());
        assertFalse(received(widget, type));
    }

    @Test
    void realFocusChangesCarryTheirReason() {
        int other = SignalProbe.newRecordingWidget(top, 20, 20);
        OS.QWidget_setVisible(other, true);
        OS.QObject_installEventFilter(other, handler);
        SignalProbe.setActiveWindow(0);
        SignalProbe.setActiveWindow(top);
        OS.QWidget_clearFocus(widget);
        OS.QWidget_clearFocus(other);
        display.events.clear();
        OS.QWidget_setFocus(widget, 1);            // Tab
        assertTrue(SignalProbe.hasFocus(widget));
        OS.QWidget_setFocus(other, 0);             // Mouse
        assertEquals(List.of("8:" + widget + ":1", "2002:" + widget + ":0", "9:" + widget + ":0",
                             "2003:" + widget + ":0", "8:" + other + ":0", "2002:" + other + ":0"),
                     display.events.stream().filter(e -> e.type == 8 || e.type == 9 || e.type == 2002 || e.type == 2003)
                             .map(e -> e.type + ":" + e.handle + ":" + e.v1).toList());
        SignalProbe.setActiveWindow(0);
    }

    @Test
    void aWidgetDeletedWhileTakingFocusIsNotReportedAgain() {
        SignalProbe.deleteOnFocusIn(widget);
        assertTrue(SignalProbe.sendEvent(widget, 8, args(0), null));
        assertFalse(Probe.isAlive(widget));
        assertEquals(8, display.events.get(0).type);
        assertEquals(List.of(), display.ofType(2002), "no 2002 for a widget that is gone");
    }

    // ---- real Qt operations ----

    @Test
    void paintCarriesItsRectangleAndARegionValidDuringTheCallOnly() {
        int[][] during = new int[1][];
        display.hook = e -> {
            if (e.type == 12) during[0] = SignalProbe.region(e.v5);
            return false;
        };
        Probe.repaintWidget(widget, 1, 2, 10, 5);
        List<Display.Event> paints = display.ofType(widget, 12);
        assertEquals(1, paints.size(), display.events::toString);
        Display.Event e = paints.get(0);
        assertArrayEquals(args(1, 2, 10, 5), Arrays.copyOf(e.values(), 4));
        assertTrue(e.v5 > 0);
        assertArrayEquals(args(1, 2, 10, 5, 1), during[0], "the handle names the event's region during the call");
        assertNull(SignalProbe.region(e.v5), "and nothing afterwards");
        assertTrue(received(widget, 12));
        assertEquals(1, display.ofType(widget, 2001).size(), "then the application's notification");
        assertTrue(display.events.indexOf(e) < display.events.indexOf(display.ofType(widget, 2001).get(0)));
    }

    @Test
    void aConsumedPaintIsNotPainted() {
        display.hook = e -> e.type == 12;
        Probe.repaintWidget(widget, 0, 0, 20, 20);
        assertEquals(1, display.ofType(widget, 12).size());
        assertFalse(received(widget, 12));
    }

    @Test
    void moveResizeAndWindowStateOfRealWidgets() {
        OS.QWidget_move(widget, 11, 12);
        OS.QWidget_resize(widget, 90, 70);
        assertEquals(List.of(13, 2005, 14, 2004),
                display.events.stream().filter(e -> e.handle == widget).map(e -> e.type).toList());
        assertArrayEquals(args(0, 0, 0, 0, 0), display.ofType(widget, 13).get(0).values());
        assertArrayEquals(args(0, 0, 0, 0, 0), display.ofType(widget, 14).get(0).values());

        OS.QObject_installEventFilter(top, handler);
        display.events.clear();
        OS.QWidget_setWindowState(top, 2);           // maximized, from normal
        OS.QWidget_setWindowState(top, 1);           // minimized, from maximized
        List<Display.Event> states = display.ofType(top, 105);
        assertTrue(states.size() >= 2, states::toString);
        assertEquals(0, states.get(0).v1, "the old state");
        assertEquals(2, states.get(1).v1);
    }

    @Test
    void windowActivationOfARealWindow() {
        OS.QObject_installEventFilter(top, handler);
        SignalProbe.setActiveWindow(0);
        display.events.clear();
        SignalProbe.setActiveWindow(top);
        assertEquals(1, display.ofType(top, 24).size(), display.events::toString);
        SignalProbe.setActiveWindow(0);
        assertEquals(1, display.ofType(top, 25).size(), display.events::toString);
    }

    // ---- the handler's own lifetime ----

    @Test
    void aNestedCallbackNeitherEndsTheHandlerEarlyNorSwallowsTheOuterEvent() {
        AtomicInteger depth = new AtomicInteger();
        AtomicBoolean aliveAfterInner = new AtomicBoolean();
        int watch = Probe.watch(handler);
        display.hook = e -> {
            if (e.type == 2) {
                depth.incrementAndGet();
                SignalProbe.sendEvent(widget, 6, args(KEY_A, 0), "a");   // nested delivery
                aliveAfterInner.set(Probe.watched(watch));
            } else if (e.type == 6) {
                OS.EventHandler_destroy(handler);
            }
            return false;
        };
        SignalProbe.sendEvent(widget, 2, args(1, 1, LEFT, LEFT, 0), null);
        assertEquals(1, depth.get());
        assertTrue(aliveAfterInner.get(), "the outer call still runs");
        assertFalse(Probe.watched(watch));
        assertFalse(Probe.isAlive(handler));
        assertTrue(received(widget, 6));
        assertTrue(received(widget, 2), "Java did not consume the outer event: the widget gets it");
    }

    @Test
    void destroyingAnIdleHandlerEndsItAtOnce() {
        OS.EventHandler_destroy(handler);
        assertFalse(Probe.isAlive(handler));
        SignalProbe.sendEvent(widget, 2, args(1, 1, LEFT, LEFT, 0), null);
        assertEquals(List.of(), forwarded(widget));
        expectError(1, () -> OS.EventHandler_destroy(widget)); // not an event handler
    }

    @Test
    void aWatchedObjectDeletedDuringItsCallbackIsNotDeliveredTo() {
        int object = SignalProbe.newRecordingObject();
        OS.QObject_installEventFilter(object, handler);
        display.hook = e -> {
            if (e.handle == object) Probe.deleteObject(object);
            return false;
        };
        assertTrue(SignalProbe.sendEvent(object, 19, args(), null), "stopped: its receiver is gone");
        assertFalse(Probe.isAlive(object));
    }

    @Test
    void anActiveFocusedWindowDeletedWhileWatchedIsHeardUpToItsDestroyedAndLeavesNoHandles() {
        OS.QObject_installEventFilter(top, handler);
        int signals = OS.SignalHandler_new(top, display, 4242);
        assertTrue(OS.QObject_connect(top, "destroyed()", signals, "widgetSignal()", 0));
        SignalProbe.setActiveWindow(top);
        OS.QWidget_setFocus(widget, 7);
        processEvents();
        int live = Probe.liveHandles();
        display.events.clear();
        OS.QObject_delete(top);
        List<String> heard = display.events.stream().map(e -> e.type + ":" + e.handle).toList();
        assertTrue(heard.contains("25:" + top) && heard.contains("9:" + widget), heard::toString);
        assertEquals("4242:" + top, heard.get(heard.size() - 1), "nothing after the window's destroyed()");
        processEvents();
        assertEquals(live - 3, Probe.liveHandles(), "the window, its child and the signal handler left the table");
        assertFalse(Probe.isAlive(widget));
    }

    // ---- deferred deletion ----

    @Test
    void theDeletionOfABusyWidgetWaitsForPostDeferredEventsAndTheLoop() {
        OS.QObject_installEventFilter(top, handler);
        AtomicBoolean aliveInCallback = new AtomicBoolean();
        display.hook = e -> {
            if (e.handle == widget && e.type == 2) {
                OS.QObject_deleteLater(top);
                OS.QCoreApplication_processEvents(app(), 0x10);  // deferred deletions run here
                aliveInCallback.set(Probe.isAlive(top) && Probe.isAlive(widget));
            }
            return false;
        };
        SignalProbe.sendEvent(widget, 2, args(1, 1, LEFT, LEFT, 0), null);
        display.hook = e -> false;
        assertTrue(aliveInCallback.get(), "its child was receiving: the deletion was put off");
        processEvents();
        OS.QCoreApplication_processEvents(app(), 0x10);
        assertTrue(Probe.isAlive(top), "held on the application's deferred list, not by Qt");
        OS.NuvApplication_postDeferredEvents();
        processEvents();
        assertFalse(Probe.isAlive(top), "deleted after postDeferredEvents and a return to the loop");
        assertFalse(Probe.isAlive(widget));
    }

    @Test
    void theDeletionOfAnIdleWatchedWidgetGoesAhead() {
        OS.QObject_installEventFilter(top, handler);
        OS.QObject_deleteLater(top);
        processEvents();
        assertFalse(Probe.isAlive(top));
    }

    @Test
    void noFurtherCallbackWhileAJavaExceptionIsPending() {
        display.hook = e -> { throw new IllegalStateException("listener failed"); };
        assertThrows(IllegalStateException.class, () -> SignalProbe.sendEvent(widget, 8, args(0), null));
        assertEquals(List.of(8), forwarded(widget).stream().map(e -> e.type).toList(),
                "the focus-in is not consumed and the widget takes it, but Java is not called again");
        assertTrue(received(widget, 8));
    }
}
