package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.TimeUnit;
import org.vantor.nuv.internal.qt.OS;

/**
 * Runs a scenario of {@link ChildMain} in a JVM of its own (under -Xcheck:jni, with this
 * JVM's class and library paths), for what a process fixes at its start: the locale, the
 * platform plug-in, the platform theme, the programs on PATH.
 */
final class ChildJvm {
    private ChildJvm() {}

    static String location(Class<?> c) {
        try {
            return new File(c.getProtectionDomain().getCodeSource().getLocation().toURI()).getPath();
        } catch (java.net.URISyntaxException e) {
            throw new IllegalStateException(e);
        }
    }

    /** The scenario's results (its "key=value" lines); a null value in env removes the variable. */
    static Map<String, String> run(String scenario, Map<String, String> env, String... args) throws IOException, InterruptedException {
        return results(output(scenario, env, args));
    }

    /** The scenario's whole output, after the checks that every child passes. */
    static String output(String scenario, Map<String, String> env, String... args) throws IOException, InterruptedException {
        return output(List.of(), List.of(), 60, scenario, env, args);
    }

    /**
     * The same, with the JVM started by a launcher (such as valgrind and its options) and ended
     * after the given seconds.
     */
    static String output(List<String> launcher, int seconds, String scenario, Map<String, String> env, String... args)
            throws IOException, InterruptedException {
        return output(launcher, List.of(), seconds, scenario, env, args);
    }

    /** The same, with further options for the child's JVM (such as system properties; the last of each wins). */
    static String output(List<String> launcher, List<String> jvmOptions, int seconds, String scenario, Map<String, String> env,
            String... args) throws IOException, InterruptedException {
        List<String> cmd = new ArrayList<>(launcher);
        cmd.addAll(List.of(
                System.getProperty("java.home") + "/bin/java", "-Xcheck:jni", "--enable-native-access=ALL-UNNAMED",
                "-Djava.library.path=" + System.getProperty("java.library.path")));
        cmd.addAll(jvmOptions);
        cmd.addAll(List.of("-cp", String.join(File.pathSeparator, location(OS.class), location(Probe.class), location(ChildJvm.class)),
                ChildMain.class.getName(), scenario));
        cmd.addAll(List.of(args));
        ProcessBuilder builder = new ProcessBuilder(cmd).redirectErrorStream(true);
        // the child leaves the JVM's signal handlers alone unless told to chain them; under the
        // sanitizers their runtimes come first, as in the suites' own JVMs
        builder.environment().remove("LD_PRELOAD");
        env.forEach((k, v) -> { if (v == null) builder.environment().remove(k); else builder.environment().put(k, v); });
        String sanitizers = System.getenv("ARVEL_SANITIZER_PRELOAD");
        if (sanitizers != null && !sanitizers.isEmpty()) {
            String chained = builder.environment().get("LD_PRELOAD");
            builder.environment().put("LD_PRELOAD", sanitizers + (chained == null ? "" : ":" + chained));
        }
        Process process = builder.start();
        process.getOutputStream().close();
        // a watchdog: a child stuck in a dialog ends, and its output tells where
        Thread watchdog = new Thread(() -> {
            try {
                if (!process.waitFor(seconds, TimeUnit.SECONDS)) process.destroyForcibly();
            } catch (InterruptedException e) {
                process.destroyForcibly();
            }
        });
        watchdog.start();
        byte[] out = process.getInputStream().readAllBytes();
        watchdog.join();
        String output = new String(out, StandardCharsets.UTF_8);
        assertEquals(0, process.exitValue(), output);
        for (String warning : new String[] {"WARNING in native method", "FATAL ERROR", "JNI warning", "Handler was modified", "handler modified", "Calling other JNI functions in the scope"})
            assertFalse(output.contains(warning), output);
        return output;
    }

    /** The "result key=value" lines of a scenario's output. */
    static Map<String, String> results(String output) {
        Map<String, String> results = new HashMap<>();
        for (String line : output.split("\n"))
            if (line.startsWith("result ")) {
                int eq = line.indexOf('=');
                results.put(line.substring(7, eq), line.substring(eq + 1));
            }
        return results;
    }
}
