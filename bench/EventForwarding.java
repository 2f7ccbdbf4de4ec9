package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.SignalProbe;

/**
 * Events forwarded to Java by an event handler against the same events delivered by Qt to a
 * widget with no handler, in one run: mouse moves sent in one native frame.
 */
public final class EventForwarding {
    long calls;

    public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        calls++;
        return false;
    }

    public static void main(String[] args) {
        EventForwarding display = new EventForwarding();
        if (OS.QApplication_nuv_new(display) == 0) throw new IllegalStateException("no application");
        int plain = OS.QWidget_new(0, 0);
        int watched = OS.QWidget_new(0, 0);
        int handler = OS.EventHandler_new();
        OS.QObject_installEventFilter(watched, handler);
        int n = 200_000;
        for (int warm = 0; warm < 3; warm++) {
            SignalProbe.sendMouseMoves(plain, n);
            SignalProbe.sendMouseMoves(watched, n);
        }
        long bestPlain = Long.MAX_VALUE, bestWatched = Long.MAX_VALUE;
        for (int round = 0; round < 7; round++) {
            bestPlain = Math.min(bestPlain, SignalProbe.sendMouseMoves(plain, n));
            long before = display.calls;
            bestWatched = Math.min(bestWatched, SignalProbe.sendMouseMoves(watched, n));
            if (display.calls - before != n) throw new IllegalStateException("not every event was forwarded");
        }
        double plainRate = n / (bestPlain / 1e9), watchedRate = n / (bestWatched / 1e9);
        System.out.printf("events delivered by Qt, no handler:  %10.0f /s  (%6.1f ns each)%n", plainRate, bestPlain / (double) n);
        System.out.printf("events forwarded to Java:            %10.0f /s  (%6.1f ns each)%n", watchedRate, bestWatched / (double) n);
        System.out.printf("forwarding costs x%.2f the delivery alone (%.0f%% of its rate)%n",
                bestWatched / (double) bestPlain, 100.0 * watchedRate / plainRate);
        OS.EventHandler_destroy(handler);
        OS.QObject_delete(plain);
        OS.QObject_delete(watched);
    }
}
