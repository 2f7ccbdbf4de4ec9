// Test-only natives: a toolkit native called by name, its result read although it failed.

#include <dlfcn.h>
#include <QByteArray>
#include <QString>

#include "org_vantor_nuv_test_FailureProbe.h"
#include "org_vantor_nuv_internal_qt_OS.h"
#include "runtime/jniutils.h"

#define FAILURE_PROBE(name) JNICALL Java_org_vantor_nuv_test_FailureProbe_##name

namespace {
// The library was loaded by the JVM with its symbols kept local: look them up in it.
void* symbol(JNIEnv* env, jstring method)
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void*>(&Java_org_vantor_nuv_internal_qt_OS_QAction_1isEnabled), &info)) return nullptr;
    void* library = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!library) return nullptr;
    const QString name = Java::Arvel::JniUtils::JavaStringToQString(env, method);
    const QByteArray mangled = "Java_org_vantor_nuv_internal_qt_OS_" + name.toLatin1().replace("_", "_1");
    void* f = dlsym(library, mangled.constData());
    dlclose(library);
    return f;
}

jlong outcome(JNIEnv* env, jint value)
{
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return jlong(uint32_t(value)) | (pending ? jlong(1) << 32 : 0);
}
}

extern "C" {

JNIEXPORT jlong FAILURE_PROBE(intResult)(JNIEnv* env, jclass cls, jstring method, jint handle)
{
    auto f = reinterpret_cast<jint (*)(JNIEnv*, jclass, jint)>(symbol(env, method));
    if (!f) return 0;   // no such native: reported as "nothing pending"
    return outcome(env, f(env, cls, handle));
}

JNIEXPORT jlong FAILURE_PROBE(intResult2)(JNIEnv* env, jclass cls, jstring method, jint handle, jint argument)
{
    auto f = reinterpret_cast<jint (*)(JNIEnv*, jclass, jint, jint)>(symbol(env, method));
    if (!f) return 0;   // no such native: reported as "nothing pending"
    return outcome(env, f(env, cls, handle, argument));
}

JNIEXPORT jlong FAILURE_PROBE(booleanResult)(JNIEnv* env, jclass cls, jstring method, jint handle)
{
    auto f = reinterpret_cast<jboolean (*)(JNIEnv*, jclass, jint)>(symbol(env, method));
    if (!f) return 0;   // no such native: reported as "nothing pending"
    return outcome(env, f(env, cls, handle));
}

} // extern "C"
