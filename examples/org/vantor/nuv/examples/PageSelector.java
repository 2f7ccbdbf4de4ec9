package org.vantor.nuv.examples;

import org.vantor.nuv.internal.qt.OS;

/**
 * A strip of tabs, one per page, that Java paints and listens to: a click on a tab (or a digit
 * key in the window) brings that page into view.
 */
final class PageSelector {
    private static final int WIDGET = 1, PAINT = 12, ALIGN_HCENTER = 0x04, ALIGN_VCENTER = 0x80;
    private static final String TAB = "background-color: #d8dee9; border-right: 1px solid #eceff4; font-size: 11px;";
    private static final String CURRENT = "background-color: #5e81ac; border-right: 1px solid #eceff4; font-size: 11px;";

    private int[] tabs = new int[0];
    private String[] labels = new String[0];
    private int handler, gc, current = -1;

    /** Makes one tab per label across the given strip of the parent. */
    void build(int parent, int x, int y, int width, int height, String[] labels) {
        this.labels = labels.clone();
        tabs = new int[labels.length];
        handler = OS.EventHandler_new();
        gc = org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_init(0);
        for (int i = 0; i < tabs.length; i++) {
            int left = x + i * width / tabs.length, right = x + (i + 1) * width / tabs.length;
            tabs[i] = OS.QWidget_new(parent, 0);
            OS.QWidget_setGeometry(tabs[i], left, y, right - left, height);
            OS.QWidget_setStyleSheet(tabs[i], TAB);
            OS.QWidget_setToolTip(tabs[i], "Show page " + (i + 1) + " (key " + (i + 1) + ")");
            OS.QObject_installEventFilter(tabs[i], handler);
        }
    }

    /** The page whose tab the handle is, or -1. */
    int tabOf(int handle) {
        for (int i = 0; i < tabs.length; i++) if (tabs[i] == handle && handle != 0) return i;
        return -1;
    }

    String label(int page) {
        return page >= 0 && page < labels.length ? labels[page] : "";
    }

    /** Marks the page's tab as the current one. */
    void select(int page) {
        if (page == current || page < 0 || page >= tabs.length) return;
        if (current >= 0) OS.QWidget_setStyleSheet(tabs[current], TAB);
        current = page;
        OS.QWidget_setStyleSheet(tabs[current], CURRENT);
    }

    /** Paints a tab's label over its style-sheet background when this is its paint callback. */
    void paint(int handle, int type) {
        int page = tabOf(handle);
        if (page < 0 || type != PAINT) return;
        org.vantor.nuv.graphics.Rectangle r = OS.QWidget_rect(handle);
        try {
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_bindTarget(gc, handle, WIDGET);
        } catch (RuntimeException e) {
            return;   // no label this time; the next paint tries again
        }
        try {
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_setForegroundColor(gc,
                    page == current ? 0xffffffff : 0xff2e3440, false);
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_drawString(gc, (page + 1) + " " + labels[page],
                    0, 0, r.width, r.height, ALIGN_HCENTER | ALIGN_VCENTER, 0, true);
        } finally {
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_releaseTarget(gc);
        }
    }

    void dispose() {
        if (handler != 0) OS.EventHandler_destroy(handler);
        if (gc != 0) org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_dispose(gc);
        handler = gc = 0;
    }
}
