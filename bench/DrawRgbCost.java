package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.graphics.OS;
import org.vantor.nuv.test.GfxProbe;

/** drawRGB of a 1024 x 1024 int[] onto an image, as a ratio to memcpy of the same 4 MiB, in one run. */
public final class DrawRgbCost {
    static final int SIZE = 1024, BYTES = SIZE * SIZE * 4;

    public static void main(String[] args) {
        if (org.vantor.nuv.internal.qt.OS.QApplication_nuv_new(new DrawRgbCost()) == 0)
            throw new IllegalStateException("no application");
        int image = OS.image_create(SIZE, SIZE, 0xffffffff);
        int gc = OS.graphicsContext_init(0);
        OS.graphicsContext_bindTarget(gc, image, 2);
        int[] pixels = new int[SIZE * SIZE];
        for (int i = 0; i < pixels.length; i++) pixels[i] = 0xff000000 | (i * 2654435761L > 0 ? i : -i) & 0xffffff;

        int n = 100;
        String[] names = {"opaque (alpha forced)", "with alpha", "backward scan"};
        long[] best = new long[names.length];
        java.util.Arrays.fill(best, Long.MAX_VALUE);
        long bestCopy = Long.MAX_VALUE;
        for (int round = 0; round < 6; round++) {
            bestCopy = Math.min(bestCopy, GfxProbe.memcpyNanos(BYTES, n));
            for (int variant = 0; variant < names.length; variant++) {
                long start = System.nanoTime();
                for (int i = 0; i < n; i++) {
                    if (variant == 2)
                        OS.graphicsContext_drawRGB(gc, pixels, SIZE * (SIZE - 1), -SIZE, 0, 0, SIZE, SIZE, true, 0);
                    else
                        OS.graphicsContext_drawRGB(gc, pixels, 0, SIZE, 0, 0, SIZE, SIZE, variant == 1, 0);
                }
                if (round > 0) best[variant] = Math.min(best[variant], System.nanoTime() - start);
            }
        }
        System.out.printf("memcpy of 4 MiB:                         %8.1f us%n", bestCopy / 1e3 / n);
        for (int variant = 0; variant < names.length; variant++)
            System.out.printf("drawRGB 1024x1024 int[], %-22s %8.1f us  (x%.2f memcpy)%n", names[variant] + ":",
                    best[variant] / 1e3 / n, best[variant] / (double) bestCopy);
        OS.graphicsContext_dispose(gc);
        OS.image_dispose(image);
    }

    public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        return false;
    }
}
