package org.vantor.nuv.bench;

import java.io.BufferedReader;
import java.io.File;
import java.io.InputStreamReader;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The library beside Swing and OpenJFX on the same workloads, each toolkit in its own JVM of
 * one run under one X server (Xvfb), each with its idiomatic fast path. A workload's time
 * runs from its first call until a pixel that its content changes is read back from the X
 * server. Three runs; the table gives each toolkit's median and the library against the best
 * peer. Run without arguments; "library", "swing" or "openjfx" runs one toolkit's workloads.
 */
public final class Peers {
    static final int RUNS = Integer.getInteger("arvel.bench.peerRuns", 3);
    static final String[] TOOLKITS = {"library", "swing", "openjfx"};

    /** A workload's name, its goal against the best peer (0 for none) and its row key. */
    record Workload(String key, String name, double goal) {}

    static final Workload[] WORKLOADS = {
        new Workload("a1", "a) 100 000 strings into a list, shown", 2),
        new Workload("a2", "a) 1 000 000 strings into a list, shown", 0),
        new Workload("b", "b) table 100 000 x 4, shown, scrolled to the end", 2),
        new Workload("c", "c) tree 100 000 rows, 10 children under every 100th, shown, all expanded", 2),
        new Workload("d", "d) combo box of 100 000 items, pop-up opened", 2),
        new Workload("e", "e) 2000 push buttons made, shown, disposed", 0),
        new Workload("f", "f) 1 MB of text in 20 000 lines into an editor, line count read", 0),
    };

    static final int LIST = 100_000, BIG_LIST = 1_000_000, TABLE = 100_000, TREE = 100_000, COMBO = 100_000;
    static final int BUTTONS = 2000, TEXT_LINES = 20_000;

    static String[] strings(int count) {
        String[] texts = new String[count];
        for (int i = 0; i < count; i++) texts[i] = "Item " + i;
        return texts;
    }

    /** 20 000 lines of 50 characters and a line feed: about 1 MB. */
    static String text() {
        StringBuilder b = new StringBuilder(TEXT_LINES * 51);
        for (int i = 0; i < TEXT_LINES; i++) {
            String line = "Line " + i + " of the text that fills a multi-line editor";
            b.append(line, 0, Math.min(50, line.length()));
            for (int k = line.length(); k < 50; k++) b.append('.');
            b.append('\n');
        }
        return b.toString();
    }

    /** One toolkit's side of the workloads; each returns its time in milliseconds. */
    interface Toolkit {
        double list(String[] texts) throws Exception;
        double table() throws Exception;
        double tree() throws Exception;
        double combo(String[] texts) throws Exception;
        double buttons() throws Exception;
        double text(String text) throws Exception;
        /** The fast path a workload (by key) takes, where it has one worth naming. */
        default String fastPath(String key) { return ""; }
    }

    /** Every workload of the toolkit, the list once first to warm its code paths. */
    static void runAll(Toolkit toolkit) throws Exception {
        String[] small = strings(LIST), big = strings(BIG_LIST);
        toolkit.list(small);
        result("a1", toolkit.list(small), toolkit.fastPath("a"));
        result("a2", toolkit.list(big), toolkit.fastPath("a"));
        result("b", toolkit.table(), toolkit.fastPath("b"));
        result("c", toolkit.tree(), toolkit.fastPath("c"));
        result("d", toolkit.combo(strings(COMBO)), toolkit.fastPath("d"));
        result("e", toolkit.buttons(), toolkit.fastPath("e"));
        result("f", toolkit.text(text()), toolkit.fastPath("f"));
    }

    /** An editor's line count: at least the text's lines, or the workload did not run. */
    static void checkLines(int lines) {
        if (lines < TEXT_LINES) throw new IllegalStateException(lines + " lines");
    }

    /** Prints a workload's time as the orchestrating run collects it. */
    static void result(String key, double millis, String note) {
        System.out.println("PEER|" + key + "|" + millis + "|" + note);
    }

    public static void main(String[] args) throws Exception {
        if (args.length == 1) {
            switch (args[0]) {
                case "library" -> PeerLibrary.run();
                case "swing" -> PeerSwing.run();
                case "openjfx" -> PeerFx.run();
                default -> throw new IllegalArgumentException(args[0]);
            }
            System.exit(0);
        }
        if (System.getenv("DISPLAY") == null) {
            // the peers need an X server: this run again, under one of its own
            List<String> command = new ArrayList<>(List.of("xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset",
                    System.getProperty("java.home") + "/bin/java", "-Darvel.bench.peerRuns=" + RUNS,
                    "-Djava.library.path=" + System.getProperty("java.library.path"),
                    "-cp", System.getProperty("java.class.path"), Peers.class.getName()));
            System.exit(new ProcessBuilder(command).inheritIO().start().waitFor());
        }
        Map<String, List<Double>> times = new LinkedHashMap<>();
        Map<String, String> notes = new LinkedHashMap<>();
        for (int run = 1; run <= RUNS; run++) {
            for (String toolkit : TOOLKITS) {
                for (String line : child(toolkit)) {
                    String[] f = line.split("\\|", 4);
                    times.computeIfAbsent(toolkit + "|" + f[1], k -> new ArrayList<>()).add(Double.parseDouble(f[2]));
                    if (!f[3].isEmpty()) notes.put(toolkit + "|" + f[1], f[3]);
                }
            }
        }
        System.out.println();
        System.out.println("| workload | library | Swing | OpenJFX | library / best peer | goal |");
        System.out.println("|---|---|---|---|---|---|");
        for (Workload w : WORKLOADS) {
            double[] m = new double[TOOLKITS.length];
            String[] cells = new String[TOOLKITS.length];
            for (int t = 0; t < TOOLKITS.length; t++) {
                List<Double> runs = times.get(TOOLKITS[t] + "|" + w.key);
                m[t] = runs == null ? Double.NaN : Bench.median(runs.stream().mapToDouble(Double::doubleValue).toArray());
                cells[t] = runs == null ? "—" : String.format("%.1f ms (%s)", m[t], spread(runs));
                String note = notes.get(TOOLKITS[t] + "|" + w.key);
                if (note != null) cells[t] += ", " + note;
            }
            double best = Math.min(m[1], m[2]);
            double ratio = m[0] / best;
            String goal = w.goal == 0 ? "—" : String.format("≤ x%.0f: %s", w.goal, ratio <= w.goal ? "met" : "missed");
            System.out.printf("| %s | %s | %s | %s | x%.2f | %s |%n", w.name, cells[0], cells[1], cells[2], ratio, goal);
        }
        List<Double> small = times.get("library|a1"), big = times.get("library|a2");
        if (small != null && big != null) {
            double growth = Bench.median(big.stream().mapToDouble(Double::doubleValue).toArray())
                    / Bench.median(small.stream().mapToDouble(Double::doubleValue).toArray());
            System.out.printf("%nThe library's list at 1 000 000 rows against 100 000: x%.2f (goal ≤ x12: %s)%n",
                    growth, growth <= 12 ? "met" : "missed");
        }
        for (Map.Entry<String, List<Double>> e : times.entrySet())
            if (e.getKey().contains("|bulk"))
                System.out.printf("%s: %s%n", e.getKey(), e.getValue());
    }

    static String spread(List<Double> runs) {
        double lo = runs.stream().mapToDouble(Double::doubleValue).min().orElse(0);
        double hi = runs.stream().mapToDouble(Double::doubleValue).max().orElse(0);
        return String.format("%.1f-%.1f", lo, hi);
    }

    /** Runs one toolkit's workloads in a JVM of its own and returns its result lines. */
    static List<String> child(String toolkit) throws Exception {
        String java = System.getProperty("java.home") + "/bin/java";
        List<String> command = new ArrayList<>(List.of(java, "-Xms2g", "-Xmx2g", "-XX:+AlwaysPreTouch",
                "-Djava.library.path=" + System.getProperty("java.library.path"),
                "-cp", System.getProperty("java.class.path")));
        if (toolkit.equals("openjfx"))
            command.addAll(List.of("--module-path", "/usr/share/openjfx/lib", "--add-modules", "javafx.controls",
                    "-Djava.library.path=/usr/lib/x86_64-linux-gnu/jni:" + System.getProperty("java.library.path")));
        command.addAll(List.of(Peers.class.getName(), toolkit));
        ProcessBuilder builder = new ProcessBuilder(command).redirectErrorStream(true);
        if (toolkit.equals("library")) builder.environment().put("QT_QPA_PLATFORM", "xcb");
        Process process = builder.start();
        List<String> results = new ArrayList<>();
        try (BufferedReader out = new BufferedReader(new InputStreamReader(process.getInputStream()))) {
            for (String line; (line = out.readLine()) != null;) {
                if (line.startsWith("PEER|")) {
                    results.add(line);
                    String[] f = line.split("\\|", 4);
                    System.out.printf("  %-8s %-4s %10.1f ms %s%n", toolkit, f[1], Double.parseDouble(f[2]), f[3]);
                } else if (!line.isBlank()) {
                    System.out.println("  " + toolkit + ": " + line);
                }
            }
        }
        if (process.waitFor() != 0) throw new IllegalStateException(toolkit + " failed");
        return results;
    }

    /** Waits until the pixel differs from what it was; the time since start in milliseconds. */
    interface Screen {
        int pixel(int x, int y) throws Exception;
        void pump() throws Exception;
    }

    /** A toolkit's windows: made on its own thread, and closed again. */
    interface Windows<W> {
        void settle() throws Exception;
        W open(java.util.concurrent.Callable<W> make) throws Exception;
        void close(W window) throws Exception;
    }

    /**
     * Opens what make builds, waits for the pixel at (x, y) to change and closes it again: the
     * time from the start until the pixel changed, or until it was closed where that counts.
     */
    static <W> double shown(Screen screen, Windows<W> windows, int x, int y, boolean untilClosed,
            java.util.concurrent.Callable<W> make) throws Exception {
        windows.settle();
        int before = screen.pixel(x, y);
        long start = System.nanoTime();
        W window = windows.open(make);
        double t = until(screen, x, y, before, start);
        windows.close(window);
        return untilClosed ? (System.nanoTime() - start) / 1e6 : t;
    }

    static double until(Screen screen, int x, int y, int before, long start) throws Exception {
        long limit = start + 120_000_000_000L;
        while (true) {
            screen.pump();
            if (screen.pixel(x, y) != before) return (System.nanoTime() - start) / 1e6;
            if (System.nanoTime() > limit) throw new IllegalStateException("no pixel changed at " + x + "," + y);
        }
    }

    private Peers() {}
}
