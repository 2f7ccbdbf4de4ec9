package org.vantor.nuv.bench;

import java.awt.image.BufferedImage;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.util.SplittableRandom;
import javax.imageio.ImageIO;
import org.vantor.nuv.graphics.ImageData;
import org.vantor.nuv.graphics.PaletteData;
import org.vantor.nuv.internal.qt.graphics.OS;

/**
 * Pixels across the boundary, called from Java on fresh 1024 x 1024 arrays with random alpha,
 * against memcpy of the same bytes in C (or Qt's own work on the same pixels) in the same run.
 */
public final class ImageCost {
    static final int SIZE = 1024;
    static long seed = 1;

    public static void main(String[] args) throws Exception {
        Bench.application();
        imageData();
        createFromInts();
        readBack();
        monoReadBack();
        png();
        growth();
    }

    /** A 32-bit record with random pixel bytes and random alpha bytes. */
    static ImageData record(int size) {
        SplittableRandom random = new SplittableRandom(seed++);
        byte[] data = new byte[size * size * 4], alpha = new byte[size * size];
        for (int i = 0; i < data.length; i += 8) {
            long v = random.nextLong();
            for (int k = 0; k < 8; k++) data[i + k] = (byte) (v >>> (8 * k));
        }
        for (int i = 0; i < alpha.length; i++) alpha[i] = (byte) random.nextInt(256);
        return new ImageData(size, size, 32, new PaletteData(0xFF0000, 0xFF00, 0xFF), 4, data, 0, null, alpha,
                             -1, -1, 0, 0, 0, 0, 0);
    }

    static double roundTrip(int size) {
        ImageData record = record(size);
        long start = System.nanoTime();
        int image = OS.image_create(record);
        ImageData back = OS.image_getImageData(image);
        long took = System.nanoTime() - start;
        OS.image_dispose(image);
        if (back.data.length != size * size * 4 || back.alphaData.length != size * size) throw new IllegalStateException();
        return took;
    }

    /** memcpy of a fresh record's pixel and alpha bytes, as they come from Java. */
    static double copyOfRecord() {
        ImageData record = record(SIZE);
        return BenchProbe.copyNanos(record.data) + BenchProbe.copyNanos(record.alphaData);
    }

    static void imageData() throws Exception {
        Bench.Sample copy = ImageCost::copyOfRecord;
        Bench.Sample toImage = () -> {
            ImageData record = record(SIZE);
            long start = System.nanoTime();
            int image = OS.image_create(record);
            long took = System.nanoTime() - start;
            OS.image_dispose(image);
            return took;
        };
        Bench.Result in = Bench.compare("ImageData to image", toImage, copy);
        Bench.row("07", "32-bit `ImageData` to image (random alpha bytes)", Bench.time(in.subject),
                  "memcpy of the same fresh 5 MiB, " + Bench.time(in.baselines[0]), in, 2.5, "≤ x2.5");

        Bench.Result trip = Bench.compare("image to ImageData and back", () -> roundTrip(SIZE), copy);
        Bench.row("08", "image to 32-bit `ImageData` and back", Bench.time(trip.subject),
                  "memcpy of such fresh 5 MiB, " + Bench.time(trip.baselines[0]), trip, 5, "≤ x5");

        Bench.Sample toRecord = () -> {
            int image = OS.image_create(record(SIZE));
            long start = System.nanoTime();
            ImageData back = OS.image_getImageData(image);
            long took = System.nanoTime() - start;
            OS.image_dispose(image);
            return back.data.length > 0 ? took : -1;
        };
        Bench.Result out = Bench.compare("image_getImageData", toRecord, copy);
        Bench.row("09", "of which `image_getImageData` alone", Bench.time(out.subject),
                  "memcpy of such fresh 5 MiB, " + Bench.time(out.baselines[0]), out, 0, "");
    }

    static void createFromInts() throws Exception {
        int[][] pixels = new int[1][];
        Bench.Sample create = () -> {
            pixels[0] = Bench.randomArgb(SIZE * SIZE, seed++);
            long start = System.nanoTime();
            int image = OS.image_create(pixels[0], SIZE, SIZE, true);
            long took = System.nanoTime() - start;
            OS.image_dispose(image);
            return took;
        };
        Bench.Sample qt = () -> BenchProbe.qtPremultiplyNanos(pixels[0], SIZE, SIZE);
        Bench.Sample copy = () -> BenchProbe.copyNanos(Bench.randomArgb(SIZE * SIZE, seed++));
        Bench.Result r = Bench.compare("image_create(int[]) with alpha", create, qt, copy);
        Bench.row("13", "`image_create(int[])` with alpha (random alpha)", Bench.time(r.subject),
                  "Qt's ARGB32 to premultiplied " + Bench.time(r.baselines[0]) + " + memcpy "
                  + Bench.time(r.baselines[1]), r, 1.5, "≤ x1.5");
    }

    /** A disc as icons and sprites have it: opaque inside, clear outside, a soft rim of 8 pixels. */
    static int[] disc() {
        int[] argb = Bench.randomArgb(SIZE * SIZE, seed++);
        for (int y = 0; y < SIZE; y++)
            for (int x = 0; x < SIZE; x++) {
                double edge = (SIZE / 2.0 - 4 - Math.hypot(x - SIZE / 2.0, y - SIZE / 2.0)) / 8;
                int a = edge >= 1 ? 255 : edge <= 0 ? 0 : (int) (255 * edge);
                argb[y * SIZE + x] = a << 24 | (argb[y * SIZE + x] & 0xFFFFFF);
            }
        return argb;
    }

    /**
     * image_getRGB of a whole 1024 x 1024 image into a fresh int[]: random alpha (no pixel takes
     * a shortcut), a disc (most pixels opaque or clear), and opaque.
     */
    static void readBack() throws Exception {
        String[] keys = {"16", "18", "17"};
        String[] what = {"with random alpha (premultiplied inside)", "a disc with a soft rim", "opaque"};
        for (int k = 0; k < keys.length; k++) {
            boolean alpha = k < 2;
            int image = OS.image_create(k == 1 ? disc() : Bench.randomArgb(SIZE * SIZE, seed++), SIZE, SIZE, alpha);
            Bench.Sample read = () -> {
                int[] argb = new int[SIZE * SIZE];
                long start = System.nanoTime();
                OS.image_getRGB(image, argb, 0, SIZE, 0, 0, SIZE, SIZE);
                return System.nanoTime() - start;
            };
            Bench.Sample copy = () -> BenchProbe.copyNanos(new int[SIZE * SIZE]);
            Bench.Result r = Bench.compare("image_getRGB " + what[k], read, copy);
            Bench.row(keys[k], "`image_getRGB` `int[]` 1024x1024, " + what[k], Bench.time(r.subject),
                      "memcpy of such fresh 4 MiB, " + Bench.time(r.baselines[0]), r, 1.5, "≤ x1.5");
            OS.image_dispose(image);
        }
        int image = OS.image_create(Bench.randomArgb(SIZE * SIZE, seed++), SIZE, SIZE, false);
        Bench.Sample read = () -> {
            short[] rgb16 = new short[SIZE * SIZE];
            long start = System.nanoTime();
            OS.image_getRGB(image, rgb16, 0, SIZE, 0, 0, SIZE, SIZE, 4);
            return System.nanoTime() - start;
        };
        Bench.Sample copy = () -> BenchProbe.copyNanos(new byte[SIZE * SIZE * 2]);
        Bench.Result r = Bench.compare("image_getRGB short[] RGB16", read, copy);
        Bench.row("16s", "`image_getRGB` `short[]` 1024x1024 as RGB16, opaque (Qt's conversion)", Bench.time(r.subject),
                  "memcpy of such fresh 2 MiB, " + Bench.time(r.baselines[0]), r, 1.5, "≤ x1.5");
        // Each call alone, after a pause long enough for the helper threads of the call before to
        // have gone back to sleep: what a single read-back pays to wake them. The baseline pauses
        // the same way.
        Bench.Sample alone = () -> { Thread.sleep(3); return read.nanos(); };
        Bench.Result lone = Bench.compare("image_getRGB short[] RGB16, a call alone", alone,
                                          () -> { Thread.sleep(3); return copy.nanos(); });
        Bench.row("16i", "the same, each call alone (after 3 ms without one)", Bench.time(lone.subject),
                  "memcpy of such fresh 2 MiB, also after 3 ms, " + Bench.time(lone.baselines[0]), lone, 0, "");
        Bench.Result in = Bench.compare("image_getRGB short[] RGB16 vs 4 MiB", read,
                                        () -> BenchProbe.copyNanos(new int[SIZE * SIZE]));
        Bench.row("16r", "the same", Bench.time(in.subject),
                  "memcpy of such fresh 4 MiB (the pixels read), " + Bench.time(in.baselines[0]), in, 0, "");
        OS.image_dispose(image);
    }

    /** Straight ARGB: an alpha ramp from left to right over colour gradients with a little noise. */
    static int[] alphaRamp() {
        SplittableRandom random = new SplittableRandom(seed++);
        int[] argb = new int[SIZE * SIZE];
        for (int y = 0; y < SIZE; y++)
            for (int x = 0; x < SIZE; x++)
                argb[y * SIZE + x] = (x * 255 / (SIZE - 1)) << 24 | (x * 255 / SIZE) << 16 | (y * 255 / SIZE) << 8
                                     | random.nextInt(64);
        return argb;
    }

    /** An opaque colour PNG, decoded by the loader: gradients, discs and a little noise. */
    static int decodedColourImage() throws Exception {
        BufferedImage picture = new BufferedImage(SIZE, SIZE, BufferedImage.TYPE_INT_RGB);
        java.awt.Graphics2D g = picture.createGraphics();
        g.setRenderingHint(java.awt.RenderingHints.KEY_ANTIALIASING, java.awt.RenderingHints.VALUE_ANTIALIAS_ON);
        g.setPaint(new java.awt.GradientPaint(0, 0, new java.awt.Color(30, 90, 200), SIZE, SIZE,
                                              new java.awt.Color(250, 200, 40)));
        g.fillRect(0, 0, SIZE, SIZE);
        java.util.Random random = new java.util.Random(3);
        for (int i = 0; i < 40; i++) {
            g.setColor(new java.awt.Color(random.nextInt(256), random.nextInt(256), random.nextInt(256)));
            int r = 20 + random.nextInt(200);
            g.fillOval(random.nextInt(SIZE) - r / 2, random.nextInt(SIZE) - r / 2, r, r);
        }
        g.dispose();
        for (int y = 0; y < SIZE; y++)
            for (int x = 0; x < SIZE; x++) picture.setRGB(x, y, picture.getRGB(x, y) ^ random.nextInt(8));
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        ImageIO.write(picture, "png", out);
        byte[] png = out.toByteArray();
        int loader = OS.imageLoader_init();
        OS.imageLoader_beginStream(loader, png.length);
        OS.imageLoader_append(loader, png.length, 0, png);
        int image = OS.imageLoader_endStream(loader);
        OS.imageLoader_dispose(loader);
        return image;
    }

    /**
     * image_getRGB of a whole 1024 x 1024 image into fresh byte[] bits and mask (1 bit a pixel,
     * 128 KiB each): against a memcpy of the 2 x 128 KiB written, and of the 4 MiB of pixels
     * the call reads. Row 21q is Qt's conversion to 1-bit alone, in C++, on the same pixels.
     */
    static void monoReadBack() throws Exception {
        int ramp = OS.image_create(alphaRamp(), SIZE, SIZE, true), colour = decodedColourImage();
        int[] images = {ramp, colour};
        String[] keys = {"21", "22"};
        String[] what = {"an alpha ramp over gradients", "a decoded colour PNG, opaque"};
        int bytes = SIZE * SIZE / 8;
        for (int k = 0; k < images.length; k++) {
            int image = images[k];
            Bench.Sample read = () -> {
                byte[] bits = new byte[bytes], mask = new byte[bytes];
                long start = System.nanoTime();
                OS.image_getRGB(image, bits, mask, 0, SIZE, 0, 0, SIZE, SIZE, 0);
                return System.nanoTime() - start;
            };
            Bench.Sample written = () -> BenchProbe.copyNanos(new byte[bytes]) + BenchProbe.copyNanos(new byte[bytes]);
            Bench.Sample readIn = () -> BenchProbe.copyNanos(new int[SIZE * SIZE]);
            String path = "`image_getRGB` `byte[]` bits + mask 1024x1024, " + what[k];
            Bench.Result r = Bench.compare("image_getRGB byte[] " + what[k], read, written);
            Bench.row(keys[k], path, Bench.time(r.subject),
                      "memcpy of such fresh 2 x 128 KiB (written), " + Bench.time(r.baselines[0]), r, 1.5, "≤ x1.5");
            Bench.Result in = Bench.compare("image_getRGB byte[] vs 4 MiB " + what[k], read, readIn);
            Bench.row(keys[k] + "r", "the same", Bench.time(in.subject),
                      "memcpy of such fresh 4 MiB (the pixels read), " + Bench.time(in.baselines[0]), in, 0, "");
        }
        int[] argb = new int[SIZE * SIZE];
        OS.image_getRGB(ramp, argb, 0, SIZE, 0, 0, SIZE, SIZE);
        Bench.Sample qt = () -> BenchProbe.qtMonoNanos(argb, SIZE, SIZE);
        Bench.Sample written = () -> BenchProbe.copyNanos(new byte[bytes]) + BenchProbe.copyNanos(new byte[bytes]);
        Bench.Result r = Bench.compare("Qt's conversion to Format_Mono alone", qt, written);
        Bench.row("21q", "Qt's `convertToFormat(Format_Mono)` alone of row 21's premultiplied pixels (C++)",
                  Bench.time(r.subject), "memcpy of such fresh 2 x 128 KiB, " + Bench.time(r.baselines[0]), r, 0, "");
        OS.image_dispose(ramp);
        OS.image_dispose(colour);
    }

    /** A 1024 x 1024 PNG with alpha: gradients, an alpha pattern and a little noise. */
    static byte[] pngWithAlpha() throws Exception {
        BufferedImage picture = new BufferedImage(SIZE, SIZE, BufferedImage.TYPE_INT_ARGB);
        java.util.Random random = new java.util.Random(1);
        int[] argb = new int[SIZE * SIZE];
        for (int y = 0; y < SIZE; y++)
            for (int x = 0; x < SIZE; x++)
                argb[y * SIZE + x] = (x ^ y) << 24 | (x * 255 / SIZE) << 16 | (y * 255 / SIZE) << 8 | random.nextInt(32);
        picture.setRGB(0, 0, SIZE, SIZE, argb, 0, SIZE);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        ImageIO.write(picture, "png", out);
        return out.toByteArray();
    }

    static void png() throws Exception {
        byte[] png = pngWithAlpha();

        Bench.Sample loader = () -> {
            long start = System.nanoTime();
            int l = OS.imageLoader_init();
            OS.imageLoader_beginStream(l, png.length);
            byte[] chunk = new byte[64 * 1024];
            for (int at = 0; at < png.length; at += chunk.length) {
                int n = Math.min(chunk.length, png.length - at);
                System.arraycopy(png, at, chunk, 0, n);
                OS.imageLoader_append(l, n, 0, chunk);
            }
            int image = OS.imageLoader_endStream(l);
            long took = System.nanoTime() - start;
            OS.image_dispose(image);
            OS.imageLoader_dispose(l);
            return took;
        };
        Bench.Sample reader = () -> BenchProbe.qtDecodeNanos(png);
        Bench.Sample imageIO = () -> {
            long start = System.nanoTime();
            BufferedImage decoded = ImageIO.read(new ByteArrayInputStream(png));
            long took = System.nanoTime() - start;
            return decoded.getWidth() == SIZE ? took : -1;
        };
        String what = "PNG 1024x1024 (" + png.length / 1024 + " KiB) through the loader";
        Bench.Result qt = Bench.compare(what, loader, reader);
        Bench.row("14", what, Bench.time(qt.subject), "`QImageReader` on the same bytes, " + Bench.time(qt.baselines[0]),
                  qt, 1.1, "≤ x1.1");
        Bench.Result jdk = Bench.compare(what + " vs ImageIO", loader, imageIO);
        Bench.row("15", "the same PNG through the loader", Bench.time(jdk.subject),
                  "the JDK's `ImageIO.read`, " + Bench.time(jdk.baselines[0]), jdk, 0, "");
    }

    static void growth() throws Exception {
        Bench.Sample large = () -> roundTrip(2048) / (2048.0 * 2048);
        Bench.Sample small = () -> roundTrip(256) / (256.0 * 256);
        Bench.Result r = Bench.compare("round trip per pixel, 2048x2048 vs 256x256", large, small);
        Bench.row("G4", "growth: image round trip per pixel, 2048x2048", Bench.time(r.subject) + " per pixel",
                  "256x256, " + Bench.time(r.baselines[0]) + " per pixel", r, 1.5, "≤ x1.5 (linear)");
    }
}
