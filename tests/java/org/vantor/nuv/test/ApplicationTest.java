package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.vantor.nuv.internal.qt.OS;

class ApplicationTest extends WithApplication {
    @Test
    void oneApplicationPerProcess() {
        int handle = app();
        assertTrue(handle > 0);
        assertEquals(handle, OS.QCoreApplication_instance());
        assertEquals(0, OS.QApplication_nuv_new(new Display()), "a second application is refused");
        assertEquals(handle, OS.QCoreApplication_instance(), "and changes nothing");
    }

    @Test
    void timersFireThroughProcessEvents() {
        int timer = OS.QTimer_new();
        assertTrue(timer > 0);
        Probe.countTimeouts(timer);
        int before = Probe.timeouts();
        OS.QTimer_setSingleShot(timer, true);
        OS.QTimer_start(timer, 5);
        assertTrue(processUntil(() -> Probe.timeouts() > before, 5000));
        Probe.deleteObject(timer);
    }

    @Test
    void toolkitFailuresBecomeErrorCodes() {
        expectError(2, Probe::toolkitThrowsBadAlloc);
        expectError(1, Probe::toolkitThrowsStdException);
        expectError(1, Probe::toolkitThrowsUnknown);
        expectError(1, Probe::toolkitMinusOneOnFailure);
    }

    @ParameterizedTest
    @CsvSource({
        "1, java.lang.OutOfMemoryError, out of memory here",
        "2, java.io.IOException, Unable to read image data",
        "3, java.lang.IllegalArgumentException, three",
        "4, java.lang.IllegalArgumentException, Painter->begin() - failed",
        "5, java.lang.IllegalStateException, Target already bound by other gc instance",
        "6, java.lang.ArrayIndexOutOfBoundsException, ''",
        "7, java.lang.IllegalArgumentException, seven",
        "-3, java.lang.IllegalArgumentException, negative",
    })
    void graphicsFailuresBecomeJavaExceptions(int code, String className, String message) throws Exception {
        Class<?> expected = Class.forName(className);
        Throwable t = assertThrows(Throwable.class, () -> Probe.graphicsThrows(code, message));
        assertEquals(expected, t.getClass());
        assertEquals(message == null ? "" : message, t.getMessage() == null ? "" : t.getMessage());
    }

    @Test
    void graphicsCodeZeroRaisesNothing() {
        assertEquals(0, Probe.graphicsThrows(0, "nothing"));
    }

    @Test
    void otherNativeExceptionsStopAtTheGraphicsBoundary() {
        assertThrows(OutOfMemoryError.class, Probe::graphicsThrowsBadAlloc);
        assertThrows(IllegalStateException.class, Probe::graphicsThrowsStdException);
    }

    @Test
    void badHandlesReportErrorsAndTheJvmGoesOn() {
        int timer = OS.QTimer_new();
        Probe.deleteObject(timer);
        int widget = Probe.newWidget(0, 10, 10);
        for (int bad : new int[] {0, 0x12345678, -5, timer, widget /* a widget is no timer */}) {
            expectError(1, () -> OS.QTimer_start(bad, 10));
        }
        expectError(1, () -> OS.QCoreApplication_processEvents(0, 0));
        expectError(1, () -> OS.QAbstractEventDispatcher_wakeup(widget));
        expectError(1, () -> OS.QCoreApplication_sendEvent(app(), widget, 77));
        Probe.deleteObject(widget);
        assertFalse(Probe.isAlive(widget));
        expectError(1, () -> Probe.resizeWidget(widget, 5, 5));
    }

    @Test
    void resizeIsReportedWithOldAndNewSize() {
        int w = Probe.newWidget(0, 100, 50);
        Probe.showWidget(w);
        processUntil(() -> !display.ofType(w, 2004).isEmpty(), 2000);
        display.events.clear();
        Probe.resizeWidget(w, 120, 60);
        processUntil(() -> !display.ofType(w, 2004).isEmpty(), 2000);
        List<Display.Event> resized = display.ofType(w, 2004);
        assertEquals(1, resized.size(), display.events.toString());
        assertArrayEquals(new int[] {100, 50, 120, 60, 0}, resized.get(0).values());
        Probe.deleteObject(w);
    }

    @Test
    void paintIsReportedWithItsRectangleAndARegionValidDuringTheCall() {
        int w = Probe.newWidget(0, 40, 30);
        Probe.showWidget(w);
        processUntil(() -> !display.ofType(w, 2001).isEmpty(), 2000);
        display.events.clear();
        Probe.repaintWidget(w, 0, 0, 10, 5);
        List<Display.Event> painted = display.ofType(w, 2001);
        assertEquals(1, painted.size(), display.events.toString());
        Display.Event e = painted.get(0);
        assertArrayEquals(new int[] {0, 0, 10, 5}, new int[] {e.v1, e.v2, e.v3, e.v4});
        assertTrue(e.v5 > 0, "the region has a handle during the call");
        assertNull(e.text);
        Probe.deleteObject(w);
    }

    @Test
    void eventTimesRiseFromTheApplicationsStart() {
        int w = Probe.newWidget(0, 10, 10);
        Probe.resizeWidget(w, 11, 11);
        Probe.showWidget(w);
        processUntil(() -> display.events.size() >= 2, 2000);
        int last = -1;
        for (Display.Event e : display.events) {
            assertTrue(e.time >= last && e.time >= 0, "time " + e.time + " after " + last);
            last = e.time;
        }
        Probe.deleteObject(w);
    }

    @Test
    void aBusyChildMakesItsParentUnsafeToDelete() {
        int parent = Probe.newWidget(0, 50, 50);
        int child = Probe.newWidget(parent, 20, 20);
        Probe.showWidget(parent);
        processEvents();
        AtomicBoolean insideDelivery = new AtomicBoolean(true);
        AtomicInteger depth = new AtomicInteger(-1);
        display.hook = e -> {
            if (e.handle == child && e.type == 2004) {
                insideDelivery.set(Probe.safeToDelete(parent));
                depth.set(OS.NuvApplication_javaCallbackCount());
            }
            return false;
        };
        Probe.resizeWidget(child, 25, 25);
        assertFalse(insideDelivery.get(), "the child is receiving an event");
        assertEquals(1, depth.get(), "one call into Java in progress");
        assertTrue(Probe.safeToDelete(parent), "the delivery has returned");
        assertEquals(0, OS.NuvApplication_javaCallbackCount());
        Probe.deleteObject(parent);
    }

    @Test
    void aDeletionPutOffInsideACallbackHappensAfterPostDeferredEvents() {
        int w = Probe.newWidget(0, 30, 30);
        Probe.showWidget(w);
        processEvents();
        display.hook = e -> {
            if (e.handle == w && e.type == 2004) Probe.deferDelete(w);
            return false;
        };
        Probe.resizeWidget(w, 31, 31);
        display.hook = e -> false;
        processEvents();
        assertTrue(Probe.isAlive(w), "put off, not carried out");
        OS.NuvApplication_postDeferredEvents();
        processEvents();
        assertFalse(Probe.isAlive(w), "carried out after the post and a return to the loop");
    }

    @Test
    void deferredEventsArePostedInOrder() {
        int recorder = Probe.newRecorder();
        OS.NuvApplication_postDeferredEvents(); // empty list: nothing happens
        for (int type : new int[] {1003, 1001, 1002}) Probe.addDeferredEvent(recorder, type);
        processEvents();
        assertEquals(0, Probe.recorded(recorder).length, "nothing before the post");
        OS.NuvApplication_postDeferredEvents();
        OS.QCoreApplication_sendPostedEvents(app());
        assertArrayEquals(new int[] {1003, 1001, 1002}, Probe.recorded(recorder));
        Probe.addDeferredEvent(recorder, 1004);
        Probe.deleteObject(recorder);
        OS.NuvApplication_postDeferredEvents(); // its receiver is gone: dropped, no crash
        processEvents();
    }

    @Test
    void sendEventDeliversAtOnceAndDeletesTheEventWhilePostEventHandsItToQt() {
        int recorder = Probe.newRecorder();
        int sent = Probe.newEvent(1101);
        OS.QCoreApplication_sendEvent(app(), recorder, sent);
        assertArrayEquals(new int[] {1101}, Probe.recorded(recorder), "delivered before the call returned");
        expectError(1, () -> OS.QCoreApplication_sendEvent(app(), recorder, sent));   // deleted: its handle names nothing
        int posted = Probe.newEvent(1102);
        OS.QCoreApplication_postEvent(app(), recorder, posted);
        assertArrayEquals(new int[] {1101}, Probe.recorded(recorder), "posted, not yet delivered");
        expectError(1, () -> OS.QCoreApplication_postEvent(app(), recorder, posted));  // Qt owns it now
        OS.QCoreApplication_sendPostedEvents(app(), recorder, 0);
        assertArrayEquals(new int[] {1101, 1102}, Probe.recorded(recorder));
        int kept = Probe.newEvent(1103);
        Probe.deleteObject(recorder);
        expectError(1, () -> OS.QCoreApplication_sendEvent(app(), recorder, kept));    // no receiver: the event stays Java's
        int other = Probe.newRecorder();
        OS.QCoreApplication_sendEvent(app(), other, kept);
        assertArrayEquals(new int[] {1103}, Probe.recorded(other));
        Probe.deleteObject(other);
    }

    @Test
    void zeroMeansNoneButAStaleHandleIsAnError() {
        int timer = OS.QTimer_new();
        Probe.deleteObject(timer);
        expectError(1, () -> OS.QCoreApplication_sendPostedEvents(app(), timer, 0));
        expectError(1, () -> OS.QAbstractEventDispatcher_instance(timer));
        int live = OS.QTimer_new();
        expectError(1, () -> OS.QAbstractEventDispatcher_instance(live));   // not a thread
        assertEquals(OS.QAbstractEventDispatcher_instance(0), OS.QAbstractEventDispatcher_instance(OS.QObject_thread(live)),
                "0 is the calling thread");
        OS.QCoreApplication_sendPostedEvents(app(), 0, 0);
        for (int notAWidget : new int[] {0, live, timer, 12345})
            assertTrue(OS.QApplication_nuv_font_new(notAWidget) > 0, "counts as no widget: " + notAWidget);
        Probe.deleteObject(live);
    }

    @Test
    void applicationQueries() {
        assertEquals(2, OS.windowServer());
        assertEquals(0, OS.initUiThread());
        OS.cleanUpUiThread();
        OS.setSoftkeys();
        assertTrue(OS.QApplication_style() > 0);
        assertEquals(OS.QApplication_style(), OS.QApplication_style(), "same object, same handle");
        assertTrue(OS.QApplication_desktop() > 0);
        int device = OS.QApplication_nuv_desktopPaintDevice();
        assertTrue(device > 0);
        assertNotEquals(OS.QApplication_desktop(), device, "the paint-device part has its own handle");
        assertEquals(device, OS.QApplication_nuv_desktopPaintDevice());
        assertTrue(OS.QApplication_doubleClickInterval() > 0);
        OS.QApplication_setLayoutDirection(1);
        assertEquals(1, OS.QApplication_layoutDirection());
        OS.QApplication_setLayoutDirection(0);
        assertTrue(OS.QApplication_nuv_font_new() > 0);
        assertTrue(OS.QApplication_nuv_font_new(12345) > 0, "not a widget counts as no widget");
        assertTrue(OS.QApplication_nuv_palette_new() > 0);
        OS.QCoreApplication_setApplicationName(app(), "g\u00e4llery");
        OS.QCoreApplication_setApplicationName(app(), null);
        int dispatcher = OS.QAbstractEventDispatcher_instance(0);
        assertTrue(dispatcher > 0);
        OS.QAbstractEventDispatcher_wakeup(dispatcher);
        OS.QAbstractEventDispatcher_interrupt(dispatcher);
        OS.QApplication_syncX();
        OS.QApplication_setQuitOnLastWindowClosed(false);
        OS.qt_x11_wait_for_window_manager(0);
        OS.QCoreApplication_hasPendingEvents(app());
        OS.QCoreApplication_sendPostedEvents(app(), 0, 0);
    }
}
