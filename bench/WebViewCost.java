package org.vantor.nuv.bench;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import org.vantor.nuv.internal.qt.OS;

/**
 * What the first web view costs a Java application, per engine: the first page's load time
 * (from QWebView_new to loadFinished, the engine's start included) against the same page
 * reloaded in the same view, and the proportional memory (PSS) of the process with the engine's
 * helper processes against the same application before it made a web view. A web engine starts
 * once per process, so each sample is a JVM of its own; three per engine, the median reported.
 * The engines are the builds named by {@code arvel.bench.webBuilds} (library folders, separated
 * by ':'; by default {@code java.library.path}), so that WebEngine and WebKit run side by side.
 */
public final class WebViewCost {
    static final int SAMPLES = 3, LOADED = 9001;

    private WebViewCost() {}

    public static void main(String[] args) throws Exception {
        if (args.length > 0 && args[0].equals("child")) {
            child(Path.of(args[1]));
            return;
        }
        Path page = page();
        String builds = System.getProperty("arvel.bench.webBuilds", System.getProperty("java.library.path"));
        int key = 1;
        List<String> engines = new ArrayList<>();
        List<double[]> figures = new ArrayList<>();   // load, memory with helpers
        for (String build : builds.split(":")) {
            List<double[]> samples = new ArrayList<>();
            String engine = "?";
            for (int i = 0; i < SAMPLES; i++) {
                String[] m = runChild(build, page);
                engine = m[1];
                samples.add(new double[] {Double.parseDouble(m[2]), Double.parseDouble(m[3]), Double.parseDouble(m[4]),
                                          Double.parseDouble(m[5]), Double.parseDouble(m[6]), Double.parseDouble(m[7])});
            }
            double load = median(samples, 0), reload = median(samples, 1), before = median(samples, 2),
                   after = median(samples, 3), helpers = median(samples, 4), rssSum = median(samples, 5);
            String spreadLoad = spread(samples, 0), spreadMemory = spread(samples, 3);
            System.out.printf(Locale.ROOT, "ROW|W%d|%s: first page load, from QWebView_new (from Java)|%.0f ms|the same page reloaded, %.0f ms|x%.1f|%s (%d JVMs)|—|info%n",
                              key++, engine, load, reload, load / reload, spreadLoad, SAMPLES);
            System.out.printf(Locale.ROOT, "ROW|W%d|%s: memory (PSS) with the page shown, %d helper processes|%.0f MB (RSS summed: %.0f MB)|the application before it, %.0f MB|x%.1f|%s (%d JVMs)|—|info%n",
                              key++, engine, (int) helpers, after / 1024, rssSum / 1024, before / 1024, after / before, spreadMemory, SAMPLES);
            engines.add(engine);
            figures.add(new double[] {load, after});
        }
        // the first engine against each other, side by side in this run
        for (int i = 1; i < engines.size(); i++) {
            double[] a = figures.get(0), b = figures.get(i);
            System.out.printf(Locale.ROOT, "ROW|W%d|%s against %s: first page load|%.0f ms|%.0f ms|x%.1f|(medians above)|—|info%n",
                              key++, engines.get(0), engines.get(i), a[0], b[0], a[0] / b[0]);
            System.out.printf(Locale.ROOT, "ROW|W%d|%s against %s: memory (PSS) with helpers|%.0f MB|%.0f MB|x%.1f|(medians above)|—|info%n",
                              key++, engines.get(0), engines.get(i), a[1] / 1024, b[1] / 1024, a[1] / b[1]);
        }
    }

    /** One sample in a JVM of its own: "MEASURE|engine|load ms|reload ms|PSS before kB|PSS after kB|helpers|RSS sum kB". */
    static String[] runChild(String build, Path page) throws IOException, InterruptedException {
        String java = System.getProperty("java.home") + "/bin/java";
        ProcessBuilder builder = new ProcessBuilder(java, "--enable-native-access=ALL-UNNAMED", "-Djava.library.path=" + build,
                "-cp", System.getProperty("java.class.path"), WebViewCost.class.getName(), "child", page.toString());
        builder.redirectError(ProcessBuilder.Redirect.INHERIT);
        // the engines replace a JVM signal handler; Chromium's sandbox does not run as root
        String preload = System.getenv("LD_PRELOAD"), jsig = System.getProperty("java.home") + "/lib/libjsig.so";
        builder.environment().put("LD_PRELOAD", preload == null || preload.isEmpty() ? jsig : preload + ":" + jsig);
        if ("root".equals(System.getProperty("user.name"))) builder.environment().put("QTWEBENGINE_DISABLE_SANDBOX", "1");
        Process process = builder.start();
        String out = new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
        if (process.waitFor() != 0) throw new IllegalStateException("sample failed: " + out);
        for (String line : out.split("\n"))
            if (line.startsWith("MEASURE|")) return line.split("\\|");
        throw new IllegalStateException("no measure: " + out);
    }

    static void child(Path page) throws Exception {
        int app = OS.QApplication_nuv_new(DISPLAY);
        if (app == 0) throw new IllegalStateException("no application");
        // the baseline: the application showing a label, settled
        int label = OS.QLabel_new();
        OS.QLabel_setText(label, "A local page with a script");
        OS.QWidget_resize(label, 400, 300);
        OS.QWidget_setVisible(label, true);
        spin(app, 300);
        double before = pss(ProcessHandle.current().pid());

        long start = System.nanoTime();
        int view = OS.QWebView_new();
        int handler = OS.SignalHandler_new(view, null, LOADED);
        OS.QObject_connect(view, "loadFinished(bool)", handler, "widgetSignal(bool)", 0);
        OS.QWidget_resize(view, 400, 300);
        OS.QWidget_setVisible(view, true);
        OS.QWebView_setUrl(view, page.toUri().toString());
        waitLoaded(app, view);
        double load = (System.nanoTime() - start) / 1e6;
        if (!OS.QWebView_nuv_evaluateJavaScript(view, "document.getElementById('js').textContent == '42'"))
            throw new IllegalStateException("the page's script did not run");
        String engine = OS.QWebView_nuv_evaluateJavaScript(view, "navigator.userAgent.indexOf('QtWebEngine') >= 0")
                ? "QtWebEngine" : "QtWebKit";

        start = System.nanoTime();
        OS.QWebView_reload(view);
        waitLoaded(app, view);
        double reload = (System.nanoTime() - start) / 1e6;
        spin(app, 500);
        long self = ProcessHandle.current().pid();
        List<Long> helpers = new ArrayList<>();
        ProcessHandle.current().descendants().forEach(p -> helpers.add(p.pid()));
        double after = pss(self), afterRss = rss(self);
        for (long pid : helpers) {
            after += pss(pid);
            afterRss += rss(pid);
        }
        System.out.printf(Locale.ROOT, "MEASURE|%s|%.1f|%.1f|%.0f|%.0f|%d|%.0f%n", engine, load, reload, before, after,
                          helpers.size(), afterRss);
        OS.QObject_delete(view);
        OS.QObject_delete(label);
        OS.QObject_delete(app);
    }

    /** Counts the loadFinished signals that reach Java. */
    public static final class Display {
        int loads;

        public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
            if (type == LOADED) loads++;
            return false;
        }
    }

    static final Display DISPLAY = new Display();

    /** Until the view's next loadFinished reaches Java. */
    static void waitLoaded(int app, int view) throws InterruptedException {
        long end = System.nanoTime() + 30_000_000_000L;
        for (int seen = DISPLAY.loads; DISPLAY.loads == seen; Thread.sleep(1)) {
            if (System.nanoTime() > end) throw new IllegalStateException("no loadFinished");
            OS.QCoreApplication_processEvents(app, 0);
        }
    }

    static void spin(int app, long millis) throws InterruptedException {
        for (long end = System.nanoTime() + millis * 1_000_000; System.nanoTime() < end; Thread.sleep(2))
            OS.QCoreApplication_processEvents(app, 0);
    }

    /** The process's proportional set size in kB: shared pages counted once across the processes. */
    static double pss(long pid) { return resident(pid, "Pss:"); }

    /** The process's resident set size in kB: shared pages counted in every process that maps them. */
    static double rss(long pid) { return resident(pid, "Rss:"); }

    static double resident(long pid, String field) {
        try {
            for (String line : Files.readAllLines(Path.of("/proc/" + pid + "/smaps_rollup")))
                if (line.startsWith(field)) return Double.parseDouble(line.replaceAll("[^0-9]", ""));
        } catch (IOException gone) {
            // a helper that ended meanwhile
        }
        return 0;
    }

    static Path page() throws IOException {
        Path dir = Files.createTempDirectory("arvel-bench-web");
        dir.toFile().deleteOnExit();
        Path page = dir.resolve("page.html");
        page.toFile().deleteOnExit();
        Files.writeString(page, "<html><head><meta charset='utf-8'><title>Local page</title><style>"
                + "body { font-family: sans-serif; background: linear-gradient(#5e81ac, #88c0d0); color: white; }"
                + "</style></head><body><h1>A local page with a script</h1><p id='js'>not run</p>"
                + "<script>document.getElementById('js').textContent = String(6 * 7);</script></body></html>");
        return page;
    }

    static double median(List<double[]> samples, int column) {
        double[] v = new double[samples.size()];
        for (int i = 0; i < v.length; i++) v[i] = samples.get(i)[column];
        return Bench.median(v);
    }

    static String spread(List<double[]> samples, int column) {
        double[] v = new double[samples.size()];
        for (int i = 0; i < v.length; i++) v[i] = samples.get(i)[column];
        return String.format(Locale.ROOT, "±%.1f%%", 100 * Bench.spreadOf(v) / 2);
    }
}
