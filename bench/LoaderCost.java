package org.vantor.nuv.bench;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import org.vantor.nuv.internal.qt.NativeLibrary;

/**
 * What finding the library costs a JVM's start: {@code NativeLibrary.load()} with the build's Qt
 * chosen, and without a choice (on the Qt 5 build, Qt 6 is looked for first and is not there),
 * against {@code System.loadLibrary} of the same library. Loading happens once per process, so
 * each sample is a JVM of its own, the three kinds taken in turn; the medians are reported. Each
 * child has joined a string before it loads, as any application has by then (the JVM's first
 * joined string costs milliseconds of its own).
 */
public final class LoaderCost {
    static final int SAMPLES = 15;
    static final String[] KINDS = {"plain", "choice", "default"};

    private LoaderCost() {}

    public static void main(String[] args) throws Exception {
        if (args.length > 0) {
            child(args[0]);
            return;
        }
        String qt = System.getenv().getOrDefault(NativeLibrary.VARIABLE, "5");
        double[][] micros = new double[KINDS.length][SAMPLES];
        for (int i = 0; i < SAMPLES; i++)
            for (int k = 0; k < KINDS.length; k++) micros[k][i] = runChild(KINDS[k], qt);
        double plain = median(micros[0]);
        String[] paths = {"NativeLibrary.load() with -Darvel.qt=" + qt + ", once per JVM (from Java)",
                          "NativeLibrary.load() without a choice, only this build (Qt " + qt + ") on the path, once per JVM (from Java)"};
        for (int k = 1; k < KINDS.length; k++)
            System.out.printf(Locale.ROOT, "ROW|L%d|%s|%.2f ms|System.loadLibrary of the same library, %.2f ms|x%.2f|%s (%d JVMs each)|—|info%n",
                              k, paths[k - 1], median(micros[k]) / 1e3, plain / 1e3, median(micros[k]) / plain, spread(micros[k]), SAMPLES);
    }

    /** One JVM: the load of that kind, in microseconds, as "MEASURE|µs". */
    static double runChild(String kind, String qt) throws IOException, InterruptedException {
        List<String> command = new ArrayList<>(List.of(System.getProperty("java.home") + "/bin/java",
                "--enable-native-access=ALL-UNNAMED", "-Djava.library.path=" + System.getProperty("java.library.path")));
        if (kind.equals("choice")) command.add("-D" + NativeLibrary.PROPERTY + "=" + qt);
        command.addAll(List.of("-cp", System.getProperty("java.class.path"), LoaderCost.class.getName(), kind));
        ProcessBuilder builder = new ProcessBuilder(command);
        builder.environment().remove(NativeLibrary.VARIABLE);
        builder.environment().put("ARVEL_BENCH_QT", qt);
        builder.redirectError(ProcessBuilder.Redirect.INHERIT);
        Process process = builder.start();
        String out = new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
        if (process.waitFor() != 0) throw new IllegalStateException(kind + " failed: " + out);
        for (String line : out.split("\n"))
            if (line.startsWith("MEASURE|")) return Double.parseDouble(line.substring(8));
        throw new IllegalStateException(kind + ": no figure in " + out);
    }

    static void child(String kind) {
        System.setProperty("arvel.bench.joined", "started " + System.nanoTime());
        long start = System.nanoTime();
        if (kind.equals("plain")) System.loadLibrary(System.getenv("ARVEL_BENCH_QT").equals("5") ? "arvel-qt" : "arvel-qt6");
        else NativeLibrary.load();
        long end = System.nanoTime();
        System.out.println("MEASURE|" + (end - start) / 1e3);
    }

    static double median(double[] values) {
        double[] sorted = values.clone();
        Arrays.sort(sorted);
        return sorted[sorted.length / 2];
    }

    /** Half the range of the middle half, relative to the median. */
    static String spread(double[] values) {
        double[] sorted = values.clone();
        Arrays.sort(sorted);
        double low = sorted[sorted.length / 4], high = sorted[sorted.length * 3 / 4];
        return String.format(Locale.ROOT, "±%.0f%%", 50 * (high - low) / median(values));
    }
}
