package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.TreeMap;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/** The QTextEdit natives: text, caret and selection as positions, and the visual-line views. */
class TextEditTest extends WithApplication {
    static final String LOREM = "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
            + "incididunt ut labore et dolore magna aliqua.";

    private int edit, bar;

    @BeforeEach
    void setUp() {
        edit = shownEditor(220, 120);
        bar = OS.QAbstractScrollArea_verticalScrollBar(edit);
    }

    int editor() {
        int e = OS.QTextEdit_new();
        made(e);
        OS.QWidget_setFont(e, FormProbe.newPixelFont(14));
        return e;
    }

    int shownEditor(int width, int height) {
        int e = editor();
        OS.QWidget_resize(e, width, height);
        OS.QWidget_setVisible(e, true);
        processEvents();
        return e;
    }

    /**
     * The visual lines as the caret shows them, without the line helpers: the distinct document
     * tops of the cursor rectangle while the caret walks every position of the text.
     */
    static final class CaretLines {
        final TreeMap<Integer, Integer> heightByTop = new TreeMap<>();
        final int[] topOf;

        CaretLines(int edit) {
            int bar = OS.QAbstractScrollArea_verticalScrollBar(edit), scrolled = OS.QScrollBar_value(bar);
            int end = OS.QTextEdit_nuv_getCharCount(edit);
            topOf = new int[end + 1];
            for (int p = 0; p <= end; p++) {
                OS.QTextEdit_nuv_setCursorPosition(edit, p, true);
                Rectangle r = OS.QTextEdit_cursorRect(edit);
                topOf[p] = r.y + OS.QScrollBar_value(bar);
                heightByTop.put(topOf[p], r.height);
            }
            OS.QScrollBar_setValue(bar, scrolled);
        }

        int count() { return heightByTop.size(); }
        int lineOf(int position) { return heightByTop.headMap(topOf[position]).size(); }
        int top(int line) { return new ArrayList<>(heightByTop.keySet()).get(line); }
        int height(int line) { return heightByTop.get(top(line)); }
    }

    static String paragraphs(int n) {
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < n; i++) {
            if (i > 0) s.append('\n');
            s.append(i % 4 == 2 ? "" : i + " " + LOREM.substring(0, 20 + (i * 37) % (LOREM.length() - 20)));
        }
        return s.toString();
    }

    @ParameterizedTest
    @ValueSource(strings = {"", "one line", LOREM, LOREM + "\n\n" + LOREM + "\nshort",
        "Unbreakablewordthatislongerthantheeditoriswideandthensome and more",
        "\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8\u304c\u6298\u308a\u8fd4\u3055\u308c\u308b\u3002\ud83d\ude00 \u00e9t\u00e9 " + LOREM,
        "tabs\tand\ttabs\n\n\n"})
    void lineCountAndCaretLinesAgreeWithTheCaret(String text) {
        OS.QTextEdit_setPlainText(edit, text);
        processEvents();
        CaretLines lines = new CaretLines(edit);
        assertEquals(lines.count(), OS.QTextEdit_nuv_getLineCount(edit));
        for (int p = 0; p < lines.topOf.length; p++) {
            OS.QTextEdit_nuv_setCursorPosition(edit, p, true);
            assertEquals(lines.lineOf(p), OS.QTextEdit_nuv_getCaretLineNumber(edit), "caret at " + p);
        }
    }

    @Test
    void aThreeLineParagraphAndAOneLineParagraph() {
        // as many words as make three lines at this width, by the caret's account
        String[] words = LOREM.split(" ");
        String paragraph = words[0];
        for (int i = 1; ; i++) {
            String longer = paragraph + " " + words[i % words.length];
            OS.QTextEdit_setPlainText(edit, longer);
            if (new CaretLines(edit).count() > 3) break;
            paragraph = longer;
        }
        OS.QTextEdit_setPlainText(edit, paragraph + "\nshort");
        assertEquals(4, new CaretLines(edit).count());
        assertEquals(4, OS.QTextEdit_nuv_getLineCount(edit));
        OS.QTextEdit_nuv_setCursorPosition(edit, paragraph.length() + 3, true);
        assertEquals(3, OS.QTextEdit_nuv_getCaretLineNumber(edit));
        OS.QTextEdit_nuv_setCursorPosition(edit, paragraph.length(), true);
        assertEquals(2, OS.QTextEdit_nuv_getCaretLineNumber(edit), "the end of the paragraph is on its last line");
    }

    @Test
    void anEmptyEditorHasOneLine() {
        assertEquals(1, OS.QTextEdit_nuv_getLineCount(edit));
        assertEquals(0, OS.QTextEdit_nuv_getCaretLineNumber(edit));
        assertEquals(0, OS.QTextEdit_nuv_getTopIndex(edit));
        assertEquals(new CaretLines(edit).height(0), OS.QTextEdit_nuv_getLineHeight(edit));
        assertEquals(0, OS.QTextEdit_nuv_getCharCount(edit));
    }

    @Test
    void aNeverShownEditorCountsItsBlocks() {
        int hidden = editor();
        OS.QTextEdit_setPlainText(hidden, LOREM + "\n" + LOREM + "\n\n" + LOREM);
        assertEquals(4, FormProbe.blockCount(hidden));
        assertEquals(4, OS.QTextEdit_nuv_getLineCount(hidden));
        OS.QTextEdit_nuv_setCursorPosition(hidden, LOREM.length() + 5, true);
        assertEquals(1, OS.QTextEdit_nuv_getCaretLineNumber(hidden));
        assertEquals(0, OS.QTextEdit_nuv_getTopIndex(hidden));
        OS.QTextEdit_nuv_setTopIndex(hidden, 3);
        OS.QTextEdit_nuv_setTopIndex(hidden, 99);
        OS.QTextEdit_nuv_getLineHeight(hidden);
    }

    @Test
    void aLongDocumentIsCountedAsFarAsQtHasLaidItOut() {
        int blocks = 4000;
        OS.QTextEdit_setPlainText(edit, paragraphs(blocks));
        // Qt lays the first part out now and the rest later, on its timer
        int atOnce = OS.QTextEdit_nuv_getLineCount(edit);
        assertTrue(atOnce >= blocks, "every block counts at least one line: " + atOnce);
        // the caret made visible at the end needs the whole document laid out
        OS.QTextEdit_nuv_setCursorPosition(edit, OS.QTextEdit_nuv_getCharCount(edit), true);
        int all = OS.QTextEdit_nuv_getLineCount(edit);
        assertTrue(all > atOnce, atOnce + " lines at once, " + all + " when laid out");
        assertEquals(all - 1, OS.QTextEdit_nuv_getCaretLineNumber(edit), "the caret on the last line");
        processEvents();
        assertEquals(all, OS.QTextEdit_nuv_getLineCount(edit));
    }

    @Test
    void theTopIndexCountsALineHalfScrolledAwayAsGone() {
        OS.QTextEdit_setPlainText(edit, paragraphs(12));
        // a font whose lines are an even number of pixels high, so that half a line is whole
        for (int size = 14; new CaretLines(edit).height(0) % 2 != 0; size++) {
            OS.QWidget_setFont(edit, FormProbe.newPixelFont(size));
            processEvents();
        }
        CaretLines lines = new CaretLines(edit);
        int max = FormProbe.range(bar)[1];
        assertTrue(max > 3 * lines.height(0), "the text is taller than the editor");
        int checked = 0;
        for (int i = 0; i < lines.count(); i++) {
            int top = lines.top(i), h = lines.height(i);
            if (top + h > max) break;
            assertEquals(0, h % 2, "line " + i + " as high as the first");
            int[][] cases = {{top, i}, {top + h / 2 - 1, i}, {top + h / 2, i + 1}, {top + h - 1, i + 1}};
            for (int[] c : cases) {
                if (c[0] <= 0) continue;
                OS.QScrollBar_setValue(bar, c[0]);
                assertEquals(c[0], OS.QScrollBar_value(bar));
                assertEquals(c[1], OS.QTextEdit_nuv_getTopIndex(edit), "line " + i + " scrolled to " + c[0]);
            }
            checked++;
        }
        assertTrue(checked > 5, "lines checked: " + checked);
        OS.QScrollBar_setValue(bar, 0);
        assertEquals(0, OS.QTextEdit_nuv_getTopIndex(edit));
    }

    @Test
    void setTopIndexScrollsToTheLineAndIgnoresLinesThatDoNotExist() {
        OS.QTextEdit_setPlainText(edit, paragraphs(12));
        processEvents();
        CaretLines lines = new CaretLines(edit);
        int max = FormProbe.range(bar)[1];
        for (int i = 1; i < lines.count(); i++) {
            OS.QTextEdit_nuv_setTopIndex(edit, i);
            assertEquals(Math.min(lines.top(i), max), OS.QScrollBar_value(bar), "line " + i);
            if (lines.top(i) <= max) assertEquals(i, OS.QTextEdit_nuv_getTopIndex(edit));
        }
        OS.QTextEdit_nuv_setTopIndex(edit, 3);
        int at = OS.QScrollBar_value(bar);
        assertTrue(at > 0);
        for (int beyond : new int[] {lines.count(), lines.count() + 100, Integer.MAX_VALUE, -1, Integer.MIN_VALUE}) {
            OS.QTextEdit_nuv_setTopIndex(edit, beyond);
            assertEquals(at, OS.QScrollBar_value(bar), "index " + beyond);
        }
        OS.QTextEdit_nuv_setTopIndex(edit, 0);
        assertEquals(0, OS.QScrollBar_value(bar));
    }

    @Test
    void blocksWhoseLinesAreGoneCountOneLineAndHaveNoLineHeight() {
        OS.QTextEdit_setPlainText(edit, paragraphs(8));
        processEvents();
        CaretLines lines = new CaretLines(edit);
        int thirdBlock = paragraphs(2).length() + 1;
        int thirdTop = lines.topOf[thirdBlock];
        OS.QTextEdit_nuv_setCursorPosition(edit, thirdBlock, true);
        OS.QScrollBar_setValue(bar, 0);
        FormProbe.clearLayouts(edit);
        assertEquals(0, OS.QTextEdit_nuv_getLineHeight(edit), "no line 0 to ask");
        assertEquals(8, OS.QTextEdit_nuv_getLineCount(edit));
        assertEquals(2, OS.QTextEdit_nuv_getCaretLineNumber(edit));
        assertEquals(0, OS.QTextEdit_nuv_getTopIndex(edit));
        OS.QTextEdit_nuv_setTopIndex(edit, 2);
        assertEquals(Math.min(thirdTop, FormProbe.range(bar)[1]), OS.QScrollBar_value(bar), "the block's top");
        OS.QTextEdit_nuv_getTopIndex(edit);
        OS.QTextEdit_nuv_setTopIndex(edit, 8);
        OS.QTextEdit_nuv_preferredClientSize(edit, -1);
        processEvents();
    }

    @Test
    void theLineHeightIsTheFirstLineOfTheCaretsBlock() {
        OS.QTextEdit_setPlainText(edit, LOREM + "\nx");
        int big = FormProbe.newPixelFont(30);
        CaretLines lines = new CaretLines(edit);
        OS.QTextEdit_nuv_setCursorPosition(edit, LOREM.length() - 1, true);
        assertEquals(lines.height(0), OS.QTextEdit_nuv_getLineHeight(edit));
        OS.QWidget_setFont(edit, big);
        processEvents();
        assertEquals(new CaretLines(edit).height(0), OS.QTextEdit_nuv_getLineHeight(edit));
        assertTrue(OS.QTextEdit_nuv_getLineHeight(edit) > lines.height(0));
    }

    @Test
    void selectionAsPositions() {
        OS.QTextEdit_setPlainText(edit, "first\nsecond");
        OS.QTextEdit_nuv_setCursorPosition(edit, 2, true);
        assertEquals(2, OS.QTextEdit_nuv_getCaretPosition(edit));
        assertEquals("", OS.QTextEdit_nuv_getSelectionText(edit));
        OS.QTextEdit_nuv_setCursorPosition(edit, 7, false);
        assertEquals(2, OS.QTextEdit_nuv_selectionStart(edit));
        assertEquals(7, OS.QTextEdit_nuv_selectionEnd(edit));
        assertEquals(7, OS.QTextEdit_nuv_getCaretPosition(edit));
        assertEquals("rst\ns", OS.QTextEdit_nuv_getSelectionText(edit), "paragraphs joined by a line break");
        OS.QTextEdit_nuv_setCursorPosition(edit, 1, false);
        assertEquals(1, OS.QTextEdit_nuv_selectionStart(edit));
        assertEquals(2, OS.QTextEdit_nuv_selectionEnd(edit), "the anchor stays");
        OS.QTextEdit_nuv_selectAll(edit);
        assertEquals(0, OS.QTextEdit_nuv_selectionStart(edit));
        assertEquals(12, OS.QTextEdit_nuv_selectionEnd(edit));
        assertEquals("first\nsecond", OS.QTextEdit_nuv_getSelectionText(edit));
        OS.QTextEdit_nuv_clearSelection(edit);
        assertEquals(12, OS.QTextEdit_nuv_selectionStart(edit));
        assertEquals(12, OS.QTextEdit_nuv_selectionEnd(edit));
        for (int outside : new int[] {-1, 13, Integer.MAX_VALUE}) {  // Qt refuses them; the caret stays
            OS.QTextEdit_nuv_setCursorPosition(edit, outside, false);
            assertEquals(12, OS.QTextEdit_nuv_getCaretPosition(edit));
        }
    }

    @Test
    void cutAndCopyTakeTheSelection() {
        OS.QTextEdit_setPlainText(edit, "keep cut keep");
        OS.QTextEdit_nuv_setCursorPosition(edit, 5, true);
        OS.QTextEdit_nuv_setCursorPosition(edit, 9, false);
        OS.QTextEdit_copy(edit);
        assertEquals("keep cut keep", OS.QTextEdit_toPlainText(edit));
        OS.QTextEdit_cut(edit);
        assertEquals("keep keep", OS.QTextEdit_toPlainText(edit));
        OS.QTextEdit_setReadOnly(edit, true);
        assertTrue(OS.QTextEdit_isReadOnly(edit));
        OS.QTextEdit_nuv_selectAll(edit);
        OS.QTextEdit_cut(edit);
        assertEquals("keep keep", OS.QTextEdit_toPlainText(edit), "a read-only editor keeps its text");
        OS.QTextEdit_setReadOnly(edit, false);
        assertFalse(OS.QTextEdit_isReadOnly(edit));
    }

    @Test
    void textInAndOut() {
        OS.QTextEdit_setHtml(edit, "<p><b>bold</b> and <i>it\u00e4lic</i></p><p>second</p>");
        assertEquals("bold and it\u00e4lic\nsecond", OS.QTextEdit_toPlainText(edit));
        OS.QTextEdit_setPlainText(edit, "<b>not html</b>");
        assertEquals("<b>not html</b>", OS.QTextEdit_toPlainText(edit));
        OS.QTextEdit_nuv_setCursorPosition(edit, 3, true);
        OS.QTextEdit_insertPlainText(edit, "\ud83d\ude00");
        assertEquals("<b>\ud83d\ude00not html</b>", OS.QTextEdit_toPlainText(edit));
        assertEquals(5, OS.QTextEdit_nuv_getCaretPosition(edit), "positions count UTF-16 units");
        assertEquals(17, OS.QTextEdit_nuv_getCharCount(edit));
        for (IntConsumer clear : new IntConsumer[] {
                e -> OS.QTextEdit_setPlainText(e, null), e -> OS.QTextEdit_setHtml(e, null)}) {
            OS.QTextEdit_setPlainText(edit, "x");
            clear.accept(edit);
            assertEquals("", OS.QTextEdit_toPlainText(edit));
        }
        OS.QTextEdit_insertPlainText(edit, null);
        OS.QTextEdit_nuv_append(edit, null);
        assertEquals("", OS.QTextEdit_toPlainText(edit));
    }

    @Test
    void aTableCountsTheLinesOfItsCells() {
        OS.QTextEdit_setHtml(edit, "<p>before</p><table border=1><tr><td>a</td><td>" + LOREM
                + "</td></tr><tr><td>c</td><td>d</td></tr></table><p>after</p>");
        processEvents();
        int lines = OS.QTextEdit_nuv_getLineCount(edit);
        assertTrue(lines >= 7, "before, four cells (one wrapped), after and the blocks around the table: " + lines);
        OS.QTextEdit_nuv_setCursorPosition(edit, OS.QTextEdit_nuv_getCharCount(edit), true);
        assertEquals(lines - 1, OS.QTextEdit_nuv_getCaretLineNumber(edit));
        for (int index = 0; index < lines; index++) {
            OS.QTextEdit_nuv_setTopIndex(edit, index);
            int top = OS.QTextEdit_nuv_getTopIndex(edit);
            assertTrue(top >= 0 && top < lines, "top " + top);
        }
    }

    @Test
    void appendContinuesTheLastParagraph() {
        OS.QTextEdit_setPlainText(edit, "ab\ncd");
        OS.QTextEdit_nuv_setCursorPosition(edit, 1, true);
        OS.QTextEdit_nuv_append(edit, "ef");
        assertEquals("ab\ncdef", OS.QTextEdit_toPlainText(edit));
        assertEquals(2, FormProbe.blockCount(edit));
        assertEquals(7, OS.QTextEdit_nuv_getCaretPosition(edit), "the caret ends after the appended text");
        OS.QTextEdit_nuv_append(edit, "\nnext");
        assertEquals("ab\ncdef\nnext", OS.QTextEdit_toPlainText(edit));
        assertEquals(12, OS.QTextEdit_nuv_getCaretPosition(edit));
    }

    @Test
    void preferredSizeKeepsTheTextWidth() {
        OS.QTextEdit_setPlainText(edit, LOREM + "\n" + LOREM);
        processEvents();
        double width = FormProbe.textWidth(edit);
        Point natural = OS.QTextEdit_nuv_preferredClientSize(edit, -1);
        assertEquals(width, FormProbe.textWidth(edit));
        Point narrow = OS.QTextEdit_nuv_preferredClientSize(edit, 80);
        assertEquals(width, FormProbe.textWidth(edit));
        Point wide = OS.QTextEdit_nuv_preferredClientSize(edit, 100000);
        assertTrue(narrow.y > natural.y && natural.x > 80, natural + " against " + narrow);
        assertEquals(100000, wide.x, "as wide as asked");
        // past 2^25 pixels Qt's fixed-point layout would overflow into a negative width
        for (int huge : new int[] {16777215, 1 << 25, 1 << 26, Integer.MAX_VALUE}) {
            Point p = OS.QTextEdit_nuv_preferredClientSize(edit, huge);
            assertArrayEquals(new int[] {16777215, wide.y}, new int[] {p.x, p.y}, "hint " + huge);
        }
        Point none = OS.QTextEdit_nuv_preferredClientSize(edit, 0);
        assertTrue(none.y > narrow.y, "a zero width breaks at every chance: " + none);
        assertEquals(natural.x, OS.QTextEdit_nuv_preferredClientSize(edit, Integer.MIN_VALUE).x, "any negative hint is none");
        assertEquals(width, FormProbe.textWidth(edit));
        assertEquals(new CaretLines(edit).count(), OS.QTextEdit_nuv_getLineCount(edit), "laid out at the editor's width again");
    }

    @Test
    void linkAndCapitalizationFormatTheTextTypedNext() {
        OS.QTextEdit_setPlainText(edit, "plain ");
        OS.QTextEdit_nuv_setCursorPosition(edit, 6, true);
        OS.QTextEdit_nuv_setHref(edit);
        OS.QTextEdit_insertPlainText(edit, "link");
        int[] link = FormProbe.charFormat(edit, 7);
        assertEquals(1, link[0]);
        assertEquals(FormProbe.linkColor(edit), link[1]);
        assertEquals(0, FormProbe.charFormat(edit, 2)[0], "the text before keeps its format");
        OS.QTextEdit_nuv_setCursorPosition(edit, 0, true);
        OS.QTextEdit_nuv_setCursorPosition(edit, 5, false);
        OS.QTextEdit_nuv_setCapitalization(edit, 3); // small caps, on the selection
        assertEquals(3, FormProbe.charFormat(edit, 2)[2]);
        assertEquals(0, FormProbe.charFormat(edit, 7)[2]);
    }

    @Test
    void alignmentWrappingAndTheCursorRectangle() {
        OS.QTextEdit_setPlainText(edit, "ab");
        OS.QTextEdit_nuv_setCursorPosition(edit, 0, true);
        int left = OS.QTextEdit_cursorRect(edit).x;
        OS.QTextEdit_setAlignment(edit, 2); // AlignRight
        assertTrue(OS.QTextEdit_cursorRect(edit).x > left + 100, "the caret moves right with the text");
        OS.QTextEdit_setAlignment(edit, 1);
        OS.QTextEdit_setPlainText(edit, LOREM);
        int wrapped = OS.QTextEdit_nuv_getLineCount(edit);
        assertTrue(wrapped > 1);
        OS.QTextEdit_setLineWrapMode(edit, 0); // NoWrap
        assertEquals(0, OS.QObject_property(edit, "lineWrapMode"));
        assertEquals(1, OS.QTextEdit_nuv_getLineCount(edit));
        OS.QTextEdit_setLineWrapMode(edit, 1);
        assertEquals(wrapped, OS.QTextEdit_nuv_getLineCount(edit));

        OS.QTextEdit_setPlainText(edit, paragraphs(12));
        OS.QTextEdit_nuv_setCursorPosition(edit, OS.QTextEdit_nuv_getCharCount(edit), true);
        OS.QTextEdit_nuv_setTopIndex(edit, 0);
        OS.QTextEdit_ensureCursorVisible(edit);
        Rectangle caret = OS.QTextEdit_cursorRect(edit);
        assertTrue(OS.QScrollBar_value(bar) > 0);
        Point viewport = OS.QWidget_size(OS.QAbstractScrollArea_viewPort(edit));
        assertTrue(caret.y >= 0 && caret.y + caret.height <= viewport.y, caret + " inside " + viewport);
    }

    @Test
    void badHandlesReportErrorOne() {
        int dead = OS.QTextEdit_new();
        OS.QObject_delete(dead);
        int lineEdit = OS.QLineEdit_new();
        made(lineEdit);
        IntConsumer[] calls = {
            h -> OS.QTextEdit_setPlainText(h, "x"), h -> OS.QTextEdit_setHtml(h, "x"),
            h -> OS.QTextEdit_insertPlainText(h, "x"), h -> OS.QTextEdit_toPlainText(h), h -> OS.QTextEdit_nuv_append(h, "x"),
            h -> OS.QTextEdit_copy(h), h -> OS.QTextEdit_cut(h), h -> OS.QTextEdit_isReadOnly(h),
            h -> OS.QTextEdit_setReadOnly(h, true), h -> OS.QTextEdit_setLineWrapMode(h, 0),
            h -> OS.QTextEdit_setAlignment(h, 1), h -> OS.QTextEdit_ensureCursorVisible(h), h -> OS.QTextEdit_cursorRect(h),
            h -> OS.QTextEdit_nuv_getCaretPosition(h), h -> OS.QTextEdit_nuv_setCursorPosition(h, 0, true),
            h -> OS.QTextEdit_nuv_selectionStart(h), h -> OS.QTextEdit_nuv_selectionEnd(h), h -> OS.QTextEdit_nuv_selectAll(h),
            h -> OS.QTextEdit_nuv_clearSelection(h), h -> OS.QTextEdit_nuv_getSelectionText(h),
            h -> OS.QTextEdit_nuv_getCharCount(h), h -> OS.QTextEdit_nuv_getLineCount(h),
            h -> OS.QTextEdit_nuv_getCaretLineNumber(h), h -> OS.QTextEdit_nuv_getTopIndex(h),
            h -> OS.QTextEdit_nuv_setTopIndex(h, 1), h -> OS.QTextEdit_nuv_getLineHeight(h),
            h -> OS.QTextEdit_nuv_preferredClientSize(h, -1), h -> OS.QTextEdit_nuv_setHref(h),
            h -> OS.QTextEdit_nuv_setCapitalization(h, 1),
        };
        BadHandles.refuse(calls, 0, -1, 0x7654321, dead, lineEdit, OS.QApplication_nuv_font_new());
    }
}
