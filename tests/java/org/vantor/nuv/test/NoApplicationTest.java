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
}
