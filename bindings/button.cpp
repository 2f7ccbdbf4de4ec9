// Push buttons, check boxes and radio buttons, and the QAbstractButton calls they share.

#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Gives Java push buttons, check boxes and radio buttons as integer handles. Creation differs by
// class, but text, icon and checked state resolve the handle as QAbstractButton, so one native
// serves the three kinds. The default and flat properties exist on push buttons alone and resolve
// to that narrower type. Lookups run inside toolkit's lambda, ahead of the Qt call.
QAbstractButton* button(jint handle) { return handles::get<QAbstractButton>(handle); }
QPushButton* pushButton(jint handle) { return handles::get<QPushButton>(handle); }

// Calls application() before constructing, because Qt aborts the process when a widget is made
// without a QApplication. The button has no parent yet, so it would show as its own window until
// it is placed in one.
template<class Button> jint newButton()
{
    application();
    return handles::adopt(new Button);
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QPushButton_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return newButton<QPushButton>(); });
}

JNIEXPORT jint OS_NATIVE(QCheckBox_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return newButton<QCheckBox>(); });
}

JNIEXPORT jint OS_NATIVE(QRadioButton_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return newButton<QRadioButton>(); });
}

JNIEXPORT jboolean OS_NATIVE(QPushButton_isDefault)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return pushButton(handle)->isDefault(); });
}

JNIEXPORT void OS_NATIVE(QPushButton_setDefault)(JNIEnv* env, jclass, jint handle, jboolean on)
{
    toolkit(env, [&] { pushButton(handle)->setDefault(on); });
}

JNIEXPORT void OS_NATIVE(QPushButton_setFlat)(JNIEnv* env, jclass, jint handle, jboolean flat)
{
    toolkit(env, [&] { pushButton(handle)->setFlat(flat); });
}

JNIEXPORT jstring OS_NATIVE(QAbstractButton_text)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, button(handle)->text()); });
}

JNIEXPORT void OS_NATIVE(QAbstractButton_setText)(JNIEnv* env, jclass, jint handle, jstring text)
{
    toolkit(env, [&] { button(handle)->setText(JniUtils::JavaStringToQString(env, text)); });
}

JNIEXPORT void OS_NATIVE(QAbstractButton_setIcon)(JNIEnv* env, jclass, jint handle, jint icon)
{
    // the icon must be one; an empty QIcon is how Java clears it
    toolkit(env, [&] { button(handle)->setIcon(*handles::get<QIcon>(icon)); });
}

JNIEXPORT void OS_NATIVE(QAbstractButton_setIconSize)(JNIEnv* env, jclass, jint handle, jint width, jint height)
{
    toolkit(env, [&] { button(handle)->setIconSize(QSize(width, height)); });
}

JNIEXPORT void OS_NATIVE(QAbstractButton_click)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { button(handle)->click(); });
}

JNIEXPORT jboolean OS_NATIVE(QAbstractButton_isChecked)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return button(handle)->isChecked(); });
}

JNIEXPORT void OS_NATIVE(QAbstractButton_setChecked)(JNIEnv* env, jclass, jint handle, jboolean checked)
{
    toolkit(env, [&] { button(handle)->setChecked(checked); });
}

JNIEXPORT void OS_NATIVE(QAbstractButton_setCheckable)(JNIEnv* env, jclass, jint handle, jboolean checkable)
{
    toolkit(env, [&] { button(handle)->setCheckable(checkable); });
}

JNIEXPORT void OS_NATIVE(QAbstractButton_setAutoExclusive)(JNIEnv* env, jclass, jint handle, jboolean on)
{
    toolkit(env, [&] { button(handle)->setAutoExclusive(on); });
}

} // extern "C"
