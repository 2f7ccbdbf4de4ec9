package org.vantor.nuv.bench;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Random;
import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.ViewsProbe;

/**
 * The list model, as ratios within one run: sorted insertion into 100k rows against 10k rows
 * (the walk for the position is linear, so about x10 per row); for 10k list-box rows, data of
 * roles 0, 1 and 10 against Qt's QStandardItemModel on the same texts, and the view's first
 * layout plus painting every row against Qt's QItemDelegate on the same rows.
 */
public final class ListModelCost {
    static int app;

    public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        return false;
    }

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

    /** Nanoseconds per sorted insertion of random texts, bracketed as a toolkit does it. */
    static double insertCost(int model, int inserts, Random random) {
        String[] texts = new String[inserts];
        for (int i = 0; i < inserts; i++) texts[i] = randomText(random);
        long start = System.nanoTime();
        for (String t : texts) {
            int row = OS.ListModel_insertPosition(model, t, true);
            OS.ListModel_beginInsertRows(model, 0, row, row);
            OS.ListModel_insert(model, t, row);
            OS.ListModel_endInsertRows(model);
        }
        return (System.nanoTime() - start) / (double) inserts;
    }

    public static void main(String[] args) {
        app = OS.QApplication_nuv_new(new ListModelCost());
        if (app == 0) throw new IllegalStateException("no application");
        Random random = new Random(42);

        int[] small = sortedList(10_000, random), large = sortedList(100_000, random);
        insertCost(small[1], 500, random);     // warm-up
        insertCost(large[1], 100, random);
        double bestSmall = Double.MAX_VALUE, bestLarge = Double.MAX_VALUE;
        for (int round = 0; round < 5; round++) {
            bestSmall = Math.min(bestSmall, insertCost(small[1], 1000, random));
            bestLarge = Math.min(bestLarge, insertCost(large[1], 1000, random));
        }
        System.out.printf("sorted insertion at 10k rows:   %9.0f ns per row%n", bestSmall);
        System.out.printf("sorted insertion at 100k rows:  %9.0f ns per row%n", bestLarge);
        System.out.printf("100k rows cost x%.1f per row of 10k rows (a linear walk: about x10)%n", bestLarge / bestSmall);
        OS.QObject_delete(small[0]);
        OS.QObject_delete(large[0]);

        // 10k list-box rows with a heading, a detail text and an image in each part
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
        for (int role : new int[] {0, 1, 10}) {
            long ours = Long.MAX_VALUE, qt = Long.MAX_VALUE;
            for (int round = 0; round < 5; round++) {
                ours = Math.min(ours, ViewsProbe.timeData(model, role, 10));
                qt = Math.min(qt, ViewsProbe.timeData(standard, role, 10));
            }
            System.out.printf("data(role %2d), 10k rows: ListBoxModel %6.1f ns, QStandardItemModel %6.1f ns: x%.2f%n",
                    role, ours / 1e5, qt / 1e5, ours / (double) qt);
        }

        int listBoxDelegate = OS.ListBoxItemDelegate_new(view);
        int itemDelegate = ViewsProbe.newItemDelegate(view);
        long oursLayout = Long.MAX_VALUE, qtLayout = Long.MAX_VALUE, oursPaint = Long.MAX_VALUE, qtPaint = Long.MAX_VALUE;
        for (int round = 0; round < 3; round++) {
            OS.QListView_setItemDelegate(view, listBoxDelegate);
            oursLayout = Math.min(oursLayout, ViewsProbe.timeLayout(view));
            oursPaint = Math.min(oursPaint, ViewsProbe.timePaintRows(view));
            OS.QListView_setItemDelegate(view, itemDelegate);
            qtLayout = Math.min(qtLayout, ViewsProbe.timeLayout(view));
            qtPaint = Math.min(qtPaint, ViewsProbe.timePaintRows(view));
        }
        System.out.printf("first layout, 10k size hints: ListBoxItemDelegate %.1f ms, QItemDelegate %.1f ms: x%.2f%n",
                oursLayout / 1e6, qtLayout / 1e6, oursLayout / (double) qtLayout);
        System.out.printf("painting 10k rows:            ListBoxItemDelegate %.1f ms, QItemDelegate %.1f ms: x%.2f%n",
                oursPaint / 1e6, qtPaint / 1e6, oursPaint / (double) qtPaint);
        System.out.printf("layout and painting together: x%.2f%n",
                (oursLayout + oursPaint) / (double) (qtLayout + qtPaint));
        OS.QObject_delete(standard);
        OS.QObject_delete(view);
        OS.QObject_delete(app);
    }
}
