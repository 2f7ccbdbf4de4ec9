package org.vantor.nuv.test;

/** Test-only natives for the item-view suites: item widgets, Qt's own models, reads and grabs. */
public final class ViewsProbe {
    private ViewsProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    public static native int newTableWidget(int rows, int columns);
    public static native int newTreeWidget(int columns, int topLevelItems);
    public static native int newListWidget(int rows);
    /** The horizontal header of a table view, or the header of a tree view. */
    public static native int horizontalHeader(int view);
    public static native int selectedItemCount(int tree);
    public static native int newStandardModel(String[] texts);
    /** What the model answers for the role, as "type:value" ("invalid" for no value). */
    public static native String data(int model, int row, int column, int role);
    /** The flags of a row; a negative row asks for the invalid index. */
    public static native int flags(int model, int row);
    /** Focus-frame margin, check indicator width and height of the widget's style. */
    public static native int[] styleMetrics(int widget);
    /** Width and height of a text (lines split at line feeds) in a font, or the widget's if 0. */
    public static native int[] textSize(int widget, int font, String text);
    public static native int fontHeight(int widget);
    public static native int newSelection(int model, int[] rows);
    public static native void deleteSelection(int selection);
    public static native int newIndexList(int model, int[] rows);
    public static native void deleteIndexList(int list);
    public static native int newItemDelegate(int parent);
    public static native int handleCount();
    /** Width, height, then the RGB pixels of the widget as it paints now. */
    public static native int[] grab(int widget);
    public static native int viewport(int view);
    /** Views made while this is on measure every row, as Qt does unless told otherwise. */
    public static native void measureEveryRow(boolean on);
    /** Whether the list or tree view measures one row for all. */
    public static native boolean measuresOneRow(int view);
    /** Lays the view's items out now, from the start. */
    public static native void layOut(int view);
    public static native int modelOf(int view);
    /** Nanoseconds for data(role) of every row, rounds times. */
    public static native long timeData(int model, int role, int rounds);
    /** Nanoseconds for the view's item layout (a size hint of every row). */
    public static native long timeLayout(int view);
    /** Nanoseconds for painting every row with the view's delegate. */
    public static native long timePaintRows(int view);
    public static native void setLayoutDirection(int widget, boolean rightToLeft);
}
