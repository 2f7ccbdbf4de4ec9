package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.vantor.nuv.NUV;
import org.vantor.nuv.internal.qt.OS;

/**
 * Applications that made web views go, by QObject_delete and by deleteLater, and the next one
 * starts cleanly. On WebKit each application makes web views again (its caches are emptied
 * before each goes: without, the second one crashes in WebKit). QtWebEngine starts once per
 * process: a web view in a later application is refused with error(1), and that application
 * works on without one. (Tagged: it runs with libjsig.so.)
 */
@Tag("web-view")
class WebViewLifecycleTest {
    static boolean spinUntil(int app, java.util.function.BooleanSupplier done) throws InterruptedException {
        for (long end = System.nanoTime() + 10_000_000_000L; !done.getAsBoolean() && System.nanoTime() < end; Thread.sleep(1)) {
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

    /** Deletes the application, by QObject_delete in even rounds and by deleteLater in odd ones. */
    static void end(int app, int round) throws InterruptedException {
        if (round % 2 == 0) {
            OS.QObject_delete(app);
        } else {
            OS.QObject_deleteLater(app);
            assertTrue(spinUntil(app, () -> OS.QCoreApplication_instance() == 0), "deleteLater ran");
        }
        assertEquals(0, OS.QCoreApplication_instance());
    }

    @Test
    void applicationsWithWebViewsGoAndComeBack() throws IOException, InterruptedException {
        for (int round = 0; round < 4; round++) {
            Display display = new Display();
            int app = OS.QApplication_nuv_new(display);
            assertTrue(app > 0, "application " + round);
            if (round > 0 && WebViewTest.WEBENGINE) {
                NUV.NativeError refused = assertThrows(NUV.NativeError.class, OS::QWebView_new, "round " + round);
                assertEquals(1, refused.code);
                // the application itself works on as before
                int widget = OS.QWidget_new(0, 0);
                OS.QWidget_resize(widget, 50, 20);
                assertEquals(50, OS.QWidget_size(widget).x);
                end(app, round);
                assertFalse(Probe.isAlive(widget));
                continue;
            }
            int view = OS.QWebView_new();
            int handler = OS.SignalHandler_new(view, null, 6006);
            assertTrue(OS.QObject_connect(view, "loadFinished(bool)", handler, "widgetSignal(bool)", 0));
            // a shown page with a style sheet: what WebKit's caches keep past the application
            OS.QWebView_setUrl(view, page(round));
            OS.QWidget_resize(view, 200, 100);
            OS.QWidget_setVisible(view, true);
            assertTrue(spinUntil(app, () -> !display.ofType(view, 6006).isEmpty()), "loaded in round " + round);
            assertTrue(OS.QWebView_nuv_evaluateJavaScript(view, "round == " + round));
            end(app, round);
            assertFalse(Probe.isAlive(view), "the application took the web view with it");
        }
    }
}
