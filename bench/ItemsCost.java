package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.ItemsProbe;

/**
 * Tree items and table cells made through the natives against the same work done by Qt in C++
 * in the same process: every item the library makes is registered and leaves the handle table
 * when Qt deletes it, and this is what that costs at 100 000 items.
 */
public final class ItemsCost {
    static final int N = 100_000;

    static double timed(Runnable work) {
        long start = System.nanoTime();
        work.run();
        return System.nanoTime() - start;
    }

    /** Nanoseconds per item of QTreeWidget_clear on count items made by one bulk call. */
    static double clearOfBulkItems(int count) {
        int tree = OS.QTreeWidget_new();
        if (OS.QTreeWidget_addTopLevelItems(tree, count).length != count) throw new IllegalStateException();
        double ns = timed(() -> OS.QTreeWidget_clear(tree));
        OS.QObject_delete(tree);
        return ns / count;
    }

    /** Nanoseconds per item of work done on a new tree, which goes afterwards. */
    interface TreeWork { double on(int tree); }

    static Bench.Sample onNewTree(TreeWork work) {
        return () -> {
            int tree = OS.QTreeWidget_new();
            double ns = work.on(tree);
            OS.QObject_delete(tree);
            return ns / N;
        };
    }

    static Bench.Sample onNewTable(java.util.function.IntToDoubleFunction work) {
        int rows = 1000, columns = N / rows;
        return () -> {
            int table = OS.QTableWidget_new();
            OS.QTableWidget_setRowCount(table, rows);
            OS.QTableWidget_setColumnCount(table, columns);
            double ns = work.applyAsDouble(table);
            OS.QObject_delete(table);
            return ns / N;
        };
    }

    public static void main(String[] args) throws Exception {
        Bench.application();
        Bench.Sample qtAdd = onNewTree(tree -> ItemsProbe.qtAddTopLevelItems(tree, N));
        String qtAddText = "Qt's `addTopLevelItems` of 100 000 new items in C++, ";

        Bench.Sample bulk = onNewTree(tree -> timed(() -> {
            if (OS.QTreeWidget_addTopLevelItems(tree, N).length != N) throw new IllegalStateException();
        }));
        Bench.Result r = Bench.compare("addTopLevelItems, 100 000 in one call", bulk, qtAdd);
        Bench.row("I1", "100 000 tree items by one `QTreeWidget_addTopLevelItems`", Bench.time(r.subject) + " per item",
                  qtAddText + Bench.time(r.baselines[0]) + " per item", r, 0, "");

        Bench.Sample children = onNewTree(tree -> {
            int parent = OS.QTreeWidget_addTopLevelItems(tree, 1)[0];
            return timed(() -> OS.QTreeWidgetItem_addChildren(parent, N));
        });
        r = Bench.compare("addChildren, 100 000 under one item", children, qtAdd);
        Bench.row("I2", "100 000 tree items by one `QTreeWidgetItem_addChildren`", Bench.time(r.subject) + " per item",
                  qtAddText + Bench.time(r.baselines[0]) + " per item", r, 0, "");

        Bench.Sample oneByOne = onNewTree(tree -> timed(() -> {
            for (int i = 0; i < N; i++) OS.QTreeWidget_addTopLevelItem(tree, OS.QTreeWidgetItem_new());
        }));
        r = Bench.compare("QTreeWidgetItem_new + addTopLevelItem, 100 000 calls", oneByOne, qtAdd);
        Bench.row("I3", "100 000 Java calls of `QTreeWidgetItem_new` + `QTreeWidget_addTopLevelItem`",
                  Bench.time(r.subject) + " per item", qtAddText + Bench.time(r.baselines[0]) + " per item", r, 0, "");

        Bench.Sample clear = () -> clearOfBulkItems(N);
        Bench.Sample qtClear = () -> ItemsProbe.qtClearTree(N) / (double) N;
        r = Bench.compare("QTreeWidget_clear of 100 000 items", clear, qtClear);
        Bench.row("I4", "`QTreeWidget_clear` of 100 000 items made in bulk (all leave the handle table)",
                  Bench.time(r.subject) + " per item", "Qt's `clear` of a tree built in C++, " + Bench.time(r.baselines[0])
                  + " per item", r, 0, "");

        Bench.Sample clearSmall = () -> clearOfBulkItems(N / 10);
        r = Bench.compare("clear per item, 100 000 vs 10 000 items", clear, clearSmall);
        Bench.row("G5", "growth: `QTreeWidget_clear` per item, 100 000 items", Bench.time(r.subject) + " per item",
                  "10 000 items, " + Bench.time(r.baselines[0]) + " per item", r, 3, "≤ x3 (quadratic: x10)");

        Bench.Sample cells = onNewTable(table -> timed(() -> {
            int columns = OS.QTableWidget_columnCount(table), rows = OS.QTableWidget_rowCount(table);
            for (int row = 0; row < rows; row++)
                for (int column = 0; column < columns; column++) {
                    int item = OS.QTableWidgetItem_new();
                    OS.QTableWidget_setItem(table, row, column, item);
                    OS.QTableWidgetItem_setText(item, "cell");
                }
        }));
        Bench.Sample qtCells = onNewTable(table -> ItemsProbe.qtFillTable(table, "cell"));
        r = Bench.compare("table cells, 100 000", cells, qtCells);
        Bench.row("I5", "100 000 table cells: `QTableWidgetItem_new` + `QTableWidget_setItem` + `QTableWidgetItem_setText`",
                  Bench.time(r.subject) + " per cell", "the same loop in C++, " + Bench.time(r.baselines[0]) + " per cell",
                  r, 0, "");
    }
}
