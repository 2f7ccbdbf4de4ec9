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
    public static final native int EventHandler_new();
    public static final native void EventHandler_destroy(int handler);
    public static final native int SignalHandler_new(int object, Object peer, int signalId);

    // ---- QObject ----
    public static final native int QObject_parent(int object);
    public static final native void QObject_setParent(int object, int parent);
    public static final native int[] QObject_children(int object);
    public static final native void QObject_delete(int object);
    public static final native void QObject_deleteLater(int object);
    public static final native void QObject_installEventFilter(int object, int filter);
    public static final native void QObject_removeEventFilter(int object, int filter);
    public static final native int QObject_thread(int object);
    public static final native void QObject_dumpObjectTree(int object);
    public static final native void QObject_dumpObjectInfo(int object);
    public static final native int QObject_property(int object, String name);
    public static final native void QObject_setProperty(int object, String name, int value);
    public static final native boolean QObject_connect(int sender, String signal, int receiver, String slot, int type);

    // ---- QPaintDevice ----
    public static final native int QPaintDevice_width(int device);
    public static final native int QPaintDevice_height(int device);
    public static final native int QPaintDevice_depth(int device);
    public static final native int QPaintDevice_physicalDpiX(int device);
    public static final native int QPaintDevice_physicalDpiY(int device);

    // ---- QWidget ----
    public static final native int QWidget_new(int parent, int flags);
    public static final native void QWidget_setParent(int widget, int parent);
    public static final native int QWidget_window(int widget);
    public static final native int QWidget_nuv_paintDevice(int widget);
    public static final native void QWidget_setVisible(int widget, boolean visible);
    public static final native boolean QWidget_isVisible(int widget);
    public static final native boolean QWidget_isVisibleTo(int widget, int ancestor);
    public static final native boolean QWidget_isHidden(int widget);
    public static final native void QWidget_setEnabled(int widget, boolean enabled);
    public static final native boolean QWidget_isEnabled(int widget);
    public static final native boolean QWidget_isEnabledTo(int widget, int ancestor);
    public static final native void QWidget_setUpdatesEnabled(int widget, boolean enabled);
    public static final native void QWidget_setAttribute(int widget, int attribute, boolean on);
    public static final native void QWidget_update(int widget);
    public static final native void QWidget_update(int widget, int x, int y, int width, int height);
    public static final native void QWidget_updateGeometry(int widget);
    public static final native void QWidget_raise(int widget);
    public static final native void QWidget_lower(int widget);
    public static final native void QWidget_stackUnder(int widget, int other);
    public static final native int QWidget_layout(int widget);
    public static final native void QWidget_setLayout(int widget, int layout);
    public static final native void QWidget_setInputContext(int widget, int inputContext);
    public static final native org.vantor.nuv.graphics.Rectangle QWidget_geometry(int widget);
    public static final native void QWidget_setGeometry(int widget, int x, int y, int width, int height);
    public static final native org.vantor.nuv.graphics.Rectangle QWidget_frameGeometry(int widget);
    public static final native org.vantor.nuv.graphics.Point QWidget_frameSize(int widget);
    public static final native org.vantor.nuv.graphics.Rectangle QWidget_rect(int widget);
    public static final native org.vantor.nuv.graphics.Point QWidget_pos(int widget);
    public static final native void QWidget_move(int widget, int x, int y);
    public static final native org.vantor.nuv.graphics.Point QWidget_size(int widget);
    public static final native void QWidget_resize(int widget, int width, int height);
    public static final native org.vantor.nuv.graphics.Point QWidget_sizeHint(int widget);
    public static final native org.vantor.nuv.graphics.Point QWidget_minimumSize(int widget);
    public static final native void QWidget_setMinimumSize(int widget, int width, int height);
    public static final native org.vantor.nuv.graphics.Point QWidget_maximumSize(int widget);
    public static final native void QWidget_setMaximumSize(int widget, int width, int height);
    public static final native void QWidget_setFixedSize(int widget, int width, int height);
    public static final native int QWidget_heightForWidth(int widget, int width);
    public static final native void QWidget_setContentsMargins(int widget, int left, int top, int right, int bottom);
    public static final native org.vantor.nuv.graphics.Point QWidget_mapToGlobal(int widget, int x, int y);
    public static final native org.vantor.nuv.graphics.Point QWidget_mapFromGlobal(int widget, int x, int y);
    public static final native org.vantor.nuv.graphics.Point QWidget_mapTo(int widget, int parent, int x, int y);
    public static final native void QWidget_scroll(int widget, int dx, int dy, int x, int y, int width, int height);
    public static final native void QWidget_setFocus(int widget, int reason);
    public static final native void QWidget_clearFocus(int widget);
    public static final native void QWidget_setFocusPolicy(int widget, int policy);
    public static final native int QWidget_focusPolicy(int widget);
    public static final native void QWidget_setFocusProxy(int widget, int proxy);
    public static final native int QWidget_focusProxy(int widget);
    public static final native void QWidget_grabMouse(int widget);
    public static final native void QWidget_releaseMouse(int widget);
    public static final native int QWidget_mouseGrabber();
    public static final native boolean QWidget_isActiveWindow(int widget);
    public static final native void QWidget_activateWindow(int widget);
    public static final native int QWidget_windowFlags(int widget);
    public static final native void QWidget_setWindowFlags(int widget, int flags);
    public static final native int QWidget_windowState(int widget);
    public static final native void QWidget_setWindowState(int widget, int state);
    public static final native boolean QWidget_isModal(int widget);
    public static final native void QWidget_setWindowModality(int widget, int modality);
    public static final native double QWidget_windowOpacity(int widget);
    public static final native void QWidget_setWindowOpacity(int widget, double opacity);
    public static final native void QWidget_setWindowIcon(int widget, int icon);
    public static final native void QWidget_setWindowTitle(int widget, String title);
    public static final native String QWidget_windowTitle(int widget);
    public static final native void QWidget_setWindowIconText(int widget, String text);
    public static final native void QWidget_setLayoutDirection(int widget, int direction);
    public static final native int QWidget_layoutDirection(int widget);
    public static final native void QWidget_setFont(int widget, int font);
    public static final native int QWidget_nuv_font_new(int widget);
    public static final native int QWidget_QFontMetrics_lineSpacing(int widget);
    public static final native void QWidget_setPalette(int widget, int palette);
    public static final native int QWidget_nuv_palette_new(int widget);
    public static final native void QWidget_nuv_unsetPalette(int widget);
    public static final native void QWidget_setAutoFillBackground(int widget, boolean fill);
    public static final native void QWidget_setStyleSheet(int widget, String sheet);
    public static final native String QWidget_styleSheet(int widget);
    public static final native void QWidget_setToolTip(int widget, String text);
    public static final native String QWidget_toolTip(int widget);
    public static final native void QWidget_addAction(int widget, int action);
    public static final native void QWidget_insertAction(int widget, int before, int action);
    public static final native void QWidget_removeAction(int widget, int action);
    public static final native int[] QWidget_actions(int widget);
    public static final native int QWidget_actions_size(int widget);
}
