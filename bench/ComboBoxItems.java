package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.ControlsProbe;

/**
 * QComboBox_nuv_setItems of 10 000 strings from Java against Qt's own fill of the same list in
 * C++ (clear, insertItems and no current item, on a list converted beforehand), in one run: the
 * ratio is what the conversion of the Java array and the frame add.
 */
public final class ComboBoxItems {
    public static void main(String[] args) throws Exception {
        Bench.application();
        String[] items = new String[10_000];
        for (int i = 0; i < items.length; i++) items[i] = "Item number " + i + " \u00e9t\u00e9";
        int fromJava = OS.QComboBox_new();
        int inQt = OS.QComboBox_new();
        Bench.Sample setItems = () -> {
            long start = System.nanoTime();
            OS.QComboBox_nuv_setItems(fromJava, items);
            return System.nanoTime() - start;
        };
        Bench.Sample insertItems = () -> ControlsProbe.insertItemsNanos(inQt, items);
        Bench.Result r = Bench.compare("QComboBox_nuv_setItems of 10 000 strings", setItems, insertItems);
        if (OS.QComboBox_count(fromJava) != items.length || OS.QComboBox_count(inQt) != items.length)
            throw new IllegalStateException("the boxes were not filled");
        Bench.row("C1", "`QComboBox_nuv_setItems` of 10 000 strings (from Java)", Bench.time(r.subject),
                  "Qt's clear + insertItems of the same list in C++, " + Bench.time(r.baselines[0]), r, 2, "≤ x2");
        OS.QObject_delete(fromJava);
        OS.QObject_delete(inQt);
    }
}
