// The QObject family: parenting, deletion, event filters, properties and connections by name.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QSessionManager>
#include <QStyle>
#include <QThread>
#include <QVariant>
#include <QWidget>
#include <stdexcept>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "callbacks/disposal.h"
#include "callbacks/eventcallback.h"
#include "callbacks/slotcallback.h"
#include "runtime/deliveries.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QObject* object(jint handle) { return handles::get<QObject>(handle); }

QByteArray latin1(JNIEnv* env, jstring string)
{
    return JniUtils::JavaStringToQString(env, string).toLatin1();
}

// Nothing may delete the application while it is delivering an event or a signal (Qt's stack
// is inside it then), nor while it is being deleted: the windows' destroyed() signals reach
// Java, which may ask for the deletion once more, and that call would delete it under this one.
void deleteApplication(QCoreApplication* app)
{
    NuvApplication* nuv = NuvApplication::instance();
    if (Deliveries::delivering()) throw std::logic_error("the application is delivering an event");
    if (nuv && nuv->tearingDown()) throw std::logic_error("the application is being deleted");
    delete app;
}

// Objects that Qt keeps for the life of the process and reaches through pointers of its own:
// the thread and its event dispatcher, the application's style and session manager. Deleting
// one, or giving it a parent that deletes it, leaves Qt with a dangling pointer.
bool keptByQt(const QObject* o)
{
    return qobject_cast<const QThread*>(o) || qobject_cast<const QAbstractEventDispatcher*>(o)
        || qobject_cast<const QStyle*>(o)
#ifndef QT_NO_SESSIONMANAGER
        || qobject_cast<const QSessionManager*>(o)
#endif
        ;
}

// The object, when Java may delete it or hand it to a parent.
QObject* disposable(QObject* o)
{
    if (keptByQt(o)) throw std::invalid_argument("Qt keeps this object");
    return o;
}

// A layout in use is known by pointer to its widget or to its parent layout; moving it to
// another parent behind their back leaves them holding it after it is deleted.
bool layoutInUse(QLayout* layout)
{
    QObject* owner = layout->parent();
    if (owner && owner->isWidgetType()) return static_cast<QWidget*>(owner)->layout() == layout;
    if (QLayout* parentLayout = qobject_cast<QLayout*>(owner)) return parentLayout->indexOf(layout) >= 0;
    return false;
}

void deleteObject(QObject* o)
{
    if (o == QCoreApplication::instance()) return deleteApplication(QCoreApplication::instance());
    disposable(o);
    if (o->isWidgetType() && !QCoreApplication::instance()) throw std::logic_error("no application");
    // An event handler may be running its filter further out: Destroy() waits for it.
    if (EventCallback* handler = qobject_cast<EventCallback*>(o)) return handler->Destroy();
    // Inside a delivery of its own (or of a descendant) Java loses it now and Qt frees it
    // when the delivery is over.
    disposal::dispose(o);
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QObject_parent)(JNIEnv* env, jclass, jint o)
{
    return toolkit(env, [&] { return handles::of(object(o)->parent()); });
}

JNIEXPORT void OS_NATIVE(QObject_setParent)(JNIEnv* env, jclass, jint o, jint parent)
{
    toolkit(env, [&] {
        QObject* child = disposable(object(o));
        QObject* newParent = optional<QObject>(parent);
        if (child == QCoreApplication::instance()) throw std::invalid_argument("the application has no parent");
        // A parent would delete a handler without waiting for its running filter, as Destroy() does.
        if (newParent && qobject_cast<EventCallback*>(child)) throw std::invalid_argument("event handlers have no parent");
        if (makesCycle(child, newParent)) throw std::invalid_argument("parent is a descendant");
        QLayout* layout = qobject_cast<QLayout*>(child);
        if (layout && newParent != layout->parent() && layoutInUse(layout))
            throw std::invalid_argument("layout in use");
        if (child->isWidgetType()) {
            // QObject::setParent skips a widget's own reparenting (flags, native window, focus
            // chain) and a non-widget parent breaks Qt's later casts: only widgets or none.
            if (newParent && !newParent->isWidgetType()) throw std::invalid_argument("widget parent");
            static_cast<QWidget*>(child)->setParent(static_cast<QWidget*>(newParent));
        } else {
            child->setParent(newParent);
            if (SlotCallback* handler = qobject_cast<SlotCallback*>(child)) handler->reparented();
        }
    });
}

JNIEXPORT jintArray OS_NATIVE(QObject_children)(JNIEnv* env, jclass, jint o)
{
    return toolkit(env, [&] { return handleArray(env, object(o)->children()); });
}

JNIEXPORT void OS_NATIVE(QObject_delete)(JNIEnv* env, jclass, jint o)
{
    toolkitRelease(env, [&] { if (o) deleteObject(object(o)); });
}

JNIEXPORT void OS_NATIVE(QObject_deleteLater)(JNIEnv* env, jclass, jint o)
{
    toolkit(env, [&] { disposable(object(o))->deleteLater(); });
}

JNIEXPORT void OS_NATIVE(QObject_installEventFilter)(JNIEnv* env, jclass, jint o, jint filter)
{
    toolkit(env, [&] { object(o)->installEventFilter(object(filter)); });
}

JNIEXPORT void OS_NATIVE(QObject_removeEventFilter)(JNIEnv* env, jclass, jint o, jint filter)
{
    toolkit(env, [&] { object(o)->removeEventFilter(object(filter)); });
}

JNIEXPORT jint OS_NATIVE(QObject_thread)(JNIEnv* env, jclass, jint o)
{
    return toolkit(env, [&] { return handles::of(object(o)->thread()); });
}

JNIEXPORT void OS_NATIVE(QObject_dumpObjectTree)(JNIEnv* env, jclass, jint o)
{
    toolkit(env, [&] { static_cast<const QObject*>(object(o))->dumpObjectTree(); });
}

JNIEXPORT void OS_NATIVE(QObject_dumpObjectInfo)(JNIEnv* env, jclass, jint o)
{
    toolkit(env, [&] { static_cast<const QObject*>(object(o))->dumpObjectInfo(); });
}

JNIEXPORT jint OS_NATIVE(QObject_property)(JNIEnv* env, jclass, jint o, jstring name)
{
    return toolkit(env, jint(-1), [&] {
        const QVariant value = object(o)->property(latin1(env, name).constData());
        return value.isValid() ? value.toInt() : -1;
    });
}

JNIEXPORT void OS_NATIVE(QObject_setProperty)(JNIEnv* env, jclass, jint o, jstring name, jint value)
{
    toolkit(env, [&] { object(o)->setProperty(latin1(env, name).constData(), QVariant(int(value))); });
}

JNIEXPORT jboolean OS_NATIVE(QObject_connect)(JNIEnv* env, jclass, jint sender, jstring signal,
                                              jint receiver, jstring slot, jint type)
{
    return toolkit(env, [&] {
        // '2' and '1' are the codes that Qt's SIGNAL() and SLOT() macros put before a signature.
        const QByteArray signalCode = "2" + latin1(env, signal);
        const QByteArray slotCode = "1" + latin1(env, slot);
        QObject* to = object(receiver);
        Qt::ConnectionType connection = qtcompat::connectionType(type);
        // A blocking queued call to a receiver on this thread waits for itself for ever (Qt only
        // warns); a direct call gives what the sender waits for: the slot has run on return.
        const int unique = connection & Qt::UniqueConnection;
        if ((connection & ~unique) == Qt::BlockingQueuedConnection && to->thread() == QThread::currentThread())
            connection = Qt::ConnectionType(Qt::DirectConnection | unique);
        QObject* from = object(sender);
        if (!QObject::connect(from, signalCode.constData(), to, slotCode.constData(), connection)) return false;
        // Java hears this destroyed() at once when it deletes the sender inside a delivery.
        SlotCallback* handler = qobject_cast<SlotCallback*>(to);
        const QByteArray normalized = QMetaObject::normalizedSignature(signalCode.constData() + 1);
        if (handler && (normalized == "destroyed()" || normalized == "destroyed(QObject*)"))
            SlotCallback::watchDestroyed(from, handler);
        return true;
    });
}

} // extern "C"
