package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.List;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.internal.qt.OS;

/** The QLineEdit natives, validators and input contexts. */
class LineEditTest extends WithApplication {
    private int edit;

    @BeforeEach
    void setUp() {
        edit = made(OS.QLineEdit_new());
    }

    @Test
    void textCaretAndSelection() {
        OS.QLineEdit_setText(edit, "hello world");
        assertEquals("hello world", OS.QLineEdit_text(edit));
        assertEquals(11, OS.QLineEdit_cursorPosition(edit));
        OS.QLineEdit_setCursorPosition(edit, 5);
        OS.QLineEdit_insert(edit, ",");
        assertEquals("hello, world", OS.QLineEdit_text(edit));
        assertEquals(6, OS.QLineEdit_cursorPosition(edit));
        assertEquals(-1, OS.QLineEdit_selectionStart(edit), "no selection");
        OS.QLineEdit_setSelection(edit, 7, 5);
        assertEquals(7, OS.QLineEdit_selectionStart(edit));
        assertEquals("world", OS.QLineEdit_selectedText(edit));
        OS.QLineEdit_setCursorPosition(edit, 0);
        OS.QLineEdit_end(edit, true);
        assertEquals("hello, world", OS.QLineEdit_selectedText(edit), "end with mark selects to the end");
        OS.QLineEdit_setCursorPosition(edit, 2);
        OS.QLineEdit_end(edit, false);
        assertEquals("", OS.QLineEdit_selectedText(edit));
        assertEquals(12, OS.QLineEdit_cursorPosition(edit));
        OS.QLineEdit_selectAll(edit);
        assertEquals(0, OS.QLineEdit_selectionStart(edit));
        assertEquals("hello, world", OS.QLineEdit_selectedText(edit));
        // positions Qt refuses leave everything as it was
        OS.QLineEdit_setSelection(edit, -3, 2);
        OS.QLineEdit_setSelection(edit, 99, 2);
        OS.QLineEdit_setCursorPosition(edit, 99);
        OS.QLineEdit_setCursorPosition(edit, -5);
        assertEquals("hello, world", OS.QLineEdit_text(edit));
        OS.QLineEdit_setText(edit, null);
        assertEquals("", OS.QLineEdit_text(edit));
        OS.QLineEdit_insert(edit, null);
        assertEquals("", OS.QLineEdit_text(edit));
    }

    @Test
    void textChangedCarriesTheTextThroughTheStringSlot() {
        int handler = OS.SignalHandler_new(edit, null, 6001);
        assertTrue(OS.QObject_connect(edit, "textChanged(QString)", handler, "widgetSignal(QString)", 0));
        OS.QLineEdit_setText(edit, "ab");
        OS.QLineEdit_insert(edit, "\u00e9");
        OS.QLineEdit_setText(edit, null);
        List<String> texts = new ArrayList<>();
        for (Display.Event e : display.ofType(edit, 6001)) texts.add(e.text);
        assertEquals(List.of("ab", "ab\u00e9", ""), texts, "an empty text arrives as an empty string, never null");
    }

    @Test
    void cutCopyAndReadOnly() {
        OS.QLineEdit_setText(edit, "keep cut");
        OS.QLineEdit_setSelection(edit, 5, 3);
        OS.QLineEdit_copy(edit);
        assertEquals("keep cut", OS.QLineEdit_text(edit));
        OS.QLineEdit_cut(edit);
        assertEquals("keep ", OS.QLineEdit_text(edit));
        OS.QLineEdit_setReadOnly(edit, true);
        assertTrue(OS.QLineEdit_isReadOnly(edit));
        OS.QLineEdit_setReadOnly(edit, false);
        assertFalse(OS.QLineEdit_isReadOnly(edit));
    }

    @Test
    void maxLengthCutsTheText() {
        assertEquals(32767, OS.QLineEdit_maxLength(edit));
        OS.QLineEdit_setText(edit, "abcdef");
        OS.QLineEdit_setMaxLength(edit, 3);
        assertEquals(3, OS.QLineEdit_maxLength(edit));
        assertEquals("abc", OS.QLineEdit_text(edit));
        OS.QLineEdit_insert(edit, "xyz");
        assertEquals("abc", OS.QLineEdit_text(edit));
        OS.QLineEdit_setMaxLength(edit, -1);
        OS.QLineEdit_setText(edit, "long enough");
        assertNotNull(OS.QLineEdit_text(edit));
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 2, 3})
    void echoModes(int mode) {
        OS.QLineEdit_setText(edit, "secret");
        OS.QLineEdit_setEchoMode(edit, mode);
        assertEquals(mode, OS.QLineEdit_echoMode(edit));
        assertEquals("secret", OS.QLineEdit_text(edit), "the text is the same whatever is shown");
    }

    @Test
    void frameAndAlignment() {
        OS.QLineEdit_setFrame(edit, false);
        assertEquals(0, OS.QObject_property(edit, "frame"));
        OS.QLineEdit_setFrame(edit, true);
        assertEquals(1, OS.QObject_property(edit, "frame"));
        for (int alignment : new int[] {0x2 | 0x80, 0x4 | 0x80, 0x1 | 0x20})
        {
            OS.QLineEdit_setAlignment(edit, alignment);
            assertEquals(alignment, OS.QObject_property(edit, "alignment"));
        }
    }

    @Test
    void theBorderWidthIsTheStylesFrameWidth() {
        assertEquals(1, OS.QLineEdit_nuv_getBorderWidth(edit), "Fusion's default frame width");
        OS.QWidget_setStyleSheet(edit, "QLineEdit { color: blue; }");
        assertEquals(1, OS.QLineEdit_nuv_getBorderWidth(edit), "asked without a widget: the sheet does not count");
    }

    // pixel size of the font, text, contents margins
    @ParameterizedTest
    @CsvSource({"4, '', 0", "6, iii, 0", "14, '', 0", "14, Hello W\u00f6rld, 0", "14, wide text with margins, 3",
        "30, \u65e5\u672c\u8a9e, 2", "60, x, 0"})
    void thePreferredSizeFollowsTheFontMetrics(int pixels, String text, int margin) {
        OS.QWidget_setFont(edit, FormProbe.newPixelFont(pixels));
        OS.QWidget_setContentsMargins(edit, margin, margin + 1, margin + 2, margin + 3);
        OS.QLineEdit_setText(edit, text);
        int spacing = OS.QWidget_QFontMetrics_lineSpacing(edit);
        Point size = OS.QLineEdit_nuv_preferredClientSize(edit);
        assertEquals(FormProbe.advance(edit, text) + 4 + 2 * margin + 2, size.x);
        assertEquals(Math.max(spacing, 14) + 2 + 2 * margin + 4, size.y);
        if (pixels <= 6) assertEquals(16 + 2 * margin + 4, size.y, "a small font still gets 14 pixels, line spacing " + spacing);
    }

    @Test
    void anEmptyEditorWithATenPixelLineSpacing() {
        int pixels = 1;
        for (; pixels < 20; pixels++) {
            OS.QWidget_setFont(edit, FormProbe.newPixelFont(pixels));
            if (OS.QWidget_QFontMetrics_lineSpacing(edit) == 10) break;
        }
        assertEquals(10, OS.QWidget_QFontMetrics_lineSpacing(edit), "a font with a line spacing of 10");
        OS.QWidget_setContentsMargins(edit, 0, 0, 0, 0);
        Point size = OS.QLineEdit_nuv_preferredClientSize(edit);
        assertEquals(4, size.x);
        assertEquals(16, size.y);
    }

    @Test
    void validatorsAcceptOnlyAcceptableTextAndTheEmptyString() {
        int validator = made(OS.QRegExpValidator_new(0, "[0-9]{2,3}"));
        assertEquals(0, OS.QObject_parent(validator));
        String[][] cases = {{"12", "true"}, {"123", "true"}, {"1", "false"}, {"1234", "false"}, {"ab", "false"},
            {"", "true"}, {null, "true"}, {"\u0661\u0662", "false"}};
        for (String[] c : cases)
            assertEquals(Boolean.parseBoolean(c[1]), OS.QValidator_validate(validator, c[0]), "\"" + c[0] + "\"");
        // and a Java regular expression says the same of the acceptable ones
        for (String[] c : cases)
            if (c[0] != null && !c[0].isEmpty()) assertEquals(c[0].matches("[0-9]{2,3}"), OS.QValidator_validate(validator, c[0]));
        int caseSensitive = made(OS.QRegExpValidator_new(0, "abc"));
        assertTrue(OS.QValidator_validate(caseSensitive, "abc"));
        assertFalse(OS.QValidator_validate(caseSensitive, "ABC"));
        int broken = made(OS.QRegExpValidator_new(0, "([unclosed"));
        assertFalse(OS.QValidator_validate(broken, "x"), "an invalid pattern accepts nothing");
        int all = made(OS.QRegExpValidator_new(0, null));
        assertTrue(OS.QValidator_validate(all, ""));
    }

    @Test
    void aLineEditWithAValidatorRefusesInvalidInput() {
        int validator = OS.QRegExpValidator_new(edit, "[0-9]{0,3}");
        assertEquals(edit, OS.QObject_parent(validator));
        OS.QLineEdit_setValidator(edit, validator);
        assertEquals(validator, FormProbe.validator(edit));
        OS.QLineEdit_insert(edit, "12");
        OS.QLineEdit_insert(edit, "x");
        assertEquals("12", OS.QLineEdit_text(edit));
        OS.QLineEdit_insert(edit, "3");
        OS.QLineEdit_insert(edit, "4");
        assertEquals("123", OS.QLineEdit_text(edit));
        OS.QLineEdit_setValidator(edit, 0);
        assertEquals(0, FormProbe.validator(edit));
        OS.QLineEdit_insert(edit, "x");
        assertEquals("123x", OS.QLineEdit_text(edit));
        expectError(1, () -> OS.QLineEdit_setValidator(edit, edit));
        OS.QObject_delete(edit);
        assertFalse(Probe.isAlive(validator), "a validator goes with its parent");
        expectError(1, () -> OS.QValidator_validate(validator, "1"));
    }

    @Test
    void noInputContextsInQt5() {
        for (String language : new String[] {"en", "ja_JP", "zh", "", null})
            assertNull(OS.QInputContextFactory_nuv_key(language));
        assertEquals(0, OS.QInputContextFactory_create("ibus", 0));
        assertEquals(0, OS.QInputContextFactory_create("xim", edit));
        assertEquals(0, OS.QInputContextFactory_create(null, 0));
        int dead = OS.QLineEdit_new();
        OS.QObject_delete(dead);
        for (int bad : new int[] {0x7654321, -1, dead}) expectError(1, () -> OS.QInputContextFactory_create("ibus", bad));
    }

    @Test
    void badHandlesReportErrorOne() {
        int dead = OS.QLineEdit_new();
        OS.QObject_delete(dead);
        int textEdit = made(OS.QTextEdit_new());
        IntConsumer[] calls = {
            h -> OS.QLineEdit_text(h), h -> OS.QLineEdit_setText(h, "x"), h -> OS.QLineEdit_insert(h, "x"),
            h -> OS.QLineEdit_selectedText(h), h -> OS.QLineEdit_cut(h), h -> OS.QLineEdit_copy(h),
            h -> OS.QLineEdit_selectAll(h), h -> OS.QLineEdit_end(h, true), h -> OS.QLineEdit_cursorPosition(h),
            h -> OS.QLineEdit_setCursorPosition(h, 0), h -> OS.QLineEdit_selectionStart(h),
            h -> OS.QLineEdit_setSelection(h, 0, 1), h -> OS.QLineEdit_maxLength(h), h -> OS.QLineEdit_setMaxLength(h, 1),
            h -> OS.QLineEdit_echoMode(h), h -> OS.QLineEdit_setEchoMode(h, 0), h -> OS.QLineEdit_isReadOnly(h),
            h -> OS.QLineEdit_setReadOnly(h, true), h -> OS.QLineEdit_setFrame(h, true), h -> OS.QLineEdit_setAlignment(h, 1),
            h -> OS.QLineEdit_setValidator(h, 0), h -> OS.QLineEdit_nuv_getBorderWidth(h),
            h -> OS.QLineEdit_nuv_preferredClientSize(h), h -> OS.QValidator_validate(h, "x"),
            h -> OS.QValidator_validate(h, ""),
        };
        BadHandles.refuse(calls, 0, -1, 0x7654321, dead, textEdit, OS.QApplication_nuv_font_new());
        for (int bad : new int[] {-1, 0x7654321, dead, OS.QApplication_nuv_font_new()}) {
            expectError(1, () -> OS.QRegExpValidator_new(bad, "x"));
            expectError(1, () -> OS.QLineEdit_setValidator(edit, bad));
        }
    }
}
