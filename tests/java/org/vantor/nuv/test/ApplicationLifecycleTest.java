package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import org.junit.jupiter.api.Test;
import org.vantor.nuv.NUV;
import org.vantor.nuv.internal.qt.OS;

/** QObject_delete of the application: a clean teardown, the windows included, after which a new one can be made. */
class ApplicationLifecycleTest {
    private static void expectError(Runnable call) {
        assertEquals(1, assertThrows(NUV.NativeError.class, call::run).code);
    }

    private static void spin(int app, int times) {
        for (int i = 0; i < times; i++) OS.QCoreApplication_processEvents(app, 0);
    }

    @Test
    void theApplicationIsDeletedCleanlyAndASecondOneWorks() {
        for (int round = 0; round < 3; round++) {
            Display display = new Display();
            int app = OS.QApplication_nuv_new(display);
            assertTrue(app > 0, "application " + round);
            int window = OS.QWidget_new(0, 0);
            int child = OS.QWidget_new(window, 0);
            OS.QWidget_setStyleSheet(child, "background: red");
            OS.QWidget_resize(window, 50, 40);
            OS.QWidget_setVisible(window, true);
            spin(app, 5);
            assertFalse(display.ofType(window, 2004).isEmpty(), "this round's display hears its window");

            // deleting the application from inside one of its deliveries is refused
            boolean[] refused = {false};
            display.hook = e -> {
                if (e.type == 2004 && e.handle == window) {
                    try {
                        OS.QObject_delete(app);
                    } catch (NUV.NativeError expected) {
                        refused[0] = expected.code == 1;
                    }
                }
                return false;
            };
            OS.QWidget_resize(window, 60, 40);
            display.hook = e -> false;
            assertTrue(refused[0]);
            assertEquals(app, OS.QCoreApplication_instance());

            int deletedFirst = OS.QWidget_new(0, 0);
            OS.QObject_delete(deletedFirst);
            int timer = OS.QTimer_new();
            // the window is left to the application: no widget outlives it; its destroyed()
            // reaches Java while the application goes, and a second deletion then is refused
            int handler = OS.SignalHandler_new(window, null, 99);
            assertTrue(OS.QObject_connect(window, "destroyed()", handler, "widgetSignal()", 0));
            boolean[] refusedAgain = {false};
            display.hook = e -> {
                if (e.type == 99) {
                    try {
                        OS.QObject_delete(app);
                    } catch (NUV.NativeError expected) {
                        refusedAgain[0] = expected.code == 1;
                    }
                }
                return false;
            };
            OS.QObject_delete(app);
            assertTrue(refusedAgain[0]);
            assertEquals(0, OS.QCoreApplication_instance());
            expectError(() -> OS.QObject_delete(app));
            for (int gone : new int[] {window, child, deletedFirst}) {
                expectError(() -> OS.QWidget_isVisible(gone));
                expectError(() -> OS.QObject_delete(gone));
            }
            expectError(() -> OS.QWidget_new(0, 0)); // no application, no widgets
            OS.QObject_delete(timer);                // other objects may still go
        }
    }
}
