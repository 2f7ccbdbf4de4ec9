// Test-only natives that read menus and actions straight from Qt.

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QVector>

#include "org_vantor_nuv_test_MenuProbe.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

// Reports the state of menus and actions as Qt sees it, to be compared with what the bindings
// claim. Each native resolves one handle inside toolkit(), reads without changing anything, and
// returns a flag, a string or the handles of related objects.
#define MENU_PROBE(name) JNICALL Java_org_vantor_nuv_test_MenuProbe_##name

extern "C" {

// Qt returns a null pointer for an action without a submenu.
JNIEXPORT jint MENU_PROBE(actionMenu)(JNIEnv* env, jclass, jint action)
{
    return toolkit(env, [&] { return handles::of(handles::get<QAction>(action)->menu()); });
}

JNIEXPORT jstring MENU_PROBE(actionTexts)(JNIEnv* env, jclass, jint action)
{
    return toolkit(env, [&] {
        const QAction* a = handles::get<QAction>(action);
        // Three fields joined by bars, the last 1 for a separator. With no icon text set, Qt
        // derives it from the text: "&Open" gives "&Open|Open|0".
        const QString joined = a->text() + '|' + a->iconText() + '|' + (a->isSeparator() ? '1' : '0');
        return JniUtils::QStringToJavaString(env, joined);
    });
}

JNIEXPORT jstring MENU_PROBE(actionShortcut)(JNIEnv* env, jclass, jint action)
{
    return toolkit(env, [&] {
        // Portable text is the same on every platform and in every language, such as "Ctrl+S".
        return JniUtils::QStringToJavaString(env, handles::get<QAction>(action)->shortcut().toString(QKeySequence::PortableText));
    });
}

JNIEXPORT jintArray MENU_PROBE(widgetActions)(JNIEnv* env, jclass, jint widget)
{
    return toolkit(env, [&] {
        QVector<int> ids;
        // The handles come in the order of the widget's actions, separators included.
        for (QAction* a : handles::get<QWidget>(widget)->actions()) ids.append(handles::of(a));
        return JniUtils::NewJavaIntArray(env, ids.constData(), ids.size());
    });
}

// A top-level widget has a null parent.
JNIEXPORT jint MENU_PROBE(parentWidget)(JNIEnv* env, jclass, jint widget)
{
    return toolkit(env, [&] { return handles::of(handles::get<QWidget>(widget)->parentWidget()); });
}

JNIEXPORT jboolean MENU_PROBE(actionIconIsNull)(JNIEnv* env, jclass, jint action)
{
    return toolkit(env, [&] { return handles::get<QAction>(action)->icon().isNull(); });
}

JNIEXPORT jboolean MENU_PROBE(menuVisible)(JNIEnv* env, jclass, jint menu)
{
    return toolkit(env, [&] { return handles::get<QMenu>(menu)->isVisible(); });
}

} // extern "C"
