package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import java.util.Map;
import java.util.function.IntSupplier;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.NUV;
import org.vantor.nuv.internal.qt.OS;

/**
 * Editor formats against Qt's own QLocale, and date-times that come back as Java gave them, in
 * whatever locale and time zone the JVM runs: under ctest's C.UTF-8 here, and in child JVMs with
 * other locales and zones (TimeEditLocaleTest). EXPECTED_FORMATS and EXPECTED_UTC_OFFSETS, when
 * set, say what the child's environment must give, so that a locale or zone that did not take
 * effect fails instead of passing as C and UTC.
 */
class TimeEditFormatTest extends WithApplication {
    static final Map<String, String> KNOWN_FORMATS = Map.of(
        "C.UTF-8", "d MMM yyyy|HH:mm:ss t|d MMM yyyy HH:mm:ss",
        "de_DE.UTF-8", "dd.MM.yy|HH:mm:ss t|dd.MM.yy HH:mm");
    static final int[] SUMMER = {2024, 7, 1, 12, 30, 5}, WINTER = {2024, 1, 15, 23, 59, 59};

    @Test
    void theEditorTypesTakeTheirFormatsFromQtsLocale() {
        String[] oracle = TimeEditProbe.localeFormats();
        String expected = System.getenv("EXPECTED_FORMATS");
        if (expected == null) expected = KNOWN_FORMATS.get(System.getenv("LANG"));
        if (expected != null) assertEquals(expected, String.join("|", oracle), "the locale took effect");
        for (int type = 1; type <= 3; type++) {
            int edit = keep(OS.QNuvTimeEdit_nuv_new(type));
            assertEquals(oracle[type - 1], TimeEditProbe.displayFormat(edit), "type " + type);
        }
        String plain = TimeEditProbe.displayFormat(keep(OS.QDateTimeEdit_new()));
        for (int other : new int[] {0, 4, -1, Integer.MAX_VALUE})
            assertEquals(plain, TimeEditProbe.displayFormat(keep(OS.QNuvTimeEdit_nuv_new(other))), "type " + other);
    }

    @Test
    void timeSpecsOfEveryKind() {
        // 0 local time, 1 UTC
        assertEquals(1, TimeEditProbe.timeSpec(keep(OS.QDateTimeEdit_new())));
        assertEquals(1, TimeEditProbe.timeSpec(keep(OS.QNuvTimeEdit_nuv_new(1))));
        assertEquals(0, TimeEditProbe.timeSpec(keep(OS.QNuvTimeEdit_nuv_new(2))), "the time editor keeps local time");
        assertEquals(1, TimeEditProbe.timeSpec(keep(OS.QNuvTimeEdit_nuv_new(3))));
        assertEquals(0, TimeEditProbe.timeSpec(keep(OS.QNuvTimeEdit_nuv_new(0))));
        assertEquals(1, TimeEditProbe.timeSpec(keep(OS.QOffsetTimeEdit_new())));
    }

    @Test
    void theZoneTookEffect() {
        String expected = System.getenv("EXPECTED_UTC_OFFSETS");
        if (expected == null) expected = System.getenv("TZ") == null ? "0,0" : null;
        if (expected == null) return;
        assertEquals(expected, TimeEditProbe.utcOffset(SUMMER) + "," + TimeEditProbe.utcOffset(WINTER));
    }

    @Test
    void theSixValuesComeBackForEveryKind() {
        Map<String, IntSupplier> kinds = Map.of(
            "QDateTimeEdit", OS::QDateTimeEdit_new,
            "type 0", () -> OS.QNuvTimeEdit_nuv_new(0),
            "date", () -> OS.QNuvTimeEdit_nuv_new(1),
            "time", () -> OS.QNuvTimeEdit_nuv_new(2),
            "date and time", () -> OS.QNuvTimeEdit_nuv_new(3));
        int[][] values = {SUMMER, WINTER, {1999, 12, 31, 0, 0, 0}, {2024, 2, 29, 6, 7, 8},
                          {2038, 1, 19, 3, 14, 8}, {1970, 1, 1, 0, 0, 0}, {2000, 10, 29, 2, 30, 0},
                          // the edges of Qt 6.4's recursion in Newfoundland: without the guard the
                          // child JVM of TimeEditLocaleTest dies of a stack overflow here
                          {2024, 1, 15, 0, 0, 1}, {2024, 1, 15, 3, 29, 59}, {2024, 1, 15, 3, 30, 0}};
        kinds.forEach((name, make) -> {
            int edit = keep(make.getAsInt());
            for (int[] v : values) {
                if (!refused(edit, v, () -> OS.QDateTimeEdit_nuv_setDateTime(edit, v)))
                    assertArrayEquals(v, OS.QDateTimeEdit_nuv_dateTime(edit), name + " set as a whole");
            }
            for (int[] v : values) {
                boolean date = refused(edit, v, () -> OS.QDateTimeEdit_nuv_setDate(edit, new int[] {v[0], v[1], v[2]}));
                boolean time = refused(edit, v, () -> OS.QDateTimeEdit_nuv_setTime(edit, new int[] {v[3], v[4], v[5]}));
                if (!date && !time) assertArrayEquals(v, OS.QDateTimeEdit_nuv_dateTime(edit), name + " set by date and time");
            }
        });
    }

    /**
     * Sets a value; true when the library refused it. Qt 6.4's parser recurses without end on
     * its own text of local times between midnight and the zone's offset in zones west of UTC
     * with a half-hour offset ("t" section, TZ=NST3:30: 00:00:01 to 03:29:59): only there may
     * a value be refused, as error 1 with the editor left as it was. Qt 5 shows every value.
     */
    private static boolean refused(int edit, int[] value, Runnable set) {
        int[] before = OS.QDateTimeEdit_nuv_dateTime(edit);
        try {
            set.run();
            return false;
        } catch (NUV.NativeError e) {
            assertEquals(1, e.code);
            String what = java.util.Arrays.toString(value);
            assertTrue(PortProbe.qtMajorVersion() >= 6, "refused on Qt 5: " + what);
            int offset = TimeEditProbe.utcOffset(value);
            assertTrue(offset < 0 && offset % 3600 != 0, "refused in a zone Qt reads back: " + what);
            assertArrayEquals(before, OS.QDateTimeEdit_nuv_dateTime(edit), "a refused value leaves the editor as it was");
            return true;
        }
    }
}
