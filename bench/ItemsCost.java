package org.vantor.nuv.bench;

import java.util.function.LongSupplier;
import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.ItemsProbe;

/**
 * Tree items and table cells made through the natives against the same work done by Qt in C++,
 * in one run: every item the library makes is registered and leaves the handle table when Qt
 * deletes it, and this measures what that costs at 100 000 items.
 */
public final class ItemsCost {
    static final int N = 100_000;
    static final int ROUNDS = 5;

    public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        return false;
    }

    /** The best of a few rounds after a warm-up; each round measures its own part. */
    static long best(LongSupplier round) {
        for (int warm = 0; warm < 2; warm++) round.getAsLong();
        long best = Long.MAX_VALUE;
        for (int i = 0; i < ROUNDS; i++) best = Math.min(best, round.getAsLong());
        return best;
    }

    static long timed(Runnable r) {
        long start = System.nanoTime();
        r.run();
        return System.nanoTime() - start;
    }

    /** A tree with count items made by one bulk call, and the time QTreeWidget_clear takes. */
    static long clearOfBulkItems(int count) {
        int tree = OS.QTreeWidget_new();
        OS.QTreeWidget_addTopLevelItems(tree, count);
        long t = timed(() -> OS.QTreeWidget_clear(tree));
        OS.QObject_delete(tree);
        return t;
    }

    static void line(String what, long nanos, long baseline, String against) {
        System.out.printf("%-58s %8.2f ms  x%5.2f %s%n", what, nanos / 1e6, nanos / (double) baseline, against);
    }

    /** Per-item time at N against N / 10: 1.0 is linear, 10 would be quadratic. */
    static void scaling(String what, long atN, long atTenth) {
        System.out.printf("%-58s %11s  x%5.2f (1.0 linear, 10 quadratic)%n", what, "", (atN / (double) N) / (atTenth / (N / 10.0)));
    }

    public static void main(String[] args) {
        if (OS.QApplication_nuv_new(new ItemsCost()) == 0) throw new IllegalStateException("no application");

        long qtAdd = best(() -> {
            int tree = OS.QTreeWidget_new();
            long t = ItemsProbe.qtAddTopLevelItems(tree, N);
            OS.QObject_delete(tree);
            return t;
        });
        long bulkTop = best(() -> {
            int tree = OS.QTreeWidget_new();
            long t = timed(() -> {
                if (OS.QTreeWidget_addTopLevelItems(tree, N).length != N) throw new IllegalStateException();
            });
            OS.QObject_delete(tree);
            return t;
        });
        long bulkChildren = best(() -> {
            int tree = OS.QTreeWidget_new();
            int parent = OS.QTreeWidget_addTopLevelItems(tree, 1)[0];
            long t = timed(() -> OS.QTreeWidgetItem_addChildren(parent, N));
            OS.QObject_delete(tree);
            return t;
        });
        long oneByOne = best(() -> {
            int tree = OS.QTreeWidget_new();
            long t = timed(() -> {
                for (int i = 0; i < N; i++) OS.QTreeWidget_addTopLevelItem(tree, OS.QTreeWidgetItem_new());
            });
            OS.QObject_delete(tree);
            return t;
        });
        long qtClear = best(() -> ItemsProbe.qtClearTree(N));
        long clear = best(() -> clearOfBulkItems(N));
        long qtClearSmall = best(() -> ItemsProbe.qtClearTree(N / 10));
        long clearSmall = best(() -> clearOfBulkItems(N / 10));

        int rows = 1000, columns = N / rows;
        long qtCells = best(() -> {
            int table = OS.QTableWidget_new();
            OS.QTableWidget_setRowCount(table, rows);
            OS.QTableWidget_setColumnCount(table, columns);
            long t = ItemsProbe.qtFillTable(table, "cell");
            OS.QObject_delete(table);
            return t;
        });
        long cells = best(() -> {
            int table = OS.QTableWidget_new();
            OS.QTableWidget_setRowCount(table, rows);
            OS.QTableWidget_setColumnCount(table, columns);
            long t = timed(() -> {
                for (int r = 0; r < rows; r++)
                    for (int c = 0; c < columns; c++) {
                        int item = OS.QTableWidgetItem_new();
                        OS.QTableWidget_setItem(table, r, c, item);
                        OS.QTableWidgetItem_setText(item, "cell");
                    }
            });
            OS.QObject_delete(table);
            return t;
        });

        System.out.printf("%d items, best of %d rounds%n", N, ROUNDS);
        line("Qt's addTopLevelItems in C++ (baseline)", qtAdd, qtAdd, "");
        line("QTreeWidget_addTopLevelItems, one call", bulkTop, qtAdd, "Qt's addTopLevelItems");
        line("QTreeWidgetItem_addChildren under one item, one call", bulkChildren, qtAdd, "Qt's addTopLevelItems");
        line("QTreeWidgetItem_new + QTreeWidget_addTopLevelItem, each", oneByOne, qtAdd, "Qt's addTopLevelItems");
        line("Qt's clear of a tree built in C++ (baseline)", qtClear, qtClear, "");
        line("QTreeWidget_clear of the bulk-made items", clear, qtClear, "Qt's clear");
        scaling("QTreeWidget_clear per item, 100 000 against 10 000", clear, clearSmall);
        scaling("Qt's clear per item, 100 000 against 10 000", qtClear, qtClearSmall);
        line("table cells in C++: new + setItem + setText (baseline)", qtCells, qtCells, "");
        line("QTableWidgetItem_new + QTableWidget_setItem + _setText", cells, qtCells, "the C++ loop");
    }
}
