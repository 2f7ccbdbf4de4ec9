// Sliders. Java has two sets of the QAbstractSlider calls, one casting the handle to
// QAbstractSlider and one to QSlider; both are made here from one definition each.

#include <QSlider>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Slider getters answer -1 after a failure.
template<class Slider> jint get(JNIEnv* env, jint handle, int (QAbstractSlider::*getter)() const)
{
    // The template argument decides only which class the handle is looked up as. The getter is a
    // member of QAbstractSlider, so the same pointer also works on a QSlider.
    return toolkit(env, jint(-1), [&] { return (handles::get<Slider>(handle)->*getter)(); });
}

// Mirror of get for the setters; with nothing to return, it needs no fallback value.
template<class Slider> void set(JNIEnv* env, jint handle, void (QAbstractSlider::*setter)(int), jint value)
{
    toolkit(env, [&] { (handles::get<Slider>(handle)->*setter)(value); });
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QSlider_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QSlider);
    });
}

JNIEXPORT void OS_NATIVE(QSlider_setOrientation)(JNIEnv* env, jclass, jint handle, jint orientation)
{
    toolkit(env, [&] { handles::get<QSlider>(handle)->setOrientation(Qt::Orientation(orientation)); });
}

// Each property of both classes through the two templates above.
JNIEXPORT jint OS_NATIVE(QAbstractSlider_value)(JNIEnv* env, jclass, jint handle)
{ return get<QAbstractSlider>(env, handle, &QAbstractSlider::value); }
JNIEXPORT jint OS_NATIVE(QSlider_value)(JNIEnv* env, jclass, jint handle)
{ return get<QSlider>(env, handle, &QAbstractSlider::value); }
JNIEXPORT void OS_NATIVE(QAbstractSlider_setValue)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QAbstractSlider>(env, handle, &QAbstractSlider::setValue, value); }
JNIEXPORT void OS_NATIVE(QSlider_setValue)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QSlider>(env, handle, &QAbstractSlider::setValue, value); }

JNIEXPORT jint OS_NATIVE(QAbstractSlider_minimum)(JNIEnv* env, jclass, jint handle)
{ return get<QAbstractSlider>(env, handle, &QAbstractSlider::minimum); }
JNIEXPORT jint OS_NATIVE(QSlider_minimum)(JNIEnv* env, jclass, jint handle)
{ return get<QSlider>(env, handle, &QAbstractSlider::minimum); }
JNIEXPORT void OS_NATIVE(QAbstractSlider_setMinimum)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QAbstractSlider>(env, handle, &QAbstractSlider::setMinimum, value); }
JNIEXPORT void OS_NATIVE(QSlider_setMinimum)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QSlider>(env, handle, &QAbstractSlider::setMinimum, value); }

JNIEXPORT jint OS_NATIVE(QAbstractSlider_maximum)(JNIEnv* env, jclass, jint handle)
{ return get<QAbstractSlider>(env, handle, &QAbstractSlider::maximum); }
JNIEXPORT jint OS_NATIVE(QSlider_maximum)(JNIEnv* env, jclass, jint handle)
{ return get<QSlider>(env, handle, &QAbstractSlider::maximum); }
JNIEXPORT void OS_NATIVE(QAbstractSlider_setMaximum)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QAbstractSlider>(env, handle, &QAbstractSlider::setMaximum, value); }
JNIEXPORT void OS_NATIVE(QSlider_setMaximum)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QSlider>(env, handle, &QAbstractSlider::setMaximum, value); }

JNIEXPORT jint OS_NATIVE(QAbstractSlider_singleStep)(JNIEnv* env, jclass, jint handle)
{ return get<QAbstractSlider>(env, handle, &QAbstractSlider::singleStep); }
JNIEXPORT jint OS_NATIVE(QSlider_singleStep)(JNIEnv* env, jclass, jint handle)
{ return get<QSlider>(env, handle, &QAbstractSlider::singleStep); }
JNIEXPORT void OS_NATIVE(QAbstractSlider_setSingleStep)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QAbstractSlider>(env, handle, &QAbstractSlider::setSingleStep, value); }
JNIEXPORT void OS_NATIVE(QSlider_setSingleStep)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QSlider>(env, handle, &QAbstractSlider::setSingleStep, value); }

JNIEXPORT jint OS_NATIVE(QAbstractSlider_pageStep)(JNIEnv* env, jclass, jint handle)
{ return get<QAbstractSlider>(env, handle, &QAbstractSlider::pageStep); }
JNIEXPORT jint OS_NATIVE(QSlider_pageStep)(JNIEnv* env, jclass, jint handle)
{ return get<QSlider>(env, handle, &QAbstractSlider::pageStep); }
JNIEXPORT void OS_NATIVE(QAbstractSlider_setPageStep)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QAbstractSlider>(env, handle, &QAbstractSlider::setPageStep, value); }
JNIEXPORT void OS_NATIVE(QSlider_setPageStep)(JNIEnv* env, jclass, jint handle, jint value)
{ set<QSlider>(env, handle, &QAbstractSlider::setPageStep, value); }

} // extern "C"
