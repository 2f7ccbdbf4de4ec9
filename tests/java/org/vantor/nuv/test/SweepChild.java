package org.vantor.nuv.test;

import java.io.PrintStream;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import org.vantor.nuv.NUV;
import org.vantor.nuv.internal.qt.OS;

/**
 * One batch of the sweep in its own JVM: calls the natives from index {@code first} up to
 * {@code end} round by round and reports each on stdout, so that the parent can name the method
 * a crash or a hang happened in. A timer ends whatever modal loop a call starts. In the modes
 * without an application (before the first one, after it was deleted) each native has one round
 * with made-up handles and plain values.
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

    /** The modes of a child: with the process's application, or one of the two times without. */
    static final String WITH_APPLICATION = "application", NO_APPLICATION_YET = "noApplicationYet",
            APPLICATION_GONE = "applicationGone";

    /** The thread of the worker round: every call from it must be refused or harmless. */
    private static final ExecutorService worker = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "sweep-worker");
        t.setDaemon(true);
        return t;
    });

    public static void main(String[] args) throws Throwable {
        int first = Integer.parseInt(args[0]), end = Integer.parseInt(args[1]);
        String mode = args.length > 2 ? args[2] : WITH_APPLICATION;
        List<Method> natives = SweepPlan.natives();
        if (mode.equals(WITH_APPLICATION)) {
            Native.app();
            startModalBreaker();
        } else if (mode.equals(APPLICATION_GONE)) {
            OS.QObject_delete(OS.QApplication_nuv_new(new Display()));
        }
        startWatchdog(mode.equals(WITH_APPLICATION));
        String only = System.getProperty("sweep.only", "");
        for (int i = first; i < Math.min(end, natives.size()); ++i) {
            Method m = natives.get(i);
            if (!only.isEmpty() && !SweepPlan.id(m).matches(only)) continue;
            out.println("SWEEP BEGIN " + i + " " + SweepPlan.id(m));
            out.flush();
            out.println("SWEEP END " + i + " " + String.join(" ", mode.equals(WITH_APPLICATION) ? sweep(m)
                    : withoutApplication(m, mode)));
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
        String fromWorker = round(m, "worker", handles, -1, null, -1, true);
        if (fromWorker.equals("notBuilt")) return List.of("notBuilt");
        results.add("worker=" + fromWorker);
        if (ticksInCall > 0) results.add("endedByTimer=" + ticksInCall);
        int depth = Probe.execDepth();
        if (depth != 0) results.add("execDepthLeft=" + depth);
        return results;
    }

    /** One round without an application: made-up handles, plain values. */
    static List<String> withoutApplication(Method m, String mode) throws Throwable {
        Class<?>[] types = m.getParameterTypes();
        int[] handles = SweepPlan.handlePositions(m, Fixtures.NAMES);
        Object[] args = new Object[types.length];
        for (int i = 0; i < types.length; ++i) args[i] = contains(handles, i) ? SweepPlan.MADE_UP : SweepPlan.plain(types[i]);
        current = SweepPlan.id(m) + " " + mode;
        out.println("SWEEP CALL " + mode);
        out.flush();
        String outcome = invoke(m, args, false);
        return outcome.equals("notBuilt") ? List.of("notBuilt") : List.of(mode + "=" + outcome);
    }

    private static String round(Method m, String label, int[] handles, int bad, SweepPlan.Round r, int variant)
            throws Throwable {
        return round(m, label, handles, bad, r, variant, false);
    }

    private static String round(Method m, String label, int[] handles, int bad, SweepPlan.Round r, int variant,
                                boolean fromWorker) throws Throwable {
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
        String outcome = invoke(m, args, fromWorker);
        Native.processEvents();
        synchronized (live) { live.clear(); }
        fixtures.cleanUp();
        Native.processEvents();
        Native.display.events.clear();
        return outcome;
    }

    /** Calls the native, here or on the worker thread, and says what it did. */
    private static String invoke(Method m, Object[] args, boolean fromWorker) throws Exception {
        callStarted = System.nanoTime();
        try {
            if (fromWorker) return worker.submit(() -> invoke(m, args, false)).get();
            m.invoke(null, args);
            return "ok";
        } catch (InvocationTargetException e) {
            return describe(e.getCause());
        } finally {
            callStarted = 0;
        }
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
    private static void startWatchdog(boolean withApplication) {
        int dispatcher = withApplication ? OS.QAbstractEventDispatcher_instance(0) : 0;
        Thread t = new Thread(() -> {
            while (true) {
                long started = callStarted;
                long running = started == 0 ? 0 : (System.nanoTime() - started) / 1_000_000L;
                if (running > 2_000 && dispatcher != 0) {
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
