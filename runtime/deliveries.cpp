#include "runtime/deliveries.h"

#include <QWidget>
#include <QWindow>

#include "runtime/nuvlog.h"

namespace Java { namespace Arvel {

int Deliveries::depth = 0;
int Deliveries::expiry = 0;
std::vector<Deliveries::Busy> Deliveries::busy;
QVector<int> Deliveries::eventLevels;
QVector<const QObject*> Deliveries::dying;
QVector<QPointer<QObject>> Deliveries::pending;

namespace {
// The object and its descendants, with the QWindow of each window among them: input reaches
// a top-level's QWindow before the widgets inside it.
template<class F> bool anyInTree(const QObject* object, F&& test)
{
    if (test(object)) return true;
    if (object->isWidgetType()) {
        const QWidget* widget = static_cast<const QWidget*>(object);
        if (widget->isWindow() && widget->windowHandle() && test(widget->windowHandle())) return true;
    }
    for (const QObject* child : object->children())
        if (anyInTree(child, test)) return true;
    return false;
}
}

Deliveries::Event::Event(const QObject* receiver)
{
    ++depth;
    eventLevels.append(depth);
    add(receiver, depth);
}

Deliveries::Event::~Event()
{
    eventLevels.removeLast();
    --depth;
    closed();
}

void Deliveries::add(const QObject* object, int level)
{
    if (!object || level <= 0) return;
    // A frame can hear thousands of callbacks about one object: each object once per level.
    size_t at = busy.size();
    while (at > 0 && busy[at - 1].level > level) --at;
    for (size_t i = at; i > 0 && i + 4 > at; --i)
        if (busy[i - 1].object == object && busy[i - 1].level == level) return;
    busy.insert(busy.begin() + ptrdiff_t(at), Busy{object, level});
    if (level > expiry) expiry = level;
}

const QObject* Deliveries::enteringJava()
{
    const QObject* object = HandleTable::firstConverted;
    // The innermost native frame: the innermost level that is not an event delivery.
    int level = depth;
    for (int i = eventLevels.size() - 1; i >= 0 && eventLevels[i] == level; --i) --level;
    add(object, level);
    return object;
}

void Deliveries::signalled(const QObject* sender, const QObject* receiver, int level)
{
    add(sender, level);
    add(receiver, level);
}

void Deliveries::closed()
{
    while (!busy.empty() && busy.back().level > depth) busy.pop_back();
    expiry = busy.empty() ? 0 : busy.back().level;
    if (!pending.isEmpty()) deleteReady();
}

bool Deliveries::involves(const QObject* object)
{
    if (!object || busy.empty()) return false;
    // Busy entries are compared by value, never followed: one may name an object gone since.
    return anyInTree(object, [](const QObject* o) {
        for (const Busy& b : busy)
            if (b.object == o) return true;
        return false;
    });
}

bool Deliveries::isDying(const QObject* object)
{
    for (const QObject* d : dying)
        for (const QObject* o = object; o; o = o->parent())
            if (o == d) return true;
    return false;
}

void Deliveries::deleteWhenLeft(QObject* object)
{
    if (!object) return;
    if (!involves(object)) {
        Dying scope(object);
        delete object;
        return;
    }
    pending.append(QPointer<QObject>(object));
}

void Deliveries::deleteReady()
{
    // One at a time: a destructor may run deliveries of its own, which change the list.
    for (;;) {
        QObject* ready = nullptr;
        for (int i = 0; i < pending.size();) {
            QObject* o = pending[i].data();
            if (o && involves(o)) {
                ++i;
                continue;
            }
            pending.removeAt(i);
            if ((ready = o)) break;
        }
        if (!ready) break;
        try {
            Dying scope(ready);
            delete ready;
        } catch (...) {
            NuvDataLog::LogData("deferred deletion: %s", "exception in a destructor", NuvLogType(9));
        }
    }
    if (pending.isEmpty()) handles::table().purgeRetired();
}

void Deliveries::deletePending()
{
    while (!pending.isEmpty()) {
        QPointer<QObject> next = pending.takeFirst();
        if (!next) continue;
        Dying scope(next.data());
        delete next.data();
    }
    handles::table().purgeRetired();
}

}} // namespace Java::Arvel
