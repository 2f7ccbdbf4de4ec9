package org.vantor.nuv.internal.qt;

/**
 * The native methods of the toolkit: each is one exported function of libarvel-qt.
 * Handles are ints from the library's handle table; 0 is no object.
 *
 * <p>Call every method on the thread that made the application ({@link #QApplication_nuv_new}),
 * the UI thread, while the application exists. A call from another thread, or one without an
 * application, is refused with {@code error(1)} and its failure value before it touches any
 * object. Only {@link #QAbstractEventDispatcher_wakeup} and the methods that do nothing
 * ({@link #windowServer}, {@link #initUiThread}, {@link #cleanUpUiThread}, {@link #setSoftkeys})
 * answer on any thread; without an application {@link #QCoreApplication_instance},
 * {@link #QApplication_style} and {@link #QApplication_focusWidget} answer 0, and the methods
 * that free what Java holds ({@link #QObject_delete}, the {@code _delete} methods,
 * {@link #EventHandler_destroy}) still work on the thread of the application that went.
 * {@code eventProcess} is called on the UI thread only. A failure calls {@link org.vantor.nuv.NUV#error(int)}, which throws
 * {@link org.vantor.nuv.NUV.NativeError} carrying the code: 1 for a failed operation, a handle of
 * the wrong kind, a stale handle, or 0 where an object is needed; 2 when memory runs out; a few
 * list-widget methods report one code of their own (8, 9, 14, 15 or 36) for any failure. The
 * method then returns its failure value, which the exception hides from Java. A handle that
 * Java owns stays valid until Java frees it; any other handle names its object while it lives
 * and is reported stale afterwards, never reused for another object.
 */
public final class OS {
    private OS() {}

    static {
        NativeLibrary.load();
    }

    // ---- application, event loop, timers (bindings/application.cpp) ----
    /**
     * Creates the application object (the library's {@code QApplication}) that reports every event
     * and signal to {@code display.eventProcess}; one per process.
     * Java owns the application and deletes it with {@link #QObject_delete}, which first deletes
     * the windows Java still holds.
     * Raises nothing: returns {@code 0} when an application exists already, when there is no
     * display, or when memory or a Java class it needs is missing. The first application may be
     * made on any thread, which becomes the UI thread; a later one only on that same thread
     * (Qt keeps it as its main thread), else {@code 0}.
     */
    public static final native int QApplication_nuv_new(Object display);
    /**
     * Returns the handle of the application object, 0 when there is none.
     * The object is not Java's to delete; the handle names it while it lives.
     * Works without an application (on any thread then); while one exists, another thread than
     * the UI thread gets {@code error(1)}.
     */
    public static final native int QCoreApplication_instance();
    /**
     * Calls {@code QCoreApplication::processEvents} with the flags taken as {@code
     * QEventLoop::ProcessEventsFlags}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QCoreApplication_processEvents(int app, int flags);
    /**
     * Returns {@code QCoreApplication::hasPendingEvents()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QCoreApplication_hasPendingEvents(int app);
    /**
     * Calls {@code QCoreApplication::sendPostedEvents()} for all receivers and all types.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QCoreApplication_sendPostedEvents(int app);
    /**
     * Calls {@code QCoreApplication::sendPostedEvents(receiver, eventType)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QCoreApplication_sendPostedEvents(int app, int receiver, int eventType);
    /**
     * Delivers the event at once with {@code QCoreApplication::sendEvent}, then deletes the event:
     * the method takes ownership of the event handle.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QCoreApplication_sendEvent(int app, int receiver, int event);
    /**
     * Calls {@code QCoreApplication::postEvent}; Qt owns the event from then on.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QCoreApplication_postEvent(int app, int receiver, int event);
    /**
     * Calls {@code QCoreApplication::setApplicationName} with the converted string.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QCoreApplication_setApplicationName(int app, String name);
    /**
     * Calls {@code QApplication::setLayoutDirection} with the value taken as {@code
     * Qt::LayoutDirection}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QApplication_setLayoutDirection(int direction);
    /**
     * Returns {@code QApplication::layoutDirection()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_layoutDirection();
    /**
     * Returns the handle of {@code QApplication::style()}; 0 without calling Qt when there is no
     * application object.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_style();
    /**
     * Returns {@code QApplication::doubleClickInterval()} in milliseconds.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_doubleClickInterval();
    /**
     * Calls {@code QApplication::syncX()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QApplication_syncX();
    /**
     * Calls {@code QApplication::beep()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QApplication_beep();
    /**
     * Returns the handle of a new {@code QFont} copied from {@code QApplication::font()}.
     * Java owns the new font and frees it with {@link #QFont_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_nuv_font_new();
    /**
     * Returns the handle of a new {@code QFont} copied from {@code QApplication::font(widget)}, the
     * font Qt gives widgets of that class; a handle that is not a widget counts as no widget.
     * Java owns the new font and frees it with {@link #QFont_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_nuv_font_new(int widget);
    /**
     * Returns the handle of a new {@code QPalette} copied from {@code QApplication::palette()}.
     * Java owns the new palette and frees it with {@link #QPalette_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_nuv_palette_new();
    /**
     * Returns the handle of {@code QApplication::activeWindow()} or 0.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_activeWindow();
    /**
     * Returns the handle of {@code QApplication::focusWidget()} or 0; 0 without calling Qt when
     * there is no application object.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_focusWidget();
    /**
     * Returns the handle of {@code QApplication::desktop()}.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_desktop();
    /**
     * Returns the paint-device handle of the desktop widget (its {@code QPaintDevice} part), or 0
     * when there is no desktop widget.
     * The device is part of the desktop widget, which Qt owns.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QApplication_nuv_desktopPaintDevice();
    /**
     * Calls {@code QApplication::setQuitOnLastWindowClosed}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QApplication_setQuitOnLastWindowClosed(boolean quit);
    /**
     * Returns the handle of {@code QAbstractEventDispatcher::instance} for the thread ({@code
     * QThread} handle, for example from {@code QObject_thread}).
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractEventDispatcher_instance(int thread);
    /**
     * Calls {@code interrupt()} on the dispatcher.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractEventDispatcher_interrupt(int dispatcher);
    /**
     * Calls {@code wakeUp()} on the dispatcher. Any thread may wake the UI thread's dispatcher
     * (as returned by {@link #QAbstractEventDispatcher_instance} on the UI thread); that is how a
     * worker ends a wait in {@link #QCoreApplication_processEvents}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractEventDispatcher_wakeup(int dispatcher);
    /**
     * Returns the handle of a new {@code QTimer} without parent.
     * Java owns the new timer and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTimer_new();
    /**
     * Calls {@code QTimer::start(msec)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTimer_start(int timer, int msec);
    /**
     * Calls {@code QTimer::setSingleShot}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTimer_setSingleShot(int timer, boolean singleShot);
    /**
     * Calls {@code postDeferredEvents()} on the application.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void NuvApplication_postDeferredEvents();
    /**
     * Returns {@code jniUtils()->javaCallbackCount()}: how many calls into Java are in progress.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int NuvApplication_javaCallbackCount();
    /**
     * Qt's X11 function of that name on the widget (a handle that is not a widget counts as no
     * widget).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void qt_x11_wait_for_window_manager(int widget);
    /**
     * Always 2.
     * Never fails; works without an application.
     */
    public static final native int windowServer();
    /**
     * Does nothing and returns 0.
     * Never fails; works without an application.
     */
    public static final native int initUiThread();
    /**
     * Does nothing.
     * Never fails; works without an application.
     */
    public static final native void cleanUpUiThread();
    /**
     * Does nothing.
     * Never fails; works without an application.
     */
    public static final native void setSoftkeys();

    // ---- event and signal handlers (bindings/handlers.cpp) ----
    /**
     * Returns the handle of a new {@code EventCallback} without parent and must end it with {@code
     * EventHandler_destroy}.
     * Java owns the handler and ends it with {@link #EventHandler_destroy}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int EventHandler_new();
    /**
     * Calls {@code Destroy()} on the handler (checked cast to {@code EventCallback}). From inside
     * one of the handler's own callbacks its handle is refused at once and it reports nothing more;
     * it is freed when that callback has returned to Qt.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void EventHandler_destroy(int handler);
    /**
     * Returns the handle of a new {@code SlotCallback(env, peer, object, signalId)}; the object
     * handle goes through {@code qobject_cast<QObject*>}.
     * The handler is a child of {@code object} and goes with it; Java may delete it earlier with
     * {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int SignalHandler_new(int object, Object peer, int signalId);

    // ---- QObject (bindings/object.cpp) ----
    /**
     * Returns the handle of {@code parent()}, 0 when none.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QObject_parent(int object);
    /**
     * Calls {@code setParent(parent)}; 0 makes the object parentless.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QObject_setParent(int object, int parent);
    /**
     * Returns the handles of {@code children()}, in Qt's order, as a new Java int array (empty when
     * there are none).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QObject_children(int object);
    /**
     * Deletes the object when the cast yields one; nothing for 0.
     * Called inside a delivery that involves the object (its own event or signal, an event of a
     * descendant, a native of it that called back into Java), the object and its descendants are
     * gone for Java at once: their handles are refused from then on, their {@code destroyed()}
     * handlers run before this returns, their windows close; Qt frees them when that delivery ends.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QObject_delete(int object);
    /**
     * Calls {@code deleteLater()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QObject_deleteLater(int object);
    /**
     * Calls {@code installEventFilter(filter)}; the filter is usually an event handler.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QObject_installEventFilter(int object, int filter);
    /**
     * Calls {@code removeEventFilter(filter)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QObject_removeEventFilter(int object, int filter);
    /**
     * Returns the handle of the {@code QThread} that the object lives in.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QObject_thread(int object);
    /**
     * Calls {@code dumpObjectTree()} (Qt's debug output).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QObject_dumpObjectTree(int object);
    /**
     * Calls {@code dumpObjectInfo()} (Qt's debug output).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QObject_dumpObjectInfo(int object);
    /**
     * Returns the dynamic or static property of that name.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code -1}.
     */
    public static final native int QObject_property(int object, String name);
    /**
     * Calls {@code setProperty(name, QVariant(value))} with the name converted to Latin-1.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QObject_setProperty(int object, String name, int value);
    /**
     * Connects by signature.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QObject_connect(int sender, String signal, int receiver, String slot, int type);

    // ---- QPaintDevice (bindings/paintdevice.cpp) ----
    /**
     * Returns {@code width()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QPaintDevice_width(int device);
    /**
     * Returns {@code height()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QPaintDevice_height(int device);
    /**
     * Returns {@code depth()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QPaintDevice_depth(int device);
    /**
     * Returns {@code physicalDpiX()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QPaintDevice_physicalDpiX(int device);
    /**
     * Returns {@code physicalDpiY()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QPaintDevice_physicalDpiY(int device);

    // ---- QWidget (bindings/widget.cpp) ----
    /**
     * Returns the handle of {@code new QWidget(parent, Qt::WindowFlags(flags))}.
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_new(int parent, int flags);
    /**
     * Calls {@code setParent(parent)} (the one-argument form).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setParent(int widget, int parent);
    /**
     * Returns the handle of {@code window()}.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_window(int widget);
    /**
     * Returns the paint-device handle of the widget, 0 when the handle is not a widget.
     * The device is part of the widget and goes with it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_nuv_paintDevice(int widget);
    /**
     * Calls {@code setVisible(visible)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setVisible(int widget, boolean visible);
    /**
     * Returns {@code isVisible()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWidget_isVisible(int widget);
    /**
     * Returns {@code isVisibleTo(ancestor)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWidget_isVisibleTo(int widget, int ancestor);
    /**
     * Returns {@code isHidden()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWidget_isHidden(int widget);
    /**
     * Calls {@code setEnabled(enabled)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setEnabled(int widget, boolean enabled);
    /**
     * Returns {@code isEnabled()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWidget_isEnabled(int widget);
    /**
     * Returns {@code isEnabledTo(ancestor)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWidget_isEnabledTo(int widget, int ancestor);
    /**
     * Calls {@code setUpdatesEnabled(enabled)}; any nonzero value counts as true.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setUpdatesEnabled(int widget, boolean enabled);
    /**
     * Calls {@code setAttribute(Qt::WidgetAttribute(attribute), on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setAttribute(int widget, int attribute, boolean on);
    /**
     * Calls {@code update()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_update(int widget);
    /**
     * Calls {@code update(rect)} for that rectangle.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_update(int widget, int x, int y, int width, int height);
    /**
     * Calls {@code updateGeometry()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_updateGeometry(int widget);
    /**
     * Calls {@code raise()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_raise(int widget);
    /**
     * Calls {@code lower()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_lower(int widget);
    /**
     * Calls {@code stackUnder(other)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_stackUnder(int widget, int other);
    /**
     * Returns the handle of {@code layout()} or 0.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_layout(int widget);
    /**
     * Calls {@code setLayout(layout)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setLayout(int widget, int layout);
    /**
     * Calls {@code setInputContext(inputContext)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setInputContext(int widget, int inputContext);
    /**
     * Returns {@code geometry()}, relative to the parent.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Rectangle QWidget_geometry(int widget);
    /**
     * Calls {@code setGeometry(rect)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setGeometry(int widget, int x, int y, int width, int height);
    /**
     * Returns {@code frameGeometry()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Rectangle QWidget_frameGeometry(int widget);
    /**
     * Returns {@code frameSize()} as (width, height).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QWidget_frameSize(int widget);
    /**
     * Returns (0, 0, width, height) of the widget.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Rectangle QWidget_rect(int widget);
    /**
     * Returns {@code pos()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QWidget_pos(int widget);
    /**
     * Calls {@code move(QPoint(x, y))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_move(int widget, int x, int y);
    /**
     * Returns (width, height) of the widget.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QWidget_size(int widget);
    /**
     * Calls {@code resize(QSize(width, height))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_resize(int widget, int width, int height);
    /**
     * Returns {@code sizeHint()} as (width, height).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QWidget_sizeHint(int widget);
    /**
     * Returns {@code minimumSize()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QWidget_minimumSize(int widget);
    /**
     * Calls {@code setMinimumSize(width, height)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setMinimumSize(int widget, int width, int height);
    /**
     * Returns {@code maximumSize()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QWidget_maximumSize(int widget);
    /**
     * Calls {@code setMaximumSize(width, height)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setMaximumSize(int widget, int width, int height);
    /**
     * Calls {@code setFixedSize(QSize(width, height))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setFixedSize(int widget, int width, int height);
    /**
     * Returns {@code heightForWidth(width)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_heightForWidth(int widget, int width);
    /**
     * Calls {@code setContentsMargins(left, top, right, bottom)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setContentsMargins(int widget, int left, int top, int right, int bottom);
    /**
     * Returns {@code mapToGlobal(QPoint(x, y))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QWidget_mapToGlobal(int widget, int x, int y);
    /**
     * Returns {@code mapFromGlobal(QPoint(x, y))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QWidget_mapFromGlobal(int widget, int x, int y);
    /**
     * Returns {@code mapTo(parent, QPoint(x, y))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QWidget_mapTo(int widget, int parent, int x, int y);
    /**
     * Calls {@code scroll(dx, dy, rect)} for that rectangle.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_scroll(int widget, int dx, int dy, int x, int y, int width, int height);
    /**
     * Calls {@code setFocus(Qt::FocusReason(reason))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setFocus(int widget, int reason);
    /**
     * Calls {@code clearFocus()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_clearFocus(int widget);
    /**
     * Calls {@code setFocusPolicy(Qt::FocusPolicy(policy))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setFocusPolicy(int widget, int policy);
    /**
     * Returns {@code focusPolicy()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_focusPolicy(int widget);
    /**
     * Calls {@code setFocusProxy(proxy)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setFocusProxy(int widget, int proxy);
    /**
     * Returns the handle of {@code focusProxy()} or 0.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_focusProxy(int widget);
    /**
     * Calls {@code grabMouse()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_grabMouse(int widget);
    /**
     * Calls {@code releaseMouse()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_releaseMouse(int widget);
    /**
     * Returns the handle of {@code QWidget::mouseGrabber()} or 0.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_mouseGrabber();
    /**
     * Returns {@code isActiveWindow()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWidget_isActiveWindow(int widget);
    /**
     * Calls {@code activateWindow()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_activateWindow(int widget);
    /**
     * Returns {@code windowFlags()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_windowFlags(int widget);
    /**
     * Calls {@code setWindowFlags(Qt::WindowFlags(flags))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setWindowFlags(int widget, int flags);
    /**
     * Returns {@code windowState()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_windowState(int widget);
    /**
     * Calls {@code setWindowState(Qt::WindowStates(state))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setWindowState(int widget, int state);
    /**
     * Returns {@code isModal()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWidget_isModal(int widget);
    /**
     * Calls {@code setWindowModality(Qt::WindowModality(modality))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setWindowModality(int widget, int modality);
    /**
     * Returns {@code windowOpacity()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native double QWidget_windowOpacity(int widget);
    /**
     * Calls {@code setWindowOpacity(opacity)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setWindowOpacity(int widget, double opacity);
    /**
     * Calls {@code setWindowIcon(*icon)}; does nothing when the icon handle is 0.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setWindowIcon(int widget, int icon);
    /**
     * Calls {@code setWindowTitle(title)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setWindowTitle(int widget, String title);
    /**
     * Returns {@code windowTitle()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QWidget_windowTitle(int widget);
    /**
     * Calls {@code setWindowIconText(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setWindowIconText(int widget, String text);
    /**
     * Calls {@code setLayoutDirection(Qt::LayoutDirection(direction))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setLayoutDirection(int widget, int direction);
    /**
     * Returns {@code layoutDirection()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_layoutDirection(int widget);
    /**
     * Calls {@code setFont(*font)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setFont(int widget, int font);
    /**
     * Returns the handle of a new {@code QFont} copied from the widget's {@code font()}.
     * Java owns the new font and frees it with {@link #QFont_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_nuv_font_new(int widget);
    /**
     * Returns {@code QFontMetrics(font()).lineSpacing()} for the widget's font.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_QFontMetrics_lineSpacing(int widget);
    /**
     * Calls {@code setPalette(*palette)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setPalette(int widget, int palette);
    /**
     * Returns the handle of a new {@code QPalette} copied from the widget's {@code palette()}.
     * Java owns the new palette and frees it with {@link #QPalette_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWidget_nuv_palette_new(int widget);
    /**
     * Sets a default-constructed palette: {@code setPalette(QPalette())}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_nuv_unsetPalette(int widget);
    /**
     * Calls {@code setAutoFillBackground(fill)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setAutoFillBackground(int widget, boolean fill);
    /**
     * Calls {@code setStyleSheet(sheet)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setStyleSheet(int widget, String sheet);
    /**
     * Returns {@code styleSheet()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QWidget_styleSheet(int widget);
    /**
     * Calls {@code setToolTip(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_setToolTip(int widget, String text);
    /**
     * Returns {@code toolTip()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QWidget_toolTip(int widget);
    /**
     * Calls {@code addAction(action)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_addAction(int widget, int action);
    /**
     * Calls {@code insertAction(before, action)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_insertAction(int widget, int before, int action);
    /**
     * Calls {@code removeAction(action)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWidget_removeAction(int widget, int action);
    /**
     * Returns the handles of {@code actions()} in order, as a new Java int array.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QWidget_actions(int widget);
    /**
     * Returns the number of entries of {@code actions()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code -1}.
     */
    public static final native int QWidget_actions_size(int widget);

    // ---- fonts, font database, colours, palettes, style, icons, pixmaps (bindings/font.cpp, bindings/color.cpp, bindings/style.cpp, bindings/qpixmap.cpp) ----
    /**
     * Returns {@code NuvFontCache::isCached(font)} on the application's cache.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean NuvFontCache_isCached(int font);
    /**
     * Puts the font into the application's font cache and returns the handle that Java must use
     * from then on: the cached equal font when there is one (the argument is then deleted),
     * otherwise the argument itself.
     * The cache owns the font from then on; it lives as long as the application.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int NuvFontCache_cache(int font);
    /**
     * Returns {@code new QFont()} (the application default font).
     * Java owns the new object and frees it with {@link #QFont_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFont_new();
    /**
     * Returns {@code new QFont(family, pointSize, weight, italic)}.
     * Java owns the new object and frees it with {@link #QFont_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFont_new(String family, int pointSize, int weight, boolean italic);
    /**
     * Deletes the font; 0 is ignored.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_delete(int handle);
    /**
     * If either handle is 0: true only if both are the same handle (both 0). Otherwise {@code
     * *font1 == *font2}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QFont_nuv_equals(int font1, int font2);
    /**
     * Returns {@code family()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QFont_family(int handle);
    /**
     * Returns {@code pointSize()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFont_pointSize(int handle);
    /**
     * Returns {@code weight()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFont_weight(int handle);
    /**
     * Calls {@code setWeight(weight)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_setWeight(int handle, int weight);
    /**
     * Returns {@code style()} ({@code QFont::Style}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFont_style(int handle);
    /**
     * Calls {@code setStyle(style)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_setStyle(int handle, int style);
    /**
     * Returns {@code style()} is not {@code QFont::StyleNormal} (italic or oblique).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QFont_italic(int handle);
    /**
     * Returns {@code styleStrategy()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFont_styleStrategy(int handle);
    /**
     * Calls {@code setStyleStrategy(strategy)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_setStyleStrategy(int handle, int strategy);
    /**
     * Returns {@code stretch()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFont_stretch(int handle);
    /**
     * Calls {@code setStretch(stretch)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_setStretch(int handle, int stretch);
    /**
     * Returns {@code fixedPitch()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QFont_fixedPitch(int handle);
    /**
     * Calls {@code setFixedPitch(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_setFixedPitch(int handle, boolean on);
    /**
     * Returns {@code underline()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QFont_underline(int handle);
    /**
     * Calls {@code setUnderline(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_setUnderline(int handle, boolean on);
    /**
     * Returns {@code overline()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QFont_overline(int handle);
    /**
     * Calls {@code setOverline(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_setOverline(int handle, boolean on);
    /**
     * Returns {@code strikeOut()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QFont_strikeOut(int handle);
    /**
     * Calls {@code setStrikeOut(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_setStrikeOut(int handle, boolean on);
    /**
     * Calls {@code setRawName(name)} (a platform font name).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFont_setRawName(int handle, String name);
    /**
     * Returns {@code new QFontDatabase()}.
     * Java owns the new object and frees it with {@link #QFontDatabase_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFontDatabase_new();
    /**
     * Deletes the object.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFontDatabase_delete(int handle);
    /**
     * Returns {@code families(QFontDatabase::Any)}: all families for any writing system.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String[] QFontDatabase_families(int handle);
    /**
     * Returns {@code styles(family)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String[] QFontDatabase_styles(int handle, String family);
    /**
     * Returns {@code bold(family, style)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QFontDatabase_bold(int handle, String family, String style);
    /**
     * Returns {@code italic(family, style)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QFontDatabase_italic(int handle, String family, String style);
    /**
     * Returns {@code isScalable(family, style)}; a null {@code style} is passed as an empty string,
     * which asks about the family as a whole.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QFontDatabase_isScalable(int handle, String family, String style);
    /**
     * Returns {@code pointSizes(family, style)} copied into a Java int array in Qt's order; a null
     * {@code style} is passed as an empty string. An empty list gives an empty array.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QFontDatabase_heights(int handle, String family, String style);
    /**
     * Returns {@code new QColor()}: an invalid color.
     * Java owns the new object and frees it with {@link #QColor_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QColor_new();
    /**
     * Returns {@code new QColor(red, green, blue)} with alpha 255.
     * Java owns the new object and frees it with {@link #QColor_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QColor_new(int red, int green, int blue);
    /**
     * Deletes the object.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QColor_delete(int handle);
    /**
     * Returns {@code isValid()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QColor_isValid(int handle);
    /**
     * Returns {@code *color1 == *color2}; both handles must be valid.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QColor_equals(int color1, int color2);
    /**
     * Returns {@code red()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QColor_red(int handle);
    /**
     * Returns {@code green()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QColor_green(int handle);
    /**
     * Returns {@code blue()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QColor_blue(int handle);
    /**
     * Calls {@code setRed(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QColor_setRed(int handle, int value);
    /**
     * Calls {@code setGreen(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QColor_setGreen(int handle, int value);
    /**
     * Calls {@code setBlue(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QColor_setBlue(int handle, int value);
    /**
     * Deletes the palette; 0 is ignored.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QPalette_delete(int handle);
    /**
     * The color of {@code brush(group, role)} as a 3-element array: red, green, blue (alpha is not
     * returned).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QPalette_color(int handle, int group, int role);
    /**
     * Calls {@code setBrush(QPalette::All, role, QBrush(QColor(red, green, blue, 255),
     * Qt::SolidPattern))}: all color groups.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QPalette_setColor(int handle, int role, int red, int green, int blue);
    /**
     * Calls {@code setBrush(group, role, QBrush(QColor(red, green, blue, 255), Qt::SolidPattern))}:
     * one color group.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QPalette_setColor(int handle, int group, int role, int red, int green, int blue);
    /**
     * Calls {@code setBrush(QPalette::All, role, QBrush(*pixmap))} when {@code pixmap} (a {@code
     * QPixmap} handle) is not 0; {@code setBrush(QPalette::All, role, QBrush())} (no brush) when it
     * is 0.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QPalette_nuv_setBrush(int handle, int role, int pixmap);
    /**
     * Calls {@code setBrush(QPalette::All, role, source->brush(QPalette::Current, role))}: copies
     * one role from the current group of another palette into all groups of this one.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QPalette_nuv_copyBrushFromPalette(int handle, int source, int role);
    /**
     * Returns a new icon holding the style's {@code standardIcon(standardPixmap)}.
     * Java owns the new icon and frees it with {@link #QIcon_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QStyle_standardIcon(int style, int standardPixmap);
    /**
     * The {@code QStyle::PixelMetric} identifier {@code PM_ToolBarIconSize} (64).
     * Never fails; works without an application.
     */
    public static final native int QStyle_nuv_pm_toolBarIconSize();
    /**
     * Returns {@code PM_ListViewIconSize} (65).
     * Never fails; works without an application.
     */
    public static final native int QStyle_nuv_pm_listViewIconSize();
    /**
     * Returns {@code PM_IconViewIconSize} (66).
     * Never fails; works without an application.
     */
    public static final native int QStyle_nuv_pm_iconViewIconSize();
    /**
     * Returns {@code PM_SmallIconSize} (67).
     * Never fails; works without an application.
     */
    public static final native int QStyle_nuv_pm_smallIconSize();
    /**
     * Returns {@code PM_LargeIconSize} (68).
     * Never fails; works without an application.
     */
    public static final native int QStyle_nuv_pm_largeIconSize();
    /**
     * Returns {@code PM_TabBarIconSize} (73).
     * Never fails; works without an application.
     */
    public static final native int QStyle_nuv_pm_tabBarIconSize();
    /**
     * Returns {@code PM_MessageBoxIconSize} (76).
     * Never fails; works without an application.
     */
    public static final native int QStyle_nuv_pm_messageBoxIconSize();
    /**
     * Returns {@code PM_ButtonIconSize} (77).
     * Never fails; works without an application.
     */
    public static final native int QStyle_nuv_pm_buttonIconSize();
    /**
     * Returns {@code new QIcon()}: a null icon.
     * Java owns the new object and frees it with {@link #QIcon_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QIcon_new();
    /**
     * Returns {@code new QIcon(*pixmap)}; {@code pixmap} is a {@code QPixmap} handle.
     * Java owns the new object and frees it with {@link #QIcon_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QIcon_new(int pixmap);
    /**
     * Deletes the icon; 0 is ignored.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QIcon_delete(int handle);
    /**
     * A new {@code QPixmap} holding {@code pixmap(QSize(width, height), QIcon::Normal,
     * QIcon::Off)}.
     * Java owns the new pixmap and frees it with {@link #QPixmap_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QIcon_pixmap(int handle, int width, int height);
    /**
     * Returns {@code new QPixmap()}: a null pixmap.
     * Java owns the new object and frees it with {@link #QPixmap_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QPixmap_new();
    /**
     * Deletes the pixmap through its virtual destructor; 0 is ignored.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QPixmap_delete(int handle);
    /**
     * Returns {@code load(fileName, 0, Qt::AutoColor)}: the format is detected from the file.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QPixmap_load(int handle, String fileName);
    /**
     * The handle converted to the {@code QPaintDevice} it is; the address does not change, so the
     * same int is returned.
     * The device is the pixmap itself.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QPixmap_nuv_paintDevice(int handle);
    /**
     * The same for a {@code QImage} handle.
     * The device is the image itself.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QImage_nuv_paintDevice(int handle);

    // ---- menus, actions, shortcuts, synthetic input events (bindings/menu.cpp, bindings/action.cpp, bindings/inputevent.cpp) ----
    /**
     * Returns {@code new QMenu(parent)}; {@code parent} is cast with the widget check (0 or a
     * non-widget gives none).
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QMenu_new(int parent);
    /**
     * Calls {@code QWidget::addAction(action)} on the menu; {@code action} is cast to {@code
     * QAction}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QMenu_addAction(int handle, int action);
    /**
     * Handle of {@code defaultAction()}, or 0.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QMenu_defaultAction(int handle);
    /**
     * Calls {@code setDefaultAction(action cast to QAction)}; 0 clears it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QMenu_setDefaultAction(int handle, int action);
    /**
     * Calls {@code popup(QPoint(x, y), action)}: shows the menu at the global position without
     * waiting; {@code action} (cast to {@code QAction}, 0 for none) is placed under the given
     * position.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QMenu_popup(int handle, int x, int y, int action);
    /**
     * Runs the menu modally at the global position (x, y) with {@code action} under it; returns the
     * handle of the triggered action, or {@code 0} when the menu closed without a choice.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QMenu_exec(int handle, int x, int y, int action);
    /**
     * Returns {@code new QMenuBar(parent)}; {@code parent} as for {@code QMenu_new}.
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QMenuBar_new(int parent);
    /**
     * Calls {@code QWidget::addAction(action)} on the menu bar.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QMenuBar_addAction(int handle, int action);
    /**
     * Returns {@code new QAction(parent)}; {@code parent} is cast to {@code QObject} (0 gives
     * none).
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAction_new(int parent);
    /**
     * Calls {@code setText(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAction_setText(int handle, String text);
    /**
     * Calls {@code setIconText(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAction_setIconText(int handle, String text);
    /**
     * Calls {@code setIcon(*icon)}; {@code icon} is a {@code QIcon} handle and must be valid.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAction_setIcon(int handle, int icon);
    /**
     * Calls {@code setShortcut(*keySequence)}; {@code keySequence} is a {@code QKeySequence} handle
     * and must be valid.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAction_setShortcut(int handle, int keySequence);
    /**
     * Calls {@code setMenu(menu cast to QMenu)}: the action opens a sub-menu; 0 removes it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAction_setMenu(int handle, int menu);
    /**
     * Calls {@code setSeparator(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAction_setSeparator(int handle, boolean on);
    /**
     * Calls {@code setCheckable(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAction_setCheckable(int handle, boolean on);
    /**
     * Returns {@code isChecked()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QAction_isChecked(int handle);
    /**
     * Calls {@code setChecked(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAction_setChecked(int handle, boolean on);
    /**
     * Returns {@code isEnabled()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QAction_isEnabled(int handle);
    /**
     * Calls {@code setEnabled(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAction_setEnabled(int handle, boolean on);
    /**
     * Returns {@code new QActionGroup(parent)}; {@code parent} is cast to {@code QObject}.
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QActionGroup_new(int parent);
    /**
     * Calls {@code addAction(action cast to QAction)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QActionGroup_addAction(int handle, int action);
    /**
     * Calls {@code removeAction(action cast to QAction)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QActionGroup_removeAction(int handle, int action);
    /**
     * Calls {@code setExclusive(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QActionGroup_setExclusive(int handle, boolean on);
    /**
     * Returns {@code new QKeySequence(key, 0, 0, 0)}: a one-key sequence; {@code key} is a Qt key
     * code combined with modifier bits.
     * Java owns the new object and frees it with {@link #QKeySequence_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QKeySequence_new(int key);
    /**
     * Deletes the sequence; 0 is ignored.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QKeySequence_delete(int handle);
    /**
     * Returns a new key event {@code QKeyEvent(type, key, modifiers, text, false, 1)}: not an
     * auto-repeat, count 1.
     * Java owns the event until it hands it to {@link #QCoreApplication_sendEvent} or {@link
     * #QCoreApplication_postEvent}, which take it over.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QKeyEvent_new(int type, int key, int modifiers, String text);
    /**
     * Returns a new mouse event {@code QMouseEvent(type, QPoint(x, y), QPoint(globalX, globalY),
     * button, buttons, modifiers)}.
     * Java owns the event until it hands it to {@link #QCoreApplication_sendEvent} or {@link
     * #QCoreApplication_postEvent}, which take it over.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QMouseEvent_new(int type, int x, int y, int globalX, int globalY, int button, int buttons, int modifiers);

    // ---- the library's captioned frame, tab widget and task-tip bar (bindings/tabwidget.cpp) ----
    /**
     * Returns the handle of a new {@code QCaptionedWidget}.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QCaptionedWidget_new();
    /**
     * Returns the handle of a new {@code QNuvTabWidget} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QNuvTabWidget_new();
    /**
     * Returns {@code stackedWidgetSize()} as a Point (width, height).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QNuvTabWidget_stackedWidgetSize(int tabWidget);
    /**
     * Calls {@code addTab(widget, *icon, label)}; the icon handle must not be 0.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTabWidget_addTab(int tabWidget, int widget, int icon, String label);
    /**
     * Calls {@code removeTab(index)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTabWidget_removeTab(int tabWidget, int index);
    /**
     * Returns {@code count()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTabWidget_count(int tabWidget);
    /**
     * Returns {@code currentIndex()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTabWidget_currentIndex(int tabWidget);
    /**
     * Calls {@code setCurrentIndex(index)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTabWidget_setCurrentIndex(int tabWidget, int index);
    /**
     * Returns the handle of the page {@code widget(index)}, 0 when the index is out of range.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTabWidget_widget(int tabWidget, int index);
    /**
     * Returns {@code tabText(index)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QTabWidget_tabText(int tabWidget, int index);
    /**
     * Calls {@code setTabText(index, text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTabWidget_setTabText(int tabWidget, int index, String text);
    /**
     * Calls {@code setTabIcon(index, *icon)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTabWidget_setTabIcon(int tabWidget, int index, int icon);
    /**
     * Returns the handle of the tab widget's page stack.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTabWidget_nuv_stackedWidgetHandle(int tabWidget);

    // ---- item views, selection models, model indexes (bindings/itemviews.cpp) ----
    /**
     * Calls {@code setModel(model)}; the model handle is not checked.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractItemView_setModel(int handle, int modelHandle);
    /**
     * Returns {@code selectionModel()}, owned by the view.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractItemView_selectionModel(int handle);
    /**
     * Calls {@code setSelectionMode(mode)}, a {@code QAbstractItemView::SelectionMode}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractItemView_setSelectionMode(int handle, int mode);
    /**
     * Calls {@code setSelectionBehavior(behavior)}, a {@code QAbstractItemView::SelectionBehavior}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractItemView_setSelectionBehavior(int handle, int behavior);
    /**
     * Calls {@code selectAll()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractItemView_selectAll(int handle);
    /**
     * Calls {@code clearSelection()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractItemView_clearSelection(int handle);
    /**
     * Returns the row of {@code currentIndex()}, -1 when there is none.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractItemView_currentIndex(int handle);
    /**
     * Returns the row of {@code indexAt(QPoint(x, y))} (virtual; viewport coordinates), -1 where
     * there is no item.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractItemView_nuv_indexAt(int handle, int x, int y);
    /**
     * Calls {@code scrollTo(index, hint)}, hint a {@code QAbstractItemView::ScrollHint}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractItemView_scrollTo(int handle, int indexHandle, int hint);
    /**
     * Calls {@code update(index)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractItemView_update(int handle, int indexHandle);
    /**
     * Returns {@code visualRect(model()->index(row, column, QModelIndex()))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Rectangle QAbstractItemView_visualRect(int handle, int row, int column);
    /**
     * Returns {@code sizeHintForIndex(model()->index(row, column, QModelIndex()))} as a point
     * (width, height).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QAbstractItemView_sizeHintForIndex(int handle, int row, int column);
    /**
     * Returns {@code sizeHintForRow(row)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractItemView_sizeHintForRow(int handle, int row);
    /**
     * Returns {@code sizeHintForColumn(column)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractItemView_sizeHintForColumn(int handle, int column);
    /**
     * Returns {@code iconSize()} as a point (width, height).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QAbstractItemView_iconSize(int handle);
    /**
     * Calls {@code setIconSize(QSize(width, height))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractItemView_setIconSize(int handle, int width, int height);
    /**
     * Calls {@code model()->removeRows(row, count, QModelIndex())}; its result is dropped.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractItemView_nuv_removeRows(int handle, int row, int count);
    /**
     * Returns a new {@code QListView} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QListView_new();
    /**
     * Calls {@code setItemDelegate(delegate)}, the delegate cast with the {@code
     * QAbstractItemDelegate} meta-object cast; the view does not take it over.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListView_setItemDelegate(int handle, int delegateHandle);
    /**
     * Calls {@code setViewMode(mode)}, a {@code QListView::ViewMode}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListView_setViewMode(int handle, int mode);
    /**
     * Calls {@code setFlow(flow)}, a {@code QListView::Flow}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListView_setFlow(int handle, int flow);
    /**
     * Returns {@code flow()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QListView_flow(int handle);
    /**
     * Calls {@code setMovement(movement)}, a {@code QListView::Movement}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListView_setMovement(int handle, int movement);
    /**
     * Calls {@code setResizeMode(mode)}, a {@code QListView::ResizeMode}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListView_setResizeMode(int handle, int mode);
    /**
     * Returns {@code resizeMode()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QListView_resizeMode(int handle);
    /**
     * Calls {@code setSpacing(spacing)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListView_setSpacing(int handle, int spacing);
    /**
     * Returns {@code spacing()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QListView_spacing(int handle);
    /**
     * Calls {@code setGridSize(QSize(width, height))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListView_setGridSize(int handle, int width, int height);
    /**
     * Returns {@code gridSize()} as a point (width, height).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QListView_gridSize(int handle);
    /**
     * Returns {@code rowAt(y)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code -1}.
     */
    public static final native int QTableView_rowAt(int handle, int y);
    /**
     * Returns {@code rowHeight(row)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableView_rowHeight(int handle, int row);
    /**
     * Calls {@code setRowHeight(row, height)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableView_setRowHeight(int handle, int row, int height);
    /**
     * Returns {@code columnWidth(column)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableView_columnWidth(int handle, int column);
    /**
     * Calls {@code setColumnWidth(column, width)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableView_setColumnWidth(int handle, int column, int width);
    /**
     * Calls {@code setColumnHidden(column, hide)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableView_setColumnHidden(int handle, int column, boolean hide);
    /**
     * Calls {@code showColumn(column)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableView_showColumn(int handle, int column);
    /**
     * Calls {@code showRow(row)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableView_showRow(int handle, int row);
    /**
     * Calls {@code setWordWrap(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableView_setWordWrap(int handle, boolean on);
    /**
     * Calls {@code setShowGrid(show)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableView_setShowGrid(int handle, boolean show);
    /**
     * Returns {@code showGrid()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QTableView_showGrid(int handle);
    /**
     * Calls {@code selectAll()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeView_selectAll(int handle);
    /**
     * Calls {@code resizeColumnToContents(column)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeView_resizeColumnToContents(int handle, int column);
    /**
     * Returns {@code columnWidth(column)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeView_columnWidth(int handle, int column);
    /**
     * Returns {@code sectionSizeHint(section)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QHeaderView_sectionSizeHint(int handle, int section);
    /**
     * Returns {@code resizeMode(section)}, a {@code QHeaderView::ResizeMode}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QHeaderView_resizeMode(int handle, int section);
    /**
     * Calls {@code setResizeMode(section, mode)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QHeaderView_setResizeMode(int handle, int section, int mode);
    /**
     * Calls {@code select(index, command)} (the virtual overload taking a {@code QModelIndex}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QItemSelectionModel_select(int handle, int indexHandle, int command);
    /**
     * Calls {@code select(QItemSelection(topLeft, bottomRight), command)} (the virtual overload
     * taking a {@code QItemSelection}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QItemSelectionModel_select(int handle, int topLeftIndexHandle, int bottomRightIndexHandle, int command);
    /**
     * Calls {@code select(selection, command)} with the {@code QItemSelection} at {@code
     * selectionHandle}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QItemSelectionModel_select__set(int handle, int selectionHandle, int command);
    /**
     * Calls {@code setCurrentIndex(index, command)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QItemSelectionModel_setCurrentIndex(int handle, int indexHandle, int command);
    /**
     * Returns a new heap {@code QModelIndex} copied from {@code currentIndex()}.
     * Java owns the new index and frees it with {@link #QModelIndex_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QItemSelectionModel_currentIndex(int handle);
    /**
     * Returns {@code isSelected(index)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QItemSelectionModel_isSelected(int handle, int indexHandle);
    /**
     * Calls {@code clearSelection()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QItemSelectionModel_clearSelection(int handle);
    /**
     * Returns the rows of {@code selectedRows(column)} in the order of that list,; null (not an
     * empty array) when nothing is selected.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QItemSelectionModel_selectedRows(int handle, int column);
    /**
     * Returns the index's row when the handle is not 0 and the index is valid (row and column not
     * negative, model set); otherwise -1.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QModelIndex_row(int indexHandle);
    /**
     * Deletes the heap index (0 allowed, does nothing).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QModelIndex_delete(int indexHandle);
    /**
     * Returns the list's size.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QModelIndexList_size(int listHandle);
    /**
     * Returns the handle of element {@code i} of the index list; {@code 0} when {@code i} is out of
     * range.
     * The index belongs to the list, which lives only during the callback that passed it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QModelIndexList_at(int listHandle, int i);
    /**
     * Returns {@code rowCount(QModelIndex())}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractItemModel_rowCount(int modelHandle);
    /**
     * Returns a new heap {@code QModelIndex} holding {@code index(row, column, parent)}, parent
     * being the index at {@code parentIndexHandle} or the invalid root index for 0.
     * Java owns the new index and frees it with {@link #QModelIndex_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractItemModel_index(int modelHandle, int row, int column, int parentIndexHandle);

    // ---- the library's list model (bindings/listmodelnatives.cpp) ----
    /**
     * Casts {@code listViewHandle} to {@code QListView} and returns {@code createDataModel(type,
     * style, view)}.
     * The model belongs to the view it was made for and goes with it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int ListModel_new(int style, int listViewHandle, int type);
    /**
     * Calls {@code appendItem(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_append(int handle, String text);
    /**
     * Calls {@code appendItem(text, image)}; for list-view models.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_append(int handle, String text, int imageHandle);
    /**
     * Builds the two native image arrays and calls the virtual list-box {@code appendItem}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_append(int handle, String detailText, int[] detailImageHandles, int detailImageCount, String headingText, int[] headingImageHandles, int headingImageCount);
    /**
     * Calls {@code insertItem(row, text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_insert(int handle, String text, int row);
    /**
     * Calls {@code insertItem(row, text, image)}; for list-view models.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_insert(int handle, String text, int row, int imageHandle);
    /**
     * Calls {@code setItem(row, text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_setItem(int handle, int row, String text);
    /**
     * Calls {@code setItem(row, text, image)}; for list-view models.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_setItem(int handle, int row, String text, int imageHandle);
    /**
     * Calls {@code remove(row)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_remove(int handle, int row);
    /**
     * Calls {@code clearList()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_clearList(int handle);
    /**
     * Returns the row's text.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String ListModel_itemString(int handle, int row);
    /**
     * Returns {@code itemStrings(env)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String[] ListModel_itemStrings(int handle);
    /**
     * Returns {@code indexOf(text, start)}; returns -1 (not 0) after a reported failure.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int ListModel_indexOf(int handle, String text, int start);
    /**
     * Returns {@code insertPosition(text, ascending)}, ascending being true only for the value 1; 0
     * after a reported failure.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int ListModel_insertPosition(int handle, String text, boolean ascending);
    /**
     * Returns {@code itemHeight()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int ListModel_itemHeight(int handle);
    /**
     * Calls {@code setCheckState(selection, state)}; {@code selectionHandle} is the address of a
     * {@code QItemSelection}, such as one that the forwarding of a selection-changed signal passes
     * to Java during the callback.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_setCheckState(int handle, int selectionHandle, int state);
    /**
     * Calls {@code beginInsertRows(parent, first, last)}; {@code parent} is the {@code QModelIndex}
     * at {@code parentIndexHandle}, or an invalid (root) {@code QModelIndex} when it is 0.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_beginInsertRows(int handle, int parentIndexHandle, int first, int last);
    /**
     * Calls {@code endInsertRows()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_endInsertRows(int handle);
    /**
     * Calls {@code beginRemoveRows(parent, first, last)}, parent as for {@code
     * ListModel_beginInsertRows}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_beginRemoveRows(int handle, int parentIndexHandle, int first, int last);
    /**
     * Calls {@code endRemoveRows()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_endRemoveRows(int handle);
    /**
     * Calls {@code emitLayoutAboutToBeChanged()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_layoutAboutToBeChanged(int handle);
    /**
     * Calls {@code emitLayoutChanged()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListModel_layoutChanged(int handle);

    // ---- the library's list-box item delegate (bindings/listmodelnatives.cpp) ----
    /**
     * Casts the parent with the {@code QObject} meta-object cast and makes a new delegate with it
     * as Qt parent; the parent must be the list view, already holding its {@code ListBoxModel}.
     * The delegate belongs to its parent, the list view, and goes with it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int ListBoxItemDelegate_new(int parentHandle);
    /**
     * Casts the delegate with its own meta-object cast and stores the {@code QFont} address (0
     * clears it); the font is not copied.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void ListBoxItemDelegate_setHeadingFont(int delegateHandle, int fontHandle);

    // ---- list widget (bindings/listwidget.cpp) ----
    /**
     * Returns a new {@code QListWidget} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QListWidget_new();
    /**
     * Returns {@code count()}.
     * Any failure, a bad handle included, is {@code error(36)}, returning {@code 0}.
     */
    public static final native int QListWidget_count(int handle);
    /**
     * Returns {@code currentRow()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code -1}.
     */
    public static final native int QListWidget_currentRow(int handle);
    /**
     * Calls {@code clear()}, which deletes every row.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_clear(int handle);
    /**
     * Calls {@code sortItems(order)}, order a {@code Qt::SortOrder} (0 ascending, 1 descending).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_sortItems(int handle, int order);
    /**
     * Calls {@code setSortingEnabled(enabled)}; any non-zero boolean byte counts as true.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_setSortingEnabled(int handle, boolean enabled);
    /**
     * Calls {@code scrollToItem(item(row), hint)}, hint a {@code QAbstractItemView::ScrollHint}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_scrollToItem(int handle, int row, int hint);
    /**
     * Appends one row at index {@code count()}.
     * Any failure, a bad handle included, is {@code error(14)}.
     */
    public static final native void QListWidget_addItem(int handle, String text, int iconHandle);
    /**
     * Appends one row per text.
     * Any failure, a bad handle included, is {@code error(14)}.
     */
    public static final native void QListWidget_addItems(int handle, String[] texts, int[] iconHandles);
    /**
     * Inserts one row before {@code row}.
     * Any failure, a bad handle included, is {@code error(14)}.
     */
    public static final native void QListWidget_insertItem(int handle, int row, String text, int iconHandle);
    /**
     * Calls {@code item(row)->setData(Qt::DisplayRole, QVariant(text))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_nuv_setText(int handle, int row, String text);
    /**
     * Returns {@code item(row)->data(Qt::DisplayRole).toString()}.
     * Any failure, a bad handle included, is {@code error(8)}, returning {@code null}.
     */
    public static final native String QListWidget_nuv_itemText(int handle, int row);
    /**
     * Returns the texts of all rows in order.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String[] QListWidget_nuv_itemTexts(int handle);
    /**
     * Returns the first row at or after {@code start} whose text equals {@code text}; -1 when none.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code -1}.
     */
    public static final native int QListWidget_nuv_indexOf(int handle, String text, int start);
    /**
     * When the row exists and belongs to a list widget, that widget's {@code isItemSelected(item)};
     * otherwise false.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QListWidget_nuv_isItemSelected(int handle, int row);
    /**
     * When the row exists and belongs to a list widget, the negation of {@code isItemHidden(item)};
     * otherwise true; true after a reported failure.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QListWidget_nuv_isItemVisible(int handle, int row);
    /**
     * When the row exists and belongs to a list widget, {@code setItemHidden(item, !visible)} (any
     * non-zero boolean byte counts as true); otherwise nothing.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_nuv_setItemVisible(int handle, int row, boolean visible);
    /**
     * Calls {@code takeItem(row)} and delete the taken item (none when the row does not exist).
     * Any failure, a bad handle included, is {@code error(15)}.
     */
    public static final native void QListWidget_nuv_removeIndex(int handle, int row);
    /**
     * For row = last down to first: {@code takeItem(row)} and delete it.
     * Any failure, a bad handle included, is {@code error(15)}.
     */
    public static final native void QListWidget_nuv_removeRange(int handle, int first, int last);
    /**
     * For i = count - 1 down to 0: {@code takeItem(rows[i])} and delete it; nothing when the
     * element pointer is null.
     * Any failure, a bad handle included, is {@code error(15)}.
     */
    public static final native void QListWidget_nuv_removeArray(int handle, int[] rows, int count);
    /**
     * Calls {@code doQListWidgetSelect(view, row, row, command)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_nuv_selectIndex(int handle, int row, int command);
    /**
     * Calls {@code doQListWidgetSelect(view, first, last, command)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_nuv_selectRange(int handle, int first, int last, int command);
    /**
     * Applies the selection {@code command} to each row in the first {@code count} elements of
     * {@code rows} (rows out of range are skipped), scrolling to the last one when {@code scroll}
     * is true.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_nuv_selectArray(int handle, int[] rows, int count, int command, boolean scroll);
    /**
     * Calls {@code doQListWidgetSetFocusIndex(view, row)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QListWidget_nuv_setFocusIndex(int handle, int row);
    /**
     * Returns the selected rows of {@code column}, in ascending order.
     * Any failure, a bad handle included, is {@code error(9)}, returning {@code null}.
     */
    public static final native int[] QListWidget_nuv_selectedRows(int handle, int column);

    // ---- table widget (bindings/tablewidget.cpp) ----
    /**
     * Returns a new {@code QTableWidget} without parent, then {@code setWordWrap(false)}.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_new();
    /**
     * Returns {@code rowCount()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_rowCount(int handle);
    /**
     * Returns {@code columnCount()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_columnCount(int handle);
    /**
     * Calls {@code setRowCount(rows)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_setRowCount(int handle, int rows);
    /**
     * Calls {@code setColumnCount(columns)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_setColumnCount(int handle, int columns);
    /**
     * Calls {@code insertRow(row)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_insertRow(int handle, int row);
    /**
     * Calls {@code insertColumn(column)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_insertColumn(int handle, int column);
    /**
     * Calls {@code removeRow(row)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_removeRow(int handle, int row);
    /**
     * Calls {@code removeColumn(column)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_removeColumn(int handle, int column);
    /**
     * Calls {@code clearContents()} (deletes the cell items, keeps the headers).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_clearContents(int handle);
    /**
     * Calls {@code setItem(row, column, item)}; the table takes the item over.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_setItem(int handle, int row, int column, int itemHandle);
    /**
     * Calls {@code setCellWidget(row, column, widget)}, the widget cast with the widget check (not
     * a widget gives none).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_setCellWidget(int handle, int row, int column, int widgetHandle);
    /**
     * Returns {@code row(item)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_row(int handle, int itemHandle);
    /**
     * Returns {@code column(item)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_column(int handle, int itemHandle);
    /**
     * Returns {@code itemAt(QPoint(x, y))} (viewport coordinates); 0 when none.
     * The item belongs to the table.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_itemAt(int handle, int x, int y);
    /**
     * Returns {@code visualItemRect(item)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Rectangle QTableWidget_visualItemRect(int handle, int itemHandle);
    /**
     * Returns {@code currentRow()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_currentRow(int handle);
    /**
     * Returns {@code currentColumn()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_currentColumn(int handle);
    /**
     * Calls {@code setCurrentCell(row, column)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_setCurrentCell(int handle, int row, int column);
    /**
     * Calls {@code setCurrentItem(item)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_setCurrentItem(int handle, int itemHandle);
    /**
     * Calls {@code scrollToItem(item, hint)}, hint a {@code QAbstractItemView::ScrollHint}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_scrollToItem(int handle, int itemHandle, int hint);
    /**
     * Returns {@code rowAt(1)}: the row under viewport y = 1, or -1.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_topIndex(int handle);
    /**
     * Returns {@code horizontalHeader()} (a {@code QHeaderView} handle, owned by the table).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_nuv_header(int handle);
    /**
     * Returns the horizontal header item of the column, made first when missing.
     * The item belongs to the table.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_nuv_headerItem(int handle, int column);
    /**
     * Sets the text of the column's horizontal header item, making the item first when the column
     * has none.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_nuv_setHeaderText(int handle, int column, String text);
    /**
     * Sets the icon of the column's horizontal header item ({@code 0} clears it), making the item
     * first when the column has none.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_nuv_setHeaderIcon(int handle, int column, int iconHandle);
    /**
     * The header's {@code setVisible(visible)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_nuv_setHeaderVisible(int handle, boolean horizontal, boolean visible);
    /**
     * Returns the negation of the header's {@code isHidden()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QTableWidget_nuv_headerVisible(int handle, boolean horizontal);
    /**
     * Returns the header's {@code height()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_nuv_headerHeight(int handle, boolean horizontal);
    /**
     * Returns the header's {@code sectionSize(section)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_nuv_headerSize(int handle, boolean horizontal, int section);
    /**
     * The header's {@code resizeSection(section, size)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidget_nuv_resizeHeaderSection(int handle, boolean horizontal, int section, int size);
    /**
     * Returns the distinct rows of the selected items.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QTableWidget_nuv_selectedItems(int handle);
    /**
     * Returns the number of distinct rows among the selected items.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidget_nuv_selectionCount(int handle);
    /**
     * Returns a new {@code QTableWidgetItem} of type 0 ({@code QTableWidgetItem::Type}).
     * Java owns the new item until {@link #QTableWidget_setItem} places it in a table; {@link
     * #QTableWidgetItem_delete} frees it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidgetItem_new();
    /**
     * Deletes the item (0 is allowed and does nothing); an item inside a table leaves it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_delete(int itemHandle);
    /**
     * Returns {@code flags()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidgetItem_flags(int itemHandle);
    /**
     * Calls {@code setFlags(flags)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_setFlags(int itemHandle, int flags);
    /**
     * Returns true when {@code flags()} lacks {@code Qt::ItemIsEnabled} (0x20).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QTableWidgetItem_grayed(int itemHandle);
    /**
     * Calls {@code setFlags(flags() & ~0x20)} when grayed, else `setFlags(flags().
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_nuv_setGrayed(int itemHandle, boolean grayed);
    /**
     * Returns {@code data(Qt::DisplayRole).toString()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QTableWidgetItem_text(int itemHandle);
    /**
     * Calls {@code setData(Qt::DisplayRole, QVariant(text))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_setText(int itemHandle, String text);
    /**
     * Calls {@code setData(Qt::DecorationRole, QVariant(icon))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_setIcon(int itemHandle, int iconHandle);
    /**
     * Calls {@code setData(Qt::TextAlignmentRole, QVariant(alignment))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_setTextAlignment(int itemHandle, int alignment);
    /**
     * Returns {@code data(role).toInt()}; 0 after a reported failure.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTableWidgetItem_data(int itemHandle, int role);
    /**
     * Calls {@code setData(role, QVariant(value))} (an int value).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_setData(int itemHandle, int role, int value);
    /**
     * When the item is in a table, that table's {@code isItemSelected(item)}; otherwise false.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QTableWidgetItem_isSelected(int itemHandle);
    /**
     * When the item is in a table, that table's {@code setItemSelected(item, selected)}; otherwise
     * nothing.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_setSelected(int itemHandle, boolean selected);
    /**
     * Sets the item's text colour to (red, green, blue), or back to the default colour when {@code
     * useDefault} is true.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_nuv_setForeground(int itemHandle, int red, int green, int blue, boolean useDefault);
    /**
     * Sets the item's background colour to (red, green, blue), or back to the default when {@code
     * useDefault} is true.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_nuv_setBackground(int itemHandle, int red, int green, int blue, boolean useDefault);
    /**
     * Calls {@code setData(Qt::FontRole, QVariant(font))}; with handle 0 a default-constructed
     * {@code QFont} is stored instead.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTableWidgetItem_nuv_setFont(int itemHandle, int fontHandle);

    // ---- tree widget (bindings/treewidget.cpp) ----
    /**
     * Returns a new {@code QTreeWidget} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidget_new();
    /**
     * Calls {@code clear()}, which deletes every item.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidget_clear(int handle);
    /**
     * Calls {@code setColumnCount(columns)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidget_setColumnCount(int handle, int columns);
    /**
     * Calls {@code addTopLevelItem(item)}; the tree takes the item over.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidget_addTopLevelItem(int handle, int itemHandle);
    /**
     * Calls {@code insertTopLevelItem(index, item)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidget_insertTopLevelItem(int handle, int itemHandle, int index);
    /**
     * Makes count new items and adds them.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QTreeWidget_addTopLevelItems(int handle, int count);
    /**
     * Calls {@code takeTopLevelItem(index)} and deletes the taken item with its children (nothing
     * when the index has no item).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidget_takeTopLevelItem(int handle, int index);
    /**
     * Returns {@code indexOfTopLevelItem(item)}, -1 when the item is not top-level.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidget_indexOfTopLevelItem(int handle, int itemHandle);
    /**
     * Returns {@code currentItem()}, 0 when none.
     * The item belongs to the tree.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidget_currentItem(int handle);
    /**
     * Calls {@code setCurrentItem(item)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidget_setCurrentItem(int handle, int itemHandle);
    /**
     * Returns {@code itemAt(QPoint(x, y))} (viewport coordinates), 0 when none.
     * The item belongs to the tree.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidget_itemAt(int handle, int x, int y);
    /**
     * Returns {@code indexOfTopLevelItem(itemAt(QPoint(x, y)))}: the top-level index of the item at
     * the point, -1 for a child item or empty space.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidget_nuv_rowAt(int handle, int x, int y);
    /**
     * Returns {@code visualItemRect(item)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Rectangle QTreeWidget_visualItemRect(int handle, int itemHandle);
    /**
     * Calls {@code scrollToItem(item, hint)}, hint a {@code QAbstractItemView::ScrollHint}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidget_scrollToItem(int handle, int itemHandle, int hint);
    /**
     * Returns the handles of {@code selectedItems()}, in that list's order, (an empty array when
     * nothing is selected).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QTreeWidget_selectedItems(int handle);
    /**
     * Returns the size of {@code selectedItems()}; 0 after a reported failure.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidget_nuv_selectionCount(int handle);
    /**
     * Calls {@code header()->setVisible(visible)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidget_nuv_setHeaderVisible(int handle, boolean visible);
    /**
     * Calls {@code header()->setStretchLastSection(stretch)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidget_nuv_setHeaderStretch(int handle, boolean stretch);
    /**
     * Returns the number of children of the item's parent item; takes an item handle, not a tree
     * handle.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidget_nuv_parentChildCount(int itemHandle);
    /**
     * Returns a new {@code QTreeWidgetItem} of type 0 ({@code QTreeWidgetItem::Type}), without
     * parent.
     * Java owns the new item until a tree or a parent item takes it over.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidgetItem_new();
    /**
     * Calls {@code setData(0, Qt::DisplayRole, QVariant(text))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_setText(int itemHandle, String text);
    /**
     * Calls {@code setData(0, Qt::DecorationRole, QVariant(icon))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_setIcon(int itemHandle, int iconHandle);
    /**
     * Calls {@code setFlags(flags)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_setFlags(int itemHandle, int flags);
    /**
     * Calls {@code setData(0, Qt::CheckStateRole, QVariant(state))} (an int).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_setCheckState(int itemHandle, int state);
    /**
     * Returns {@code data(0, Qt::CheckStateRole).toInt()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidgetItem_checkState(int itemHandle);
    /**
     * When the item is in a tree, that tree's {@code setItemSelected(item, selected)}; otherwise
     * nothing.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_setSelected(int itemHandle, boolean selected);
    /**
     * When the item is in a tree, that tree's {@code setItemExpanded(item, expanded)}; otherwise
     * nothing.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_setExpanded(int itemHandle, boolean expanded);
    /**
     * When the item is in a tree, that tree's {@code isItemExpanded(item)}; otherwise false.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QTreeWidgetItem_isExpanded(int itemHandle);
    /**
     * Calls {@code insertChild(index, child)}; the item takes the child over.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_insertChild(int itemHandle, int childHandle, int index);
    /**
     * Calls {@code removeChild(child)}; the child is not deleted and belongs to the Java side
     * again.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_removeChild(int itemHandle, int childHandle);
    /**
     * Returns {@code indexOfChild(child)} (after the item's pending sort), -1 when it is not a
     * child.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidgetItem_indexOfChild(int itemHandle, int childHandle);
    /**
     * Makes count new items and adds them as children.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QTreeWidgetItem_addChildren(int itemHandle, int count);
    /**
     * Sets the item's text colour to (red, green, blue), or back to the default colour when {@code
     * useDefault} is true.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_nuv_setForeground(int itemHandle, int red, int green, int blue, boolean useDefault);
    /**
     * Sets the item's background colour to (red, green, blue), or back to the default when {@code
     * useDefault} is true.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_nuv_setBackground(int itemHandle, int red, int green, int blue, boolean useDefault);
    /**
     * Calls {@code setData(0, Qt::FontRole, QVariant(font))}; with handle 0 a default-constructed
     * {@code QFont} is stored instead.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTreeWidgetItem_nuv_setFont(int itemHandle, int fontHandle);
    /**
     * Returns the address of the two items' common parent when both have the same parent (0 when
     * both have none), otherwise -1.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTreeWidgetItem_nuv_isSameParent(int itemHandle, int otherHandle);

    // ---- text input: line and text editors, validators, input contexts (bindings/lineedit.cpp, bindings/textedit.cpp, bindings/validator.cpp, bindings/inputcontext.cpp) ----
    /**
     * Returns {@code new QLineEdit} without parent; returns its handle.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLineEdit_new();
    /**
     * Returns {@code text()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QLineEdit_text(int handle);
    /**
     * Calls {@code setText(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_setText(int handle, String text);
    /**
     * Calls {@code insert(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_insert(int handle, String text);
    /**
     * Returns {@code selectedText()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QLineEdit_selectedText(int handle);
    /**
     * Calls {@code cut()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_cut(int handle);
    /**
     * Calls {@code copy()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_copy(int handle);
    /**
     * Calls {@code selectAll()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_selectAll(int handle);
    /**
     * Calls {@code end(mark)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_end(int handle, boolean mark);
    /**
     * Returns {@code cursorPosition()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLineEdit_cursorPosition(int handle);
    /**
     * Calls {@code setCursorPosition(position)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_setCursorPosition(int handle, int position);
    /**
     * Returns {@code selectionStart()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLineEdit_selectionStart(int handle);
    /**
     * Calls {@code setSelection(start, length)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_setSelection(int handle, int start, int length);
    /**
     * Returns {@code maxLength()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLineEdit_maxLength(int handle);
    /**
     * Calls {@code setMaxLength(length)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_setMaxLength(int handle, int length);
    /**
     * Returns {@code echoMode()} as its {@code QLineEdit::EchoMode} value.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLineEdit_echoMode(int handle);
    /**
     * Calls {@code setEchoMode(mode)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_setEchoMode(int handle, int mode);
    /**
     * Returns {@code isReadOnly()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QLineEdit_isReadOnly(int handle);
    /**
     * Calls {@code setReadOnly(readOnly)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_setReadOnly(int handle, boolean readOnly);
    /**
     * Calls {@code setFrame(frame)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_setFrame(int handle, boolean frame);
    /**
     * Calls {@code setAlignment(alignment)} ({@code Qt::Alignment} flags).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_setAlignment(int handle, int alignment);
    /**
     * Calls {@code setValidator(validator cast to QValidator)}; 0 removes the validator.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLineEdit_setValidator(int handle, int validator);
    /**
     * The widget's style's {@code pixelMetric(QStyle::PM_DefaultFrameWidth)} (value 5), asked with
     * no style option and no widget; 0 if the widget has no style.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLineEdit_nuv_getBorderWidth(int handle);
    /**
     * Returns the preferred size (width, height) of the editor's client area for its current text.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QLineEdit_nuv_preferredClientSize(int handle);
    /**
     * Returns {@code new QTextEdit} without parent; returns its handle.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTextEdit_new();
    /**
     * Calls {@code setPlainText(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_setPlainText(int handle, String text);
    /**
     * Calls {@code setHtml(html)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_setHtml(int handle, String html);
    /**
     * Calls {@code insertPlainText(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_insertPlainText(int handle, String text);
    /**
     * Returns {@code document()->toPlainText()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QTextEdit_toPlainText(int handle);
    /**
     * Takes {@code textCursor()}, moves it to {@code QTextCursor::End}, inserts {@code text} there
     * with {@code insertText} (as plain text, no new paragraph is started), and makes it the
     * editor's cursor with {@code setTextCursor}; the caret ends after the appended text.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_nuv_append(int handle, String text);
    /**
     * Calls {@code copy()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_copy(int handle);
    /**
     * Calls {@code cut()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_cut(int handle);
    /**
     * Returns {@code isReadOnly()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QTextEdit_isReadOnly(int handle);
    /**
     * Calls {@code setReadOnly(readOnly)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_setReadOnly(int handle, boolean readOnly);
    /**
     * Calls {@code setLineWrapMode(mode)} ({@code QTextEdit::LineWrapMode}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_setLineWrapMode(int handle, int mode);
    /**
     * Calls {@code setAlignment(alignment)} ({@code Qt::Alignment} flags).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_setAlignment(int handle, int alignment);
    /**
     * Calls {@code ensureCursorVisible()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_ensureCursorVisible(int handle);
    /**
     * Returns {@code cursorRect()} (viewport coordinates) as a Java rectangle.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Rectangle QTextEdit_cursorRect(int handle);
    /**
     * Returns {@code textCursor().position()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTextEdit_nuv_getCaretPosition(int handle);
    /**
     * On a copy of {@code textCursor()}: {@code setPosition(position, moveAnchor ?
     * QTextCursor::MoveAnchor : QTextCursor::KeepAnchor)}, then {@code setTextCursor}. With {@code
     * moveAnchor} false the selection extends from the old anchor to {@code position}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_nuv_setCursorPosition(int handle, int position, boolean moveAnchor);
    /**
     * Returns {@code textCursor().selectionStart()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTextEdit_nuv_selectionStart(int handle);
    /**
     * Returns {@code textCursor().selectionEnd()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTextEdit_nuv_selectionEnd(int handle);
    /**
     * On a copy of {@code textCursor()}: {@code select(QTextCursor::Document)}, then {@code
     * setTextCursor}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_nuv_selectAll(int handle);
    /**
     * On a copy of {@code textCursor()}: {@code clearSelection()}, then {@code setTextCursor}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_nuv_clearSelection(int handle);
    /**
     * Returns {@code textCursor().selectedText()} with every U+2029 (paragraph separator) replaced
     * by "\n".
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QTextEdit_nuv_getSelectionText(int handle);
    /**
     * On a copy of {@code textCursor()}: {@code movePosition(QTextCursor::End)} (move anchor, one
     * step), then {@code position()}: the position of the document end.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTextEdit_nuv_getCharCount(int handle);
    /**
     * Number of visual lines of the document; 0 if the editor has no document.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTextEdit_nuv_getLineCount(int handle);
    /**
     * Returns 0-based visual line number of the caret.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTextEdit_nuv_getCaretLineNumber(int handle);
    /**
     * Returns 0-based number of the first visual line shown at the top of the viewport.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTextEdit_nuv_getTopIndex(int handle);
    /**
     * Scrolls so that visual line {@code index} is at the top.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_nuv_setTopIndex(int handle, int index);
    /**
     * Height of the first line of the caret's block.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QTextEdit_nuv_getLineHeight(int handle);
    /**
     * Returns the size (width, height) of the document laid out for the width {@code wHint}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QTextEdit_nuv_preferredClientSize(int handle, int wHint);
    /**
     * Calls {@code setFontUnderline(true)}, then {@code setTextColor} with the color of the editor
     * palette's brush for group {@code QPalette::Current} and role {@code QPalette::Link} (group 4,
     * role 14). Both apply to the current character format (the selection, or the text typed next).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_nuv_setHref(int handle);
    /**
     * Builds an empty {@code QTextCharFormat}, sets its font capitalization to {@code
     * capitalization} ({@code QFont::Capitalization} value, stored as the format property {@code
     * QTextFormat::FontCapitalization}) and merges it with {@code mergeCurrentCharFormat}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QTextEdit_nuv_setCapitalization(int handle, int capitalization);
    /**
     * If {@code text} is null or empty: true. Otherwise calls the validator's virtual {@code
     * validate(text, pos)} with {@code pos} = 0 and returns true only for {@code
     * QValidator::Acceptable} (2); {@code QValidator::Intermediate} and {@code QValidator::Invalid}
     * give false.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QValidator_validate(int handle, String text);
    /**
     * Returns {@code new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp),
     * parent)}; {@code parent} is cast to {@code QObject} (0 gives none). Returns its handle.
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QRegExpValidator_new(int parent, String pattern);
    /**
     * The key of the first input-method plug-in that serves {@code language}, or null.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QInputContextFactory_nuv_key(String language);
    /**
     * Returns {@code QInputContextFactory::create(key, parent)}; {@code parent} is used unconverted
     * as a {@code QObject} pointer. Returns the new input context's handle, or 0 when no plug-in
     * has that key.
     * The input context belongs to {@code parent} when it has one, otherwise to Java ({@link
     * #QObject_delete}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QInputContextFactory_create(String key, int parent);

    // ---- buttons, sliders, progress bars, labels, combo boxes (bindings/button.cpp, bindings/slider.cpp, bindings/progressbar.cpp, bindings/label.cpp, bindings/combobox.cpp) ----
    /**
     * Returns {@code new QPushButton} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QPushButton_new();
    /**
     * Returns {@code new QCheckBox} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QCheckBox_new();
    /**
     * Returns {@code new QRadioButton} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QRadioButton_new();
    /**
     * Returns {@code isDefault()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QPushButton_isDefault(int handle);
    /**
     * Calls {@code setDefault(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QPushButton_setDefault(int handle, boolean on);
    /**
     * Calls {@code setFlat(flat)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QPushButton_setFlat(int handle, boolean flat);
    /**
     * Returns {@code text()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QAbstractButton_text(int handle);
    /**
     * Calls {@code setText(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractButton_setText(int handle, String text);
    /**
     * Calls {@code setIcon(*icon)}; {@code icon} is a {@code QIcon} handle and must be valid; an
     * empty icon clears.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractButton_setIcon(int handle, int icon);
    /**
     * Calls {@code setIconSize(QSize(width, height))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractButton_setIconSize(int handle, int width, int height);
    /**
     * Calls {@code click()} (emits the button's signals as a user click would).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractButton_click(int handle);
    /**
     * Returns {@code isChecked()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QAbstractButton_isChecked(int handle);
    /**
     * Calls {@code setChecked(checked)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractButton_setChecked(int handle, boolean checked);
    /**
     * Calls {@code setCheckable(checkable)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractButton_setCheckable(int handle, boolean checkable);
    /**
     * Calls {@code setAutoExclusive(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractButton_setAutoExclusive(int handle, boolean on);
    /**
     * Returns {@code new QSlider} without parent (Qt's default orientation).
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QSlider_new();
    /**
     * Calls {@code setOrientation(orientation)} ({@code Qt::Orientation}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QSlider_setOrientation(int handle, int orientation);
    /**
     * Returns {@code value()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractSlider_value(int handle);
    /**
     * Returns {@code value()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QSlider_value(int handle);
    /**
     * Calls {@code setValue(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractSlider_setValue(int handle, int value);
    /**
     * Calls {@code setValue(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QSlider_setValue(int handle, int value);
    /**
     * Returns {@code minimum()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractSlider_minimum(int handle);
    /**
     * Returns {@code minimum()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QSlider_minimum(int handle);
    /**
     * Calls {@code setMinimum(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractSlider_setMinimum(int handle, int value);
    /**
     * Calls {@code setMinimum(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QSlider_setMinimum(int handle, int value);
    /**
     * Returns {@code maximum()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractSlider_maximum(int handle);
    /**
     * Returns {@code maximum()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QSlider_maximum(int handle);
    /**
     * Calls {@code setMaximum(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractSlider_setMaximum(int handle, int value);
    /**
     * Calls {@code setMaximum(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QSlider_setMaximum(int handle, int value);
    /**
     * Returns {@code singleStep()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractSlider_singleStep(int handle);
    /**
     * Returns {@code singleStep()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QSlider_singleStep(int handle);
    /**
     * Calls {@code setSingleStep(step)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractSlider_setSingleStep(int handle, int step);
    /**
     * Calls {@code setSingleStep(step)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QSlider_setSingleStep(int handle, int step);
    /**
     * Returns {@code pageStep()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractSlider_pageStep(int handle);
    /**
     * Returns {@code pageStep()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QSlider_pageStep(int handle);
    /**
     * Calls {@code setPageStep(step)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractSlider_setPageStep(int handle, int step);
    /**
     * Calls {@code setPageStep(step)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QSlider_setPageStep(int handle, int step);
    /**
     * Returns {@code new QProgressBar} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QProgressBar_new();
    /**
     * Calls {@code setMinimum(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressBar_setMinimum(int handle, int value);
    /**
     * Calls {@code setMaximum(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressBar_setMaximum(int handle, int value);
    /**
     * Calls {@code setValue(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressBar_setValue(int handle, int value);
    /**
     * Calls {@code setOrientation(orientation)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressBar_setOrientation(int handle, int orientation);
    /**
     * Calls {@code setTextVisible(false)}; there is no way back to a visible text through this
     * interface.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressBar_setTextInVisible(int handle);
    /**
     * Returns {@code new QLabel} without parent and with no window flags.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLabel_new();
    /**
     * Returns {@code text()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QLabel_text(int handle);
    /**
     * Calls {@code setText(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLabel_setText(int handle, String text);
    /**
     * If {@code pixmap} is not 0 it is a {@code QPixmap} handle: {@code setPixmap(*pixmap)} (Qt
     * copies it); if 0, {@code setPixmap(QPixmap())}, which removes the picture.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLabel_setPixmap(int handle, int pixmap);
    /**
     * Calls {@code setAlignment(alignment)} ({@code Qt::Alignment} flags).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLabel_setAlignment(int handle, int alignment);
    /**
     * Calls {@code setWordWrap(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLabel_setWordWrap(int handle, boolean on);
    /**
     * Calls {@code setTextInteractionFlags(flags)} ({@code Qt::TextInteractionFlags}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLabel_setTextInteractionFlags(int handle, int flags);
    /**
     * Calls {@code setOpenExternalLinks(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLabel_setOpenExternalLinks(int handle, boolean on);
    /**
     * Calls {@code setBuddy(buddy)}; {@code 0} or a handle that is not a widget clears the buddy.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLabel_setBuddy(int handle, int buddy);
    /**
     * Returns {@code new QComboBox} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QComboBox_new();
    /**
     * Returns {@code count()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QComboBox_count(int handle);
    /**
     * Calls {@code clear()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_clear(int handle);
    /**
     * Returns {@code currentIndex()} (-1 when there is no current item).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QComboBox_currentIndex(int handle);
    /**
     * Calls {@code setCurrentIndex(index)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_setCurrentIndex(int handle, int index);
    /**
     * Returns {@code itemText(index)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QComboBox_itemText(int handle, int index);
    /**
     * Calls {@code setItemText(index, text)}. Note the order: the text comes before the index.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_setItemText(int handle, String text, int index);
    /**
     * Inserts an item with {@code text} before {@code index} (an index out of range appends it).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_insertItem(int handle, String text, int index);
    /**
     * Calls {@code removeItem(index)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_removeItem(int handle, int index);
    /**
     * Returns {@code findText(text)} with Qt's default match flags (exact, case-sensitive; {@code
     * Qt::MatchCaseSensitive}, value 16) on the display role; -1 if not found.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QComboBox_findText(int handle, String text);
    /**
     * Calls {@code setEditable(editable)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_setEditable(int handle, boolean editable);
    /**
     * Calls {@code setInsertPolicy(policy)} ({@code QComboBox::InsertPolicy}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_setInsertPolicy(int handle, int policy);
    /**
     * Calls {@code setSizeAdjustPolicy(policy)} ({@code QComboBox::SizeAdjustPolicy}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_setSizeAdjustPolicy(int handle, int policy);
    /**
     * Returns {@code maxVisibleItems()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QComboBox_maxVisibleItems(int handle);
    /**
     * Calls {@code setMaxVisibleItems(count)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_setMaxVisibleItems(int handle, int count);
    /**
     * Handle of {@code lineEdit()} (0 when the combo box is not editable).
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QComboBox_lineEdit(int handle);
    /**
     * Handle of {@code view()}, the pop-up's item view.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QComboBox_view(int handle);
    /**
     * Calls {@code setCurrentIndex(-1)}: no item is current.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_nuv_deselect(int handle);
    /**
     * Replaces all items of the combo box with {@code items}, in order.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_nuv_setItems(int handle, String[] items);
    /**
     * Calls {@code setCurrentIndex(-1)}, then {@code lineEdit()->setText(text)}. Only for editable
     * combo boxes.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QComboBox_nuv_setText(int handle, String text);
    /**
     * Of the combo box's line edit: x = {@code selectionStart()}, or {@code cursorPosition()} when
     * there is no selection ({@code selectionStart()} is -1); y = {@code cursorPosition()}. Only
     * for editable combo boxes.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Point QComboBox_nuv_getSelection(int handle);
    /**
     * Returns {@code lineEdit()->sizeHint().height()}. Only for editable combo boxes.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QComboBox_nuv_getTextHeight(int handle);
    /**
     * Returns {@code view()->sizeHintForRow(0)}: the height of the first row of the pop-up list.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QComboBox_nuv_getItemHeight(int handle);

    // ---- the library's time editors (bindings/datetimeedit.cpp) ----
    /**
     * Returns the handle of a new {@code QDateTimeEdit} without parent, its {@code Qt::TimeSpec} set
     * to {@code Qt::UTC}.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QDateTimeEdit_new();
    /**
     * Calls {@code setDisplayFormat(format)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QDateTimeEdit_setDisplayFormat(int edit, String format);
    /**
     * Returns {@code sectionCount()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QDateTimeEdit_sectionCount(int edit);
    /**
     * Returns {@code currentSectionIndex()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QDateTimeEdit_currentSectionIndex(int edit);
    /**
     * Calls {@code setCalendarPopup(popup)}; any nonzero value counts as true.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QDateTimeEdit_setCalendarPopup(int edit, boolean popup);
    /**
     * Returns the handle of {@code calendarWidget()}.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QDateTimeEdit_calendarWidget(int edit);
    /**
     * Values are year, month, day, hour, minute, second; {@code setDateTime} with that date and
     * time (milliseconds 0) in {@code Qt::UTC}; a null array does nothing.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QDateTimeEdit_nuv_setDateTime(int edit, int[] values);
    /**
     * Values are year, month, day; {@code setDate} with that date; a null array does nothing.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QDateTimeEdit_nuv_setDate(int edit, int[] values);
    /**
     * Values are hour, minute, second; {@code setTime} with that time (milliseconds 0); a null
     * array does nothing.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QDateTimeEdit_nuv_setTime(int edit, int[] values);
    /**
     * Returns a new Java int array of 6 values: year, month, day, hour, minute, second of {@code
     * dateTime()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native int[] QDateTimeEdit_nuv_dateTime(int edit);
    /**
     * Returns the handle of a new {@code QNuvTimeEdit} set up for the type.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QNuvTimeEdit_nuv_new(int type);
    /**
     * Calls {@code setTextVisible(visible)}; any nonzero value counts as true.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QNuvTimeEdit_nuv_setTextVisible(int edit, boolean visible);
    /**
     * Returns {@code textLength()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QNuvTimeEdit_textLength(int edit);
    /**
     * Returns {@code cursorPosition()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QNuvTimeEdit_cursorPosition(int edit);
    /**
     * Returns the handle of {@code editor()}.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QNuvTimeEdit_editor(int edit);
    /**
     * Returns the handle of a new {@code QOffsetTimeEdit} without parent.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QOffsetTimeEdit_new();
    /**
     * Returns {@code getOffset()} in seconds.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QOffsetTimeEdit_offset(int edit);
    /**
     * Calls {@code setOffset(seconds)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QOffsetTimeEdit_setOffset(int edit, int seconds);
    /**
     * Calls {@code setMinimum(seconds)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QOffsetTimeEdit_setMinimum(int edit, int seconds);
    /**
     * Calls {@code setMaximum(seconds)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QOffsetTimeEdit_setMaximum(int edit, int seconds);

    // ---- layouts and containers (bindings/layout.cpp, bindings/qframe.cpp, bindings/mainwindow.cpp, bindings/scrollarea.cpp, bindings/desktopwidget.cpp) ----
    /**
     * Returns the handle of a new {@code QVBoxLayout} with the given parent widget (none for 0);
     * with a parent the layout is installed on it.
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QVBoxLayout_new(int parent);
    /**
     * Calls {@code addWidget(widget)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLayout_addWidget(int layout, int widget);
    /**
     * Calls {@code setMenuBar(widget)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLayout_setMenuBar(int layout, int widget);
    /**
     * Calls {@code setSpacing(spacing)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLayout_setSpacing(int layout, int spacing);
    /**
     * Calls {@code setContentsMargins(left, top, right, bottom)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLayout_setContentsMargins(int layout, int left, int top, int right, int bottom);
    /**
     * Calls {@code setSizeConstraint(QLayout::SizeConstraint(constraint))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLayout_setSizeConstraint(int layout, int constraint);
    /**
     * Returns {@code sizeConstraint()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLayout_sizeConstraint(int layout);
    /**
     * Calls {@code update()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLayout_update(int layout);
    /**
     * Returns {@code activate()}: true when the layout was redone.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QLayout_activate(int layout);
    /**
     * Returns the handle of {@code new QFrame} without parent and with no window flags.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFrame_new();
    /**
     * Calls {@code setFrameStyle(style)} (shape and shadow combined).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFrame_setFrameStyle(int frame, int style);
    /**
     * Returns {@code frameShape()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code -1}.
     */
    public static final native int QFrame_frameShape(int frame);
    /**
     * Calls {@code setLineWidth(width)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QFrame_setLineWidth(int frame, int width);
    /**
     * Returns {@code frameWidth()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code -1}.
     */
    public static final native int QFrame_frameWidth(int frame);
    /**
     * Returns the handle of {@code new QMainWindow(parent, Qt::WindowFlags(flags))}.
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QMainWindow_new(int parent, int flags);
    /**
     * Calls {@code setCentralWidget(widget)}; the window takes ownership of the widget.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QMainWindow_setCentralWidget(int window, int widget);
    /**
     * Calls {@code setMenuBar(menuBar)}; the window takes ownership of the menu bar.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QMainWindow_setMenuBar(int window, int menuBar);
    /**
     * Returns the handle of a new {@code QScrollArea} with the given parent widget (none for 0).
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QScrollArea_new(int parent);
    /**
     * Returns the handle of {@code viewport()}.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractScrollArea_viewPort(int area);
    /**
     * Returns the handle of {@code horizontalScrollBar()}.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractScrollArea_horizontalScrollBar(int area);
    /**
     * Returns the handle of {@code verticalScrollBar()}.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractScrollArea_verticalScrollBar(int area);
    /**
     * Calls {@code setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(policy))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractScrollArea_setHorizontalScrollBarPolicy(int area, int policy);
    /**
     * Calls {@code setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(policy))}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractScrollArea_setVerticalScrollBarPolicy(int area, int policy);
    /**
     * Returns the handle of {@code cornerWidget()} or 0.
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QAbstractScrollArea_cornerWidget(int area);
    /**
     * Calls {@code setCornerWidget(widget)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QAbstractScrollArea_setCornerWidget(int area, int widget);
    /**
     * Returns {@code value()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QScrollBar_value(int scrollBar);
    /**
     * Calls {@code setValue(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QScrollBar_setValue(int scrollBar, int value);
    /**
     * Returns {@code numScreens()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QDesktopWidget_numScreens(int desktop);
    /**
     * Returns the handle of the widget that {@code screen(screen)} returns (the screen's root
     * widget).
     * The object is not Java's to delete; the handle names it while it lives.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QDesktopWidget_screen(int desktop, int screen);
    /**
     * Returns {@code screenGeometry(screen)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Rectangle QDesktopWidget_screenGeometry(int desktop, int screen);
    /**
     * Returns {@code availableGeometry(screen)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native org.vantor.nuv.graphics.Rectangle QDesktopWidget_availableGeometry(int desktop, int screen);

    // ---- dialogs (bindings/dialogs.cpp, bindings/progressdialog.cpp) ----
    /**
     * Runs a modal message box with the given icon, title, text and standard buttons; returns the
     * standard button that closed it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QMessageBox_nuv_exec(int icon, String title, String text, int buttons, int parent, int modality, String dialogID, int layoutDirection);
    /**
     * Shows a modal message box without buttons that closes itself after 3 seconds, or on the first
     * key press or mouse-button release.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QMessageBox_nuv_execTimer(int icon, String title, String text, int parent, String dialogID, int layoutDirection, int modality, int iconPixmap);
    /**
     * Runs a modal file dialog that opens one existing file. Returns the chosen paths followed by
     * the name filter that was active, or {@code null} when the dialog is cancelled.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String[] QFileDialog_nuv_getOpenFileName(int parent, String title, String directory, String filter, String selectedFilter, String dialogID, int layoutDirection);
    /**
     * Runs a modal file dialog that opens one or more existing files. Returns the chosen paths
     * followed by the name filter that was active, or {@code null} when the dialog is cancelled.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String[] QFileDialog_nuv_getOpenFileNames(int parent, String title, String directory, String filter, String selectedFilter, String dialogID, int layoutDirection);
    /**
     * Runs a modal file dialog that chooses a file name to save to (no overwrite confirmation).
     * Returns the chosen paths followed by the name filter that was active, or {@code null} when
     * the dialog is cancelled.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String[] QFileDialog_nuv_getSaveFileName(int parent, String title, String directory, String filter, String selectedFilter, String dialogID, int layoutDirection);
    /**
     * File mode {@code DirectoryOnly}, accept mode {@code AcceptOpen}, no name filter. Returns the
     * first entry of {@code selectedFiles()} as a Java string; null if not accepted or if the list
     * is empty.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QFileDialog_nuv_getOpenDirectoryName(int parent, String title, String directory, String dialogID, int layoutDirection);
    /**
     * Returns the handle of a new {@code QFont} that holds {@code selectedFont()}, or 0.
     * Java owns the new font and frees it with {@link #QFont_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QFontDialog_nuv_getFont(int parent, String title, String family, int pointSize, int weight, boolean italic, String dialogID);
    /**
     * Runs a modal colour dialog that starts at {@code initialColor}; returns a new {@code QColor}
     * holding the chosen colour, or {@code 0} when the dialog is cancelled.
     * Java owns the new colour and frees it with {@link #QColor_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QColorDialog_getColor(int initialColor, int parent, String dialogID);
    /**
     * Text input dialog; returns {@code textValue()}, or null.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QInputDialog_nuv_getText(int parent, String title, String label, int echoMode, String text, String dialogID);
    /**
     * Number input dialog; returns the chosen value as text with {@code decimals} digits after the
     * point, or null.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QInputDialog_nuv_getDouble(int parent, String title, String label, double min, double max, double value, int decimals, String dialogID);
    /**
     * Rejects the running dialogs that are children of {@code parent} (all of them, or those whose
     * dialog identifier is {@code dialogID}).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QDialog_nuv_closeDialogs(int parent, String dialogID);
    /**
     * Creates a {@code QProgressDialog} on the heap with parent {@code parent} (widget check; else
     * none) and window flags {@code Qt::ToolTip} (value 13). If {@code defaultBar} is false, a
     * {@code QTaskTipBar} is created as a child of the dialog and installed with {@code setBar}; if
     * true, the dialog keeps its own default bar. Returns the dialog's handle. The dialog belongs
     * to its parent, or to Java, which deletes it through the object methods.
     * The dialog belongs to its parent when it has one, otherwise to Java, which deletes it with
     * {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QProgressDialog_nuv_new(int parent, boolean defaultBar);
    /**
     * Calls {@code setLabelText(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressDialog_setLabelText(int handle, String text);
    /**
     * Calls {@code setCancelButton(button cast to QPushButton)}; a 0 handle removes the cancel
     * button.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressDialog_setCancelButton(int handle, int button);
    /**
     * Calls {@code setBar(bar cast to QProgressBar)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressDialog_setBar(int handle, int bar);
    /**
     * Calls {@code setValue(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressDialog_setValue(int handle, int value);
    /**
     * Calls {@code setMinimum(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressDialog_setMinimum(int handle, int value);
    /**
     * Calls {@code setMaximum(value)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressDialog_setMaximum(int handle, int value);
    /**
     * Calls {@code setAutoReset(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressDialog_setAutoReset(int handle, boolean on);
    /**
     * Calls {@code setAutoClose(on)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QProgressDialog_setAutoClose(int handle, boolean on);
    /**
     * Returns {@code value()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QProgressDialog_value(int handle);
    /**
     * Returns {@code minimum()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QProgressDialog_minimum(int handle);
    /**
     * Returns {@code maximum()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QProgressDialog_maximum(int handle);
    /**
     * Converts {@code text} to an 8-bit string with {@code QString::toAscii()} and returns {@code
     * QDialogButtonBox::tr} of it (translation context of the dialog button box, no disambiguation
     * comment) as a Java string. The Java side uses it to obtain the translated texts of Qt's
     * standard buttons.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QDialogButtonBox_tr(String text);

    // ---- desktop services: clipboard, URLs, tray icon, web view, locale, translations (bindings/clipboard.cpp, bindings/systemtray.cpp, bindings/webview.cpp, bindings/locale.cpp) ----
    // The web view natives run on QtWebEngine (or QtWebKit, a build choice on Qt 5), loaded by
    // the first QWebView_new. The engine replaces a JVM signal handler (QtWebEngine SIGPIPE,
    // QtWebKit SIGUSR2): a JVM that makes web views needs the JDK's libjsig.so preloaded (see
    // the README). A JVM that makes none never loads the engine.
    /**
     * Calls {@code clear(QClipboard::Clipboard)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QClipboard_clear();
    /**
     * Returns {@code text(QClipboard::Clipboard)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QClipboard_text();
    /**
     * Returns {@code mimeData(QClipboard::Clipboard)->formats()}: the MIME types currently offered.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String[] QClipboard_nuv_formats();
    /**
     * Returns {@code mimeData(QClipboard::Clipboard)->data(mimeType)} as a Java byte array; empty
     * when the type is not offered.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native byte[] QClipboard_mimeData(String mimeType);
    /**
     * Creates a new {@code QMimeData}, stores {@code data} under {@code mimeType} with {@code
     * setData}, and hands it to {@code setMimeData(mimeData, QClipboard::Clipboard)}; the clipboard
     * takes ownership and replaces whatever it held. One call sets exactly one format.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QClipboard_setMimeData(String mimeType, byte[] data);
    /**
     * Returns {@code QDesktopServices::openUrl(QUrl(url))}; true if the desktop accepted it.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QDesktopServices_openUrl(String url);
    /**
     * Returns {@code QSystemTrayIcon::isSystemTrayAvailable()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QSystemTrayIcon_isSystemTrayAvailable();
    /**
     * Returns {@code new QSystemTrayIcon(parent)}; {@code parent} is cast to {@code QObject} (0
     * gives none).
     * The new object belongs to its parent when it has one, otherwise to Java, which deletes it
     * with {@link #QObject_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QSystemTrayIcon_new(int parent);
    /**
     * Calls {@code setIcon(*icon)}; {@code icon} is a {@code QIcon} handle and must be valid.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QSystemTrayIcon_setIcon(int handle, int icon);
    /**
     * Calls {@code setToolTip(text)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QSystemTrayIcon_setToolTip(int handle, String text);
    /**
     * Calls {@code setVisible(visible)}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QSystemTrayIcon_setVisible(int handle, boolean visible);
    /**
     * Returns {@code isVisible()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QSystemTrayIcon_isVisible(int handle);
    /**
     * Returns a new web view without parent ({@code QWebEngineView}, or {@code QWebView} on
     * QtWebKit). The first call loads the engine's library, which sits beside this library.
     * Java owns the new object and deletes it with {@link #QObject_delete}.
     * <p>QtWebEngine starts once per process: in an application made after the one that made
     * the first web view has gone, this is refused with {@code error(1)} (the application works on
     * otherwise). As root, QtWebEngine's sandbox cannot run and the library never turns it off:
     * unless {@code QTWEBENGINE_DISABLE_SANDBOX=1} is set, this is refused with {@code error(1)}.
     * Each refusal writes its reason through Qt's message output.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QWebView_new();
    /**
     * Calls {@code setUrl(QUrl(url))}: starts loading.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWebView_setUrl(int handle, String url);
    /**
     * Returns {@code url().toString()} with no formatting options; "" while the view shows what
     * {@link #QWebView_setHtml} gave.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QWebView_url(int handle);
    /**
     * Calls {@code setHtml(html, QUrl())}: no base URL, so relative references do not resolve.
     * The page adds no history entry (the history queries and back/forward skip it) and may be
     * of any size. On QtWebEngine it is served under a URL of the library's own, which the
     * {@code urlChanged} and {@code titleChanged} signals may carry.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWebView_setHtml(int handle, String html);
    /**
     * Calls {@code back()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWebView_back(int handle);
    /**
     * Calls {@code forward()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWebView_forward(int handle);
    /**
     * Calls {@code reload()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWebView_reload(int handle);
    /**
     * Calls {@code stop()}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QWebView_stop(int handle);
    /**
     * Returns {@code history()->canGoBack()}; false if the view has no history object.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWebView_nuv_canGoBack(int handle);
    /**
     * Returns {@code history()->canGoForward()}; false if there is no history object.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWebView_nuv_canGoForward(int handle);
    /**
     * If there is a history and {@code canGoBack()}: {@code
     * history()->backItem().url().toString()}; otherwise null.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QWebView_nuv_backUrl(int handle);
    /**
     * If there is a history and {@code canGoForward()}: {@code
     * history()->forwardItem().url().toString()}; otherwise null.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String QWebView_nuv_forwardUrl(int handle);
    /**
     * Runs {@code script} in the page and returns the result converted to a boolean: false for
     * a script with no value (an assignment) and for a syntax error.
     * <p>QtWebEngine answers only asynchronously, so the call waits for the answer in a local
     * event loop: no user input is delivered meanwhile, but timers and posted events are, and
     * they reach Java's {@code eventProcess} during this call. A callback may delete the view
     * meanwhile: its handle is stale from then on, and the view itself goes when this call
     * returns. An answer that takes more than 5 seconds is given up on: the call returns false.
     * On QtWebKit the call returns at once and nothing runs meanwhile.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code false}.
     */
    public static final native boolean QWebView_nuv_evaluateJavaScript(int handle, String script);
    /**
     * A new {@code QLocale} holding {@code QLocale::system()}.
     * Java owns the new locale and frees it with {@link #QLocale_delete}.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLocale_system();
    /**
     * Returns {@code language()} ({@code QLocale::Language} value).
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code 0}.
     */
    public static final native int QLocale_language(int handle);
    /**
     * Deletes the object.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory).
     */
    public static final native void QLocale_delete(int handle);
    /**
     * One of three fixed texts, translated through Qt's translation system.
     * Failure: {@code error(1)}, also for a bad handle ({@code error(2)} when out of memory),
     * returning {@code null}.
     */
    public static final native String Qt_tr(int id);
}
