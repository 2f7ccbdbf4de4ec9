package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.junit.jupiter.api.Assumptions.assumeFalse;
import static org.vantor.nuv.test.Native.*;
import static org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_bindTarget;
import static org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_copyArea;
import static org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_dispose;
import static org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_fillRect;
import static org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_init;
import static org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_releaseTarget;
import static org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_setBackgroundColor;
import static org.vantor.nuv.internal.qt.graphics.OS.image_create;
import static org.vantor.nuv.internal.qt.graphics.OS.image_dispose;
import static org.vantor.nuv.internal.qt.graphics.OS.image_getRGB;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/**
 * A shown window on whatever platform and scale the test runs: ctest runs this class offscreen,
 * offscreen at QT_SCALE_FACTOR=2, and under a headless weston at scales 1 and 2. Java works in
 * logical pixels throughout: the paint callback's area, what copyArea gives, the coordinates of
 * synthetic input.
 */
class ScreensTest extends WithApplication {
    static final int W = 120, H = 80, RED = 0xffff0000, BLUE = 0xff0000ff, PAINT = 12, WIDGET = 1;
    static final int MOUSE_PRESS = 2, KEY_PRESS = 6, KEY_A = 0x41, LEFT = 1, SHIFT = 0x02000000;

    int top, handler, gc, copy;
    final List<Throwable> failures = new ArrayList<>();
    final List<int[]> paintAreas = new ArrayList<>();

    @BeforeEach
    void showWindow() {
        top = OS.QWidget_new(0, 0);
        OS.QWidget_resize(top, W, H);
        handler = OS.EventHandler_new();
        OS.QObject_installEventFilter(top, handler);
        gc = graphicsContext_init(0);
        copy = image_create(W, H, 0xffffffff);
        // red, a blue square in the bottom right corner, and a copy of the whole window
        display.hook = e -> {
            if (e.handle != top || e.type != PAINT) return false;
            paintAreas.add(e.values());
            try {
                graphicsContext_bindTarget(gc, top, WIDGET);
                graphicsContext_setBackgroundColor(gc, RED, false);
                graphicsContext_fillRect(gc, 0, 0, W, H);
                graphicsContext_setBackgroundColor(gc, BLUE, false);
                graphicsContext_fillRect(gc, W - 20, H - 20, 20, 20);
                graphicsContext_copyArea(gc, copy, 0, 0);
                graphicsContext_releaseTarget(gc);
            } catch (Throwable t) {
                failures.add(t);
            }
            return false;
        };
        OS.QWidget_setVisible(top, true);
        assertTrue(processUntil(() -> !paintAreas.isEmpty(), 5000), "painted on " + PortProbe.platformName());
        if (!failures.isEmpty()) throw new AssertionError(failures.get(0));
    }

    @AfterEach
    void closeWindow() {
        display.hook = e -> false;
        if (Probe.isAlive(handler)) OS.EventHandler_destroy(handler);
        if (Probe.isAlive(top)) OS.QObject_delete(top);
        graphicsContext_dispose(gc);
        image_dispose(copy);
        processEvents();
    }

    @Test
    void theWindowPaintsFromItsCallbackAtItsLogicalSize() {
        String where = PortProbe.platformName() + " at " + PortProbe.devicePixelRatioPercent(top) + "%";
        org.vantor.nuv.graphics.Rectangle rect = OS.QWidget_rect(top);
        // Qt's Wayland plugin (5.15 and 6.4) takes the compositor's first configure of a scaled
        // window one pixel larger each way (121x81); a resize after it gives 120x80 again
        int slack = PortProbe.platformName().equals("wayland") && PortProbe.devicePixelRatioPercent(top) != 100 ? 1 : 0;
        assertTrue(rect.width >= W && rect.width <= W + slack && rect.height >= H && rect.height <= H + slack, rect + ", " + where);
        int[] area = paintAreas.get(0);
        assertArrayEquals(new int[] {0, 0, rect.width, rect.height}, java.util.Arrays.copyOf(area, 4), "the first paint covers the window, " + where);
        OS.QWidget_resize(top, W, H);
        processUntil(() -> OS.QWidget_rect(top).width == W, 2000);
        assertRect(0, 0, W, H, OS.QWidget_rect(top));
        int[] pixels = GfxProbe.grabWidget(top);
        assertEquals(W * H, pixels.length, "logical pixels, " + where);
        assertEquals(RED, pixels[5 * W + 5], where);
        assertEquals(BLUE, pixels[(H - 5) * W + W - 5], where);
        assertEquals(RED, pixels[(H - 25) * W + W - 25], where);
    }

    @Test
    void copyAreaGivesTheWindowsPixelsAtTheirLogicalPlaces() {
        int[] copied = new int[W * H];
        image_getRGB(copy, copied, 0, W, 0, 0, W, H);
        String where = PortProbe.platformName() + " at " + PortProbe.devicePixelRatioPercent(top) + "%";
        int[][] places = {{5, 5, RED}, {W - 25, H - 25, RED}, {W - 15, H - 15, BLUE}, {W - 1, H - 1, BLUE},
                          {W - 21, H - 1, RED}, {W - 20, H - 20, BLUE}};
        for (int[] p : places)
            assertEquals(p[2], copied[p[1] * W + p[0]] | 0xff000000, "(" + p[0] + ", " + p[1] + ") " + where);
    }

    @Test
    void syntheticKeysAndClicksReachJava() {
        display.events.clear();
        OS.QCoreApplication_postEvent(app(), top, OS.QKeyEvent_new(KEY_PRESS, KEY_A, SHIFT, "A"));
        OS.QCoreApplication_sendEvent(app(), top, OS.QMouseEvent_new(MOUSE_PRESS, W - 3, H - 2, 0, 0, LEFT, LEFT, 0));
        processEvents();
        List<Display.Event> keys = display.ofType(top, KEY_PRESS), presses = display.ofType(top, MOUSE_PRESS);
        assertEquals(1, keys.size(), display.events::toString);
        assertArrayEquals(new int[] {KEY_A, SHIFT, 'A', 0, 0}, keys.get(0).values());
        assertEquals(1, presses.size(), display.events::toString);
        assertArrayEquals(new int[] {LEFT, W - 3, H - 2, 0, LEFT}, presses.get(0).values(), "logical coordinates");
    }

    @Test
    void theShownWindowCanBeActivated() {
        // a headless compositor activates only on input it cannot get: not applicable there
        assumeFalse(PortProbe.platformName().equals("wayland"), "a headless Wayland compositor activates nothing");
        OS.QWidget_activateWindow(top);
        assertTrue(processUntil(() -> OS.QApplication_activeWindow() == top, 3000));
    }
}
