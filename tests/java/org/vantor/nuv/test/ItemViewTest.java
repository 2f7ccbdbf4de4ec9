package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/** The item-view natives: views, selection models, indexes, headers, tables and trees. */
class ItemViewTest extends WithApplication {
    static final int SELECT = 0x02, CLEAR_SELECT = 0x03, DESELECT = 0x04;
    private int view, model;

    @BeforeEach
    void setUp() {
        view = OS.QListView_new();
        OS.QWidget_resize(view, 200, 300);
        model = OS.ListModel_new(0, view, 1);
        OS.QAbstractItemView_setModel(view, model);
        for (int i = 0; i < 5; i++) OS.ListModel_append(model, "row " + i);
    }

    @AfterEach
    void tearDown() {
        if (Probe.isAlive(view)) OS.QObject_delete(view);
    }

    @Test
    void currentIndexSelectionAndRows() {
        assertEquals(-1, OS.QAbstractItemView_currentIndex(view), "no current item");
        int selection = OS.QAbstractItemView_selectionModel(view);
        assertNull(OS.QItemSelectionModel_selectedRows(selection, 0), "null, not an empty array");
        int i3 = OS.QAbstractItemModel_index(model, 3, 0, 0);
        int i1 = OS.QAbstractItemModel_index(model, 1, 0, 0);
        assertEquals(3, OS.QModelIndex_row(i3));
        OS.QItemSelectionModel_setCurrentIndex(selection, i3, SELECT);
        assertEquals(3, OS.QAbstractItemView_currentIndex(view));
        OS.QItemSelectionModel_select(selection, i1, SELECT);
        assertArrayEquals(new int[] {3, 1}, OS.QItemSelectionModel_selectedRows(selection, 0), "in selection order");
        assertTrue(OS.QItemSelectionModel_isSelected(selection, i1));
        OS.QItemSelectionModel_select(selection, i1, i3, CLEAR_SELECT);
        assertArrayEquals(new int[] {1, 2, 3}, OS.QItemSelectionModel_selectedRows(selection, 0));
        int current = OS.QItemSelectionModel_currentIndex(selection);
        assertEquals(3, OS.QModelIndex_row(current));
        OS.QItemSelectionModel_clearSelection(selection);
        assertNull(OS.QItemSelectionModel_selectedRows(selection, 0));
        OS.QAbstractItemView_selectAll(view);
        assertNull(OS.QItemSelectionModel_selectedRows(selection, 0), "single selection: selectAll selects nothing");
        OS.QAbstractItemView_setSelectionMode(view, 2);
        OS.QAbstractItemView_selectAll(view);
        assertEquals(5, OS.QItemSelectionModel_selectedRows(selection, 0).length);
        OS.QAbstractItemView_clearSelection(view);
        assertFalse(OS.QItemSelectionModel_isSelected(selection, i1));
        for (int index : new int[] {i1, i3, current}) OS.QModelIndex_delete(index);
        OS.QModelIndex_delete(0);
    }

    @Test
    void indexesOfTheModel() {
        assertEquals(5, OS.QAbstractItemModel_rowCount(model));
        int past = OS.QAbstractItemModel_index(model, 5, 0, 0);
        assertEquals(-1, OS.QModelIndex_row(past), "no such row: an invalid index");
        assertEquals(-1, OS.QModelIndex_row(0));
        int parent = OS.QAbstractItemModel_index(model, 1, 0, 0);
        assertEquals(-1, OS.QModelIndex_row(OS.QAbstractItemModel_index(model, 0, 0, parent)), "list rows have no children");
        OS.QModelIndex_delete(past);
        expectError(1, () -> OS.QModelIndex_row(past));
        expectError(1, () -> OS.QModelIndex_delete(past));
        expectError(1, () -> OS.QModelIndex_row(12345678));
        expectError(1, () -> OS.QModelIndex_row(model));
        // removeRows is QAbstractItemModel's on a list model: nothing goes
        OS.QAbstractItemView_nuv_removeRows(view, 0, 2);
        assertEquals(5, OS.QAbstractItemModel_rowCount(model));
    }

    @Test
    void indexListElementsAreBorrowed() {
        int list = ViewsProbe.newIndexList(model, new int[] {4, 0, 2});
        assertEquals(3, OS.QModelIndexList_size(list));
        int element = OS.QModelIndexList_at(list, 0);
        assertEquals(4, OS.QModelIndex_row(element));
        assertEquals(2, OS.QModelIndex_row(OS.QModelIndexList_at(list, 2)));
        for (int i : new int[] {-1, 3, Integer.MAX_VALUE, Integer.MIN_VALUE}) assertEquals(0, OS.QModelIndexList_at(list, i));
        expectError(1, () -> OS.QModelIndex_delete(element));
        assertEquals(4, OS.QModelIndex_row(element), "still the list's");
        expectError(1, () -> OS.QModelIndexList_size(model));
        expectError(1, () -> OS.QModelIndexList_at(12345678, 0));
        ViewsProbe.deleteIndexList(list);
    }

    @Test
    void indexesOfAnotherOrADeletedModelAreRefused() {
        int other = ViewsProbe.newStandardModel(new String[] {"a", "b"});
        int foreign = OS.QAbstractItemModel_index(other, 1, 0, 0);
        assertEquals(1, OS.QModelIndex_row(foreign));
        int selection = OS.QAbstractItemView_selectionModel(view);
        int own = OS.QAbstractItemModel_index(model, 1, 0, 0);
        expectError(1, () -> OS.QItemSelectionModel_select(selection, foreign, SELECT));
        expectError(1, () -> OS.QItemSelectionModel_select(selection, own, foreign, SELECT));
        expectError(1, () -> OS.QItemSelectionModel_setCurrentIndex(selection, foreign, SELECT));
        expectError(1, () -> OS.QItemSelectionModel_isSelected(selection, foreign));
        expectError(1, () -> OS.QAbstractItemView_scrollTo(view, foreign, 0));
        expectError(1, () -> OS.QAbstractItemView_update(view, foreign));
        expectError(1, () -> OS.QAbstractItemModel_index(model, 0, 0, foreign));
        OS.QObject_delete(other);
        expectError(1, () -> OS.QItemSelectionModel_select(selection, foreign, SELECT));
        assertEquals(1, OS.QModelIndex_row(foreign), "the row of an index needs no model");
        // an index whose row the model has since removed
        int last = OS.QAbstractItemModel_index(model, 4, 0, 0);
        OS.ListModel_beginRemoveRows(model, 0, 4, 4);
        OS.ListModel_remove(model, 4);
        OS.ListModel_endRemoveRows(model);
        expectError(1, () -> OS.QAbstractItemView_scrollTo(view, last, 0));
        assertNull(OS.QItemSelectionModel_selectedRows(selection, 0), "nothing was selected");
        OS.QAbstractItemView_scrollTo(view, own, 0);
        OS.QAbstractItemView_update(view, own);
        for (int index : new int[] {foreign, own, last}) OS.QModelIndex_delete(index);
    }

    @Test
    void selectionHandleOfASelection() {
        int selection = OS.QAbstractItemView_selectionModel(view);
        int rows = ViewsProbe.newSelection(model, new int[] {0, 3});
        OS.QItemSelectionModel_select__set(selection, rows, SELECT);
        assertArrayEquals(new int[] {0, 3}, OS.QItemSelectionModel_selectedRows(selection, 0));
        OS.QItemSelectionModel_select__set(selection, rows, DESELECT);
        assertNull(OS.QItemSelectionModel_selectedRows(selection, 0));
        int other = ViewsProbe.newStandardModel(new String[] {"a"});
        int foreignRows = ViewsProbe.newSelection(other, new int[] {0});
        expectError(1, () -> OS.QItemSelectionModel_select__set(selection, foreignRows, SELECT));
        ViewsProbe.deleteSelection(rows);
        expectError(1, () -> OS.QItemSelectionModel_select__set(selection, rows, SELECT));
        ViewsProbe.deleteSelection(foreignRows);
        OS.QObject_delete(other);
    }

    @Test
    void wrongKindsAndMadeUpHandles() {
        int selection = OS.QAbstractItemView_selectionModel(view);
        int index = OS.QAbstractItemModel_index(model, 0, 0, 0);
        int widget = OS.QWidget_new(0, 0);
        for (int bad : new int[] {0, -7, 12345678, widget, index, selection}) {
            expectError(1, () -> OS.QAbstractItemView_selectAll(bad));
            expectError(1, () -> OS.QAbstractItemView_currentIndex(bad));
            expectError(1, () -> OS.QListView_setSpacing(bad, 3));
            expectError(1, () -> OS.QAbstractItemModel_rowCount(bad == selection ? view : bad));
            expectError(1, () -> OS.QItemSelectionModel_clearSelection(bad == selection ? model : bad));
            expectError(1, () -> OS.QTableView_rowAt(bad, 0));
            expectError(1, () -> OS.QHeaderView_sectionSizeHint(bad, 0));
            expectError(1, () -> OS.QAbstractItemView_scrollTo(view, bad == index ? widget : bad, 0));
        }
        expectError(1, () -> OS.QListView_setItemDelegate(view, 0));
        expectError(1, () -> OS.QListView_setItemDelegate(view, widget));
        expectError(1, () -> OS.QAbstractItemView_setModel(view, widget));
        // the tree methods take a tree widget only
        int table = ViewsProbe.newTableWidget(2, 2);
        expectError(1, () -> OS.QTreeView_selectAll(table));
        expectError(1, () -> OS.QTreeView_columnWidth(view, 0));
        // the item widgets keep their own models
        expectError(1, () -> OS.QAbstractItemView_setModel(table, model));
        OS.QObject_delete(view);
        expectError(1, () -> OS.QAbstractItemView_selectAll(view));
        expectError(1, () -> OS.QItemSelectionModel_clearSelection(selection));
        expectError(1, () -> OS.QAbstractItemModel_rowCount(model));
        OS.QModelIndex_delete(index);
        OS.QObject_delete(widget);
        OS.QObject_delete(table);
    }

    @Test
    void listViewProperties() {
        OS.QListView_setFlow(view, 0);
        assertEquals(0, OS.QListView_flow(view));
        OS.QListView_setFlow(view, 1);
        assertEquals(1, OS.QListView_flow(view));
        OS.QListView_setResizeMode(view, 1);
        assertEquals(1, OS.QListView_resizeMode(view));
        OS.QListView_setSpacing(view, 4);
        assertEquals(4, OS.QListView_spacing(view));
        OS.QListView_setGridSize(view, 40, 30);
        assertPoint(40, 30, OS.QListView_gridSize(view));
        OS.QListView_setGridSize(view, 0, 0);
        OS.QListView_setSpacing(view, 0);
        OS.QListView_setViewMode(view, 0);
        OS.QListView_setMovement(view, 0);
        OS.QAbstractItemView_setIconSize(view, 20, 24);
        assertPoint(20, 24, OS.QAbstractItemView_iconSize(view));
        OS.QAbstractItemView_setSelectionMode(view, 3);
        OS.QAbstractItemView_setSelectionBehavior(view, 1);
    }

    @Test
    void geometryOfRows() {
        OS.QWidget_setVisible(view, true);
        processEvents();
        int rowHeight = OS.QAbstractItemView_sizeHintForRow(view, 0);
        assertTrue(rowHeight > 0);
        Rectangle r = OS.QAbstractItemView_visualRect(view, 2, 0);
        assertEquals(2 * rowHeight, r.y);
        assertEquals(rowHeight, r.height);
        assertEquals(2, OS.QAbstractItemView_nuv_indexAt(view, 5, r.y + 1));
        assertEquals(-1, OS.QAbstractItemView_nuv_indexAt(view, 5, 6 * rowHeight), "empty space");
        Rectangle none = OS.QAbstractItemView_visualRect(view, 9, 0);
        assertEquals(0, none.width, "no such row: an empty rectangle");
        assertPoint(-1, -1, OS.QAbstractItemView_sizeHintForIndex(view, 9, 0));
        assertEquals(rowHeight, OS.QAbstractItemView_sizeHintForIndex(view, 0, 0).y);
        assertEquals(-1, OS.QAbstractItemView_sizeHintForRow(view, 9));
        assertTrue(OS.QAbstractItemView_sizeHintForColumn(view, 0) > 0);
        OS.QWidget_setVisible(view, false);
    }

    @Test
    void tableViewOfATableWidget() {
        int table = ViewsProbe.newTableWidget(3, 2);
        OS.QTableView_setRowHeight(table, 1, 33);
        assertEquals(33, OS.QTableView_rowHeight(table, 1));
        OS.QTableView_setColumnWidth(table, 0, 77);
        assertEquals(77, OS.QTableView_columnWidth(table, 0));
        assertEquals(0, OS.QTableView_rowHeight(table, 9), "no such row");
        OS.QTableView_setRowHeight(table, -1, 10);
        OS.QTableView_setColumnHidden(table, 1, true);
        assertEquals(0, OS.QTableView_columnWidth(table, 1), "a hidden column");
        OS.QTableView_showColumn(table, 1);
        assertTrue(OS.QTableView_columnWidth(table, 1) > 0);
        OS.QTableView_showRow(table, 0);
        OS.QTableView_setShowGrid(table, false);
        assertFalse(OS.QTableView_showGrid(table));
        OS.QTableView_setShowGrid(table, true);
        assertTrue(OS.QTableView_showGrid(table));
        OS.QTableView_setWordWrap(table, false);
        int header = ViewsProbe.horizontalHeader(table);
        int rowZeroTop = OS.QTableView_rowAt(table, 1);
        assertEquals(0, rowZeroTop);
        assertEquals(-1, OS.QTableView_rowAt(table, 10000));
        assertTrue(OS.QHeaderView_sectionSizeHint(header, 0) > 0);
        assertEquals(-1, OS.QHeaderView_sectionSizeHint(header, 5));
        // Interactive 0, Stretch 1, Fixed 2, ResizeToContents 3, as in Qt 4
        for (int mode = 0; mode <= 3; mode++) {
            OS.QHeaderView_setResizeMode(header, 1, mode);
            assertEquals(mode, OS.QHeaderView_resizeMode(header, 1));
        }
        for (int section : new int[] {-1, 2, Integer.MAX_VALUE}) {
            final int s = section;
            expectError(1, () -> OS.QHeaderView_setResizeMode(header, s, 1));
        }
        OS.QObject_delete(table);
    }

    @Test
    void treeViewOfATreeWidget() {
        int tree = ViewsProbe.newTreeWidget(2, 4);
        OS.QTreeView_selectAll(tree);
        assertEquals(0, ViewsProbe.selectedItemCount(tree), "single selection");
        OS.QAbstractItemView_setSelectionMode(tree, 3);
        OS.QTreeView_selectAll(tree);
        assertEquals(4, ViewsProbe.selectedItemCount(tree), "every shown item (the children are collapsed)");
        int before = OS.QTreeView_columnWidth(tree, 0);
        OS.QTreeView_resizeColumnToContents(tree, 0);
        int after = OS.QTreeView_columnWidth(tree, 0);
        assertNotEquals(before, after);
        assertTrue(after > 100, "wide enough for the long texts: " + after);
        OS.QTreeView_resizeColumnToContents(tree, 7);
        assertEquals(0, OS.QTreeView_columnWidth(tree, 7));
        OS.QObject_delete(tree);
    }

    @Test
    void heapIndexesLeaveTheTable() {
        int selection = OS.QAbstractItemView_selectionModel(view);
        int start = ViewsProbe.handleCount();
        for (int i = 0; i < 2000; i++) {
            OS.QModelIndex_delete(OS.QAbstractItemModel_index(model, i % 5, 0, 0));
            OS.QModelIndex_delete(OS.QItemSelectionModel_currentIndex(selection));
        }
        assertEquals(start, ViewsProbe.handleCount());
    }
}
