package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.expectError;

import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** Runs in its own JVM, before any application exists. */
class NoApplicationTest {
    @Test
    void beforeTheApplicationOnlyTheFewSafeMethodsAnswer() {
        assertEquals(0, OS.QCoreApplication_instance());
        assertEquals(2, OS.windowServer());
        assertEquals(0, OS.initUiThread());
        assertEquals(0, OS.QApplication_style());
        assertEquals(0, OS.QApplication_focusWidget());
        expectError(1, OS::NuvApplication_javaCallbackCount);
        expectError(1, () -> OS.QTimer_new());
        expectError(1, () -> OS.QCoreApplication_processEvents(1, 0));
        refusedWithoutApplication();
        assertEquals(0, OS.QApplication_nuv_new(null), "no display object, no application");
        assertEquals(0, OS.QCoreApplication_instance());
    }

    /** What needs the application is refused cleanly, on either side: Qt would end the process. */
    static void refusedWithoutApplication() {
        expectError(1, () -> OS.QWidget_new(0, 0));
        expectError(1, () -> OS.QPixmap_new());
        expectError(1, () -> OS.QFont_new());
        expectError(1, () -> OS.QPixmap_nuv_paintDevice(1));
        IllegalStateException e = assertThrows(IllegalStateException.class, () -> org.vantor.nuv.internal.qt.graphics.OS.image_create(4, 4, 0));
        assertEquals("No application", e.getMessage());
        assertThrows(IllegalStateException.class, () -> org.vantor.nuv.internal.qt.graphics.OS.image_create(new int[16], 4, 4, false));
        assertThrows(IllegalStateException.class, () -> org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_init(0));
        assertThrows(IllegalStateException.class, () -> org.vantor.nuv.internal.qt.graphics.OS.imageLoader_init());
    }

    @Test
    void aDisplayWithoutEventProcessIsRefusedAndAProperOneWorksAfterwards() throws InterruptedException {
        // the failed lookup's own error is what Java sees; nothing is left half made
        assertThrows(NoSuchMethodError.class, () -> OS.QApplication_nuv_new(new Object()));
        assertEquals(0, OS.QCoreApplication_instance());
        int app = OS.QApplication_nuv_new(new Display());
        assertTrue(app > 0);
        assertEquals(app, OS.QCoreApplication_instance());
        OS.QObject_delete(app);
        assertEquals(0, OS.QCoreApplication_instance());
        refusedWithoutApplication();

        // Qt keeps the first application's thread as its main thread: a later one is made there only
        int[] elsewhere = {-1};
        Thread worker = new Thread(() -> elsewhere[0] = OS.QApplication_nuv_new(new Display()));
        worker.start();
        worker.join();
        assertEquals(0, elsewhere[0]);
        int second = OS.QApplication_nuv_new(new Display());
        assertTrue(second > 0);
        OS.QObject_delete(second);
    }

    @Test
    void whatJavaStillHoldsIsFreedAfterTheApplicationWentOnItsThreadOnly() throws InterruptedException {
        int app = OS.QApplication_nuv_new(new Display());
        assertTrue(app > 0);
        int pixmap = OS.QPixmap_new();
        int image = org.vantor.nuv.internal.qt.graphics.OS.image_create(4, 4, 0xff0000ff);
        int gc = org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_init(0);
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_bindTarget(gc, image, 2);
        // each release in the order a toolkit may run it: the context before its image
        java.util.Map<String, Runnable> releases = new java.util.LinkedHashMap<>();
        int timer = OS.QTimer_new(), color = OS.QColor_new(1, 2, 3), icon = OS.QIcon_new(pixmap);
        int keys = OS.QKeySequence_new('A'), item = OS.QTableWidgetItem_new(), handler = OS.EventHandler_new();
        int buffer = org.vantor.nuv.internal.qt.graphics.OS.buffer_init();
        int loader = org.vantor.nuv.internal.qt.graphics.OS.imageLoader_init();
        releases.put("QObject_delete", () -> OS.QObject_delete(timer));
        releases.put("QColor_delete", () -> OS.QColor_delete(color));
        releases.put("QIcon_delete", () -> OS.QIcon_delete(icon));
        releases.put("QPixmap_delete", () -> OS.QPixmap_delete(pixmap));
        releases.put("QKeySequence_delete", () -> OS.QKeySequence_delete(keys));
        releases.put("QTableWidgetItem_delete", () -> OS.QTableWidgetItem_delete(item));
        releases.put("EventHandler_destroy", () -> OS.EventHandler_destroy(handler));
        releases.put("graphicsContext_dispose", () -> org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_dispose(gc));
        releases.put("image_dispose", () -> org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image));
        releases.put("buffer_dispose", () -> org.vantor.nuv.internal.qt.graphics.OS.buffer_dispose(buffer));
        releases.put("imageLoader_dispose", () -> org.vantor.nuv.internal.qt.graphics.OS.imageLoader_dispose(loader));
        OS.QObject_delete(app);

        // another thread is refused even now: the objects are the UI thread's
        java.util.Map<String, String> fromWorker = new java.util.LinkedHashMap<>();
        Thread worker = new Thread(() -> releases.forEach((name, release) -> {
            try {
                release.run();
                fromWorker.put(name, "ok");
            } catch (RuntimeException e) {
                fromWorker.put(name, e.getClass().getSimpleName());
            }
        }));
        worker.start();
        worker.join();
        for (String name : releases.keySet())
            assertEquals(name.contains("_dispose") ? "IllegalStateException" : "NativeError", fromWorker.get(name), name);
        // on the thread of the application that went each frees its object, once
        releases.forEach((name, release) -> assertDoesNotThrow(release::run, name));
        releases.forEach((name, release) -> assertThrows(RuntimeException.class, release::run, name + " again"));
        refusedWithoutApplication();
    }
}
