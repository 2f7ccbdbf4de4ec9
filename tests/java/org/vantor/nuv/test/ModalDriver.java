package org.vantor.nuv.test;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.List;
import org.vantor.nuv.internal.qt.OS;

/**
 * Acts on modal dialogs from inside their nested loops, as a Java toolkit's listeners do: a
 * repeating QTimer whose timeout reaches Java through a signal handler (with this driver as
 * its peer). Each step waits for a window of its title to hold the keyboard focus (found through
 * QApplication_focusWidget and QWidget_window) and then acts on it once; an exception that a
 * step throws leaves through the timer's callback.
 */
final class ModalDriver implements AutoCloseable {
    interface Action { void act(int focus, int window); }

    private static final class Step {
        final String title;
        final Action action;
        Step(String title, Action action) { this.title = title; this.action = action; }
    }

    private final Deque<Step> steps = new ArrayDeque<>();
    // Qt does not fire a timer again while its own timeout is being delivered, so a dialog
    // opened by an action (a nested loop inside that delivery) is served by a timer of its own.
    // Only the timer of the innermost level acts: two in one pass of the loop would act twice
    // before the keys that the first one posted have arrived.
    private final List<Integer> timers = new ArrayList<>();
    private static final int FirstTimer = 7001;
    private int depth;
    int ticks;

    ModalDriver() {
        addTimer();
    }

    private void addTimer() {
        int timer = OS.QTimer_new();
        int handler = OS.SignalHandler_new(timer, this, FirstTimer + timers.size());
        if (!OS.QObject_connect(timer, "timeout()", handler, "widgetSignal()", 0)) throw new IllegalStateException();
        OS.QTimer_start(timer, 15);
        timers.add(timer);
    }

    /** When a window of that title has the focus: act on it. Steps run in the order given. */
    ModalDriver when(String title, Action action) {
        steps.add(new Step(title, action));
        return this;
    }

    boolean done() { return steps.isEmpty(); }

    public boolean eventProcess(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        ticks++;   // every callback that reached Java
        if (type - FirstTimer != depth) return false;
        Step next = steps.peek();
        if (next == null) return false;
        int focus = OS.QApplication_focusWidget();
        if (focus == 0) focus = OS.QApplication_activeWindow();   // a box without buttons has no focus widget
        if (focus == 0) return false;
        int window = OS.QWidget_window(focus);
        if (!next.title.equals(OS.QWidget_windowTitle(window))) return false;
        steps.remove();
        if (++depth == timers.size()) addTimer();
        try {
            next.action.act(focus, window);
        } finally {
            depth--;
        }
        return false;
    }

    @Override
    public void close() {
        for (int timer : timers) OS.QObject_delete(timer);
    }
}
