package org.vantor.nuv.test;

/** Test-only natives of the list, table and tree suites: what Qt holds, and C++ baselines. */
public final class ItemsProbe {
    private ItemsProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    public static native int[] viewportSize(int view);
    public static native int[] rowCenterOnScreen(int view, int row);
    public static native int[] checkBoxOnScreen(int tree, int item);
    public static native int viewportPixel(int view, int x, int y);
    public static native int baseColour(int view);
    public static native boolean wordWrap(int tableView);

    /** The centre colour of a row's icon, -1 without icon, -2 without row. */
    public static native int listRowIconColour(int list, int row);
    public static native String listItemText(int item);
    /** Brush style and colour of a role, null when the role is not set. */
    public static native int[] tableItemBrush(int item, int role);
    public static native int[] treeItemBrush(int item, int role);
    public static native String tableItemFont(int item);
    public static native String treeItemFont(int item);
    public static native String defaultFont();
    public static native int tableItemIconColour(int item);
    public static native int treeItemIconColour(int item);
    public static native String treeItemText(int item);

    public static native int horizontalHeaderItem(int table, int column);
    public static native String headerText(int table, int column);
    public static native int cell(int table, int row, int column);
    public static native void editCell(int table, int row, int column, String text);

    public static native int topLevelItem(int tree, int index);
    public static native int childCount(int item);
    public static native int treeOf(int item);

    // the same work in C++; nanoseconds
    public static native long qtAddTopLevelItems(int tree, int count);
    public static native long qtClearTree(int count);
    public static native long qtFillTable(int table, String text);
}
