// The QMenu and QMenuBar families; a pop-up menu runs modally under the exec stack.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/execstack.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QMenu* menu(jint handle) { return handles::get<QMenu>(handle); }

QAction* action(jint handle) { return handles::get<QAction>(handle); }

// A parent that is no widget gives none; a handle that names nothing is still an error.
QWidget* parentWidget(jint handle)
{
    QObject* parent = optional<QObject>(handle);
    return parent && parent->isWidgetType() ? static_cast<QWidget*>(parent) : nullptr;
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QMenu_new)(JNIEnv* env, jclass, jint parent)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QMenu(parentWidget(parent))); });
}

JNIEXPORT void OS_NATIVE(QMenu_addAction)(JNIEnv* env, jclass, jint m, jint a)
{
    toolkit(env, [&] { menu(m)->addAction(action(a)); });
}

JNIEXPORT jint OS_NATIVE(QMenu_defaultAction)(JNIEnv* env, jclass, jint m)
{
    return toolkit(env, [&] { return handles::of(menu(m)->defaultAction()); });
}

JNIEXPORT void OS_NATIVE(QMenu_setDefaultAction)(JNIEnv* env, jclass, jint m, jint a)
{
    toolkit(env, [&] { menu(m)->setDefaultAction(optional<QAction>(a)); });
}

JNIEXPORT void OS_NATIVE(QMenu_popup)(JNIEnv* env, jclass, jint m, jint x, jint y, jint a)
{
    toolkit(env, [&] { menu(m)->popup(QPoint(x, y), optional<QAction>(a)); });
}

JNIEXPORT jint OS_NATIVE(QMenu_exec)(JNIEnv* env, jclass, jint m, jint x, jint y, jint a)
{
    return toolkit(env, [&] {
        QMenu* popup = menu(m);
        QAction* at = optional<QAction>(a);
        utils()->enterExec(popup);
        QAction* chosen;
        {
            AutoPopExecStack pop;
            // a callback may delete the menu meanwhile: exec() then answers no action
            chosen = popup->exec(QPoint(x, y), at);
        }
        return handles::of(chosen);
    });
}

JNIEXPORT jint OS_NATIVE(QMenuBar_new)(JNIEnv* env, jclass, jint parent)
{
    // stays in its window: the application asks Qt for no native menu bar
    return toolkit(env, [&] { application(); return handles::adopt(new QMenuBar(parentWidget(parent))); });
}

JNIEXPORT void OS_NATIVE(QMenuBar_addAction)(JNIEnv* env, jclass, jint bar, jint a)
{
    toolkit(env, [&] { handles::get<QMenuBar>(bar)->addAction(action(a)); });
}

} // extern "C"
