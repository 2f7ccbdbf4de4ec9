package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.ImageFixtures.*;

import java.awt.image.BufferedImage;
import java.util.Arrays;
import java.util.function.IntBinaryOperator;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.vantor.nuv.internal.qt.graphics.OS;

/** Images: creation, read-back in the three layouts, transforms and handles. */
class ImageTest {
    @BeforeAll
    static void start() { Native.app(); }

    static final int W = 5, H = 3;

    /** A W x H image with distinct opaque pixels, made from ints. */
    static int[] source() {
        int[] argb = new int[W * H];
        for (int i = 0; i < argb.length; i++) argb[i] = 0xFF000000 | i * 0x0F1E2D;
        return argb;
    }

    @Test
    void blankImagesAreOpaqueWhateverTheFillAlpha() {
        int image = OS.image_create(10, 10, 0x00FF0000);
        assertEquals(10, OS.image_getWidth(image));
        assertEquals(10, OS.image_getHeight(image));
        assertEquals(1, OS.image_getFormat(image), "RGB32");
        assertArrayEquals(filled(100, 0xFFFF0000), pixels(image));
        OS.image_dispose(image);
        // 40 GB that malloc refuses; AddressSanitizer aborts on such a request instead of failing it
        boolean sanitized = System.getenv("ARVEL_SANITIZER_PRELOAD") != null;
        int[][] sizes = sanitized ? new int[][] {{0, 5}, {5, 0}, {-1, 4}, {Integer.MIN_VALUE, 2}}
                                  : new int[][] {{0, 5}, {5, 0}, {-1, 4}, {Integer.MIN_VALUE, 2}, {100000, 100000}};
        for (int[] size : sizes) {
            OutOfMemoryError e = assertThrows(OutOfMemoryError.class, () -> OS.image_create(size[0], size[1], 0));
            assertEquals("Image (Pixmap) creation failed", e.getMessage());
        }
    }

    @Test
    void intPixelsRoundTripExactly() {
        int image = OS.image_create(source(), W, H, false);
        assertArrayEquals(source(), pixels(image));
        OS.image_dispose(image);
        int[] noAlpha = source();
        noAlpha[4] &= 0x00FFFFFF;
        int opaque = OS.image_create(noAlpha, W, H, false);
        assertEquals(0xFF000000 | noAlpha[4], pixels(opaque)[4], "without alpha every pixel is opaque");
        OS.image_dispose(opaque);

        int[] argb = pixels(pattern(9, 4, BufferedImage.TYPE_INT_ARGB));
        int alpha = OS.image_create(argb, 9, 4, true);
        assertEquals(3, OS.image_getFormat(alpha), "kept premultiplied");
        assertSamePixels(argb, pixels(alpha), 9, "argb");
        OS.image_dispose(alpha);
    }

    @Test
    void intPixelArraysMustHoldWhatTheSizeSays() {
        int[] small = new int[W * H - 1];
        assertThrows(ArrayIndexOutOfBoundsException.class, () -> OS.image_create(small, W, H, true));
        // more pixels than an int[] can hold: a failed allocation, whatever the array
        assertThrows(OutOfMemoryError.class, () -> OS.image_create(new int[16], 65536, 65536, false),
                     "65536 * 65536 wraps to 0 in 32 bits");
        assertThrows(OutOfMemoryError.class, () -> OS.image_create(new int[4], Integer.MAX_VALUE, 2, false));
        assertThrows(OutOfMemoryError.class, () -> OS.image_create(new int[4], -2, -2, false));
        assertThrows(OutOfMemoryError.class, () -> OS.image_create(new int[4], 0, 4, false));
        assertThrows(IllegalArgumentException.class, () -> OS.image_create(null, 1, 1, false));
        int longer = OS.image_create(Arrays.copyOf(source(), 100), W, H, false);
        assertArrayEquals(source(), pixels(longer), "a longer array is fine");
        OS.image_dispose(longer);
    }

    @ParameterizedTest(name = "area {0},{1} {2}x{3} at offset {4} scan {5}")
    @CsvSource({
        "1, 1, 2, 2, 0, 2",      // fills elements 0 to 3 row by row
        "0, 0, 5, 3, 0, 5",      // the whole image
        "2, 1, 3, 2, 7, 9",      // inside a larger array
        "0, 0, 2, 3, 10, -4",    // rows going backwards from offset
        "3, 1, 4, 3, 0, 4",      // partly outside the image: zeros there
        "-2, -1, 3, 2, 1, 3",
        "0, 0, 2, 2, 0, 1",      // overlapping rows: the later row wins
    })
    void intReadBackWritesOnlyTheRowsAsked(int x, int y, int w, int h, int offset, int scan) {
        int image = OS.image_create(source(), W, H, false);
        int length = 40;
        int[] actual = filled(length, 0x12345678);
        OS.image_getRGB(image, actual, offset, scan, x, y, w, h);
        int[] expected = filled(length, 0x12345678);
        int[] src = source();
        for (int i = 0; i < h; i++)
            for (int j = 0; j < w; j++) {
                int sx = x + j, sy = y + i;
                expected[offset + i * scan + j] = sx >= 0 && sy >= 0 && sx < W && sy < H ? src[sy * W + sx] : 0;
            }
        assertArrayEquals(expected, actual);
        OS.image_dispose(image);
    }

    @Test
    void readBackOutsideTheArraysIsRefusedAndWritesNothing() {
        int image = OS.image_create(source(), W, H, false);
        int[][] lies = { // offset, scanlength, width, height against arrays of 15
            {1, 5, 5, 3}, {-1, 5, 5, 3}, {0, 6, 5, 3}, {0, -5, 5, 3}, {14, 1, 2, 1}, {0, 5, 16, 1},
            {Integer.MAX_VALUE, 1, 1, 1}, {0, Integer.MAX_VALUE, 1, 2}, {0, 1, 1, Integer.MAX_VALUE},
            {Integer.MIN_VALUE, Integer.MIN_VALUE, 2, 2}};
        for (int[] l : lies) {
            int[] ints = filled(15, 7);
            assertThrows(ArrayIndexOutOfBoundsException.class,
                         () -> OS.image_getRGB(image, ints, l[0], l[1], 0, 0, l[2], l[3]), Arrays.toString(l));
            assertArrayEquals(filled(15, 7), ints, "untouched");
            short[] shorts = new short[15];
            assertThrows(ArrayIndexOutOfBoundsException.class,
                         () -> OS.image_getRGB(image, shorts, l[0], l[1], 0, 0, l[2], l[3], 4), Arrays.toString(l));
        }
        assertThrows(ArrayIndexOutOfBoundsException.class, () -> OS.image_getRGB(image, new byte[5], new byte[6], 0, 1, 0, 0, 16, 2, 0));
        assertThrows(ArrayIndexOutOfBoundsException.class, () -> OS.image_getRGB(image, new byte[6], new byte[5], 0, 1, 0, 0, 16, 2, 0));
        assertThrows(ArrayIndexOutOfBoundsException.class, () -> OS.image_getRGB(image, new byte[6], null, 1, 1, 0, 0, 16, 2, 0));
        assertThrows(ArrayIndexOutOfBoundsException.class, () -> OS.image_getRGB(image, new byte[6], null, -1, 1, 0, 0, 1, 1, 0));
        assertThrows(IllegalArgumentException.class, () -> OS.image_getRGB(image, (int[]) null, 0, 1, 0, 0, 1, 1));
        assertThrows(IllegalArgumentException.class, () -> OS.image_getRGB(image, (short[]) null, 0, 1, 0, 0, 1, 1, 4));
        assertThrows(IllegalArgumentException.class, () -> OS.image_getRGB(image, null, new byte[4], 0, 1, 0, 0, 1, 1, 0));
        OutOfMemoryError empty = assertThrows(OutOfMemoryError.class, () -> OS.image_getRGB(image, new int[4], 0, 1, 0, 0, 0, 3));
        assertEquals("copying from original image failed", empty.getMessage());
        OS.image_dispose(image);
    }

    @Test
    void rowsWrittenOverEachOtherNeedNoRoomForTheWholeArea() {
        int image = OS.image_create(source(), W, H, false);
        int[] row = filled(W, 3);
        OS.image_getRGB(image, row, 0, 0, 0, 0, W, Integer.MAX_VALUE); // every row at offset 0: the last wins
        assertArrayEquals(new int[W], row, "the last row lies below the image");
        OS.image_getRGB(image, row, 0, 0, 0, -Integer.MAX_VALUE + 2, W, Integer.MAX_VALUE);
        assertArrayEquals(Arrays.copyOfRange(source(), W, 2 * W), row, "the last row is image row 1");
        short[] shorts = new short[W];
        OS.image_getRGB(image, shorts, 0, 0, 0, 0, W, Integer.MAX_VALUE, 4);
        OS.image_dispose(image);
    }

    @ParameterizedTest(name = "format {0}")
    @CsvSource({"4, F800, 07E0, 001F", "0, F800, 07E0, 001F", "5, 7C00, 03E0, 001F", "6, 0F00, 00F0, 000F", "7, FF00, F0F0, F00F"})
    void shortReadBackGivesTheSixteenBitLayouts(int format, String red, String green, String blue) {
        int[] rgb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
        int image = OS.image_create(rgb, 3, 1, false);
        short[] out = new short[6];
        Arrays.fill(out, (short) 0x5555);
        OS.image_getRGB(image, out, 2, 3, 0, 0, 3, 1, format);
        assertArrayEquals(new short[] {0x5555, 0x5555, (short) Integer.parseInt(red, 16),
                                       (short) Integer.parseInt(green, 16), (short) Integer.parseInt(blue, 16), 0x5555},
                          out);
        OS.image_dispose(image);
    }

    @Test
    void monoReadBackGivesBitsAndMask() {
        // 16 x 2: white except black at (0, 0) and (15, 1)
        int[] argb = filled(32, 0xFFFFFFFF);
        argb[0] = 0xFF000000;
        argb[31] = 0xFF000000;
        int image = OS.image_create(argb, 16, 2, false);
        byte[] bits = new byte[8], mask = new byte[8];
        Arrays.fill(bits, (byte) 0x77);
        OS.image_getRGB(image, bits, mask, 1, 16, 0, 0, 16, 2, 0);
        // 2 rows of 16 / 8 + 1 = 3 bytes taken as one block of Qt's 4-byte rows; bit 1 is black
        assertArrayEquals(new byte[] {0x77, (byte) 0x80, 0, 0, 0, 0, 1, 0x77}, bits);
        assertArrayEquals(new byte[] {0, -1, -1, -1, -1, -1, -1, 0}, mask);
        byte[] flipped = new byte[6];
        OS.image_getRGB(image, flipped, null, 0, -16, 0, 0, 16, 2, 0);
        assertArrayEquals(new byte[] {0, 1, 0, 0, (byte) 0x80, 0}, flipped, "a negative scan length mirrors the rows");
        OS.image_dispose(image);
    }

    @Test
    void emptyAreasReadNothingInEveryLayout() {
        int image = OS.image_create(source(), W, H, false);
        for (int[] at : new int[][] {{0, 0}, {1, 2}}) {
            int[] ints = filled(4, 9);
            OS.image_getRGB(image, ints, 0, 1, at[0], at[1], 0, 0);
            assertArrayEquals(filled(4, 9), ints);
            short[] shorts = {9, 9, 9, 9};
            OS.image_getRGB(image, shorts, 0, 1, at[0], at[1], 0, 0, 4);
            assertArrayEquals(new short[] {9, 9, 9, 9}, shorts);
            byte[] bits = {9, 9, 9, 9}, mask = {9, 9, 9, 9};
            OS.image_getRGB(image, bits, mask, 0, 1, at[0], at[1], 0, 0, 0);
            assertArrayEquals(new byte[] {9, 9, 9, 9}, bits, "1-bit layout at " + Arrays.toString(at));
            assertArrayEquals(new byte[] {9, 9, 9, 9}, mask);
        }
        OS.image_dispose(image);
    }

    @Test
    void anImageBoundToAContextIsNotTransformed() {
        int image = OS.image_create(source(), W, H, false), gc = OS.graphicsContext_init(0);
        OS.graphicsContext_bindTarget(gc, image, 2);
        assertThrows(IllegalStateException.class, () -> OS.image_transform(image, 101));
        assertThrows(IllegalStateException.class, () -> OS.image_transform(image, 105));
        OS.image_transform(image, 100); // not a transform: nothing to refuse
        OS.graphicsContext_releaseTarget(gc);
        assertEquals(W, OS.image_getWidth(image), "untouched while bound");
        assertArrayEquals(source(), pixels(image));
        OS.image_transform(image, 101);
        assertEquals(H, OS.image_getWidth(image), "turned once released");
        OS.graphicsContext_dispose(gc);
        OS.image_dispose(image);
    }

    /** Where the pixel at (x, y) of the result comes from, as {x, y} of the source; W x H source. */
    static int[] origin(int code, int x, int y) {
        switch (code) {
            case 101: return new int[] {y, H - 1 - x};
            case 102: return new int[] {W - 1 - x, H - 1 - y};
            case 103: return new int[] {W - 1 - y, x};
            case 104: return new int[] {W - 1 - x, y};
            case 105: return new int[] {W - 1 - y, H - 1 - x};
            case 106: return new int[] {x, H - 1 - y};
            case 107: return new int[] {y, x};
            default: return new int[] {x, y};
        }
    }

    @ParameterizedTest(name = "code {0}")
    @CsvSource({"101", "102", "103", "104", "105", "106", "107", "0", "100", "108", "109", "-1"})
    void transformsRotateAndMirrorPixelExactly(int code) {
        int image = OS.image_create(source(), W, H, false);
        OS.image_transform(image, code);
        boolean turned = code == 101 || code == 103 || code == 105 || code == 107;
        int w = turned ? H : W, h = turned ? W : H;
        assertEquals(w, OS.image_getWidth(image));
        assertEquals(h, OS.image_getHeight(image));
        int[] actual = pixels(image), src = source();
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                int[] o = origin(code, x, y);
                assertEquals(src[o[1] * W + o[0]], actual[y * w + x], "pixel " + x + "," + y);
            }
        OS.image_dispose(image);
    }

    @Test
    void copiesShareOrCutTheSource() {
        int src = OS.image_create(source(), W, H, false);
        int whole = OS.image_create(src, 0, 0, W, H);
        int empty = OS.image_create(src, 2, 2, 0, 7);
        int cut = OS.image_create(src, 2, 1, W, H);
        assertArrayEquals(source(), pixels(whole));
        assertArrayEquals(source(), pixels(empty), "an empty area stands for the whole source");
        assertEquals(W - 2, OS.image_getWidth(cut), "the part inside the source");
        assertEquals(H - 1, OS.image_getHeight(cut));
        assertEquals(source()[1 * W + 2], pixels(cut)[0]);
        OS.image_transform(src, 102);
        assertArrayEquals(source(), pixels(whole), "a shared copy does not change with its source");
        for (int[] a : new int[][] {{W, 0, 2, 2}, {-10, -10, 5, 5}, {Integer.MAX_VALUE, 0, Integer.MAX_VALUE, 1}}) {
            OutOfMemoryError e = assertThrows(OutOfMemoryError.class, () -> OS.image_create(src, a[0], a[1], a[2], a[3]));
            assertEquals("Image (pixmap) creation failed", e.getMessage());
        }
        assertThrows(IllegalArgumentException.class, () -> OS.image_create(0, 0, 0, 1, 1));
        for (int h : new int[] {src, whole, empty, cut}) OS.image_dispose(h);
    }

    @Test
    void pixmapHandleIsStableAndDiesWithTheImage() {
        int live = Probe.liveHandles();
        int image = OS.image_create(3, 3, 0);
        int pixmap = OS.image_getPixmapHandle(image);
        assertTrue(pixmap > 0 && pixmap != image);
        assertEquals(pixmap, OS.image_getPixmapHandle(image), "same pixmap, same handle");
        int other = OS.image_create(3, 3, 0);
        assertNotEquals(pixmap, OS.image_getPixmapHandle(other));
        assertEquals(live + 4, Probe.liveHandles());
        OS.image_dispose(image);
        OS.image_dispose(other);
        assertEquals(live, Probe.liveHandles(), "images and their pixmap handles left the table");
        assertThrows(IllegalArgumentException.class, () -> OS.image_dispose(pixmap), "a borrowed pixmap is not an image");
    }

    @Test
    void badImageHandlesAreRefusedByEveryMethod() {
        int loader = OS.imageLoader_init();
        int image = OS.image_create(1, 1, 0);
        int pixmap = OS.image_getPixmapHandle(image);
        int dead = OS.image_create(1, 1, 0);
        OS.image_dispose(dead);
        for (int bogus : new int[] {0, -7, 0x7FFFFFFF, loader, pixmap, dead}) {
            Runnable[] calls = {
                () -> OS.image_dispose(bogus), () -> OS.image_getWidth(bogus), () -> OS.image_getHeight(bogus),
                () -> OS.image_getFormat(bogus), () -> OS.image_getPixmapHandle(bogus), () -> OS.image_transform(bogus, 101),
                () -> OS.image_getImageData(bogus), () -> OS.image_getRGB(bogus, new int[1], 0, 1, 0, 0, 1, 1),
                () -> OS.image_getRGB(bogus, new byte[1], new byte[1], 0, 1, 0, 0, 1, 1, 0),
                () -> OS.image_getRGB(bogus, new short[1], 0, 1, 0, 0, 1, 1, 4), () -> OS.image_create(bogus, 0, 0, 1, 1)};
            for (Runnable call : calls) assertThrows(IllegalArgumentException.class, call::run, "handle " + bogus);
        }
        OS.image_dispose(image);
        OS.imageLoader_dispose(loader);
    }
}
