package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.List;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.graphics.OS;

/** Graphics contexts on widgets: bound from Java's paint callback, as Qt 5 allows. */
class GraphicsWidgetTest extends WithApplication {
    static final int WIDGET = 1, RED = 0xffff0000, BLUE = 0xff0000ff, PAINT = 12;
    static final int CW = 60, CH = 50;

    int top, child, handler;
    final List<Throwable> failures = new ArrayList<>();
    int paints;

    @BeforeEach
    void setUp() {
        top = org.vantor.nuv.internal.qt.OS.QWidget_new(0, 0);
        org.vantor.nuv.internal.qt.OS.QWidget_resize(top, 120, 100);
        child = org.vantor.nuv.internal.qt.OS.QWidget_new(top, 0);
        org.vantor.nuv.internal.qt.OS.QWidget_setGeometry(child, 10, 10, CW, CH);
        handler = org.vantor.nuv.internal.qt.OS.EventHandler_new();
        org.vantor.nuv.internal.qt.OS.QObject_installEventFilter(child, handler);
        display.hook = e -> false;
        org.vantor.nuv.internal.qt.OS.QWidget_setVisible(top, true);
        assertTrue(processUntil(() -> !display.ofType(child, 2001).isEmpty(), 3000), "first paint");
        display.events.clear();
    }

    @AfterEach
    void tearDown() {
        display.hook = e -> false;
        if (Probe.isAlive(handler)) org.vantor.nuv.internal.qt.OS.EventHandler_destroy(handler);
        if (Probe.isAlive(top)) org.vantor.nuv.internal.qt.OS.QObject_delete(top);
        processEvents();
    }

    /** Runs `paint` with a context bound to the child during each of its paint events. */
    void onPaint(IntConsumer paint) {
        display.hook = e -> {
            if (e.handle == child && e.type == PAINT) {
                paints++;
                try {
                    paint.accept(e.handle);
                } catch (Throwable t) {
                    failures.add(t);
                }
            }
            return false;
        };
    }

    void paintAndWait(int times) {
        for (int i = 0; i < times; i++) {
            int before = paints;
            org.vantor.nuv.internal.qt.OS.QWidget_update(child);
            assertTrue(processUntil(() -> paints > before, 3000), "painted");
        }
        processUntil(() -> false, 50);   // flush to the screen
        if (!failures.isEmpty()) throw new AssertionError(failures.get(0));
    }

    int pixel(int x, int y) { return GfxProbe.grabScreen(child)[y * CW + x]; }

    @Test
    void paintingFromThePaintCallbackReachesTheScreen() {
        int gc = OS.graphicsContext_init(0);
        int second = OS.graphicsContext_init(0);
        int[] surfaceType = {-1};
        onPaint(w -> {
            OS.graphicsContext_bindTarget(gc, w, WIDGET);
            OS.graphicsContext_setBackgroundColor(gc, RED, false);
            OS.graphicsContext_fillRect(gc, 0, 0, CW, CH);
            OS.graphicsContext_setForegroundColor(gc, BLUE, false);
            OS.graphicsContext_drawLine(gc, 0, 0, CW - 1, 0);
            int[] clip = new int[4];
            OS.graphicsContext_getClip(gc, clip);
            assertArrayEquals(new int[] {0, 0, CW, CH}, clip);
            // Qt 5 says paintingActive() is false here; the second context is refused all the same
            IllegalStateException e = assertThrows(IllegalStateException.class,
                    () -> OS.graphicsContext_bindTarget(second, w, WIDGET));
            assertEquals("Target already bound by other gc instance", e.getMessage());
            int surface = OS.graphicsContext_get_windowsurface(gc);
            surfaceType[0] = OS.windowsurface_getType(surface);
            OS.windowsurface_dispose(surface);
            assertEquals(2, OS.graphicsContext_saveSurfaceasImage(gc, "/tmp/not-for-widgets.bmp"));
            OS.graphicsContext_releaseTarget(gc);
        });
        paintAndWait(1);
        assertEquals(RED, pixel(30, 25));
        assertEquals(BLUE, pixel(30, 0));
        assertEquals(1, surfaceType[0], "the backing store is a QImage");
        OS.graphicsContext_dispose(gc);
        OS.graphicsContext_dispose(second);
    }

    @Test
    void outsideItsPaintEventAWidgetCannotBeBound() {
        int gc = OS.graphicsContext_init(0);
        IllegalArgumentException e = assertThrows(IllegalArgumentException.class,
                () -> OS.graphicsContext_bindTarget(gc, child, WIDGET));
        assertEquals("Painter->begin() - failed", e.getMessage());
        OS.graphicsContext_drawLine(gc, 0, 0, 5, 5);   // unbound: nothing
        // the application's 2001 notification comes while Qt is still painting the widget
        boolean[] bound = {false};
        display.hook = ev -> {
            if (ev.handle == child && ev.type == 2001) {
                OS.graphicsContext_bindTarget(gc, child, WIDGET);
                OS.graphicsContext_setBackgroundColor(gc, BLUE, false);
                OS.graphicsContext_fillRect(gc, 0, 0, 4, 4);
                bound[0] = OS.graphicsContext_getStrokeWidth(gc) == 1;
                OS.graphicsContext_releaseTarget(gc);
            }
            return false;
        };
        org.vantor.nuv.internal.qt.OS.QWidget_update(child);
        assertTrue(processUntil(() -> !display.ofType(child, 2001).isEmpty(), 3000));
        processUntil(() -> false, 50);
        assertTrue(bound[0], "bound during the notification");
        assertEquals(BLUE, pixel(1, 1));
        OS.graphicsContext_dispose(gc);
    }

    @Test
    void aContextLeftBoundIsReleasedOnceThePaintIsOver() {
        int gc = OS.graphicsContext_init(0);
        onPaint(w -> OS.graphicsContext_bindTarget(gc, w, WIDGET));
        paintAndWait(1);
        assertEquals(0, OS.graphicsContext_getStrokeWidth(gc), "released behind Java's back");
        OS.graphicsContext_drawLine(gc, 0, 0, 10, 10);
        int other = OS.graphicsContext_init(0);
        onPaint(w -> {
            OS.graphicsContext_bindTarget(other, w, WIDGET);   // the widget is free again
            OS.graphicsContext_releaseTarget(other);
        });
        paintAndWait(1);
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_dispose(gc);
        OS.graphicsContext_dispose(other);
    }

    @Test
    void aContextLeftBoundEndsWithItsPaintEvenWhenTheBackingStoreIsReplaced() {
        int gc = OS.graphicsContext_init(0);
        onPaint(w -> OS.graphicsContext_bindTarget(gc, w, WIDGET));
        // synchronous repaints after a resize replace the window's backing store before the
        // loop runs: a painter still open on the old one would end on freed memory
        Probe.repaintWidget(child, 0, 0, CW, CH);
        org.vantor.nuv.internal.qt.OS.QWidget_resize(top, 160, 130);
        Probe.repaintWidget(top, 0, 0, 160, 130);
        Probe.repaintWidget(top, 0, 0, 160, 130);
        assertEquals(0, OS.graphicsContext_getStrokeWidth(gc), "ended with the paint");
        paintAndWait(1);   // and bound again in the next paint
        display.hook = e -> false;
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_dispose(gc);
    }

    @Test
    void aDestroyedWidgetReleasesItsContext() {
        int gc = OS.graphicsContext_init(0);
        onPaint(w -> {
            OS.graphicsContext_bindTarget(gc, w, WIDGET);
            assertEquals(1, OS.graphicsContext_getStrokeWidth(gc));
        });
        Probe.repaintWidget(child, 0, 0, CW, CH);   // painted at once; the context stays bound
        assertEquals(1, paints);
        org.vantor.nuv.internal.qt.OS.QObject_delete(child);
        assertFalse(Probe.isAlive(child));
        assertEquals(0, OS.graphicsContext_getStrokeWidth(gc));
        OS.graphicsContext_drawLine(gc, 0, 0, 10, 10);
        OS.graphicsContext_fillRect(gc, 0, 0, 10, 10);
        OS.graphicsContext_releaseTarget(gc);
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_bindTarget(gc, child, WIDGET),
                "the widget's handle is stale");
        processEvents();
        OS.graphicsContext_dispose(gc);
        if (!failures.isEmpty()) throw new AssertionError(failures.get(0));
    }

    @Test
    void copyAreaReadsTheWindowWithoutMakingTheChildNative() {
        int gc = OS.graphicsContext_init(0);
        int image = OS.image_create(8, 8, 0xffffffff);
        onPaint(w -> {
            OS.graphicsContext_bindTarget(gc, w, WIDGET);
            OS.graphicsContext_setBackgroundColor(gc, RED, false);
            OS.graphicsContext_fillRect(gc, 0, 0, CW, CH);
            OS.graphicsContext_setBackgroundColor(gc, BLUE, false);
            OS.graphicsContext_fillRect(gc, 0, 0, CW, 10);
            for (int v : new int[] {Integer.MIN_VALUE, Integer.MAX_VALUE}) {   // no overflow on the way
                OS.graphicsContext_copyArea(gc, image, v, v);
                OS.graphicsContext_copyArea(gc, v, v, v, v, v, v);
            }
            OS.graphicsContext_copyArea(gc, 0, 0, CW, 10, 0, 30);
            OS.graphicsContext_copyArea(gc, image, 0, 0);
            OS.graphicsContext_releaseTarget(gc);
        });
        // the screen shows the previous frame (X11) or the one being painted (offscreen): the
        // second paint copies the band either way
        paintAndWait(2);
        assertEquals(BLUE, pixel(5, 35));
        assertEquals(RED, pixel(5, 25));
        assertFalse(GfxProbe.isNativeWindow(child), "no native window for the child");
        int[] copied = new int[64];
        OS.image_getRGB(image, copied, 0, 8, 0, 0, 8, 8);
        assertEquals(BLUE, copied[0] | 0xff000000);
        OS.graphicsContext_dispose(gc);
        OS.image_dispose(image);
    }

    @Test
    void aBufferContextCopiesFromItsFlushWidget() {
        int image = OS.image_create(4, 4, 0xffffffff);
        int buffer = OS.buffer_init();
        int gc = OS.graphicsContext_init(child);
        int painter = OS.graphicsContext_init(0);
        onPaint(w -> {
            OS.graphicsContext_bindTarget(painter, w, WIDGET);
            OS.graphicsContext_setBackgroundColor(painter, RED, false);
            OS.graphicsContext_fillRect(painter, 0, 0, CW, CH);
            OS.graphicsContext_releaseTarget(painter);
        });
        paintAndWait(1);
        OS.graphicsContext_bindTarget(gc, buffer, 3);
        OS.graphicsContext_copyArea(gc, image, 0, 0);
        OS.graphicsContext_releaseTarget(gc);
        int[] copied = new int[16];
        OS.image_getRGB(image, copied, 0, 4, 0, 0, 4, 4);
        assertEquals(RED, copied[5] | 0xff000000);
        org.vantor.nuv.internal.qt.OS.QObject_delete(top);                    // the flush widget dies before the context
        OS.graphicsContext_bindTarget(gc, buffer, 3);
        OS.graphicsContext_copyArea(gc, image, 0, 0);   // copies nothing, touches nothing
        OS.graphicsContext_copyArea(gc, 0, 0, 2, 2, 1, 1);
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_dispose(gc);
        OS.graphicsContext_dispose(painter);
        OS.buffer_dispose(buffer);
        OS.image_dispose(image);
    }
}
