package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/**
 * QObject_deleteLater of the application goes the way QObject_delete goes: the windows Java
 * holds go with it, and an application that made no web view leaves the JVM's signal handlers
 * as it found them (this class runs without libjsig.so, and -Xcheck:jni reports any change).
 */
class ApplicationDeleteLaterTest {
    @Test
    void deleteLaterTakesTheWindowsAndANewApplicationFollows() {
        for (int round = 0; round < 2; round++) {
            Display display = new Display();
            int app = OS.QApplication_nuv_new(display);
            assertTrue(app > 0, "application " + round);
            int window = OS.QWidget_new(0, 0);
            int child = OS.QWidget_new(window, 0);
            int handler = OS.SignalHandler_new(window, null, 99);
            assertTrue(OS.QObject_connect(window, "destroyed()", handler, "widgetSignal()", 0));
            OS.QWidget_setVisible(window, true);
            OS.QCoreApplication_processEvents(app, 0);
            OS.QObject_deleteLater(app);
            assertEquals(app, OS.QCoreApplication_instance(), "not yet: on the way back to the loop");
            for (int i = 0; i < 100 && OS.QCoreApplication_instance() != 0; i++) OS.QCoreApplication_processEvents(app, 0);
            assertEquals(0, OS.QCoreApplication_instance());
            assertEquals(1, display.ofType(window, 99).size(), "the window went first and Java heard it");
            assertFalse(Probe.isAlive(window));
            assertFalse(Probe.isAlive(child));
        }
    }
}
