package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.junit.jupiter.api.Assumptions.assumeTrue;
import static org.vantor.nuv.test.Native.*;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/**
 * The web engine is a library of its own that only the first web view loads: this JVM makes
 * none (it calls the web view natives with handles that name none) and so maps no engine,
 * starts no helper process and keeps its signal handlers (the suite checks those); the main
 * library links no engine. As root, without the variable that turns the sandbox off, a web
 * view is refused with the reason, in a JVM of its own.
 */
class WebViewEngineLoadTest extends WithApplication {
    /** A library of a web engine, or the project's engine library, by its file name. */
    static final String ENGINE = ".*\\blib(Qt[56]WebEngine|Qt5WebKit|arvel-qt6?-web)[^/]*";

    static List<String> maps() throws IOException {
        return Files.readAllLines(Path.of("/proc/self/maps"));
    }

    /** The processes this one started, from every thread's list. */
    static String childProcesses() throws IOException {
        try (Stream<Path> tasks = Files.list(Path.of("/proc/self/task"))) {
            return tasks.map(t -> {
                try {
                    return Files.readString(t.resolve("children")).trim();
                } catch (IOException e) {
                    return "";
                }
            }).filter(c -> !c.isEmpty()).collect(Collectors.joining(" "));
        }
    }

    @Test
    void aJvmWithoutWebViewsMapsNoEngine() throws Exception {
        int widget = made(OS.QWidget_new(0, 0));
        // natives of the family with handles that name no web view: refused, nothing loaded
        expectError(1, () -> OS.QWebView_url(widget));
        expectError(1, () -> OS.QWebView_nuv_evaluateJavaScript(12345, "1 == 1"));
        expectError(1, () -> OS.QWebView_setHtml(0, "<p>x</p>"));
        List<String> engine = maps().stream().filter(l -> l.matches(ENGINE)).collect(Collectors.toList());
        assertEquals(List.of(), engine);
        assertEquals("", childProcesses());

        String library = maps().stream().filter(l -> l.matches(".*/libarvel-qt6?\\.so.*")).findFirst()
                .map(l -> l.substring(l.indexOf('/'))).orElseThrow();
        Process ldd = new ProcessBuilder("ldd", library).redirectErrorStream(true).start();
        String linked = new String(ldd.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
        assertEquals(0, ldd.waitFor(), linked);
        assertTrue(linked.contains("libQt5Widgets") || linked.contains("libQt6Widgets"), linked);
        assertEquals(List.of(), linked.lines().filter(l -> l.matches(ENGINE)).collect(Collectors.toList()), linked);
    }

    @Test
    void asRootTheSandboxMustBeTurnedOffByTheUser() throws Exception {
        assumeTrue(WebViewTest.WEBENGINE, "only QtWebEngine has a sandbox");
        assumeTrue("root".equals(System.getProperty("user.name")), "only root is refused");
        Map<String, String> env = new HashMap<>();
        env.put("QTWEBENGINE_DISABLE_SANDBOX", null);
        env.put("QTWEBENGINE_CHROMIUM_FLAGS", null);
        String output = ChildJvm.output("web-view", env);
        Map<String, String> child = ChildJvm.results(output);
        assertEquals("1", child.get("error"), output);
        assertTrue(output.contains("set QTWEBENGINE_DISABLE_SANDBOX=1"), output);
        assertEquals("", child.get("helpers"), "no engine process was started");
    }
}
