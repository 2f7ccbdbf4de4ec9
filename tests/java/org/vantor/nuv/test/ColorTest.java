package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** The QColor and QPalette natives. */
class ColorTest extends WithApplication {
    static final int ACTIVE = 0, DISABLED = 1, INACTIVE = 2, CURRENT = 4, ALL = 5;
    static final int BASE = 9, WINDOW = 10, HIGHLIGHT = 12, TEXT = 6;
    static final int SOLID = 1, NO_BRUSH = 0, TEXTURE = 24;

    @Test
    void coloursRoundTripAndCompare() {
        int invalid = OS.QColor_new();
        assertFalse(OS.QColor_isValid(invalid));
        int c = OS.QColor_new(10, 20, 30);
        assertTrue(OS.QColor_isValid(c));
        assertArrayEquals(new int[] {10, 20, 30}, new int[] {OS.QColor_red(c), OS.QColor_green(c), OS.QColor_blue(c)});
        OS.QColor_setRed(c, 200);
        OS.QColor_setGreen(c, 0);
        OS.QColor_setBlue(c, 255);
        assertArrayEquals(new int[] {200, 0, 255}, new int[] {OS.QColor_red(c), OS.QColor_green(c), OS.QColor_blue(c)});
        int same = OS.QColor_new(200, 0, 255);
        assertTrue(OS.QColor_equals(c, same));
        assertFalse(OS.QColor_equals(c, invalid));
        OS.QColor_setRed(same, 300); // out of range: Qt clamps it
        assertEquals(255, OS.QColor_red(same));
        for (int h : new int[] {invalid, c, same}) OS.QColor_delete(h);
        expectError(1, () -> OS.QColor_delete(c));
        OS.QColor_delete(0);
    }

    @Test
    void paletteColoursAreThreeIntsAndBothSetColorFormsReachTheirGroups() {
        int p = OS.QApplication_nuv_palette_new();
        OS.QPalette_setColor(p, BASE, 1, 2, 3);
        for (int g : new int[] {ACTIVE, DISABLED, INACTIVE, CURRENT})
            assertArrayEquals(new int[] {1, 2, 3}, OS.QPalette_color(p, g, BASE), "group " + g);
        OS.QPalette_setColor(p, DISABLED, BASE, 40, 50, 60);
        assertArrayEquals(new int[] {40, 50, 60}, OS.QPalette_color(p, DISABLED, BASE));
        assertArrayEquals(new int[] {1, 2, 3}, OS.QPalette_color(p, ACTIVE, BASE), "one group only");
        assertArrayEquals(new int[] {1, 2, 3}, OS.QPalette_color(p, INACTIVE, BASE));
        assertEquals(SOLID, ResourceProbe.paletteBrush(p, DISABLED, BASE)[0]);
        OS.QPalette_delete(p);
        OS.QPalette_delete(0);
        expectError(1, () -> OS.QPalette_delete(p));
    }

    @Test
    void brushesFromPixmapsNoneAndAnotherPalette() {
        int p = OS.QApplication_nuv_palette_new();
        int pixmap = OS.QIcon_pixmap(OS.QStyle_standardIcon(OS.QApplication_style(), 9), 16, 16);
        OS.QPalette_nuv_setBrush(p, WINDOW, pixmap);
        for (int g : new int[] {ACTIVE, DISABLED, INACTIVE})
            assertArrayEquals(new int[] {TEXTURE, 16, 16}, ResourceProbe.paletteBrush(p, g, WINDOW));
        OS.QPalette_nuv_setBrush(p, WINDOW, 0);
        for (int g : new int[] {ACTIVE, DISABLED, INACTIVE})
            assertEquals(NO_BRUSH, ResourceProbe.paletteBrush(p, g, WINDOW)[0], "0 is no brush");
        int source = OS.QApplication_nuv_palette_new();
        OS.QPalette_setColor(source, ACTIVE, HIGHLIGHT, 7, 8, 9);
        OS.QPalette_setColor(source, DISABLED, HIGHLIGHT, 100, 100, 100);
        OS.QPalette_nuv_copyBrushFromPalette(p, source, HIGHLIGHT);
        for (int g : new int[] {ACTIVE, DISABLED, INACTIVE})
            assertArrayEquals(new int[] {7, 8, 9}, OS.QPalette_color(p, g, HIGHLIGHT), "the current (active) group, to all");
        OS.QPalette_delete(p);
        OS.QPalette_delete(source);
        OS.QPixmap_delete(pixmap);
    }

    @Test
    void groupsAndRolesOutsideQtsAreRefused() {
        int p = OS.QApplication_nuv_palette_new();
        for (int role : new int[] {-1, 21, 1000, Integer.MIN_VALUE}) {
            expectError(1, () -> OS.QPalette_setColor(p, role, 1, 2, 3));
            expectError(1, () -> OS.QPalette_setColor(p, ACTIVE, role, 1, 2, 3));
            expectError(1, () -> OS.QPalette_color(p, ACTIVE, role));
            expectError(1, () -> OS.QPalette_nuv_setBrush(p, role, 0));
            expectError(1, () -> OS.QPalette_nuv_copyBrushFromPalette(p, p, role));
        }
        for (int group : new int[] {-1, 3, 6, Integer.MAX_VALUE}) {
            expectError(1, () -> OS.QPalette_setColor(p, group, TEXT, 1, 2, 3));
            expectError(1, () -> OS.QPalette_color(p, group, TEXT));
        }
        OS.QPalette_setColor(p, 20, 1, 2, 3); // Qt 5's last role
        assertArrayEquals(new int[] {1, 2, 3}, OS.QPalette_color(p, CURRENT, 20));
        OS.QPalette_delete(p);
    }

    @Test
    void badHandlesAreReportedErrors() {
        int stale = OS.QColor_new(1, 2, 3);
        OS.QColor_delete(stale);
        int stalePalette = OS.QApplication_nuv_palette_new();
        OS.QPalette_delete(stalePalette);
        int font = OS.QFont_new();
        int palette = OS.QApplication_nuv_palette_new();
        int color = OS.QColor_new(1, 2, 3);
        Map<String, IntConsumer> colorCalls = new LinkedHashMap<>();
        colorCalls.put("isValid", OS::QColor_isValid);
        colorCalls.put("equals", h -> OS.QColor_equals(h, color));
        colorCalls.put("equals2", h -> OS.QColor_equals(color, h));
        colorCalls.put("red", OS::QColor_red);
        colorCalls.put("green", OS::QColor_green);
        colorCalls.put("blue", OS::QColor_blue);
        colorCalls.put("setRed", h -> OS.QColor_setRed(h, 1));
        colorCalls.put("setGreen", h -> OS.QColor_setGreen(h, 1));
        colorCalls.put("setBlue", h -> OS.QColor_setBlue(h, 1));
        BadHandles.refuse(colorCalls, 0, stale, font, palette, 0x1234567, -1, Integer.MIN_VALUE);
        BadHandles.refuse(Map.of("delete", OS::QColor_delete), stale, font, 0x1234567, -1);
        Map<String, IntConsumer> paletteCalls = new LinkedHashMap<>();
        paletteCalls.put("color", h -> OS.QPalette_color(h, ACTIVE, TEXT));
        paletteCalls.put("setColor", h -> OS.QPalette_setColor(h, TEXT, 1, 2, 3));
        paletteCalls.put("setColor group", h -> OS.QPalette_setColor(h, ACTIVE, TEXT, 1, 2, 3));
        paletteCalls.put("setBrush", h -> OS.QPalette_nuv_setBrush(h, TEXT, 0));
        paletteCalls.put("setBrush pixmap", h -> OS.QPalette_nuv_setBrush(palette, TEXT, h == 0 ? -1 : h));
        paletteCalls.put("copyBrush", h -> OS.QPalette_nuv_copyBrushFromPalette(h, palette, TEXT));
        paletteCalls.put("copyBrush source", h -> OS.QPalette_nuv_copyBrushFromPalette(palette, h, TEXT));
        BadHandles.refuse(paletteCalls, 0, stalePalette, font, color, 0x1234567, -1, Integer.MAX_VALUE);
        BadHandles.refuse(Map.of("delete", OS::QPalette_delete), stalePalette, font, 0x1234567, -1);
        OS.QFont_delete(font);
        OS.QPalette_delete(palette);
        OS.QColor_delete(color);
    }

    @Test
    void failedGettersAnswerTheirFailureValues() {
        int font = OS.QFont_new();
        for (String getter : new String[] {"QColor_red", "QColor_green", "QColor_blue"})
            assertEquals(-1, BadHandles.failedInt(getter, font), getter);
        assertFalse(BadHandles.failedBoolean("QColor_isValid", font));
        OS.QFont_delete(font);
    }
}
