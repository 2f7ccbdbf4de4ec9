// Progress bars.

#include <QProgressBar>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {
// Creates progress bars for Java and changes them by handle. The constructor native hands out the
// handle that the setters look up again on each call. Range and value depend on each other in Qt,
// so the order of those calls matters.
QProgressBar* progressBar(jint handle) { return handles::get<QProgressBar>(handle); }
}

extern "C" {

JNIEXPORT jint OS_NATIVE(QProgressBar_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QProgressBar);
    });
}

JNIEXPORT void OS_NATIVE(QProgressBar_setMinimum)(JNIEnv* env, jclass, jint handle, jint value)
{
    toolkit(env, [&] { progressBar(handle)->setMinimum(value); });
}

JNIEXPORT void OS_NATIVE(QProgressBar_setMaximum)(JNIEnv* env, jclass, jint handle, jint value)
{
    toolkit(env, [&] { progressBar(handle)->setMaximum(value); });
}

JNIEXPORT void OS_NATIVE(QProgressBar_setValue)(JNIEnv* env, jclass, jint handle, jint value)
{
    toolkit(env, [&] { progressBar(handle)->setValue(value); });
}

JNIEXPORT void OS_NATIVE(QProgressBar_setOrientation)(JNIEnv* env, jclass, jint handle, jint orientation)
{
    toolkit(env, [&] { progressBar(handle)->setOrientation(Qt::Orientation(orientation)); });
}

JNIEXPORT void OS_NATIVE(QProgressBar_setTextInVisible)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { progressBar(handle)->setTextVisible(false); });
}

} // extern "C"
