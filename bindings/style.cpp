// The QStyle family: standard icons and the identifiers of the icon-size metrics.

#include <QIcon>
#include <QStyle>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;

extern "C" {

JNIEXPORT jint OS_NATIVE(QStyle_standardIcon)(JNIEnv* env, jclass, jint style, jint standardPixmap)
{
    // Java names the pixmap by its Qt 4 number
    return toolkit(env, [&] {
        QStyle* s = handles::get<QStyle>(style);
        return handles::adopt(new QIcon(s->standardIcon(qtcompat::standardPixmap(standardPixmap))));
    });
}

// Qt 5's own identifiers: these methods exist so that Java need not know Qt's numbers.
JNIEXPORT jint OS_NATIVE(QStyle_nuv_pm_toolBarIconSize)(JNIEnv*, jclass) { return QStyle::PM_ToolBarIconSize; }
JNIEXPORT jint OS_NATIVE(QStyle_nuv_pm_listViewIconSize)(JNIEnv*, jclass) { return QStyle::PM_ListViewIconSize; }
JNIEXPORT jint OS_NATIVE(QStyle_nuv_pm_iconViewIconSize)(JNIEnv*, jclass) { return QStyle::PM_IconViewIconSize; }
JNIEXPORT jint OS_NATIVE(QStyle_nuv_pm_smallIconSize)(JNIEnv*, jclass) { return QStyle::PM_SmallIconSize; }
JNIEXPORT jint OS_NATIVE(QStyle_nuv_pm_largeIconSize)(JNIEnv*, jclass) { return QStyle::PM_LargeIconSize; }
JNIEXPORT jint OS_NATIVE(QStyle_nuv_pm_tabBarIconSize)(JNIEnv*, jclass) { return QStyle::PM_TabBarIconSize; }
JNIEXPORT jint OS_NATIVE(QStyle_nuv_pm_messageBoxIconSize)(JNIEnv*, jclass) { return QStyle::PM_MessageBoxIconSize; }
JNIEXPORT jint OS_NATIVE(QStyle_nuv_pm_buttonIconSize)(JNIEnv*, jclass) { return QStyle::PM_ButtonIconSize; }

} // extern "C"
