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
        assertEquals(0, OS.QApplication_nuv_new(null), "no display object, no application");
        assertEquals(0, OS.QCoreApplication_instance());
    }

    @Test
    void aDisplayWithoutEventProcessIsRefusedAndAProperOneWorksAfterwards() {
        // the failed lookup's own error is what Java sees; nothing is left half made
        assertThrows(NoSuchMethodError.class, () -> OS.QApplication_nuv_new(new Object()));
        assertEquals(0, OS.QCoreApplication_instance());
        int app = OS.QApplication_nuv_new(new Display());
        assertTrue(app > 0);
        assertEquals(app, OS.QCoreApplication_instance());
        OS.QObject_delete(app);
        assertEquals(0, OS.QCoreApplication_instance());
    }
}
