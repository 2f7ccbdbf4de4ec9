package org.vantor.nuv.test;

import java.util.Map;
import java.util.Set;

/**
 * The rounds of the sweep whose outcome differs from the general rule (a bad handle is refused
 * with the error its side and method raise, no Error escapes), each with why: the method and
 * round, then the outcome it must give.
 */
final class SweepExpectations {
    private SweepExpectations() {}

    /** "bad@N" stands for both the made-up and the deleted handle in position N. */
    private static final Map<String, String> EXPECTED = Map.of(
            // "a handle that is not a widget counts as no widget": the application's font
            "OS.QApplication_nuv_font_new(int) bad@0", "ok",
            // the same for Qt's X11 wait: no widget, nothing to wait for
            "OS.qt_x11_wait_for_window_manager(int) bad@0", "ok",
            // "0 or a handle that is not a widget clears the buddy"
            "OS.QLabel_setBuddy(int,int) bad@1", "ok",
            // the paint-device conversions answer 0 for what is not their kind, without a failure
            "OS.QWidget_nuv_paintDevice(int) bad@0", "ok",
            "OS.QPixmap_nuv_paintDevice(int) bad@0", "ok",
            "OS.QImage_nuv_paintDevice(int) bad@0", "ok");

    /** What answers on any thread, touching nothing: the methods that do nothing, Qt's constants. */
    private static final Set<String> ANYWHERE = Set.of("OS.windowServer()", "OS.initUiThread()",
            "OS.cleanUpUiThread()", "OS.setSoftkeys()");
    /** What answers on a worker: a second application is 0 anyway; waking the loop is what a worker does. */
    private static final Set<String> ON_A_WORKER = Set.of("OS.QApplication_nuv_new(Object)",
            "OS.QAbstractEventDispatcher_wakeup(int)");
    /** What answers without an application (0 or nothing to make). */
    private static final Set<String> WITHOUT_APPLICATION = Set.of("OS.QApplication_nuv_new(Object)",
            "OS.QCoreApplication_instance()", "OS.QApplication_style()", "OS.QApplication_focusWidget()");

    /** True when the round may answer normally: the call is harmless there. */
    static boolean harmless(String method, String round) {
        if (ANYWHERE.contains(method) || method.startsWith("OS.QStyle_nuv_pm_")) return true;
        return round.equals("worker") ? ON_A_WORKER.contains(method) : WITHOUT_APPLICATION.contains(method);
    }

    /**
     * How a call from a worker thread or without an application is refused: the toolkit's
     * error(1), the graphics side's IllegalStateException. After the application went, what frees
     * Java's objects runs on its thread, and refuses a made-up handle as such.
     */
    static String refusal(String method, String round) {
        if (!method.startsWith("graphics.")) return "error(1)";
        if (round.equals(SweepChild.APPLICATION_GONE) && method.contains("_dispose(")) return "IllegalArgumentException";
        return "IllegalStateException";
    }

    /** The list widget's methods that report one code of their own for every failure. */
    private static final Map<String, Integer> OWN_CODES = Map.of(
            "OS.QListWidget_count", 36, "OS.QListWidget_addItem", 14, "OS.QListWidget_addItems", 14,
            "OS.QListWidget_insertItem", 14, "OS.QListWidget_nuv_itemText", 8,
            "OS.QListWidget_nuv_removeIndex", 15, "OS.QListWidget_nuv_removeRange", 15,
            "OS.QListWidget_nuv_removeArray", 15, "OS.QListWidget_nuv_selectedRows", 9);

    /**
     * How a handle that names nothing the method may use is refused: the toolkit's error(1), or
     * the list widget's own code, and the graphics side's IllegalArgumentException.
     */
    static String badHandleRefusal(String method) {
        if (method.startsWith("graphics.")) return "IllegalArgumentException";
        Integer own = OWN_CODES.get(method.substring(0, method.indexOf('(')));
        return "error(" + (own == null ? 1 : own) + ")";
    }

    /** The outcome that round must give, or null when the general rule holds. */
    static String expected(String method, String round) {
        String exact = EXPECTED.get(method + " " + round);
        if (exact != null) return exact;
        return EXPECTED.get(method + " " + round.replaceFirst("^(made_up|deleted)@", "bad@"));
    }
}
