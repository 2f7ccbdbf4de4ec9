package org.vantor.nuv.test;

/** Test-only natives for the graphics suites: reading back what reached the screen. */
public final class GfxProbe {
    private GfxProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    /** The widget's pixels as the screen shows them (ARGB, row by row), or null when it has no window. */
    public static native int[] grabScreen(int widget);
    /** The widget's pixels rendered afresh by Qt (QWidget::grab: this sends it a paint event). */
    public static native int[] grabWidget(int widget);
    /** Whether the widget has a native window of its own. */
    public static native boolean isNativeWindow(int widget);
    /** Copies `bytes` bytes `repeat` times with memcpy; the time taken in nanoseconds. */
    public static native long memcpyNanos(int bytes, int repeat);
}
