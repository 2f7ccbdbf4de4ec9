// The QSystemTrayIcon family: an icon in the desktop's system tray.

#include <QIcon>
#include <QSystemTrayIcon>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {
// Tray calls resolve a handle to a QSystemTrayIcon and forward to it. The availability query and
// the constructor have no icon to resolve and run application() first. Qt creates a tray icon
// hidden, so it appears only after setVisible(true), normally once its image has been set.
QSystemTrayIcon* trayIcon(jint handle) { return handles::get<QSystemTrayIcon>(handle); }
}

extern "C" {

JNIEXPORT jboolean OS_NATIVE(QSystemTrayIcon_isSystemTrayAvailable)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { application(); return QSystemTrayIcon::isSystemTrayAvailable(); });
}

JNIEXPORT jint OS_NATIVE(QSystemTrayIcon_new)(JNIEnv* env, jclass, jint parent)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QSystemTrayIcon(optional<QObject>(parent)));
    });
}

JNIEXPORT void OS_NATIVE(QSystemTrayIcon_setIcon)(JNIEnv* env, jclass, jint handle, jint icon)
{
    toolkit(env, [&] { trayIcon(handle)->setIcon(*handles::get<QIcon>(icon)); });
}

JNIEXPORT void OS_NATIVE(QSystemTrayIcon_setToolTip)(JNIEnv* env, jclass, jint handle, jstring text)
{
    toolkit(env, [&] { trayIcon(handle)->setToolTip(JniUtils::JavaStringToQString(env, text)); });
}

JNIEXPORT void OS_NATIVE(QSystemTrayIcon_setVisible)(JNIEnv* env, jclass, jint handle, jboolean visible)
{
    toolkit(env, [&] { trayIcon(handle)->setVisible(visible); });
}

JNIEXPORT jboolean OS_NATIVE(QSystemTrayIcon_isVisible)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return trayIcon(handle)->isVisible(); });
}

} // extern "C"
