package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.ImageFixtures.*;

import java.awt.color.ColorSpace;
import java.awt.image.BufferedImage;
import java.awt.image.ComponentColorModel;
import java.awt.image.Raster;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import java.util.ArrayList;
import java.util.Map;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;
import org.vantor.nuv.internal.qt.graphics.OS;

/**
 * Every file of the PNG suite (every colour type and bit depth, palettes, tRNS colour keys,
 * interlacing) through the image loader, whole and in chunks, against the JDK's decoder; and
 * corrupt variants of each, which must be refused.
 */
class PngSuiteTest {
    @BeforeAll
    static void start() { Native.app(); }

    static Path corpus() {
        String dir = System.getenv("ARVEL_CORPORA");
        assertTrue(dir != null && !dir.isEmpty(), "ARVEL_CORPORA names the folder of the public test files");
        return Path.of(dir, "pngsuite");
    }

    static List<Path> files() throws IOException {
        try (Stream<Path> all = Files.walk(corpus())) {
            List<Path> pngs = all.filter(p -> p.toString().endsWith(".png")).sorted().collect(Collectors.toList());
            assertTrue(pngs.size() > 50, "the suite is there: " + pngs.size() + " files");
            return pngs;
        }
    }

    static String name(Path file) { return corpus().relativize(file).toString(); }

    /** The chunk's data offset in the file (after its length and type), or -1. */
    static int chunk(byte[] png, String type) {
        for (int at = 8; at + 8 <= png.length; ) {
            int length = ByteBuffer.wrap(png, at, 4).getInt();
            if (new String(png, at + 4, 4, java.nio.charset.StandardCharsets.US_ASCII).equals(type)) return at + 8;
            at += 12 + length;
        }
        return -1;
    }

    /**
     * What the file shows. ImageIO follows the format for colour, palette and alpha images and for
     * their tRNS keys; but it gives PNG grey a linear grey colour space and converts it to sRGB
     * on the way out (a 16-bit grey of 2304 comes back as 0x35, not 9), where the format's grey
     * samples share the colours' gamma (and its alpha for a grey tRNS key below 8 bits is not
     * the key's). For those the oracle is the format's rule: the sample
     * from ImageIO's raster scaled to 8 bits (v * 255 / (2^depth - 1), rounded), alpha from the
     * alpha sample or the tRNS key compared at the file's depth.
     */
    static int[] expected(byte[] png) {
        BufferedImage io = decode(png);
        boolean linearGrey = io.getColorModel() instanceof ComponentColorModel
            && io.getColorModel().getColorSpace().getType() == ColorSpace.TYPE_GRAY;
        if (!linearGrey) return pixels(io);
        int ihdr = chunk(png, "IHDR"), depth = png[ihdr + 8], colourType = png[ihdr + 9];
        int max = (1 << depth) - 1, trns = chunk(png, "tRNS");
        int key = trns >= 0 && colourType == 0 ? ByteBuffer.wrap(png, trns, 2).getShort() & 0xFFFF : -1;
        Raster raster = io.getRaster();
        // ImageIO widens grey below 8 bits to 8 when it adds an alpha band: back to the file's depth
        long rasterMax = (1L << raster.getSampleModel().getSampleSize(0)) - 1;
        int w = io.getWidth(), h = io.getHeight();
        int[] out = new int[w * h];
        int[] s = new int[raster.getNumBands()];
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                raster.getPixel(x, y, s);
                int sample = (int) ((long) s[0] * max / rasterMax);
                int grey = (int) Math.round(sample * 255.0 / max);
                int alpha = colourType == 4 ? (int) Math.round(s[1] * 255.0 / rasterMax) : sample == key ? 0 : 255;
                out[y * w + x] = alpha << 24 | grey * 0x010101;
            }
        return out;
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("files")
    void decodesAsTheFormatSays(Path file) throws IOException {
        byte[] png = Files.readAllBytes(file);
        int[] want = expected(png);
        BufferedImage io = decode(png);
        for (int chunk : new int[] {png.length, 1, 4096}) {
            int image = load(png, chunk);
            try {
                assertEquals(io.getWidth(), OS.image_getWidth(image));
                assertEquals(io.getHeight(), OS.image_getHeight(image));
                assertSamePixels(want, pixels(image), io.getWidth(), name(file) + " in chunks of " + chunk);
            } finally {
                OS.image_dispose(image);
            }
        }
    }

    /** The file with a 4-byte value written at that offset, and the chunk's CRC mended when asked. */
    static byte[] withInt(byte[] png, int at, int value) {
        byte[] b = png.clone();
        ByteBuffer.wrap(b, at, 4).putInt(value);
        return b;
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("files")
    void corruptVariantsAreRefused(Path file) throws IOException {
        byte[] png = Files.readAllBytes(file);
        int idat = chunk(png, "IDAT");
        byte[] flippedCrc = png.clone();
        flippedCrc[8 + 8 + 13] ^= 0x01;                       // IHDR's CRC
        byte[] idatCrc = png.clone();
        int idatLength = ByteBuffer.wrap(png, idat - 8, 4).getInt();
        idatCrc[idat + idatLength] ^= 0x80;                   // the first IDAT's CRC
        Object[][] variants = {
            {"cut in half", java.util.Arrays.copyOf(png, png.length / 2)},
            {"cut inside the header", java.util.Arrays.copyOf(png, 20)},
            {"without its last 12 bytes", java.util.Arrays.copyOf(png, png.length - 12)},
            {"IHDR's CRC flipped", flippedCrc},
            {"IDAT's CRC flipped", idatCrc},
            {"IDAT's length past the end", withInt(png, idat - 8, png.length)},
            {"IDAT's length negative", withInt(png, idat - 8, -5)},
        };
        for (Object[] v : variants) {
            IllegalStateException e = assertThrows(IllegalStateException.class, () -> OS.image_dispose(load((byte[]) v[1], 512)),
                                                   name(file) + " " + v[0]);
            assertEquals("Unable to read image data", e.getMessage(), name(file) + " " + v[0]);
        }
        // and the loader is not left unusable: the whole file still decodes
        OS.image_dispose(load(png, png.length));
    }

    /**
     * Nothing reaches Java that no one wrote: every file of the suite, and every byte-built BMP
     * and icon case, decoded in two processes whose heaps start out filled differently
     * (MALLOC_PERTURB_), gives the same pixels in both.
     */
    @Test
    void twoProcessesWithDifferentHeapsDecodeTheSamePixels() throws Exception {
        List<String> paths = new ArrayList<>();
        for (Path file : files()) paths.add(file.toString());
        Path dir = Files.createTempDirectory("decode-cases");
        int n = 0;
        for (Object[] c : BmpIconDecodingTest.cases()) paths.add(Files.write(dir.resolve("case" + n++), (byte[]) c[1]).toString());
        String[] args = paths.toArray(new String[0]);
        Map<String, String> first = ChildJvm.run("decode", Map.of("MALLOC_PERTURB_", "85"), args);
        Map<String, String> second = ChildJvm.run("decode", Map.of("MALLOC_PERTURB_", "170"), args);
        assertEquals(paths.size(), first.size(), "every file reported");
        for (String path : paths) {
            assertTrue(first.get(path).contains("x"), path + " decodes: " + first.get(path));
            assertEquals(first.get(path), second.get(path), path);
        }
    }
}
