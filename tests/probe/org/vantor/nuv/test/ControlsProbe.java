package org.vantor.nuv.test;

/** Test-only natives for the control suites: reads of Qt state, and the natives' failure values. */
public final class ControlsProbe {
    private ControlsProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    /**
     * Calls the getters that answer -1 on failure (the five QAbstractSlider_ and five QSlider_
     * getters, QComboBox_currentIndex, QComboBox_findText) on the handle, straight through JNI,
     * and gives their results followed by how many of them left an exception pending.
     */
    public static native int[] minusOneGetters(int handle);

    public static native boolean labelHasPixmap(int label);
    public static native int labelBuddy(int label);
    public static native boolean buttonHasIcon(int button);
    public static native int buttonIconSize(int button);       // width << 16 | height
    public static native int newScrollBar();
    public static native String currentText(int combo);
    public static native void lineEditSelect(int lineEdit, int start, int length);
    public static native void lineEditSetCursor(int lineEdit, int position);
    public static native String lineEditText(int lineEdit);
    public static native void setText(int lineEdit, String text);
    /** Qt's own fill of the combo box: clear() and insertItems() of the converted list, in ns. */
    public static native long insertItemsNanos(int combo, String[] items);
}
