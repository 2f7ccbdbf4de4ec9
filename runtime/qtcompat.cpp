#include "runtime/qtcompat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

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
    while (timer.elapsed() < 2000) {
        QWindow* window = widget->windowHandle();
        if (window && window->isExposed()) break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    syncX();
}

Qt::ConnectionType connectionType(int qt4Type)
{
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
    if (qt4Value >= Qt4FileIcon && qt4Value <= Qt4MediaVolumeMuted) return QStyle::StandardPixmap(qt4Value + 1);
    return QStyle::StandardPixmap(qt4Value);
}

void beforeApplication()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
}

}}} // namespace Java::Arvel::qtcompat
