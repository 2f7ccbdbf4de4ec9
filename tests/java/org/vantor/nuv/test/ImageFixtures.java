package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Assertions.fail;

import java.awt.image.BufferedImage;
import java.awt.image.IndexColorModel;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.Arrays;
import javax.imageio.ImageIO;
import org.vantor.nuv.internal.qt.graphics.OS;

/** Images made and read on the Java side, the oracle for what the native side decodes. */
public final class ImageFixtures {
    private ImageFixtures() {}

    /** Distinct, deterministic colours; alpha cycles through 0, 255 and a few in between. */
    public static BufferedImage pattern(int width, int height, int type) {
        BufferedImage image = new BufferedImage(width, height, type);
        int[] alphas = {255, 255, 0, 128, 255, 64, 200, 1};
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                int a = type == BufferedImage.TYPE_INT_ARGB ? alphas[(x + 3 * y) % alphas.length] : 255;
                image.setRGB(x, y, a << 24 | (x * 37 + y * 11) % 256 << 16 | (y * 53 + 7) % 256 << 8 | (x * y * 29) % 256);
            }
        return image;
    }

    /** Smooth colours, which every JPEG codec renders within a few levels. */
    public static BufferedImage gradient(int width, int height) {
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                image.setRGB(x, y, (x * 255 / width) << 16 | (y * 255 / height) << 8 | 128);
        return image;
    }

    /** An 8-bit palette image; with a transparent index when transparent >= 0. */
    public static BufferedImage indexed(int width, int height, int transparent) {
        int n = 16;
        byte[] r = new byte[n], g = new byte[n], b = new byte[n];
        for (int i = 0; i < n; i++) { r[i] = (byte) (i * 16); g[i] = (byte) (255 - i * 16); b[i] = (byte) (i * 7 + 3); }
        IndexColorModel model = transparent >= 0 ? new IndexColorModel(8, n, r, g, b, transparent)
                                                 : new IndexColorModel(8, n, r, g, b);
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_BYTE_INDEXED, model);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                image.getRaster().setSample(x, y, 0, (x + 2 * y) % n);
        return image;
    }

    public static byte[] encode(BufferedImage image, String format) {
        try {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            if (!ImageIO.write(image, format, out)) throw new IllegalStateException("no ImageIO writer for " + format);
            return out.toByteArray();
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    public static BufferedImage decode(byte[] bytes) {
        try {
            return ImageIO.read(new java.io.ByteArrayInputStream(bytes));
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    /** Streams the bytes through a fresh loader in chunks of that size; returns the image. */
    public static int load(byte[] bytes, int chunk) {
        int loader = OS.imageLoader_init();
        try {
            OS.imageLoader_beginStream(loader, Math.min(bytes.length, 64));
            byte[] piece = new byte[chunk];
            for (int at = 0; at < bytes.length; at += chunk) {
                int n = Math.min(chunk, bytes.length - at);
                System.arraycopy(bytes, at, piece, 0, n);
                OS.imageLoader_append(loader, n, 0, piece);
            }
            return OS.imageLoader_endStream(loader);
        } finally {
            OS.imageLoader_dispose(loader);
        }
    }

    public static int[] pixels(int image) {
        int w = OS.image_getWidth(image), h = OS.image_getHeight(image);
        int[] argb = new int[w * h];
        OS.image_getRGB(image, argb, 0, w, 0, 0, w, h);
        return argb;
    }

    public static int[] pixels(BufferedImage image) {
        return image.getRGB(0, 0, image.getWidth(), image.getHeight(), null, 0, image.getWidth());
    }

    /**
     * Same pixels, with what premultiplied storage allows: alpha exact; colours exact where
     * opaque, unseen where transparent, and within the rounding of 255 / alpha in between.
     */
    public static void assertSamePixels(int[] expected, int[] actual, int width, String what) {
        assertEquals(expected.length, actual.length, what + ": pixel count");
        for (int i = 0; i < expected.length; i++) {
            int e = expected[i], a = actual[i];
            int alpha = e >>> 24;
            if ((a >>> 24) != alpha) fail(String.format("%s: alpha at (%d,%d): expected %08x, got %08x", what, i % width, i / width, e, a));
            if (alpha == 0) continue;
            int tolerance = alpha == 255 ? 0 : 255 / alpha + 1;
            for (int shift = 0; shift < 24; shift += 8)
                if (Math.abs((e >> shift & 0xFF) - (a >> shift & 0xFF)) > tolerance)
                    fail(String.format("%s: pixel (%d,%d): expected %08x, got %08x", what, i % width, i / width, e, a));
        }
    }

    /** Every channel within the tolerance, and the mean difference small. */
    public static void assertClosePixels(int[] expected, int[] actual, int tolerance, double meanLimit, String what) {
        assertEquals(expected.length, actual.length, what + ": pixel count");
        long sum = 0;
        int worst = 0;
        for (int i = 0; i < expected.length; i++)
            for (int shift = 0; shift < 32; shift += 8) {
                int d = Math.abs((expected[i] >> shift & 0xFF) - (actual[i] >> shift & 0xFF));
                sum += d;
                worst = Math.max(worst, d);
            }
        double mean = sum / (expected.length * 4.0);
        assertTrue(worst <= tolerance && mean <= meanLimit,
                   what + ": worst channel difference " + worst + ", mean " + mean);
    }

    public static int[] filled(int length, int value) {
        int[] a = new int[length];
        Arrays.fill(a, value);
        return a;
    }
}
