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
}
