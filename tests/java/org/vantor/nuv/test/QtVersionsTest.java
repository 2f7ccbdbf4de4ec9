package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/**
 * The values Java sees where Qt 6 moved Qt 5's numbers and texts: the same on either build.
 * Java keeps Qt 5's languages, font weights and font description; the icon-size metrics are
 * Qt's own, whichever Qt runs. This class runs unchanged against both.
 */
class QtVersionsTest extends WithApplication {

    @Test
    void languagesKeepQt5sNumbers() {
        // Qt 6 renumbered them alphabetically (German 42 became 94, English 31 became 75)
        Object[][] cases = {{"C", 1}, {"en_US", 31}, {"fr_FR", 37}, {"de_DE", 42}, {"ja_JP", 59},
                            {"nb_NO", 85}, {"fil_PH", 166}, {"pcm_NG", 370}};
        for (Object[] c : cases) {
            int locale = PortProbe.newLocale((String) c[0]);
            assertEquals((int) c[1], OS.QLocale_language(locale), (String) c[0]);
            OS.QLocale_delete(locale);
        }
        int system = OS.QLocale_system();
        assertEquals(1, OS.QLocale_language(system), "the tests run in C.UTF-8");
        OS.QLocale_delete(system);
    }

    @Test
    void fontWeightsKeepQt5sScaleAndBold() {
        // every weight of Qt 5's 0-99 scale comes back as given, through the constructor and the setter
        for (int weight = 0; weight <= 99; weight++) {
            int font = OS.QFont_new("DejaVu Sans", 10, weight, false);
            assertEquals(weight, OS.QFont_weight(font), "made with " + weight);
            OS.QFont_setWeight(font, 99 - weight);
            assertEquals(99 - weight, OS.QFont_weight(font), "set to " + (99 - weight));
            OS.QFont_delete(font);
        }
        // Qt's own bold(): above Medium (57), on either scale
        int[][] bold = {{0, 0}, {25, 0}, {50, 0}, {57, 0}, {58, 1}, {63, 1}, {75, 1}, {87, 1}, {99, 1}};
        for (int[] c : bold) {
            int font = OS.QFont_new("DejaVu Sans", 10, c[0], false);
            assertEquals(c[1] == 1, PortProbe.fontBold(font), "bold at " + c[0]);
            OS.QFont_delete(font);
        }
        int plain = OS.QFont_new();
        assertEquals(50, OS.QFont_weight(plain), "the default font is Normal");
        OS.QFont_delete(plain);
    }

    @Test
    void xFontNamesGiveQt5Weights() {
        Object[][] cases = {{"thin", 0}, {"extralight", 12}, {"light", 25}, {"regular", 50}, {"medium", 57},
                            {"demibold", 63}, {"bold", 75}, {"extrabold", 81}, {"black", 87}};
        for (Object[] c : cases) {
            int font = OS.QFont_new();
            OS.QFont_setRawName(font, "-misc-fixed-" + c[0] + "-i-normal--0-140-75-75-m-0-iso8859-1");
            assertEquals("fixed", OS.QFont_family(font));
            assertEquals((int) c[1], OS.QFont_weight(font), (String) c[0]);
            assertEquals(14, OS.QFont_pointSize(font));
            assertTrue(OS.QFont_italic(font) && OS.QFont_fixedPitch(font));
            OS.QFont_delete(font);
        }
    }

    @Test
    void fontDescriptionsKeepQt5sFormatBothWays() {
        int font = OS.QFont_new("DejaVu Sans", 11, 63, true);
        OS.QFont_setUnderline(font, true);
        String description = PortProbe.fontString(font);
        String[] fields = description.split(",");
        assertEquals(10, fields.length, description);
        assertArrayEquals(new String[] {"DejaVu Sans", "11", "-1"}, java.util.Arrays.copyOf(fields, 3), description);
        assertEquals("63", fields[4], "weight on Qt 5's scale");
        assertEquals("1", fields[5], "italic");
        assertEquals("1", fields[6], "underline");
        int back = PortProbe.fontFromString(description);
        assertNotEquals(0, back);
        assertEquals(description, PortProbe.fontString(back));
        assertEquals(63, OS.QFont_weight(back));
        assertEquals("DejaVu Sans", OS.QFont_family(back));
        assertTrue(OS.QFont_italic(back) && OS.QFont_underline(back));
        // Qt 5's text of a bold serif font reads the same into either Qt
        int serif = PortProbe.fontFromString("Serif,9,-1,5,75,0,0,0,0,0");
        assertEquals(75, OS.QFont_weight(serif));
        assertEquals(9, OS.QFont_pointSize(serif));
        assertFalse(OS.QFont_italic(serif));
        // a family alone, or with its size, is a description too; three fields or no family are not
        int family = PortProbe.fontFromString("Serif,13");
        assertEquals("Serif", OS.QFont_family(family));
        assertEquals(13, OS.QFont_pointSize(family));
        OS.QFont_delete(family);
        for (String broken : new String[] {"a,b,c", ",9,-1,5,75,0,0,0,0,0", "Serif,9,-1,5,75,0,0,0,0,0,x,y"})
            assertEquals(0, PortProbe.fontFromString(broken), broken);
        for (int f : new int[] {font, back, serif}) OS.QFont_delete(f);
    }

    @Test
    void timeEditorsTakeTheCLocalesFormats() {
        String[] expected = {"d MMM yyyy", "HH:mm:ss t", "d MMM yyyy HH:mm:ss"};
        assertArrayEquals(expected, TimeEditProbe.localeFormats(), "Qt's own C locale");
        for (int type = 1; type <= 3; type++)
            assertEquals(expected[type - 1], TimeEditProbe.displayFormat(keep(OS.QNuvTimeEdit_nuv_new(type))), "type " + type);
    }

    @Test
    void iconSizeIdentifiersAreTheRunningQtsOwn() {
        int[] ids = {OS.QStyle_nuv_pm_toolBarIconSize(), OS.QStyle_nuv_pm_listViewIconSize(),
                     OS.QStyle_nuv_pm_iconViewIconSize(), OS.QStyle_nuv_pm_smallIconSize(),
                     OS.QStyle_nuv_pm_largeIconSize(), OS.QStyle_nuv_pm_tabBarIconSize(),
                     OS.QStyle_nuv_pm_messageBoxIconSize(), OS.QStyle_nuv_pm_buttonIconSize()};
        assertArrayEquals(PortProbe.iconSizeMetrics(), ids);
    }

    @Test
    void theOffscreenScreenAndTheDesktopAre800By600() {
        // pinned by the offscreen platform's configuration file (Qt 6 would make it 800x800)
        int desktop = OS.QApplication_desktop();
        assertRect(0, 0, 800, 600, OS.QDesktopWidget_screenGeometry(desktop, -1));
        assertRect(0, 0, 800, 600, OS.QWidget_geometry(desktop));
        assertFalse(OS.QWidget_isVisible(desktop), "the desktop is never shown");
        assertEquals(desktop, OS.QApplication_desktop(), "one desktop for the application");
        int widget = made(OS.QWidget_new(0, 0));
        expectError(1, () -> OS.QDesktopWidget_numScreens(widget));
    }

    @Test
    void regularExpressionsAcceptTheSameLanguage() {
        // QRegExp's syntax where Qt 6 has only QRegularExpression: a whole-text match, '.'
        // across line breaks, Unicode letters and digits in \w and \d
        Object[][] cases = {
            {"[0-9]+", "123", true}, {"[0-9]+", "12a", false}, {".*", "a\nb", true}, {"a.c", "a\nc", true},
            {"\\w+", "\u00e4\u00f6\u00fc\u00df", true}, {"\\d+", "\u0661\u0662", true}, {"\\d{2,3}", "1234", false},
            {"a|b", "ab", false}, {"(ab)*", "abab", true}, {"[A-Z][a-z]*", "Hello", true}, {"\\s*x", " \tx", true},
            {"colou?r", "color", true}, {"[^,]+", "a,b", false}, {"\\bword\\b", "word", true}};
        for (Object[] c : cases) {
            int validator = made(OS.QRegExpValidator_new(0, (String) c[0]));
            assertEquals((boolean) c[2], OS.QValidator_validate(validator, (String) c[1]), c[0] + " on \"" + c[1] + "\"");
        }
    }

    @Test
    void pendingEventsShowAfterAPostAndGoWithProcessing() {
        processEvents();
        processEvents();
        assertFalse(OS.QCoreApplication_hasPendingEvents(app()), "drained");
        int timer = made(OS.QTimer_new());
        OS.QTimer_setSingleShot(timer, true);
        OS.QTimer_start(timer, 0);
        assertTrue(OS.QCoreApplication_hasPendingEvents(app()), "a zero timer is due");
        processUntil(() -> !OS.QCoreApplication_hasPendingEvents(app()), 2000);
        assertFalse(OS.QCoreApplication_hasPendingEvents(app()));
    }
}
