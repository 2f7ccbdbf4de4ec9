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

// QAbstractSlider_<getter>/<setter> and QSlider_<getter>/<setter> for one property.
#define SLIDER_PROPERTY(getter, setter)                                                              \
    JNIEXPORT jint OS_NATIVE(QAbstractSlider_1##getter)(JNIEnv* env, jclass, jint handle)            \
    { return get<QAbstractSlider>(env, handle, &QAbstractSlider::getter); }                          \
    JNIEXPORT jint OS_NATIVE(QSlider_1##getter)(JNIEnv* env, jclass, jint handle)                    \
    { return get<QSlider>(env, handle, &QAbstractSlider::getter); }                                  \
    JNIEXPORT void OS_NATIVE(QAbstractSlider_1##setter)(JNIEnv* env, jclass, jint handle, jint value) \
    { set<QAbstractSlider>(env, handle, &QAbstractSlider::setter, value); }                          \
    JNIEXPORT void OS_NATIVE(QSlider_1##setter)(JNIEnv* env, jclass, jint handle, jint value)         \
    { set<QSlider>(env, handle, &QAbstractSlider::setter, value); }

extern "C" {

JNIEXPORT jint OS_NATIVE(QSlider_1new)(JNIEnv* env, jclass)
{
    // The slider starts without a parent and, by Qt's default, vertical. application() comes first
    // because a widget needs a QApplication.
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QSlider);
    });
}

JNIEXPORT void OS_NATIVE(QSlider_1setOrientation)(JNIEnv* env, jclass, jint handle, jint orientation)
{
    // Qt's own numbers are expected here: 1 is horizontal, 2 is vertical.
    toolkit(env, [&] { handles::get<QSlider>(handle)->setOrientation(Qt::Orientation(orientation)); });
}

// Each line expands to four exported functions, here value and setValue for both class names. The
// properties influence each other inside Qt: on a slider with range 0 to 99 and value 0,
// setMinimum(120) also lifts the maximum and the value to 120.
SLIDER_PROPERTY(value, setValue)
SLIDER_PROPERTY(minimum, setMinimum)
SLIDER_PROPERTY(maximum, setMaximum)
SLIDER_PROPERTY(singleStep, setSingleStep)
SLIDER_PROPERTY(pageStep, setPageStep)

} // extern "C"
