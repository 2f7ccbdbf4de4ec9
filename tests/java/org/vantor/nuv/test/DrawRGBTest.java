package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.app;

import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.internal.qt.graphics.OS;

/** Pixel arrays drawn straight onto a target: formats, scan directions, manipulations, bounds. */
class DrawRGBTest extends WithApplication {
    static final int S = 8, WHITE = 0xffffffff, RED = 0xffff0000, GREEN = 0xff00ff00, BLUE = 0xff0000ff,
            BLACK = 0xff000000;
    static final int AT_X = 1, AT_Y = 2;

    int image, gc;

    @BeforeEach
    void setUp() { bindTo(WHITE); }

    void bindTo(int fill) {
        image = OS.image_create(S, S, fill);
        gc = OS.graphicsContext_init(0);
        OS.graphicsContext_bindTarget(gc, image, 2);
    }

    @AfterEach
    void tearDown() {
        OS.graphicsContext_dispose(gc);
        OS.image_dispose(image);
    }

    int[] drawn() {
        OS.graphicsContext_releaseTarget(gc);
        int[] argb = new int[S * S];
        OS.image_getRGB(image, argb, 0, S, 0, 0, S, S);
        for (int i = 0; i < argb.length; i++) argb[i] |= 0xff000000;   // an opaque image: alpha means nothing
        return argb;
    }

    /** Source pixel (x, y) of a w x h area lands where manipulation m puts it; null for none. */
    static int[] place(int m, int x, int y, int w, int h) {
        switch (m) {
            case 101: return new int[] {h - 1 - y, x};          // a quarter turn clockwise (y points down)
            case 102: return new int[] {w - 1 - x, h - 1 - y};
            case 103: return new int[] {y, w - 1 - x};
            case 108: return new int[] {w - 1 - x, y};
            case 109: return new int[] {x, h - 1 - y};
            default: return new int[] {x, y};
        }
    }

    /** Everything inside the drawn area as expected, everything else the fill colour. */
    static void assertArea(int[] pixels, int[][] expected, int manipulation, int fill) {
        int h = expected.length, w = expected[0].length;
        int[] want = new int[S * S];
        java.util.Arrays.fill(want, fill);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                int[] at = place(manipulation, x, y, w, h);
                want[(AT_Y + at[1]) * S + AT_X + at[0]] = expected[y][x];
            }
        for (int i = 0; i < want.length; i++)
            assertEquals(Integer.toHexString(want[i]), Integer.toHexString(pixels[i]),
                    "pixel " + (i % S) + "," + (i / S));
    }

    static int colour(int i) { return 0xff000000 | ((i + 1) * 0x1f3d5b) & 0xffffff; }

    /** The display rows Java means: row r starts at offset + r * scanlength. */
    static int[][] rowsOf(int[] data, int offset, int scanlength, int w, int h) {
        int[][] rows = new int[h][w];
        for (int r = 0; r < h; r++)
            for (int c = 0; c < w; c++) rows[r][c] = data[offset + r * scanlength + c];
        return rows;
    }

    // ---- 32-bit ----

    // length, offset, scanlength, width, height
    static Stream<Arguments> scans() {
        return Stream.of(
            Arguments.of("forward with padding", 10, 2, 5, 3, 2),
            Arguments.of("exact", 6, 0, 3, 3, 2),
            Arguments.of("backward", 8, 5, -5, 3, 2),
            Arguments.of("backward exact", 6, 3, -3, 3, 2),
            Arguments.of("zero: one row repeated", 4, 1, 0, 3, 3));
    }

    static Stream<Arguments> scansAndManipulations() {
        return scans().flatMap(s -> Stream.of(0, 101, 102, 103, 104, 107, 108, 109).map(m -> {
            Object[] a = s.get();
            return Arguments.of(a[0], a[1], a[2], a[3], a[4], a[5], m);
        }));
    }

    @ParameterizedTest(name = "{0}, manipulation {6}")
    @MethodSource("scansAndManipulations")
    void intPixels(String name, int length, int offset, int scanlength, int w, int h, int manipulation) {
        int[] data = new int[length];
        for (int i = 0; i < length; i++) data[i] = colour(i);
        OS.graphicsContext_drawRGB(gc, data, offset, scanlength, AT_X, AT_Y, w, h, true, manipulation);
        assertArea(drawn(), rowsOf(data, offset, scanlength, w, h), manipulation, WHITE);
    }

    @Test
    void alphaIsUsedOnlyWhenAsked() {
        int[] data = {0x00ff0000, 0x8000ff00, 0xff0000ff, 0x000000ff};
        OS.graphicsContext_drawRGB(gc, data, 0, 2, AT_X, AT_Y, 2, 1, false, 0);   // alpha ignored: opaque
        OS.graphicsContext_drawRGB(gc, data, 0, -2, AT_X, AT_Y + 1, 2, 1, false, 0);
        OS.graphicsContext_drawRGB(gc, data, 2, 2, AT_X + 3, AT_Y, 2, 1, true, 0);  // opaque, then clear
        OS.graphicsContext_drawRGB(gc, data, 0, 2, AT_X + 3, AT_Y + 1, 2, 1, true, 0);
        int[] p = drawn();
        assertEquals(RED, p[AT_Y * S + AT_X]);
        assertEquals(GREEN, p[AT_Y * S + AT_X + 1]);
        assertEquals(RED, p[(AT_Y + 1) * S + AT_X], "a backward scan forces alpha too");
        assertEquals(BLUE, p[AT_Y * S + AT_X + 3]);
        assertEquals(WHITE, p[AT_Y * S + AT_X + 4], "alpha 0: nothing");
        assertEquals(WHITE, p[(AT_Y + 1) * S + AT_X + 3]);
        int half = p[(AT_Y + 1) * S + AT_X + 4];
        assertTrue((half & 0xff) > 0x70 && (half & 0xff) < 0x90 && ((half >> 8) & 0xff) == 0xff, Integer.toHexString(half));
    }

    // ---- 16-bit ----

    // format, processAlpha, red, green, blue, clear (0 when the format has no alpha)
    static Stream<Arguments> shortFormats() {
        return Stream.of(
            Arguments.of(4, false, 0xf800, 0x07e0, 0x001f),
            Arguments.of(5, false, 0x7c00, 0x03e0, 0x001f),
            Arguments.of(6, false, 0x0f00, 0x00f0, 0x000f),
            Arguments.of(0, false, 0x0f00, 0x00f0, 0x000f),     // any other format: RGB444
            Arguments.of(7, true, 0xff00, 0xf0f0, 0xf00f),      // premultiplied ARGB4444
            Arguments.of(1, true, 0xff00, 0xf0f0, 0xf00f));
    }

    @ParameterizedTest(name = "format {0} alpha {1}")
    @MethodSource("shortFormats")
    void shortPixels(int format, boolean alpha, int red, int green, int blue) {
        // rows in memory: blue green | red red | pad; drawn backwards from offset 2 and rotated
        short[] data = {(short) blue, (short) green, (short) red, (short) red, 0};
        OS.graphicsContext_drawRGB(gc, data, 2, -2, AT_X, AT_Y, 2, 2, alpha, 101, format);
        assertArea(drawn(), new int[][] {{RED, RED}, {BLUE, GREEN}}, 101, WHITE);
    }

    @Test
    void premultipliedArgb4444IsBlended() {
        short[] data = {0x0000, (short) 0x8800};   // clear, half red
        OS.graphicsContext_drawRGB(gc, data, 0, 2, AT_X, AT_Y, 2, 1, true, 0, 7);
        int[] p = drawn();
        assertEquals(WHITE, p[AT_Y * S + AT_X]);
        int half = p[AT_Y * S + AT_X + 1];
        assertTrue(((half >> 16) & 0xff) == 0xff && (half & 0xff) > 0x60 && (half & 0xff) < 0x90, Integer.toHexString(half));
        OS.graphicsContext_bindTarget(gc, image, 2);
        OS.graphicsContext_drawRGB(gc, data, 0, 2, AT_X, AT_Y, 2, 1, false, 0, 7);   // RGB444: opaque
        p = drawn();
        assertEquals(BLACK, p[AT_Y * S + AT_X]);
    }

    // ---- 1-bit ----

    @Test
    void monoPixelsWithAndWithoutMask() {
        tearDown();
        bindTo(RED);
        // forward: data rows (scanlength >> 3) + 1 = 2 bytes apart, mask rows scanlength = 8 apart
        byte[] data = new byte[16];
        data[0] = (byte) 0b1010_0000;
        data[2] = (byte) 0b0101_0000;
        byte[] mask = new byte[16];
        mask[0] = (byte) 0b1111_0000;
        mask[8] = (byte) 0b0011_0000;
        OS.graphicsContext_drawRGB(gc, data, null, 0, 8, AT_X, AT_Y, 8, 2, 0, 0);
        OS.graphicsContext_drawRGB(gc, data, mask, 0, 8, AT_X, AT_Y + 2, 8, 2, 0, 0);
        int[] p = drawn();
        int[] row0 = {WHITE, BLACK, WHITE, BLACK, BLACK, BLACK};   // a set bit is white, as Qt's bare mono
        int[] row1 = {BLACK, WHITE, BLACK, WHITE, BLACK, BLACK};
        for (int x = 0; x < 6; x++) {
            assertEquals(row0[x], p[AT_Y * S + AT_X + x], "x " + x);
            assertEquals(row1[x], p[(AT_Y + 1) * S + AT_X + x]);
            assertEquals(x < 4 ? row0[x] : RED, p[(AT_Y + 2) * S + AT_X + x], "masked row 0, x " + x);
            assertEquals(x == 2 || x == 3 ? row1[x] : RED, p[(AT_Y + 3) * S + AT_X + x], "masked row 1, x " + x);
        }
    }

    @Test
    void monoBackwardScanPutsTheRowAtOffsetOnTop() {
        byte[] data = {(byte) 0b1000_0000, 0, (byte) 0b0100_0000, 0};
        byte[] mask = {(byte) 0xff, 0, (byte) 0xff, 0};
        OS.graphicsContext_drawRGB(gc, data, mask, 2, -2, AT_X, AT_Y, 2, 2, 0, 0);
        int[] p = drawn();
        assertEquals(BLACK, p[AT_Y * S + AT_X]);
        assertEquals(WHITE, p[AT_Y * S + AT_X + 1]);
        assertEquals(WHITE, p[(AT_Y + 1) * S + AT_X]);
        assertEquals(BLACK, p[(AT_Y + 1) * S + AT_X + 1]);
    }

    // ---- arrays that lie about their rows ----

    // kind, length, offset, scanlength, width, height
    static Stream<Arguments> outside() {
        return Stream.of(
            Arguments.of("int", 3, 0, 2, 2, 2),                       // one short of two rows
            Arguments.of("int", 4, 4, 2, 1, 1),                       // offset at the end
            Arguments.of("int", 4, -1, 2, 1, 1),                      // before the array
            Arguments.of("int", 4, 0, 2, 2, 3),                       // scanlength * height beyond
            Arguments.of("int", 4, 0, 0x40000000, 1, 5),              // last row past 32 bits
            Arguments.of("int", 4, 0, 1, 0x10000, 0x10000),           // width * height past 32 bits
            Arguments.of("int", 4, Integer.MAX_VALUE, 1, 1, 1),       // offset + width wraps
            Arguments.of("int", 4, 0, -2, 2, 2),                      // backward before the array
            Arguments.of("int", 4, 3, -2, 2, 2),                      // backward, first row past the end
            Arguments.of("int", 4, 2, 0, 3, 1_000_000),               // one row repeated, past the end
            Arguments.of("int", 4, 0, Integer.MIN_VALUE, 1, 2),
            Arguments.of("short", 3, 0, 2, 2, 2),
            Arguments.of("short", 4, -2, 2, 1, 1),
            Arguments.of("short", 4, 3, -2, 2, 2),
            Arguments.of("short", 4, 5, 0, 1, 3),
            Arguments.of("byte", 15, 0, 8, 8, 2),                     // the row check in pixels
            Arguments.of("byte", 4, -1, 8, 1, 1),
            Arguments.of("byte", 4, 3, -1, 16, 2),                    // backward: two bytes from offset 3
            Arguments.of("byte", 1 << 20, 0, 0x7ffffff0, 8, 3),       // rows of (scanlength >> 3) + 1 bytes, far off
            Arguments.of("mask", 16, 0, 8, 8, 2));                    // data fits, the mask is one row short
    }

    static void drawArray(int gc, String kind, int length, int offset, int scanlength, int w, int h) {
        switch (kind) {
            case "int": OS.graphicsContext_drawRGB(gc, new int[length], offset, scanlength, 0, 0, w, h, true, 0); break;
            case "short": OS.graphicsContext_drawRGB(gc, new short[length], offset, scanlength, 0, 0, w, h, false, 0, 4); break;
            case "byte": OS.graphicsContext_drawRGB(gc, new byte[length], null, offset, scanlength, 0, 0, w, h, 0, 0); break;
            default: OS.graphicsContext_drawRGB(gc, new byte[length], new byte[8], offset, scanlength, 0, 0, w, h, 0, 0);
        }
    }

    @ParameterizedTest(name = "{0}[{1}] offset {2} scan {3} {4}x{5}")
    @MethodSource("outside")
    void rowsOutsideTheArrayAreRefused(String kind, int length, int offset, int scanlength, int w, int h) {
        ArrayIndexOutOfBoundsException e = assertThrows(ArrayIndexOutOfBoundsException.class,
                () -> drawArray(gc, kind, length, offset, scanlength, w, h));
        assertEquals("", e.getMessage());
        for (int pixel : drawn()) assertEquals(WHITE, pixel, "nothing drawn");
    }

    static Stream<Arguments> noImage() {
        return Stream.of(
            Arguments.of("int", 4, 0, 2, 0, 2),
            Arguments.of("int", 4, 0, 2, 2, 0),
            Arguments.of("int", 4, 0, 2, -2, 1),
            Arguments.of("int", 4, 0, 1, 2, 2),                        // rows overlapping forward
            Arguments.of("int", 0x10000, 0, 0, 0x10000, 0x10000),     // one row a billion times
            Arguments.of("short", 4, 0, 2, 0, 1),
            Arguments.of("byte", 16, 0, 8, 0, 1),
            Arguments.of("byte", 16, 0, 8, 8, -1));
    }

    @ParameterizedTest(name = "{0}[{1}] offset {2} scan {3} {4}x{5}")
    @MethodSource("noImage")
    void areasWithoutPixelsRaiseTheCreationFailure(String kind, int length, int offset, int scanlength, int w, int h) {
        OutOfMemoryError e = assertThrows(OutOfMemoryError.class, () -> drawArray(gc, kind, length, offset, scanlength, w, h));
        assertEquals("Image creation from rgbdata failed", e.getMessage());
        for (int pixel : drawn()) assertEquals(WHITE, pixel, "nothing drawn");
    }

    @ParameterizedTest
    @ValueSource(strings = {"int", "short", "byte"})
    void aNullArrayIsAnArgumentError(String kind) {
        assertThrows(IllegalArgumentException.class, () -> {
            switch (kind) {
                case "int": OS.graphicsContext_drawRGB(gc, (int[]) null, 0, 1, 0, 0, 1, 1, true, 0); break;
                case "short": OS.graphicsContext_drawRGB(gc, (short[]) null, 0, 1, 0, 0, 1, 1, true, 0, 4); break;
                default: OS.graphicsContext_drawRGB(gc, (byte[]) null, null, 0, 1, 0, 0, 1, 1, 0, 0);
            }
        });
    }
}
