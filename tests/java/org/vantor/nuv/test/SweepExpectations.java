package org.vantor.nuv.test;

import java.util.Map;

/**
 * The rounds of the sweep whose outcome differs from the general rule (a bad handle is refused,
 * no Error escapes), each with why: the method and round, then the outcome it must give.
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

    /** The outcome that round must give, or null when the general rule holds. */
    static String expected(String method, String round) {
        String exact = EXPECTED.get(method + " " + round);
        if (exact != null) return exact;
        return EXPECTED.get(method + " " + round.replaceFirst("^(made_up|deleted)@", "bad@"));
    }
}
