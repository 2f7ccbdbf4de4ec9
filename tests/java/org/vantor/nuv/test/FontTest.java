package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.vantor.nuv.internal.qt.OS;

/** The font cache, QFont and QFontDatabase natives. */
class FontTest extends WithApplication {

    @Test
    void anEqualFontIsReplacedByTheCachedOneWhoseHandleStays() {
        int first = OS.QFont_new("Sans", 11, 50, false);
        assertFalse(OS.NuvFontCache_isCached(first));
        assertEquals(first, OS.NuvFontCache_cache(first), "a new font is cached as it is");
        assertEquals(first, OS.NuvFontCache_cache(first), "a cached font comes back unchanged");
        assertEquals("Sans", OS.QFont_family(first), "and is still alive");
        int second = OS.QFont_new("Sans", 11, 50, false);
        assertTrue(OS.QFont_nuv_equals(first, second));
        assertEquals(first, OS.NuvFontCache_cache(second), "the older, equal font is returned");
        assertTrue(OS.NuvFontCache_isCached(first));
        // the argument was deleted: its handle names nothing now
        expectError(1, () -> OS.QFont_family(second));
        expectError(1, () -> OS.NuvFontCache_isCached(second));
        expectError(1, () -> OS.QFont_delete(second));
        int other = OS.QFont_new("Sans", 12, 50, false);
        assertEquals(other, OS.NuvFontCache_cache(other), "a font that differs is cached beside it");
        assertEquals(0, OS.NuvFontCache_cache(0));
        assertFalse(OS.NuvFontCache_isCached(0));
        expectError(1, () -> OS.QFont_delete(first)); // the cache owns it until the end
        assertEquals(11, OS.QFont_pointSize(first));
    }

    @Test
    void aCachedFontChangedInPlaceIsFoundByItsNewValue() {
        int cached = OS.NuvFontCache_cache(OS.QFont_new("Serif", 17, 50, false));
        OS.QFont_setWeight(cached, 75);
        assertEquals(cached, OS.NuvFontCache_cache(OS.QFont_new("Serif", 17, 75, false)));
        int normal = OS.QFont_new("Serif", 17, 50, false);
        assertEquals(normal, OS.NuvFontCache_cache(normal), "nothing cached has the old value any more");
    }

    @Test
    void equalityWithNoFont() {
        int f = OS.QFont_new();
        assertTrue(OS.QFont_nuv_equals(0, 0));
        assertFalse(OS.QFont_nuv_equals(0, f));
        assertFalse(OS.QFont_nuv_equals(f, 0));
        assertTrue(OS.QFont_nuv_equals(f, f));
        int bold = OS.QFont_new("Sans", 10, 75, false);
        assertFalse(OS.QFont_nuv_equals(f, bold));
        OS.QFont_delete(f);
        OS.QFont_delete(bold);
    }

    @Test
    void propertiesRoundTrip() {
        int f = OS.QFont_new("Monospace", 13, 63, true);
        assertEquals("Monospace", OS.QFont_family(f));
        assertEquals(13, OS.QFont_pointSize(f));
        assertEquals(63, OS.QFont_weight(f));
        assertTrue(OS.QFont_italic(f));
        assertEquals(1, OS.QFont_style(f)); // QFont::StyleItalic
        OS.QFont_setStyle(f, 2); // oblique is italic too
        assertTrue(OS.QFont_italic(f));
        OS.QFont_setStyle(f, 0);
        assertFalse(OS.QFont_italic(f));
        OS.QFont_setWeight(f, 25);
        assertEquals(25, OS.QFont_weight(f));
        OS.QFont_setStyleStrategy(f, 0x0100); // NoAntialias
        assertEquals(0x0100, OS.QFont_styleStrategy(f));
        OS.QFont_setStretch(f, 150);
        assertEquals(150, OS.QFont_stretch(f));
        boolean[] flags = {true, false};
        for (boolean on : flags) {
            OS.QFont_setFixedPitch(f, on);
            OS.QFont_setUnderline(f, on);
            OS.QFont_setOverline(f, on);
            OS.QFont_setStrikeOut(f, on);
            assertEquals(on, OS.QFont_fixedPitch(f));
            assertEquals(on, OS.QFont_underline(f));
            assertEquals(on, OS.QFont_overline(f));
            assertEquals(on, OS.QFont_strikeOut(f));
        }
        OS.QFont_delete(f);
    }

    @Test
    void theDefaultFontHasTheNormalStretch() {
        int[] fonts = {OS.QFont_new(), OS.QApplication_nuv_font_new(), OS.QFont_new("Sans", 9, 50, false)};
        for (int f : fonts) {
            assertEquals(100, OS.QFont_stretch(f));
            OS.QFont_delete(f);
        }
    }

    // name, family, weight, italic, pixel size, decipoints (-1: unchanged)
    @ParameterizedTest
    @CsvSource({
        "'-adobe-helvetica-bold-i-normal--12-120-75-75-p-70-iso8859-1', helvetica, 75, true, -1, 120",
        "'-misc-fixed-medium-r-normal--13-*-*-*-c-70-iso10646-1', fixed, 57, false, 13, -1",
        "'-*-courier-light-o-*-*-*-180-*-*-m-*-*-*', courier, 25, true, -1, 180",
        "'-b&h-lucida-demibold-r', lucida, 63, false, -1, 100",
        "'Liberation Serif', Liberation Serif, 50, false, -1, 100",
        "'-', '-', 50, false, -1, 100",
    })
    void rawNamesAreReadAsXlfdsOrFamilies(String name, String family, int weight, boolean italic, int pixels, int decipoints) {
        int f = OS.QFont_new("Start", 10, 50, false);
        OS.QFont_setRawName(f, name);
        assertEquals(family, OS.QFont_family(f));
        assertEquals(weight, OS.QFont_weight(f));
        assertEquals(italic, OS.QFont_italic(f));
        int[] sizes = ResourceProbe.fontSizes(f);
        assertEquals(pixels, sizes[0], "pixel size");
        if (decipoints > 0) assertEquals(decipoints, sizes[1], "point size");
        OS.QFont_delete(f);
    }

    @Test
    void xlfdSpacingSetsThePitch() {
        int f = OS.QFont_new("Start", 10, 50, false);
        OS.QFont_setRawName(f, "-misc-fixed-medium-r-normal--13-120-75-75-c-70-iso8859-1");
        assertTrue(OS.QFont_fixedPitch(f));
        OS.QFont_setRawName(f, "-adobe-times-medium-r-normal--14-140-75-75-p-74-iso8859-1");
        assertFalse(OS.QFont_fixedPitch(f));
        OS.QFont_delete(f);
    }

    @Test
    void theDatabaseListsFamiliesStylesAndSizes() {
        int db = OS.QFontDatabase_new();
        List<String> families = Arrays.asList(OS.QFontDatabase_families(db));
        assertFalse(families.isEmpty());
        String family = families.get(0);
        String[] styles = OS.QFontDatabase_styles(db, family);
        assertTrue(styles.length > 0, family);
        boolean scalable = OS.QFontDatabase_isScalable(db, family, null);
        assertEquals(scalable, OS.QFontDatabase_isScalable(db, family, ""), "null is the family as a whole");
        assertNotNull(OS.QFontDatabase_heights(db, family, null));
        if (families.contains("DejaVu Sans")) { // fontconfig's usual fallback; Qt reads its styles
            assertTrue(OS.QFontDatabase_bold(db, "DejaVu Sans", "Bold"));
            assertFalse(OS.QFontDatabase_bold(db, "DejaVu Sans", "Book"));
            assertFalse(OS.QFontDatabase_italic(db, "DejaVu Sans", "Bold"));
            assertTrue(OS.QFontDatabase_isScalable(db, "DejaVu Sans", null));
        }
        if (families.contains("DejaVu Serif"))
            assertTrue(OS.QFontDatabase_italic(db, "DejaVu Serif", "Italic"));
        String unknown = "No Such Family 4711";
        assertFalse(families.contains(unknown));
        assertArrayEquals(new int[0], OS.QFontDatabase_heights(db, unknown, null));
        assertArrayEquals(new int[0], OS.QFontDatabase_heights(db, unknown, "Bold"));
        assertFalse(OS.QFontDatabase_isScalable(db, unknown, null));
        assertEquals(0, OS.QFontDatabase_styles(db, unknown).length);
        OS.QFontDatabase_delete(db);
        expectError(1, () -> OS.QFontDatabase_delete(db));
        OS.QFontDatabase_delete(0);
    }

    @Test
    void badHandlesAreReportedErrors() {
        int stale = OS.QFont_new();
        OS.QFont_delete(stale);
        int color = OS.QColor_new();
        int db = OS.QFontDatabase_new();
        int staleDb = OS.QFontDatabase_new();
        OS.QFontDatabase_delete(staleDb);
        Map<String, IntConsumer> fontCalls = new LinkedHashMap<>();
        fontCalls.put("family", OS::QFont_family);
        fontCalls.put("pointSize", OS::QFont_pointSize);
        fontCalls.put("weight", OS::QFont_weight);
        fontCalls.put("setWeight", h -> OS.QFont_setWeight(h, 50));
        fontCalls.put("style", OS::QFont_style);
        fontCalls.put("setStyle", h -> OS.QFont_setStyle(h, 1));
        fontCalls.put("italic", OS::QFont_italic);
        fontCalls.put("styleStrategy", OS::QFont_styleStrategy);
        fontCalls.put("setStyleStrategy", h -> OS.QFont_setStyleStrategy(h, 1));
        fontCalls.put("stretch", OS::QFont_stretch);
        fontCalls.put("setStretch", h -> OS.QFont_setStretch(h, 100));
        fontCalls.put("fixedPitch", OS::QFont_fixedPitch);
        fontCalls.put("setFixedPitch", h -> OS.QFont_setFixedPitch(h, true));
        fontCalls.put("underline", OS::QFont_underline);
        fontCalls.put("setUnderline", h -> OS.QFont_setUnderline(h, true));
        fontCalls.put("overline", OS::QFont_overline);
        fontCalls.put("setOverline", h -> OS.QFont_setOverline(h, true));
        fontCalls.put("strikeOut", OS::QFont_strikeOut);
        fontCalls.put("setStrikeOut", h -> OS.QFont_setStrikeOut(h, true));
        fontCalls.put("setRawName", h -> OS.QFont_setRawName(h, "x"));
        fontCalls.put("equals", h -> OS.QFont_nuv_equals(h, h == 0 ? 1 : h));
        BadHandles.refuse(fontCalls, stale, color, db, 0x1234567, Integer.MAX_VALUE, Integer.MIN_VALUE, -1);
        fontCalls.remove("equals"); // 0 is allowed there
        BadHandles.refuse(fontCalls, 0);
        Map<String, IntConsumer> others = new LinkedHashMap<>();
        others.put("isCached", OS::NuvFontCache_isCached);
        others.put("cache", OS::NuvFontCache_cache);
        others.put("delete", OS::QFont_delete);
        BadHandles.refuse(others, stale, color, db, 0x1234567, -1);
        Map<String, IntConsumer> dbCalls = new LinkedHashMap<>();
        dbCalls.put("families", h -> OS.QFontDatabase_families(h));
        dbCalls.put("styles", h -> OS.QFontDatabase_styles(h, "Sans"));
        dbCalls.put("bold", h -> OS.QFontDatabase_bold(h, "Sans", ""));
        dbCalls.put("italic", h -> OS.QFontDatabase_italic(h, "Sans", ""));
        dbCalls.put("isScalable", h -> OS.QFontDatabase_isScalable(h, "Sans", null));
        dbCalls.put("heights", h -> OS.QFontDatabase_heights(h, "Sans", null));
        dbCalls.put("delete", OS::QFontDatabase_delete);
        BadHandles.refuse(dbCalls, staleDb, color, 0x1234567, -1);
        dbCalls.remove("delete");
        BadHandles.refuse(dbCalls, 0);
        OS.QColor_delete(color);
        OS.QFontDatabase_delete(db);
    }

    @Test
    void failedGettersAnswerTheirFailureValues() {
        int color = OS.QColor_new();
        for (String getter : new String[] {"QFont_pointSize", "QFont_weight", "QFont_style", "QFont_styleStrategy", "QFont_stretch"})
            assertEquals(-1, BadHandles.failedInt(getter, color), getter);
        for (String getter : new String[] {"QFont_italic", "QFont_fixedPitch", "QFont_underline", "NuvFontCache_isCached"})
            assertFalse(BadHandles.failedBoolean(getter, color), getter);
        assertEquals(0, BadHandles.failedInt("NuvFontCache_cache", color));
        OS.QColor_delete(color);
    }
}
