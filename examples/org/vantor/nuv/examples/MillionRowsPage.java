package org.vantor.nuv.examples;

import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.graphics.Rectangle;

/**
 * A list of 1 000 000 rows on the library's list model, and how long it takes to appear: the
 * rows made, then laid out as the view lays them out before its first paint (asking for the
 * last row's place does that at once). Its rows are alike, so the view measures one for all.
 */
final class MillionRowsPage implements Page {
    private static final int ROWS = 1_000_000;
    private int list;
    private String timing;

    @Override
    public String build(int app, int parent) {
        int label = OS.QLabel_new();
        OS.QWidget_setParent(label, parent);
        OS.QWidget_setGeometry(label, 8, 2, 344, 18);
        long start = System.nanoTime();
        list = OS.QListView_new();
        OS.QWidget_setParent(list, parent);
        OS.QWidget_setGeometry(list, 8, 22, 344, 230);
        int model = OS.ListModel_new(0, list, 1);
        OS.QAbstractItemView_setModel(list, model);
        OS.ListModel_beginInsertRows(model, 0, 0, ROWS - 1);
        for (int i = 0; i < ROWS; i++) OS.ListModel_append(model, "Row " + i + " of a million");
        OS.ListModel_endInsertRows(model);
        long filled = System.nanoTime();
        Rectangle last = OS.QAbstractItemView_visualRect(list, ROWS - 1, 0);
        long laidOut = System.nanoTime();
        timing = String.format("1 000 000 rows ready to appear in %.0f ms: made in %.0f ms, laid out in %.0f ms",
                (laidOut - start) / 1e6, (filled - start) / 1e6, (laidOut - filled) / 1e6);
        OS.QLabel_setText(label, String.format("1 000 000 rows ready in %.0f ms (made %.0f, laid out %.0f)",
                (laidOut - start) / 1e6, (filled - start) / 1e6, (laidOut - filled) / 1e6));
        System.out.println(timing + " (the last row at y " + last.y + ")");
        return "A list of 1 000 000 rows on the list model";
    }

    @Override
    public String report() {
        return timing + "; rows " + OS.QAbstractItemView_sizeHintForRow(list, 0) + " px high\n";
    }
}
