package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import java.io.File;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.TimeUnit;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/**
 * TimeEditFormatTest again in child JVMs under -Xcheck:jni with another locale and a time zone
 * with an offset. The German locale is generated for the children with localedef (Debian's
 * locales package) into a private directory that LOCPATH names, so nothing is installed system
 * wide. The zones are POSIX rules, which need no zone database.
 */
class TimeEditLocaleTest {
    static Path locales;

    @BeforeAll
    static void generateLocale() throws Exception {
        locales = Files.createTempDirectory("arvel-locales");
        Process p = new ProcessBuilder("localedef", "-i", "de_DE", "-f", "UTF-8", locales.resolve("de_DE.UTF-8").toString())
                .redirectErrorStream(true).start();
        String output = new String(p.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
        assertEquals(0, p.waitFor(), "localedef (package locales, installed by tools/install-deps.sh): " + output);
    }

    @AfterAll
    static void removeLocale() throws Exception {
        try (var walk = Files.walk(locales)) {
            walk.sorted(java.util.Comparator.reverseOrder()).forEach(f -> f.toFile().delete());
        }
    }

    static String codeSource(Class<?> c) throws Exception {
        return new File(c.getProtectionDomain().getCodeSource().getLocation().toURI()).getPath();
    }

    @Test
    void germanWithCentralEuropeanTime() throws Exception {
        runChild("de_DE.UTF-8", "CET-1CEST,M3.5.0,M10.5.0/3", "dd.MM.yy|HH:mm:ss t|dd.MM.yy HH:mm", "7200,3600");
    }

    @Test
    void theCLocaleWithNewfoundlandTime() throws Exception {
        runChild("C.UTF-8", "NST3:30NDT,M3.2.0,M11.1.0", "d MMM yyyy|HH:mm:ss t|d MMM yyyy HH:mm:ss", "-9000,-12600");
    }

    private static void runChild(String lang, String tz, String formats, String offsets) throws Exception {
        String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
        String launcher = System.getProperty("java.class.path");
        String classpath = String.join(File.pathSeparator, codeSource(OS.class), codeSource(TimeEditProbe.class),
                codeSource(TimeEditFormatTest.class));
        List<String> command = new ArrayList<>(List.of(java, "-Xcheck:jni", "--enable-native-access=ALL-UNNAMED",
                "-Djava.library.path=" + System.getProperty("java.library.path"), "-Djava.awt.headless=true",
                "-jar", launcher, "-cp", classpath, "--select-class", TimeEditFormatTest.class.getName(),
                "--disable-banner", "--details=tree", "--fail-if-no-tests"));
        ProcessBuilder builder = new ProcessBuilder(command).redirectErrorStream(true);
        Map<String, String> env = builder.environment();
        env.put("LANG", lang);
        env.put("LC_ALL", lang);
        env.put("TZ", tz);
        env.put("LOCPATH", locales.toString());
        env.put("EXPECTED_FORMATS", formats);
        env.put("EXPECTED_UTC_OFFSETS", offsets);
        Process child = builder.start();
        String output = new String(child.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
        assertTrue(child.waitFor(120, TimeUnit.SECONDS), "the child JVM ended");
        assertEquals(0, child.exitValue(), output);
        assertFalse(output.contains("WARNING") || output.contains("FATAL ERROR"), "a JNI warning in the child:\n" + output);
        assertTrue(output.contains("4 tests successful"), output);
        assertFalse(output.contains("Cannot set LC_"), "the locale was found:\n" + output);
    }
}
