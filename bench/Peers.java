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

    static final int FRAME = 1024, FRAMES = 20, PRESSES = 2000;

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
        new Workload("g", "g) a 1024x1024 ARGB frame to the screen (each of " + FRAMES + ")", 0),
        new Workload("h", "h) a PNG of 1024x1024 with alpha decoded into an `int[]`", 0),
        new Workload("i", "i) a mouse press delivered to a Java handler (each of " + PRESSES + ", chained)", 0),
    };

    static final int LIST = 100_000, BIG_LIST = 1_000_000, TABLE = 100_000, TREE = 100_000, COMBO = 100_000;
    static final int BUTTONS = 2000, TEXT_LINES = 20_000;
    /** Where the frames' probe pixel lies, and the two colours it takes in turn. */
    static final int PROBE_X = 512, PROBE_Y = 512, PROBE_RED = 0xffff0000, PROBE_BLUE = 0xff0000ff;

    /**
     * Frames of random ARGB pixels (random alpha too), the probe pixel opaque red and blue in
     * turn so that each frame changes it on the screen.
     */
    static int[][] frames(int count) {
        java.util.SplittableRandom random = new java.util.SplittableRandom(7);
        int[][] frames = new int[count][];
        for (int f = 0; f < count; f++) {
            int[] pixels = new int[FRAME * FRAME];
            for (int i = 0; i < pixels.length; i++) pixels[i] = random.nextInt();
            pixels[PROBE_Y * FRAME + PROBE_X] = f % 2 == 0 ? PROBE_RED : PROBE_BLUE;
            frames[f] = pixels;
        }
        return frames;
    }

    /**
     * A decoded image's pixels must be those that were encoded, or the workload did not run:
     * every alpha, and the colour of every opaque pixel (a toolkit that keeps its images
     * premultiplied rounds the others).
     */
    static void checkDecoded(int[] pixels, int[] expected) {
        for (int i = 0; i < expected.length; i++) {
            int mask = expected[i] >>> 24 == 0xff ? 0xffffffff : 0xff000000;
            if (((pixels[i] ^ expected[i]) & mask) != 0)
                throw new IllegalStateException(String.format("pixel %d decoded as %08x, not %08x", i, pixels[i], expected[i]));
        }
    }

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
        /** The mean milliseconds from handing a frame over until its probe pixel is on the screen. */
        double frames(int[][] frames) throws Exception;
        double png(byte[] png, int[] expected) throws Exception;
        /** The mean milliseconds of a press: each one posted as the handler of the last ran. */
        double presses() throws Exception;
        /** The fast path a workload (by key) takes, where it has one worth naming. */
        default String fastPath(String key) { return ""; }
    }

    /** A workload's run that gives its time in milliseconds. */
    interface Run { double millis() throws Exception; }

    /**
     * Every workload of the toolkit, each run twice: first with its code paths and the heap's
     * memory cold (a first million rows times the kernel handing out fresh pages too), then
     * warm. Both are reported.
     */
    static void runAll(Toolkit toolkit) throws Exception {
        String[] small = strings(LIST), big = strings(BIG_LIST), combo = strings(COMBO);
        String text = text();
        int[][] frames = frames(FRAMES);
        byte[] png = ImageCost.pngWithAlpha();
        int[] expected = javax.imageio.ImageIO.read(new java.io.ByteArrayInputStream(png))
                .getRGB(0, 0, FRAME, FRAME, null, 0, FRAME);
        timed(toolkit, "a1", "a", () -> toolkit.list(small));
        timed(toolkit, "a2", "a", () -> toolkit.list(big));
        timed(toolkit, "b", "b", toolkit::table);
        timed(toolkit, "c", "c", toolkit::tree);
        timed(toolkit, "d", "d", () -> toolkit.combo(combo));
        timed(toolkit, "e", "e", toolkit::buttons);
        timed(toolkit, "f", "f", () -> toolkit.text(text));
        timed(toolkit, "g", "g", () -> toolkit.frames(frames));
        timed(toolkit, "h", "h", () -> toolkit.png(png, expected));
        timed(toolkit, "i", "i", toolkit::presses);
    }

    /** A first run's key ends in this; the warm runs' median has the workload's own key. */
    static final String FIRST = "/first";
    /**
     * Warm runs after the first, of which the median is the warm figure: one run after the first
     * is still warming (the JIT, and the allocator reusing what the first run freed; a list's
     * fill takes several runs to settle), so each toolkit gets the same rounds to reach its
     * steady state.
     */
    static final int WARM_RUNS = Integer.getInteger("arvel.bench.peerWarmRuns", 5);

    static void timed(Toolkit toolkit, String key, String path, Run run) throws Exception {
        result(key + FIRST, run.millis(), "");
        double[] warm = new double[WARM_RUNS];
        for (int i = 0; i < WARM_RUNS; i++) warm[i] = run.millis();
        result(key, Bench.median(warm), toolkit.fastPath(path));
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
            try {
                switch (args[0]) {
                    case "library" -> PeerLibrary.run();
                    case "swing" -> PeerSwing.run();
                    case "openjfx" -> PeerFx.run();
                    default -> throw new IllegalArgumentException(args[0]);
                }
            } catch (Throwable failure) {
                failure.printStackTrace();
                System.exit(1);   // a toolkit's own threads would keep the JVM alive
            }
            System.exit(0);
        }
        if (System.getenv("DISPLAY") == null) {
            // the peers need an X server: this run again, under one of its own
            List<String> command = new ArrayList<>(List.of("xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset",
                    System.getProperty("java.home") + "/bin/java", "-Darvel.bench.peerRuns=" + RUNS, "-Darvel.bench.peerWarmRuns=" + WARM_RUNS,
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
        table(times, notes, "", "Warm: the median of each workload's " + WARM_RUNS + " runs after its first, in its JVM.");
        table(times, notes, FIRST, "First: each workload's first run in its JVM (its code and memory cold).");
        for (Map.Entry<String, List<Double>> e : times.entrySet()) {
            if (!e.getKey().contains("|bulk") && !e.getKey().contains("|cells")) continue;
            double[] ratios = e.getValue().stream().mapToDouble(Double::doubleValue).toArray();
            System.out.printf("%s: x%.2f (x%.2f-x%.2f; last run %s)%n", e.getKey(), Bench.median(ratios),
                    Arrays.stream(ratios).min().orElse(0), Arrays.stream(ratios).max().orElse(0), notes.get(e.getKey()));
        }
    }

    /** The table of one kind of run (FIRST or warm) and the growth from 100 000 to 1 000 000 rows. */
    static void table(Map<String, List<Double>> times, Map<String, String> notes, String kind, String title) {
        System.out.printf("%n%s%n%n", title);
        System.out.println("| workload | library | Swing | OpenJFX | library / best peer | goal |");
        System.out.println("|---|---|---|---|---|---|");
        for (Workload w : WORKLOADS) {
            double[] m = new double[TOOLKITS.length];
            String[] cells = new String[TOOLKITS.length];
            for (int t = 0; t < TOOLKITS.length; t++) {
                List<Double> runs = times.get(TOOLKITS[t] + "|" + w.key + kind);
                m[t] = runs == null ? Double.NaN : median(runs);
                cells[t] = runs == null ? "—" : String.format("%s ms (%s)", millis(m[t]), spread(runs));
                String note = notes.get(TOOLKITS[t] + "|" + w.key);
                if (note != null) cells[t] += ", " + note;
            }
            double ratio = m[0] / Math.min(m[1], m[2]);
            String goal = w.goal == 0 ? "—" : String.format("≤ x%.0f: %s", w.goal, ratio <= w.goal ? "met" : "missed");
            System.out.printf("| %s | %s | %s | %s | x%.2f | %s |%n", w.name, cells[0], cells[1], cells[2], ratio, goal);
        }
        // only warm: the first list of all is also the first workload of its JVM
        List<Double> small = times.get("library|a1" + kind), big = times.get("library|a2" + kind);
        if (kind.isEmpty() && small != null && big != null) {
            double growth = median(big) / median(small);
            System.out.printf("%nThe library's list at 1 000 000 rows against 100 000: x%.2f (goal ≤ x12: %s)%n",
                    growth, growth <= 12 ? "met" : "missed");
        }
    }

    static double median(List<Double> runs) {
        return Bench.median(runs.stream().mapToDouble(Double::doubleValue).toArray());
    }

    static String spread(List<Double> runs) {
        double lo = runs.stream().mapToDouble(Double::doubleValue).min().orElse(0);
        double hi = runs.stream().mapToDouble(Double::doubleValue).max().orElse(0);
        return millis(lo) + "-" + millis(hi);
    }

    /** Three significant digits below 10 ms, one decimal above. */
    static String millis(double ms) {
        return ms >= 10 ? String.format("%.1f", ms) : ms >= 1 ? String.format("%.2f", ms) : String.format("%.3f", ms);
    }

    /** Runs one toolkit's workloads in a JVM of its own and returns its result lines. */
    static List<String> child(String toolkit) throws Exception {
        String java = System.getProperty("java.home") + "/bin/java";
        List<String> command = new ArrayList<>(List.of(java, "-Xms2g", "-Xmx2g", "-XX:+AlwaysPreTouch",
                "-Djava.library.path=" + System.getProperty("java.library.path"),
                "-Darvel.bench.peerWarmRuns=" + WARM_RUNS, "-cp", System.getProperty("java.class.path")));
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
                    double value = Double.parseDouble(f[2]);
                    String shown = f[1].startsWith("bulk") || f[1].startsWith("cells") ? String.format("x%.2f", value)
                            : millis(value) + " ms";
                    System.out.printf("  %-8s %-10s %10s %s%n", toolkit, f[1], shown, f[3]);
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

    /** Hands a frame's pixels to a toolkit's screen. */
    interface Frame { void show(int[] pixels) throws Exception; }

    /**
     * Waits until the first frame, shown already, is on the screen, then hands over each next
     * one: the mean milliseconds from handing a frame over until its probe pixel is there.
     */
    static double frameLoop(Screen screen, int[][] frames, Frame next) throws Exception {
        long start = System.nanoTime();
        while (screen.pixel(PROBE_X, PROBE_Y) != (PROBE_RED & 0xffffff))
            until(screen, PROBE_X, PROBE_Y, screen.pixel(PROBE_X, PROBE_Y), start);
        double total = 0;
        for (int f = 1; f < frames.length; f++) {
            int before = screen.pixel(PROBE_X, PROBE_Y);
            start = System.nanoTime();
            next.show(frames[f]);
            total += until(screen, PROBE_X, PROBE_Y, before, start);
        }
        return total / (frames.length - 1);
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
