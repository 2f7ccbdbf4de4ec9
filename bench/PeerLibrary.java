package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.OS;

/** The peer workloads in the library, through its natives as a toolkit calls them. */
final class PeerLibrary implements Peers.Toolkit {
    static final int W = 320, H = 400;
    static final int WIDGET = 1, MOUSE_PRESS = 2, PAINT = 12, LEFT = 1;
    static int app;
    static Bench.Display display;

    static final Peers.Screen SCREEN = new Peers.Screen() {
        public int pixel(int x, int y) { return BenchProbe.screenPixel(x, y); }
        public void pump() { OS.QCoreApplication_processEvents(app, 0); }
    };

    static void show(int widget) {
        OS.QWidget_setGeometry(widget, 0, 0, W, H);
        OS.QWidget_setVisible(widget, true);
    }

    /** Waits for the pixel to change; the time since start. */
    static double until(int x, int y, int before, long start) throws Exception {
        return Peers.until(SCREEN, x, y, before, start);
    }

    static int settle() {
        for (int i = 0; i < 20; i++) OS.QCoreApplication_processEvents(app, 0);
        return BenchProbe.screenPixel(250, 12);
    }


    static final Peers.Windows<Integer> WINDOWS = new Peers.Windows<>() {
        public void settle() { PeerLibrary.settle(); }
        public Integer open(java.util.concurrent.Callable<Integer> make) throws Exception { return make.call(); }
        public void close(Integer widget) { OS.QObject_delete(widget); }
    };

    static double shown(int x, int y, boolean untilDeleted, java.util.concurrent.Callable<Integer> make) throws Exception {
        return Peers.shown(SCREEN, WINDOWS, x, y, untilDeleted, make);
    }

    @Override
    public double list(String[] texts) throws Exception {
        return shown(250, 12, false, () -> {
            int list = OS.QListWidget_new();
            OS.QListWidget_addItems(list, texts, null);
            OS.QListWidget_nuv_selectIndex(list, 0, 0x03);
            show(list);
            return list;
        });
    }

    @Override
    public double table() throws Exception {
        int before = settle();
        long start = System.nanoTime();
        int table = OS.QTableWidget_new();
        OS.QTableWidget_setColumnCount(table, 4);
        OS.QTableWidget_setRowCount(table, Peers.TABLE);
        int last = fill(table);
        OS.QAbstractItemView_setSelectionBehavior(table, 1);   // whole rows, as the peers select
        show(table);
        until(250, 40, before, start);
        int bottom = BenchProbe.screenPixel(250, H - 30);   // the last row, above the horizontal scroll bar
        OS.QTableWidget_setCurrentItem(table, last);
        OS.QTableWidget_scrollToItem(table, last, 0);
        double t = until(250, H - 30, bottom, start);
        OS.QObject_delete(table);
        return t;
    }

    /** Every cell made, given its text and set, as a toolkit fills a table; the last cell. */
    static int fill(int table) {
        int last = 0;
        for (int r = 0; r < Peers.TABLE; r++) {
            String row = "Item " + r;
            for (int c = 0; c < 4; c++) {
                int item = OS.QTableWidgetItem_new();
                OS.QTableWidgetItem_setText(item, row);
                OS.QTableWidget_setItem(table, r, c, item);
                last = item;
            }
        }
        return last;
    }

    @Override
    public double tree() throws Exception {
        int before = settle();
        long start = System.nanoTime();
        int tree = OS.QTreeWidget_new();
        OS.QTreeWidget_nuv_setHeaderVisible(tree, false);
        int[] top = OS.QTreeWidget_addTopLevelItems(tree, Peers.TREE);
        int[][] children = new int[Peers.TREE / 100][];
        for (int i = 0; i < top.length; i++) {
            OS.QTreeWidgetItem_setText(top[i], "Item " + i);
            if (i % 100 == 0) {
                int[] c = OS.QTreeWidgetItem_addChildren(top[i], 10);
                for (int k = 0; k < c.length; k++) OS.QTreeWidgetItem_setText(c[k], "Child " + k);
                children[i / 100] = c;
            }
        }
        OS.QTreeWidgetItem_setSelected(top[0], true);
        show(tree);
        until(250, 12, before, start);
        // the second row: top-level item 1 until item 0 opens, then its first child, selected
        int second = BenchProbe.screenPixel(250, 34);
        OS.QTreeWidgetItem_setSelected(children[0][0], true);
        for (int i = 0; i < top.length; i += 100) OS.QTreeWidgetItem_setExpanded(top[i], true);
        double t = until(250, 34, second, start);
        OS.QObject_delete(tree);
        return t;
    }

    @Override
    public double combo(String[] texts) throws Exception {
        int before = settle();
        long start = System.nanoTime();
        int combo = OS.QComboBox_new();
        OS.QComboBox_nuv_setItems(combo, texts);
        OS.QWidget_setGeometry(combo, 0, 0, 200, 30);
        OS.QWidget_setVisible(combo, true);
        until(100, 15, BenchProbe.screenPixel(100, 15), start);
        int below = BenchProbe.screenPixel(100, 80);
        BenchProbe.showPopup(combo);
        double t = until(100, 80, below, start);
        OS.QObject_delete(combo);
        return t;
    }

    @Override
    public double buttons() throws Exception {
        return shown(250, 12, true, () -> {
            int shell = OS.QWidget_new(0, 0);
            for (int i = 0; i < Peers.BUTTONS; i++) {
                int button = OS.QPushButton_new();
                OS.QAbstractButton_setText(button, "Button " + i);
                OS.QWidget_setParent(button, shell);
                OS.QWidget_setGeometry(button, (i % 4) * 80, (i / 4) % 40 * 10, 78, 24);
            }
            show(shell);
            return shell;
        });
    }

    @Override
    public double text(String text) throws Exception {
        return shown(250, 12, false, () -> {
            int editor = OS.QTextEdit_new();
            show(editor);
            OS.QTextEdit_setPlainText(editor, text);
            Peers.checkLines(OS.QTextEdit_nuv_getLineCount(editor));
            return editor;
        });
    }

    /** A widget that Java paints from its paint callback, as a toolkit's canvas does. */
    @Override
    public double frames(int[][] frames) throws Exception {
        int canvas = OS.QWidget_new(0, 0);
        OS.QWidget_setGeometry(canvas, 0, 0, Peers.FRAME, Peers.FRAME);
        int handler = OS.EventHandler_new();
        OS.QObject_installEventFilter(canvas, handler);
        int gc = org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_init(0);
        int[][] current = {frames[0]};
        int[] paints = {0};
        display.hook = (widget, type) -> {
            if (widget != canvas || type != PAINT) return false;
            paints[0]++;
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_bindTarget(gc, canvas, WIDGET);
            try {
                org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_drawRGB(gc, current[0], 0, Peers.FRAME, 0, 0,
                        Peers.FRAME, Peers.FRAME, true, 0);
            } finally {
                org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_releaseTarget(gc);
            }
            return false;
        };
        OS.QWidget_setVisible(canvas, true);
        double t = Peers.frameLoop(SCREEN, frames, pixels -> {
            current[0] = pixels;
            OS.QWidget_update(canvas);
        });
        display.hook = null;
        if (paints[0] < frames.length) throw new IllegalStateException(paints[0] + " paints for " + frames.length + " frames");
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_dispose(gc);
        OS.QObject_delete(canvas);
        OS.EventHandler_destroy(handler);
        return t;
    }

    /** The image loader fed the whole file, then the pixels read as ints. */
    @Override
    public double png(byte[] png, int[] expected) {
        long start = System.nanoTime();
        int loader = org.vantor.nuv.internal.qt.graphics.OS.imageLoader_init();
        org.vantor.nuv.internal.qt.graphics.OS.imageLoader_beginStream(loader, png.length);
        org.vantor.nuv.internal.qt.graphics.OS.imageLoader_append(loader, png.length, 0, png);
        int image = org.vantor.nuv.internal.qt.graphics.OS.imageLoader_endStream(loader);
        int[] pixels = new int[Peers.FRAME * Peers.FRAME];
        org.vantor.nuv.internal.qt.graphics.OS.image_getRGB(image, pixels, 0, Peers.FRAME, 0, 0, Peers.FRAME, Peers.FRAME);
        double t = (System.nanoTime() - start) / 1e6;
        org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
        org.vantor.nuv.internal.qt.graphics.OS.imageLoader_dispose(loader);
        Peers.checkDecoded(pixels, expected);
        return t;
    }

    /** The library's own synthetic press, posted to the widget; the handler posts the next. */
    @Override
    public double presses() {
        int widget = OS.QWidget_new(0, 0);
        OS.QWidget_setGeometry(widget, 0, 0, 100, 100);
        int handler = OS.EventHandler_new();
        OS.QObject_installEventFilter(widget, handler);
        OS.QWidget_setVisible(widget, true);
        settle();
        int[] seen = {0};
        display.hook = (target, type) -> {
            if (target != widget || type != MOUSE_PRESS) return false;
            if (++seen[0] < Peers.PRESSES) post(widget);
            return false;
        };
        long start = System.nanoTime();
        post(widget);
        while (seen[0] < Peers.PRESSES) OS.QCoreApplication_processEvents(app, 0);
        double t = (System.nanoTime() - start) / 1e6 / Peers.PRESSES;
        display.hook = null;
        OS.QObject_delete(widget);
        OS.EventHandler_destroy(handler);
        return t;
    }

    static void post(int widget) {
        OS.QCoreApplication_postEvent(app, widget, OS.QMouseEvent_new(MOUSE_PRESS, 10, 10, 10, 10, LEFT, LEFT, 0));
    }

    /**
     * The bulk natives into a shown view against Qt's own bulk insertion in C++ of rows made
     * there (its strings converted beforehand), and how much of the native's time converting
     * the Java strings takes (Qt's C++ never pays that).
     */
    static void bulk(String[] texts) {
        for (int warm = 0; warm < 2; warm++) {
            int list = OS.QListWidget_new();
            show(list);
            settle();
            long cpu = processorNanos();
            long start = System.nanoTime();
            OS.QListWidget_addItems(list, texts, null);
            long ours = System.nanoTime() - start;
            cpu = processorNanos() - cpu;
            OS.QObject_delete(list);
            long qt = BenchProbe.qtListInsertNanos(texts);
            if (warm == 1) bulkResult("bulk-list", ours, qt, BenchProbe.convertNanos(texts), cpu);

            int tree = OS.QTreeWidget_new();
            show(tree);
            settle();
            cpu = processorNanos();
            start = System.nanoTime();
            OS.QTreeWidget_addTopLevelItems(tree, texts.length);
            ours = System.nanoTime() - start;
            cpu = processorNanos() - cpu;
            OS.QObject_delete(tree);
            qt = BenchProbe.qtTreeInsertNanos(texts.length);
            if (warm == 1) bulkResult("bulk-tree", ours, qt, 0, cpu);

            int combo = OS.QComboBox_new();
            OS.QWidget_setVisible(combo, true);
            settle();
            cpu = processorNanos();
            start = System.nanoTime();
            OS.QComboBox_nuv_setItems(combo, texts);
            ours = System.nanoTime() - start;
            cpu = processorNanos() - cpu;
            OS.QObject_delete(combo);
            qt = BenchProbe.qtComboInsertNanos(texts);
            if (warm == 1) bulkResult("bulk-combo", ours, qt, BenchProbe.convertNanos(texts), cpu);

            // the table's cells one native at a time against the same loop in C++, both hidden
            int table = OS.QTableWidget_new();
            OS.QTableWidget_setColumnCount(table, 4);
            OS.QTableWidget_setRowCount(table, Peers.TABLE);
            start = System.nanoTime();
            fill(table);
            ours = System.nanoTime() - start;
            OS.QObject_delete(table);
            qt = BenchProbe.qtTableFillNanos(Peers.TABLE, 4);
            if (warm == 1) bulkResult("cells-table", ours, qt, 0);

            // the list model's appends into its shown view, announced as one insertion as the
            // toolkit's list does, against a shown Qt list model filled the same way in C++
            int view = OS.QListView_new();
            int model = OS.ListModel_new(0, view, 0);
            OS.QAbstractItemView_setModel(view, model);
            show(view);
            settle();
            start = System.nanoTime();
            OS.ListModel_beginInsertRows(model, 0, 0, texts.length - 1);
            for (String t : texts) OS.ListModel_append(model, t);
            OS.ListModel_endInsertRows(model);
            ours = System.nanoTime() - start;
            OS.QObject_delete(view);
            qt = BenchProbe.qtListModelInsertNanos(texts, 0);
            if (warm == 1) {
                bulkResult("bulk-listmodel", ours, qt, 0);
                Peers.result("bulk-listmodel-items", (double) ours / BenchProbe.qtListModelInsertNanos(texts, 1),
                        "against QStandardItemModel's appendRows of items made with their texts");
            }
        }
    }

    /** The processor time of the whole JVM: the natives' worker threads count with the caller. */
    static long processorNanos() {
        return BenchProbe.processorNanos();
    }

    static void bulkResult(String key, long ours, long qt, long conversion) {
        bulkResult(key, ours, qt, conversion, 0);
    }

    static void bulkResult(String key, long ours, long qt, long conversion, long processor) {
        String note = String.format("%.1f ms against Qt's %.1f ms", ours / 1e6, qt / 1e6);
        if (conversion > 0)
            note += String.format(", of which converting the strings %.1f ms (x%.2f without it)", conversion / 1e6,
                    (double) (ours - conversion) / qt);
        if (processor > 0) note += String.format(", processor time of the JVM %.1f ms", processor / 1e6);
        Peers.result(key, (double) ours / qt, note);
    }

    static void run() throws Exception {
        display = Bench.application();
        app = OS.QCoreApplication_instance();
        Peers.runAll(new PeerLibrary());
        bulk(Peers.strings(Peers.LIST));
    }


    private PeerLibrary() {}
}
