#ifndef ARVEL_QTCOMPAT_H
#define ARVEL_QTCOMPAT_H

// What the Java side expects of Qt 4 calls that Qt 5 no longer has, in one place.

#include <QEventLoop>
#include <QStyle>
#include <Qt>

#include "runtime/handles.h"

class QWidget;

namespace Java { namespace Arvel { namespace qtcompat {

// QEventLoop::DeferredDeletion of Qt 4: deferred deletions run on this processEvents.
constexpr int DeferredDeletionFlag = 0x10;

// processEvents with Qt 4's flags; deletions put off outside any event delivery run too,
// which Qt 5 leaves for sendPostedEvents.
void processEvents(int flags);

// What Qt must be told before the application exists. Qt 6's web engine, which the first web
// view loads after the application is made, needs OpenGL contexts shared with the
// application's and crashes without (Qt 5's sets that up itself when loaded late).
void beforeApplication();

// QApplication::syncX: flush and wait for the X server (nothing on other platforms).
void syncX();

// qt_x11_wait_for_window_manager: wait (bounded) until the window is exposed.
void waitForWindowManager(QWidget* widget);

// Qt 4 connection types: 3 was AutoCompatConnection, 4 BlockingQueuedConnection.
Qt::ConnectionType connectionType(int qt4Type);

// Qt 4's WindowOkButtonHint and WindowCancelButtonHint mean other things in Qt 5.
constexpr int Qt4OnlyWindowFlags = 0x00180000;
inline Qt::WindowFlags windowFlags(int qt4Flags) { return Qt::WindowFlags(qt4Flags & ~Qt4OnlyWindowFlags); }

// Qt 4 standard pixmaps: Qt 5 put SP_DirLinkOpenIcon at 24, so Qt 4's 24 (SP_FileIcon) to 68
// (SP_MediaVolumeMuted) are one higher in Qt 5; below 24 and the custom range they agree.
QStyle::StandardPixmap standardPixmap(int qt4Value);

}}} // namespace Java::Arvel::qtcompat

#endif
