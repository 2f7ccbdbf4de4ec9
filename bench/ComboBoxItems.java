package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.ControlsProbe;

/**
 * QComboBox_nuv_setItems of 10 000 strings from Java against Qt's own fill of the same list in
 * C++ (clear, insertItems and no current item, on a list converted beforehand), in one run.
 */
public final class ComboBoxItems {
    public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        return false;
    }

    public static void main(String[] args) {
        if (OS.QApplication_nuv_new(new ComboBoxItems()) == 0) throw new IllegalStateException("no application");
        String[] items = new String[10_000];
        for (int i = 0; i < items.length; i++) items[i] = "Item number " + i + " \u00e9";
        int fromJava = OS.QComboBox_new();
        int inQt = OS.QComboBox_new();
        for (int warm = 0; warm < 5; warm++) {
            OS.QComboBox_nuv_setItems(fromJava, items);
            ControlsProbe.insertItemsNanos(inQt, items);
        }
        long bestJava = Long.MAX_VALUE, bestQt = Long.MAX_VALUE;
        for (int round = 0; round < 15; round++) {
            long start = System.nanoTime();
            OS.QComboBox_nuv_setItems(fromJava, items);
            bestJava = Math.min(bestJava, System.nanoTime() - start);
            bestQt = Math.min(bestQt, ControlsProbe.insertItemsNanos(inQt, items));
        }
        if (OS.QComboBox_count(fromJava) != items.length || OS.QComboBox_count(inQt) != items.length)
            throw new IllegalStateException("the boxes were not filled");
        System.out.printf("QComboBox_nuv_setItems, 10 000 strings:     %8.2f ms%n", bestJava / 1e6);
        System.out.printf("Qt clear + insertItems of the same list:   %8.2f ms%n", bestQt / 1e6);
        System.out.printf("setItems from Java costs x%.2f Qt's own fill%n", bestJava / (double) bestQt);
        OS.QObject_delete(fromJava);
        OS.QObject_delete(inQt);
    }
}
