// The QProgressDialog family: a long-lived progress dialog that Java shows and drives.

#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <stdexcept>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/containersupport.h"
#include "bindings/modaldialog.h"
#include "runtime/frame.h"
#include "widgets/qtasktipbar.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Builds a progress dialog, hands its handle to Java and lets later calls drive it without a
// nested exec() loop. Label, cancel button and bar can be replaced, and the dialog owns the
// replacements. Range and value are kept by the current bar, so the dialog's getters and setters
// work on whichever bar is installed.
QProgressDialog* dialog(jint handle) { return handles::get<QProgressDialog>(handle); }

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QProgressDialog_nuv_new)(JNIEnv* env, jclass, jint parent, jboolean defaultBar)
{
    return toolkit(env, [&] {
        application();
        QProgressDialog* progress = new QProgressDialog(dialogParent(parent), Qt::ToolTip);
        jint handle = handles::adopt(progress);
        if (!defaultBar) progress->setBar(new QTaskTipBar(progress));
        // Qt 5 starts the minimum-duration timer in the constructor and shows the dialog by
        // itself after 4 s; Java decides when it is shown.
        progress->reset();
        return handle;
    });
}

JNIEXPORT void OS_NATIVE(QProgressDialog_setLabelText)(JNIEnv* env, jclass, jint handle, jstring text)
{
    toolkit(env, [&] { dialog(handle)->setLabelText(JniUtils::JavaStringToQString(env, text)); });
}

JNIEXPORT void OS_NATIVE(QProgressDialog_setCancelButton)(JNIEnv* env, jclass, jint handle, jint button)
{
    toolkit(env, [&] {
        QProgressDialog* d = dialog(handle);
        d->setCancelButton(adoptable(optional<QPushButton>(button), d));
    });
}

JNIEXPORT void OS_NATIVE(QProgressDialog_setBar)(JNIEnv* env, jclass, jint handle, jint bar)
{
    toolkit(env, [&] {
        QProgressDialog* d = dialog(handle);
        d->setBar(adoptable(handles::get<QProgressBar>(bar), d));   // Qt refuses the bar it has
    });
}

JNIEXPORT void OS_NATIVE(QProgressDialog_setValue)(JNIEnv* env, jclass, jint handle, jint value)
{
    toolkit(env, [&] { dialog(handle)->setValue(value); });
}

JNIEXPORT void OS_NATIVE(QProgressDialog_setMinimum)(JNIEnv* env, jclass, jint handle, jint value)
{
    toolkit(env, [&] { dialog(handle)->setMinimum(value); });
}

JNIEXPORT void OS_NATIVE(QProgressDialog_setMaximum)(JNIEnv* env, jclass, jint handle, jint value)
{
    toolkit(env, [&] { dialog(handle)->setMaximum(value); });
}

JNIEXPORT void OS_NATIVE(QProgressDialog_setAutoReset)(JNIEnv* env, jclass, jint handle, jboolean on)
{
    toolkit(env, [&] { dialog(handle)->setAutoReset(on); });
}

JNIEXPORT void OS_NATIVE(QProgressDialog_setAutoClose)(JNIEnv* env, jclass, jint handle, jboolean on)
{
    toolkit(env, [&] { dialog(handle)->setAutoClose(on); });
}

JNIEXPORT jint OS_NATIVE(QProgressDialog_value)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return dialog(handle)->value(); });
}

JNIEXPORT jint OS_NATIVE(QProgressDialog_minimum)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return dialog(handle)->minimum(); });
}

JNIEXPORT jint OS_NATIVE(QProgressDialog_maximum)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return dialog(handle)->maximum(); });
}

} // extern "C"
