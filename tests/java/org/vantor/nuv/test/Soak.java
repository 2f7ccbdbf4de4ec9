package org.vantor.nuv.test;

import java.nio.file.Files;
import java.nio.file.Path;
import org.vantor.nuv.internal.qt.OS;

/**
 * The long run (tools/run-soak.sh, not part of CI): in one JVM, a million widgets created,
 * shown and deleted with an event handler and a signal handler on each, a thousand modal loops
 * five deep unwound by an exception, 100 000 images drawn and disposed and 100 000 list rows
 * added and removed. The Java heap is fixed and touched from the start, so that resident
 * memory grows only with what the native side keeps. Resident memory and the handle table's live count are taken after a
 * warm-up round of the same work and at the end: memory may grow less than 5 %, the live
 * count must be back where it was.
 */
public final class Soak {
    private Soak() {}

    static final int CLICKED = 7301, LEVEL = 3001, DEPTH = 5;

    static final class Unwind extends RuntimeException {
        private static final long serialVersionUID = 1L;
        Unwind() { super("unwind", null, false, false); }
    }

    public static void main(String[] args) throws Exception {
        double scale = args.length > 0 ? Double.parseDouble(args[0]) : 1.0;
        Native.app();
        int window = OS.QWidget_new(0, 0);
        OS.QWidget_resize(window, 200, 100);
        OS.QWidget_setVisible(window, true);
        int list = OS.QListWidget_new();
        Native.processEvents();

        Runnable all = () -> {};
        int widgets = (int) (1_000_000 * scale), loops = (int) (1_000 * scale);
        int images = (int) (100_000 * scale), rows = (int) (100_000 * scale);

        // The warm-up: each kind of work once at a small size, so that what Qt and the JVM
        // keep for good (caches, pools, the JIT's code) is in the starting figure.
        widgets(window, 100_000);
        modalLoops(100);
        images(10_000);
        listRows(list, 10_000);
        System.gc();
        long rss0 = rssKb();
        int live0 = Probe.liveHandles();
        System.out.printf("start: RSS %d kB, live handles %d%n", rss0, live0);

        long t0 = System.nanoTime();
        widgets(window, widgets);
        report("widgets", widgets, t0);
        t0 = System.nanoTime();
        modalLoops(loops);
        report("modal loops x" + DEPTH, loops, t0);
        t0 = System.nanoTime();
        images(images);
        report("images", images, t0);
        t0 = System.nanoTime();
        listRows(list, rows);
        report("list rows", rows, t0);

        System.gc();
        Native.processEvents();
        long rss1 = rssKb();
        int live1 = Probe.liveHandles();
        double growth = 100.0 * (rss1 - rss0) / rss0;
        System.out.printf("end: RSS %d kB, live handles %d%n", rss1, live1);
        System.out.printf("RSS growth %d kB = %.2f %% (limit 5 %%), live handles %s%n", rss1 - rss0, growth,
                live1 == live0 ? "back to the start" : "changed by " + (live1 - live0));
        boolean ok = growth < 5.0 && live1 == live0;
        System.out.println(ok ? "soak: PASS" : "soak: FAIL");
        System.out.flush();
        Runtime.getRuntime().halt(ok ? 0 : 1);
    }

    private static void report(String what, int count, long t0) {
        System.out.printf("  %-20s %9d in %6.1f s, RSS %d kB, live handles %d%n", what, count,
                (System.nanoTime() - t0) / 1e9, rssKb(), Probe.liveHandles());
    }

    /** A child of a shown window, shown, with an event filter and a clicked() handler. */
    static void widgets(int window, int count) {
        for (int i = 0; i < count; ++i) {
            int w = OS.QWidget_new(window, 0);
            int events = OS.EventHandler_new();
            OS.QObject_installEventFilter(w, events);
            int signals = OS.SignalHandler_new(w, null, CLICKED);
            OS.QObject_connect(w, "destroyed()", signals, "widgetSignal()", 0);
            OS.QWidget_setGeometry(w, i % 50, i % 30, 20, 10);
            OS.QWidget_setVisible(w, true);
            if (i % 64 == 0) Native.processEvents();
            OS.QObject_delete(w);
            OS.EventHandler_destroy(events);
            if (i % 64 == 0) {
                Native.processEvents();
                Native.display.events.clear();
            }
        }
        Native.processEvents();
        Native.display.events.clear();
    }

    /** Dialogs that open the next one from their timer's callback; the innermost throws. */
    static void modalLoops(int count) {
        Native.display.hook = e -> {
            if (e.type >= LEVEL && e.type < LEVEL + DEPTH - 1) Probe.execDialog(e.type + 1);
            if (e.type == LEVEL + DEPTH - 1) throw new Unwind();
            return false;
        };
        for (int i = 0; i < count; ++i) {
            try {
                Probe.execDialog(LEVEL);
                throw new IllegalStateException("the exception did not unwind the loops");
            } catch (Unwind expected) {
                if (Probe.execDepth() != 0) throw new IllegalStateException("loops left: " + Probe.execDepth());
            }
            Native.processEvents();
            Native.display.events.clear();
        }
        Native.display.hook = e -> false;
    }

    /** An image made, drawn on through a context (a fill and a drawRGB) and disposed. */
    static void images(int count) {
        int[] argb = new int[32 * 32];
        for (int i = 0; i < argb.length; ++i) argb[i] = 0xff000000 | i * 0x010203;
        for (int i = 0; i < count; ++i) {
            int image = org.vantor.nuv.internal.qt.graphics.OS.image_create(64, 64, 0xff336699);
            int gc = org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_init(0);
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_bindTarget(gc, image, 2);
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_fillRect(gc, 0, 0, 64, 32);
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_drawRGB(gc, argb, 0, 32, 16, 16, 32, 32, true, 0);
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_releaseTarget(gc);
            org.vantor.nuv.internal.qt.graphics.OS.graphicsContext_dispose(gc);
            org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
        }
    }

    /** Rows added a thousand at a time to a list widget and removed again. */
    static void listRows(int list, int count) {
        String[] texts = new String[1000];
        int[] icons = new int[texts.length];
        for (int i = 0; i < texts.length; ++i) texts[i] = "row " + i;
        for (int done = 0; done < count; done += texts.length) {
            OS.QListWidget_addItems(list, texts, icons);
            OS.QListWidget_nuv_removeRange(list, 0, texts.length - 1);
            Native.processEvents();
        }
        if (OS.QListWidget_count(list) != 0) throw new IllegalStateException("rows left in the list");
    }

    static long rssKb() {
        try {
            for (String line : Files.readAllLines(Path.of("/proc/self/status")))
                if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("\\D+", ""));
        } catch (java.io.IOException e) {
            throw new IllegalStateException(e);
        }
        throw new IllegalStateException("no VmRSS");
    }
}
