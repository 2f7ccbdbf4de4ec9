// Labels.

#include <QLabel>
#include <QPixmap>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {
QLabel* label(jint handle) { return handles::get<QLabel>(handle); }
}

extern "C" {

JNIEXPORT jint OS_NATIVE(QLabel_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QLabel(nullptr, Qt::WindowFlags()));
    });
}

JNIEXPORT jstring OS_NATIVE(QLabel_text)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, label(handle)->text()); });
}

JNIEXPORT void OS_NATIVE(QLabel_setText)(JNIEnv* env, jclass, jint handle, jstring text)
{
    toolkit(env, [&] { label(handle)->setText(JniUtils::JavaStringToQString(env, text)); });
}

JNIEXPORT void OS_NATIVE(QLabel_setPixmap)(JNIEnv* env, jclass, jint handle, jint pixmap)
{
    // 0 is "no picture"; Qt keeps a copy of any other
    toolkit(env, [&] {
        QLabel* target = label(handle);
        target->setPixmap(pixmap ? *handles::get<QPixmap>(pixmap) : QPixmap());
    });
}

JNIEXPORT void OS_NATIVE(QLabel_setAlignment)(JNIEnv* env, jclass, jint handle, jint alignment)
{
    toolkit(env, [&] { label(handle)->setAlignment(Qt::Alignment(alignment)); });
}

JNIEXPORT void OS_NATIVE(QLabel_setWordWrap)(JNIEnv* env, jclass, jint handle, jboolean on)
{
    toolkit(env, [&] { label(handle)->setWordWrap(on); });
}

JNIEXPORT void OS_NATIVE(QLabel_setTextInteractionFlags)(JNIEnv* env, jclass, jint handle, jint flags)
{
    toolkit(env, [&] { label(handle)->setTextInteractionFlags(Qt::TextInteractionFlags(flags)); });
}

JNIEXPORT void OS_NATIVE(QLabel_setOpenExternalLinks)(JNIEnv* env, jclass, jint handle, jboolean on)
{
    toolkit(env, [&] { label(handle)->setOpenExternalLinks(on); });
}

JNIEXPORT void OS_NATIVE(QLabel_setBuddy)(JNIEnv* env, jclass, jint handle, jint buddy)
{
    // anything that is no widget, 0 included, leaves the label without a buddy
    toolkit(env, [&] { label(handle)->setBuddy(handles::find<QWidget>(buddy)); });
}

} // extern "C"
