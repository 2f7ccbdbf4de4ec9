// The QFrame family.

#include <QFrame>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QFrame* frame(jint handle) { return handles::get<QFrame>(handle); }

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QFrame_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QFrame(nullptr, Qt::WindowFlags())); });
}

JNIEXPORT void OS_NATIVE(QFrame_setFrameStyle)(JNIEnv* env, jclass, jint f, jint style)
{
    toolkit(env, [&] { frame(f)->setFrameStyle(style); });
}

JNIEXPORT jint OS_NATIVE(QFrame_frameShape)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, jint(-1), [&] { return jint(frame(f)->frameShape()); });
}

JNIEXPORT void OS_NATIVE(QFrame_setLineWidth)(JNIEnv* env, jclass, jint f, jint width)
{
    toolkit(env, [&] { frame(f)->setLineWidth(width); });
}

JNIEXPORT jint OS_NATIVE(QFrame_frameWidth)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, jint(-1), [&] { return jint(frame(f)->frameWidth()); });
}

} // extern "C"
