#include "runtime/handles.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <deque>
#include <mutex>

namespace Java { namespace Arvel {

namespace {
// A freed slot is reused only once this many others are free, so a stale id stays
// unknown for a long time (slots come back in FIFO order, each with a new generation).
constexpr size_t ReuseThreshold = 4096;
constexpr uint32_t GenerationLimit = 1u << (32 - 1 - HandleTable::SlotBits);
}

struct HandleTable::Private {
    mutable std::recursive_mutex lock; // QObjects may be destroyed on other threads
    QHash<const void*, jint> byAddress;
    std::deque<uint32_t> freeSlots;
    uint32_t nextSlot = 1;             // slot 0 is never used, so no id is 0
    int live = 0;
};

HandleTable& HandleTable::instance()
{
    static HandleTable table;
    return table;
}

HandleTable::Entry HandleTable::entries[HandleTable::SlotCount];
std::atomic<jint> HandleTable::recentIds[HandleTable::RecentCount] = {};

HandleTable::HandleTable() : d(new Private) {}

jint HandleTable::allocate(void* pointer, Kind kind, bool owned)
{
    if (uintptr_t(kind) & ~KindBits) throw std::bad_alloc();   // no room in the key; not on x86-64 Linux
    uint32_t slot;
    if (d->freeSlots.size() > ReuseThreshold || d->nextSlot > SlotMask) {
        if (d->freeSlots.empty()) throw std::bad_alloc();
        slot = d->freeSlots.front();
        d->freeSlots.pop_front();
    } else {
        slot = d->nextSlot++;
    }
    Entry& e = entries[slot];
    e.owned = owned;
    e.dependent = 0;
    e.pointer = pointer;
    e.key.store(keyOf(kind, e.generation), std::memory_order_release);
    ++d->live;
    const jint id = jint((e.generation << SlotBits) | slot);
    d->byAddress.insert(pointer, id);
    recentIds[recentSlot(pointer)].store(id, std::memory_order_relaxed);
    return id;
}

void HandleTable::release(uint32_t slot)
{
    Entry& e = entries[slot];
    e.key.store(0, std::memory_order_release);
    d->byAddress.remove(e.pointer);
    const jint dependent = e.dependent;
    e.pointer = nullptr;
    e.dependent = 0;
    e.generation = (e.generation + 1) % GenerationLimit;
    --d->live;
    d->freeSlots.push_back(slot);
    if (dependent) remove(dependent);
}

const HandleTable::Entry* HandleTable::entryOfEqualKind(jint handle, Kind kind)
{
    const Entry* e = entry(handle);
    return e && same(e->kind(), kind) ? e : nullptr;
}

jint HandleTable::add(void* pointer, Kind kind, bool owned)
{
    if (!pointer) return 0;
    std::lock_guard<std::recursive_mutex> guard(d->lock);
    const jint known = d->byAddress.value(pointer, 0);
    if (known) {
        Entry& e = const_cast<Entry&>(*find(known));
        // same address, newest view of it (a QPixmap and its QPaintDevice share one)
        if (uintptr_t(kind) & ~KindBits) throw std::bad_alloc();
        e.key.store(keyOf(kind, e.generation), std::memory_order_release);
        e.owned = e.owned || owned;
        recentIds[recentSlot(pointer)].store(known, std::memory_order_relaxed);
        return known;
    }
    return allocate(pointer, kind, owned);
}

jint HandleTable::addObject(QObject* object, bool owned)
{
    if (!object) return 0;
    std::lock_guard<std::recursive_mutex> guard(d->lock);
    const jint known = d->byAddress.value(object, 0);
    if (known) {
        Entry& e = const_cast<Entry&>(*find(known));
        if (same(e.kind(), kindOf<QObject>())) {
            e.owned = e.owned || owned;
            recentIds[recentSlot(object)].store(known, std::memory_order_relaxed);
            return known;
        }
        release(uint32_t(known) & SlotMask); // the address now holds a QObject
    }
    const jint id = allocate(object, kindOf<QObject>(), owned);
    QObject::connect(object, &QObject::destroyed, [this](QObject* gone) { removeAddress(gone); });
    return id;
}

jint HandleTable::addPaintDevice(QWidget* widget)
{
    if (!widget) return 0;
    std::lock_guard<std::recursive_mutex> guard(d->lock);
    const jint owner = addObject(widget, false);
    Entry& e = const_cast<Entry&>(*find(owner));
    if (!e.dependent)
        e.dependent = allocate(static_cast<QPaintDevice*>(widget), kindOf<QPaintDevice>(), false);
    return e.dependent;
}

void HandleTable::remove(jint handle)
{
    std::lock_guard<std::recursive_mutex> guard(d->lock);
    if (find(handle)) release(uint32_t(handle) & SlotMask);
}

void HandleTable::removeAddress(const void* pointer)
{
    std::lock_guard<std::recursive_mutex> guard(d->lock);
    const jint id = d->byAddress.value(pointer, 0);
    if (id) release(uint32_t(id) & SlotMask);
}

jint HandleTable::lookup(const void* pointer) const
{
    if (!pointer) return 0;
    std::lock_guard<std::recursive_mutex> guard(d->lock);
    return d->byAddress.value(pointer, 0);
}

int HandleTable::liveCount() const
{
    std::lock_guard<std::recursive_mutex> guard(d->lock);
    return d->live;
}

int HandleTable::slotCount() const
{
    std::lock_guard<std::recursive_mutex> guard(d->lock);
    return int(d->nextSlot - 1);
}

namespace handles {

template<> QPaintDevice* find<QPaintDevice>(jint handle)
{
    const HandleTable::Entry* e = HandleTable::entry(handle);
    if (!e) return nullptr;
    if (HandleTable::same(e->kind(), HandleTable::kindOf<QPaintDevice>())) return static_cast<QPaintDevice*>(e->pointer);
    if (HandleTable::same(e->kind(), HandleTable::kindOf<QPixmap>())) return static_cast<QPixmap*>(e->pointer);
    if (HandleTable::same(e->kind(), HandleTable::kindOf<QImage>())) return static_cast<QImage*>(e->pointer);
    if (HandleTable::same(e->kind(), HandleTable::kindOf<QObject>())) {
        QObject* o = static_cast<QObject*>(e->pointer);
        if (o->isWidgetType()) return static_cast<QWidget*>(o);
    }
    return nullptr;
}

jint paintDeviceOf(QWidget* widget) { return table().addPaintDevice(widget); }

} // namespace handles
}} // namespace Java::Arvel
