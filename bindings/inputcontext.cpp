// QInputContextFactory. Qt 5 has no per-language input-method plug-ins: one platform input
// method, chosen by QT_IM_MODULE, serves every widget. So no key serves a language and no
// input context can be made; the parent is still checked like any other handle.

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

extern "C" {

JNIEXPORT jstring OS_NATIVE(QInputContextFactory_nuv_key)(JNIEnv* env, jclass, jstring)
{
    return toolkit(env, [&]() -> jstring { return nullptr; });
}

JNIEXPORT jint OS_NATIVE(QInputContextFactory_create)(JNIEnv* env, jclass, jstring, jint parent)
{
    return toolkit(env, [&] { optional<QObject>(parent); return jint(0); });
}

} // extern "C"
