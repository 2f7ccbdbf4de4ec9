// Layouts: QVBoxLayout and the QLayout family.

#include <QVBoxLayout>
#include <QWidget>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/containersupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QLayout* layout(jint handle) { return handles::get<QLayout>(handle); }

// A widget that the layout will move into its widget. Qt's own check refuses null and the
// layout's widget itself, with a warning; none is simply nothing to add.
template<class F> void withManagedWidget(QLayout* l, jint widget, F&& add)
{
    if (QWidget* w = adoptable(widgetOrNone(widget), l->parentWidget())) add(w);
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QVBoxLayout_new)(JNIEnv* env, jclass, jint parent)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(static_cast<QObject*>(new QVBoxLayout(optional<QWidget>(parent))));
    });
}

JNIEXPORT void OS_NATIVE(QLayout_addWidget)(JNIEnv* env, jclass, jint l, jint widget)
{
    toolkit(env, [&] {
        QLayout* target = layout(l);
        withManagedWidget(target, widget, [&](QWidget* w) { target->addWidget(w); });
    });
}

JNIEXPORT void OS_NATIVE(QLayout_setMenuBar)(JNIEnv* env, jclass, jint l, jint widget)
{
    // None clears the layout's menu bar, which Qt accepts.
    toolkit(env, [&] {
        QLayout* target = layout(l);
        target->setMenuBar(adoptable(widgetOrNone(widget), target->parentWidget()));
    });
}

JNIEXPORT void OS_NATIVE(QLayout_setSpacing)(JNIEnv* env, jclass, jint l, jint spacing)
{
    toolkit(env, [&] { layout(l)->setSpacing(spacing); });
}

JNIEXPORT void OS_NATIVE(QLayout_setContentsMargins)(JNIEnv* env, jclass, jint l, jint left, jint top, jint right, jint bottom)
{
    toolkit(env, [&] { layout(l)->setContentsMargins(left, top, right, bottom); });
}

JNIEXPORT void OS_NATIVE(QLayout_setSizeConstraint)(JNIEnv* env, jclass, jint l, jint constraint)
{
    toolkit(env, [&] { layout(l)->setSizeConstraint(QLayout::SizeConstraint(constraint)); });
}

JNIEXPORT jint OS_NATIVE(QLayout_sizeConstraint)(JNIEnv* env, jclass, jint l)
{
    return toolkit(env, [&] { return jint(layout(l)->sizeConstraint()); });
}

JNIEXPORT void OS_NATIVE(QLayout_update)(JNIEnv* env, jclass, jint l)
{
    toolkit(env, [&] { layout(l)->update(); });
}

JNIEXPORT jboolean OS_NATIVE(QLayout_activate)(JNIEnv* env, jclass, jint l)
{
    return toolkit(env, [&] { return layout(l)->activate(); });
}

} // extern "C"
