#include "callbacks/slotcallback.h"

#include <QListWidgetItem>
#include <QTreeWidgetItem>
#include <new>

#include "runtime/jniutils.h"

namespace Java { namespace Arvel {

namespace {
const char* const EventProcessSignature = "(IIIIIIIILjava/lang/String;)Z";

// Nothing may unwind through a signal emission: a slot that fails skips its call into Java.
template<class F> void guarded(F&& body) noexcept
{
    try {
        body();
    } catch (...) {
    }
}

int destroyedSignalIndex()
{
    static const int index = QObject::staticMetaObject.indexOfSignal("destroyed(QObject*)");
    return index;
}
}

SlotCallback::SlotCallback(JNIEnv* env, jobject peer, QObject* parent, const int& signalId)
    : QObject(parent), env(env), signalId(signalId), parentHandle(handles::of(parent))
{
    JniUtils* utils = jniUtils();
    if (!utils) throw HandleError();   // no application: nobody to report to
    if (!peer || utils->isDisplay(peer)) return;
    this->peer = GlobalRef<>(env, peer);
    peerMethod = JniUtils::FindJavaMethodID(env, peer, "eventProcess", EventProcessSignature);
    if (!peerMethod) throw std::bad_alloc();   // the member lets go of the reference
}

SlotCallback::~SlotCallback() = default;

// Java hears about an object for as long as it lives, and last of all its own destroyed();
// nothing afterwards, when its handle names nothing any more.
bool SlotCallback::mayCall() const
{
    if (!parentHandle) return false;
    QObject* served = parent();
    const HandleTable::Entry* e = HandleTable::entryOf(parentHandle, HandleTable::kindOf<QObject>());
    if (served && e && e->pointer == served) return true;
    return served && sender() == served && senderSignalIndex() == destroyedSignalIndex();
}

void SlotCallback::reparented() { parentHandle = handles::of(parent()); }

bool SlotCallback::callJava(const int& value1, const int& value2, const int& value3,
                            const int& value4, const int& value5, jstring text)
{
    JniUtils* utils = jniUtils();   // never kept: the application may be gone
    if (!utils || !mayCall()) return false;
    if (!peer) return utils->eventProcess(parentHandle, signalId, value1, value2, value3, value4, value5, text);
    return utils->eventProcess(peer.get(), peerMethod, parentHandle, signalId, value1, value2, value3,
                               value4, value5, text);
}

void SlotCallback::send(const int& value1, const int& value2, const int& value3, const int& value4,
                        const int& value5) noexcept
{
    guarded([&] { callJava(value1, value2, value3, value4, value5, nullptr); });
}

void SlotCallback::sendText(const QString& text) noexcept
{
    guarded([&] {
        // A slot can fire thousands of times inside one native frame: the string goes
        // right after the call, and none is made while an exception is pending.
        if (!jniUtils() || !mayCall() || env->ExceptionCheck()) return;
        LocalRef string(env, JniUtils::QStringToJavaString(env, text));
        callJava(0, 0, 0, 0, 0, static_cast<jstring>(string.get()));
    });
}

void SlotCallback::widgetSignal() { send(0); }

void SlotCallback::widgetSignal(int aInt) { send(aInt); }

void SlotCallback::widgetSignal(int aInt1, int aInt2) { send(aInt1, aInt2); }

void SlotCallback::widgetSignal(int aInt1, int aInt2, int aInt3) { send(aInt1, aInt2, aInt3); }

void SlotCallback::widgetSignal(int aInt1, int aInt2, int aInt3, int aInt4)
{
    send(aInt1, aInt2, aInt3, aInt4);
}

void SlotCallback::widgetSignal(int aInt1, int aInt2, int aInt3, int aInt4, int aInt5)
{
    send(aInt1, aInt2, aInt3, aInt4, aInt5);
}

void SlotCallback::widgetSignal(bool aBoolean) { send(aBoolean ? 1 : 0); }

void SlotCallback::widgetSignal(const QPoint& aPoint) { send(aPoint.x(), aPoint.y()); }

void SlotCallback::widgetSignal(const QString& aString) { sendText(aString); }

void SlotCallback::widgetSignal(const QUrl& aString) { sendText(aString.toString()); }

void SlotCallback::widgetSignal(const QItemSelection& aSelected, const QItemSelection& aDeSelected)
{
    guarded([&] {
        // The selections are the signal's own: their handles are valid during this call only.
        handles::Transient selected(const_cast<QItemSelection*>(&aSelected));
        handles::Transient deselected(const_cast<QItemSelection*>(&aDeSelected));
        callJava(selected.handle(), deselected.handle(), 0, 0, 0, nullptr);
    });
}

void SlotCallback::widgetSignal(QListWidgetItem* aItem)
{
    guarded([&] { if (mayCall()) callJava(handles::of(aItem), 0, 0, 0, 0, nullptr); });
}

void SlotCallback::widgetSignal(const QDateTime&) { send(0); }   // Java reads the widget's value

void SlotCallback::widgetSignal(QSystemTrayIcon::ActivationReason reason) { send(int(reason)); }

void SlotCallback::widgetSignal(QTreeWidgetItem* aItem, int aColumn)
{
    guarded([&] { if (mayCall()) callJava(handles::of(aItem), aColumn, 0, 0, 0, nullptr); });
}

void SlotCallback::widgetSignal(QTreeWidgetItem* aItem)
{
    guarded([&] { if (mayCall()) callJava(handles::of(aItem), 0, 0, 0, 0, nullptr); });
}

void SlotCallback::widgetSignal(const QModelIndex& index) { send(index.row(), index.column()); }

}} // namespace Java::Arvel
