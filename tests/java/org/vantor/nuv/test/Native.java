package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.vantor.nuv.NUV;
import org.vantor.nuv.internal.qt.OS;

/** Shared steps of the suites: one application per JVM, the loop, error expectations. */
public final class Native {
    private Native() {}

    public static final Display display = new Display();
    private static int app;

    /** The process's application, made on first use. */
    public static synchronized int app() {
        if (app == 0) {
            app = OS.QApplication_nuv_new(display);
            if (app == 0) throw new IllegalStateException("no application could be made");
        }
        return app;
    }

    public static void processEvents() {
        OS.QCoreApplication_processEvents(app(), 0);
    }

    /** Runs the loop until the condition holds or the time is up. */
    public static boolean processUntil(java.util.function.BooleanSupplier done, long millis) {
        long end = System.nanoTime() + millis * 1_000_000L;
        while (!done.getAsBoolean()) {
            if (System.nanoTime() > end) return false;
            OS.QCoreApplication_processEvents(app(), 0);
            try { Thread.sleep(1); } catch (InterruptedException e) { Thread.currentThread().interrupt(); }
        }
        return true;
    }

    /** The call fails with the toolkit's error of that code. */
    public static void expectError(int code, Runnable call) {
        NUV.NativeError e = assertThrows(NUV.NativeError.class, call::run);
        assertEquals(code, e.code);
    }
}
