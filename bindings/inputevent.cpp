// Key sequences and the synthetic key and mouse events that Java sends or posts.

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <stdexcept>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "bindings/values.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Qt reads an event by its type: a key event of a mouse type would be read as a mouse event,
// past its end. Only the types of the event's own class are made.
QEvent::Type typeOf(jint type, std::initializer_list<QEvent::Type> allowed)
{
    for (QEvent::Type t : allowed)
        if (type == t) return t;
    throw std::invalid_argument("event type of another class");
}

// Events enter the table as QEvents: sendEvent and postEvent take them out again.
jint eventHandle(QEvent* event) { return handles::adopt(event); }

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QKeySequence_new)(JNIEnv* env, jclass, jint key)
{
    return toolkit(env, [&] { return handles::adopt(new QKeySequence(key, 0, 0, 0)); });
}

JNIEXPORT void OS_NATIVE(QKeySequence_delete)(JNIEnv* env, jclass, jint sequence)
{
    toolkitRelease(env, [&] { deleteValue<QKeySequence>(sequence); });
}

JNIEXPORT jint OS_NATIVE(QKeyEvent_new)(JNIEnv* env, jclass, jint type, jint key, jint modifiers, jstring text)
{
    return toolkit(env, [&] {
        const QEvent::Type t = typeOf(type, {QEvent::KeyPress, QEvent::KeyRelease, QEvent::ShortcutOverride});
        return eventHandle(new QKeyEvent(t, key, Qt::KeyboardModifiers(modifiers),
                                         JniUtils::JavaStringToQString(env, text), false, 1));
    });
}

JNIEXPORT jint OS_NATIVE(QMouseEvent_new)(JNIEnv* env, jclass, jint type, jint x, jint y, jint globalX,
                                           jint globalY, jint button, jint buttons, jint modifiers)
{
    return toolkit(env, [&] {
        const QEvent::Type t = typeOf(type, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                             QEvent::MouseButtonDblClick, QEvent::MouseMove});
        return eventHandle(new QMouseEvent(t, QPointF(x, y), QPointF(globalX, globalY), Qt::MouseButton(button),
                                           Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers)));
    });
}

} // extern "C"
