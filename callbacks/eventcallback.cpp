#include "callbacks/eventcallback.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QShortcutEvent>
#include <QWindowStateChangeEvent>
#include <typeinfo>

#include "callbacks/disposal.h"
#include "callbacks/slotcallback.h"
#include "runtime/jniutils.h"
#include "runtime/nuvapplication.h"
#include "runtime/qtcompat.h"

namespace Java { namespace Arvel {

namespace {
// Java can make events of any type number with any event class (QKeyEvent_new takes the type
// as given), so the class is checked before its fields are read; a mismatch passes through.
// The exact class is the common case and costs one comparison; subclasses take the full cast.
template<class E> const E* as(const QEvent* event)
{
    if (typeid(*event) == typeid(E)) return static_cast<const E*>(event);
    return dynamic_cast<const E*>(event);
}

bool names(jint handle, const QObject* object)
{
    const HandleTable::Entry* e = HandleTable::entryOf(handle, HandleTable::kindOf<QObject>());
    return e && e->pointer == object;
}
}

EventCallback::EventCallback() : QObject(nullptr)
{
    // A handler reports to the application's display; without one it could never report.
    if (!jniUtils()) throw HandleError();
}

EventCallback::~EventCallback() = default;

bool EventCallback::eventFilter(QObject* watched, QEvent* event)
{
    return eventFilter(watched, event, -1);
}

bool EventCallback::eventFilter(QObject* watched, QEvent* event, int overrideType)
{
    ++useCount;
    bool result = false;
    try {
        result = eventToJava(watched, event, overrideType);
    } catch (...) {
        // Nothing may unwind through Qt's event delivery: the event goes on unfiltered.
        result = false;
    }
    if (--useCount == 0 && destroyPending) delete this;   // no member is touched after this
    return result;
}

void EventCallback::Destroy()
{
    if (destroyPending) return;
    destroyPending = true;
    if (useCount == 0) {
        delete this;
        return;
    }
    // Java loses the handler now, as after any delete; Qt's call into it still runs.
    disposal::retire(this);
}

bool EventCallback::event(QEvent* event)
{
    if (event->type() != QEvent::DeferredDelete) return QObject::event(event);
    Destroy();
    return true;
}

// A handler mostly watches one object: its handle is kept, and trusted only while the table
// still names this object by it (a lock-free check), so no address lookup is made per event.
jint EventCallback::handleOf(const QObject* watched)
{
    if (names(watchedHandle, watched)) return watchedHandle;
    watchedHandle = handles::of(watched);
    return watchedHandle;
}

bool EventCallback::doSendEvent(const QObject* watched, const int& type, const int& value1,
                                const int& value2, const int& value3, const int& value4,
                                const int& value5)
{
    JniUtils* utils = jniUtils();
    if (!utils) return false;
    // The guard is the handle itself, one per call (an inner callback of the same handler
    // cannot clear it): the table drops it as the object is destroyed, and never hands it out
    // again for another object.
    const jint handle = handleOf(watched);
    if (!handle) return false;   // Java deleted it already, though Qt still runs inside it
    const bool consumed = utils->eventProcess(handle, type, value1, value2, value3, value4, value5, jstring(nullptr));
    if (!names(handle, watched)) return true;   // deleted during the callback: Qt must not deliver to it
    return consumed;
}

bool EventCallback::eventToJava(QObject* watched, QEvent* event, int overrideType)
{
    if (destroyPending) return false;   // Java deleted the handler: it reports nothing more
    if (overrideType >= 0) return doSendEvent(watched, overrideType, 0, 0, 0, 0, 0);
    const int type = event->type();
    if (type > QEvent::Shortcut) return false;
    // Without an application (or while it is torn down) nothing is reported or held back.
    if (!jniUtils()) return false;

    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (const QMouseEvent* mouse = as<QMouseEvent>(event)) {
            const QPoint at = qtcompat::mousePosition(*mouse);
            return doSendEvent(watched, type, int(mouse->button()), at.x(), at.y(),
                               int(mouse->modifiers()), int(mouse->buttons()));
        }
        return false;

    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (const QKeyEvent* key = as<QKeyEvent>(event)) {
            const QString text = key->text();
            return doSendEvent(watched, type, key->key(), int(key->modifiers()),
                               text.isEmpty() ? 0 : int(text.at(0).unicode()), 0, 0);
        }
        return false;

    case QEvent::FocusIn:
        return focusToJava(watched, event, QNUVEVENT_FOCUSWASGAINED);
    case QEvent::FocusOut:
        return focusToJava(watched, event, QNUVEVENT_FOCUSWASLOST);

    case QEvent::Paint:
        if (const QPaintEvent* paint = as<QPaintEvent>(event)) {
            const QRect r = paint->rect();
            // The region is the event's own: Java may use its handle during this call only.
            handles::Transient region(const_cast<QRegion*>(&paint->region()));
            return doSendEvent(watched, type, r.left(), r.top(), r.right() - r.left() + 1,
                               r.bottom() - r.top() + 1, region.handle());
        }
        return false;

    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        return doSendEvent(watched, type, 0, 0, 0, 0, 0);

    case QEvent::DeferredDelete:
        return deferredDeleteRule(watched);

    case QEvent::ContextMenu:
        if (const QContextMenuEvent* menu = as<QContextMenuEvent>(event))
            return doSendEvent(watched, type, menu->globalX(), menu->globalY(), int(menu->reason()), 0, 0);
        return false;

    case QEvent::WindowStateChange:
        if (const QWindowStateChangeEvent* state = as<QWindowStateChangeEvent>(event))
            return doSendEvent(watched, type, int(state->oldState()), 0, 0, 0, 0);
        return false;

    case QEvent::Shortcut:
        if (const QShortcutEvent* shortcut = as<QShortcutEvent>(event)) {
            const QKeySequence& sequence = shortcut->key();
            int keys[4] = {0, 0, 0, 0};
            for (int i = 0; i < int(sequence.count()) && i < 4; ++i) keys[i] = qtcompat::keyOf(sequence, i);
            return doSendEvent(watched, type, keys[0], keys[1], keys[2], keys[3], 0);
        }
        return false;

    default:
        return false;
    }
}

// Java hears the focus change first; when it lets it through, the widget takes it at once and
// Java then hears that the widget has finished gaining or losing focus.
bool EventCallback::focusToJava(QObject* watched, QEvent* event, int followUp)
{
    const QFocusEvent* focus = as<QFocusEvent>(event);
    if (!focus) return false;
    if (doSendEvent(watched, event->type(), int(focus->reason()), 0, 0, 0, 0)) return true;
    // Handling the focus change may delete the widget (a listener reached through signals).
    QPointer<QObject> alive(watched);
    const bool handled = watched->event(event);
    if (handled && alive) doSendEvent(watched, followUp, 0, 0, 0, 0, 0);
    return true;   // delivered already: Qt must not deliver it a second time
}

// An object still receiving an event further out (itself or a descendant) is not deleted
// under that delivery: its deletion waits on the application's deferred list.
bool EventCallback::deferredDeleteRule(QObject* watched)
{
    NuvApplication* app = NuvApplication::instance();
    SlotCallback::markRunning();
    if (!app || app->safeToDelete(watched)) return false;
    // Qt 5 reads the loop level of every posted DeferredDelete: it must be the real class.
    app->addDeferredEvent(watched, new QDeferredDeleteEvent());
    return true;
}

}} // namespace Java::Arvel
