package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.junit.jupiter.api.Assumptions.assumeTrue;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/**
 * Which build the loader takes, in a JVM of its own for each setting: the system property, the
 * environment variable, the Qt already in the process, and the order without any of them. The
 * library path holds this build only, so a choice of the other Qt must fail, and say why.
 */
class LibraryChoiceTest {
    private static final Pattern QT_CORE = Pattern.compile("(/.*/)libQt(\\d+)Core\\.so[^/]*$");

    /** The Qt major versions whose core library this process has mapped, such as "5" (sorted, comma-separated). */
    static String mappedQtCores() {
        return cores().keySet().stream().sorted().map(String::valueOf).collect(Collectors.joining(","));
    }

    /** Each mapped Qt core library by its major version. */
    private static Map<Integer, Path> cores() {
        try (Stream<String> lines = Files.lines(Paths.get("/proc/self/maps"))) {
            Map<Integer, Path> cores = new HashMap<>();
            lines.map(QT_CORE::matcher).filter(Matcher::find)
                    .forEach(m -> cores.put(Integer.parseInt(m.group(2)), Paths.get(m.group(0).substring(m.group(0).indexOf('/')))));
            return cores;
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    private static String libraryName(int qt) {
        return qt == 5 ? "arvel-qt" : "arvel-qt" + qt;
    }

    /**
     * "own" and "other" stand for this build's Qt major version and the other one; an empty cell
     * is no setting. Before the child starts: the core library of that Qt is mapped ("own core",
     * "other core"), or a file that is no library stands first on the library path under the other
     * build's name ("broken other"). The last column is "own" when this build must load, else words
     * of the error, in which {other} and {otherName} stand for the other Qt and its library's name.
     */
    @ParameterizedTest(name = "property [{0}], ARVEL_QT [{1}], {2}: {3}")
    @CsvSource({
        "'',    '',    '',           own",
        "own,   '',    '',           own",
        "'',    own,   '',           own",
        "own,   other, '',           own",
        "'',    '',    own core,     own",
        "'',    '',    broken other, own",
        "other, '',    '',           '(chosen by -Darvel.qt={other}); tried System.loadLibrary(\"{otherName}\")'",
        "'',    other, '',           '(chosen by ARVEL_QT={other}); tried System.loadLibrary(\"{otherName}\")'",
        "other, own,   '',           '(chosen by -Darvel.qt={other})'",
        "other, '',    broken other, '(chosen by -Darvel.qt={other})'",
        "7,     '',    '',           '-Darvel.qt=7: the Qt major version of libarvel-qt must be 5 or 6'",
        "'',    qt6,   '',           'ARVEL_QT=qt6: the Qt major version of libarvel-qt must be 5 or 6'",
        "'',    '',    other core,   'no libarvel-qt loaded (Qt {other} is already in this process)'",
        "own,   '',    other core,   'cannot load: Qt {other} is already in this process'",
    })
    void theSettingsChooseTheBuild(String property, String variable, String setup, String expected, @TempDir Path dir)
            throws Exception {
        int own = PortProbe.qtMajorVersion();
        int other = own == 5 ? 6 : 5;
        Map<String, String> words = Map.of("own", String.valueOf(own), "other", String.valueOf(other));
        List<String> options = new ArrayList<>();
        if (!property.isEmpty()) options.add("-Darvel.qt=" + words.getOrDefault(property, property));
        Map<String, String> env = new HashMap<>();
        env.put("ARVEL_QT", variable.isEmpty() ? null : words.getOrDefault(variable, variable));
        Path broken = dir.resolve(System.mapLibraryName(libraryName(other)));
        if (setup.endsWith(" core")) {
            // the other Qt beside this one, as Debian installs both
            int qt = Integer.parseInt(words.get(setup.split(" ")[0]));
            Path core = cores().get(own).resolveSibling("libQt" + qt + "Core.so." + qt);
            assumeTrue(Files.exists(core), "Qt " + qt + " is not installed: " + core);
            env.put("LD_PRELOAD", core.toString());
        } else if (setup.equals("broken other")) {
            Files.writeString(broken, "no library");
            options.add("-Djava.library.path=" + dir + java.io.File.pathSeparator + System.getProperty("java.library.path"));
        }
        String output = ChildJvm.output(List.of(), options, 60, "load", env);
        Map<String, String> child = ChildJvm.results(output);
        if (expected.equals("own")) {
            assertEquals(String.valueOf(own), child.get("qt"), output);
            assertEquals("loaded", child.get("title"), "a native ran: " + output);
            assertEquals(String.valueOf(own), child.get("cores"), "one Qt in the process: " + output);
        } else {
            String error = child.get("error");
            assertNotNull(error, output);
            assertTrue(error.contains(expected.replace("{otherName}", libraryName(other)).replace("{other}", words.get("other"))),
                    error);
            assertNull(child.get("qt"), output);
            if (!setup.equals("own core"))
                assertFalse(child.get("cores").contains(String.valueOf(own)), "nothing of this build's Qt was mapped: " + output);
            if (setup.equals("broken other"))
                assertTrue(child.get("because").contains(broken.toString()), "the broken file is named: " + output);
        }
    }
}
