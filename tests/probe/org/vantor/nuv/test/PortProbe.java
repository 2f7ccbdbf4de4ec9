package org.vantor.nuv.test;

/** Test-only natives that ask the Qt the library runs on for the values that moved between versions. */
public final class PortProbe {
    private PortProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    /** QGuiApplication::platformName(): "offscreen", "xcb", "wayland". */
    public static native String platformName();

    /** A widget's device pixel ratio, times 100. */
    public static native int devicePixelRatioPercent(int widget);

    /** The major version of the Qt loaded in this process. */
    public static native int qtMajorVersion();

    /** Qt's own PM_ToolBarIconSize, ListView, IconView, Small, Large, TabBar, MessageBox and Button icon sizes. */
    public static native int[] iconSizeMetrics();

    /** A new QLocale of that name (e.g. "de_DE"), as a handle for QLocale_language and QLocale_delete. */
    public static native int newLocale(String name);

    /** QFont::bold() of a font handle: Qt's own answer for the weight Java gave. */
    public static native boolean fontBold(int font);

    /** A font's description in Qt 5's toString format. */
    public static native String fontString(int font);

    /** A new font read from a description in Qt 5's format, or 0 when it is none. */
    public static native int fontFromString(String description);
}
