package org.vantor.nuv.test;

import java.io.PrintStream;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;
import org.vantor.nuv.NUV;
import org.vantor.nuv.internal.qt.OS;

/**
 * One batch of the sweep in its own JVM: calls the natives from index {@code first} up to
 * {@code end} round by round and reports each on stdout, so that the parent can name the method
 * a crash or a hang happened in. A timer ends whatever modal loop a call starts.
 */
public final class SweepChild {
    private SweepChild() {}

    static final int TICK = 7919, KEY_PRESS = 6, ESCAPE = 0x01000000;
    static final long HANG_MILLIS = Long.getLong("sweep.hangMillis", 30_000);

    private static final PrintStream out = System.out;
    private static volatile long callStarted;
    private static volatile String current = "";
    /** Ticks of the timer that came while a call of the current method ran: its modal loops. */
    private static int ticksInCall;
    /** The live objects of the call in progress: the timer posts Escape to them. */
    private static final List<Integer> live = new ArrayList<>();

    public static void main(String[] args) throws Throwable {
        int first = Integer.parseInt(args[0]), end = Integer.parseInt(args[1]);
        List<Method> natives = SweepPlan.natives();
        Native.app();
        startModalBreaker();
        startWatchdog();
        String only = System.getProperty("sweep.only", "");
        for (int i = first; i < Math.min(end, natives.size()); ++i) {
            Method m = natives.get(i);
            if (!only.isEmpty() && !SweepPlan.id(m).matches(only)) continue;
            out.println("SWEEP BEGIN " + i + " " + SweepPlan.id(m));
            out.flush();
            out.println("SWEEP END " + i + " " + String.join(" ", sweep(m)));
            out.flush();
        }
        out.println("SWEEP DONE");
        out.flush();
        Runtime.getRuntime().halt(0); // the application stays: tearing it down is not what is swept
    }

    /** Every round of one native; "notBuilt" alone when the library does not export it. */
    static List<String> sweep(Method m) throws Throwable {
        List<String> results = new ArrayList<>();
        ticksInCall = 0;
        int[] handles = SweepPlan.handlePositions(m, Fixtures.NAMES);
        for (int p : handles) {
            for (SweepPlan.Round r : SweepPlan.Round.values()) {
                String label = r.name().toLowerCase() + "@" + p;
                String o = round(m, label, handles, p, r, -1);
                if (o.equals("notBuilt")) return List.of("notBuilt");
                results.add(label + "=" + o);
            }
        }
        for (int v = 0; v < SweepPlan.HOSTILE_ROUNDS; ++v) {
            String label = "hostile" + v;
            String o = round(m, label, handles, -1, null, v);
            if (o.equals("notBuilt")) return List.of("notBuilt");
            results.add(label + "=" + o);
        }
        if (ticksInCall > 0) results.add("endedByTimer=" + ticksInCall);
        int depth = Probe.execDepth();
        if (depth != 0) results.add("execDepthLeft=" + depth);
        return results;
    }

    private static String round(Method m, String label, int[] handles, int bad, SweepPlan.Round r, int variant)
            throws Throwable {
        Fixtures fixtures = new Fixtures();
        Class<?>[] types = m.getParameterTypes();
        Object[] args = new Object[types.length];
        synchronized (live) { live.clear(); }
        for (int i = 0; i < types.length; ++i) {
            boolean handle = contains(handles, i);
            if (i == bad) {
                args[i] = r == SweepPlan.Round.MADE_UP ? SweepPlan.MADE_UP
                        : r == SweepPlan.Round.ZERO ? 0 : fixtures.deleted(SweepPlan.kind(m, i, Fixtures.NAMES));
            } else if (handle) {
                int h = fixtures.make(SweepPlan.kind(m, i, Fixtures.NAMES));
                synchronized (live) { live.add(h); }
                args[i] = h;
            } else {
                args[i] = variant < 0 ? SweepPlan.plain(types[i]) : SweepPlan.hostile(types[i], variant);
            }
        }
        current = SweepPlan.id(m) + " " + label;
        out.println("SWEEP CALL " + label);
        out.flush();
        String outcome;
        callStarted = System.nanoTime();
        try {
            m.invoke(null, args);
            outcome = "ok";
        } catch (InvocationTargetException e) {
            outcome = describe(e.getCause());
        } finally {
            callStarted = 0;
        }
        Native.processEvents();
        synchronized (live) { live.clear(); }
        fixtures.cleanUp();
        Native.processEvents();
        Native.display.events.clear();
        return outcome;
    }

    static String describe(Throwable t) {
        if (t instanceof NUV.NativeError) return "error(" + ((NUV.NativeError) t).code + ")";
        if (t instanceof UnsatisfiedLinkError) return "notBuilt";
        // Errors other than running out of memory are what a native must never leave behind.
        boolean sound = t instanceof RuntimeException || t instanceof OutOfMemoryError;
        return (sound ? "" : "!") + t.getClass().getSimpleName();
    }

    private static boolean contains(int[] a, int v) {
        for (int x : a) if (x == v) return true;
        return false;
    }

    /**
     * A repeating timer heard through a signal handler: each tick rejects the running dialogs and
     * posts Escape to the call's objects, so that a modal loop a call starts ends on its own.
     */
    private static void startModalBreaker() {
        int timer = OS.QTimer_new();
        int handler = OS.SignalHandler_new(timer, null, TICK);
        if (!OS.QObject_connect(timer, "timeout()", handler, "widgetSignal()", 0))
            throw new IllegalStateException("the sweep's timer cannot be heard");
        Native.display.hook = e -> {
            if (e.type == TICK && callStarted != 0) { ++ticksInCall; endModalLoops(); }
            return false;
        };
        OS.QTimer_start(timer, 40);
    }

    private static void endModalLoops() {
        List<Integer> targets;
        synchronized (live) { targets = new ArrayList<>(live); }
        // A dialog without parent is the active window; its focus widget passes Escape on to it.
        for (int h : new int[] {OS.QApplication_activeWindow(), OS.QApplication_focusWidget()})
            if (h != 0) targets.add(h);
        for (int h : targets) {
            try { OS.QDialog_nuv_closeDialogs(h, null); } catch (Throwable ignored) { /* not a parent, or not built */ }
            try {
                OS.QCoreApplication_postEvent(Native.app(), h, OS.QKeyEvent_new(KEY_PRESS, ESCAPE, 0, null));
            } catch (Throwable ignored) { /* the object is gone or is not a widget */ }
        }
    }

    /**
     * A call that waits for events (processEvents told to wait) is woken from here as the Java
     * display wakes its loop, through the dispatcher; one that still does not end in time is a
     * hang: named, then the JVM stops.
     */
    private static void startWatchdog() {
        int dispatcher = OS.QAbstractEventDispatcher_instance(0);
        Thread t = new Thread(() -> {
            while (true) {
                long started = callStarted;
                long running = started == 0 ? 0 : (System.nanoTime() - started) / 1_000_000L;
                if (running > 2_000) {
                    try { OS.QAbstractEventDispatcher_wakeup(dispatcher); } catch (Throwable ignored) { /* not built */ }
                }
                if (running > HANG_MILLIS) {
                    out.println("SWEEP HANG " + current);
                    out.flush();
                    Runtime.getRuntime().halt(3);
                }
                try { Thread.sleep(200); } catch (InterruptedException e) { return; }
            }
        }, "sweep-watchdog");
        t.setDaemon(true);
        t.start();
    }
}
