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

/** The QTreeWidget and QTreeWidgetItem natives: bulk items, children, checks, expansion. */
class TreeWidgetTest extends WithApplication {
    static final int SIGNAL_CHANGED = 7014, SIGNAL_EXPANDED = 7015;
    static final int FOREGROUND = 9, BACKGROUND = 8, NO_BRUSH = 0, SOLID = 1;

    private int tree;

    @BeforeEach
    void makeTree() {
        tree = OS.QTreeWidget_new();
    }

    @AfterEach
    void deleteTree() {
        if (Probe.isAlive(tree)) OS.QObject_delete(tree);
    }

    private int[] indexes(int[] items) {
        int[] result = new int[items.length];
        for (int i = 0; i < items.length; i++) result[i] = OS.QTreeWidget_indexOfTopLevelItem(tree, items[i]);
        return result;
    }

    private static int[] sorted(int[] values) {
        int[] copy = values.clone();
        Arrays.sort(copy);
        return copy;
    }

    @Test
    void badHandlesAreErrors() {
        int gone = OS.QTreeWidgetItem_new();
        OS.QTreeWidget_addTopLevelItem(tree, gone);
        OS.QTreeWidget_clear(tree);
        int tableItem = OS.QTableWidgetItem_new();
        int[] items = {0, gone, 0x7ffffff0, tableItem, tree};
        IntConsumer[] calls = {
            h -> OS.QTreeWidgetItem_setText(h, "x"), h -> OS.QTreeWidgetItem_checkState(h),
            h -> OS.QTreeWidgetItem_isExpanded(h), h -> OS.QTreeWidgetItem_addChildren(h, 2),
            h -> OS.QTreeWidgetItem_nuv_setFont(h, 0), h -> OS.QTreeWidget_addTopLevelItem(tree, h),
            h -> OS.QTreeWidget_indexOfTopLevelItem(tree, h), h -> OS.QTreeWidget_visualItemRect(tree, h),
        };
        BadHandles.refuse(calls, items);
        // the methods Qt cannot fail still check their handles: error(1) and no crash
        int item = OS.QTreeWidgetItem_new();
        for (int h : items) {
            expectError(1, () -> OS.QTreeWidgetItem_nuv_isSameParent(h, item));
            expectError(1, () -> OS.QTreeWidgetItem_nuv_isSameParent(item, h));
            expectError(1, () -> OS.QTreeWidget_nuv_parentChildCount(h));
        }
        for (int h : new int[] {0, gone, 0x7ffffff0, tableItem})
            expectError(1, () -> OS.QTreeWidget_addTopLevelItems(h, 1));
        OS.QTableWidgetItem_delete(tableItem);
    }

    @Test
    void itemsMadeInBulkAreTheTreesInOrder() {
        int[] items = OS.QTreeWidget_addTopLevelItems(tree, 3);
        assertEquals(3, items.length);
        assertArrayEquals(new int[] {0, 1, 2}, indexes(items));
        assertEquals(3, Arrays.stream(items).distinct().count());
        for (int i = 0; i < 3; i++) assertEquals(items[i], ItemsProbe.topLevelItem(tree, i), "Java's handle is the tree's item");
        int[] more = OS.QTreeWidget_addTopLevelItems(tree, 2);
        assertArrayEquals(new int[] {3, 4}, indexes(more));
        int[] children = OS.QTreeWidgetItem_addChildren(items[1], 4);
        assertEquals(4, ItemsProbe.childCount(items[1]));
        for (int i = 0; i < 4; i++) assertEquals(i, OS.QTreeWidgetItem_indexOfChild(items[1], children[i]));
        assertEquals(tree, ItemsProbe.treeOf(children[3]));
        for (int count : new int[] {0, -1, Integer.MIN_VALUE}) {
            assertArrayEquals(new int[0], OS.QTreeWidget_addTopLevelItems(tree, count));
            assertArrayEquals(new int[0], OS.QTreeWidgetItem_addChildren(items[0], count));
        }
        assertEquals(0, ItemsProbe.childCount(items[0]));
        // children of an item outside any tree come into the tree with it
        int loose = OS.QTreeWidgetItem_new();
        int[] under = OS.QTreeWidgetItem_addChildren(loose, 2);
        assertEquals(0, ItemsProbe.treeOf(under[0]));
        OS.QTreeWidget_insertTopLevelItem(tree, loose, 0);
        assertEquals(0, OS.QTreeWidget_indexOfTopLevelItem(tree, loose));
        assertEquals(tree, ItemsProbe.treeOf(under[1]));
        assertEquals(-1, OS.QTreeWidget_indexOfTopLevelItem(tree, under[1]), "a child is not top-level");
    }

    /** Where items are made in bulk: the tree's top level, under a top-level item, under a child. */
    enum Place { TOP, CHILDREN, GRANDCHILDREN }

    /** The parent of that place in the tree (0 for the top level), made there. */
    private static int parentAt(int tree, Place place) {
        if (place == Place.TOP) return 0;
        int top = OS.QTreeWidget_addTopLevelItems(tree, 1)[0];
        OS.QTreeWidgetItem_setExpanded(top, true);
        if (place == Place.CHILDREN) return top;
        int child = OS.QTreeWidgetItem_addChildren(top, 1)[0];
        OS.QTreeWidgetItem_setExpanded(child, true);
        return child;
    }

    private static int[] made(int tree, int parent, int count) {
        return parent == 0 ? OS.QTreeWidget_addTopLevelItems(tree, count) : OS.QTreeWidgetItem_addChildren(parent, count);
    }

    private static int rowOf(int tree, int parent, int item) {
        return parent == 0 ? OS.QTreeWidget_indexOfTopLevelItem(tree, item) : OS.QTreeWidgetItem_indexOfChild(parent, item);
    }

    /**
     * Many items made in one call stand where the same items made one call each stand: rows,
     * parents, trees, rectangles on the screen, what a point finds, Java's handles (distinct,
     * the items' own, reported by the change signal), and they die with their rows.
     */
    @Test
    void itemsMadeManyAtATimeMatchItemsMadeOneAtATime() {
        final int n = 300;
        for (Place place : Place.values()) {
            int live = Probe.liveHandles();
            int[] trees = {OS.QTreeWidget_new(), OS.QTreeWidget_new()};
            int[] parents = new int[2];
            int[][] items = new int[2][];
            for (int t = 0; t < 2; t++) {
                OS.QWidget_resize(trees[t], 240, 4000);
                parents[t] = parentAt(trees[t], place);
                if (t == 0) {
                    items[t] = made(trees[t], parents[t], n);
                } else {
                    items[t] = new int[n];
                    for (int i = 0; i < n; i++) items[t][i] = made(trees[t], parents[t], 1)[0];
                }
                for (int i = 0; i < n; i++) OS.QTreeWidgetItem_setText(items[t][i], "Item " + i);
                OS.QWidget_setVisible(trees[t], true);
            }
            processEvents();
            int changed = OS.SignalHandler_new(trees[0], null, SIGNAL_CHANGED);
            assertTrue(OS.QObject_connect(trees[0], "itemChanged(QTreeWidgetItem*,int)", changed, "widgetSignal(QTreeWidgetItem*,int)", 0));
            assertEquals(n, Arrays.stream(items[0]).distinct().count(), place + ": distinct handles");
            for (int i = 0; i < n; i++) {
                String at = place + " item " + i;
                int bulk = items[0][i], single = items[1][i];
                assertEquals(i, rowOf(trees[0], parents[0], bulk), at);
                assertEquals(rowOf(trees[1], parents[1], single), rowOf(trees[0], parents[0], bulk), at);
                assertEquals(n, OS.QTreeWidget_nuv_parentChildCount(bulk), at);
                assertEquals(trees[0], ItemsProbe.treeOf(bulk), at);
                assertEquals(parents[0] == 0 ? 0 : parents[0], OS.QTreeWidgetItem_nuv_isSameParent(bulk, items[0][0]), at);
                if (parents[0] == 0) assertEquals(bulk, ItemsProbe.topLevelItem(trees[0], i), at);
                assertEquals("Item " + i, ItemsProbe.treeItemText(bulk), at);
                Rectangle r = OS.QTreeWidget_visualItemRect(trees[0], bulk);
                Rectangle expected = OS.QTreeWidget_visualItemRect(trees[1], single);
                assertArrayEquals(new int[] {expected.x, expected.y, expected.width, expected.height},
                        new int[] {r.x, r.y, r.width, r.height}, at);
                if (r.height > 0 && r.y + r.height < 3900)
                    assertEquals(bulk, OS.QTreeWidget_itemAt(trees[0], r.x + r.width / 2, r.y + r.height / 2), at);
            }
            OS.QTreeWidgetItem_setText(items[0][n - 1], "last");
            var changes = display.ofType(trees[0], SIGNAL_CHANGED);
            assertEquals(1, changes.size(), changes::toString);
            assertEquals(items[0][n - 1], changes.get(0).v1, place + ": the signal names Java's handle");

            // a row taken dies with its handle (and, for children, with the whole branch)
            if (parents[0] == 0) OS.QTreeWidget_takeTopLevelItem(trees[0], 7);
            else OS.QTreeWidget_takeTopLevelItem(trees[0], 0);
            int gone = items[0][7];
            expectError(1, () -> OS.QTreeWidgetItem_setText(gone, "x"));
            if (parents[0] == 0) {
                assertEquals(n - 1, OS.QTreeWidget_nuv_parentChildCount(items[0][8]));
                assertEquals(7, rowOf(trees[0], 0, items[0][8]));
            } else {
                for (int item : items[0]) expectError(1, () -> OS.QTreeWidget_nuv_parentChildCount(item));
            }
            OS.QTreeWidget_clear(trees[0]);
            for (int item : items[0]) expectError(1, () -> OS.QTreeWidgetItem_setText(item, "x"));
            for (int t : trees) OS.QObject_delete(t);
            assertEquals(live, Probe.liveHandles(), place + ": every handle left the table");
        }
    }

    /**
     * Large fills are made a part at a time on several threads and put into the tree in order:
     * around the size where that starts and at a part's edges, every item still stands at its
     * own row under its parent with a handle of its own, and a change names that handle.
     */
    @Test
    void largeFillsKeepEveryItemInItsPlace() {
        final int shared = 8192, part = 2048;
        boolean sharedOut = false;
        for (int n : new int[] {shared - 1, shared, shared + 1, shared + part - 1, 3 * shared + 31}) {
            for (Place place : new Place[] {Place.TOP, Place.CHILDREN}) {
                String at = place + ", " + n + " items";
                int live = Probe.liveHandles();
                int tree = OS.QTreeWidget_new();
                OS.QWidget_resize(tree, 240, 400);
                OS.QWidget_setVisible(tree, true);
                int parent = parentAt(tree, place);
                int[] before = made(tree, parent, 3);
                int[] items = made(tree, parent, n);
                sharedOut |= Probe.lastConversionCrew() > 1;
                assertEquals(n, items.length, at);
                assertEquals(n, Arrays.stream(items).filter(h -> h != 0).distinct().count(), at + ": distinct handles");
                for (int i = 0; i < n; i++) {
                    assertEquals(before.length + i, rowOf(tree, parent, items[i]), at + ": item " + i);
                    assertEquals(parent, OS.QTreeWidgetItem_nuv_isSameParent(items[i], before[0]), at + ": item " + i);
                }
                assertEquals(n + before.length, OS.QTreeWidget_nuv_parentChildCount(items[n - 1]), at);
                processEvents();
                int changed = OS.SignalHandler_new(tree, null, SIGNAL_CHANGED);
                assertTrue(OS.QObject_connect(tree, "itemChanged(QTreeWidgetItem*,int)", changed, "widgetSignal(QTreeWidgetItem*,int)", 0));
                int[] edges = {0, part - 1, part, n / 2, n - 1};
                for (int i : edges) OS.QTreeWidgetItem_setText(items[i], "Item " + i);
                var changes = display.ofType(tree, SIGNAL_CHANGED);
                assertArrayEquals(Arrays.stream(edges).map(i -> items[i]).toArray(),
                        changes.stream().mapToInt(c -> c.v1).toArray(), at + ": the signals name Java's handles");
                for (int i : edges) assertEquals("Item " + i, ItemsProbe.treeItemText(items[i]), at);
                OS.QObject_delete(tree);
                assertEquals(live, Probe.liveHandles(), at + ": every handle left the table");
            }
        }
        if (Probe.conversionWorkers() > 0) assertTrue(sharedOut, "no fill was shared out: the cases above were all on one thread");
    }

    private static final java.lang.management.ThreadMXBean THREADS = java.lang.management.ManagementFactory.getThreadMXBean();

    /** The processor time of giving each of the items from..to its text, in nanoseconds. */
    private static long textsSet(int[] items, int from, int to) {
        long start = THREADS.getCurrentThreadCpuTime();
        for (int i = from; i < to; i++) OS.QTreeWidgetItem_setText(items[i], "Item");
        return THREADS.getCurrentThreadCpuTime() - start;
    }

    /**
     * Each item's first change after a bulk fill costs the same wherever the item stands among
     * 100 000 siblings. Were its row unknown to Qt, that change would search the siblings from the
     * last, and the first items would cost hundreds of times the last ones (the whole fill steps
     * through the square of the count). Processor time of this thread, front blocks against back
     * blocks of the same tree: a ratio, not a time limit.
     */
    @Test
    void firstChangesAfterABulkFillStepOnceWhereverTheItemStands() {
        final int n = 100_000, block = 1000;
        int warm = OS.QTreeWidget_new();
        for (int i = 0; i < 30; i++) textsSet(OS.QTreeWidget_addTopLevelItems(warm, block), 0, block);
        OS.QObject_delete(warm);
        for (Place place : new Place[] {Place.TOP, Place.CHILDREN}) {
            int filled = OS.QTreeWidget_new();
            int[] items = made(filled, parentAt(filled, place), n);
            long front = Long.MAX_VALUE, back = 0;
            for (int b = 0; b < 3; b++) {
                back = Math.max(back, textsSet(items, n - (b + 1) * block, n - b * block));
                front = Math.min(front, textsSet(items, b * block, (b + 1) * block));
            }
            textsSet(items, 3 * block, n - 3 * block);
            assertTrue(front < 4 * back + 1_000_000, place + ": the first " + block + " items took " + front / 1000
                    + " µs, the last " + back / 1000 + " µs");
            OS.QObject_delete(filled);
        }
    }

    /** The most memory the process has had, in KiB. */
    static long peakResidentKiB() throws java.io.IOException {
        for (String line : java.nio.file.Files.readAllLines(java.nio.file.Path.of("/proc/self/status")))
            if (line.startsWith("VmHWM:")) return Long.parseLong(line.replaceAll("\\D", ""));
        throw new IllegalStateException("no VmHWM");
    }

    @Test
    void countsPastWhatTheHandleTableHoldsAreRefusedBeforeAnythingIsMade() throws Exception {
        int parent = OS.QTreeWidget_addTopLevelItems(tree, 1)[0];
        int live = Probe.liveHandles();
        long peak = peakResidentKiB();
        // every item needs a handle: the table's room bounds the count (a few million)
        for (int count : new int[] {Integer.MAX_VALUE, 1 << 30, (1 << 22) + 1}) {
            expectError(2, () -> OS.QTreeWidget_addTopLevelItems(tree, count));
            expectError(2, () -> OS.QTreeWidgetItem_addChildren(parent, count));
        }
        assertEquals(live, Probe.liveHandles(), "no item made");
        assertArrayEquals(new int[] {0}, indexes(new int[] {parent}));
        assertEquals(0, ItemsProbe.childCount(parent));
        long grown = peakResidentKiB() - peak;
        assertTrue(grown < 256 * 1024, "nothing was sized by the count, yet the peak grew by " + grown + " KiB");
        assertEquals(2, OS.QTreeWidget_addTopLevelItems(tree, 2).length, "a count that fits still works");
    }

    @Test
    void topLevelItemsAddedInsertedAndTaken() {
        int a = OS.QTreeWidgetItem_new(), b = OS.QTreeWidgetItem_new(), c = OS.QTreeWidgetItem_new();
        OS.QTreeWidget_addTopLevelItem(tree, a);
        OS.QTreeWidget_addTopLevelItem(tree, c);
        OS.QTreeWidget_insertTopLevelItem(tree, b, 1);
        assertArrayEquals(new int[] {0, 1, 2}, indexes(new int[] {a, b, c}));
        OS.QTreeWidget_addTopLevelItem(tree, a); // already there: nothing changes
        OS.QTreeWidget_insertTopLevelItem(tree, OS.QTreeWidgetItem_new(), 9); // past the end: not added
        assertEquals(3, OS.QTreeWidget_nuv_parentChildCount(a));
        OS.QTreeWidget_takeTopLevelItem(tree, 3);
        OS.QTreeWidget_takeTopLevelItem(tree, -1);
        assertArrayEquals(new int[] {0, 1, 2}, indexes(new int[] {a, b, c}), "taking past the end does nothing");
        OS.QTreeWidget_takeTopLevelItem(tree, 1);
        assertArrayEquals(new int[] {0, 1}, indexes(new int[] {a, c}));
        expectError(1, () -> OS.QTreeWidget_indexOfTopLevelItem(tree, b)); // taken and deleted
    }

    @Test
    void childrenInsertedRemovedAndCounted() {
        int root = OS.QTreeWidgetItem_new(), x = OS.QTreeWidgetItem_new(), y = OS.QTreeWidgetItem_new();
        OS.QTreeWidget_addTopLevelItem(tree, root);
        OS.QTreeWidgetItem_insertChild(root, x, 0);
        OS.QTreeWidgetItem_insertChild(root, y, 0);
        assertEquals(0, OS.QTreeWidgetItem_indexOfChild(root, y));
        assertEquals(1, OS.QTreeWidgetItem_indexOfChild(root, x));
        assertEquals(-1, OS.QTreeWidgetItem_indexOfChild(x, y));
        assertEquals(2, OS.QTreeWidget_nuv_parentChildCount(x));
        assertEquals(1, OS.QTreeWidget_nuv_parentChildCount(root), "a top-level item: the tree's top-level count");
        assertEquals(0, OS.QTreeWidget_nuv_parentChildCount(OS.QTreeWidgetItem_new()), "outside a tree: 0");
        assertEquals(root, OS.QTreeWidgetItem_nuv_isSameParent(x, y));
        assertEquals(-1, OS.QTreeWidgetItem_nuv_isSameParent(x, root));
        assertEquals(0, OS.QTreeWidgetItem_nuv_isSameParent(root, OS.QTreeWidgetItem_new()), "two without parent");
        // given back: the child lives on, is Java's, and can go elsewhere
        OS.QTreeWidgetItem_removeChild(root, y);
        assertEquals(-1, OS.QTreeWidgetItem_indexOfChild(root, y));
        assertEquals(0, ItemsProbe.treeOf(y));
        OS.QTreeWidget_clear(tree);
        OS.QTreeWidgetItem_setText(y, "still here");
        assertEquals("still here", ItemsProbe.treeItemText(y));
        int other = OS.QTreeWidget_new();
        OS.QTreeWidget_addTopLevelItem(other, y);
        assertEquals(0, OS.QTreeWidget_indexOfTopLevelItem(other, y));
        OS.QObject_delete(other);
        expectError(1, () -> ItemsProbe.treeItemText(y));
    }

    @Test
    void noItemBecomesItsOwnAncestor() {
        int a = OS.QTreeWidgetItem_new(), b = OS.QTreeWidgetItem_new();
        OS.QTreeWidgetItem_insertChild(a, b, 0);
        expectError(1, () -> OS.QTreeWidgetItem_insertChild(b, a, 0));
        expectError(1, () -> OS.QTreeWidgetItem_insertChild(a, a, 0));
        assertEquals(a, OS.QTreeWidgetItem_nuv_isSameParent(b, b));
        OS.QTreeWidgetItem_insertChild(b, OS.QTreeWidgetItem_new(), 5); // past the end: Qt refuses
        assertEquals(0, ItemsProbe.childCount(b));
        OS.QTreeWidget_addTopLevelItem(tree, b); // it has a parent: Qt refuses
        assertEquals(-1, OS.QTreeWidget_indexOfTopLevelItem(tree, b));
    }

    @Test
    void expansionAndSelectionNeedATree() {
        int item = OS.QTreeWidgetItem_new();
        OS.QTreeWidgetItem_addChildren(item, 1);
        assertFalse(OS.QTreeWidgetItem_isExpanded(item));
        OS.QTreeWidgetItem_setExpanded(item, true);
        assertFalse(OS.QTreeWidgetItem_isExpanded(item), "ignored outside a tree");
        OS.QTreeWidgetItem_setSelected(item, true);
        OS.QTreeWidget_addTopLevelItem(tree, item);
        assertFalse(OS.QTreeWidgetItem_isExpanded(item));
        assertArrayEquals(new int[0], OS.QTreeWidget_selectedItems(tree), "nothing selected: an empty array");
        assertEquals(0, OS.QTreeWidget_nuv_selectionCount(tree));
        OS.QTreeWidgetItem_setExpanded(item, true);
        assertTrue(OS.QTreeWidgetItem_isExpanded(item));
        OS.QTreeWidgetItem_setExpanded(item, false);
        assertFalse(OS.QTreeWidgetItem_isExpanded(item));
        int[] more = OS.QTreeWidget_addTopLevelItems(tree, 3);
        OS.QTreeWidgetItem_setSelected(more[2], true);
        OS.QTreeWidgetItem_setSelected(item, true);
        assertArrayEquals(sorted(new int[] {item, more[2]}), sorted(OS.QTreeWidget_selectedItems(tree)));
        assertEquals(2, OS.QTreeWidget_nuv_selectionCount(tree));
        OS.QTreeWidgetItem_setSelected(item, false);
        assertArrayEquals(new int[] {more[2]}, OS.QTreeWidget_selectedItems(tree));
    }

    @Test
    void positionsCurrentItemAndScrolling() {
        OS.QWidget_resize(tree, 240, 160);
        OS.QWidget_setVisible(tree, true);
        int[] top = OS.QTreeWidget_addTopLevelItems(tree, 2);
        int[] children = OS.QTreeWidgetItem_addChildren(top[0], 2);
        OS.QTreeWidgetItem_setExpanded(top[0], true);
        processEvents();
        Rectangle first = OS.QTreeWidget_visualItemRect(tree, top[0]);
        Rectangle child = OS.QTreeWidget_visualItemRect(tree, children[1]);
        assertEquals(0, OS.QTreeWidget_nuv_rowAt(tree, first.x + 2, first.y + first.height / 2));
        assertEquals(-1, OS.QTreeWidget_nuv_rowAt(tree, child.x + 2, child.y + child.height / 2), "over a child");
        assertEquals(children[1], OS.QTreeWidget_itemAt(tree, child.x + 2, child.y + child.height / 2));
        assertEquals(0, OS.QTreeWidget_itemAt(tree, 5, 150), "empty space");
        assertEquals(-1, OS.QTreeWidget_nuv_rowAt(tree, 5, 150));
        OS.QTreeWidget_setCurrentItem(tree, children[0]);
        assertEquals(children[0], OS.QTreeWidget_currentItem(tree));
        OS.QTreeWidget_setCurrentItem(tree, 0);
        assertEquals(0, OS.QTreeWidget_currentItem(tree));
        // an item of another tree names nothing here
        int other = OS.QTreeWidget_new();
        int foreign = OS.QTreeWidget_addTopLevelItems(other, 1)[0];
        int foreignChild = OS.QTreeWidgetItem_addChildren(foreign, 1)[0];
        expectError(1, () -> OS.QTreeWidget_setCurrentItem(tree, foreignChild));
        expectError(1, () -> OS.QTreeWidget_scrollToItem(tree, foreignChild, 0));
        expectError(1, () -> OS.QTreeWidget_visualItemRect(tree, foreign));
        OS.QObject_delete(other);
        OS.QTreeWidget_scrollToItem(tree, children[1], 0);
        OS.QTreeWidget_setColumnCount(tree, 3);
        OS.QTreeWidget_nuv_setHeaderVisible(tree, false);
        OS.QTreeWidget_nuv_setHeaderStretch(tree, false);
        processEvents();
    }

    @Test
    void checkStatesColoursFontsAndIcons() {
        int item = OS.QTreeWidget_addTopLevelItems(tree, 1)[0];
        assertEquals(0, OS.QTreeWidgetItem_checkState(item));
        OS.QTreeWidgetItem_setCheckState(item, 2);
        assertEquals(2, OS.QTreeWidgetItem_checkState(item));
        OS.QTreeWidgetItem_setCheckState(item, 1);
        assertEquals(1, OS.QTreeWidgetItem_checkState(item));
        OS.QTreeWidgetItem_setFlags(item, 0x31);
        OS.QTreeWidgetItem_nuv_setBackground(item, 0, 128, 0, false);
        assertArrayEquals(new int[] {SOLID, 0x008000}, ItemsProbe.treeItemBrush(item, BACKGROUND));
        OS.QTreeWidgetItem_nuv_setBackground(item, 0, 128, 0, true);
        assertEquals(NO_BRUSH, ItemsProbe.treeItemBrush(item, BACKGROUND)[0]);
        OS.QTreeWidgetItem_nuv_setForeground(item, 1, 2, 3, false);
        assertArrayEquals(new int[] {SOLID, 0x010203}, ItemsProbe.treeItemBrush(item, FOREGROUND));
        OS.QTreeWidgetItem_nuv_setFont(item, WidgetProbe.newFont(19));
        assertTrue(ItemsProbe.treeItemFont(item).contains(",19,"), ItemsProbe.treeItemFont(item));
        OS.QTreeWidgetItem_nuv_setFont(item, 0);
        assertEquals(ItemsProbe.defaultFont(), ItemsProbe.treeItemFont(item));
        OS.QTreeWidgetItem_setIcon(item, WidgetProbe.newIcon(0x123456));
        assertEquals(0x123456, ItemsProbe.treeItemIconColour(item));
        OS.QTreeWidgetItem_setIcon(item, 0);
        assertEquals(-1, ItemsProbe.treeItemIconColour(item));
        OS.QTreeWidgetItem_setText(item, null);
        assertEquals("", ItemsProbe.treeItemText(item));
    }

    @Test
    void itemsReportedBySignalsAreJavasHandles() {
        int[] items = OS.QTreeWidget_addTopLevelItems(tree, 2);
        OS.QTreeWidgetItem_addChildren(items[1], 1);
        int changed = OS.SignalHandler_new(tree, null, SIGNAL_CHANGED);
        int expanded = OS.SignalHandler_new(tree, null, SIGNAL_EXPANDED);
        assertTrue(OS.QObject_connect(tree, "itemChanged(QTreeWidgetItem*,int)", changed, "widgetSignal(QTreeWidgetItem*,int)", 0));
        assertTrue(OS.QObject_connect(tree, "itemExpanded(QTreeWidgetItem*)", expanded, "widgetSignal(QTreeWidgetItem*)", 0));
        OS.QTreeWidgetItem_setText(items[1], "b");
        OS.QTreeWidgetItem_setCheckState(items[0], 2);
        OS.QTreeWidgetItem_setExpanded(items[1], true);
        var changes = display.ofType(tree, SIGNAL_CHANGED);
        assertEquals(2, changes.size(), changes::toString);
        assertArrayEquals(new int[] {items[1], 0}, new int[] {changes.get(0).v1, changes.get(0).v2});
        assertArrayEquals(new int[] {items[0], 0}, new int[] {changes.get(1).v1, changes.get(1).v2});
        var expansions = display.ofType(tree, SIGNAL_EXPANDED);
        assertEquals(1, expansions.size(), expansions::toString);
        assertEquals(items[1], expansions.get(0).v1);
    }

    @Test
    void anIndexKeptPastItsItemIsRefused() {
        int[] items = OS.QTreeWidget_addTopLevelItems(tree, 2);
        int[] children = OS.QTreeWidgetItem_addChildren(items[1], 2);
        OS.QTreeWidget_setCurrentItem(tree, children[1]);
        int selection = OS.QAbstractItemView_selectionModel(tree);
        int kept = OS.QItemSelectionModel_currentIndex(selection);
        assertEquals(1, OS.QModelIndex_row(kept));
        OS.QAbstractItemView_scrollTo(tree, kept, 0);
        // Qt's tree model reads the index's item to find its parent: that item is gone now
        OS.QTreeWidget_clear(tree);
        OS.QTreeWidget_addTopLevelItems(tree, 3);
        expectError(1, () -> OS.QAbstractItemView_scrollTo(tree, kept, 0));
        expectError(1, () -> OS.QAbstractItemView_update(tree, kept));
        expectError(1, () -> OS.QItemSelectionModel_isSelected(selection, kept));
        expectError(1, () -> OS.QItemSelectionModel_setCurrentIndex(selection, kept, 3));
        expectError(1, () -> OS.QItemSelectionModel_select(selection, kept, 3));
        OS.QModelIndex_delete(kept);
        OS.QTreeWidget_setCurrentItem(tree, OS.QTreeWidget_addTopLevelItems(tree, 1)[0]);
        int fresh = OS.QItemSelectionModel_currentIndex(selection);
        assertEquals(3, OS.QModelIndex_row(fresh));
        OS.QAbstractItemView_scrollTo(tree, fresh, 0);
        OS.QModelIndex_delete(fresh);
    }

    /**
     * Bulk items reach a shown tree as one change: the tree must then be what the same items
     * added one by one make of it, its selection, current and expanded items kept, the new
     * rows laid out (under a shown parent too), and their texts shown as Java sets them.
     */
    @Test
    void itemsMadeInBulkInAShownTreeAsOneChange() {
        int oneByOne = made(OS.QTreeWidget_new());
        int[][] first = new int[2][];
        int[] views = {tree, oneByOne};
        for (int v = 0; v < 2; v++) {
            first[v] = OS.QTreeWidget_addTopLevelItems(views[v], 1);
            OS.QTreeWidgetItem_addChildren(first[v][0], 1);
            OS.QTreeWidgetItem_setExpanded(first[v][0], true);
            OS.QTreeWidgetItem_setSelected(first[v][0], true);
            OS.QTreeWidget_setCurrentItem(views[v], first[v][0]);
            OS.QWidget_resize(views[v], 200, 120);
            OS.QWidget_setVisible(views[v], true);
        }
        processEvents();
        int[] top = OS.QTreeWidget_addTopLevelItems(tree, 30);
        int[] children = OS.QTreeWidgetItem_addChildren(first[0][0], 5);
        int[] topByOne = new int[30], childrenByOne = new int[5];
        for (int i = 0; i < 30; i++) OS.QTreeWidget_addTopLevelItem(oneByOne, topByOne[i] = OS.QTreeWidgetItem_new());
        for (int i = 0; i < 5; i++) OS.QTreeWidgetItem_insertChild(first[1][0], childrenByOne[i] = OS.QTreeWidgetItem_new(), i + 1);
        for (int i = 0; i < 30; i++) {
            OS.QTreeWidgetItem_setText(top[i], "row " + i);
            OS.QTreeWidgetItem_setText(topByOne[i], "row " + i);
        }
        for (int i = 0; i < 5; i++) processEvents();
        for (int v = 0; v < 2; v++) {
            assertArrayEquals(new int[] {first[v][0]}, OS.QTreeWidget_selectedItems(views[v]));
            assertEquals(first[v][0], OS.QTreeWidget_currentItem(views[v]));
            assertTrue(OS.QTreeWidgetItem_isExpanded(first[v][0]));
            assertEquals(6, ItemsProbe.childCount(first[v][0]));
        }
        assertEquals(OS.QAbstractSlider_maximum(OS.QAbstractScrollArea_verticalScrollBar(oneByOne)),
                OS.QAbstractSlider_maximum(OS.QAbstractScrollArea_verticalScrollBar(tree)));
        assertTrue(OS.QAbstractSlider_maximum(OS.QAbstractScrollArea_verticalScrollBar(tree)) > 0, "the new rows are laid out");
        for (int i : new int[] {0, 29}) {
            assertEquals(OS.QTreeWidget_visualItemRect(oneByOne, topByOne[i]).toString(),
                    OS.QTreeWidget_visualItemRect(tree, top[i]).toString(), "row " + i);
            assertEquals("row " + i, ItemsProbe.treeItemText(top[i]));
        }
        assertEquals(OS.QTreeWidget_visualItemRect(oneByOne, childrenByOne[4]).toString(),
                OS.QTreeWidget_visualItemRect(tree, children[4]).toString(), "the last child");
    }
}
