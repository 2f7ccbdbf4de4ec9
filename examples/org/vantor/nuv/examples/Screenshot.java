package org.vantor.nuv.examples;

/** The gallery's one native of its own: a picture of a widget, as Qt renders it. */
final class Screenshot {
    private Screenshot() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();   // installed, developer's or from the natives jar
        System.loadLibrary("arvel-gallery");
    }

    /** Saves what the widget shows (children included) as a PNG file; false when it cannot. */
    static native boolean save(int widget, String path);
}
