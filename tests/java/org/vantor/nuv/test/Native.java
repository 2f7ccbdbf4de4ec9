package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.File;
import org.vantor.nuv.NUV;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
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

    /** The point or rectangle has those values; a failure shows what it had. */
    public static void assertPoint(int x, int y, Point p) {
        assertArrayEquals(new int[] {x, y}, new int[] {p.x, p.y}, p.toString());
    }

    public static void assertRect(int x, int y, int w, int h, Rectangle r) {
        assertArrayEquals(new int[] {x, y, w, h}, new int[] {r.x, r.y, r.width, r.height}, r.toString());
    }

    public static void assertRect(int x, int y, int w, int h, Rectangle r, String message) {
        assertArrayEquals(new int[] {x, y, w, h}, new int[] {r.x, r.y, r.width, r.height}, message + ": " + r);
    }

    /** The suites on a real X server need Xvfb's display and xdotool. */
    public static void requireXdotool() {
        assertNotNull(System.getenv("DISPLAY"), "runs under Xvfb");
        assertTrue(new File("/usr/bin/xdotool").canExecute(), "xdotool is installed by tools/install-deps.sh");
    }

    /** Runs xdotool with those arguments; it must succeed. */
    public static void xdotool(String... args) throws Exception {
        String[] command = new String[args.length + 1];
        command[0] = "xdotool";
        System.arraycopy(args, 0, command, 1, args.length);
        Process p = new ProcessBuilder(command).redirectErrorStream(true).start();
        String output = new String(p.getInputStream().readAllBytes());
        assertEquals(0, p.waitFor(), "xdotool " + String.join(" ", args) + ": " + output);
    }

    /** Moves the pointer to that point of the screen and clicks that button there. */
    public static void clickOnScreen(Point at, int button) throws Exception {
        xdotool("mousemove", "--sync", String.valueOf(at.x), String.valueOf(at.y));
        xdotool("click", String.valueOf(button));
    }

    /** Shows the top-level window on the X server and waits until it is the active one. */
    public static void showActive(int window) {
        OS.QWidget_setVisible(window, true);
        OS.qt_x11_wait_for_window_manager(window);
        OS.QWidget_activateWindow(window);
        assertTrue(processUntil(() -> OS.QWidget_isActiveWindow(window), 5000), "the window is active");
    }
}
