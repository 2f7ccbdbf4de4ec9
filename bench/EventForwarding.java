package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.OS;

/**
 * An event or a signal forwarded to Java, against its floor in the same run: Qt's own delivery
 * of the same event or signal with nothing of ours in the way, plus one bare call of the
 * display's eventProcess made from C++. Also how the rate grows with the widgets watched.
 */
public final class EventForwarding {
    static final int N = 100_000;

    public static void main(String[] args) throws Exception {
        Bench.Display display = Bench.application();
        int[] plain = {OS.QWidget_new(0, 0)};
        int[] watched = watchedWidgets(1);
        Bench.Sample delivery = () -> BenchProbe.mouseMoves(plain, N) / (double) N;
        Bench.Sample upcall = () -> BenchProbe.upcallNanos(N) / (double) N;
        Bench.Sample forwarded = () -> {
            long before = display.calls;
            double ns = BenchProbe.mouseMoves(watched, N) / (double) N;
            if (display.calls - before != N) throw new IllegalStateException("an event was not forwarded");
            return ns;
        };
        Bench.Result event = Bench.compare("mouse event forwarded", forwarded, delivery, upcall);
        Bench.row("05", "mouse event forwarded to Java's `eventProcess`", Bench.time(event.subject),
                  "Qt's delivery alone " + Bench.time(event.baselines[0]) + " + bare up-call "
                  + Bench.time(event.baselines[1]), event, 2, "≤ x2");

        int bare = BenchProbe.newSlider();
        int slider = BenchProbe.newSlider();
        int handler = OS.SignalHandler_new(slider, display, 42);
        if (!OS.QObject_connect(slider, "valueChanged(int)", handler, "widgetSignal(int)", 0))
            throw new IllegalStateException("not connected");
        Bench.Sample emission = () -> BenchProbe.sliderChanges(bare, N) / (double) N;
        Bench.Sample signalled = () -> {
            long before = display.calls;
            double ns = BenchProbe.sliderChanges(slider, N) / (double) N;
            if (display.calls - before != N) throw new IllegalStateException("a signal was not forwarded");
            return ns;
        };
        Bench.Result signal = Bench.compare("valueChanged(int) forwarded", signalled, emission, upcall);
        Bench.row("06", "slider's `valueChanged(int)` forwarded through slot 1", Bench.time(signal.subject),
                  "Qt's emission alone " + Bench.time(signal.baselines[0]) + " + bare up-call "
                  + Bench.time(signal.baselines[1]), signal, 2, "≤ x2");

        int[] few = watchedWidgets(10), many = watchedWidgets(10_000);
        Bench.Sample fewSample = () -> BenchProbe.mouseMoves(few, N) / (double) N;
        Bench.Sample manySample = () -> BenchProbe.mouseMoves(many, N) / (double) N;
        Bench.Result growth = Bench.compare("events with 10 000 vs 10 watched widgets", manySample, fewSample);
        Bench.row("G3", "growth: events forwarded, 10 000 widgets with handlers, in turn",
                  String.format(java.util.Locale.ROOT, "%.0f events/s", 1e9 / growth.subject),
                  String.format(java.util.Locale.ROOT, "10 widgets, %.0f events/s", 1e9 / growth.baselines[0]),
                  growth, 1.5, "≤ x1.5 (flat)");
        int[] fewPlain = plainWidgets(10), manyPlain = plainWidgets(10_000);
        Bench.Result qt = Bench.compare("Qt's delivery to 10 000 vs 10 widgets",
                                        () -> BenchProbe.mouseMoves(manyPlain, N) / (double) N,
                                        () -> BenchProbe.mouseMoves(fewPlain, N) / (double) N);
        Bench.row("G3q", "of which Qt's own: delivery alone, 10 000 widgets without handlers, in turn",
                  String.format(java.util.Locale.ROOT, "%.0f events/s", 1e9 / qt.subject),
                  String.format(java.util.Locale.ROOT, "10 widgets, %.0f events/s", 1e9 / qt.baselines[0]),
                  qt, 0, "");
    }

    static int[] plainWidgets(int count) {
        int[] widgets = new int[count];
        for (int i = 0; i < count; i++) widgets[i] = OS.QWidget_new(0, 0);
        return widgets;
    }

    static int[] watchedWidgets(int count) {
        int[] widgets = new int[count];
        for (int i = 0; i < count; i++) {
            widgets[i] = OS.QWidget_new(0, 0);
            OS.QObject_installEventFilter(widgets[i], OS.EventHandler_new());
        }
        return widgets;
    }
}
