package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.vantor.nuv.internal.qt.OS;

/** The web view offscreen: scripts, local pages, history. (Tagged: it runs with libjsig.so.) */
@Tag("web-view")
class WebViewTest extends WithApplication {
    static final int LOADED = 6006;

    @TempDir Path dir;
    int view;
    final List<Boolean> loads = new ArrayList<>();

    @BeforeEach
    void setUp() {
        view = OS.QWebView_new();
        assertNotEquals(0, view);
        int handler = OS.SignalHandler_new(view, null, LOADED);
        assertTrue(OS.QObject_connect(view, "loadFinished(bool)", handler, "widgetSignal(bool)", 0));
        display.hook = e -> {
            if (e.type == LOADED && e.handle == view) loads.add(e.v1 == 1);
            return false;
        };
    }

    @AfterEach
    void tearDown() {
        OS.QObject_delete(view);
    }

    String page(String name, String title) throws IOException {
        Path file = dir.resolve(name);
        Files.writeString(file, "<html><head><title>" + title + "</title></head><body>" + title + "</body></html>");
        return file.toUri().toString();
    }

    void load(String url) {
        int before = loads.size();
        OS.QWebView_setUrl(view, url);
        assertTrue(processUntil(() -> loads.size() > before, 10000), "loadFinished for " + url);
        assertTrue(loads.get(loads.size() - 1), "loaded: " + url);
    }

    @Test
    void scriptsGiveTheirValueAsABoolean() {
        OS.QWebView_setHtml(view, "<html><body><p id='p'>hello</p></body></html>");
        assertTrue(processUntil(() -> !loads.isEmpty(), 10000));
        assertTrue(OS.QWebView_nuv_evaluateJavaScript(view, "1==1"));
        assertFalse(OS.QWebView_nuv_evaluateJavaScript(view, "1==2"));
        assertFalse(OS.QWebView_nuv_evaluateJavaScript(view, "var answer = 42"), "an assignment has no value");
        assertTrue(OS.QWebView_nuv_evaluateJavaScript(view, "answer === 42"), "yet it happened");
        assertTrue(OS.QWebView_nuv_evaluateJavaScript(view, "document.getElementById('p').textContent == 'hello'"));
        assertFalse(OS.QWebView_nuv_evaluateJavaScript(view, "syntax error ("));
        assertFalse(OS.QWebView_nuv_evaluateJavaScript(view, null));
    }

    @Test
    void twoPagesInTurnMakeAHistory() throws IOException {
        String first = page("first.html", "one"), second = page("page two.html", "two");
        load(first);
        assertNull(OS.QWebView_nuv_backUrl(view), "one page visited: nothing to go back to");
        assertFalse(OS.QWebView_nuv_canGoBack(view));
        assertNull(OS.QWebView_nuv_forwardUrl(view));
        load(second);
        assertTrue(OS.QWebView_nuv_canGoBack(view));
        assertEquals(first, OS.QWebView_nuv_backUrl(view));
        assertEquals("file://" + dir.resolve("page two.html"), OS.QWebView_url(view), "decoded: a space, not %20");
        int before = loads.size();
        OS.QWebView_back(view);
        assertTrue(processUntil(() -> loads.size() > before, 10000));
        assertEquals(first, OS.QWebView_url(view));
        assertTrue(OS.QWebView_nuv_canGoForward(view));
        assertEquals("file://" + dir.resolve("page two.html"), OS.QWebView_nuv_forwardUrl(view));
        assertTrue(OS.QWebView_nuv_evaluateJavaScript(view, "document.title == 'one'"));
        int again = loads.size();
        OS.QWebView_forward(view);
        assertTrue(processUntil(() -> loads.size() > again, 10000));
        assertTrue(OS.QWebView_nuv_evaluateJavaScript(view, "document.title == 'two'"));
        OS.QWebView_reload(view);
        OS.QWebView_stop(view);
        processEvents();
    }

    @Test
    void htmlHasNoBaseUrl() {
        OS.QWebView_setHtml(view, "<html><body>x</body></html>");
        assertTrue(processUntil(() -> !loads.isEmpty(), 10000));
        assertEquals("", OS.QWebView_url(view));
    }

    @Test
    void badHandlesAreErrors() {
        int dead = OS.QWebView_new();
        OS.QObject_delete(dead);
        int widget = OS.QWidget_new(0, 0);
        IntConsumer[] calls = {
            h -> OS.QWebView_setUrl(h, "about:blank"), h -> OS.QWebView_url(h), h -> OS.QWebView_setHtml(h, ""),
            h -> OS.QWebView_back(h), h -> OS.QWebView_forward(h), h -> OS.QWebView_reload(h), h -> OS.QWebView_stop(h),
            h -> OS.QWebView_nuv_canGoBack(h), h -> OS.QWebView_nuv_canGoForward(h), h -> OS.QWebView_nuv_backUrl(h),
            h -> OS.QWebView_nuv_forwardUrl(h), h -> OS.QWebView_nuv_evaluateJavaScript(h, "1==1"),
        };
        BadHandles.refuse(calls, 0, 0x1234567, -9, dead, widget);
        OS.QObject_delete(widget);
    }
}
