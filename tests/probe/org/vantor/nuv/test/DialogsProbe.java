package org.vantor.nuv.test;

/** Test-only natives for the dialog and desktop suites. */
public final class DialogsProbe {
    private DialogsProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    public static native int newProgressBar();
    public static native int newPixmap(int size);
    public static native int newColor(int argb);
    public static native int colorArgb(int color);
    public static native void deleteColor(int color);
    /** QFont::toString() of a font handle, and of a default QFont. */
    public static native String fontDescription(int font);
    public static native String defaultFontDescription();
    public static native void deleteFont(int font);
    /** Loads a .qm catalogue and installs it; false when it does not load. */
    public static native boolean installTranslator(String file);
    public static native void removeTranslators();
    /** Counts the dialog's rejected() signals in one count for the process, read by rejections(). */
    public static native void watchRejections(int dialog);
    public static native int rejections();
    /** x, y, width, height of the tray icon on the screen. */
    public static native int[] trayIconGeometry(int tray);
}
