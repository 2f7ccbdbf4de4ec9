package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/** What only a real X server shows: window positions on the screen, depth, activation, grabs. */
class WidgetX11Test extends WithApplication {
    @Test
    void aRealWindowOnTheScreen() {
        int top = OS.QWidget_new(0, 0);
        int child = OS.QWidget_new(top, 0);
        OS.QWidget_setGeometry(child, 10, 20, 30, 40);
        OS.QWidget_setGeometry(top, 100, 80, 200, 150);
        OS.QWidget_setFocusPolicy(child, 11);
        OS.QWidget_setVisible(top, true);
        OS.qt_x11_wait_for_window_manager(top);
        processUntil(() -> false, 100);

        Rectangle frame = OS.QWidget_frameGeometry(top), geometry = OS.QWidget_geometry(top);
        assertTrue(frame.x <= geometry.x && frame.y <= geometry.y
                && frame.width >= geometry.width && frame.height >= geometry.height, frame + " holds " + geometry);
        Point origin = OS.QWidget_mapToGlobal(top, 0, 0);
        assertArrayEquals(new int[] {geometry.x, geometry.y}, new int[] {origin.x, origin.y});
        Point p = OS.QWidget_mapToGlobal(child, 1, 2);
        assertArrayEquals(new int[] {origin.x + 11, origin.y + 22}, new int[] {p.x, p.y});
        Point back = OS.QWidget_mapFromGlobal(child, p.x, p.y);
        assertArrayEquals(new int[] {1, 2}, new int[] {back.x, back.y});

        int device = OS.QWidget_nuv_paintDevice(top);
        assertEquals(24, OS.QPaintDevice_depth(device), "the Xvfb screen's depth");
        assertTrue(OS.QPaintDevice_physicalDpiX(device) > 0 && OS.QPaintDevice_physicalDpiY(device) > 0);

        OS.QWidget_activateWindow(top);
        assertTrue(processUntil(() -> OS.QWidget_isActiveWindow(top), 3000), "the window becomes active");
        OS.QWidget_setFocus(child, 7);
        assertTrue(processUntil(() -> OS.QApplication_focusWidget() == child, 3000));

        OS.QWidget_grabMouse(child);
        assertEquals(child, OS.QWidget_mouseGrabber());
        OS.QWidget_releaseMouse(child);
        assertEquals(0, OS.QWidget_mouseGrabber());

        OS.QWidget_setWindowState(top, 2); // maximized
        assertTrue(processUntil(() -> (OS.QWidget_windowState(top) & 2) != 0, 3000));
        OS.QObject_delete(top);
    }
}
