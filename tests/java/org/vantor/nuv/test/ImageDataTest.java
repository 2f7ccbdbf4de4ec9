package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.ImageFixtures.*;

import java.awt.image.BufferedImage;
import java.util.Arrays;
import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.MethodSource;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.graphics.ImageData;
import org.vantor.nuv.graphics.PaletteData;
import org.vantor.nuv.graphics.RGB;
import org.vantor.nuv.internal.qt.graphics.OS;

/** ImageData records to images and back. */
class ImageDataTest {
    @BeforeAll
    static void start() { Native.app(); }

    static final PaletteData DIRECT = new PaletteData(0xFF0000, 0xFF00, 0xFF);

    /** Pixel i of a record: byte 0 is not used, then red, green, blue. */
    static int rgbOf(int i) { return (i * 40 + 15) % 256 << 16 | (i * 91) % 256 << 8 | (255 - i * 13 % 256); }

    static byte[] pixelBytes(int w, int h, int bytesPerLine) {
        byte[] data = new byte[bytesPerLine * h];
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                int at = y * bytesPerLine + 4 * x, rgb = rgbOf(y * w + x);
                data[at] = 0x5A;
                data[at + 1] = (byte) (rgb >> 16);
                data[at + 2] = (byte) (rgb >> 8);
                data[at + 3] = (byte) rgb;
            }
        return data;
    }

    static ImageData record(int w, int h, PaletteData palette) {
        return new ImageData(w, h, 32, palette, 4, pixelBytes(w, h, w * 4), 0, null, null, -1, -1, 0, 0, 0, 0, 0);
    }

    static int create(ImageData data) {
        int image = OS.image_create(data);
        assertTrue(image > 0);
        return image;
    }

    @Test
    void anOpaqueImageGivesADirectThirtyTwoBitRecord() {
        int[] argb = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0};
        int image = OS.image_create(argb, 2, 2, false);
        ImageData d = OS.image_getImageData(image);
        assertEquals(2, d.width);
        assertEquals(2, d.height);
        assertEquals(32, d.depth);
        assertEquals(4, d.scanlinePad);
        assertEquals(8, d.bytesPerLine);
        assertEquals(-1, d.transparentPixel);
        assertEquals(-1, d.alpha);
        assertEquals(-1, d.type);
        assertTrue(d.palette.isDirect);
        assertEquals(0xFF0000, d.palette.redMask);
        assertEquals(0xFF00, d.palette.greenMask);
        assertEquals(0xFF, d.palette.blueMask);
        assertNull(d.alphaData);
        assertNull(d.maskData);
        byte[] expected = new byte[16];
        for (int i = 0; i < 4; i++)
            for (int b = 0; b < 4; b++) expected[4 * i + b] = (byte) (argb[i] >>> (24 - 8 * b));
        assertArrayEquals(expected, d.data, "each pixel as A, R, G, B");
        OS.image_dispose(image);
    }

    @Test
    void opaquePixelsDrawnInSourceModeStayOpaqueInTheRecord() {
        int image = OS.image_create(3, 2, 0x123456), gc = OS.graphicsContext_init(0);
        OS.graphicsContext_bindTarget(gc, image, 2);
        OS.graphicsContext_setBlendingMode(gc, 10);
        OS.graphicsContext_setBackgroundColor(gc, 0x80FF0000, true);
        OS.graphicsContext_fillRect(gc, 0, 0, 2, 2);
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_dispose(gc);
        assertEquals(1, OS.image_getFormat(image), "still an opaque format");
        ImageData d = OS.image_getImageData(image);
        assertNull(d.alphaData);
        int[] argb = pixels(image);
        for (int i = 0; i < argb.length; i++)
            for (int b = 0; b < 4; b++)
                assertEquals((byte) (argb[i] >>> (24 - 8 * b)), d.data[4 * i + b], "pixel " + i + " byte " + b);
        OS.image_dispose(image);
    }

    @Test
    void redBytesGiveAnOpaqueRedImage() {
        byte[] red = new byte[3 * 2 * 4];
        for (int i = 0; i < red.length; i += 4) red[i + 1] = (byte) 0xFF;
        int image = create(new ImageData(3, 2, 32, DIRECT, 4, red, 0, null, null, -1, -1, 0, 0, 0, 0, 0));
        assertArrayEquals(filled(6, 0xFFFF0000), pixels(image));
        OS.image_dispose(image);
    }

    static Stream<Arguments> palettes() {
        RGB[] colours = {new RGB(300, 0, 0), null, new RGB(1, 2, 3)};
        return Stream.of(Arguments.of("direct", DIRECT), Arguments.of("indexed", new PaletteData(colours)),
                         Arguments.of("indexed without colours", new PaletteData((RGB[]) null)),
                         Arguments.of("no palette", null));
    }

    /** Width 5: Qt reads alpha rows 8 bytes apart and mask rows 4 bytes apart. */
    @ParameterizedTest(name = "{0}")
    @MethodSource("palettes")
    void recordsGiveThePixelsTheyDescribe(String what, PaletteData palette) {
        int w = 5, h = 3;
        int[] opaque = new int[w * h];
        for (int i = 0; i < opaque.length; i++) opaque[i] = 0xFF000000 | rgbOf(i);

        int plain = create(record(w, h, palette));
        assertArrayEquals(opaque, pixels(plain), what + ", no transparency");

        ImageData withAlphaBytes = record(w, h, palette);
        withAlphaBytes.alphaData = new byte[8 * h];
        int[] expected = new int[w * h];
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                int a = (x * 60 + y * 17) % 256;
                withAlphaBytes.alphaData[y * 8 + x] = (byte) a;
                expected[y * w + x] = a << 24 | rgbOf(y * w + x);
            }
        int alphaBytes = create(withAlphaBytes);
        assertSamePixels(expected, pixels(alphaBytes), w, what + ", alpha bytes");

        ImageData withMask = record(w, h, palette);
        withMask.maskData = new byte[4 * h];
        withMask.alpha = 77; // the mask wins
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                boolean shown = (x + y) % 2 == 0;
                if (shown) withMask.maskData[y * 4] |= (byte) (0x80 >> x);
                expected[y * w + x] = shown ? opaque[y * w + x] : 0;
            }
        int masked = create(withMask);
        assertArrayEquals(expected, pixels(masked), what + ", mask");

        ImageData withAlpha = record(w, h, palette);
        withAlpha.alpha = 128;
        withAlpha.alphaData = new byte[1]; // not read: the global alpha comes first
        for (int i = 0; i < expected.length; i++) expected[i] = 128 << 24 | rgbOf(i);
        int global = create(withAlpha);
        assertSamePixels(expected, pixels(global), w, what + ", global alpha");

        assertTrue(OS.image_getImageData(plain).palette.isDirect, what + ": 32-bit pixels read back with a direct palette");
        for (int image : new int[] {plain, alphaBytes, masked, global}) OS.image_dispose(image);
    }

    @ParameterizedTest(name = "depth {0}")
    @CsvSource({"1", "2", "4", "8", "16", "24", "0", "-32", "64"})
    void onlyThirtyTwoBitRecordsMakeImages(int depth) {
        ImageData d = record(4, 4, DIRECT);
        d.depth = depth;
        OutOfMemoryError e = assertThrows(OutOfMemoryError.class, () -> OS.image_create(d));
        assertEquals("Only 32 bit ImageData is supported in Image creation", e.getMessage());
    }

    static Stream<Arguments> lyingRecords() {
        return Stream.of(
            Arguments.of("data one byte short", AIOOBE, (Consumer<ImageData>) d -> d.data = Arrays.copyOf(d.data, d.data.length - 1)),
            Arguments.of("no data", AIOOBE, (Consumer<ImageData>) d -> d.data = null),
            Arguments.of("bytesPerLine below the row", AIOOBE, (Consumer<ImageData>) d -> d.bytesPerLine = 4 * 4 - 1),
            Arguments.of("bytesPerLine past the data", AIOOBE, (Consumer<ImageData>) d -> d.bytesPerLine = 4 * 4 + 4),
            Arguments.of("mask short", AIOOBE, (Consumer<ImageData>) d -> d.maskData = new byte[4 * 3 - 1]),
            Arguments.of("alpha bytes short", AIOOBE, (Consumer<ImageData>) d -> d.alphaData = new byte[4 * 3 - 1]),
            Arguments.of("width * height past 32 bits", OOM, (Consumer<ImageData>) d -> { d.width = 65536; d.height = 65536; d.bytesPerLine = 0; }),
            Arguments.of("huge width", OOM, (Consumer<ImageData>) d -> { d.width = Integer.MAX_VALUE; d.bytesPerLine = 0; }),
            Arguments.of("width * 4 * height past 64 bits", OOM, (Consumer<ImageData>) d -> { d.width = Integer.MAX_VALUE; d.height = Integer.MAX_VALUE; d.bytesPerLine = 0; }),
            Arguments.of("mask rows past 64 bits", OOM, (Consumer<ImageData>) d -> { d.width = Integer.MAX_VALUE; d.height = Integer.MAX_VALUE; d.bytesPerLine = Integer.MAX_VALUE; d.maskData = new byte[8]; }),
            Arguments.of("huge bytesPerLine", AIOOBE, (Consumer<ImageData>) d -> d.bytesPerLine = Integer.MAX_VALUE),
            Arguments.of("huge height", OOM, (Consumer<ImageData>) d -> d.height = Integer.MAX_VALUE),
            Arguments.of("zero width", OOM, (Consumer<ImageData>) d -> d.width = 0),
            Arguments.of("negative height", OOM, (Consumer<ImageData>) d -> d.height = -3),
            Arguments.of("negative both", OOM, (Consumer<ImageData>) d -> { d.width = -65536; d.height = -65536; }));
    }
    static final Class<? extends Throwable> AIOOBE = ArrayIndexOutOfBoundsException.class, OOM = OutOfMemoryError.class;

    @ParameterizedTest(name = "{0}")
    @MethodSource("lyingRecords")
    void recordsWhoseArraysDoNotHoldTheirSizesAreRefused(String what, Class<? extends Throwable> expected, Consumer<ImageData> lie) {
        ImageData d = record(4, 3, DIRECT);
        lie.accept(d);
        assertThrows(expected, () -> OS.image_create(d));
    }

    @Test
    void sizesThatNeedNoBoundAreAccepted() {
        ImageData d = record(4, 3, DIRECT);
        d.bytesPerLine = -8; // no stride given: rows of width * 4
        int image = create(d);
        assertEquals(0xFF000000 | rgbOf(11), pixels(image)[11]);
        OS.image_dispose(image);
        ImageData padded = new ImageData(3, 2, 32, DIRECT, 4, null, 0, null, null, -1, -1, 0, 0, 0, 0, 0);
        padded.bytesPerLine = 20;
        padded.data = new byte[40];
        padded.data[20 + 4 + 1] = (byte) 0xFF; // second row, second pixel: red
        int rows = create(padded);
        assertEquals(0xFFFF0000, pixels(rows)[4], "rows are bytesPerLine apart");
        assertEquals(0xFF000000, pixels(rows)[3]);
        OS.image_dispose(rows);
        assertThrows(IllegalArgumentException.class, () -> OS.image_create((ImageData) null));
    }

    static void assertRoundTrip(int image, String what) {
        ImageData d = OS.image_getImageData(image);
        int back = create(d);
        assertEquals(OS.image_getWidth(image), OS.image_getWidth(back), what);
        assertSamePixels(pixels(image), pixels(back), OS.image_getWidth(image), what);
        OS.image_dispose(back);
        OS.image_dispose(image);
    }

    @Test
    void imagesSurviveTheRoundTripThroughARecord() {
        int[] argb = pixels(pattern(11, 6, BufferedImage.TYPE_INT_RGB));
        int opaque = OS.image_create(argb, 11, 6, false);
        ImageData d = OS.image_getImageData(opaque);
        int back = create(d);
        assertArrayEquals(argb, pixels(back), "opaque: exact");
        OS.image_dispose(back);
        OS.image_dispose(opaque);

        int translucent = load(encode(pattern(13, 7, BufferedImage.TYPE_INT_ARGB), "png"), 4096);
        ImageData t = OS.image_getImageData(translucent);
        assertNotNull(t.alphaData);
        assertEquals(16 * 7, t.alphaData.length, "one byte per pixel, rows 4-byte aligned");
        assertRoundTrip(translucent, "alpha bytes");

        ImageData g = record(6, 2, DIRECT);
        g.alpha = 128;
        int global = create(g);
        ImageData gd = OS.image_getImageData(global);
        assertEquals(128, gd.alpha);
        assertEquals(12, gd.alphaData.length);
        assertRoundTrip(global, "global alpha");
    }

    @ParameterizedTest
    @ValueSource(ints = {32, 6, 45})
    void aMaskedImageSurvivesTheTripToARecordAndBack(int width) {
        // bit 1 is an opaque pixel both ways; rows are Qt's 32-bit aligned mono rows
        int stride = (width + 31) / 32 * 4;
        ImageData d = record(width, 2, DIRECT);
        d.maskData = new byte[stride * 2];
        for (int i = 0; i < d.maskData.length; i++) d.maskData[i] = (byte) (0x5A ^ (i * 37));
        int image = create(d);
        ImageData back = OS.image_getImageData(image);
        assertEquals(4, back.maskPad, "rows padded to 32 bits, as written");
        assertNull(back.alphaData);
        assertEquals(stride * 2, back.maskData.length);
        int used = (width + 7) / 8;
        for (int row = 0; row < 2; row++) {
            for (int x = 0; x < width; x++) {
                int i = row * stride + x / 8, bit = 0x80 >> (x % 8);
                assertEquals(d.maskData[i] & bit, back.maskData[i] & bit, "row " + row + " pixel " + x);
            }
        }
        int again = create(back);
        int[] first = new int[width * 2], second = new int[width * 2];
        OS.image_getRGB(image, first, 0, width, 0, 0, width, 2);
        OS.image_getRGB(again, second, 0, width, 0, 0, width, 2);
        assertArrayEquals(first, second, "pixel-equal after the round trip");
        OS.image_dispose(image);
        OS.image_dispose(again);
    }

    @Test
    void palettesAreReadAsGivenAndWrittenBack() {
        assertArrayEquals(new int[] {1, 0xFF0000, 0xFF00, 0xFF, DIRECT.redShift, DIRECT.greenShift, DIRECT.blueShift},
                          ImageProbe.paletteAsRead(DIRECT));
        PaletteData shifted = new PaletteData(0x7C00, 0x3E0, 0x1F);
        assertArrayEquals(new int[] {1, 0x7C00, 0x3E0, 0x1F, shifted.redShift, shifted.greenShift, shifted.blueShift},
                          ImageProbe.paletteAsRead(shifted));
        PaletteData indexed = new PaletteData(new RGB[] {new RGB(16, 32, 48), new RGB(300, 0, 0), null, new RGB(-1, 256, 511)});
        assertArrayEquals(new int[] {0, 0xFF102030, 0xFF2C0000, 0xFF000000, 0xFFFF00FF}, ImageProbe.paletteAsRead(indexed));
        assertNull(ImageProbe.paletteAsRead(null));
        assertNull(ImageProbe.paletteAsRead(new PaletteData((RGB[]) null)));
        assertArrayEquals(new int[] {0}, ImageProbe.paletteAsRead(new PaletteData(new RGB[0])));

        PaletteData back = ImageProbe.paletteRoundTrip(indexed);
        assertFalse(back.isDirect);
        assertEquals(4, back.colors.length);
        int[][] rgb = {{16, 32, 48}, {44, 0, 0}, {0, 0, 0}, {255, 0, 255}};
        for (int i = 0; i < 4; i++)
            assertArrayEquals(rgb[i], new int[] {back.colors[i].red, back.colors[i].green, back.colors[i].blue});
        PaletteData direct = ImageProbe.paletteRoundTrip(shifted);
        assertTrue(direct.isDirect);
        assertEquals(0x7C00, direct.redMask);
        assertEquals(shifted.greenShift, direct.greenShift, "shifts follow from the masks");
    }
}
