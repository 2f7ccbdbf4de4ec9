// The QPaintDevice family: the handle is a paint-device handle (a widget's, pixmap's or
// image's QPaintDevice part).

#include <QPaintDevice>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

namespace {
// Reads metrics of a device that Java names by handle. Each native looks the handle up inside the
// callable it gives to toolkit(), then makes one Qt getter call; no device is created, changed or
// released here.
QPaintDevice* device(jint handle) { return handles::get<QPaintDevice>(handle); }
}

extern "C" {

JNIEXPORT jint OS_NATIVE(QPaintDevice_width)(JNIEnv* env, jclass, jint d)
{
    return toolkit(env, [&] { return device(d)->width(); });
}

JNIEXPORT jint OS_NATIVE(QPaintDevice_height)(JNIEnv* env, jclass, jint d)
{
    return toolkit(env, [&] { return device(d)->height(); });
}

JNIEXPORT jint OS_NATIVE(QPaintDevice_depth)(JNIEnv* env, jclass, jint d)
{
    return toolkit(env, [&] { return device(d)->depth(); });
}

JNIEXPORT jint OS_NATIVE(QPaintDevice_physicalDpiX)(JNIEnv* env, jclass, jint d)
{
    return toolkit(env, [&] { return device(d)->physicalDpiX(); });
}

JNIEXPORT jint OS_NATIVE(QPaintDevice_physicalDpiY)(JNIEnv* env, jclass, jint d)
{
    return toolkit(env, [&] { return device(d)->physicalDpiY(); });
}

} // extern "C"
