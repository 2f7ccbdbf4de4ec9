package org.vantor.nuv.test;

/** Test-only natives for the widget suites: Qt objects that no binding makes yet, and reads. */
public final class WidgetProbe {
    private WidgetProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    public static native int newAction(int parent);
    public static native int newLayout();
    /** Adds a widget or a layout to a box layout. */
    public static native void layoutAdd(int layout, int item);
    public static native String className(int object);
    public static native int newIcon(int rgb);
    public static native long windowIconKey(int widget);
    public static native int newFont(int pointSize);
    public static native int fontPointSize(int font);
    public static native int newPalette(int windowRgb);
    public static native int paletteWindowRgb(int palette);
    public static native boolean testAttribute(int widget, int attribute);
    public static native int[] contentsMargins(int widget);
    public static native boolean hasFocus(int widget);
    public static native int newPushButton(int parent);
    public static native void click(int button);
}
