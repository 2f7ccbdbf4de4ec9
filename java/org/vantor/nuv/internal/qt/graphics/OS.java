package org.vantor.nuv.internal.qt.graphics;

/**
 * The native methods of the graphics layer. Failures arrive as Java exceptions of the class
 * the layer's error code selects.
 */
public final class OS {
    private OS() {}

    static {
        System.loadLibrary("arvel-qt");
    }

    // ---- graphics context ----

    // ---- font utilities ----

    // ---- images ----

    // ---- image loader ----

    // ---- command buffer ----

    // ---- window surface ----
}
