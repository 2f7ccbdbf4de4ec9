package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import java.util.ArrayList;
import java.util.List;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/**
 * Lists and trees whose rows are alike measure one row for all. Each kind of view is made
 * twice with the same rows, once measuring every row as Qt does by default; what Java reads
 * of them (scroll ranges, item rectangles, size hints) must be the same, before and after a
 * change breaks the rows' likeness, and the view must then measure every row itself.
 */
class UniformRowsTest extends WithApplication {
    static final int ROWS = 3000, WIDTH = 420, HEIGHT = 240;

    /** Plain texts of different widths: the widest is far from the last. */
    static String text(int row) {
        return "Row " + row + " " + "abcdefg".substring(0, (row * 5) % 8);
    }

    /** A kind of view: it makes one with the rows and names the rows whose geometry is read. */
    interface Kind {
        int make();
        /** Item handles (trees) or row numbers (lists) whose rectangles are compared. */
        int[] watched(int view);
        Rectangle rect(int view, int watched);
    }

    /** A change made to both views of a pair in the same way. */
    record Change(String name, boolean breaksLikeness, IntConsumer apply) {}

    private final List<Integer> fonts = new ArrayList<>();

    @AfterEach
    void deleteFonts() {
        for (int f : fonts) OS.QFont_delete(f);
        fonts.clear();
    }

    int font(int points) {
        int f = OS.QFont_new("DejaVu Sans", points, 50, false);
        fonts.add(f);
        return f;
    }

    static final Kind LIST_WIDGET = new Kind() {
        public int make() {
            int list = OS.QListWidget_new();
            String[] texts = new String[ROWS];
            for (int i = 0; i < ROWS; i++) texts[i] = text(i);
            OS.QListWidget_addItems(list, texts, null);
            return list;
        }
        public int[] watched(int view) { return new int[] {0, 1, 6, ROWS / 2, ROWS - 1}; }
        public Rectangle rect(int view, int row) { return OS.QAbstractItemView_visualRect(view, row, 0); }
    };

    static final Kind LIST_MODEL = new Kind() {
        public int make() {
            int view = OS.QListView_new();
            int model = OS.ListModel_new(0, view, 4);   // rows that may carry an image
            OS.QAbstractItemView_setModel(view, model);
            OS.ListModel_beginInsertRows(model, 0, 0, ROWS - 1);
            for (int i = 0; i < ROWS; i++) OS.ListModel_append(model, text(i), 0);
            OS.ListModel_endInsertRows(model);
            return view;
        }
        public int[] watched(int view) { return LIST_WIDGET.watched(view); }
        public Rectangle rect(int view, int row) { return OS.QAbstractItemView_visualRect(view, row, 0); }
    };

    static final Kind TREE = new Kind() {
        public int make() {
            int tree = OS.QTreeWidget_new();
            int[] top = OS.QTreeWidget_addTopLevelItems(tree, ROWS);
            TREE_ITEMS.put(tree, top);
            for (int i = 0; i < ROWS; i++) {
                OS.QTreeWidgetItem_setText(top[i], text(i));
                if (i % 100 == 0) {
                    int[] children = OS.QTreeWidgetItem_addChildren(top[i], 10);
                    for (int c = 0; c < children.length; c++) OS.QTreeWidgetItem_setText(children[c], "child " + c);
                    if (i % 200 == 0) OS.QTreeWidgetItem_setExpanded(top[i], true);
                }
            }
            return tree;
        }
        public int[] watched(int tree) {
            int[] top = new int[] {0, 1, 6, 7, ROWS / 2, ROWS - 1};
            int[] items = new int[top.length];
            for (int i = 0; i < top.length; i++) items[i] = topLevelItem(tree, top[i]);
            return items;
        }
        public Rectangle rect(int tree, int item) { return OS.QTreeWidget_visualItemRect(tree, item); }
    };

    /** The tree's top-level item at the index, by the handles its bulk insertion gave. */
    static int topLevelItem(int tree, int index) {
        return TREE_ITEMS.get(tree)[index];
    }

    static final java.util.Map<Integer, int[]> TREE_ITEMS = new java.util.HashMap<>();

    /** Everything Java reads of the view's layout, as one text to compare. */
    static String reading(Kind kind, int view) {
        StringBuilder out = new StringBuilder();
        out.append("vertical max ").append(OS.QAbstractSlider_maximum(OS.QAbstractScrollArea_verticalScrollBar(view)));
        out.append(", horizontal max ").append(OS.QAbstractSlider_maximum(OS.QAbstractScrollArea_horizontalScrollBar(view)));
        for (int w : kind.watched(view)) out.append(", rect ").append(kind.rect(view, w));
        for (int row : new int[] {0, 1, 6, ROWS - 1}) {
            Point hint = OS.QAbstractItemView_sizeHintForIndex(view, row, 0);
            out.append(", hint ").append(hint.x).append('x').append(hint.y);
            out.append(", row hint ").append(OS.QAbstractItemView_sizeHintForRow(view, row));
        }
        out.append(", top at 1 ").append(OS.QAbstractItemView_nuv_indexAt(view, 1, 1));
        out.append(", bottom row ").append(OS.QAbstractItemView_nuv_indexAt(view, 5, HEIGHT - 40));
        return out.toString();
    }

    /** The kind made twice, shown; the second measures every row. */
    int[] pair(Kind kind) {
        int[] views = new int[2];
        for (int i = 0; i < 2; i++) {
            ViewsProbe.measureEveryRow(i == 1);
            try {
                views[i] = made(kind.make());
            } finally {
                ViewsProbe.measureEveryRow(false);
            }
            OS.QWidget_resize(views[i], WIDTH, HEIGHT);
            OS.QWidget_setVisible(views[i], true);
        }
        Native.processEvents();
        return views;
    }

    /** Makes the pair, compares it, then applies each change in turn to both and compares again. */
    void check(String name, Kind kind, Change... changes) {
        int[] v = pair(kind);
        assertTrue(ViewsProbe.measuresOneRow(v[0]), name + ": alike rows measure one row");
        assertFalse(ViewsProbe.measuresOneRow(v[1]), name + ": the test switch measures every row");
        assertEquals(reading(kind, v[1]), reading(kind, v[0]), name);
        for (Change change : changes) {
            for (int view : v) change.apply.accept(view);
            for (int view : v) ViewsProbe.layOut(view);
            Native.processEvents();
            assertEquals(!change.breaksLikeness, ViewsProbe.measuresOneRow(v[0]), name + " after " + change.name);
            assertEquals(reading(kind, v[1]), reading(kind, v[0]), name + " after " + change.name);
        }
    }

    Change viewFont() {
        int big = font(14);
        return new Change("a bigger font for the whole view", false, view -> OS.QWidget_setFont(view, big));
    }

    static final Change NARROWED = new Change("narrowed below its widest row", true,
            view -> OS.QWidget_resize(view, 90, HEIGHT));

    @Test
    void listWidget() {
        int icon = WidgetProbe.newIcon(0xff0000);
        try {
            check("list widget", LIST_WIDGET, viewFont(),
                    new Change("a hidden row", false, view -> OS.QListWidget_nuv_setItemVisible(view, 1, false)),
                    new Change("a row of two lines", true, view -> OS.QListWidget_nuv_setText(view, 6, "two\nlines")));
            check("list widget", LIST_WIDGET,
                    new Change("a row with an icon", true, view -> OS.QListWidget_insertItem(view, 3, "icon", icon)));
            check("list widget", LIST_WIDGET,
                    new Change("a row in another script", true, view -> OS.QListWidget_nuv_setText(view, 1, "\u0939\u093f\u0928\u094d\u0926\u0940")));
            check("list widget", LIST_WIDGET, NARROWED);
        } finally {
            OS.QIcon_delete(icon);
        }
    }

    @Test
    void listModel() {
        int image = org.vantor.nuv.internal.qt.graphics.OS.image_create(4, 4, 0xff0000);
        int red = org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(image);
        try {
            check("list model", LIST_MODEL, viewFont(), new Change("a row of two lines", true, view -> {
                int model = ViewsProbe.modelOf(view);
                OS.ListModel_setItem(model, 6, "two\nlines");
                OS.ListModel_layoutChanged(model);
            }));
            check("list model", LIST_MODEL, new Change("a row with an image", true, view -> {
                int model = ViewsProbe.modelOf(view);
                OS.ListModel_setItem(model, 6, "image", red);
                OS.ListModel_layoutChanged(model);
            }));
            check("list model", LIST_MODEL, NARROWED);
        } finally {
            org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
        }
    }

    @Test
    void tree() {
        int icon = WidgetProbe.newIcon(0x00ff00);
        int big = font(20);
        try {
            check("tree", TREE, viewFont(), NARROWED_TREE,
                    new Change("a row with an icon", true, view -> OS.QTreeWidgetItem_setIcon(topLevelItem(view, 7), icon)));
            check("tree", TREE, new Change("a row with a bigger font", true,
                    view -> OS.QTreeWidgetItem_nuv_setFont(topLevelItem(view, 6), big)));
            check("tree", TREE, new Change("a row of two lines", true,
                    view -> OS.QTreeWidgetItem_setText(topLevelItem(view, 1), "two\nlines")));
            check("tree", TREE, new Change("a row with a check box", true,
                    view -> OS.QTreeWidgetItem_setCheckState(topLevelItem(view, 0), 2)));
        } finally {
            OS.QIcon_delete(icon);
        }
    }

    /** A tree's rows are as wide as its columns: narrowing it keeps one row measured. */
    static final Change NARROWED_TREE = new Change("narrowed", false, view -> OS.QWidget_resize(view, 90, HEIGHT));
}
