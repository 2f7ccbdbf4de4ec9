// The gallery's own native: saves what a widget shows as a PNG file.

#include <QPixmap>
#include <QWidget>

#include "org_vantor_nuv_examples_Screenshot.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

extern "C" JNIEXPORT jboolean JNICALL
Java_org_vantor_nuv_examples_Screenshot_save(JNIEnv* env, jclass, jint widget, jstring path)
{
    return toolkit(env, [&] {
        return handles::get<QWidget>(widget)->grab().save(JniUtils::JavaStringToQString(env, path), "PNG");
    });
}
