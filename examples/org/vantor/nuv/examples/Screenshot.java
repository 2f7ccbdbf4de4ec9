package org.vantor.nuv.examples;

/** The gallery's one native of its own: a picture of a widget, as Qt renders it. */
final class Screenshot {
    private Screenshot() {}

    static {
        System.loadLibrary("arvel-qt");
        System.loadLibrary("arvel-gallery");
    }

    /** Saves what the widget shows (children included) as a PNG file; false when it cannot. */
    static native boolean save(int widget, String path);
}
