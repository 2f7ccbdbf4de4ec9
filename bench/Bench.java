package org.vantor.nuv.bench;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;

/**
 * Measures a figure against its baseline in the same run, as a ratio: the subject and the
 * baseline parts are sampled in turn (each the best of three samples), round after round, until
 * the ratio of the last rounds is stable; the median ratio is reported with the spread of those rounds. Each result is printed
 * as one "ROW|" line that tools/run-bench.sh collects into the table of bench/README.md.
 */
final class Bench {
    private Bench() {}

    /** One sample: the nanoseconds of one unit of work (the unit must be the same every time). */
    interface Sample { double nanos() throws Exception; }

    static final int MIN_ROUNDS = 5, MAX_ROUNDS = Integer.getInteger("arvel.bench.maxRounds", 21);
    // each figure of a round is the best of this many samples: a shared machine preempts
    static final int BEST_OF = Integer.getInteger("arvel.bench.bestOf", 3);
    static final double STABLE = 0.05;   // spread of the last MIN_ROUNDS ratios, relative to their median

    static final class Result {
        double ratio, spread, subject;
        double[] baselines;
        int rounds;
    }

    /** The subject against the sum of the baselines. */
    static Result compare(String label, Sample subject, Sample... baselines) throws Exception {
        for (int warm = 0; warm < 3; warm++) {   // the JIT and the heap settle first
            subject.nanos();
            for (Sample b : baselines) b.nanos();
        }
        List<double[]> rounds = new ArrayList<>();   // subject, baselines..., ratio
        while (true) {
            double[] r = new double[baselines.length + 2];
            r[0] = best(subject);
            double sum = 0;
            for (int i = 0; i < baselines.length; i++) sum += r[i + 1] = best(baselines[i]);
            r[r.length - 1] = r[0] / sum;
            rounds.add(r);
            int n = rounds.size();
            double[] window = lastRatios(rounds, Math.min(n, MIN_ROUNDS));
            double spread = spreadOf(window);
            System.err.printf(Locale.ROOT, "\r  %-60s round %2d  x%.2f  spread %4.1f%%   ", label, n, median(window),
                              100 * spread);
            if ((n >= MIN_ROUNDS && spread <= STABLE) || n >= MAX_ROUNDS) break;
        }
        System.err.print("\r" + " ".repeat(100) + "\r");
        int n = rounds.size(), w = Math.min(n, MIN_ROUNDS);
        Result result = new Result();
        result.rounds = n;
        double[] window = lastRatios(rounds, w);
        result.ratio = median(window);
        result.spread = spreadOf(window);
        result.subject = medianOf(rounds, 0, w);
        result.baselines = new double[baselines.length];
        for (int i = 0; i < baselines.length; i++) result.baselines[i] = medianOf(rounds, i + 1, w);
        return result;
    }

    private static double best(Sample s) throws Exception {
        double best = Double.MAX_VALUE;
        for (int i = 0; i < BEST_OF; i++) best = Math.min(best, s.nanos());
        return best;
    }

    /** Prints the table row: goal > 0 is an upper bound on the ratio; 0 reports the figure only. */
    static void row(String key, String path, String figure, String baseline, Result r, double goal, String goalText) {
        String status = goal <= 0 ? "info" : r.ratio <= goal ? "met" : "missed";
        System.out.printf(Locale.ROOT, "ROW|%s|%s|%s|%s|x%.2f|±%.1f%% (%d rounds)|%s|%s%n", key, path, figure, baseline,
                          r.ratio, 100 * r.spread / 2, r.rounds, goal <= 0 ? "—" : goalText, status);
    }

    static String time(double nanos) {
        if (nanos < 1e3) return String.format(Locale.ROOT, "%.1f ns", nanos);
        if (nanos < 1e6) return String.format(Locale.ROOT, "%.1f µs", nanos / 1e3);
        return String.format(Locale.ROOT, "%.2f ms", nanos / 1e6);
    }

    private static double[] lastRatios(List<double[]> rounds, int count) {
        double[] out = new double[count];
        for (int i = 0; i < count; i++) {
            double[] r = rounds.get(rounds.size() - count + i);
            out[i] = r[r.length - 1];
        }
        return out;
    }

    private static double medianOf(List<double[]> rounds, int column, int count) {
        double[] out = new double[count];
        for (int i = 0; i < count; i++) out[i] = rounds.get(rounds.size() - count + i)[column];
        return median(out);
    }

    static double median(double[] values) {
        double[] v = values.clone();
        Arrays.sort(v);
        return v.length % 2 == 1 ? v[v.length / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
    }

    static double spreadOf(double[] values) {
        double min = Double.MAX_VALUE, max = -Double.MAX_VALUE;
        for (double v : values) { min = Math.min(min, v); max = Math.max(max, v); }
        return (max - min) / median(values);
    }

    /** An application whose display answers every callback with false, for the benchmarks. */
    static Display application() {
        Display display = new Display();
        if (org.vantor.nuv.internal.qt.OS.QApplication_nuv_new(display) == 0)
            throw new IllegalStateException("no application");
        return display;
    }

    static final class Display {
        long calls;
        /** Where a benchmark handles events itself; without one every event answers false. */
        Hook hook;

        public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
            calls++;
            return hook != null && hook.event(h, type);
        }
    }

    interface Hook { boolean event(int handle, int type); }

    /** Random ARGB ints: every alpha from 0 to 255 in random order, as real images mix them. */
    static int[] randomArgb(int count, long seed) {
        java.util.SplittableRandom random = new java.util.SplittableRandom(seed);
        int[] pixels = new int[count];
        for (int i = 0; i < count; i++) pixels[i] = random.nextInt();
        return pixels;
    }
}
