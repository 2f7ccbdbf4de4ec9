// Scroll areas and their scroll bars: QScrollArea, QAbstractScrollArea and QScrollBar.

#include <QScrollArea>
#include <QScrollBar>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/containersupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Java reaches a scroll area through an integer handle, which each call resolves inside a toolkit
// callback before forwarding to Qt. One call makes a QScrollArea; its viewport, scroll bars and
// corner widget are then fetched from it as handles of their own. A handle fetched for a scroll
// bar is what the value calls at the end take. Lookups ask for QAbstractScrollArea, so these calls
// are not tied to the concrete class made here.
QAbstractScrollArea* area(jint handle) { return handles::get<QAbstractScrollArea>(handle); }

QScrollBar* scrollBar(jint handle) { return handles::get<QScrollBar>(handle); }

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QScrollArea_new)(JNIEnv* env, jclass, jint parent)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QScrollArea(optional<QWidget>(parent))); });
}

JNIEXPORT jint OS_NATIVE(QAbstractScrollArea_viewPort)(JNIEnv* env, jclass, jint a)
{
    return toolkit(env, [&] { return handles::of(area(a)->viewport()); });
}

JNIEXPORT jint OS_NATIVE(QAbstractScrollArea_horizontalScrollBar)(JNIEnv* env, jclass, jint a)
{
    return toolkit(env, [&] { return handles::of(area(a)->horizontalScrollBar()); });
}

JNIEXPORT jint OS_NATIVE(QAbstractScrollArea_verticalScrollBar)(JNIEnv* env, jclass, jint a)
{
    return toolkit(env, [&] { return handles::of(area(a)->verticalScrollBar()); });
}

JNIEXPORT void OS_NATIVE(QAbstractScrollArea_setHorizontalScrollBarPolicy)(JNIEnv* env, jclass, jint a, jint policy)
{
    toolkit(env, [&] { area(a)->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(policy)); });
}

JNIEXPORT void OS_NATIVE(QAbstractScrollArea_setVerticalScrollBarPolicy)(JNIEnv* env, jclass, jint a, jint policy)
{
    toolkit(env, [&] { area(a)->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(policy)); });
}

JNIEXPORT jint OS_NATIVE(QAbstractScrollArea_cornerWidget)(JNIEnv* env, jclass, jint a)
{
    return toolkit(env, [&] { return handles::of(area(a)->cornerWidget()); });
}

JNIEXPORT void OS_NATIVE(QAbstractScrollArea_setCornerWidget)(JNIEnv* env, jclass, jint a, jint widget)
{
    toolkit(env, [&] {
        QAbstractScrollArea* target = area(a);
        target->setCornerWidget(adoptable(widgetOrNone(widget), target));
    });
}

JNIEXPORT jint OS_NATIVE(QScrollBar_value)(JNIEnv* env, jclass, jint s)
{
    return toolkit(env, [&] { return scrollBar(s)->value(); });
}

JNIEXPORT void OS_NATIVE(QScrollBar_setValue)(JNIEnv* env, jclass, jint s, jint value)
{
    toolkit(env, [&] { scrollBar(s)->setValue(value); });
}

} // extern "C"
