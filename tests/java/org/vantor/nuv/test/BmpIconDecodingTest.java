package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.ImageFixtures.*;

import java.io.ByteArrayOutputStream;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.util.Arrays;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;
import org.vantor.nuv.internal.qt.graphics.OS;

/**
 * BMP files and icons built byte by byte, one per row: what each must show is written beside it,
 * worked out from the format (bottom-up rows; skipped RLE pixels transparent; bit fields
 * scaled to 8 bits by repeating a narrow channel's high bits; an icon's AND mask where its
 * pixels have no alpha of their own).
 */
class BmpIconDecodingTest {
    @BeforeAll
    static void start() { Native.app(); }

    static final int R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, T = 0;

    static ByteBuffer le(int n) { return ByteBuffer.allocate(n).order(ByteOrder.LITTLE_ENDIAN); }

    static byte[] bytes(int... values) {
        byte[] b = new byte[values.length];
        for (int i = 0; i < b.length; i++) b[i] = (byte) values[i];
        return b;
    }

    static byte[] ints(int... values) {
        ByteBuffer b = le(values.length * 4);
        for (int v : values) b.putInt(v);
        return b.array();
    }

    static byte[] shorts(int... values) {
        ByteBuffer b = le(values.length * 2);
        for (int v : values) b.putShort((short) v);
        return b.array();
    }

    static byte[] concat(byte[]... parts) {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        for (byte[] p : parts) out.writeBytes(p);
        return out.toByteArray();
    }

    /** Palette entries of 3 (OS/2 1.x) or 4 bytes: blue, green, red (, 0). */
    static byte[] palette(int entry, int... rgb) {
        ByteBuffer b = le(rgb.length * entry);
        for (int c : rgb) {
            b.put((byte) c).put((byte) (c >> 8)).put((byte) (c >> 16));
            if (entry == 4) b.put((byte) 0);
        }
        return b.array();
    }

    /** A DIB header of that size; past 40 bytes it holds the masks given (red, green, blue, alpha). */
    static byte[] header(int size, int w, int h, int bits, int compression, int... masks) {
        ByteBuffer b = le(size);
        if (size == 12) return b.putInt(12).putShort((short) w).putShort((short) h).putShort((short) 1).putShort((short) bits).array();
        b.putInt(size).putInt(w).putInt(h).putShort((short) 1).putShort((short) bits).putInt(compression)
         .putInt(0).putInt(2835).putInt(2835).putInt(0).putInt(0);
        for (int i = 0; i < masks.length && b.position() + 4 <= size; i++) b.putInt(masks[i]);
        return b.array();
    }

    /** A BMP file: the file header, whose pixel offset points after header and table, then the pixels. */
    static byte[] bmp(byte[] header, byte[] table, byte[] pixels) {
        ByteBuffer f = le(14);
        int offset = 14 + header.length + table.length;
        f.put((byte) 'B').put((byte) 'M').putInt(offset + pixels.length).putInt(0).putInt(offset);
        return concat(f.array(), header, table, pixels);
    }

    /** An ICO (type 1) or CUR (type 2) file with one 2 x 2 image. */
    static byte[] icon(int type, byte[] dib) {
        ByteBuffer d = le(6 + 16);
        d.putShort((short) 0).putShort((short) type).putShort((short) 1);
        d.put((byte) 2).put((byte) 2).put((byte) 0).put((byte) 0).putShort((short) 1).putShort((short) 0).putInt(dib.length).putInt(22);
        return concat(d.array(), dib);
    }

    static Object[] row(String name, byte[] file, int width, int... argb) { return new Object[] {name, file, width, argb}; }

    static Object[][] cases() {
        int[] os2 = new int[252];
        for (int i = 0; i < os2.length; i++) os2[i] = i << 16 | (255 - i) << 8 | i / 2;
        int c = 0xFF000000;
        // a 2 x 2 icon's AND mask: top-left and bottom-right transparent (rows bottom-up, 4 bytes each)
        byte[] andMask = bytes(0x40, 0, 0, 0, 0x80, 0, 0, 0);
        return new Object[][] {
            // 02 00: two reds; 00 02 01 01: a delta to (3, 1); 01 02: blue; 00 00: end of line; 01 01: green; 00 01: end
            row("RLE8 with a delta and an early end",
                bmp(header(40, 4, 3, 8, 1), palette(4, 0xFF0000, 0x00FF00, 0x0000FF),
                    bytes(2, 0, 0, 2, 1, 1, 1, 2, 0, 0, 1, 1, 0, 1)), 4,
                G, T, T, T,
                T, T, T, B,
                R, R, T, T),
            // absolute 0 1 2, one 3, end of line, two of 1 2, and the data ends there
            row("RLE4 with an absolute run and data cut short",
                bmp(header(40, 4, 2, 4, 2), palette(4, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF),
                    bytes(0, 3, 0x01, 0x20, 1, 0x30, 0, 0, 2, 0x12)), 4,
                G, B, T, T,
                R, G, B, W),
            row("an OS/2 1.x header with a 252-entry palette",
                bmp(header(12, 2, 2, 8, 0), palette(3, os2), bytes(0, 251, 0, 0, 100, 7, 0, 0)), 2,
                c | os2[100], c | os2[7],
                c | os2[0], c | os2[251]),
            // 11 bits of red, 11 of green, 10 of blue: white, then 1024, 512, 256 (halves, eighths, quarters)
            row("bitfields 11/11/10",
                bmp(header(40, 2, 1, 32, 3), ints(0xFFE00000, 0x001FFC00, 0x000003FF), ints(0xFFFFFFFF, 0x80080100)), 2,
                W, 0xFF804040),
            // 5-bit 31 is 255; 5-bit 16 is 0x84 and 6-bit 1 is 0x04 by repeating their high bits
            row("bitfields 5/6/5",
                bmp(header(40, 2, 1, 16, 3), ints(0xF800, 0x07E0, 0x001F), shorts(0xFFFF, 0x803F)), 2,
                W, 0xFF8404FF),
            row("bitfields 1/5/5/5 in a V4 header",
                bmp(header(108, 2, 1, 16, 3, 0x7C00, 0x03E0, 0x001F, 0x8000), new byte[0], shorts(0xFC00, 0x001F)), 2,
                R, T),
            // 7 bits of red, 17 of green, 8 of blue
            row("a 17-bit green",
                bmp(header(40, 2, 1, 32, 3), ints(0xFE000000, 0x01FFFF00, 0x000000FF), ints(0xFF000033, 0x03FFFF00)), 2,
                0xFFFF8033, 0xFF02FF00),
            // 4 bits of red, 9 of green, 3 of blue (3-bit 5 is 0xB6)
            row("a 9-bit green",
                bmp(header(40, 2, 1, 16, 3), ints(0xF000, 0x0FF8, 0x0007), shorts(0xF805, 0x1FF8)), 2,
                0xFFFF80B6, 0xFF11FF00),
            row("the V3 header with its alpha mask",
                bmp(header(56, 3, 1, 32, 3, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), new byte[0],
                    ints(0xFF112233, 0x80FFFFFF, 0x00445566)), 3,
                0xFF112233, 0x80FFFFFF, T),
            // rows bottom-up: blue white, then red green; 24-bit rows padded to 8 bytes
            row("a 24-bit icon with an AND mask",
                icon(1, concat(header(40, 2, 4, 24, 0), bytes(255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0), andMask)), 2,
                T, G,
                B, T),
            row("a 32-bit cursor whose alpha is all zero, with an AND mask",
                icon(2, concat(header(40, 2, 4, 32, 0), ints(0x0000FF, 0xFFFFFF, 0xFF0000, 0x00FF00), andMask)), 2,
                T, G,
                B, T),
        };
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("cases")
    void decodesAsTheFormatSays(String name, byte[] file, int width, int[] argb) {
        for (int chunk : new int[] {file.length, 1}) {
            int image = load(file, chunk);
            try {
                assertEquals(width, OS.image_getWidth(image), name);
                assertEquals(argb.length / width, OS.image_getHeight(image), name);
                assertSamePixels(argb, pixels(image), width, name);
            } finally {
                OS.image_dispose(image);
            }
        }
    }

    /** Cut anywhere, each case decodes or is refused as invalid data; nothing past the bytes is read (ASan). */
    @Test
    void everyCutOfEveryCaseIsSafe() {
        for (Object[] c : cases()) {
            byte[] file = (byte[]) c[1];
            for (int cut = 0; cut < file.length; cut++) {
                try {
                    OS.image_dispose(load(Arrays.copyOf(file, cut), 4096));
                } catch (IllegalStateException | IllegalArgumentException refused) {
                    assertNotNull(refused.getMessage(), c[0] + " cut at " + cut);
                }
            }
        }
    }
}
