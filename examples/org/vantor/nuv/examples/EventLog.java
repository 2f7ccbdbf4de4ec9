package org.vantor.nuv.examples;

import java.util.ArrayDeque;
import java.util.Deque;
import org.vantor.nuv.internal.qt.OS;

/**
 * The gallery's live view of what Java receives: a panel that Java paints with the latest
 * events and signals, newest last, and counters for the kinds that arrive too often to list.
 */
final class EventLog {
    private static final int WIDGET = 1, PAINT = 12, LINE_HEIGHT = 15, ALIGN_LEFT = 0x01, ALIGN_VCENTER = 0x80;

    private final Deque<String> lines = new ArrayDeque<>();
    private int panel, handler, gc, capacity = 1;
    private long received, paints, ticks;
    private String failure, note;

    /** Makes the panel inside the parent at the given place. */
    void build(int parent, int x, int y, int width, int height) {
        panel = OS.QWidget_new(parent, 0);
        OS.QWidget_setGeometry(panel, x, y, width, height);
        handler = OS.EventHandler_new();
        OS.QObject_installEventFilter(panel, handler);
        gc = org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_init(0);
        capacity = Math.max(1, (height - 28) / LINE_HEIGHT);
    }

    boolean owns(int handle) {
        return handle != 0 && handle == panel;
    }

    /** Counts a callback that is not listed (paints, timer ticks). */
    void count(boolean paint) {
        received++;
        if (paint) paints++;
        else ticks++;
    }

    /** A line that stays under the heading, above the callbacks that scroll by. */
    void pin(String line) {
        note = line;
        capacity = Math.max(1, capacity - 1);
        if (panel != 0) OS.QWidget_update(panel);
    }

    /** Lists a callback; the panel repaints when the loop next runs. */
    void add(String line) {
        received++;
        lines.addLast(line);
        while (lines.size() > capacity) lines.removeFirst();
        if (panel != 0) OS.QWidget_update(panel);
    }

    /** Paints the panel when this is its paint callback. */
    void paint(int handle, int type) {
        if (!owns(handle) || type != PAINT) return;
        org.vantor.nuv.graphics.Rectangle r = OS.QWidget_rect(panel);
        try {
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_bindTarget(gc, panel, WIDGET);
            try {
                draw(r.width, r.height);
            } finally {
                org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_releaseTarget(gc);
            }
        } catch (RuntimeException e) {
            failure = e.toString();
        }
    }

    private void draw(int width, int height) {
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_setBackgroundColor(gc, 0xff2e3440, false);
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_fillRect(gc, 0, 0, width, height);
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_setForegroundColor(gc, 0xff88c0d0, false);
        text(String.format("Events and signals Java received: %d (paints %d, timer ticks %d)", received, paints, ticks), 8, 4, width);
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_setForegroundColor(gc, 0xffeceff4, false);
        int y = 24;
        if (note != null) {
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_setForegroundColor(gc, 0xffebcb8b, false);
            text(note, 8, y, width);
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_setForegroundColor(gc, 0xffeceff4, false);
            y += LINE_HEIGHT;
        }
        for (String line : lines) {
            text(line, 8, y, width);
            y += LINE_HEIGHT;
        }
    }

    private void text(String s, int x, int y, int width) {
        org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_drawString(gc, s, x, y, width - x, LINE_HEIGHT,
                ALIGN_LEFT | ALIGN_VCENTER, 0, true);
    }

    String report() {
        return failure == null ? "" : "event log paint failed: " + failure;
    }

    void dispose() {
        if (handler != 0) OS.EventHandler_destroy(handler);
        if (gc != 0) org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_dispose(gc);
        handler = gc = panel = 0;
    }
}
