package org.vantor.nuv.bench;

import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import javax.imageio.ImageIO;
import org.vantor.nuv.graphics.ImageData;
import org.vantor.nuv.graphics.PaletteData;
import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.ImageProbe;

/**
 * Image transfers as ratios to a baseline of the same run: decoding a 1024 x 1024 PNG through
 * the loader against QImageReader on the same bytes, and pixel transfers (ImageData to an image
 * and back, image_create from ARGB ints) against memcpy of the same bytes. Best of several rounds.
 */
public final class ImageCost {
    static final int SIZE = 1024, ROUNDS = 30, WARM_UP = 15;

    interface Run { void run() throws Exception; }

    static long best(Run r) throws Exception {
        for (int i = 0; i < WARM_UP; i++) r.run(); // the JIT and the heap settle first
        long best = Long.MAX_VALUE;
        for (int i = 0; i < ROUNDS; i++) {
            long start = System.nanoTime();
            r.run();
            best = Math.min(best, System.nanoTime() - start);
        }
        return best;
    }

    static void report(String what, long nanos, String baseline, long baseNanos) {
        System.out.printf("%-52s %8.3f ms  (x%.2f %s, %.3f ms)%n", what, nanos / 1e6, nanos / (double) baseNanos,
                          baseline, baseNanos / 1e6);
    }

    public static void main(String[] args) throws Exception {
        if (OS.QApplication_nuv_new(new ImageCost()) == 0) throw new IllegalStateException("no application");
        BufferedImage picture = new BufferedImage(SIZE, SIZE, BufferedImage.TYPE_INT_ARGB);
        java.util.Random random = new java.util.Random(1);
        int[] argb = new int[SIZE * SIZE];
        for (int y = 0; y < SIZE; y++)
            for (int x = 0; x < SIZE; x++)
                argb[y * SIZE + x] = (x ^ y) << 24 | (x * 255 / SIZE) << 16 | (y * 255 / SIZE) << 8 | random.nextInt(32);
        picture.setRGB(0, 0, SIZE, SIZE, argb, 0, SIZE);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        ImageIO.write(picture, "png", out);
        byte[] png = out.toByteArray();

        long qt = ImageProbe.qtDecodeNanos(png, ROUNDS);
        long loader = best(() -> {
            int l = org.vantor.nuv.internal.qt.graphics.OS.imageLoader_init();
            org.vantor.nuv.internal.qt.graphics.OS.imageLoader_beginStream(l, png.length);
            byte[] chunk = new byte[64 * 1024];
            for (int at = 0; at < png.length; at += chunk.length) {
                int n = Math.min(chunk.length, png.length - at);
                System.arraycopy(png, at, chunk, 0, n);
                org.vantor.nuv.internal.qt.graphics.OS.imageLoader_append(l, n, 0, chunk);
            }
            int image = org.vantor.nuv.internal.qt.graphics.OS.imageLoader_endStream(l);
            org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
            org.vantor.nuv.internal.qt.graphics.OS.imageLoader_dispose(l);
        });
        report("PNG 1024x1024 (" + png.length / 1024 + " KiB) through the loader", loader, "QImageReader", qt);

        int bytes = SIZE * SIZE * 4;
        long copy = ImageProbe.memcpyNanos(bytes, ROUNDS * 4);
        byte[] data = new byte[bytes];
        for (int i = 0; i < bytes; i++) data[i] = (byte) (i * 31);
        ImageData record = new ImageData(SIZE, SIZE, 32, new PaletteData(0xFF0000, 0xFF00, 0xFF), 4, data, 0, null, null,
                                         -1, -1, 0, 0, 0, 0, 0);
        long roundTrip = best(() -> {
            int image = org.vantor.nuv.internal.qt.graphics.OS.image_create(record);
            ImageData back = org.vantor.nuv.internal.qt.graphics.OS.image_getImageData(image);
            org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
            if (back.data.length != bytes) throw new IllegalStateException();
        });
        report("ImageData 32-bit 1024x1024 -> image -> ImageData", roundTrip, "memcpy 4 MiB", copy);
        long toImage = best(() -> org.vantor.nuv.internal.qt.graphics.OS.image_dispose(
            org.vantor.nuv.internal.qt.graphics.OS.image_create(record)));
        report("  of which ImageData -> image", toImage, "memcpy 4 MiB", copy);

        long opaque = best(() -> org.vantor.nuv.internal.qt.graphics.OS.image_dispose(
            org.vantor.nuv.internal.qt.graphics.OS.image_create(argb, SIZE, SIZE, false)));
        report("image_create(int[] 1024x1024, no alpha)", opaque, "memcpy 4 MiB", copy);
        long alpha = best(() -> org.vantor.nuv.internal.qt.graphics.OS.image_dispose(
            org.vantor.nuv.internal.qt.graphics.OS.image_create(argb, SIZE, SIZE, true)));
        report("image_create(int[] 1024x1024, with alpha)", alpha, "memcpy 4 MiB", copy);
    }

    public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        return false;
    }
}
