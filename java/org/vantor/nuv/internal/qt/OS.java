package org.vantor.nuv.internal.qt;

/**
 * The native methods of the toolkit: each is one exported function of libarvel-qt.
 * Handles are ints from the library's handle table; 0 is no object.
 */
public final class OS {
    private OS() {}

    static {
        System.loadLibrary("arvel-qt");
    }

    // ---- application, event loop, timers ----
    public static final native int QApplication_nuv_new(Object display);
    public static final native int QCoreApplication_instance();
    public static final native void QCoreApplication_processEvents(int app, int flags);
    public static final native boolean QCoreApplication_hasPendingEvents(int app);
    public static final native void QCoreApplication_sendPostedEvents(int app);
    public static final native void QCoreApplication_sendPostedEvents(int app, int receiver, int eventType);
    public static final native void QCoreApplication_sendEvent(int app, int receiver, int event);
    public static final native void QCoreApplication_postEvent(int app, int receiver, int event);
    public static final native void QCoreApplication_setApplicationName(int app, String name);
    public static final native void QApplication_setLayoutDirection(int direction);
    public static final native int QApplication_layoutDirection();
    public static final native int QApplication_style();
    public static final native int QApplication_doubleClickInterval();
    public static final native void QApplication_syncX();
    public static final native void QApplication_beep();
    public static final native int QApplication_nuv_font_new();
    public static final native int QApplication_nuv_font_new(int widget);
    public static final native int QApplication_nuv_palette_new();
    public static final native int QApplication_activeWindow();
    public static final native int QApplication_focusWidget();
    public static final native int QApplication_desktop();
    public static final native int QApplication_nuv_desktopPaintDevice();
    public static final native void QApplication_setQuitOnLastWindowClosed(boolean quit);
    public static final native int QAbstractEventDispatcher_instance(int thread);
    public static final native void QAbstractEventDispatcher_interrupt(int dispatcher);
    public static final native void QAbstractEventDispatcher_wakeup(int dispatcher);
    public static final native int QTimer_new();
    public static final native void QTimer_start(int timer, int msec);
    public static final native void QTimer_setSingleShot(int timer, boolean singleShot);
    public static final native void NuvApplication_postDeferredEvents();
    public static final native int NuvApplication_javaCallbackCount();
    public static final native void qt_x11_wait_for_window_manager(int widget);
    public static final native int windowServer();
    public static final native int initUiThread();
    public static final native void cleanUpUiThread();
    public static final native void setSoftkeys();

    // ---- event and signal handlers ----

    // ---- QObject ----

    // ---- QPaintDevice ----

    // ---- QWidget ----
}
