package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.vantor.nuv.internal.qt.OS;

/**
 * Applications that made web views go, by QObject_delete and by deleteLater, and the next one
 * starts cleanly: WebKit's caches are emptied before each goes (without, the second one
 * crashes in WebKit). (Tagged: it runs
 * with libjsig.so.)
 */
@Tag("web-view")
class WebViewLifecycleTest {
    static boolean spinUntil(int app, java.util.function.BooleanSupplier done) {
        for (int i = 0; i < 2000 && !done.getAsBoolean(); i++) {
            OS.QCoreApplication_processEvents(app, 0);
            if (OS.QCoreApplication_instance() == 0) return done.getAsBoolean();
        }
        return done.getAsBoolean();
    }

    @TempDir Path dir;

    String page(int round) throws IOException {
        Files.writeString(dir.resolve("style.css"), "body { color: red; font-family: serif }");
        Path file = dir.resolve("page" + round + ".html");
        Files.writeString(file, "<html><head><link rel=stylesheet href=style.css></head><body><script>var round = "
                + round + ";</script>page <b>bold</b></body></html>");
        return file.toUri().toString();
    }

    @Test
    void applicationsWithWebViewsGoAndComeBack() throws IOException {
        for (int round = 0; round < 4; round++) {
            Display display = new Display();
            int app = OS.QApplication_nuv_new(display);
            assertTrue(app > 0, "application " + round);
            int view = OS.QWebView_new();
            int handler = OS.SignalHandler_new(view, null, 6006);
            assertTrue(OS.QObject_connect(view, "loadFinished(bool)", handler, "widgetSignal(bool)", 0));
            // a shown page with a style sheet: what WebKit's caches keep past the application
            OS.QWebView_setUrl(view, page(round));
            OS.QWidget_resize(view, 200, 100);
            OS.QWidget_setVisible(view, true);
            assertTrue(spinUntil(app, () -> !display.ofType(view, 6006).isEmpty()), "loaded in round " + round);
            assertTrue(OS.QWebView_nuv_evaluateJavaScript(view, "round == " + round));
            if (round % 2 == 0) {
                OS.QObject_delete(app);
            } else {
                OS.QObject_deleteLater(app);
                assertTrue(spinUntil(app, () -> OS.QCoreApplication_instance() == 0), "deleteLater ran");
            }
            assertEquals(0, OS.QCoreApplication_instance());
            assertFalse(Probe.isAlive(view), "the application took the web view with it");
        }
    }
}
