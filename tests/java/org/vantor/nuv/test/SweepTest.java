package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.PrintWriter;
import java.lang.reflect.Method;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.regex.Pattern;
import org.junit.jupiter.api.Test;

/**
 * Every native of both declaration classes, found by reflection, called with a made-up handle, a
 * deleted object's handle and 0 in each handle position, then with hostile arguments, then from a
 * worker thread, in child JVMs under -Xcheck:jni; and once more in children without an
 * application, before the first and after it was deleted. A crash or a hang ends only its child
 * and names its method, the batch goes on after it. The table of every method and round goes to
 * sweep.tsv in the build folder.
 */
class SweepTest {
    private static final Pattern JNI_WARNING = Pattern.compile(
            "WARNING in native method|FATAL ERROR in native method|WARNING: JNI|JNI warning|handler modified|restricted method|Calling other JNI functions in the scope");
    /** What a crash report says about where: the JVM's frames, the sanitizers' verdicts. */
    private static final Pattern CRASH_LINE = Pattern.compile(
            "^(C|j|J|V)  \\[|^[CjJ]  [A-Za-z]|Problematic frame|AddressSanitizer|LeakSanitizer|runtime error|SUMMARY:|#\\d+ 0x");
    private static final int BATCHES = 2; // the machine's cores; more only wait on each other

    /** What one method did. */
    static final class Entry {
        final String id;
        String rounds = "";
        final Set<String> faults = new LinkedHashSet<>();
        boolean notBuilt;
        Entry(String id) { this.id = id; }
        // the children of the three modes report on the same entries
        synchronized void addRounds(String more) { rounds = rounds.isEmpty() ? more : rounds + " " + more; }
        synchronized void addFault(String fault) { faults.add(fault); }
    }

    @Test
    void everyNativeSurvivesBadHandlesAndHostileArguments() throws Exception {
        List<Method> natives = SweepPlan.natives();
        Entry[] entries = new Entry[natives.size()];
        for (int i = 0; i < entries.length; ++i) entries[i] = new Entry(SweepPlan.id(natives.get(i)));
        ExecutorService pool = Executors.newFixedThreadPool(BATCHES);
        List<Future<?>> batches = new ArrayList<>();
        for (String mode : List.of(SweepChild.WITH_APPLICATION, SweepChild.NO_APPLICATION_YET, SweepChild.APPLICATION_GONE)) {
            for (int b = 0; b < BATCHES; ++b) {
                int from = entries.length * b / BATCHES, to = entries.length * (b + 1) / BATCHES;
                batches.add(pool.submit(() -> { runBatch(from, to, entries, mode); return null; }));
            }
        }
        for (Future<?> f : batches) f.get();
        pool.shutdown();

        List<String> faults = new ArrayList<>();
        Map<String, Integer> verdicts = new TreeMap<>();
        for (Entry e : entries) {
            if (!e.notBuilt) judge(e);
            verdicts.merge(verdict(e), 1, Integer::sum);
            for (String f : e.faults) faults.add(e.id + ": " + f);
        }
        writeTable(entries, verdicts);
        System.out.println("sweep: " + entries.length + " natives " + verdicts);
        assertTrue(faults.isEmpty(), faults.size() + " faults:\n" + String.join("\n", faults));
    }

    /** Bad handles must be refused with their method's error, Errors must not escape, modal loops must unwind. */
    private static void judge(Entry e) {
        for (String r : e.rounds.split(" ")) {
            if (r.isEmpty()) continue;
            String label = r.substring(0, r.indexOf('=')), outcome = r.substring(r.indexOf('=') + 1);
            String expected = SweepExpectations.expected(e.id, label);
            if (label.equals("worker") || label.equals(SweepChild.NO_APPLICATION_YET)
                    || label.equals(SweepChild.APPLICATION_GONE)) {
                String refused = SweepExpectations.refusal(e.id, label);
                if (!outcome.equals(refused) && !(outcome.equals("ok") && SweepExpectations.harmless(e.id, label)))
                    e.faults.add(label + " gave " + outcome + ", expected " + refused);
            } else if (expected != null) {
                if (!expected.equals(outcome)) e.faults.add(label + " gave " + outcome + ", expected " + expected);
            } else if ((label.startsWith("made_up@") || label.startsWith("deleted@")) && outcome.equals("ok")) {
                e.faults.add(label + " accepted a handle that names nothing it may use");
            } else if ((label.startsWith("made_up@") || label.startsWith("deleted@") || label.startsWith("zero@"))
                    && !outcome.equals("ok") && !outcome.equals(SweepExpectations.badHandleRefusal(e.id))) {
                // where 0 means none the call may succeed; a refusal is the method's own
                e.faults.add(label + " gave " + outcome + ", expected " + SweepExpectations.badHandleRefusal(e.id));
            } else if (outcome.startsWith("!")) {
                e.faults.add(label + " left " + outcome.substring(1));
            } else if (label.equals("execDepthLeft")) {
                e.faults.add("the modal loop stack is not empty after it: " + outcome);
            }
        }
    }

    private static String verdict(Entry e) {
        if (e.notBuilt) return "notBuilt";
        if (e.faults.isEmpty()) return "pass";
        return e.faults.iterator().next().split(" ")[0].replaceAll("@.*|=.*", "").replaceAll(":.*", "");
    }

    /** Runs children over [from, to) until every method has been called once. */
    private static void runBatch(int from, int to, Entry[] entries, String mode) throws IOException, InterruptedException {
        int next = from;
        while (next < to) {
            ProcessBuilder builder = new ProcessBuilder(childCommand(next, to, mode)).redirectErrorStream(true);
            // The sweep makes web views, whose script engine replaces SIGUSR2: like every JVM
            // that makes them, it runs with the JDK's signal chaining library.
            String jsig = System.getProperty("java.home") + "/lib/libjsig.so", preload = System.getenv("LD_PRELOAD");
            builder.environment().put("LD_PRELOAD", preload == null || preload.isEmpty() ? jsig : preload + ":" + jsig);
            Process child = builder.start();
            int current = -1, lastEnded = next - 1;
            String round = "";
            boolean done = false;
            Deque<String> tail = new ArrayDeque<>();
            try (BufferedReader in = new BufferedReader(new InputStreamReader(child.getInputStream(), StandardCharsets.UTF_8))) {
                for (String line; (line = in.readLine()) != null; ) {
                    if (line.startsWith("SWEEP BEGIN ")) {
                        current = Integer.parseInt(line.split(" ")[2]);
                        tail.clear();
                    } else if (line.startsWith("SWEEP END ")) {
                        String[] parts = line.split(" ", 4);
                        int i = Integer.parseInt(parts[2]);
                        String rounds = parts.length > 3 ? parts[3] : "";
                        if (rounds.equals("notBuilt")) entries[i].notBuilt = true;
                        else entries[i].addRounds(rounds);
                        lastEnded = i;
                        current = -1;
                    } else if (line.startsWith("SWEEP CALL ")) {
                        round = line.substring(11);
                    } else if (line.startsWith("SWEEP HANG ")) {
                        if (current >= 0) entries[current].addFault("hang in " + line.substring(11));
                    } else if (line.equals("SWEEP DONE")) {
                        done = true;
                    } else {
                        if (JNI_WARNING.matcher(line).find()) {
                            Entry where = entries[current >= 0 ? current : Math.max(lastEnded, from)];
                            where.addFault("jni: " + line.trim());
                        }
                        if (CRASH_LINE.matcher(line).find() && tail.size() < 12) tail.addLast(line.trim());
                    }
                }
            }
            int status = child.waitFor();
            if (done) break;
            if (current >= 0) {
                boolean hung;
                synchronized (entries[current]) { hung = entries[current].faults.stream().anyMatch(f -> f.startsWith("hang")); }
                if (!hung)
                    entries[current].addFault("crash in " + round + " (exit " + status + "): " + String.join(" | ", tail));
                next = current + 1;
            } else {
                entries[Math.max(lastEnded, from)].addFault(mode + " child ended between calls (exit " + status + "): "
                        + String.join(" | ", tail));
                next = lastEnded + 1;
            }
        }
    }

    private static List<String> childCommand(int from, int to, String mode) {
        String java = ProcessHandle.current().info().command().orElse("java");
        List<String> classPath = new ArrayList<>();
        for (Class<?> c : List.of(SweepChild.class, Probe.class, org.vantor.nuv.NUV.class, Test.class,
                org.junit.jupiter.api.Assertions.class)) {
            String place = c.getProtectionDomain().getCodeSource().getLocation().getPath();
            if (!classPath.contains(place)) classPath.add(place);
        }
        return List.of(java, "-Xcheck:jni", "--enable-native-access=ALL-UNNAMED", "-Djava.awt.headless=true", "-Xmx512m", "-XX:+ErrorFileToStdout",
                "-Dsweep.only=" + System.getenv().getOrDefault("SWEEP_ONLY", ""),
                "-Djava.library.path=" + System.getProperty("java.library.path"),
                "-cp", String.join(File.pathSeparator, classPath),
                SweepChild.class.getName(), Integer.toString(from), Integer.toString(to), mode);
    }

    /** "0:QWidget 2:QIcon": the handle positions and the class each is given a live object of. */
    private static String handleKinds(Method m) {
        List<String> kinds = new ArrayList<>();
        for (int p : SweepPlan.handlePositions(m, Fixtures.NAMES)) {
            String k = SweepPlan.kind(m, p, Fixtures.NAMES);
            kinds.add(p + ":" + (k.isEmpty() ? "widget" : k));
        }
        return kinds.isEmpty() ? "-" : String.join(" ", kinds);
    }

    /** The build folder is where the library is loaded from. */
    private static void writeTable(Entry[] entries, Map<String, Integer> verdicts) throws IOException {
        Path dir = Path.of(System.getProperty("java.library.path").split(File.pathSeparator)[0]);
        try (PrintWriter w = new PrintWriter(Files.newBufferedWriter(dir.resolve("sweep.tsv")))) {
            w.println("# " + entries.length + " natives: " + verdicts);
            w.println("method\thandles\tverdict\trounds\tfaults");
            List<Method> natives = SweepPlan.natives();
            for (int i = 0; i < entries.length; ++i) {
                Entry e = entries[i];
                w.println(e.id + "\t" + handleKinds(natives.get(i)) + "\t" + verdict(e) + "\t" + (e.notBuilt ? "" : e.rounds)
                        + "\t" + String.join("; ", e.faults));
            }
        }
    }
}
