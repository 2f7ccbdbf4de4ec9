package org.vantor.nuv.examples;

/** The gallery's one native of its own: a picture of a widget, as Qt renders it. */
final class Screenshot {
    private Screenshot() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();   // installed, developer's or from the natives jar
        System.loadLibrary("arvel-gallery");
    }

    /**
     * Saves what the top-level window of that title shows (children included) as a PNG file;
     * false when there is no such window or it cannot.
     */
    static native boolean save(String windowTitle, String path);
}
