package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.ImageFixtures.*;

import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.graphics.OS;

/** Command buffers: recorded drawing replayed onto images, and the area it covers. */
class CommandBufferTest {
    @BeforeAll
    static void start() { Native.app(); }

    static final int SIZE = 48;

    /** A few shapes, some translucent so that drawing twice shows. */
    static void draw(int gc) {
        OS.graphicsContext_setStrokeWidth(gc, 1);
        OS.graphicsContext_setBackgroundColor(gc, 0x800000FF, true);
        OS.graphicsContext_fillRect(gc, 5, 5, 10, 20);
        OS.graphicsContext_setForegroundColor(gc, 0xFFFF0000, true);
        OS.graphicsContext_drawLine(gc, 0, 30, 30, 40);
        OS.graphicsContext_setStrokeWidth(gc, 3);
        OS.graphicsContext_drawRect(gc, 20, 8, 12, 9);
        OS.graphicsContext_fillEllipse(gc, 30, 30, 10, 6);
    }

    static int[] drawnDirectly(int times, int dx, int dy) {
        int gc = OS.graphicsContext_init(0), image = OS.image_create(SIZE, SIZE, 0xFFFFFF);
        OS.graphicsContext_bindTarget(gc, image, 2);
        OS.graphicsContext_translate(gc, dx, dy);
        for (int i = 0; i < times; i++) draw(gc);
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_dispose(gc);
        int[] result = pixels(image);
        OS.image_dispose(image);
        return result;
    }

    static int[] replayed(int buffer, int times, int dx, int dy) {
        int gc = OS.graphicsContext_init(0), image = OS.image_create(SIZE, SIZE, 0xFFFFFF);
        OS.graphicsContext_bindTarget(gc, image, 2);
        OS.graphicsContext_translate(gc, dx, dy);
        for (int i = 0; i < times; i++) OS.graphicsContext_render(gc, buffer);
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_dispose(gc);
        int[] result = pixels(image);
        OS.image_dispose(image);
        return result;
    }

    static int recording() {
        int buffer = OS.buffer_init(), gc = OS.graphicsContext_init(0);
        OS.graphicsContext_bindTarget(gc, buffer, 3);
        draw(gc);
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_dispose(gc);
        return buffer;
    }

    @Test
    void aReplayedRecordingGivesThePixelsOfDrawingDirectly() {
        int buffer = recording();
        assertArrayEquals(drawnDirectly(1, 0, 0), replayed(buffer, 1, 0, 0));
        assertArrayEquals(drawnDirectly(2, 0, 0), replayed(buffer, 2, 0, 0), "each replay draws the commands again");
        assertFalse(java.util.Arrays.equals(replayed(buffer, 1, 0, 0), replayed(buffer, 2, 0, 0)));
        assertArrayEquals(drawnDirectly(1, 3, 4), replayed(buffer, 1, 3, 4), "at the context's origin");
        OS.buffer_dispose(buffer);
    }

    @Test
    void theInvalidRectangleCoversTheRecording() {
        int fresh = OS.buffer_init();
        int[] rect = filled(6, 99);
        OS.buffer_getInvalidRect(fresh, rect);
        assertEquals(0, rect[2], "width of an empty recording");
        assertEquals(0, rect[3]);
        assertEquals(0, rect[4], "the rest of the array comes back zeroed");
        assertEquals(0, rect[5]);

        int buffer = OS.buffer_init(), gc = OS.graphicsContext_init(0);
        OS.graphicsContext_bindTarget(gc, buffer, 3);
        OS.graphicsContext_fillRect(gc, 5, 5, 10, 20);
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_dispose(gc);
        OS.buffer_getInvalidRect(buffer, rect);
        assertTrue(rect[0] <= 5 && rect[1] <= 5 && rect[0] + rect[2] >= 15 && rect[1] + rect[3] >= 25,
                   "covers the 10 x 20 rectangle at (5, 5): " + java.util.Arrays.toString(rect));
        assertTrue(rect[2] <= 12 && rect[3] <= 22, "and not much more");

        int[] short3 = filled(3, 7);
        assertThrows(ArrayIndexOutOfBoundsException.class, () -> OS.buffer_getInvalidRect(buffer, short3));
        assertArrayEquals(filled(3, 7), short3);
        assertThrows(IllegalArgumentException.class, () -> OS.buffer_getInvalidRect(buffer, null));
        OS.buffer_dispose(buffer);
        OS.buffer_dispose(fresh);
    }

    @Test
    void targetsStillBoundAreNotDisposed() {
        int gc = OS.graphicsContext_init(0), buffer = OS.buffer_init(), image = OS.image_create(4, 4, 0);
        OS.graphicsContext_bindTarget(gc, buffer, 3);
        assertThrows(IllegalStateException.class, () -> OS.buffer_dispose(buffer));
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_bindTarget(gc, image, 2);
        assertThrows(IllegalStateException.class, () -> OS.image_dispose(image));
        OS.graphicsContext_releaseTarget(gc);
        OS.buffer_dispose(buffer);
        OS.image_dispose(image);
        OS.graphicsContext_dispose(gc);
    }

    @Test
    void badBufferHandlesAreRefused() {
        int image = OS.image_create(1, 1, 0);
        int dead = OS.buffer_init();
        OS.buffer_dispose(dead);
        for (int bogus : new int[] {0, -1, 999999, image, dead}) {
            assertThrows(IllegalArgumentException.class, () -> OS.buffer_getInvalidRect(bogus, new int[4]));
            assertThrows(IllegalArgumentException.class, () -> OS.buffer_dispose(bogus));
        }
        OS.image_dispose(image);
    }
}
