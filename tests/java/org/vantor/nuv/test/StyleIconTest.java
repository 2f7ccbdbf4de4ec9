package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.awt.image.BufferedImage;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.vantor.nuv.internal.qt.OS;

/** The QStyle, QIcon, QPixmap and QImage natives. */
class StyleIconTest extends WithApplication {

    private static int[] pixelsOfIcon(int icon, int size) {
        int pixmap = OS.QIcon_pixmap(icon, size, size);
        try {
            return ResourceProbe.pixmapPixels(pixmap);
        } finally {
            OS.QPixmap_delete(pixmap);
        }
    }

    // Qt 4 number and name, and the number Qt 5's qstyle.h gives that name
    @ParameterizedTest(name = "{1}")
    @CsvSource({
        "9, SP_MessageBoxInformation, 9",
        "12, SP_MessageBoxQuestion, 12",
        "21, SP_DirOpenIcon, 21",
        "23, SP_DirLinkIcon, 23",
        "24, SP_FileIcon, 25",
        "25, SP_FileLinkIcon, 26",
        "37, SP_DirIcon, 38",
        "38, SP_DialogOkButton, 39",
        "49, SP_ArrowUp, 50",
        "60, SP_MediaPlay, 61",
        "68, SP_MediaVolumeMuted, 69",
    })
    void standardIconsAreAskedByTheirQt4Numbers(int qt4, String name, int qt5) {
        int icon = OS.QStyle_standardIcon(OS.QApplication_style(), qt4);
        int[] pixels = pixelsOfIcon(icon, 16);
        OS.QIcon_delete(icon);
        int[] expected = ResourceProbe.standardIconPixels(qt5, 16);
        assertTrue(expected.length > 2, name + " is an icon of the style");
        assertArrayEquals(expected, pixels, name);
        if (qt4 != qt5) {
            int[] unmapped = ResourceProbe.standardIconPixels(qt4, 16);
            assertFalse(Arrays.equals(unmapped, pixels), "the Qt 5 icon at " + qt4 + " is another one");
        }
    }

    @Test
    void iconPixmapsHaveTheSizeAsked() {
        int icon = OS.QStyle_standardIcon(OS.QApplication_style(), 12);
        for (int size : new int[] {16, 32}) {
            int[] p = pixelsOfIcon(icon, size);
            assertArrayEquals(new int[] {size, size}, Arrays.copyOf(p, 2));
        }
        // Qt scales icons down, never up: a size the icon lacks gives what Qt gives
        assertArrayEquals(ResourceProbe.standardIconPixels(12, 48), pixelsOfIcon(icon, 48));
        int big = OS.QIcon_pixmap(icon, 32, 32);
        int fromBig = OS.QIcon_new(big);
        for (int size : new int[] {8, 24, 31}) {
            int[] p = pixelsOfIcon(fromBig, size);
            assertArrayEquals(new int[] {size, size}, Arrays.copyOf(p, 2));
        }
        OS.QIcon_delete(fromBig);
        OS.QPixmap_delete(big);
        int fromPixmap = OS.QIcon_pixmap(icon, 20, 20);
        int again = OS.QIcon_new(fromPixmap);
        assertArrayEquals(ResourceProbe.pixmapPixels(fromPixmap), pixelsOfIcon(again, 20));
        for (int[] size : new int[][] {{Integer.MAX_VALUE, Integer.MAX_VALUE}, {0, 0}, {-5, 16}, {Integer.MIN_VALUE, -1}}) {
            int pixmap = OS.QIcon_pixmap(icon, size[0], size[1]);
            int[] p = ResourceProbe.pixmapPixels(pixmap);
            assertTrue(p.length == 0 || (p[0] <= 32 && p[1] <= 32), "never larger than Qt has it: " + Arrays.toString(size));
            OS.QPixmap_delete(pixmap);
        }
        int none = OS.QIcon_new();
        assertEquals(0, pixelsOfIcon(none, 16).length, "a null icon gives a null pixmap");
        for (int h : new int[] {icon, again, none}) OS.QIcon_delete(h);
        OS.QPixmap_delete(fromPixmap);
        expectError(1, () -> OS.QIcon_delete(icon));
        OS.QIcon_delete(0);
    }

    @Test
    void loadReadsAPngWithItsPixels(@TempDir Path dir) throws Exception {
        BufferedImage image = ImageFixtures.pattern(7, 5, BufferedImage.TYPE_INT_RGB);
        Path png = dir.resolve("pattern.png");
        Files.write(png, ImageFixtures.encode(image, "png"));
        int pixmap = OS.QPixmap_new();
        assertEquals(0, ResourceProbe.pixmapPixels(pixmap).length, "a new pixmap is null");
        assertTrue(OS.QPixmap_load(pixmap, png.toString()));
        int[] p = ResourceProbe.pixmapPixels(pixmap);
        assertArrayEquals(new int[] {7, 5}, Arrays.copyOf(p, 2));
        int[] expected = image.getRGB(0, 0, 7, 5, null, 0, 7);
        assertArrayEquals(expected, Arrays.copyOfRange(p, 2, p.length));
        OS.QPixmap_delete(pixmap);
    }

    @Test
    void missingAndUndecodableFilesGiveNullPixmaps(@TempDir Path dir) throws Exception {
        Path text = dir.resolve("notes.png");
        Files.write(text, "not an image at all\n".getBytes(StandardCharsets.UTF_8));
        Path empty = dir.resolve("empty.png");
        Files.write(empty, new byte[0]);
        String[] paths = {dir.resolve("missing.png").toString(), text.toString(), empty.toString(), dir.toString(), "", null};
        for (String path : paths) {
            int pixmap = OS.QPixmap_new();
            assertFalse(OS.QPixmap_load(pixmap, path), String.valueOf(path));
            assertEquals(0, ResourceProbe.pixmapPixels(pixmap).length, String.valueOf(path));
            OS.QPixmap_delete(pixmap);
        }
    }

    @Test
    void aPixmapOrImageIsItsOwnPaintDevice() {
        int pixmap = OS.QPixmap_new();
        assertEquals(pixmap, OS.QPixmap_nuv_paintDevice(pixmap));
        int image = org.vantor.nuv.internal.qt.graphics.OS.image_create(4, 4, 0xff00ff);
        int inner = org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(image);
        assertEquals(inner, OS.QPixmap_nuv_paintDevice(inner));
        int color = OS.QColor_new();
        for (int bad : new int[] {0, color, 0x1234567, -1}) {
            assertEquals(0, OS.QPixmap_nuv_paintDevice(bad));
            assertEquals(0, OS.QImage_nuv_paintDevice(bad));
        }
        assertEquals(0, OS.QImage_nuv_paintDevice(pixmap), "a pixmap is no image");
        OS.QPixmap_delete(pixmap);
        assertEquals(0, OS.QPixmap_nuv_paintDevice(pixmap), "stale");
        OS.QColor_delete(color);
        org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
    }

    @Test
    void borrowedAndDeletedValuesAreNotDeletedAgain() {
        int image = org.vantor.nuv.internal.qt.graphics.OS.image_create(3, 3, 0x123456);
        int inner = org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(image);
        expectError(1, () -> OS.QPixmap_delete(inner));
        assertEquals(3, ResourceProbe.pixmapPixels(inner)[0], "the image's pixmap lives on");
        int icon = OS.QIcon_new(inner); // a borrowed pixmap is still a pixmap
        assertEquals(3, pixelsOfIcon(icon, 3)[0]);
        OS.QIcon_delete(icon);
        org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
        expectError(1, () -> OS.QPixmap_delete(inner));
        int pixmap = OS.QPixmap_new();
        OS.QPixmap_delete(pixmap);
        expectError(1, () -> OS.QPixmap_delete(pixmap));
        OS.QPixmap_delete(0);
    }

    @Test
    void badHandlesAreReportedErrors() {
        int stalePixmap = OS.QPixmap_new();
        OS.QPixmap_delete(stalePixmap);
        int staleIcon = OS.QIcon_new();
        OS.QIcon_delete(staleIcon);
        int font = OS.QFont_new();
        int widget = OS.QWidget_new(0, 0);
        Map<String, IntConsumer> calls = new LinkedHashMap<>();
        calls.put("standardIcon", h -> OS.QStyle_standardIcon(h, 9));
        calls.put("QIcon_new", OS::QIcon_new);
        calls.put("QIcon_pixmap", h -> OS.QIcon_pixmap(h == stalePixmap ? staleIcon : h, 8, 8));
        calls.put("load", h -> OS.QPixmap_load(h, "/nonexistent.png"));
        BadHandles.refuse(calls, 0, stalePixmap, font, widget, 0x1234567, -1, Integer.MIN_VALUE);
        Map<String, IntConsumer> deletes = new LinkedHashMap<>();
        deletes.put("QIcon_delete", h -> OS.QIcon_delete(h == stalePixmap ? staleIcon : h));
        deletes.put("QPixmap_delete", OS::QPixmap_delete);
        BadHandles.refuse(deletes, stalePixmap, font, widget, 0x1234567, -1);
        OS.QFont_delete(font);
        OS.QObject_delete(widget);
    }
}
