package org.vantor.nuv.examples;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.vantor.nuv.internal.qt.OS;

/**
 * Dialogs and desktop services: a web view showing a local page, a message box that a Java
 * timer opens and another Java timer closes through QDialog_nuv_closeDialogs, and a line with
 * the clipboard's round trip, the tray's availability and the system locale.
 */
final class DialogsPage implements Page {
    // signal identifiers of the page's handlers
    static final int SIGNAL_OPEN_BOX = 5801, SIGNAL_CLOSE_BOX = 5802, SIGNAL_PAGE_LOADED = 5803;
    static final int BOX_OPEN_AFTER_MS = 150, BOX_CLOSE_AFTER_MS = 250;
    static final int QUESTION = 4, YES = 0x4000, NO = 0x10000, APPLICATION_MODAL = 2;
    static final String BOX_ID = "gallery-box";
    // QLocale::Language values of a few locales (Qt 4's numbers)
    static final String[] LANGUAGES = new String[200];
    static {
        LANGUAGES[1] = "C"; LANGUAGES[31] = "English"; LANGUAGES[37] = "French"; LANGUAGES[42] = "German";
    }

    private final List<String> lines = new ArrayList<>();
    private int area, view, status, boxLine, openTimer, closeTimer;
    private long boxOpened;
    private String boxResult = "the message box did not run";
    private boolean pageLoaded;

    @Override
    public String build(int app, int parent) {
        area = parent;
        try {
            view = OS.QWebView_new();
        } catch (org.vantor.nuv.NUV.NativeError e) {
            // a build without a web engine (Qt 6 has no QtWebKit): a line says so instead
            view = 0;
            label(parent, 8, 8, "no web view: this build has no web engine (error " + e.code + ")");
            lines.add("web view: none in this build");
        }
        if (view != 0) {
            OS.QWidget_setParent(view, parent);
            OS.QWidget_setGeometry(view, 8, 8, 344, 142);
            int loaded = OS.SignalHandler_new(view, null, SIGNAL_PAGE_LOADED);
            OS.QObject_connect(view, "loadFinished(bool)", loaded, "widgetSignal(bool)", 0);
            String url = localPage();
            OS.QWebView_setUrl(view, url);
            lines.add("web view loads " + url);
        }

        status = label(parent, 8, 154, desktopLine());
        boxLine = label(parent, 8, 206, "a Java timer opens a message box in " + BOX_OPEN_AFTER_MS + " ms");

        // the box opens from one timer's callback; a second timer, running inside the box's
        // nested loop, closes it by name
        openTimer = timer(SIGNAL_OPEN_BOX);
        closeTimer = timer(SIGNAL_CLOSE_BOX);
        OS.QTimer_start(openTimer, BOX_OPEN_AFTER_MS);
        return "Dialogs and desktop: web view, modal box closed from a timer, clipboard, tray, locale";
    }

    private static int label(int parent, int x, int y, String text) {
        int label = OS.QLabel_new();
        OS.QWidget_setParent(label, parent);
        OS.QWidget_setGeometry(label, x, y, 344, 48);
        OS.QLabel_setWordWrap(label, true);
        OS.QLabel_setText(label, text);
        return label;
    }

    private static int timer(int signal) {
        int timer = OS.QTimer_new();
        OS.QTimer_setSingleShot(timer, true);
        int handler = OS.SignalHandler_new(timer, null, signal);
        OS.QObject_connect(timer, "timeout()", handler, "widgetSignal()", 0);
        return timer;
    }

    /** A page of its own in a temporary folder, with a script that writes into it. */
    private String localPage() {
        try {
            Path dir = Files.createTempDirectory("arvel-gallery");
            Path page = dir.resolve("dialogs page.html");
            Files.writeString(page, "<html><head><meta charset='utf-8'><title>Local page</title><style>"
                    + "body { margin: 0; font-family: sans-serif; background: linear-gradient(#5e81ac, #88c0d0); color: white; }"
                    + "h1 { font-size: 20px; margin: 12px 14px 4px; } p { margin: 4px 14px; font-size: 13px; }"
                    + ".chip { display: inline-block; background: #ebcb8b; color: #2e3440; border-radius: 8px; padding: 2px 8px; }"
                    + "</style></head><body><h1 id='engine'>A web view in the gallery</h1>"
                    + "<p>A local file: <span class='chip'>" + page.getFileName() + "</span></p>"
                    + "<p id='js'>JavaScript did not run</p>"
                    + "<script>document.getElementById('js').textContent = 'JavaScript ran: 6 \u00d7 7 = ' + (6 * 7);"
                    // the engine names itself in its user agent: QtWebEngine/5.15.13 or QtWebKit/5.212.0
                    + "var engine = navigator.userAgent.match(/Qt ?Web(Engine|Kit)\\/[0-9.]+/);"
                    + "if (engine) document.getElementById('engine').textContent = engine[0].replace('/', ' ') + ' in the gallery';"
                    + "</script>"
                    + "</body></html>", StandardCharsets.UTF_8);
            dir.toFile().deleteOnExit();
            page.toFile().deleteOnExit();
            return page.toUri().toString();
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
    }

    private String desktopLine() {
        byte[] bytes = {0, 1, (byte) 0x80, (byte) 0xff, 'N', 'U', 'V'};
        OS.QClipboard_setMimeData("application/x-arvel-gallery", bytes);
        boolean roundTrip = Arrays.equals(bytes, OS.QClipboard_mimeData("application/x-arvel-gallery"));
        boolean tray = OS.QSystemTrayIcon_isSystemTrayAvailable();
        int locale = OS.QLocale_system();
        int language = OS.QLocale_language(locale);
        OS.QLocale_delete(locale);
        String name = language >= 0 && language < LANGUAGES.length && LANGUAGES[language] != null ? LANGUAGES[language] : "#" + language;
        String line = "clipboard round trip " + (roundTrip ? "ok" : "FAILED") + " (" + bytes.length + " bytes) \u00b7 tray "
                + (tray ? "available" : "not available") + " \u00b7 locale " + name + " (" + language + ")";
        lines.add(line);
        return line;
    }

    @Override
    public boolean event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        if (type == SIGNAL_PAGE_LOADED && handle == view) {
            pageLoaded = v1 == 1;
            boolean scripted = OS.QWebView_nuv_evaluateJavaScript(view,
                    "document.getElementById('js').textContent.indexOf('42') > 0");
            boolean webEngine = OS.QWebView_nuv_evaluateJavaScript(view, "navigator.userAgent.indexOf('QtWebEngine') >= 0");
            lines.add("page loaded " + pageLoaded + " on " + (webEngine ? "QtWebEngine" : "QtWebKit") + ", its script ran "
                    + scripted + ", url " + OS.QWebView_url(view));
        } else if (type == SIGNAL_OPEN_BOX && handle == openTimer) {
            OS.QTimer_start(closeTimer, BOX_CLOSE_AFTER_MS);
            boxOpened = System.nanoTime();
            int result = OS.QMessageBox_nuv_exec(QUESTION, "Gallery", "Closed by a Java timer in " + BOX_CLOSE_AFTER_MS + " ms",
                    YES | NO, area, APPLICATION_MODAL, BOX_ID, 0);
            long millis = (System.nanoTime() - boxOpened) / 1_000_000;
            boxResult = "message box result " + result + (result == 0 ? " (rejected by QDialog_nuv_closeDialogs)" : "")
                    + " after " + millis + " ms";
            OS.QLabel_setText(boxLine, boxResult);
        } else if (type == SIGNAL_CLOSE_BOX && handle == closeTimer) {
            OS.QDialog_nuv_closeDialogs(area, BOX_ID);
        } else {
            return false;
        }
        return true;
    }

    @Override
    public String report() {
        List<String> all = new ArrayList<>(lines);
        all.add(boxResult);
        return String.join("\n", all);
    }
}
