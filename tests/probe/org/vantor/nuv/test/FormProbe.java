package org.vantor.nuv.test;

/** Test-only natives for the text editors and the containers: Qt's own answers to compare with. */
public final class FormProbe {
    private FormProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    public static native double textWidth(int textEdit);
    public static native int blockCount(int textEdit);
    /** Walks the blocks from the last to the first, as the line helpers do, reading only their layouts. */
    public static native int walkBlocks(int textEdit);
    /** Drops the lines of every block, as Qt does before it lays a changed document out again. */
    public static native void clearLayouts(int textEdit);
    /** Of the character at the position: {underline 0/1, foreground ARGB, capitalization}. */
    public static native int[] charFormat(int textEdit, int position);
    public static native int linkColor(int widget);
    public static native int newPixelFont(int pixelSize);
    /** QFontMetrics(widget's font).horizontalAdvance(text). */
    public static native int advance(int widget, String text);
    public static native int validator(int lineEdit);
    public static native int layoutMenuBar(int layout);
    public static native int layoutCount(int layout);
    public static native int rawWindowFlags(int widget);
    public static native int menuBar(int mainWindow);
    public static native int centralWidget(int mainWindow);
    public static native void setScrollWidget(int scrollArea, int widget);
    /** {minimum, maximum} of a scroll bar. */
    public static native int[] range(int scrollBar);
}
