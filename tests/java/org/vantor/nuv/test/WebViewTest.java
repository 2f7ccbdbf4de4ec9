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

/**
 * The web view offscreen, on the engine of the build (ARVEL_WEB): scripts, local pages, history,
 * pages from setHtml. (Tagged: it runs with libjsig.so.)
 */
@Tag("web-view")
class WebViewTest extends WithApplication {
    static final int LOADED = 6006, TITLE = 6007, TIMER = 6008;
    /** QtWebEngine answers scripts asynchronously, QtWebKit at once: what may run meanwhile differs. */
    static final boolean WEBENGINE = !"webkit".equals(System.getenv("ARVEL_WEB"));

    @TempDir Path dir;
    int view;
    final List<Boolean> loads = new ArrayList<>();
    final List<String> titles = new ArrayList<>();

    @BeforeEach
    void setUp() {
        view = OS.QWebView_new();
        assertNotEquals(0, view);
        int handler = OS.SignalHandler_new(view, null, LOADED);
        assertTrue(OS.QObject_connect(view, "loadFinished(bool)", handler, "widgetSignal(bool)", 0));
        int titled = OS.SignalHandler_new(view, null, TITLE);
        assertTrue(OS.QObject_connect(view, "titleChanged(QString)", titled, "widgetSignal(QString)", 0));
        display.hook = e -> {
            if (e.type == LOADED && e.handle == view) loads.add(e.v1 == 1);
            if (e.type == TITLE && e.handle == view) titles.add(e.text);
            return false;
        };
    }

    @AfterEach
    void tearDown() {
        if (Probe.isAlive(view)) OS.QObject_delete(view);
    }

    String page(String name, String title) throws IOException {
        Path file = dir.resolve(name);
        Files.writeString(file, "<html><head><title>" + title + "</title></head><body>" + title + "</body></html>");
        return file.toUri().toString();
    }

    void load(String url) {
        loaded(() -> OS.QWebView_setUrl(view, url), url);
    }

    void loadHtml(String html) {
        loaded(() -> OS.QWebView_setHtml(view, html), "setHtml");
    }

    /** Starts a load and waits for its loadFinished: a bound for a machine that is loaded, not a timing. */
    void loaded(Runnable start, String what) {
        int before = loads.size();
        start.run();
        assertTrue(processUntil(() -> loads.size() > before, 120_000), "loadFinished for " + what);
        assertTrue(loads.get(loads.size() - 1), "loaded: " + what);
    }

    @Test
    void aLocalPageRunsItsScript() throws IOException {
        Path file = dir.resolve("scripted.html");
        Files.writeString(file, "<html><head><title>before</title><script>var answer = 6 * 7;"
                + "window.onload = function() { document.title = 'made by ' + answer; };</script></head>"
                + "<body>script</body></html>");
        load(file.toUri().toString());
        assertTrue(processUntil(() -> titles.contains("made by 42"), 10000), "the title the script set: " + titles);
        assertTrue(OS.QWebView_nuv_evaluateJavaScript(view, "answer === 42 && document.title === 'made by 42'"));
    }

    @Test
    void scriptsGiveTheirValueAsABoolean() {
        loadHtml("<html><body><p id='p'>hello</p></body></html>");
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
    void aViewThatLoadedNothingHasNoHistory() {
        // QtWebEngine names an item that does not exist as the current one here
        assertFalse(OS.QWebView_nuv_canGoBack(view));
        assertFalse(OS.QWebView_nuv_canGoForward(view));
        assertNull(OS.QWebView_nuv_backUrl(view));
        assertNull(OS.QWebView_nuv_forwardUrl(view));
        OS.QWebView_back(view);
        OS.QWebView_forward(view);
        assertEquals("", OS.QWebView_url(view));
    }

    @Test
    void htmlHasNoBaseUrl() {
        loadHtml("<html><body>x</body></html>");
        assertEquals("", OS.QWebView_url(view));
    }

    @Test
    void htmlMakesNoHistoryEntry() throws IOException {
        String first = page("first.html", "one"), second = page("second.html", "two");
        loadHtml("<html><body>before any page</body></html>");
        load(first);
        assertFalse(OS.QWebView_nuv_canGoBack(view), "the html before it is no entry");
        loadHtml("<html><body>over the first page</body></html>");
        assertEquals("", OS.QWebView_url(view));
        assertFalse(OS.QWebView_nuv_canGoBack(view), "the html over it is no entry either");
        assertNull(OS.QWebView_nuv_backUrl(view));
        load(second);
        assertEquals(first, OS.QWebView_nuv_backUrl(view), "back goes past the html");
        loaded(() -> OS.QWebView_back(view), "back");
        assertEquals(first, OS.QWebView_url(view));
        assertEquals("file://" + dir.resolve("second.html"), OS.QWebView_nuv_forwardUrl(view));
    }

    @Test
    void htmlOfThreeMegabytesLoads() {
        // more than the 2 MB that QtWebEngine's own setHtml takes, with text that is not ASCII
        StringBuilder html = new StringBuilder("<html><head><title>big</title></head><body>");
        while (html.length() < 3 << 20) html.append("<p>Grüße, ça va? 0123456789</p>\n");
        html.append("<p id='end'>the end</p></body></html>");
        loadHtml(html.toString());
        assertTrue(OS.QWebView_nuv_evaluateJavaScript(view,
                "document.getElementById('end').textContent == 'the end' && document.body.textContent.length > 2000000"
                + " && document.body.textContent.indexOf('Grüße, ça va?') == 0"));
        assertEquals("", OS.QWebView_url(view));
    }

    /** A script that keeps the page busy for 50 ms before it answers true: the timer comes first. */
    static final String SLOW_TRUE = "var start = Date.now(); while (Date.now() - start < 50) {} true";

    /** A timer that fires at once, whose callback does what the test asks; the number of times it fired. */
    int[] timerDoing(Runnable callback) {
        int timer = made(OS.QTimer_new());
        OS.QTimer_setSingleShot(timer, true);
        int handler = OS.SignalHandler_new(timer, null, TIMER);
        assertTrue(OS.QObject_connect(timer, "timeout()", handler, "widgetSignal()", 0));
        int[] fired = {0};
        display.hook = display.hook.or(e -> {
            if (e.type == TIMER) { fired[0]++; callback.run(); }
            return false;
        });
        OS.QTimer_start(timer, 0);
        return fired;
    }

    @Test
    void timersMayFireDuringAScript() {
        loadHtml("<html><body>timers</body></html>");
        int[] fired = timerDoing(() -> {});
        assertTrue(OS.QWebView_nuv_evaluateJavaScript(view, SLOW_TRUE));
        // WebEngine waits for the answer in a local loop, which runs the timer; WebKit answers at once
        assertEquals(WEBENGINE ? 1 : 0, fired[0]);
        processEvents();
        assertEquals(1, fired[0]);
    }

    @Test
    void aCallbackMayDeleteTheViewDuringAScript() {
        loadHtml("<html><body>deleted</body></html>");
        int gone = view;
        int[] fired = timerDoing(() -> OS.QObject_delete(gone));
        boolean result = OS.QWebView_nuv_evaluateJavaScript(view, SLOW_TRUE);
        // WebEngine: the callback ran during the call and deleted the view, whose handle went at
        // once; the view itself goes when the call has left it, which ends with the script's
        // answer. WebKit answers at once: the timer fires after.
        assertTrue(result);
        assertEquals(WEBENGINE ? 1 : 0, fired[0]);
        if (!WEBENGINE) processEvents();
        assertEquals(1, fired[0]);
        assertFalse(Probe.isAlive(gone));
        expectError(1, () -> OS.QWebView_nuv_evaluateJavaScript(gone, "1 == 1"));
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
