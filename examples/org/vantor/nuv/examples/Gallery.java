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
 * window with one area per page, a strip of page tabs and a live list of the events and signals
 * Java receives, drives the event loop, reports what Java received and saves a screenshot of
 * the window.
 *
 * <p>Usage: {@code Gallery [--once] [--seconds N] [output.png]}. On a display the window stays
 * until it is closed (or for N seconds), every page reachable through its tab, the digit keys
 * and the arrow, Page and Home/End keys, and every callback is printed as it arrives.
 * {@code --once}, and the offscreen platform, run the loop for a second and exit.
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
                new ListViewsPage(), new MillionRowsPage(), new ItemWidgetsPage(), new FormPage(), new DialogsPage());
    }

    // signal identifiers of the gallery's own signal handlers (the callback's type)
    static final int SIGNAL_TITLE = 5001;
    static final int SIGNAL_TIMER = 5002;

    static final int PAGE_WIDTH = 360, PAGE_HEIGHT = 260, MARGIN = 8, COLUMNS = 2;
    static final int SELECTOR_HEIGHT = 26, LOG_HEIGHT = 160;

    // Qt's event types and key codes that the window's own controls answer
    private static final int MOUSE_PRESS = 2, KEY_PRESS = 6, PAINT = 12, CLOSE = 19, WIDGET_PAINTED = 2001;
    private static final int KEY_HOME = 0x01000010, KEY_END = 0x01000011, KEY_LEFT = 0x01000012, KEY_UP = 0x01000013,
            KEY_RIGHT = 0x01000014, KEY_DOWN = 0x01000015, KEY_PAGE_UP = 0x01000016, KEY_PAGE_DOWN = 0x01000017;
    private static final int WAIT_FOR_MORE_EVENTS = 0x04;

    private final List<Page> pages;
    private final List<String> log = new ArrayList<>();
    private final Map<Integer, Integer> countByType = new TreeMap<>();
    private final EventLog eventLog = new EventLog();
    private final PageSelector selector = new PageSelector();
    private final boolean once;
    private int window, viewport, content, viewportHeight, contentHeight, scroll, current = -1;
    private int[] areas = new int[0];
    private boolean closeRequested;
    private String lastTitleSignal;

    Gallery(List<Page> pages, boolean once) {
        this.pages = pages;
        this.once = once;
    }

    /** The display's callback: every event and signal Java listens to arrives here. */
    public boolean eventProcess(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        countByType.merge(type, 1, Integer::sum);
        if (type == SIGNAL_TITLE) lastTitleSignal = text;
        String line = String.format("t=%5d ms %-20s %-10s values=%d,%d,%d,%d,%d%s", time, name(type), who(handle),
                v1, v2, v3, v4, v5, text == null ? "" : " text=\"" + text + "\"");
        if (log.size() < 40 && (handle == window || type >= 5000)) log.add("  " + line);
        boolean consumed = false;
        try {
            consumed = windowEvent(handle, type, v1, line);
        } catch (RuntimeException e) {
            System.err.println("the window's controls failed on an event: " + e);
        }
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

    /**
     * The gallery's own part of a callback: the live list, the tabs, the keys, the close.
     * True when the event was the window's to consume.
     */
    private boolean windowEvent(int handle, int type, int v1, String line) {
        eventLog.paint(handle, type);
        selector.paint(handle, type);
        if (type == PAINT || type == WIDGET_PAINTED || type == SIGNAL_TIMER) {
            eventLog.count(type != SIGNAL_TIMER);
        } else if (!eventLog.owns(handle)) {
            eventLog.add(line);
            if (!once) System.out.println(line);
        }
        if (handle == window && type == CLOSE) {
            closeRequested = true;
            return true;
        }
        if (type == MOUSE_PRESS && selector.tabOf(handle) >= 0) {
            show(selector.tabOf(handle));
            return true;
        }
        if (type == KEY_PRESS && handle == window) return key(v1);
        return false;
    }

    private String who(int handle) {
        if (handle == window) return "window";
        if (eventLog.owns(handle)) return "event-log";
        if (handle == content) return "pages";
        if (handle == viewport) return "viewport";
        int tab = selector.tabOf(handle);
        if (tab >= 0) return "tab " + (tab + 1);
        for (int i = 0; i < areas.length; i++) if (areas[i] == handle) return "page " + (i + 1);
        return "#" + handle;
    }

    private boolean key(int key) {
        int step = PAGE_HEIGHT + MARGIN;
        if (key >= '1' && key < '1' + pages.size()) show(key - '1');
        else if (key == KEY_LEFT) show(Math.max(0, current - 1));
        else if (key == KEY_RIGHT) show(Math.min(pages.size() - 1, current + 1));
        else if (key == KEY_UP) scrollTo(scroll - step / 4);
        else if (key == KEY_DOWN) scrollTo(scroll + step / 4);
        else if (key == KEY_PAGE_UP) scrollTo(scroll - viewportHeight);
        else if (key == KEY_PAGE_DOWN) scrollTo(scroll + viewportHeight);
        else if (key == KEY_HOME) scrollTo(0);
        else if (key == KEY_END) scrollTo(contentHeight);
        else return false;
        return true;
    }

    /** Brings the page's area into view and marks its tab. */
    private void show(int page) {
        current = page;
        selector.select(page);
        int top = (page / COLUMNS) * (PAGE_HEIGHT + MARGIN);
        if (top < scroll || top + PAGE_HEIGHT + 2 * MARGIN > scroll + viewportHeight) scrollTo(top);
    }

    private void scrollTo(int y) {
        scroll = Math.max(0, Math.min(y, contentHeight - viewportHeight));
        OS.QWidget_move(content, 0, -scroll);
    }

    static String name(int type) {
        switch (type) {
            case 2: return "MouseButtonPress";
            case 3: return "MouseButtonRelease";
            case 4: return "MouseButtonDblClick";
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
            case 51: return "ShortcutOverride";
            case 82: return "ContextMenu";
            case 117: return "Shortcut";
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

    /**
     * Drives the loop until the window is closed or the time is up (0: no limit); the gallery's
     * own change runs after half a second. Run once, it polls; on a display it waits for events
     * (the timer's ticks bound each wait).
     */
    private void runLoop(int app, long millis, Runnable atHalfTime) {
        long start = System.nanoTime(), half = start + 500_000_000L, end = start + millis * 1_000_000L;
        boolean halfDone = false;
        while (!closeRequested && (millis == 0 || System.nanoTime() < end)) {
            OS.QCoreApplication_processEvents(app, once ? 0 : WAIT_FOR_MORE_EVENTS);
            if (!halfDone && System.nanoTime() > half) {
                atHalfTime.run();
                halfDone = true;
            }
            if (!once) continue;
            try {
                Thread.sleep(5);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
        }
    }

    /**
     * The thread rule, shown: a worker thread's setter is refused and changes nothing, while its
     * wake-up of the UI thread's loop is the one call other threads may make.
     */
    private String tryFromWorker(int app) {
        int dispatcher = OS.QAbstractEventDispatcher_instance(OS.QObject_thread(app));
        String[] outcome = new String[2];
        Thread worker = new Thread(() -> {
            try {
                OS.QWidget_setWindowTitle(window, "set by a worker");
                outcome[0] = "accepted";
            } catch (org.vantor.nuv.NUV.NativeError e) {
                outcome[0] = "refused with error(" + e.code + ")";
            }
            try {
                OS.QAbstractEventDispatcher_wakeup(dispatcher);
                outcome[1] = "ok";
            } catch (org.vantor.nuv.NUV.NativeError e) {
                outcome[1] = "refused with error(" + e.code + ")";
            }
        }, "gallery-worker");
        worker.start();
        try {
            worker.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        boolean kept = !OS.QWidget_windowTitle(window).equals("set by a worker");
        return "from a worker: setWindowTitle " + outcome[0] + (kept ? ", title kept" : ", title changed")
                + "; wake-up " + outcome[1];
    }

    int run(String output, long seconds) {
        int app = OS.QApplication_nuv_new(this);
        if (app == 0) {
            System.err.println("no application: is there a display (or QT_QPA_PLATFORM=offscreen)?");
            return 1;
        }
        System.out.println("application handle " + app + ", window server " + OS.windowServer()
                + (once ? ", run once" : ", open until its window is closed"));
        System.out.println("library " + loadedLibrary() + " on Qt " + org.vantor.nuv.internal.qt.NativeLibrary.qtMajorVersion());
        OS.QCoreApplication_setApplicationName(app, "Arvel gallery");

        int rows = (pages.size() + COLUMNS - 1) / COLUMNS;
        int columns = Math.min(COLUMNS, pages.size());
        int width = MARGIN + columns * (PAGE_WIDTH + MARGIN);
        contentHeight = MARGIN + rows * (PAGE_HEIGHT + MARGIN);
        viewportHeight = once ? contentHeight : Math.min(contentHeight, roomOnScreen());
        window = OS.QWidget_new(0, 0);
        OS.QWidget_resize(window, width, SELECTOR_HEIGHT + viewportHeight + LOG_HEIGHT);
        OS.QWidget_setFocusPolicy(window, 0x0b /* StrongFocus | WheelFocus */);
        OS.QWidget_setWindowTitle(window, "Arvel gallery");
        viewport = OS.QWidget_new(window, 0);
        OS.QWidget_setGeometry(viewport, 0, SELECTOR_HEIGHT, width, viewportHeight);
        content = OS.QWidget_new(viewport, 0);
        OS.QWidget_setGeometry(content, 0, 0, width, contentHeight);
        eventLog.build(window, 0, SELECTOR_HEIGHT + viewportHeight, width, LOG_HEIGHT);
        OS.QWidget_setStyleSheet(window, "QWidget[galleryArea=\"1\"] { background-color: #eceff4; border-radius: 4px; }");

        int events = OS.EventHandler_new();
        int titleSignals = OS.SignalHandler_new(window, null, SIGNAL_TITLE);
        boolean titleConnected = OS.QObject_connect(window, "windowTitleChanged(QString)", titleSignals, "widgetSignal(QString)", 0);
        int timer = OS.QTimer_new();
        int timerSignals = OS.SignalHandler_new(timer, null, SIGNAL_TIMER);
        boolean timerConnected = OS.QObject_connect(timer, "timeout()", timerSignals, "widgetSignal()", 0);
        System.out.printf("signal handlers connected: windowTitleChanged %b, timeout %b%n", titleConnected, timerConnected);

        List<String> titles = new ArrayList<>();
        areas = new int[pages.size()];
        for (int i = 0; i < pages.size(); i++) {
            int area = OS.QWidget_new(content, 0);
            areas[i] = area;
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
        String[] labels = new String[pages.size()];
        for (int i = 0; i < labels.length; i++) labels[i] = pages.get(i).getClass().getSimpleName().replace("Page", "");
        selector.build(window, 0, 0, width, SELECTOR_HEIGHT, labels);
        selector.select(0);
        current = 0;
        OS.QObject_installEventFilter(window, events);

        OS.QTimer_start(timer, 100);
        OS.QWidget_setVisible(window, true);
        OS.qt_x11_wait_for_window_manager(window);
        if (!once) {
            OS.QWidget_activateWindow(window);
            System.out.println("the window stays open until it is closed" + (seconds > 0 ? " (or for " + seconds + " s)" : "")
                    + "; tabs and keys 1-" + pages.size() + ", arrows, Page Up/Down, Home/End show the pages");
        }
        runLoop(app, once ? 1000 : seconds * 1000, () -> {
            OS.QWidget_setWindowTitle(window, "Arvel gallery \u2013 " + pages.size() + " page(s), \u00fcn\u00efc\u00f8de \u2713");
            OS.QWidget_update(window);
            String fromWorker = tryFromWorker(app);
            eventLog.pin(fromWorker);
            System.out.println(fromWorker);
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

        String logReport = eventLog.report();
        if (!logReport.isEmpty()) System.out.println(logReport);
        File png = new File(output).getAbsoluteFile();
        if (png.getParentFile() != null) png.getParentFile().mkdirs();
        boolean saved = Screenshot.save(OS.QWidget_windowTitle(window), png.getPath());
        Rectangle r = OS.QWidget_rect(window);
        System.out.println(saved ? "screenshot " + r.width + "x" + r.height + " saved to " + png : "screenshot failed: " + png);

        OS.QObject_delete(timer);            // its signal handler goes with it
        OS.QObject_delete(window);           // and the pages' widgets with the window
        OS.EventHandler_destroy(events);
        eventLog.dispose();
        selector.dispose();
        OS.QObject_delete(app);
        System.out.println("application deleted; instance now " + OS.QCoreApplication_instance());
        return saved ? 0 : 1;
    }

    /** Height left for the pages on the screen, below the tabs and above the event list. */
    private static int roomOnScreen() {
        Rectangle screen = OS.QWidget_geometry(OS.QApplication_desktop());
        int frame = 64;   // title bar, panels
        return Math.max(PAGE_HEIGHT + 2 * MARGIN, screen.height - frame - SELECTOR_HEIGHT - LOG_HEIGHT);
    }

    /** Where the process mapped libarvel-qt from: the installed library, a build or the natives jar's copy. */
    static String loadedLibrary() {
        try {
            for (String line : java.nio.file.Files.readAllLines(java.nio.file.Paths.get("/proc/self/maps")))
                if (line.matches(".*/libarvel-qt6?\\.so.*")) return line.substring(line.indexOf('/'));
        } catch (java.io.IOException | RuntimeException e) {
            return "unknown (" + e + ")";
        }
        return "unknown";
    }

    public static void main(String[] args) {
        String output = "gallery.png";
        boolean once = "offscreen".equals(System.getenv("QT_QPA_PLATFORM"));
        long seconds = 0;
        for (int i = 0; i < args.length; i++) {
            if (args[i].equals("--once")) once = true;
            else if (args[i].equals("--seconds") && i + 1 < args.length) seconds = Long.parseLong(args[++i]);
            else output = args[i];
        }
        int status = new Gallery(pages(), once).run(output, seconds);
        System.out.println(status == 0 ? "gallery done" : "gallery failed");
        System.exit(status);
    }
}
