package org.vantor.nuv.examples;

import java.util.ArrayList;
import java.util.List;
import org.vantor.nuv.internal.qt.OS;

/**
 * List views on the library's list model: a sorted, checkable list filled by sorted insertion,
 * whose rows are checked from the selection-changed callback, and two-line list boxes with
 * heading and detail images, one of them right to left.
 */
final class ListViewsPage implements Page {
    private static final int SORTED = 2, LIST_BOX = 8;
    private static final int CHECKABLE = 0x80, HEADING = 0x01, TWO_LINES = 0x02, HEADING_IMAGES = 0x20,
            DETAIL_IMAGES = 0x40;
    private static final int SELECTION_SIGNAL = 5101;
    private static final int SELECT = 0x02;
    private static final String[] FRUITS = {"pear", "Apple", "fig", "banana", "cherry", "kiwi", "Date", "apple",
        "grape", "\u00e9clair", "lime", "mango"};

    private int list, model, selectionModel, checks;
    private final List<Integer> listBoxes = new ArrayList<>();

    @Override
    public String build(int app, int parent) {
        label(parent, "sorted list", 8, 2, 124);
        list = OS.QListView_new();
        OS.QWidget_setParent(list, parent);
        OS.QWidget_setGeometry(list, 8, 22, 120, 230);
        model = OS.ListModel_new(CHECKABLE, list, SORTED);
        OS.QAbstractItemView_setModel(list, model);
        for (String fruit : FRUITS) {
            int row = OS.ListModel_insertPosition(model, fruit, true);
            OS.ListModel_beginInsertRows(model, 0, row, row);
            OS.ListModel_insert(model, fruit, row);
            OS.ListModel_endInsertRows(model);
        }
        // rows are checked from the selection callback with the selection it carries
        OS.QAbstractItemView_setSelectionMode(list, 2);
        selectionModel = OS.QAbstractItemView_selectionModel(list);
        int handler = OS.SignalHandler_new(selectionModel, null, SELECTION_SIGNAL);
        OS.QObject_connect(selectionModel, "selectionChanged(QItemSelection,QItemSelection)", handler,
                "widgetSignal(QItemSelection,QItemSelection)", 0);
        for (String checked : new String[] {"Apple", "cherry", "kiwi"}) {
            int index = OS.QAbstractItemModel_index(model, OS.ListModel_indexOf(model, checked, 0), 0, 0);
            OS.QItemSelectionModel_select(selectionModel, index, SELECT);
            OS.QModelIndex_delete(index);
        }
        OS.QAbstractItemView_clearSelection(list);

        int[] heading = {image(14, 14, 0xff5e81ac), image(10, 14, 0xffebcb8b)};
        int[] detail = {image(12, 12, 0xffbf616a), image(12, 12, 0xffa3be8c), image(12, 12, 0xffb48ead)};
        int bold = OS.QFont_new("DejaVu Sans", 8, 75, false);
        int small = OS.QFont_new("DejaVu Sans", 8, 50, false);
        label(parent, "two-line list box", 136, 2, 216);
        listBox(parent, 136, 22, false, heading, detail, bold, small);
        label(parent, "right to left", 136, 134, 216);
        listBox(parent, 136, 154, true, heading, detail, bold, small);
        return "List views: a sorted checkable list and two-line list boxes (left to right, right to left)";
    }

    private static int label(int parent, String text, int x, int y, int width) {
        int label = OS.QLabel_new();
        OS.QWidget_setParent(label, parent);
        OS.QLabel_setText(label, text);
        OS.QWidget_setGeometry(label, x, y, width, 18);
        return label;
    }

    private static int image(int width, int height, int argb) {
        return org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(
                org.vantor.nuv.internal.qt.graphics.OS.image_create(width, height, argb));
    }

    private void listBox(int parent, int x, int y, boolean rightToLeft, int[] heading, int[] detail, int font,
            int textFont) {
        int view = OS.QListView_new();
        OS.QWidget_setParent(view, parent);
        OS.QWidget_setGeometry(view, x, y, 216, rightToLeft ? 98 : 108);
        if (rightToLeft) OS.QWidget_setLayoutDirection(view, 1);
        OS.QWidget_setFont(view, textFont);        // the model measures with the view's font
        OS.QAbstractScrollArea_setHorizontalScrollBarPolicy(view, 1);
        int box = OS.ListModel_new(CHECKABLE | HEADING | TWO_LINES | HEADING_IMAGES | DETAIL_IMAGES, view, LIST_BOX);
        OS.QAbstractItemView_setModel(view, box);
        OS.ListModel_clearList(box);
        String[][] rows = {{"Inbox", "3 unread\nfrom Ada"}, {"Drafts", "1 draft"},
            {"Archive", "1204 mails"}};
        OS.ListModel_beginInsertRows(box, 0, 0, rows.length - 1);
        for (int i = 0; i < rows.length; i++) {
            int[] headingImages = i == 1 ? new int[] {heading[0]} : heading;
            int[] detailImages = java.util.Arrays.copyOf(detail, 1 + i % 3);
            OS.ListModel_append(box, rows[i][1], detailImages, detailImages.length, rows[i][0], headingImages,
                    headingImages.length);
        }
        OS.ListModel_endInsertRows(box);
        int delegate = OS.ListBoxItemDelegate_new(view);
        OS.ListBoxItemDelegate_setHeadingFont(delegate, font);
        OS.QListView_setItemDelegate(view, delegate);
        listBoxes.add(view);
    }

    @Override
    public boolean event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        if (type != SELECTION_SIGNAL || handle != selectionModel) return false;
        // v1 is the selection just made: it lives for this callback only
        OS.ListModel_layoutAboutToBeChanged(model);
        OS.ListModel_setCheckState(model, v1, 2);
        OS.ListModel_layoutChanged(model);
        checks++;
        return false;
    }

    @Override
    public String report() {
        StringBuilder s = new StringBuilder("sorted rows: " + String.join(", ", OS.ListModel_itemStrings(model)) + "\n");
        s.append("rows checked from ").append(checks).append(" selection callback(s); row height ")
                .append(OS.ListModel_itemHeight(model)).append("\n");
        for (int view : listBoxes)
            s.append("list box row 0 measures ").append(OS.QAbstractItemView_sizeHintForIndex(view, 0, 0)).append("\n");
        return s.toString();
    }
}
