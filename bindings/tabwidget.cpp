// The captioned frame, the library's tab widget and the QTabWidget family.

#include <QIcon>
#include <QStackedWidget>
#include <QTabWidget>
#include <stdexcept>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "widgets/qcaptionedwidget.h"
#include "widgets/qnuvtabwidget.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// These calls create the captioned frame and the tab widget, and manage tabs by index, counted
// from 0. A page enters through addTab, which moves it into the tab widget, and can be fetched
// again as a handle by its index. Indexes are positions, not identities: removing a tab moves the
// later ones down by one.
QTabWidget* tabWidget(jint handle) { return handles::get<QTabWidget>(handle); }

// Refers to the QIcon behind the handle without copying it, so the reference is good only while
// that object lives; the callers pass it straight to Qt.
const QIcon& icon(jint handle) { return *handles::get<QIcon>(handle); }

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QCaptionedWidget_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QCaptionedWidget()); });
}

JNIEXPORT jint OS_NATIVE(QNuvTabWidget_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QNuvTabWidget(nullptr)); });
}

JNIEXPORT jobject OS_NATIVE(QNuvTabWidget_stackedWidgetSize)(JNIEnv* env, jclass, jint tab)
{
    return toolkit(env, [&] {
        return utils()->NewJavaPoint(env, handles::get<QNuvTabWidget>(tab)->stackedWidgetSize());
    });
}

JNIEXPORT void OS_NATIVE(QTabWidget_addTab)(JNIEnv* env, jclass, jint tab, jint page, jint i, jstring label)
{
    toolkit(env, [&] {
        QTabWidget* tabs = tabWidget(tab);
        QWidget* widget = handles::get<QWidget>(page);
        // the page moves into the tab widget: the tab widget itself or one of its ancestors
        // would become its own ancestor (Qt then loops)
        if (makesCycle(widget, tabs)) throw std::invalid_argument("page contains the tab widget");
        tabs->addTab(widget, icon(i), string(env, label));
    });
}

JNIEXPORT void OS_NATIVE(QTabWidget_removeTab)(JNIEnv* env, jclass, jint tab, jint index)
{
    toolkit(env, [&] { tabWidget(tab)->removeTab(index); });
}

JNIEXPORT jint OS_NATIVE(QTabWidget_count)(JNIEnv* env, jclass, jint tab)
{
    return toolkit(env, [&] { return tabWidget(tab)->count(); });
}

JNIEXPORT jint OS_NATIVE(QTabWidget_currentIndex)(JNIEnv* env, jclass, jint tab)
{
    return toolkit(env, [&] { return tabWidget(tab)->currentIndex(); });
}

JNIEXPORT void OS_NATIVE(QTabWidget_setCurrentIndex)(JNIEnv* env, jclass, jint tab, jint index)
{
    toolkit(env, [&] { tabWidget(tab)->setCurrentIndex(index); });
}

JNIEXPORT jint OS_NATIVE(QTabWidget_widget)(JNIEnv* env, jclass, jint tab, jint index)
{
    // out of range: no page, 0
    return toolkit(env, [&] { return handles::of(tabWidget(tab)->widget(index)); });
}

JNIEXPORT jstring OS_NATIVE(QTabWidget_tabText)(JNIEnv* env, jclass, jint tab, jint index)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, tabWidget(tab)->tabText(index)); });
}

JNIEXPORT void OS_NATIVE(QTabWidget_setTabText)(JNIEnv* env, jclass, jint tab, jint index, jstring text)
{
    toolkit(env, [&] { tabWidget(tab)->setTabText(index, string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QTabWidget_setTabIcon)(JNIEnv* env, jclass, jint tab, jint index, jint i)
{
    toolkit(env, [&] { tabWidget(tab)->setTabIcon(index, icon(i)); });
}

JNIEXPORT jint OS_NATIVE(QTabWidget_nuv_stackedWidgetHandle)(JNIEnv* env, jclass, jint tab)
{
    return toolkit(env, [&] {
        for (QObject* child : tabWidget(tab)->children())
            if (QStackedWidget* stack = qobject_cast<QStackedWidget*>(child)) return handles::of(stack);
        return jint(0);
    });
}

} // extern "C"
