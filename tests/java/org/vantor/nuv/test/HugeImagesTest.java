package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.ImageFixtures.*;

import java.awt.image.BufferedImage;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import org.vantor.nuv.graphics.ImageData;
import org.vantor.nuv.graphics.PaletteData;
import org.vantor.nuv.internal.qt.graphics.OS;

/**
 * An image of more pixels than one Java int[] holds (46341 x 46341 is just past 2^31 - 1) is
 * refused at once, as a failed allocation, by every path that makes one: nothing is allocated
 * and filled for it first (the process's peak resident memory stays where it was, where the
 * pixels alone would take 8 GiB).
 */
class HugeImagesTest {
    static final int SIDE = 46341;

    @BeforeAll
    static void start() { Native.app(); }

    static byte[] hugePng() {
        return ImageLoaderTest.withAnnouncedSize(encode(pattern(4, 4, BufferedImage.TYPE_INT_RGB), "png"), SIDE, SIDE);
    }

    static Stream<Arguments> graphicsPaths() {
        ImageData record = new ImageData(SIDE, SIDE, 32, new PaletteData(0xFF0000, 0xFF00, 0xFF), 4, new byte[16], 0,
                                         null, null, -1, -1, 0, 0, 0, 0, 0);
        return Stream.of(
            Arguments.of("size and colour", (Executable) () -> OS.image_create(SIDE, SIDE, 0xFF0000)),
            Arguments.of("size and colour, the other way round", (Executable) () -> OS.image_create(Integer.MAX_VALUE, 2, 0)),
            Arguments.of("int[]", (Executable) () -> OS.image_create(new int[16], SIDE, SIDE, true)),
            Arguments.of("ImageData", (Executable) () -> OS.image_create(record)),
            Arguments.of("the loader", (Executable) () -> load(hugePng(), 4096)));
    }

    /** The process's peak resident memory so far, in KiB. */
    static long peakResidentKiB() throws java.io.IOException {
        for (String line : Files.readAllLines(Path.of("/proc/self/status")))
            if (line.startsWith("VmHWM:")) return Long.parseLong(line.replaceAll("[^0-9]", ""));
        throw new IllegalStateException("no VmHWM");
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("graphicsPaths")
    void graphicsRefusesAtOnce(String path, Executable make) throws Exception {
        long before = peakResidentKiB();
        OutOfMemoryError e = assertThrows(OutOfMemoryError.class, make, path);
        assertEquals("Image (Pixmap) creation failed", e.getMessage(), path);
        assertTrue(peakResidentKiB() - before < 1 << 20, path + ": nothing allocated for the pixels");
    }

    @Test
    void toolkitPixmapsRefuseAtOnce() throws Exception {
        // loading a file: the toolkit's failure for memory, code 2
        Path file = Files.createTempFile("huge", ".png");
        Files.write(file, hugePng());
        int pixmap = org.vantor.nuv.internal.qt.OS.QPixmap_new();
        long before = peakResidentKiB();
        Native.expectError(2, () -> org.vantor.nuv.internal.qt.OS.QPixmap_load(pixmap, file.toString()));
        assertTrue(peakResidentKiB() - before < 1 << 20, "nothing allocated for the pixels");
        // (an icon's pixmap at a size never scales a pixmap up: StyleIconTest asks for the largest)
        org.vantor.nuv.internal.qt.OS.QPixmap_delete(pixmap);
        Files.delete(file);
    }

    @Test
    void copiesAreBoundedByTheirSource() {
        int source = OS.image_create(8, 6, 0xFF00FF);
        int copy = OS.image_create(source, 2, 1, SIDE, SIDE);
        assertEquals(6, OS.image_getWidth(copy), "the part of the source inside the area");
        assertEquals(5, OS.image_getHeight(copy));
        OS.image_dispose(copy);
        OS.image_dispose(source);
    }
}
