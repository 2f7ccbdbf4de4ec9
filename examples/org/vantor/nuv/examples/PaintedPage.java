package org.vantor.nuv.examples;

import org.vantor.nuv.internal.qt.graphics.OS;

/**
 * A page with one canvas widget that Java paints from its paint callback through a graphics
 * context bound for the length of the callback.
 */
abstract class PaintedPage implements Page {
    private static final int WIDGET = 1, PAINT = 12;

    protected int canvas, handler, gc;
    protected int paints;
    protected String failure;

    /** Makes the canvas inside the parent, with the event handler that brings its paints. */
    protected void makeCanvas(int parent, int width, int height) {
        canvas = org.vantor.nuv.internal.qt.OS.QWidget_new(parent, 0);
        org.vantor.nuv.internal.qt.OS.QWidget_setGeometry(canvas, 0, 0, width, height);
        handler = org.vantor.nuv.internal.qt.OS.EventHandler_new();
        org.vantor.nuv.internal.qt.OS.QObject_installEventFilter(canvas, handler);
        gc = OS.graphicsContext_init(0);
    }

    /** Draws the canvas with the bound context. */
    protected abstract void paint();

    @Override
    public boolean event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        if (handle != canvas || type != PAINT) return false;
        paints++;
        try {
            OS.graphicsContext_bindTarget(gc, canvas, WIDGET);
            try {
                paint();
            } finally {
                OS.graphicsContext_releaseTarget(gc);
            }
        } catch (RuntimeException e) {
            failure = e.toString();
        }
        return false;
    }
}
