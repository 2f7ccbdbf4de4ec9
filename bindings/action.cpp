// The QAction and QActionGroup families.

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Lets Java create and change Qt actions and action groups through integer handles. Each native
// enters toolkit first and resolves its handles inside the lambda, so a failing lookup happens
// within that frame and before Qt is called. Constructors return a new handle, while setters pass
// the resolved object straight to Qt.
QAction* action(jint handle) { return handles::get<QAction>(handle); }

QActionGroup* group(jint handle) { return handles::get<QActionGroup>(handle); }

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QAction_new)(JNIEnv* env, jclass, jint parent)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QAction(optional<QObject>(parent))); });
}

JNIEXPORT void OS_NATIVE(QAction_setText)(JNIEnv* env, jclass, jint a, jstring text)
{
    toolkit(env, [&] { action(a)->setText(string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QAction_setIconText)(JNIEnv* env, jclass, jint a, jstring text)
{
    toolkit(env, [&] { action(a)->setIconText(string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QAction_setIcon)(JNIEnv* env, jclass, jint a, jint icon)
{
    toolkit(env, [&] { action(a)->setIcon(*handles::get<QIcon>(icon)); });
}

JNIEXPORT void OS_NATIVE(QAction_setShortcut)(JNIEnv* env, jclass, jint a, jint sequence)
{
    toolkit(env, [&] { action(a)->setShortcut(*handles::get<QKeySequence>(sequence)); });
}

JNIEXPORT void OS_NATIVE(QAction_setMenu)(JNIEnv* env, jclass, jint a, jint menu)
{
    toolkit(env, [&] { action(a)->setMenu(optional<QMenu>(menu)); });
}

JNIEXPORT void OS_NATIVE(QAction_setSeparator)(JNIEnv* env, jclass, jint a, jboolean on)
{
    toolkit(env, [&] { action(a)->setSeparator(on); });
}

JNIEXPORT void OS_NATIVE(QAction_setCheckable)(JNIEnv* env, jclass, jint a, jboolean on)
{
    toolkit(env, [&] { action(a)->setCheckable(on); });
}

JNIEXPORT jboolean OS_NATIVE(QAction_isChecked)(JNIEnv* env, jclass, jint a)
{
    return toolkit(env, [&] { return action(a)->isChecked(); });
}

JNIEXPORT void OS_NATIVE(QAction_setChecked)(JNIEnv* env, jclass, jint a, jboolean on)
{
    toolkit(env, [&] { action(a)->setChecked(on); });
}

JNIEXPORT jboolean OS_NATIVE(QAction_isEnabled)(JNIEnv* env, jclass, jint a)
{
    // true after a failure, as Java expects of this getter
    return toolkit(env, jboolean(JNI_TRUE), [&] { return jboolean(action(a)->isEnabled()); });
}

JNIEXPORT void OS_NATIVE(QAction_setEnabled)(JNIEnv* env, jclass, jint a, jboolean on)
{
    toolkit(env, [&] { action(a)->setEnabled(on); });
}

JNIEXPORT jint OS_NATIVE(QActionGroup_new)(JNIEnv* env, jclass, jint parent)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QActionGroup(optional<QObject>(parent))); });
}

JNIEXPORT void OS_NATIVE(QActionGroup_addAction)(JNIEnv* env, jclass, jint g, jint a)
{
    toolkit(env, [&] { group(g)->addAction(action(a)); });
}

JNIEXPORT void OS_NATIVE(QActionGroup_removeAction)(JNIEnv* env, jclass, jint g, jint a)
{
    toolkit(env, [&] { group(g)->removeAction(action(a)); });
}

JNIEXPORT void OS_NATIVE(QActionGroup_setExclusive)(JNIEnv* env, jclass, jint g, jboolean on)
{
    toolkit(env, [&] { group(g)->setExclusive(on); });
}

} // extern "C"
