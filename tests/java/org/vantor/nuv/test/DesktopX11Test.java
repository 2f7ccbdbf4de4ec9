package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.junit.jupiter.api.Assumptions.assumeTrue;
import static org.vantor.nuv.test.Native.*;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.TimeUnit;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.vantor.nuv.internal.qt.OS;

/**
 * Dialogs and desktop services on a real X server: real key presses and clicks (xdotool),
 * another X client on the clipboard (xclip), the desktop's URL opener, a system tray (trayer)
 * and a platform theme that would offer native dialogs.
 */
class DesktopX11Test extends WithApplication {
    @TempDir Path dir;
    final List<Process> started = new ArrayList<>();

    @AfterEach
    void stopWhatWasStarted() throws InterruptedException {
        for (Process p : started) {
            p.destroy();
            p.waitFor(5, TimeUnit.SECONDS);
        }
    }

    Process start(String... command) throws IOException {
        Process p = new ProcessBuilder(command).redirectErrorStream(true).start();
        started.add(p);
        return p;
    }

    /** Runs the command to its end while the loop runs, so that Qt can answer other X clients. */
    String runWhileLooping(String... command) throws IOException {
        Process p = start(command);
        p.getOutputStream().close();
        assertTrue(processUntil(() -> !p.isAlive(), 10000), String.join(" ", command) + " ended");
        assertEquals(0, p.exitValue());
        return new String(p.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
    }

    @Test
    void aRealKeyPressEndsTheTimedBoxAtOnce() throws Exception {
        try (ModalDriver driver = new ModalDriver()) {
            driver.when("Timed", (focus, box) -> {
                try {
                    assertEquals(0, new ProcessBuilder("xdotool", "key", "q").start().waitFor());
                } catch (IOException | InterruptedException e) {
                    throw new RuntimeException(e);
                }
            });
            long start = System.nanoTime();
            OS.QMessageBox_nuv_execTimer(1, "Timed", "press a key", 0, "timed", 0, 2, 0);
            long millis = (System.nanoTime() - start) / 1_000_000;
            assertTrue(driver.done());
            assertTrue(millis < 2000, millis + " ms");
        }
    }

    @Test
    void anotherXClientReadsWhatJavaPutOnTheClipboardAndTheReverse() throws Exception {
        String text = "arvel ✓ clipboard " + System.nanoTime();
        OS.QClipboard_setMimeData("text/plain", text.getBytes(StandardCharsets.UTF_8));
        assertEquals(text, runWhileLooping("xclip", "-o", "-selection", "clipboard"));

        String theirs = "from xclip ✓ " + System.nanoTime();
        Process xclip = start("xclip", "-quiet", "-loops", "100", "-i", "-selection", "clipboard");
        try (OutputStream in = xclip.getOutputStream()) {
            in.write(theirs.getBytes(StandardCharsets.UTF_8));
        }
        assertTrue(processUntil(() -> theirs.equals(OS.QClipboard_text()), 10000), "Java read: " + OS.QClipboard_text());
        assertTrue(List.of(OS.QClipboard_nuv_formats()).contains("text/plain"));
    }

    @Test
    void openUrlHandsTheUrlToXdgOpenAsOneArgumentWithoutAShell() throws Exception {
        Path bin = Files.createDirectory(dir.resolve("bin")), log = dir.resolve("arguments"), marker = dir.resolve("ran");
        Path opener = bin.resolve("xdg-open");
        Files.writeString(opener, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$ARVEL_URL_LOG.tmp\"\n"
                + "mv \"$ARVEL_URL_LOG.tmp\" \"$ARVEL_URL_LOG\"\n");
        assertTrue(opener.toFile().setExecutable(true));
        Map<String, String> env = Map.of("PATH", bin + ":" + System.getenv("PATH"), "ARVEL_URL_LOG", log.toString());
        // an encoded URL arrives as it was given; raw spaces and quotes arrive percent-encoded,
        // still the same URL; nothing in it reaches a shell
        String[][] cases = {
            {"https://example.org/search?q=a%20b&x=it's;$(touch%20" + marker + ")#top",
             "https://example.org/search?q=a%20b&x=it's;$(touch%20" + marker + ")#top"},
            {"https://example.org/a b/\"quoted\";$(touch " + marker + ")",
             "https://example.org/a%20b/%22quoted%22;$(touch%20" + marker + ")"},
        };
        for (String[] c : cases) {
            Files.deleteIfExists(log);
            assertEquals("true", ChildJvm.run("openurl", env, c[0]).get("opened"), c[0]);
            long end = System.nanoTime() + 10_000_000_000L;
            while (!Files.exists(log) && System.nanoTime() < end) Thread.sleep(20);
            assertEquals(List.of(c[1]), Files.readAllLines(log), "one argument");
            assertFalse(Files.exists(marker), "no shell ran the command in it");
        }
    }

    @Test
    void noTrayOnABareServerThenTrayersTrayWithTheIconAndARealClick() throws Exception {
        assertFalse(OS.QSystemTrayIcon_isSystemTrayAvailable(), "a bare Xvfb has no tray");
        start("trayer", "--edge", "bottom", "--align", "left", "--widthtype", "pixel", "--width", "200",
              "--heighttype", "pixel", "--height", "40", "--SetDockType", "false", "--transparent", "false");
        assertTrue(processUntil(OS::QSystemTrayIcon_isSystemTrayAvailable, 10000), "trayer serves as the tray");
        int tray = OS.QSystemTrayIcon_new(0);
        OS.QSystemTrayIcon_setIcon(tray, WidgetProbe.newIcon(0x00aa00));
        OS.QSystemTrayIcon_setToolTip(tray, "arvel");
        int handler = OS.SignalHandler_new(tray, null, 7313);
        assertTrue(OS.QObject_connect(tray, "activated(QSystemTrayIcon::ActivationReason)", handler,
                "widgetSignal(QSystemTrayIcon::ActivationReason)", 0));
        OS.QSystemTrayIcon_setVisible(tray, true);
        assertTrue(OS.QSystemTrayIcon_isVisible(tray));
        // docked: moved from its first place at 0, 0 into the tray at the bottom of the screen
        assertTrue(processUntil(() -> DialogsProbe.trayIconGeometry(tray)[1] > 0, 10000), "the icon is docked");
        int[] g = DialogsProbe.trayIconGeometry(tray);
        runWhileLooping("xdotool", "mousemove", String.valueOf(g[0] + g[2] / 2), String.valueOf(g[1] + g[3] / 2), "click", "1");
        assertTrue(processUntil(() -> !display.ofType(7313).isEmpty(), 10000), "the click reached Java");
        assertEquals(3, display.ofType(7313).get(0).v1, "QSystemTrayIcon::Trigger");
        OS.QObject_delete(tray);
    }

    @Test
    void underTheGtkThemeTheDialogsAreStillQtsOwnAndCloseByName() throws Exception {
        // GTK, which the theme starts, installs the JVM's SIGPIPE handler anew with another
        // mask: like the web view, the GTK theme needs the JDK's signal chaining
        String jsig = System.getProperty("java.home") + "/lib/libjsig.so";
        Map<String, String> r = ChildJvm.run("themed-dialogs", Map.of("QT_QPA_PLATFORMTHEME", "gtk3", "LD_PRELOAD", jsig));
        assertEquals("QFileDialog", r.get("Open"));
        assertEquals("QFontDialog", r.get("Font"));
        assertEquals("QColorDialog", r.get("Select-Color"));
        assertEquals("null", r.get("file-result"));
        assertEquals("0", r.get("font-result"));
        assertEquals("0", r.get("color-result"));
        assertEquals("true", r.get("steps-done"));
    }

    @Test
    void underTheGtkThemeNoFreedMemoryIsUsedUpToTheProcessEnd() throws Exception {
        // Qt 6 deletes its plug-ins' objects at exit, and with the GTK theme the last of them
        // wrote into this thread's Qt data after the one before had freed it: glibc aborted about
        // one such process in four. Valgrind sees that access in every run.
        String sanitizers = System.getenv("ARVEL_SANITIZER_PRELOAD");
        assumeTrue(sanitizers == null || sanitizers.isEmpty(), "valgrind and the sanitizers' runtimes exclude each other");
        Path log = dir.resolve("valgrind.log");
        String jsig = System.getProperty("java.home") + "/lib/libjsig.so";
        Map<String, String> r = ChildJvm.results(ChildJvm.output(
                List.of("valgrind", "--error-limit=no", "--smc-check=all-non-file", "--log-file=" + log), 600,
                "themed-dialogs", Map.of("QT_QPA_PLATFORMTHEME", "gtk3", "LD_PRELOAD", jsig)));
        assertEquals("true", r.get("steps-done"));
        // an error report is the run of lines up to a bare "==pid==" line; its first "at" line
        // is the innermost frame, which for the JVM's generated code names no library
        List<String> freedUses = new ArrayList<>();
        StringBuilder report = new StringBuilder();
        String innermost = null;
        for (String line : Files.readAllLines(log)) {
            String text = line.replaceFirst("^==\\d+== ?", "");
            if (!text.isEmpty()) {
                if (innermost == null && text.trim().startsWith("at 0x")) innermost = text;
                report.append(text).append('\n');
                continue;
            }
            if (innermost != null && report.indexOf("free'd") >= 0 && innermost.contains("(")
                    && !innermost.contains("libjvm.so"))
                freedUses.add(report.toString());
            report.setLength(0);
            innermost = null;
        }
        assertEquals(List.of(), freedUses, "accesses to freed memory in native code");
    }
}
