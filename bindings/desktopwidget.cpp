// The desktop's screens. The desktop widget stands for the virtual desktop; Qt 5 deprecates
// its screen methods and Qt 6 removed it: the screens come from QGuiApplication, with Qt 4's rule that -1 (or any number that names no
// screen) is the primary screen.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QWidget* desktop(jint handle)
{
    QWidget* widget = handles::get<QWidget>(handle);
    if (widget != qtcompat::desktop()) throw HandleError();
    return widget;
}

const QScreen* screen(int number)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (number >= 0 && number < screens.size()) return screens.at(number);
    return QGuiApplication::primaryScreen();
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QDesktopWidget_numScreens)(JNIEnv* env, jclass, jint d)
{
    return toolkit(env, [&] { desktop(d); return jint(QGuiApplication::screens().size()); });
}

JNIEXPORT jint OS_NATIVE(QDesktopWidget_screen)(JNIEnv* env, jclass, jint d, jint)
{
    // Qt 4 on X11 gave the desktop itself for every screen number: the one X screen's root
    // spans all monitors. Qt 5.15's per-screen children are internal and deprecated.
    return toolkit(env, [&] { return handles::of(desktop(d)); });
}

JNIEXPORT jobject OS_NATIVE(QDesktopWidget_screenGeometry)(JNIEnv* env, jclass, jint d, jint number)
{
    return toolkit(env, [&] {
        desktop(d);
        const QScreen* s = screen(number);
        return rectangle(env, s ? s->geometry() : QRect());
    });
}

JNIEXPORT jobject OS_NATIVE(QDesktopWidget_availableGeometry)(JNIEnv* env, jclass, jint d, jint number)
{
    return toolkit(env, [&] {
        desktop(d);
        const QScreen* s = screen(number);
        return rectangle(env, s ? s->availableGeometry() : QRect());
    });
}

} // extern "C"
