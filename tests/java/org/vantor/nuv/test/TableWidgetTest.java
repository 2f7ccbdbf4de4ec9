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

/** The QTableWidget and QTableWidgetItem natives: cells, headers, colours, selected rows. */
class TableWidgetTest extends WithApplication {
    static final int ENABLED = 0x20, SELECTABLE = 0x01, EDITABLE = 0x02, CHECKABLE = 0x10;
    static final int FOREGROUND = 9, BACKGROUND = 8, NO_BRUSH = 0, SOLID = 1;

    private int table;

    @BeforeEach
    void makeTable() {
        table = OS.QTableWidget_new();
        OS.QTableWidget_setRowCount(table, 4);
        OS.QTableWidget_setColumnCount(table, 3);
    }

    @AfterEach
    void deleteTable() {
        if (Probe.isAlive(table)) OS.QObject_delete(table);
    }

    private int place(int row, int column, String text) {
        int item = OS.QTableWidgetItem_new();
        OS.QTableWidgetItem_setText(item, text);
        OS.QTableWidget_setItem(table, row, column, item);
        return item;
    }

    @Test
    void badHandlesAreErrors() {
        int gone = OS.QTableWidgetItem_new();
        OS.QTableWidgetItem_delete(gone);
        int tree = OS.QTreeWidgetItem_new(); // an item of another class
        int[] items = {0, gone, 0x7ffffff0, tree, table};
        IntConsumer[] itemCalls = {
            h -> OS.QTableWidgetItem_flags(h), h -> OS.QTableWidgetItem_grayed(h),
            h -> OS.QTableWidgetItem_setText(h, "x"), h -> OS.QTableWidgetItem_text(h),
            h -> OS.QTableWidgetItem_nuv_setGrayed(h, true), h -> OS.QTableWidgetItem_data(h, 0),
            h -> OS.QTableWidgetItem_isSelected(h), h -> OS.QTableWidgetItem_nuv_setBackground(h, 1, 2, 3, false),
            h -> OS.QTableWidgetItem_nuv_setFont(h, 0), h -> OS.QTableWidget_row(table, h),
            h -> OS.QTableWidget_visualItemRect(table, h),
        };
        BadHandles.refuse(itemCalls, items);
        // stale, made up and wrong-kind tables
        int goneTable = OS.QTableWidget_new();
        OS.QObject_delete(goneTable);
        IntConsumer[] tableCalls = {
            h -> OS.QTableWidget_rowCount(h), h -> OS.QTableWidget_setItem(h, 0, 0, 0),
            h -> OS.QTableWidget_nuv_headerItem(h, 0), h -> OS.QTableWidget_nuv_selectedItems(h),
            h -> OS.QTableWidget_nuv_setHeaderVisible(h, true, false),
        };
        BadHandles.refuse(tableCalls, 0, goneTable, 0x7ffffff0, tree);
        // a stale icon, font or widget handle is not "none"
        int item = place(0, 0, "a");
        expectError(1, () -> OS.QTableWidgetItem_setIcon(item, goneTable));
        expectError(1, () -> OS.QTableWidgetItem_nuv_setFont(item, goneTable));
        expectError(1, () -> OS.QTableWidget_setCellWidget(table, 0, 0, goneTable));
        OS.QTableWidgetItem_delete(0); // 0 is allowed and does nothing
    }

    @Test
    void cellsAndTheirPlaces() {
        assertEquals(4, OS.QTableWidget_rowCount(table));
        assertEquals(3, OS.QTableWidget_columnCount(table));
        int a = place(1, 2, "a");
        assertEquals(1, OS.QTableWidget_row(table, a));
        assertEquals(2, OS.QTableWidget_column(table, a));
        assertEquals(a, ItemsProbe.cell(table, 1, 2));
        assertEquals("a", OS.QTableWidgetItem_text(a));
        int loose = OS.QTableWidgetItem_new();
        assertEquals(-1, OS.QTableWidget_row(table, loose), "not in the table");
        // cells outside the table take nothing: the item stays Java's, to place elsewhere
        for (int[] at : new int[][] {{4, 0}, {0, 3}, {-1, 0}, {0, -1}}) OS.QTableWidget_setItem(table, at[0], at[1], loose);
        assertEquals(-1, OS.QTableWidget_row(table, loose));
        OS.QTableWidget_setItem(table, 0, 0, loose);
        assertEquals(0, OS.QTableWidget_row(table, loose));
        OS.QTableWidget_insertRow(table, 0);
        assertEquals(2, OS.QTableWidget_row(table, a), "rows move with an inserted row");
        OS.QTableWidget_insertColumn(table, 0);
        assertEquals(3, OS.QTableWidget_column(table, a));
        assertEquals(5, OS.QTableWidget_rowCount(table));
        assertEquals(4, OS.QTableWidget_columnCount(table));
        OS.QTableWidget_setCurrentCell(table, 2, 3);
        assertArrayEquals(new int[] {2, 3}, new int[] {OS.QTableWidget_currentRow(table), OS.QTableWidget_currentColumn(table)});
        OS.QTableWidget_setCurrentItem(table, loose);
        assertArrayEquals(new int[] {1, 1}, new int[] {OS.QTableWidget_currentRow(table), OS.QTableWidget_currentColumn(table)});
        OS.QTableWidget_setCurrentItem(table, 0);
        assertEquals(-1, OS.QTableWidget_currentRow(table));
    }

    @Test
    void geometryOfCells() {
        OS.QWidget_resize(table, 300, 200);
        OS.QWidget_setVisible(table, true);
        processEvents();
        int item = place(2, 1, "x");
        Rectangle r = OS.QTableWidget_visualItemRect(table, item);
        assertTrue(r.width > 0 && r.height > 0, r::toString);
        assertEquals(item, OS.QTableWidget_itemAt(table, r.x + r.width / 2, r.y + r.height / 2));
        assertEquals(0, OS.QTableWidget_itemAt(table, r.x + r.width / 2, 1), "an empty cell");
        assertEquals(0, OS.QTableWidget_itemAt(table, 299, 199), "outside every cell");
        assertEquals(0, OS.QTableWidget_topIndex(table));
        OS.QTableWidget_setRowCount(table, 200);
        int far = place(150, 0, "far");
        processEvents(); // the scroll bars follow the new rows in the loop
        OS.QTableWidget_scrollToItem(table, far, 1); // PositionAtTop
        processEvents();
        assertEquals(150, OS.QTableWidget_topIndex(table));
        OS.QTableWidget_setRowCount(table, 0);
        assertEquals(-1, OS.QTableWidget_topIndex(table));
    }

    @Test
    void headers() {
        int header = OS.QTableWidget_nuv_header(table);
        assertEquals(header, OS.QTableWidget_nuv_header(table));
        assertEquals(0, ItemsProbe.horizontalHeaderItem(table, 1));
        int item = OS.QTableWidget_nuv_headerItem(table, 1);
        assertNotEquals(0, item);
        assertEquals(item, ItemsProbe.horizontalHeaderItem(table, 1), "installed in the table");
        assertEquals(item, OS.QTableWidget_nuv_headerItem(table, 1), "the same item the second time");
        OS.QTableWidget_nuv_setHeaderText(table, 1, "Name");
        OS.QTableWidget_nuv_setHeaderText(table, 2, "Size");
        assertEquals("Name", OS.QTableWidgetItem_text(item));
        assertEquals("Size", ItemsProbe.headerText(table, 2));
        OS.QTableWidget_nuv_setHeaderText(table, 2, null);
        assertEquals("", ItemsProbe.headerText(table, 2), "a null text is empty");
        int icon = WidgetProbe.newIcon(0x00ff00);
        OS.QTableWidget_nuv_setHeaderIcon(table, 0, icon);
        assertEquals(0x00ff00, ItemsProbe.tableItemIconColour(OS.QTableWidget_nuv_headerItem(table, 0)));
        // columns outside the table get no header item
        for (int column : new int[] {3, -1, 1000}) {
            assertEquals(0, OS.QTableWidget_nuv_headerItem(table, column));
            OS.QTableWidget_nuv_setHeaderText(table, column, "lost");
            OS.QTableWidget_nuv_setHeaderIcon(table, column, icon);
            assertEquals(0, ItemsProbe.horizontalHeaderItem(table, column));
        }
        OS.QTableWidget_setColumnCount(table, 1);
        expectError(1, () -> OS.QTableWidgetItem_text(item)); // its column went, and the item with it
    }

    @Test
    void headerVisibilityAndSizes() {
        OS.QWidget_resize(table, 300, 200);
        OS.QWidget_setVisible(table, true);
        processEvents();
        for (boolean horizontal : new boolean[] {true, false}) {
            assertTrue(OS.QTableWidget_nuv_headerVisible(table, horizontal));
            OS.QTableWidget_nuv_setHeaderVisible(table, horizontal, false);
            assertFalse(OS.QTableWidget_nuv_headerVisible(table, horizontal));
        }
        OS.QTableWidget_nuv_setHeaderVisible(table, true, true);
        assertTrue(OS.QTableWidget_nuv_headerVisible(table, true));
        assertFalse(OS.QTableWidget_nuv_headerVisible(table, false), "each header on its own");
        processEvents();
        assertTrue(OS.QTableWidget_nuv_headerHeight(table, true) > 0);
        OS.QTableWidget_nuv_resizeHeaderSection(table, true, 1, 77);
        assertEquals(77, OS.QTableWidget_nuv_headerSize(table, true, 1));
        OS.QTableWidget_nuv_resizeHeaderSection(table, false, 2, 41);
        assertEquals(41, OS.QTableWidget_nuv_headerSize(table, false, 2));
        OS.QTableWidget_nuv_resizeHeaderSection(table, true, 9, 50); // no such section
        assertEquals(0, OS.QTableWidget_nuv_headerSize(table, true, 9));
        assertEquals(0, OS.QTableWidget_nuv_headerSize(table, true, -1));
    }

    @Test
    void selectedRowsCountOnce() {
        int[][] cells = {{0, 0}, {0, 2}, {3, 1}};
        for (int[] c : cells) OS.QTableWidgetItem_setSelected(place(c[0], c[1], "s"), true);
        place(2, 2, "not selected");
        assertEquals(2, OS.QTableWidget_nuv_selectionCount(table));
        int[] rows = OS.QTableWidget_nuv_selectedItems(table);
        Arrays.sort(rows); // a set's order
        assertArrayEquals(new int[] {0, 3}, rows);
        OS.QTableWidget_clearContents(table);
        assertArrayEquals(new int[0], OS.QTableWidget_nuv_selectedItems(table), "nothing selected: an empty array");
        assertEquals(0, OS.QTableWidget_nuv_selectionCount(table));
    }

    @Test
    void itemSelectionOutsideATable() {
        int loose = OS.QTableWidgetItem_new();
        assertFalse(OS.QTableWidgetItem_isSelected(loose));
        OS.QTableWidgetItem_setSelected(loose, true);
        assertFalse(OS.QTableWidgetItem_isSelected(loose));
        OS.QTableWidget_setItem(table, 1, 1, loose);
        assertFalse(OS.QTableWidgetItem_isSelected(loose), "its earlier selection left no trace");
        OS.QTableWidgetItem_setSelected(loose, true);
        assertTrue(OS.QTableWidgetItem_isSelected(loose));
        OS.QTableWidgetItem_setSelected(loose, false);
        assertFalse(OS.QTableWidgetItem_isSelected(loose));
    }

    @Test
    void flagsAndGrayedCells() {
        int item = OS.QTableWidgetItem_new();
        int flags = SELECTABLE | EDITABLE | CHECKABLE | ENABLED;
        OS.QTableWidgetItem_setFlags(item, flags);
        assertEquals(flags, OS.QTableWidgetItem_flags(item));
        assertFalse(OS.QTableWidgetItem_grayed(item));
        OS.QTableWidgetItem_nuv_setGrayed(item, true);
        assertTrue(OS.QTableWidgetItem_grayed(item));
        assertEquals(flags & ~ENABLED, OS.QTableWidgetItem_flags(item), "the other flags stay");
        OS.QTableWidgetItem_nuv_setGrayed(item, true);
        assertEquals(flags & ~ENABLED, OS.QTableWidgetItem_flags(item));
        OS.QTableWidgetItem_nuv_setGrayed(item, false);
        assertEquals(flags, OS.QTableWidgetItem_flags(item));
        OS.QTableWidgetItem_delete(item);
    }

    @Test
    void rolesHoldTheirValues() {
        int item = place(0, 0, "t");
        OS.QTableWidgetItem_setTextAlignment(item, 0x84);
        assertEquals(0x84, OS.QTableWidgetItem_data(item, 7));
        OS.QTableWidgetItem_setData(item, 32, -5); // a user role
        assertEquals(-5, OS.QTableWidgetItem_data(item, 32));
        assertEquals(0, OS.QTableWidgetItem_data(item, 33), "an unset role reads 0");
        OS.QTableWidgetItem_setText(item, null);
        assertEquals("", OS.QTableWidgetItem_text(item));
        int icon = WidgetProbe.newIcon(0xff00ff);
        OS.QTableWidgetItem_setIcon(item, icon);
        assertEquals(0xff00ff, ItemsProbe.tableItemIconColour(item));
        OS.QTableWidgetItem_setIcon(item, 0);
        assertEquals(-1, ItemsProbe.tableItemIconColour(item), "0 clears the icon");
        int font = WidgetProbe.newFont(23);
        OS.QTableWidgetItem_nuv_setFont(item, font);
        assertTrue(ItemsProbe.tableItemFont(item).contains(",23,"), ItemsProbe.tableItemFont(item));
        OS.QTableWidgetItem_nuv_setFont(item, 0);
        assertEquals(ItemsProbe.defaultFont(), ItemsProbe.tableItemFont(item), "0 stores the default font");
        // colours: a solid brush, or a NoBrush brush for the default (the role stays)
        assertNull(ItemsProbe.tableItemBrush(item, BACKGROUND));
        OS.QTableWidgetItem_nuv_setBackground(item, 255, 0, 0, false);
        OS.QTableWidgetItem_nuv_setForeground(item, 0, 0, 255, false);
        assertArrayEquals(new int[] {SOLID, 0xff0000}, ItemsProbe.tableItemBrush(item, BACKGROUND));
        assertArrayEquals(new int[] {SOLID, 0x0000ff}, ItemsProbe.tableItemBrush(item, FOREGROUND));
        OS.QTableWidgetItem_nuv_setBackground(item, 255, 0, 0, true);
        OS.QTableWidgetItem_nuv_setForeground(item, 9, 9, 9, true);
        assertEquals(NO_BRUSH, ItemsProbe.tableItemBrush(item, BACKGROUND)[0]);
        assertEquals(NO_BRUSH, ItemsProbe.tableItemBrush(item, FOREGROUND)[0]);
    }

    @Test
    void aRedCellIsPaintedRedAndThenInTheBaseColour() {
        OS.QWidget_resize(table, 300, 200);
        OS.QWidget_setVisible(table, true);
        processEvents();
        int item = place(1, 1, "");
        Rectangle r = OS.QTableWidget_visualItemRect(table, item);
        int x = r.x + r.width / 2, y = r.y + r.height / 2;
        int base = ItemsProbe.baseColour(table);
        assertEquals(base, ItemsProbe.viewportPixel(table, x, y));
        OS.QTableWidgetItem_nuv_setBackground(item, 255, 0, 0, false);
        assertEquals(0xff0000, ItemsProbe.viewportPixel(table, x, y));
        OS.QTableWidgetItem_nuv_setBackground(item, 255, 0, 0, true);
        assertEquals(base, ItemsProbe.viewportPixel(table, x, y));
        assertNotNull(ItemsProbe.tableItemBrush(item, BACKGROUND), "a NoBrush brush is stored, not the role removed");
    }

    @Test
    void cellWidgets() {
        int button = WidgetProbe.newPushButton(0);
        OS.QTableWidget_setCellWidget(table, 1, 1, button);
        assertNotEquals(0, OS.QObject_parent(button), "the table holds it");
        int plain = WidgetProbe.newAction(0); // not a widget: no cell widget
        OS.QTableWidget_setCellWidget(table, 2, 2, plain);
        OS.QTableWidget_setCellWidget(table, 1, 1, 0); // removes the button (Qt deletes it later)
        int parent = OS.QWidget_new(0, 0);
        OS.QWidget_setParent(table, parent);
        expectError(1, () -> OS.QTableWidget_setCellWidget(table, 0, 0, parent)); // it holds the table
        expectError(1, () -> OS.QTableWidget_setCellWidget(table, 0, 0, table));
        OS.QObject_delete(parent);
        assertFalse(Probe.isAlive(table));
        OS.QObject_delete(plain);
    }

    @Test
    void newTableDoesNotWrapWords() {
        assertFalse(ItemsProbe.wordWrap(table));
    }
}
