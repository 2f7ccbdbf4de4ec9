package org.vantor.nuv.bench;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Random;
import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.ViewsProbe;

/**
 * The list model: sorted insertion into 100k rows against 10k rows (the walk for the position is
 * linear, so about x10 per row); for 10k list-box rows, data of roles 0, 1 and 10 against Qt's
 * QStandardItemModel on the same texts, and the view's first layout plus painting every row
 * against Qt's QItemDelegate on the same rows.
 */
public final class ListModelCost {
    static int app;

    static String randomText(Random random) {
        int length = 4 + random.nextInt(12);
        StringBuilder s = new StringBuilder(length);
        for (int i = 0; i < length; i++) {
            int c = random.nextInt(3) == 0 ? 'A' + random.nextInt(26) : 'a' + random.nextInt(26);
            s.append((char) (random.nextInt(10) == 0 ? ' ' : c));
        }
        return s.toString();
    }

    /** A shown list view with a sorted model of that many random rows. */
    static int[] sortedList(int rows, Random random) {
        int view = OS.QListView_new();
        OS.QWidget_resize(view, 300, 400);
        int model = OS.ListModel_new(0, view, 2);
        OS.QAbstractItemView_setModel(view, model);
        List<String> texts = new ArrayList<>();
        for (int i = 0; i < rows; i++) texts.add(randomText(random));
        Collections.sort(texts);
        OS.ListModel_beginInsertRows(model, 0, 0, rows - 1);
        for (String t : texts) OS.ListModel_append(model, t);
        OS.ListModel_endInsertRows(model);
        OS.QWidget_setVisible(view, true);
        for (int i = 0; i < 3; i++) OS.QCoreApplication_processEvents(app, 0);
        return new int[] {view, model};
    }

    /**
     * Nanoseconds per sorted insertion of random texts, bracketed as a toolkit does it; the rows
     * are taken out again afterwards (untimed), so that every sample sees the same row count.
     */
    static Bench.Sample inserts(int model, int count, Random random) {
        return () -> {
            String[] texts = new String[count];
            for (int i = 0; i < count; i++) texts[i] = randomText(random);
            long start = System.nanoTime();
            for (String t : texts) {
                int row = OS.ListModel_insertPosition(model, t, true);
                OS.ListModel_beginInsertRows(model, 0, row, row);
                OS.ListModel_insert(model, t, row);
                OS.ListModel_endInsertRows(model);
            }
            double nanos = (System.nanoTime() - start) / (double) count;
            for (String t : texts) {
                int row = OS.ListModel_indexOf(model, t, 0);
                OS.ListModel_beginRemoveRows(model, 0, row, row);
                OS.ListModel_remove(model, row);
                OS.ListModel_endRemoveRows(model);
            }
            return nanos;
        };
    }

    public static void main(String[] args) throws Exception {
        Bench.application();
        app = OS.QCoreApplication_instance();
        Random random = new Random(42);

        int[] small = sortedList(10_000, random), large = sortedList(100_000, random);
        Bench.Result insertion = Bench.compare("sorted insertion, 100k against 10k rows",
                inserts(large[1], 200, random), inserts(small[1], 1000, random));
        Bench.row("V1", "sorted insertion (`ListModel_insertPosition` + `ListModel_insert`, bracketed) at 100k rows",
                Bench.time(insertion.subject) + " per row", "the same at 10k rows, " + Bench.time(insertion.baselines[0]),
                insertion, 15, "≈ x10 (linear walk), ≤ x15");
        OS.QObject_delete(small[0]);
        OS.QObject_delete(large[0]);

        // 10k list-box rows with a heading, a detail text and images in both parts
        int view = OS.QListView_new();
        OS.QWidget_resize(view, 320, 400);
        int model = OS.ListModel_new(0x01 | 0x20 | 0x40, view, 8);
        OS.QAbstractItemView_setModel(view, model);
        int red = org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(
                org.vantor.nuv.internal.qt.graphics.OS.image_create(16, 16, 0xffff0000));
        String[] texts = new String[10_000];
        for (int i = 0; i < texts.length; i++) {
            texts[i] = randomText(random) + " " + randomText(random);
            OS.ListModel_append(model, texts[i], new int[] {red}, 1, "heading " + i, new int[] {red, red}, 2);
        }
        int standard = ViewsProbe.newStandardModel(texts);
        String[] keys = {"V2", "V3", "V4"};
        int[] roles = {0, 1, 10};
        for (int i = 0; i < roles.length; i++) {
            int role = roles[i];
            Bench.Result data = Bench.compare("data(role " + role + ")",
                    () -> ViewsProbe.timeData(model, role, 50) / 5e5, () -> ViewsProbe.timeData(standard, role, 50) / 5e5);
            Bench.row(keys[i], "`ListModel::data` role " + role + ", 10k list-box rows", Bench.time(data.subject),
                    "`QStandardItemModel::data` on the same texts, " + Bench.time(data.baselines[0]), data, 1.5, "≤ x1.5");
        }

        int listBoxDelegate = OS.ListBoxItemDelegate_new(view);
        int itemDelegate = ViewsProbe.newItemDelegate(view);
        Bench.Result drawing = Bench.compare("first layout and painting, 10k rows",
                () -> {
                    OS.QListView_setItemDelegate(view, listBoxDelegate);
                    return (ViewsProbe.timeLayout(view) + ViewsProbe.timePaintRows(view)) / 1e4;
                },
                () -> {
                    OS.QListView_setItemDelegate(view, itemDelegate);
                    return (ViewsProbe.timeLayout(view) + ViewsProbe.timePaintRows(view)) / 1e4;
                });
        Bench.row("V5", "list box: the view's first layout (10k size hints) and painting every row, per row",
                Bench.time(drawing.subject), "Qt's `QItemDelegate` on the same rows, " + Bench.time(drawing.baselines[0]),
                drawing, 2, "≤ x2");
        OS.QObject_delete(standard);
        OS.QObject_delete(view);
    }
}
