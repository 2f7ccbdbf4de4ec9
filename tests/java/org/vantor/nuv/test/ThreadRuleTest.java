package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.assertPoint;

import java.util.LinkedHashMap;
import java.util.Map;
import java.util.concurrent.Callable;
import java.util.concurrent.atomic.AtomicInteger;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.NUV;
import org.vantor.nuv.internal.qt.OS;

/**
 * Natives run on the UI thread, the one that made the application: any other thread is refused
 * (the toolkit's error(1), the graphics side's IllegalStateException) before it touches a handle
 * or Qt, and Java is called back only on the UI thread.
 */
class ThreadRuleTest extends WithApplication {
    static final int WAIT_FOR_MORE_EVENTS = 0x04, IMAGE = 2, RESIZED = 2004;

    /** What a call did: "=value" for a result, "error(N)" or the exception's class. */
    static String outcome(Callable<?> call) {
        try {
            Object result = call.call();
            return "=" + result;
        } catch (NUV.NativeError e) {
            return "error(" + e.code + ")";
        } catch (Throwable t) {
            return t.getClass().getSimpleName();
        }
    }

    /** Runs each call on one worker thread, in order, while the UI thread waits for it. */
    static Map<String, String> onWorker(Map<String, Callable<?>> calls) throws InterruptedException {
        Map<String, String> outcomes = new LinkedHashMap<>();
        Thread worker = new Thread(() -> calls.forEach((name, call) -> outcomes.put(name, outcome(call))), "worker");
        worker.start();
        worker.join();
        return outcomes;
    }

    @Test
    void aWorkerIsRefusedEverywhereAndTheUiSideIsLeftAsItWas() throws Exception {
        int app = Native.app();
        Thread ui = Thread.currentThread();
        AtomicInteger offThread = new AtomicInteger();
        Native.display.hook = e -> {
            if (Thread.currentThread() != ui) offThread.incrementAndGet();
            return false;
        };
        int window = made(OS.QWidget_new(0, 0));
        int handler = OS.EventHandler_new();   // a watched, shown window: its resize reaches Java
        OS.QObject_installEventFilter(window, handler);
        OS.QWidget_resize(window, 120, 80);
        OS.QWidget_setWindowTitle(window, "ui");
        OS.QWidget_setVisible(window, true);
        int edit = made(OS.QLineEdit_new());
        OS.QLineEdit_setText(edit, "ui");
        int image = org.vantor.nuv.internal.qt.graphics.OS.image_create(4, 4, 0xff00ff00);
        int gc = org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_init(0);
        int dispatcher = OS.QAbstractEventDispatcher_instance(OS.QObject_thread(app));
        Native.processEvents();
        Native.display.events.clear();
        int live = Probe.liveHandles();

        Map<String, Callable<?>> calls = new LinkedHashMap<>();
        // getters
        calls.put("QWidget_isVisible", () -> OS.QWidget_isVisible(window));
        calls.put("QWidget_size", () -> OS.QWidget_size(window));
        calls.put("QWidget_windowTitle", () -> OS.QWidget_windowTitle(window));
        calls.put("QLineEdit_text", () -> OS.QLineEdit_text(edit));
        calls.put("QCoreApplication_instance", OS::QCoreApplication_instance);
        calls.put("QApplication_focusWidget", OS::QApplication_focusWidget);
        calls.put("NuvApplication_javaCallbackCount", OS::NuvApplication_javaCallbackCount);
        // setters: a resize of a shown window would send its event to Java from this thread
        calls.put("QWidget_resize", () -> { OS.QWidget_resize(window, 300, 200); return null; });
        calls.put("QWidget_setWindowTitle", () -> { OS.QWidget_setWindowTitle(window, "worker"); return null; });
        calls.put("QWidget_setVisible", () -> { OS.QWidget_setVisible(window, false); return null; });
        calls.put("QLineEdit_setText", () -> { OS.QLineEdit_setText(edit, "worker"); return null; });
        // creation and deletion
        calls.put("QWidget_new", () -> OS.QWidget_new(0, 0));
        calls.put("QTimer_new", OS::QTimer_new);
        calls.put("QColor_new", () -> OS.QColor_new(1, 2, 3));
        calls.put("QObject_delete", () -> { OS.QObject_delete(edit); return null; });
        calls.put("QApplication_nuv_new", () -> OS.QApplication_nuv_new(new Display()));
        // the loop: only waking it is open to every thread
        calls.put("QCoreApplication_processEvents", () -> { OS.QCoreApplication_processEvents(app, 0); return null; });
        calls.put("QAbstractEventDispatcher_interrupt", () -> { OS.QAbstractEventDispatcher_interrupt(dispatcher); return null; });
        calls.put("QAbstractEventDispatcher_wakeup", () -> { OS.QAbstractEventDispatcher_wakeup(dispatcher); return null; });
        calls.put("QAbstractEventDispatcher_wakeup of another handle", () -> { OS.QAbstractEventDispatcher_wakeup(window); return null; });
        // graphics
        calls.put("image_create", () -> org.vantor.nuv.internal.qt.graphics.OS.image_create(4, 4, 0));
        calls.put("image_getWidth", () -> org.vantor.nuv.internal.qt.graphics.OS.image_getWidth(image));
        calls.put("graphicsContext_init", () -> org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_init(0));
        calls.put("graphicsContext_bindTarget", () -> {
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_bindTarget(gc, image, IMAGE);
            return null;
        });
        calls.put("image_dispose", () -> { org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image); return null; });
        // the methods that do nothing answer anywhere
        calls.put("windowServer", OS::windowServer);
        calls.put("initUiThread", OS::initUiThread);
        calls.put("cleanUpUiThread", () -> { OS.cleanUpUiThread(); return null; });
        calls.put("setSoftkeys", () -> { OS.setSoftkeys(); return null; });

        Map<String, String> expected = new LinkedHashMap<>();
        for (String name : calls.keySet()) expected.put(name, "error(1)");
        for (String name : new String[] {"image_create", "image_getWidth", "graphicsContext_init",
                                          "graphicsContext_bindTarget", "image_dispose"})
            expected.put(name, "IllegalStateException");
        expected.put("QApplication_nuv_new", "=0");   // its failure is 0, without an exception
        expected.put("QAbstractEventDispatcher_wakeup", "=null");
        expected.put("windowServer", "=2");
        expected.put("initUiThread", "=0");
        expected.put("cleanUpUiThread", "=null");
        expected.put("setSoftkeys", "=null");
        assertEquals(expected, onWorker(calls));

        // nothing changed on the UI side, and Java heard nothing meanwhile
        assertEquals(0, Native.display.events.size(), Native.display.events::toString);
        assertEquals(live, Probe.liveHandles(), "no object made or deleted");
        assertTrue(OS.QWidget_isVisible(window));
        assertPoint(120, 80, OS.QWidget_size(window));
        assertEquals("ui", OS.QWidget_windowTitle(window));
        assertEquals("ui", OS.QLineEdit_text(edit));
        assertEquals(4, org.vantor.nuv.internal.qt.graphics.OS.image_getWidth(image));
        assertEquals(app, OS.QCoreApplication_instance());

        // and the UI thread works as before, its callbacks on it alone
        OS.QWidget_resize(window, 150, 90);
        Native.processEvents();
        assertTrue(Native.display.ofType(window, RESIZED).stream()
                .anyMatch(e -> e.v1 == 120 && e.v2 == 80 && e.v3 == 150 && e.v4 == 90), Native.display.events::toString);
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_bindTarget(gc, image, IMAGE);
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_drawLine(gc, 0, 0, 3, 3);
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_dispose(gc);
        org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
        int timer = made(OS.QTimer_new());
        assertTrue(timer > 0);
        assertEquals(0, offThread.get(), "callbacks off the UI thread");
        OS.EventHandler_destroy(handler);
    }

    @Test
    void aWorkerWakesTheUiThreadWaitingForEvents() throws Exception {
        int app = Native.app();
        int dispatcher = OS.QAbstractEventDispatcher_instance(OS.QObject_thread(app));
        // a timer ends the wait all the same should the wake-up be lost: then it is too late
        int backstop = made(OS.QTimer_new());
        OS.QTimer_setSingleShot(backstop, true);
        OS.QTimer_start(backstop, 60_000);
        for (int i = 0; i < 5; i++) Native.processEvents();
        String[] woken = {null};
        java.util.concurrent.atomic.AtomicBoolean waking = new java.util.concurrent.atomic.AtomicBoolean();
        Thread worker = new Thread(() -> {
            try { Thread.sleep(200); } catch (InterruptedException e) { return; }
            // said before the wake-up: a wait that begins after it still ends at once
            waking.set(true);
            woken[0] = outcome(() -> { OS.QAbstractEventDispatcher_wakeup(dispatcher); return null; });
        }, "waker");
        long start = System.nanoTime();
        worker.start();
        while (!waking.get()) OS.QCoreApplication_processEvents(app, WAIT_FOR_MORE_EVENTS);
        long millis = (System.nanoTime() - start) / 1_000_000;
        worker.join();
        assertEquals("=null", woken[0]);
        assertTrue(millis < 30_000, "the loop waited " + millis + " ms, till the backstop");
    }

    @Test
    void callbacksFromAThreadOfQtsOwnNeverReachJava() {
        Native.display.hook = e -> e.type == 3333;
        assertTrue(Probe.callJava(3333, null), "on the UI thread Java hears it and consumes it");
        Native.display.events.clear();
        // with -Xcheck:jni a call through the UI thread's env from here would end the JVM
        assertFalse(Probe.callJavaFromQtThread(3333));
        assertEquals(0, Native.display.events.size(), Native.display.events::toString);
    }
}
