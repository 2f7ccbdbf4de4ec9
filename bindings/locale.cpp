// The system locale, and the few texts that Java takes from Qt's translation catalogues.

#include <QAction>
#include <QLocale>
#include <QObject>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

extern "C" {

JNIEXPORT jint OS_NATIVE(QLocale_system)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return handles::adopt(new QLocale(QLocale::system())); });
}

// 1 (QLocale::C) is the failure value: a locale with no language of its own.
JNIEXPORT jint OS_NATIVE(QLocale_language)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, jint(QLocale::C), [&] { return jint(qtcompat::javaLanguage(handles::get<QLocale>(handle)->language())); });
}

JNIEXPORT void OS_NATIVE(QLocale_delete)(JNIEnv* env, jclass, jint handle)
{
    toolkitRelease(env, [&] { if (handle) delete handles::take<QLocale>(handle); });
}

JNIEXPORT jstring OS_NATIVE(Qt_tr)(JNIEnv* env, jclass, jint id)
{
    return toolkit(env, [&] {
        QString text;
        switch (id) {
        case 1: text = QAction::tr("Fetch email"); break;
        case 2: text = QAction::tr("Fetch url"); break;
        default: text = QObject::tr("Not defined"); break;
        }
        return JniUtils::QStringToJavaString(env, text);
    });
}

} // extern "C"
