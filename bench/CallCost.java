package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.Probe;

/** The cost of a trivial toolkit method as a ratio to an empty native method, in one run. */
public final class CallCost {
    static long time(Runnable r, int n) {
        long start = System.nanoTime();
        for (int i = 0; i < n; i++) r.run();
        return System.nanoTime() - start;
    }

    public static void main(String[] args) {
        if (OS.QApplication_nuv_new(new CallCost()) == 0) throw new IllegalStateException("no application");
        int n = 5_000_000;
        Runnable empty = Probe::empty;
        Runnable trivial = OS::NuvApplication_javaCallbackCount;
        for (int warm = 0; warm < 3; warm++) { time(empty, n); time(trivial, n); }
        long best = Long.MAX_VALUE, bestTrivial = Long.MAX_VALUE;
        for (int round = 0; round < 5; round++) {
            best = Math.min(best, time(empty, n));
            bestTrivial = Math.min(bestTrivial, time(trivial, n));
        }
        System.out.printf("empty native method:                %6.2f ns%n", best / (double) n);
        System.out.printf("NuvApplication_javaCallbackCount:   %6.2f ns  (x%.2f the empty method)%n",
                bestTrivial / (double) n, bestTrivial / (double) best);
    }

    public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        return false;
    }
}
