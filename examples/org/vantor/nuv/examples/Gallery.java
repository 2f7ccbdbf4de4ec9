package org.vantor.nuv.examples;

import java.io.File;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/**
 * The gallery: uses the library only through the OS classes, as a toolkit would. It opens a
 * window with one area per page, listens to the window's events and signals, drives the event
 * loop for a moment, reports what Java received and saves a screenshot of the window.
 *
 * <p>Usage: {@code Gallery [output.png]}. Offscreen unless a display is given (see
 * tools/run-gallery.sh).
 */
public final class Gallery {
    /**
     * The pages, in the order they appear in the window: add new pages here. Each page is built
     * into its own area (a child widget of PAGE_WIDTH x PAGE_HEIGHT) that carries the gallery's
     * event handler, so every page hears the Paint (12) events of every area and may paint its
     * own there; pages that watch their own widgets install a handler of their own.
     */
    static List<Page> pages() {
        return List.of(new WidgetsPage(), new CanvasPage(), new ImagesPage(), new ResourcesPage(),
                new ListViewsPage(), new ItemWidgetsPage(), new FormPage(), new DialogsPage());
    }

    // signal identifiers of the gallery's own signal handlers (the callback's type)
    static final int SIGNAL_TITLE = 5001;
    static final int SIGNAL_TIMER = 5002;

    static final int PAGE_WIDTH = 360, PAGE_HEIGHT = 260, MARGIN = 8, COLUMNS = 2;

    private final List<Page> pages;
    private final List<String> log = new ArrayList<>();
    private final Map<Integer, Integer> countByType = new TreeMap<>();
    private int window;
    private String lastTitleSignal;

    Gallery(List<Page> pages) {
        this.pages = pages;
    }

    /** The display's callback: every event and signal Java listens to arrives here. */
    public boolean eventProcess(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        countByType.merge(type, 1, Integer::sum);
        if (type == SIGNAL_TITLE) lastTitleSignal = text;
        if (log.size() < 40 && (handle == window || type >= 5000))
            log.add(String.format("  t=%4d ms %-22s handle=%d values=%d,%d,%d,%d,%d%s", time, name(type), handle,
                    v1, v2, v3, v4, v5, text == null ? "" : " text=\"" + text + "\""));
        boolean consumed = false;
        for (Page page : pages) {
            try {
                consumed |= page.event(handle, type, time, v1, v2, v3, v4, v5, text);
            } catch (RuntimeException e) {
                // a Java exception must not travel back into the native loop
                System.err.println("page " + page.getClass().getSimpleName() + " failed on an event: " + e);
            }
        }
        return consumed;
    }

    static String name(int type) {
        switch (type) {
            case 2: return "MouseButtonPress";
            case 3: return "MouseButtonRelease";
            case 5: return "MouseMove";
            case 6: return "KeyPress";
            case 7: return "KeyRelease";
            case 8: return "FocusIn";
            case 9: return "FocusOut";
            case 12: return "Paint";
            case 13: return "Move";
            case 14: return "Resize";
            case 19: return "Close";
            case 24: return "WindowActivate";
            case 25: return "WindowDeactivate";
            case 105: return "WindowStateChange";
            case 2001: return "WIDGETPAINTED";
            case 2002: return "FOCUSWASGAINED";
            case 2003: return "FOCUSWASLOST";
            case 2004: return "WIDGETRESIZED";
            case 2005: return "WIDGETMOVED";
            case SIGNAL_TITLE: return "signal windowTitle";
            case SIGNAL_TIMER: return "signal timeout";
            default: return "type " + type;
        }
    }

    private static void runLoop(int app, long millis, Runnable atHalfTime) {
        long start = System.nanoTime(), half = start + millis * 500_000L, end = start + millis * 1_000_000L;
        boolean halfDone = false;
        while (System.nanoTime() < end) {
            OS.QCoreApplication_processEvents(app, 0);
            if (!halfDone && System.nanoTime() > half) {
                atHalfTime.run();
                halfDone = true;
            }
            try {
                Thread.sleep(5);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
        }
    }

    int run(String output) {
        int app = OS.QApplication_nuv_new(this);
        if (app == 0) {
            System.err.println("no application: is there a display (or QT_QPA_PLATFORM=offscreen)?");
            return 1;
        }
        System.out.println("application handle " + app + ", window server " + OS.windowServer());
        OS.QCoreApplication_setApplicationName(app, "Arvel gallery");

        int rows = (pages.size() + COLUMNS - 1) / COLUMNS;
        int columns = Math.min(COLUMNS, pages.size());
        window = OS.QWidget_new(0, 0);
        OS.QWidget_resize(window, MARGIN + columns * (PAGE_WIDTH + MARGIN), MARGIN + rows * (PAGE_HEIGHT + MARGIN));
        OS.QWidget_setWindowTitle(window, "Arvel gallery");
        OS.QWidget_setStyleSheet(window, "QWidget[galleryArea=\"1\"] { background-color: #eceff4; border-radius: 4px; }");

        int events = OS.EventHandler_new();
        OS.QObject_installEventFilter(window, events);
        int titleSignals = OS.SignalHandler_new(window, null, SIGNAL_TITLE);
        boolean titleConnected = OS.QObject_connect(window, "windowTitleChanged(QString)", titleSignals, "widgetSignal(QString)", 0);
        int timer = OS.QTimer_new();
        int timerSignals = OS.SignalHandler_new(timer, null, SIGNAL_TIMER);
        boolean timerConnected = OS.QObject_connect(timer, "timeout()", timerSignals, "widgetSignal()", 0);
        System.out.printf("signal handlers connected: windowTitleChanged %b, timeout %b%n", titleConnected, timerConnected);

        List<String> titles = new ArrayList<>();
        for (int i = 0; i < pages.size(); i++) {
            int area = OS.QWidget_new(window, 0);
            OS.QObject_setProperty(area, "galleryArea", 1);
            OS.QWidget_setGeometry(area, MARGIN + (i % COLUMNS) * (PAGE_WIDTH + MARGIN),
                    MARGIN + (i / COLUMNS) * (PAGE_HEIGHT + MARGIN), PAGE_WIDTH, PAGE_HEIGHT);
            OS.QObject_installEventFilter(area, events);
            String title;
            try {
                title = pages.get(i).build(app, area);
            } catch (RuntimeException e) {
                title = pages.get(i).getClass().getSimpleName() + " (failed to build: " + e + ")";
            }
            OS.QWidget_setToolTip(area, title);
            titles.add(title);
        }

        OS.QTimer_start(timer, 100);
        OS.QWidget_setVisible(window, true);
        OS.qt_x11_wait_for_window_manager(window);
        runLoop(app, 1000, () -> {
            OS.QWidget_setWindowTitle(window, "Arvel gallery \u2013 " + pages.size() + " page(s), \u00fcn\u00efc\u00f8de \u2713");
            OS.QWidget_update(window);
        });

        System.out.println("window \"" + OS.QWidget_windowTitle(window) + "\" at " + OS.QWidget_geometry(window));
        System.out.println("events and signals Java received, by type:");
        for (Map.Entry<Integer, Integer> e : countByType.entrySet())
            System.out.printf("  %-22s %d%n", name(e.getKey()), e.getValue());
        System.out.println("first callbacks for the window and the gallery's signals:");
        log.forEach(System.out::println);
        System.out.println("title signal carried: " + lastTitleSignal);
        for (int i = 0; i < pages.size(); i++) {
            System.out.println("page " + (i + 1) + ": " + titles.get(i));
            String report;
            try {
                report = pages.get(i).report();
            } catch (RuntimeException e) {
                report = "report failed: " + e;
            }
            for (String line : report.split("\n")) if (!line.isEmpty()) System.out.println("  " + line);
        }

        File png = new File(output).getAbsoluteFile();
        if (png.getParentFile() != null) png.getParentFile().mkdirs();
        boolean saved = Screenshot.save(window, png.getPath());
        Rectangle r = OS.QWidget_rect(window);
        System.out.println(saved ? "screenshot " + r.width + "x" + r.height + " saved to " + png : "screenshot failed: " + png);

        OS.QObject_delete(timer);            // its signal handler goes with it
        OS.QObject_delete(window);           // and the pages' widgets with the window
        OS.EventHandler_destroy(events);
        OS.QObject_delete(app);
        System.out.println("application deleted; instance now " + OS.QCoreApplication_instance());
        return saved ? 0 : 1;
    }

    public static void main(String[] args) {
        String output = args.length > 0 ? args[0] : "gallery.png";
        int status = new Gallery(pages()).run(output);
        System.out.println(status == 0 ? "gallery done" : "gallery failed");
        System.exit(status);
    }
}
