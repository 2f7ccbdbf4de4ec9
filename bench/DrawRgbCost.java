package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.graphics.OS;

/**
 * drawRGB of fresh 1024 x 1024 int[] with random alpha onto an image, against memcpy of the same
 * 4 MiB, and Qt's own drawImage of the same ints in C++ (what drawing them costs with nothing of
 * ours in the way) against the same memcpy.
 */
public final class DrawRgbCost {
    static final int SIZE = 1024;
    static long seed = 1;

    public static void main(String[] args) throws Exception {
        Bench.application();
        int image = OS.image_create(SIZE, SIZE, 0xffffffff);
        int gc = OS.graphicsContext_init(0);
        OS.graphicsContext_bindTarget(gc, image, 2);
        Bench.Sample copy = () -> BenchProbe.copyNanos(Bench.randomArgb(SIZE * SIZE, seed++));
        String[] keys = {"10", "11", "12"};
        String[] paths = {"`drawRGB` `int[]` with alpha", "`drawRGB` `int[]` opaque (alpha ignored)",
                          "`drawRGB` backward scan (with alpha)"};
        for (int variant = 0; variant < 3; variant++) {
            final int v = variant;
            Bench.Sample draw = () -> {
                int[] pixels = Bench.randomArgb(SIZE * SIZE, seed++);
                long start = System.nanoTime();
                if (v == 2) OS.graphicsContext_drawRGB(gc, pixels, SIZE * (SIZE - 1), -SIZE, 0, 0, SIZE, SIZE, true, 0);
                else OS.graphicsContext_drawRGB(gc, pixels, 0, SIZE, 0, 0, SIZE, SIZE, v == 0, 0);
                return System.nanoTime() - start;
            };
            Bench.Result r = Bench.compare(paths[v], draw, copy);
            Bench.row(keys[v], paths[v] + ", 1024x1024", Bench.time(r.subject),
                      "memcpy of such fresh 4 MiB, " + Bench.time(r.baselines[0]), r, 2, "≤ x2");
        }
        OS.graphicsContext_dispose(gc);
        OS.image_dispose(image);

        // The floor: Qt drawing the same ints itself, in C++, onto a pixmap like the one above.
        String[] floorKeys = {"10q", "10p", "11q"};
        String[] floors = {"Qt's own `drawImage` of the same ints as straight ARGB32 (C++)",
                           "Qt's blend alone: the same pixels premultiplied beforehand (C++)",
                           "Qt's own `drawImage` of the same ints as RGB32, alpha byte as it is (C++)"};
        for (int form = 0; form < 3; form++) {
            final int f = form;
            Bench.Sample qt = () -> BenchProbe.qtDrawNanos(Bench.randomArgb(SIZE * SIZE, seed++), SIZE, SIZE, f);
            Bench.Result r = Bench.compare(floors[f], qt, copy);
            Bench.row(floorKeys[f], floors[f] + ", 1024x1024", Bench.time(r.subject),
                      "memcpy of such fresh 4 MiB, " + Bench.time(r.baselines[0]), r, 0, "");
        }
    }
}
