#include "callbacks/slotcallback.h"

#include <QHash>
#include <QListWidgetItem>
#include <QTreeWidgetItem>
#include <new>

#include "runtime/deliveries.h"
#include "runtime/jniutils.h"
#include "runtime/uithread.h"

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

// The handlers connected to each sender's destroyed(), in the order of their connections.
QHash<const QObject*, QVector<SlotCallback*>>& destroyedWatchers()
{
    static QHash<const QObject*, QVector<SlotCallback*>> watchers;
    return watchers;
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

SlotCallback::~SlotCallback()
{
    auto& watchers = destroyedWatchers();
    for (const QObject* sender : destroyedSenders) {
        auto it = watchers.find(sender);
        if (it == watchers.end()) continue;
        it->removeAll(this);
        if (it->isEmpty()) watchers.erase(it);
    }
}

std::vector<SlotCallback::Running>& SlotCallback::running()
{
    static std::vector<Running> calls;
    return calls;
}

// The sender's code goes on after the slot returns: it and the handler stay busy until the
// delivery or native frame in which the signal was emitted closes.
void SlotCallback::markRunning()
{
    for (const Running& call : running())
        Deliveries::signalled(call.handler->sender(), call.handler, call.level);
}

void SlotCallback::watchDestroyed(const QObject* sender, SlotCallback* handler)
{
    QVector<SlotCallback*>& handlers = destroyedWatchers()[sender];
    if (handlers.contains(handler)) return;
    handlers.append(handler);
    if (!handler->destroyedSenders.contains(sender)) handler->destroyedSenders.append(sender);
}

void SlotCallback::announceDestroyed(QObject* sender)
{
    auto& watchers = destroyedWatchers();
    const auto it = watchers.constFind(sender);
    if (it == watchers.constEnd()) return;
    const QVector<SlotCallback*> handlers = *it;   // a callback may connect or delete handlers
    for (SlotCallback* handler : handlers) {
        if (!destroyedWatchers().value(sender).contains(handler)) continue;   // gone meanwhile
        // A connection Java dropped meanwhile is not there to disconnect: nothing to tell.
        if (!QObject::disconnect(sender, SIGNAL(destroyed(QObject*)), handler, nullptr)) continue;
        guarded([&] { if (handler->mayCallFor(sender, true)) handler->tellJava(0, 0, 0, 0, 0, nullptr); });
    }
}

// Java hears about an object for as long as it lives, and last of all its own destroyed();
// nothing afterwards, when its handle names nothing any more.
bool SlotCallback::mayCall() const
{
    if (!parentHandle) return false;
    // The usual case without a lock: the served object lives and nothing waits retired.
    if (!HandleTable::anyRetired() && servesLiveObject()) return true;
    const QObject* from = sender();
    return mayCallFor(from, from && senderSignalIndex() == destroyedSignalIndex());
}

bool SlotCallback::servesLiveObject() const
{
    QObject* served = parent();
    const HandleTable::Entry* e = HandleTable::entryOf(parentHandle, HandleTable::kindOf<QObject>());
    return served && e && e->pointer == served;
}

// Nor does Java hear anything of a sender that Java deleted while Qt still runs inside it,
// nor from a handler that went with such an object, but for that sender's own destroyed().
bool SlotCallback::mayCallFor(const QObject* from, bool destroyedSignal) const
{
    if (!parentHandle) return false;
    if (HandleTable::anyRetired()
        && ((!destroyedSignal && handles::table().isRetired(from)) || handles::table().isRetired(this)))
        return false;
    if (servesLiveObject()) return true;
    return parent() && destroyedSignal && from == parent();
}

void SlotCallback::reparented() { parentHandle = handles::of(parent()); }

bool SlotCallback::callJava(const int& value1, const int& value2, const int& value3,
                            const int& value4, const int& value5, jstring text)
{
    if (!jniUtils() || !mayCall()) return false;
    if (!uithread::onUiThread()) return tellJava(value1, value2, value3, value4, value5, text);
    // Known while Java runs, for a delete inside it (markRunning); asking Qt for the sender
    // costs a lock, so it is asked only then.
    struct Call {
        explicit Call(SlotCallback* handler) { running().push_back({handler, Deliveries::level()}); }
        ~Call() { running().pop_back(); }
    } call(this);
    return tellJava(value1, value2, value3, value4, value5, text);
}

bool SlotCallback::tellJava(const int& value1, const int& value2, const int& value3,
                            const int& value4, const int& value5, jstring text)
{
    JniUtils* utils = jniUtils();   // never kept: the application may be gone
    if (!utils) return false;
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
