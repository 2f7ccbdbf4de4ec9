package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.List;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/**
 * Items that Qt deletes by itself: every way it does so leaves Java's handles stale, reported
 * as error(1) instead of reaching freed memory; items that stay alive keep their handles.
 */
class ItemHandlesTest extends WithApplication {
    static final int SIGNAL_CURRENT = 7111;

    /** Each of the handles is now an error wherever an item is wanted. */
    private static void allStale(IntConsumer touch, int... handles) {
        for (int h : handles) expectError(1, () -> touch.accept(h));
    }

    private static final IntConsumer TABLE_ITEM = h -> OS.QTableWidgetItem_text(h);
    private static final IntConsumer TREE_ITEM = h -> OS.QTreeWidgetItem_checkState(h);
    private static final IntConsumer LIST_ROW = h -> ItemsProbe.listItemText(h);

    private static int table(int rows, int columns) {
        int t = OS.QTableWidget_new();
        OS.QTableWidget_setRowCount(t, rows);
        OS.QTableWidget_setColumnCount(t, columns);
        return t;
    }

    /** A new item in every cell; the handles by row, then column. */
    private static int[][] fill(int table) {
        int rows = OS.QTableWidget_rowCount(table), columns = OS.QTableWidget_columnCount(table);
        int[][] cells = new int[rows][columns];
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < columns; c++) {
                cells[r][c] = OS.QTableWidgetItem_new();
                OS.QTableWidget_setItem(table, r, c, cells[r][c]);
            }
        return cells;
    }

    @Test
    void tableCellsDieWithEveryWayQtDeletesThem() {
        // the operation on a 3x3 table, the cells (row, column) whose items die, cells that live
        Object[][] cases = {
            {(IntConsumer) t -> OS.QTableWidget_clearContents(t), new int[][] {{0, 0}, {1, 1}, {2, 2}}, new int[][] {}},
            {(IntConsumer) t -> OS.QTableWidget_removeRow(t, 1), new int[][] {{1, 0}, {1, 2}}, new int[][] {{0, 0}, {2, 2}}},
            {(IntConsumer) t -> OS.QTableWidget_removeColumn(t, 0), new int[][] {{0, 0}, {2, 0}}, new int[][] {{0, 1}}},
            {(IntConsumer) t -> OS.QTableWidget_setRowCount(t, 1), new int[][] {{1, 1}, {2, 0}}, new int[][] {{0, 2}}},
            {(IntConsumer) t -> OS.QTableWidget_setColumnCount(t, 2), new int[][] {{0, 2}, {2, 2}}, new int[][] {{1, 1}}},
            {(IntConsumer) t -> OS.QTableWidget_setItem(t, 2, 1, OS.QTableWidgetItem_new()), new int[][] {{2, 1}}, new int[][] {{2, 2}}},
            {(IntConsumer) t -> OS.QTableWidget_setItem(t, 0, 1, 0), new int[][] {{0, 1}}, new int[][] {{0, 0}}},
            {(IntConsumer) t -> OS.QObject_delete(t), new int[][] {{0, 0}, {1, 2}, {2, 1}}, new int[][] {}},
        };
        for (Object[] c : cases) {
            int t = table(3, 3);
            int[][] cells = fill(t);
            ((IntConsumer) c[0]).accept(t);
            for (int[] at : (int[][]) c[1]) allStale(TABLE_ITEM, cells[at[0]][at[1]]);
            for (int[] at : (int[][]) c[2]) assertEquals("", OS.QTableWidgetItem_text(cells[at[0]][at[1]]));
            if (Probe.isAlive(t)) OS.QObject_delete(t);
        }
    }

    @Test
    void headerItemsAndItemsQtMakesDieWithTheTable() {
        int t = table(2, 2);
        int header = OS.QTableWidget_nuv_headerItem(t, 0);
        OS.QTableWidget_nuv_setHeaderText(t, 1, "b");
        int madeForText = ItemsProbe.horizontalHeaderItem(t, 1);
        ItemsProbe.editCell(t, 1, 1, "typed"); // an edit in an empty cell: Qt clones the prototype
        int edited = ItemsProbe.cell(t, 1, 1);
        assertNotEquals(0, edited);
        assertEquals("typed", OS.QTableWidgetItem_text(edited));
        OS.QTableWidget_clearContents(t);
        allStale(TABLE_ITEM, edited);
        assertEquals("b", OS.QTableWidgetItem_text(madeForText), "headers stay through clearContents");
        ItemsProbe.editCell(t, 0, 0, "again");
        int second = ItemsProbe.cell(t, 0, 0);
        OS.QObject_delete(t);
        allStale(TABLE_ITEM, header, madeForText, second);
    }

    @Test
    void deletingAPlacedTableItemTakesItOut() {
        int t = table(2, 2);
        int[][] cells = fill(t);
        OS.QTableWidgetItem_delete(cells[1][0]);
        assertEquals(0, ItemsProbe.cell(t, 1, 0));
        allStale(TABLE_ITEM, cells[1][0]);
        expectError(1, () -> OS.QTableWidgetItem_delete(cells[1][0])); // a second delete is an error, not a double free
        int header = OS.QTableWidget_nuv_headerItem(t, 1);
        OS.QTableWidgetItem_delete(header);
        assertEquals(0, ItemsProbe.horizontalHeaderItem(t, 1));
        assertNotEquals(header, OS.QTableWidget_nuv_headerItem(t, 1), "a new header item, a new handle");
        OS.QObject_delete(t);
        allStale(TABLE_ITEM, cells[0][0], cells[1][1]);
    }

    @Test
    void treeItemsDieWithTheirParentsAndTheirTree() {
        int tree = OS.QTreeWidget_new();
        int[] top = OS.QTreeWidget_addTopLevelItems(tree, 3);
        int[] children = OS.QTreeWidgetItem_addChildren(top[1], 2);
        int[] grandChildren = OS.QTreeWidgetItem_addChildren(children[0], 2);
        OS.QTreeWidget_takeTopLevelItem(tree, 1);
        allStale(TREE_ITEM, top[1], children[0], children[1], grandChildren[0], grandChildren[1]);
        assertEquals(0, OS.QTreeWidgetItem_checkState(top[2]));
        int[] more = OS.QTreeWidgetItem_addChildren(top[0], 2);
        OS.QTreeWidget_clear(tree);
        allStale(TREE_ITEM, top[0], top[2], more[0], more[1]);
        int[] last = OS.QTreeWidget_addTopLevelItems(tree, 2);
        int lastChild = OS.QTreeWidgetItem_addChildren(last[0], 1)[0];
        int given = OS.QTreeWidgetItem_new();
        OS.QTreeWidgetItem_insertChild(last[1], given, 0);
        OS.QTreeWidgetItem_removeChild(last[1], given); // given back: it must survive the tree
        OS.QObject_delete(tree);
        allStale(TREE_ITEM, last[0], last[1], lastChild);
        assertEquals(0, OS.QTreeWidgetItem_checkState(given));
        assertEquals(0, OS.QTreeWidget_nuv_parentChildCount(given));
    }

    @Test
    void listRowsReportedBySignalsDieWithTheRows() {
        // the operation on a list of five rows, and the rows whose handles die
        Object[][] cases = {
            {(IntConsumer) l -> OS.QListWidget_clear(l), new int[] {0, 4}},
            {(IntConsumer) l -> OS.QListWidget_nuv_removeIndex(l, 3), new int[] {3}},
            {(IntConsumer) l -> OS.QListWidget_nuv_removeRange(l, 1, 2), new int[] {1, 2}},
            {(IntConsumer) l -> OS.QListWidget_nuv_removeArray(l, new int[] {0, 4}, 2), new int[] {0, 4}},
            {(IntConsumer) l -> OS.QObject_delete(l), new int[] {0, 2, 4}},
        };
        for (Object[] c : cases) {
            int list = OS.QListWidget_new();
            OS.QListWidget_addItems(list, new String[] {"a", "b", "c", "d", "e"}, null);
            int[] rows = rowHandles(list, 5);
            ((IntConsumer) c[0]).accept(list);
            for (int row : (int[]) c[1]) allStale(LIST_ROW, rows[row]);
            if (Probe.isAlive(list)) OS.QObject_delete(list);
        }
    }

    /** The handle of each row, as slot 11 reports it when the row becomes current. */
    private static int[] rowHandles(int list, int count) {
        int handler = OS.SignalHandler_new(list, null, SIGNAL_CURRENT);
        OS.QObject_connect(list, "currentItemChanged(QListWidgetItem*,QListWidgetItem*)", handler, "widgetSignal(QListWidgetItem*)", 0);
        display.events.clear();
        for (int row = 0; row < count; row++) OS.QListWidget_nuv_setFocusIndex(list, row);
        List<Display.Event> events = display.ofType(list, SIGNAL_CURRENT);
        assertEquals(count, events.size());
        int[] handles = new int[count];
        for (int row = 0; row < count; row++) {
            handles[row] = events.get(row).v1;
            assertEquals(String.valueOf((char) ('a' + row)), ItemsProbe.listItemText(handles[row]));
        }
        return handles;
    }

    @Test
    void theHandleTableDoesNotGrowWithItemsMadeAndDeleted() {
        int tree = OS.QTreeWidget_new();
        int table = table(50, 20);
        List<Integer> sizes = new ArrayList<>();
        for (int round = 0; round < 5; round++) {
            int[] top = OS.QTreeWidget_addTopLevelItems(tree, 1000);
            OS.QTreeWidgetItem_addChildren(top[0], 1000);
            fill(table);
            int list = OS.QListWidget_new();
            OS.QListWidget_addItems(list, new String[] {"a", "b", "c", "d", "e"}, null);
            rowHandles(list, 5);
            OS.QTreeWidget_clear(tree);
            OS.QTableWidget_clearContents(table);
            OS.QObject_delete(list);
            sizes.add(Probe.liveHandles());
        }
        assertEquals(sizes.get(1), sizes.get(4), "live handles after each round: " + sizes);
        OS.QObject_delete(tree);
        OS.QObject_delete(table);
    }
}
