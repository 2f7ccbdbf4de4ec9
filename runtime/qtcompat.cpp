#include "runtime/qtcompat.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <climits>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <glib.h>
#else
#include <QX11Info>
#endif

#include "runtime/jniutils.h"
#include "runtime/nuvapplication.h"
#include "runtime/x11.h"

namespace Java { namespace Arvel { namespace qtcompat {

void processEvents(int flags)
{
    const bool deferred = flags & DeferredDeletionFlag;
    QCoreApplication::processEvents(QEventLoop::ProcessEventsFlags(flags & ~DeferredDeletionFlag));
    // Qt 5 runs a deleteLater() made outside any delivery only from sendPostedEvents; at the
    // top of the loop (no callback running, nothing being delivered) that is safe.
    NuvApplication* app = NuvApplication::instance();
    // Read after the events have run, since one may have ended the application. Inside a delivery
    // or Java callback, a deletion could destroy an object still in use further up the stack, so
    // there only the flag forces it.
    const bool topLevel = app && !app->receiving()
                          && (!app->jniUtils() || app->jniUtils()->javaCallbackCount() == 0);
    if (deferred || topLevel)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void syncX()
{
    x11::sync();
}

void waitForWindowManager(QWidget* widget)
{
    if (!widget || !widget->isWindow() || !widget->isVisible()) return;
    QElapsedTimer timer;
    timer.start();
    // Gives up after about two seconds if no expose arrives; user input stays queued meanwhile.
    while (timer.elapsed() < 2000) {
        QWindow* window = widget->windowHandle();
        if (window && window->isExposed()) break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    syncX();
}

Qt::ConnectionType connectionType(int qt4Type)
{
    // The unique bit is split off so the base type can be compared: 4 with the bit set becomes
    // blocking queued, still unique.
    const int unique = qt4Type & Qt::UniqueConnection;
    int type = qt4Type & ~Qt::UniqueConnection;
    if (type == 3) type = Qt::AutoConnection;
    else if (type == 4) type = Qt::BlockingQueuedConnection;
    else if (type < 0 || type > 4) type = Qt::AutoConnection;
    return Qt::ConnectionType(type | unique);
}

QStyle::StandardPixmap standardPixmap(int qt4Value)
{
    constexpr int Qt4FileIcon = 24, Qt4MediaVolumeMuted = 68;
    static_assert(QStyle::SP_FileIcon == Qt4FileIcon + 1 && QStyle::SP_MediaVolumeMuted == Qt4MediaVolumeMuted + 1);
    // 24 becomes 25 and 68 becomes 69, while 23 stays.
    if (qt4Value >= Qt4FileIcon && qt4Value <= Qt4MediaVolumeMuted) return QStyle::StandardPixmap(qt4Value + 1);
    return QStyle::StandardPixmap(qt4Value);
}

QPoint mousePosition(const QMouseEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event.position().toPoint();
#else
    return event.pos();
#endif
}

int keyOf(const QKeySequence& sequence, int index)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return sequence[uint(index)].toCombined();
#else
    return sequence[uint(index)];
#endif
}

void beforeApplication()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // the platform Qt will choose: QT_QPA_PLATFORM, else Wayland where a compositor is named
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.isEmpty() ? qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") : platform.startsWith("xcb");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, !x11);
    // Qt 6 deletes its plug-ins' root objects when their libraries unload at exit. Deleting
    // xcb's frees this thread's QThreadData while the GTK theme's, unloaded next, still uses
    // it: its destructor writes into freed memory and glibc aborts the process ("corrupted
    // double-linked list"). An object that is never deleted keeps the data for the process.
    static thread_local QObject* keepsThreadData = nullptr;
    if (!keepsThreadData) keepsThreadData = new QObject;
#endif
}

bool webEngineCanStart()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
#else
    return true;
#endif
}

int rowsPerBlend()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return 64;
#else
    return INT_MAX;
#endif
}

bool hasPendingEvents()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 5's glib dispatcher answered with g_main_context_pending on its context, which for
    // the main thread is glib's default one: posted events, timers and sockets all show there.
    // The plain Unix dispatcher (QT_NO_GLIB) offers no public way to ask.
    return dispatcher->inherits("QEventDispatcherGlib") && g_main_context_pending(g_main_context_default());
#else
    return dispatcher->hasPendingEvents();
#endif
}

void* x11Display()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
#else
    return QX11Info::isPlatformX11() ? QX11Info::display() : nullptr;
#endif
}

QString* resizedStrings(QStringList& list, int count)
{
    if (count <= 0) return nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    list.resize(count);
    return list.data();
#else
    static_assert(!QTypeInfo<QString>::isLarge && !QTypeInfo<QString>::isStatic, "QList keeps QStrings in place");
    list.reserve(count);
    const QString none;
    for (int i = 0; i < count; ++i) list.append(none);   // the shared null: no count changes
    return &list[0];
#endif
}

}}} // namespace Java::Arvel::qtcompat
