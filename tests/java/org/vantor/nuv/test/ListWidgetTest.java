package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.Arrays;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/** The QListWidget natives: rows by index, in bulk, with their own failure codes. */
class ListWidgetTest extends WithApplication {
    static final int CLEAR = 0x01, SELECT = 0x02, DESELECT = 0x04, TOGGLE = 0x08;
    static final int SIGNAL_CURRENT = 7011;

    private int list;

    @BeforeEach
    void makeList() {
        list = OS.QListWidget_new();
        OS.QAbstractItemView_setSelectionMode(list, 2); // MultiSelection: each select adds a row
    }

    @AfterEach
    void deleteList() {
        if (Probe.isAlive(list)) OS.QObject_delete(list);
    }

    private void fill(String... texts) {
        OS.QListWidget_addItems(list, texts, null);
    }

    private String[] texts() {
        return OS.QListWidget_nuv_itemTexts(list);
    }

    private int[] selected() {
        int[] rows = OS.QListWidget_nuv_selectedRows(list, 0);
        if (rows != null) Arrays.sort(rows);
        return rows;
    }

    /** A deleted list, a made-up id, 0 and a widget of another class. */
    private int[] badHandles() {
        int gone = OS.QListWidget_new();
        OS.QObject_delete(gone);
        return new int[] {0, gone, 0x7ffffff0, -3, OS.QTreeWidget_new()};
    }

    @Test
    void badHandlesReportEachMethodsCode() {
        // code, the call
        Object[][] calls = {
            {36, (IntConsumer) h -> OS.QListWidget_count(h)},
            {14, (IntConsumer) h -> OS.QListWidget_addItem(h, "x", 0)},
            {14, (IntConsumer) h -> OS.QListWidget_addItems(h, new String[] {"x"}, null)},
            {14, (IntConsumer) h -> OS.QListWidget_insertItem(h, 0, "x", 0)},
            {8, (IntConsumer) h -> OS.QListWidget_nuv_itemText(h, 0)},
            {15, (IntConsumer) h -> OS.QListWidget_nuv_removeIndex(h, 0)},
            {15, (IntConsumer) h -> OS.QListWidget_nuv_removeRange(h, 0, 1)},
            {15, (IntConsumer) h -> OS.QListWidget_nuv_removeArray(h, new int[] {0}, 1)},
            {9, (IntConsumer) h -> OS.QListWidget_nuv_selectedRows(h, 0)},
            {1, (IntConsumer) h -> OS.QListWidget_currentRow(h)},
            {1, (IntConsumer) h -> OS.QListWidget_clear(h)},
            {1, (IntConsumer) h -> OS.QListWidget_nuv_itemTexts(h)},
            {1, (IntConsumer) h -> OS.QListWidget_nuv_indexOf(h, "x", 0)},
            {1, (IntConsumer) h -> OS.QListWidget_nuv_isItemVisible(h, 0)},
            {1, (IntConsumer) h -> OS.QListWidget_nuv_selectArray(h, new int[] {0}, 1, SELECT, true)},
            {1, (IntConsumer) h -> OS.QListWidget_nuv_setFocusIndex(h, 0)},
        };
        int[] handles = badHandles();
        for (Object[] call : calls)
            for (int h : handles) {
                int code = (Integer) call[0];
                IntConsumer method = (IntConsumer) call[1];
                expectError(code, () -> method.accept(h));
            }
        OS.QObject_delete(handles[4]);
    }

    @Test
    void rowsAreAddedWithTheirIcons() {
        int red = WidgetProbe.newIcon(0xff0000), blue = WidgetProbe.newIcon(0x0000ff);
        OS.QListWidget_addItem(list, "plain", 0);
        OS.QListWidget_addItem(list, "red", red);
        OS.QListWidget_insertItem(list, 0, "first", blue);
        OS.QListWidget_insertItem(list, 99, "last", 0); // past the end: appended
        OS.QListWidget_addItem(list, null, 0);           // a null text is an empty row
        assertArrayEquals(new String[] {"first", "plain", "red", "last", ""}, texts());
        assertArrayEquals(new int[] {0x0000ff, -1, 0xff0000, -1, -1}, iconColours(5));
        expectError(14, () -> OS.QListWidget_addItem(list, "stale icon", list)); // not an icon
        assertEquals(5, OS.QListWidget_count(list));
    }

    private int[] iconColours(int rows) {
        int[] colours = new int[rows];
        for (int i = 0; i < rows; i++) colours[i] = ItemsProbe.listRowIconColour(list, i);
        return colours;
    }

    @Test
    void addItemsTakesIconsWhileTheArrayLasts() {
        int red = WidgetProbe.newIcon(0xff0000);
        OS.QListWidget_addItems(list, new String[] {"a", "b", "c"}, new int[] {red}); // shorter than the texts
        OS.QListWidget_addItems(list, new String[] {"d", "e"}, new int[] {0, red, red}); // 0 is no icon
        OS.QListWidget_addItems(list, new String[] {"f"}, null);
        OS.QListWidget_addItems(list, new String[0], new int[0]);
        assertArrayEquals(new String[] {"a", "b", "c", "d", "e", "f"}, texts());
        assertArrayEquals(new int[] {0xff0000, -1, -1, -1, 0xff0000, -1}, iconColours(6));
        // a bad icon anywhere adds none of the rows
        expectError(14, () -> OS.QListWidget_addItems(list, new String[] {"g", "h"}, new int[] {red, 0x7ffffff0}));
        assertEquals(6, OS.QListWidget_count(list));
        // null texts: empty rows; a null array of texts adds nothing
        OS.QListWidget_addItems(list, new String[] {null}, null);
        OS.QListWidget_addItems(list, null, null);
        assertEquals(7, OS.QListWidget_count(list));
        assertEquals("", OS.QListWidget_nuv_itemText(list, 6));
    }

    @Test
    void textsByRowAndSearch() {
        fill("ab", "Ab", "ab", "abc");
        assertEquals("Ab", OS.QListWidget_nuv_itemText(list, 1));
        for (int row : new int[] {4, -1, Integer.MAX_VALUE}) {
            expectError(8, () -> OS.QListWidget_nuv_itemText(list, row));
        }
        OS.QListWidget_nuv_setText(list, 9, "nowhere");
        OS.QListWidget_nuv_setText(list, -1, "nowhere");
        OS.QListWidget_nuv_setText(list, 3, null);
        assertArrayEquals(new String[] {"ab", "Ab", "ab", ""}, texts());
        // start, text, expected row
        int[][] starts = {{0, 0}, {1, 2}, {3, -1}, {-5, 0}, {99, -1}};
        for (int[] s : starts) assertEquals(s[1], OS.QListWidget_nuv_indexOf(list, "ab", s[0]), "start " + s[0]);
        assertEquals(1, OS.QListWidget_nuv_indexOf(list, "Ab", 0), "case-sensitive");
        assertEquals(-1, OS.QListWidget_nuv_indexOf(list, "a", 0), "whole texts only");
        assertEquals(3, OS.QListWidget_nuv_indexOf(list, null, 0), "null finds the empty text");
        OS.QListWidget_clear(list);
        assertArrayEquals(new String[0], texts());
        assertEquals(-1, OS.QListWidget_nuv_indexOf(list, "ab", 0));
    }

    @Test
    void removingRowsByIndexRangeAndArray() {
        String[] five = {"a", "b", "c", "d", "e"};
        fill(five);
        OS.QListWidget_nuv_removeRange(list, 1, 3);
        assertArrayEquals(new String[] {"a", "e"}, texts());
        OS.QListWidget_clear(list);
        fill(five);
        OS.QListWidget_nuv_removeArray(list, new int[] {1, 3}, 2);
        assertArrayEquals(new String[] {"a", "c", "e"}, texts());
        // count beyond the array, negative count, null array, rows outside the list
        OS.QListWidget_nuv_removeArray(list, new int[] {0}, 50);
        assertArrayEquals(new String[] {"c", "e"}, texts());
        OS.QListWidget_nuv_removeArray(list, new int[] {0}, -1);
        OS.QListWidget_nuv_removeArray(list, null, 3);
        OS.QListWidget_nuv_removeArray(list, new int[] {7, -2}, 2);
        OS.QListWidget_nuv_removeIndex(list, 2);
        OS.QListWidget_nuv_removeIndex(list, -1);
        OS.QListWidget_nuv_removeRange(list, 3, 1);
        assertArrayEquals(new String[] {"c", "e"}, texts());
        OS.QListWidget_nuv_removeIndex(list, 1);
        assertArrayEquals(new String[] {"c"}, texts());
        OS.QListWidget_clear(list);
        fill(five);
        OS.QListWidget_nuv_removeRange(list, Integer.MIN_VALUE, Integer.MAX_VALUE); // all of them, at once
        assertEquals(0, OS.QListWidget_count(list));
    }

    @Test
    void selectionByIndexRangeAndCommand() {
        fill("a", "b", "c", "d", "e");
        assertNull(OS.QListWidget_nuv_selectedRows(list, 0), "nothing selected is null");
        OS.QListWidget_nuv_selectRange(list, 1, 3, SELECT);
        assertArrayEquals(new int[] {1, 2, 3}, selected());
        OS.QListWidget_nuv_selectIndex(list, 2, DESELECT);
        assertArrayEquals(new int[] {1, 3}, selected());
        OS.QListWidget_nuv_selectIndex(list, 1, TOGGLE);
        OS.QListWidget_nuv_selectIndex(list, 4, TOGGLE);
        assertArrayEquals(new int[] {3, 4}, selected());
        OS.QListWidget_nuv_selectRange(list, 0, 9, SELECT); // reaches past the end: nothing
        assertArrayEquals(new int[] {3, 4}, selected());
        assertTrue(OS.QListWidget_nuv_isItemSelected(list, 3));
        assertFalse(OS.QListWidget_nuv_isItemSelected(list, 0));
        assertFalse(OS.QListWidget_nuv_isItemSelected(list, 5), "past the end");
        OS.QListWidget_nuv_setFocusIndex(list, 0);
        assertEquals(0, OS.QListWidget_currentRow(list));
        assertArrayEquals(new int[] {3, 4}, selected(), "the focus row moves alone");
        OS.QListWidget_nuv_selectIndex(list, 0, CLEAR | SELECT);
        assertArrayEquals(new int[] {0}, selected());
        OS.QListWidget_nuv_selectIndex(list, -1, CLEAR);
        assertNull(OS.QListWidget_nuv_selectedRows(list, 0));
    }

    @Test
    void selectArraySelectsTheValidRowsAndScrollsToTheLast() {
        fill("a", "b", "c", "d");
        OS.QWidget_resize(list, 120, 30); // about one row high
        OS.QWidget_setVisible(list, true);
        processEvents();
        assertFalse(rowShown(2), "row 2 starts out of view");
        OS.QListWidget_nuv_selectArray(list, new int[] {5, -1, 2}, 3, SELECT, true);
        assertArrayEquals(new int[] {2}, selected());
        assertEquals(2, OS.QListWidget_currentRow(list));
        assertTrue(rowShown(2), "row 2 scrolled into view");
        // without scroll the focus stays; a count past the array's end reads what it holds
        OS.QListWidget_nuv_selectArray(list, new int[] {0}, 40, SELECT, false);
        assertArrayEquals(new int[] {0, 2}, selected());
        assertEquals(2, OS.QListWidget_currentRow(list));
        OS.QListWidget_nuv_selectArray(list, new int[] {1}, -4, SELECT, true);
        assertArrayEquals(new int[] {0, 2}, selected(), "a negative count is none");
        assertEquals(2, OS.QListWidget_currentRow(list));
    }

    private boolean rowShown(int row) {
        Rectangle r = OS.QAbstractItemView_visualRect(list, row, 0);
        int[] viewport = ItemsProbe.viewportSize(list);
        return r.height > 0 && r.y >= 0 && r.y + r.height <= viewport[1];
    }

    @Test
    void selectArrayWithoutValidRowsFocusesTheCurrentRow() {
        fill("a", "b", "c");
        // no current row: none afterwards either
        OS.QListWidget_nuv_selectArray(list, new int[] {-1, 3}, 2, SELECT, true);
        assertEquals(-1, OS.QListWidget_currentRow(list));
        OS.QListWidget_nuv_setFocusIndex(list, 1);
        OS.QListWidget_nuv_selectArray(list, null, 3, SELECT, true);   // a null array selects nothing
        OS.QListWidget_nuv_selectArray(list, new int[] {9}, 1, SELECT, true);
        assertNull(OS.QListWidget_nuv_selectedRows(list, 0));
        assertEquals(1, OS.QListWidget_currentRow(list));
    }

    @Test
    void hiddenRowsAndRowsPastTheEnd() {
        fill("a", "b");
        assertTrue(OS.QListWidget_nuv_isItemVisible(list, 1));
        OS.QListWidget_nuv_setItemVisible(list, 1, false);
        assertFalse(OS.QListWidget_nuv_isItemVisible(list, 1));
        assertTrue(OS.QListWidget_nuv_isItemVisible(list, 0));
        assertTrue(OS.QListWidget_nuv_isItemVisible(list, 2), "a row past the end counts as visible");
        assertTrue(OS.QListWidget_nuv_isItemVisible(list, -1));
        OS.QListWidget_nuv_setItemVisible(list, 2, false); // nothing there: nothing happens
        OS.QListWidget_nuv_setItemVisible(list, 1, true);
        assertTrue(OS.QListWidget_nuv_isItemVisible(list, 1));
    }

    @Test
    void sorting() {
        fill("c", "a", "b");
        OS.QListWidget_sortItems(list, 0);
        assertArrayEquals(new String[] {"a", "b", "c"}, texts());
        OS.QListWidget_sortItems(list, 1);
        assertArrayEquals(new String[] {"c", "b", "a"}, texts());
        OS.QListWidget_setSortingEnabled(list, true);
        OS.QListWidget_addItem(list, "bb", 0);   // a sorted list puts new rows in their place
        assertArrayEquals(new String[] {"c", "bb", "b", "a"}, texts());
        OS.QListWidget_scrollToItem(list, 2, 0);
        OS.QListWidget_scrollToItem(list, 40, 3); // no such row: nothing to scroll to
    }

    @Test
    void aRowReportedBySignalIsOneHandleThatDiesWithTheRow() {
        fill("a", "b", "c");
        int handler = OS.SignalHandler_new(list, null, SIGNAL_CURRENT);
        assertTrue(OS.QObject_connect(list, "currentItemChanged(QListWidgetItem*,QListWidgetItem*)", handler,
                "widgetSignal(QListWidgetItem*)", 0));
        OS.QListWidget_nuv_setFocusIndex(list, 1);
        OS.QListWidget_nuv_setFocusIndex(list, 2);
        OS.QListWidget_nuv_setFocusIndex(list, 1);
        var events = display.ofType(list, SIGNAL_CURRENT);
        assertEquals(3, events.size(), events::toString);
        int b = events.get(0).v1, c = events.get(1).v1;
        assertEquals(b, events.get(2).v1, "the same row, the same handle");
        assertNotEquals(b, c);
        assertEquals("b", ItemsProbe.listItemText(b));
        OS.QListWidget_nuv_removeIndex(list, 1);
        expectError(1, () -> ItemsProbe.listItemText(b));
        assertEquals("c", ItemsProbe.listItemText(c));
        OS.QListWidget_clear(list);
        expectError(1, () -> ItemsProbe.listItemText(c));
    }

    /**
     * addItems into a shown list tells Qt of the rows as one change: the list must then be
     * what the same rows added one by one make of it, its selection, current and hidden rows
     * kept and its scroll range grown.
     */
    @Test
    void addItemsToAShownListAsOneChange() {
        int oneByOne = OS.QListWidget_new();
        try {
            for (int view : new int[] {list, oneByOne}) {
                OS.QListWidget_addItems(view, new String[] {"a", "b", "c"}, null);
                OS.QWidget_resize(view, 200, 100);
                OS.QWidget_setVisible(view, true);
                processEvents();
                OS.QListWidget_nuv_selectIndex(view, 1, SELECT);
                OS.QListWidget_nuv_setFocusIndex(view, 1);
                OS.QListWidget_nuv_setItemVisible(view, 2, false);
            }
            String[] more = new String[40];
            for (int i = 0; i < more.length; i++) more[i] = "row " + i;
            OS.QListWidget_addItems(list, more, null);
            for (String text : more) OS.QListWidget_addItem(oneByOne, text, 0);
            processEvents();
            for (int view : new int[] {list, oneByOne}) {
                assertEquals(43, OS.QListWidget_count(view));
                assertArrayEquals(new int[] {1}, OS.QListWidget_nuv_selectedRows(view, 0));
                assertEquals(1, OS.QListWidget_currentRow(view));
                assertFalse(OS.QListWidget_nuv_isItemVisible(view, 2));
            }
            int bar = OS.QAbstractScrollArea_verticalScrollBar(list);
            assertTrue(OS.QAbstractSlider_maximum(bar) > 0, "the new rows are laid out");
            assertEquals(OS.QAbstractSlider_maximum(OS.QAbstractScrollArea_verticalScrollBar(oneByOne)),
                    OS.QAbstractSlider_maximum(bar));
            for (int row : new int[] {0, 3, 42})
                assertEquals(OS.QAbstractItemView_visualRect(oneByOne, row, 0).toString(),
                        OS.QAbstractItemView_visualRect(list, row, 0).toString(), "row " + row);
        } finally {
            OS.QObject_delete(oneByOne);
        }
    }

    /**
     * A large bulk add is made on several threads and goes in block by block: every row must
     * be where its text was, with its icon, and a bad icon anywhere still adds no row.
     */
    @Test
    void largeBulkAddsKeepEveryRowInItsPlace() {
        int red = WidgetProbe.newIcon(0xff0000);
        String[] given = JniUtilsTest.texts(20_000, 7);
        String[] expected = new String[given.length];
        for (int i = 0; i < given.length; i++) expected[i] = given[i] == null ? "" : given[i];
        int[] icons = new int[12_345];   // shorter than the texts
        int[] iconRows = {0, 511, 512, 8191, 12_344};
        for (int row : iconRows) icons[row] = red;
        OS.QListWidget_addItems(list, given, null);
        OS.QListWidget_addItems(list, given, icons);
        int[] colours = new int[2 * given.length];
        Arrays.fill(colours, -1);
        for (int row : iconRows) colours[given.length + row] = 0xff0000;
        String[] twice = new String[2 * given.length];
        System.arraycopy(expected, 0, twice, 0, given.length);
        System.arraycopy(expected, 0, twice, given.length, given.length);
        assertArrayEquals(twice, texts());
        assertArrayEquals(colours, iconColours(twice.length));
        int[] bad = new int[given.length];
        bad[given.length - 1] = 0x7ffffff0;
        expectError(14, () -> OS.QListWidget_addItems(list, given, bad));
        assertEquals(twice.length, OS.QListWidget_count(list));
    }

    @Test
    void aLargeBulkAddIntoASortingListSortsEveryRow() {
        String[] given = JniUtilsTest.texts(10_000, 3);
        OS.QListWidget_setSortingEnabled(list, true);
        OS.QListWidget_addItems(list, given, null);
        String[] expected = new String[given.length];
        for (int i = 0; i < given.length; i++) expected[i] = given[i] == null ? "" : given[i];
        Arrays.sort(expected);   // both compare UTF-16 units
        assertArrayEquals(expected, texts());
    }

    /** Rows whose texts are read on other threads still decide whether one row is measured for all. */
    @Test
    void theRowsOfALargeBulkAddDecideTheMeasurement() {
        String[] plain = new String[20_000];
        for (int i = 0; i < plain.length; i++) plain[i] = "row " + i;
        // where the one row that is not plain text lies, or -1 for none
        for (int odd : new int[] {-1, 0, 8703, 19_999}) {
            int view = OS.QListWidget_new();
            try {
                String[] texts = plain.clone();
                if (odd >= 0) texts[odd] = "r\u00f6w";
                OS.QWidget_resize(view, 300, 200);
                OS.QWidget_setVisible(view, true);
                processEvents();
                OS.QListWidget_addItems(view, texts, null);
                processEvents();
                assertEquals(odd < 0, ViewsProbe.measuresOneRow(view), "odd row " + odd);
            } finally {
                OS.QObject_delete(view);
            }
        }
    }
}
