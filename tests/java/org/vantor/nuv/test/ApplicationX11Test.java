package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** On a real X server (Xvfb): the window-manager wait and the X sync. */
class ApplicationX11Test {
    @Test
    void waitingForTheWindowManagerReturnsOnceTheWindowIsShown() {
        assertNotNull(System.getenv("DISPLAY"));
        app();
        int w = Probe.newWidget(0, 120, 80);
        Probe.showWidget(w);
        long start = System.nanoTime();
        OS.qt_x11_wait_for_window_manager(w);
        OS.QApplication_syncX();
        assertTrue(System.nanoTime() - start < 5_000_000_000L, "bounded wait");
        assertTrue(processUntil(() -> !display.ofType(w, 2001).isEmpty(), 3000), "the window was painted");
        OS.qt_x11_wait_for_window_manager(777); // not a widget: nothing
        Probe.deleteObject(w);
    }
}
