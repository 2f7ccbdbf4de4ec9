package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.OS;

/** What the handle lookup and the frame add to a native call, against empty natives of the same shape. */
public final class CallCost {
    static final int N = 2_000_000;
    static int sink;

    public static void main(String[] args) throws Exception {
        Bench.application();
        int widget = OS.QWidget_new(0, 0);

        Bench.Sample empty = () -> {
            long start = System.nanoTime();
            for (int i = 0; i < N; i++) sink += BenchProbe.empty();
            return (System.nanoTime() - start) / (double) N;
        };
        Bench.Sample trivial = () -> {
            long start = System.nanoTime();
            for (int i = 0; i < N; i++) sink += OS.NuvApplication_javaCallbackCount();
            return (System.nanoTime() - start) / (double) N;
        };
        Bench.Sample emptyInt = () -> {
            long start = System.nanoTime();
            for (int i = 0; i < N; i++) sink += BenchProbe.emptyInt(widget);
            return (System.nanoTime() - start) / (double) N;
        };
        Bench.Sample visible = () -> {
            long start = System.nanoTime();
            for (int i = 0; i < N; i++) sink += OS.QWidget_isVisible(widget) ? 1 : 0;
            return (System.nanoTime() - start) / (double) N;
        };

        Bench.Result object = Bench.compare("QWidget_isVisible", visible, emptyInt);
        Bench.row("03", "QObject handle with its checked cast and one call (from Java)",
                  "`QWidget_isVisible` " + Bench.time(object.subject),
                  "an empty native taking an int, " + Bench.time(object.baselines[0]), object, 1.3, "≤ x1.3");
        Bench.Result call = Bench.compare("NuvApplication_javaCallbackCount", trivial, empty);
        Bench.row("04", "trivial native `NuvApplication_javaCallbackCount` (from Java)", Bench.time(call.subject),
                  "an empty native, " + Bench.time(call.baselines[0]), call, 1.2, "≤ x1.2");
        OS.QObject_delete(widget);
    }
}
