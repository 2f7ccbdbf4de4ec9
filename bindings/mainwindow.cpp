// The QMainWindow family.

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/containersupport.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QMainWindow* mainWindow(jint handle) { return handles::get<QMainWindow>(handle); }

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QMainWindow_new)(JNIEnv* env, jclass, jint parent, jint flags)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QMainWindow(optional<QWidget>(parent), qtcompat::windowFlags(flags)));
    });
}

JNIEXPORT void OS_NATIVE(QMainWindow_setCentralWidget)(JNIEnv* env, jclass, jint w, jint widget)
{
    // The window deletes the central widget it had; none leaves it without one.
    toolkit(env, [&] {
        QMainWindow* window = mainWindow(w);
        window->setCentralWidget(adoptable(widgetOrNone(widget), window));
    });
}

JNIEXPORT void OS_NATIVE(QMainWindow_setMenuBar)(JNIEnv* env, jclass, jint w, jint menuBar)
{
    toolkit(env, [&] {
        QMainWindow* window = mainWindow(w);
        QMenuBar* bar = qobject_cast<QMenuBar*>(widgetOrNone(menuBar));
        adoptable(bar, window);
        // Qt replaces the old menu bar as a QMenuBar and dereferences it; a plain widget that
        // was put there through the window's layout is taken out first and stays a child.
        QLayout* layout = window->layout();
        if (layout && layout->menuBar() && !qobject_cast<QMenuBar*>(layout->menuBar())) layout->setMenuBar(nullptr);
        window->setMenuBar(bar);
    });
}

} // extern "C"
