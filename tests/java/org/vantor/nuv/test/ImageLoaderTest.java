package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.ImageFixtures.*;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
import java.util.Random;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import org.vantor.nuv.internal.qt.graphics.OS;

/** The image loader against the JDK's javax.imageio, which decodes the same bytes. */
class ImageLoaderTest {
    @BeforeAll
    static void start() { Native.app(); }

    static Stream<Arguments> exactFormats() {
        return Stream.of(
            Arguments.of("png with alpha", encode(pattern(37, 23, BufferedImage.TYPE_INT_ARGB), "png")),
            Arguments.of("opaque png", encode(pattern(64, 9, BufferedImage.TYPE_INT_RGB), "png")),
            Arguments.of("palette png", encode(indexed(19, 17, -1), "png")),
            Arguments.of("gif with transparency", encode(indexed(21, 13, 5), "gif")),
            Arguments.of("24-bit bmp", encode(pattern(31, 7, BufferedImage.TYPE_INT_RGB), "bmp")),
            Arguments.of("palette bmp", encode(indexed(13, 5, -1), "bmp")),
            Arguments.of("tiff", encode(pattern(17, 11, BufferedImage.TYPE_INT_RGB), "tiff")),
            Arguments.of("wbmp", encode(new BufferedImage(9, 4, BufferedImage.TYPE_BYTE_BINARY) {{
                for (int x = 0; x < 9; x++) setRGB(x, x % 4, 0xFFFFFFFF);
            }}, "wbmp")));
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("exactFormats")
    void decodesEveryPixelAsImageIODoes(String what, byte[] bytes) {
        BufferedImage oracle = decode(bytes);
        for (int chunk : new int[] {1, 7, 4096}) {
            int image = load(bytes, chunk);
            try {
                assertEquals(oracle.getWidth(), OS.image_getWidth(image), what);
                assertEquals(oracle.getHeight(), OS.image_getHeight(image), what);
                assertSamePixels(pixels(oracle), pixels(image), oracle.getWidth(), what + " in chunks of " + chunk);
            } finally {
                OS.image_dispose(image);
            }
        }
    }

    @Test
    void decodesJpegWithinAFewLevels() {
        byte[] bytes = encode(gradient(96, 64), "jpeg");
        int image = load(bytes, 1000);
        assertClosePixels(pixels(decode(bytes)), pixels(image), 12, 1.5, "jpeg");
        OS.image_dispose(image);
    }

    /** Formats ImageIO cannot write, built byte by byte; the oracle is what was written. */
    @Test
    void decodesIconsPixmapsAndVectorImages() {
        int[] icon = new int[4 * 3];
        for (int i = 0; i < icon.length; i++) icon[i] = (i % 3 == 0 ? 0x00000000 : 0xFF000000) | i * 0x150A03;
        for (int i = 0; i < icon.length; i++) if (icon[i] >>> 24 == 0) icon[i] = 0;
        int ico = load(ico32(icon, 4, 3), 5);
        assertSamePixels(icon, pixels(ico), 4, "ico");
        OS.image_dispose(ico);

        String xpm = "/* XPM */\nstatic char *x[] = {\n\"3 2 2 1\",\n\". c #FF0000\",\n\"# c None\",\n\".#.\",\n\"#..\"};\n";
        int pix = load(xpm.getBytes(StandardCharsets.US_ASCII), 3);
        assertArrayEquals(new int[] {0xFFFF0000, 0, 0xFFFF0000, 0, 0xFFFF0000, 0xFFFF0000}, pixels(pix));
        OS.image_dispose(pix);

        String svg = "<svg xmlns='http://www.w3.org/2000/svg' width='6' height='4'>"
                   + "<rect x='0' y='0' width='3' height='4' fill='#0000ff'/></svg>";
        int vector = load(svg.getBytes(StandardCharsets.US_ASCII), 10);
        assertEquals(6, OS.image_getWidth(vector));
        int[] v = pixels(vector);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 6; x++)
                assertEquals(x < 3 ? 0xFF0000FF : 0, v[y * 6 + x], "svg at " + x + "," + y);
        OS.image_dispose(vector);
    }

    /** A 32-bit BGRA icon: ICONDIR, one entry, BITMAPINFOHEADER, bottom-up pixels, AND mask. */
    static byte[] ico32(int[] argb, int w, int h) {
        int maskRow = ((w + 31) / 32) * 4;
        int imageSize = 40 + w * h * 4 + maskRow * h;
        ByteBuffer b = ByteBuffer.allocate(6 + 16 + imageSize).order(ByteOrder.LITTLE_ENDIAN);
        b.putShort((short) 0).putShort((short) 1).putShort((short) 1);
        b.put((byte) w).put((byte) h).put((byte) 0).put((byte) 0).putShort((short) 1).putShort((short) 32)
         .putInt(imageSize).putInt(22);
        b.putInt(40).putInt(w).putInt(2 * h).putShort((short) 1).putShort((short) 32).putInt(0)
         .putInt(w * h * 4 + maskRow * h).putInt(0).putInt(0).putInt(0).putInt(0);
        for (int y = h - 1; y >= 0; y--)
            for (int x = 0; x < w; x++) b.putInt(argb[y * w + x]);
        for (int y = h - 1; y >= 0; y--) {
            byte[] row = new byte[maskRow];
            for (int x = 0; x < w; x++) if (argb[y * w + x] >>> 24 == 0) row[x / 8] |= (byte) (0x80 >> (x % 8));
            b.put(row);
        }
        return b.array();
    }

    @Test
    void failuresCarryTheReadersTextAndCode() {
        int loader = OS.imageLoader_init();
        IllegalArgumentException empty = assertThrows(IllegalArgumentException.class, () -> OS.imageLoader_endStream(loader));
        assertEquals("Unsupported image format", empty.getMessage());
        byte[] garbage = "this is not an image at all, honestly".getBytes(StandardCharsets.US_ASCII);
        OS.imageLoader_append(loader, garbage.length, 0, garbage);
        assertThrows(IllegalArgumentException.class, () -> OS.imageLoader_endStream(loader));

        // A failed decode keeps the bytes: the rest of the file completes the image.
        byte[] png = encode(pattern(8, 8, BufferedImage.TYPE_INT_RGB), "png");
        OS.imageLoader_beginStream(loader, 10);
        OS.imageLoader_append(loader, png.length / 2, 0, png);
        IllegalStateException truncated = assertThrows(IllegalStateException.class, () -> OS.imageLoader_endStream(loader));
        assertFalse(truncated.getMessage().isEmpty());
        byte[] rest = Arrays.copyOfRange(png, png.length / 2, png.length);
        OS.imageLoader_append(loader, rest.length, 99, rest);
        int image = OS.imageLoader_endStream(loader);
        assertSamePixels(pixels(pattern(8, 8, BufferedImage.TYPE_INT_RGB)), pixels(image), 8, "completed png");
        OS.image_dispose(image);

        // and two streams in a row give two independent images
        int first = load(png, 100), second = load(encode(indexed(3, 2, -1), "bmp"), 100);
        assertEquals(8, OS.image_getWidth(first));
        assertEquals(3, OS.image_getWidth(second));
        OS.image_dispose(first);
        OS.image_dispose(second);
        OS.imageLoader_dispose(loader);
        assertThrows(IllegalArgumentException.class, () -> OS.imageLoader_dispose(loader));
    }

    /** The PNG with its header announcing another size, checksum and all. */
    static byte[] withAnnouncedSize(byte[] png, int width, int height) {
        byte[] b = png.clone();
        ByteBuffer.wrap(b, 16, 8).putInt(width).putInt(height);
        java.util.zip.CRC32 crc = new java.util.zip.CRC32();
        crc.update(b, 12, 17);
        ByteBuffer.wrap(b, 29, 4).putInt((int) crc.getValue());
        return b;
    }

    @Test
    void imagesAnnouncingHugeSizesAreRefusedBeforeDecoding() {
        byte[] png = encode(pattern(4, 4, BufferedImage.TYPE_INT_RGB), "png");
        String svg = "<svg xmlns='http://www.w3.org/2000/svg' width='30000' height='30000'>"
                   + "<rect width='30000' height='30000' fill='red'/></svg>";
        for (byte[] bomb : new byte[][] {withAnnouncedSize(png, 20000, 20000), svg.getBytes(StandardCharsets.US_ASCII),
                                         withAnnouncedSize(png, 16385, 16384)}) {
            long start = System.nanoTime();
            OutOfMemoryError e = assertThrows(OutOfMemoryError.class, () -> load(bomb, 4096));
            assertEquals("Image (Pixmap) creation failed", e.getMessage());
            assertTrue(System.nanoTime() - start < 2_000_000_000L, "refused without decoding");
        }
        // just inside the limit the header is believed: the decoder then finds the rows missing
        assertThrows(IllegalStateException.class, () -> load(withAnnouncedSize(png, 16384, 16384), 4096));
    }

    @Test
    void chunkLengthsOutsideTheArrayAreRefused() {
        int loader = OS.imageLoader_init();
        byte[] png = encode(pattern(5, 5, BufferedImage.TYPE_INT_RGB), "png");
        for (int bad : new int[] {png.length + 1, -1, Integer.MIN_VALUE, Integer.MAX_VALUE})
            assertThrows(ArrayIndexOutOfBoundsException.class, () -> OS.imageLoader_append(loader, bad, 0, png));
        OS.imageLoader_append(loader, 10, 0, null); // no chunk: nothing happens
        OS.imageLoader_append(loader, png.length, 0, png);
        int image = OS.imageLoader_endStream(loader);
        assertEquals(5, OS.image_getHeight(image), "the refused chunks added nothing");
        OS.image_dispose(image);
        assertThrows(OutOfMemoryError.class, () -> OS.imageLoader_beginStream(loader, -5));
        OS.imageLoader_dispose(loader);
    }

    @Test
    void badHandlesAreRefused() {
        int image = OS.image_create(2, 2, 0);
        int buffer = OS.buffer_init();
        for (int bogus : new int[] {0, -1, 12345678, image, buffer}) {
            assertThrows(IllegalArgumentException.class, () -> OS.imageLoader_beginStream(bogus, 10));
            assertThrows(IllegalArgumentException.class, () -> OS.imageLoader_append(bogus, 0, 0, new byte[1]));
            assertThrows(IllegalArgumentException.class, () -> OS.imageLoader_endStream(bogus));
            assertThrows(IllegalArgumentException.class, () -> OS.imageLoader_dispose(bogus));
        }
        OS.image_dispose(image);
        OS.buffer_dispose(buffer);
    }

    static List<byte[]> samples() {
        return List.of(
            encode(pattern(40, 30, BufferedImage.TYPE_INT_ARGB), "png"),
            encode(indexed(30, 20, 3), "gif"),
            encode(pattern(20, 20, BufferedImage.TYPE_INT_RGB), "bmp"),
            encode(gradient(48, 32), "jpeg"),
            encode(pattern(16, 16, BufferedImage.TYPE_INT_RGB), "tiff"),
            ico32(new int[16], 4, 4),
            "/* XPM */\nstatic char *x[] = {\n\"2 2 1 1\",\n\". c #00FF00\",\n\"..\",\n\"..\"};\n".getBytes(StandardCharsets.US_ASCII),
            "<svg xmlns='http://www.w3.org/2000/svg' width='5' height='5'><circle cx='2' cy='2' r='2'/></svg>".getBytes(StandardCharsets.US_ASCII));
    }

    /** Whatever the bytes, the call ends in an image or in one of the decoding failures. */
    static void decodeOrFail(byte[] bytes, String what) {
        int image;
        try {
            image = load(bytes, 777);
        } catch (Throwable t) {
            // codes 4, 5 and 2: unsupported, invalid, or unreadable for another reason; code 1
            // for a header that announces more pixels than an image may have
            if (t instanceof IllegalArgumentException || t instanceof IllegalStateException || t instanceof IOException
                || (t instanceof OutOfMemoryError && "Image (Pixmap) creation failed".equals(t.getMessage()))) {
                assertNotNull(t.getMessage(), what);
                return;
            }
            throw new AssertionError(what + ": " + t, t);
        }
        assertTrue(OS.image_getWidth(image) > 0 && OS.image_getHeight(image) > 0, what);
        pixels(image);
        OS.image_dispose(image);
    }

    @Test
    void truncatedFilesOfEachFormatNeverCrash() {
        for (byte[] sample : samples())
            for (int cut : new int[] {0, 1, 2, 4, 8, 14, 16, 26, 33, 54, sample.length / 3, sample.length / 2, sample.length - 1})
                if (cut <= sample.length) decodeOrFail(Arrays.copyOf(sample, cut), "cut at " + cut);
    }

    @Test
    void randomAndMutatedBytesNeverCrash() {
        Random random = new Random(20240611);
        for (int round = 0; round < 200; round++) {
            byte[] noise = new byte[1 + random.nextInt(3000)];
            random.nextBytes(noise);
            decodeOrFail(noise, "noise " + round);
        }
        for (byte[] sample : samples())
            for (int round = 0; round < 40; round++) {
                byte[] mutated = sample.clone();
                for (int flips = 1 + random.nextInt(8); flips > 0; flips--)
                    mutated[random.nextInt(mutated.length)] = (byte) random.nextInt(256);
                decodeOrFail(mutated, "mutated " + round);
            }
    }
}
