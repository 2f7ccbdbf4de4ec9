// The application object, the event loop, timers and the event dispatcher.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <new>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "runtime/nuvapplication.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;
using Java::Arvel::bindings::optional;

namespace {

// Holds QApplication's argument count and vector for as long as the application lives.
class Args : public QObject
{
public:
    // Eight characters and the terminator take 9 of the 10 bytes. It is an array because argv
    // needs writable characters, which a string literal does not offer.
    char programName[10] = "arvel-qt";
    // Points into this same object, so the object must stay at its address while Qt uses the
    // vector. The closing null follows the convention for argv.
    char* argv[2] = {programName, nullptr};
    // QApplication takes the count by reference and goes on using it, so it has to be a member
    // here and not a local of the native that creates the application.
    int argc = 1;   // Qt 5 wants argv[0]; it also names the X11 window class
};

// Returns the running application or throws HandleError. Many natives call it as a bare statement:
// it is their guard before a static QApplication call that needs a live application.
NuvApplication* app()
{
    if (NuvApplication* a = NuvApplication::instance()) return a;
    throw HandleError();
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QApplication_nuv_new)(JNIEnv* env, jclass, jobject display)
{
    try {
        if (QCoreApplication::instance() || !display || !uithread::mayMakeApplication() || !displayAvailable())
            return 0;
        Args* args = new (std::nothrow) Args;
        if (!args) return 0;
        NuvApplication* application = nullptr;
        qtcompat::beforeApplication();
        try {
            application = new NuvApplication(args->argc, args->argv, env, display, NuvApplication::QtVersion);
        } catch (...) {
            delete args;
            return 0;
        }
        args->setParent(application);
        return handles::of(application);
    } catch (...) {
        return 0;
    }
}

JNIEXPORT jint OS_NATIVE(QCoreApplication_instance)(JNIEnv* env, jclass)
{
    return toolkitWithoutApplication(env, [&] { return handles::of(QCoreApplication::instance()); });
}

JNIEXPORT void OS_NATIVE(QCoreApplication_processEvents)(JNIEnv* env, jclass, jint app, jint flags)
{
    toolkit(env, [&] { handles::get<QCoreApplication>(app); qtcompat::processEvents(flags); });
}

JNIEXPORT jboolean OS_NATIVE(QCoreApplication_hasPendingEvents)(JNIEnv* env, jclass, jint app)
{
    return toolkit(env, [&] {
        handles::get<QCoreApplication>(app);
        return qtcompat::hasPendingEvents();
    });
}

JNIEXPORT void OS_NATIVE(QCoreApplication_sendPostedEvents__I)(JNIEnv* env, jclass, jint app)
{
    toolkit(env, [&] { handles::get<QCoreApplication>(app)->sendPostedEvents(); });
}

JNIEXPORT void OS_NATIVE(QCoreApplication_sendPostedEvents__III)(JNIEnv* env, jclass, jint app, jint receiver, jint eventType)
{
    toolkit(env, [&] {
        handles::get<QCoreApplication>(app);
        // 0 is every receiver; a stale receiver is an error, not every receiver
        QCoreApplication::sendPostedEvents(optional<QObject>(receiver), eventType);
    });
}

JNIEXPORT void OS_NATIVE(QCoreApplication_sendEvent)(JNIEnv* env, jclass, jint app, jint receiver, jint event)
{
    toolkit(env, [&] {
        handles::get<QCoreApplication>(app);
        QObject* target = handles::get<QObject>(receiver);
        QEvent* e = handles::take<QEvent>(event);
        QScopedPointer<QEvent> owned(e);
        QCoreApplication::sendEvent(target, e);
    });
}

JNIEXPORT void OS_NATIVE(QCoreApplication_postEvent)(JNIEnv* env, jclass, jint app, jint receiver, jint event)
{
    toolkit(env, [&] {
        handles::get<QCoreApplication>(app);
        QObject* target = handles::get<QObject>(receiver);
        QCoreApplication::postEvent(target, handles::take<QEvent>(event));
    });
}

JNIEXPORT void OS_NATIVE(QCoreApplication_setApplicationName)(JNIEnv* env, jclass, jint app, jstring name)
{
    toolkit(env, [&] {
        handles::get<QApplication>(app);
        QCoreApplication::setApplicationName(JniUtils::JavaStringToQString(env, name));
    });
}

JNIEXPORT void OS_NATIVE(QApplication_setLayoutDirection)(JNIEnv* env, jclass, jint direction)
{
    toolkit(env, [&] { app(); QApplication::setLayoutDirection(Qt::LayoutDirection(direction)); });
}

JNIEXPORT jint OS_NATIVE(QApplication_layoutDirection)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { app(); return jint(QApplication::layoutDirection()); });
}

JNIEXPORT jint OS_NATIVE(QApplication_style)(JNIEnv* env, jclass)
{
    return toolkitWithoutApplication(env, [&] { return handles::of(QApplication::style()); });
}

JNIEXPORT jint OS_NATIVE(QApplication_doubleClickInterval)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { app(); return jint(QApplication::doubleClickInterval()); });
}

JNIEXPORT void OS_NATIVE(QApplication_syncX)(JNIEnv* env, jclass)
{
    toolkit(env, [&] { app(); qtcompat::syncX(); });
}

JNIEXPORT void OS_NATIVE(QApplication_beep)(JNIEnv* env, jclass)
{
    toolkit(env, [&] { app(); QApplication::beep(); });
}

JNIEXPORT jint OS_NATIVE(QApplication_nuv_font_new__)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { app(); return handles::adopt(new QFont(QApplication::font())); });
}

JNIEXPORT jint OS_NATIVE(QApplication_nuv_font_new__I)(JNIEnv* env, jclass, jint widget)
{
    return toolkit(env, [&] {
        app();
        return handles::adopt(new QFont(QApplication::font(handles::find<QWidget>(widget))));
    });
}

JNIEXPORT jint OS_NATIVE(QApplication_nuv_palette_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { app(); return handles::adopt(new QPalette(QApplication::palette())); });
}

JNIEXPORT jint OS_NATIVE(QApplication_activeWindow)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { app(); return handles::of(QApplication::activeWindow()); });
}

JNIEXPORT jint OS_NATIVE(QApplication_focusWidget)(JNIEnv* env, jclass)
{
    return toolkitWithoutApplication(env, [&] { return handles::of(QApplication::focusWidget()); });
}

JNIEXPORT jint OS_NATIVE(QApplication_desktop)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { app(); return handles::of(qtcompat::desktop()); });
}

JNIEXPORT jint OS_NATIVE(QApplication_nuv_desktopPaintDevice)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { app(); return handles::paintDeviceOf(qtcompat::desktop()); });
}

JNIEXPORT void OS_NATIVE(QApplication_setQuitOnLastWindowClosed)(JNIEnv* env, jclass, jboolean quit)
{
    toolkit(env, [&] { app(); QApplication::setQuitOnLastWindowClosed(quit); });
}

JNIEXPORT jint OS_NATIVE(QAbstractEventDispatcher_instance)(JNIEnv* env, jclass, jint thread)
{
    return toolkit(env, [&] {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(optional<QThread>(thread));
        const jint handle = handles::of(dispatcher);
        if (dispatcher && dispatcher == QAbstractEventDispatcher::instance(app()->thread()))
            uithread::setWakeTarget(handle, dispatcher);
        return handle;
    });
}

JNIEXPORT void OS_NATIVE(QAbstractEventDispatcher_interrupt)(JNIEnv* env, jclass, jint dispatcher)
{
    toolkit(env, [&] { handles::get<QAbstractEventDispatcher>(dispatcher)->interrupt(); });
}

JNIEXPORT void OS_NATIVE(QAbstractEventDispatcher_wakeup)(JNIEnv* env, jclass, jint dispatcher)
{
    // Waking the UI thread's loop is what other threads are for: any thread may do it.
    toolkitFromAnyThread(env, [&] {
        if (!uithread::admits(env)) {
            if (!uithread::wakeUp(dispatcher)) throw HandleError();
        } else {
            handles::get<QAbstractEventDispatcher>(dispatcher)->wakeUp();
        }
    });
}

JNIEXPORT jint OS_NATIVE(QTimer_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { app(); return handles::adopt(new QTimer()); });
}

JNIEXPORT void OS_NATIVE(QTimer_start)(JNIEnv* env, jclass, jint timer, jint msec)
{
    toolkit(env, [&] { handles::get<QTimer>(timer)->start(msec); });
}

JNIEXPORT void OS_NATIVE(QTimer_setSingleShot)(JNIEnv* env, jclass, jint timer, jboolean singleShot)
{
    toolkit(env, [&] { handles::get<QTimer>(timer)->setSingleShot(singleShot); });
}

JNIEXPORT void OS_NATIVE(NuvApplication_postDeferredEvents)(JNIEnv* env, jclass)
{
    toolkit(env, [&] { app()->postDeferredEvents(); });
}

JNIEXPORT jint OS_NATIVE(NuvApplication_javaCallbackCount)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return app()->jniUtils()->javaCallbackCount(); });
}

JNIEXPORT void OS_NATIVE(qt_x11_wait_for_window_manager)(JNIEnv* env, jclass, jint widget)
{
    toolkit(env, [&] { app(); qtcompat::waitForWindowManager(handles::find<QWidget>(widget)); });
}

// This and the next three give fixed answers or do nothing. They touch neither Qt nor a handle, so
// they need no toolkit frame and work without an application.
JNIEXPORT jint OS_NATIVE(windowServer)(JNIEnv*, jclass) { return 2; }
JNIEXPORT jint OS_NATIVE(initUiThread)(JNIEnv*, jclass) { return 0; }
JNIEXPORT void OS_NATIVE(cleanUpUiThread)(JNIEnv*, jclass) {}
JNIEXPORT void OS_NATIVE(setSoftkeys)(JNIEnv*, jclass) {}

} // extern "C"
