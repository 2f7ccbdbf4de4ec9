#include "runtime/handles.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Java { namespace Arvel {

namespace {
// Slots come back in FIFO order, each with a new generation, and only while more than the
// reserve are free (HandleTable::Reserve).
constexpr uint32_t GenerationLimit = 1u << (32 - 1 - HandleTable::SlotBits);

// Writers are the UI thread, and a thread that destroys a registered QObject of its own: an
// uncontended lock is one exchange. Readers of the entries take no lock at all.
class SpinLock
{
public:
    void lock() { while (flag.exchange(true, std::memory_order_acquire)) while (flag.load(std::memory_order_relaxed)) std::this_thread::yield(); }
    void unlock() { flag.store(false, std::memory_order_release); }
private:
    std::atomic<bool> flag{false};
};

// Address to id, open addressing with linear probing: one flat array (no node per entry), one
// probe sequence per search, and deletion by shifting the cluster back, so there are no
// tombstones and churn at a steady live count never grows or slows it.
class AddressMap
{
public:
    struct Cell { const void* pointer; jint id; };

    AddressMap() { resize(MinCapacity); }

    // The cell holding the address, or the empty cell where it belongs.
    size_t search(const void* pointer) const
    {
        size_t i = home(pointer);
        while (cells[i].pointer && cells[i].pointer != pointer) i = (i + 1) & mask;
        return i;
    }
    const Cell& at(size_t i) const { return cells[i]; }
    void prefetch(const void* pointer) const { __builtin_prefetch(&cells[home(pointer)]); }
    // The same without the table's lock: the cells and their count are read as published by
    // the last resize, and a pair torn by one in between only fetches a line for nothing (a
    // prefetch never faults, whatever the address).
    void prefetchUnlocked(const void* pointer) const
    {
        const uintptr_t first = publishedCells.load(std::memory_order_relaxed);
        const int bits = publishedShift.load(std::memory_order_relaxed);
        const uint64_t cell = (uint64_t(uintptr_t(pointer)) * 0x9E3779B97F4A7C15ull) >> bits;
        __builtin_prefetch(reinterpret_cast<const void*>(first + cell * sizeof(Cell)));
    }
    jint value(const void* pointer) const { return cells[search(pointer)].id; }

    // Room for one more, before a search whose empty cell is then filled.
    void reserveOne()
    {
        if (2 * (count + 1) > cells.size()) resize(2 * cells.size());
    }
    // Room for that many more, in one resize.
    void reserve(size_t more)
    {
        size_t capacity = cells.size();
        while (2 * (count + more) > capacity) capacity *= 2;
        if (capacity != cells.size()) resize(capacity);
    }
    void fill(size_t i, const void* pointer, jint id)
    {
        cells[i] = {pointer, id};
        ++count;
    }

    void eraseAt(size_t hole)
    {
        // Move back every later cell of the cluster whose home does not lie in (hole, cell].
        for (size_t i = (hole + 1) & mask; cells[i].pointer; i = (i + 1) & mask) {
            const size_t h = home(cells[i].pointer);
            if (((i - h) & mask) >= ((i - hole) & mask)) {
                cells[hole] = cells[i];
                hole = i;
            }
        }
        cells[hole] = {nullptr, 0};
        --count;
        if (cells.size() > MinCapacity && 8 * count < cells.size()) resize(cells.size() / 2);
    }

private:
    static constexpr size_t MinCapacity = 1024;
    size_t home(const void* pointer) const
    {
        // Fibonacci hashing of the whole address: the high bits of the product mix all of its
        // bits, so arrays of small values, page-aligned blocks and malloc'd objects all scatter.
        // (Runs of cells per page kept neighbours in one cache line, but packed small values
        // then crowded into long clusters.)
        return size_t((uint64_t(uintptr_t(pointer)) * 0x9E3779B97F4A7C15ull) >> shift);
    }
    void resize(size_t capacity)
    {
        std::vector<Cell> old(capacity, Cell{nullptr, 0});
        old.swap(cells);
        mask = capacity - 1;
        shift = 64 - __builtin_ctzll(capacity);
        publishedCells.store(uintptr_t(cells.data()), std::memory_order_relaxed);
        publishedShift.store(shift, std::memory_order_relaxed);
        for (const Cell& c : old) {
            if (!c.pointer) continue;
            size_t i = home(c.pointer);
            while (cells[i].pointer) i = (i + 1) & mask;
            cells[i] = c;
        }
    }
    std::vector<Cell> cells;
    size_t mask = 0;
    int shift = 64;
    size_t count = 0;
    std::atomic<uintptr_t> publishedCells{0};
    std::atomic<int> publishedShift{63};
};

// Freed slots in FIFO order: a ring that grows by doubling, no allocation per slot.
class SlotQueue
{
public:
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    void push(uint32_t slot)
    {
        if (count == ring.size()) grow();
        ring[(first + count) & (ring.size() - 1)] = slot;
        ++count;
    }
    uint32_t pop()
    {
        const uint32_t slot = ring[first];
        first = (first + 1) & (ring.size() - 1);
        --count;
        return slot;
    }
private:
    void grow()
    {
        std::vector<uint32_t> bigger(ring.empty() ? 8192 : 2 * ring.size());
        for (size_t i = 0; i < count; ++i) bigger[i] = ring[(first + i) & (ring.size() - 1)];
        ring.swap(bigger);
        first = 0;
    }
    std::vector<uint32_t> ring;
    size_t first = 0, count = 0;
};
}

struct HandleTable::Private {
    mutable SpinLock lock;
    AddressMap byAddress;
    SlotQueue freeSlots;
    uint32_t nextSlot = 1;             // slot 0 is never used, so no id is 0
    int live = 0;
    // Retired objects by address; an entry whose object has gone no longer counts (the
    // address may hold a new object by then).
    mutable QHash<const QObject*, QPointer<QObject>> retired;
};

using Guard = std::lock_guard<SpinLock>;

HandleTable& HandleTable::instance()
{
    static HandleTable table;
    return table;
}

HandleTable::Entry HandleTable::entries[HandleTable::SlotCount];
std::atomic<jint> HandleTable::recentIds[HandleTable::RecentCount] = {};
std::atomic<int> HandleTable::retiredCount{0};
const QObject* HandleTable::firstConverted = nullptr;

HandleTable::HandleTable() : d(new Private) {}

// Fills a free slot; the caller has made room in the map and found the address's empty cell.
jint HandleTable::allocate(void* pointer, Kind kind, bool owned, size_t cell)
{
    if (uintptr_t(kind) & ~KindBits) throw std::bad_alloc();   // no room in the key; not on x86-64 Linux
    uint32_t slot;
    if (uint32_t(d->live) >= Capacity) throw std::bad_alloc();   // full: only the reserve is left
    if (d->freeSlots.size() > Reserve) slot = d->freeSlots.pop();
    else slot = d->nextSlot++;   // below capacity, fewer free than the reserve: slots remain
    Entry& e = entries[slot];
    e.owned = owned;
    e.dependent = 0;
    e.pointer = pointer;
    e.key.store(keyOf(kind, e.generation), std::memory_order_release);
    ++d->live;
    const jint id = jint((e.generation << SlotBits) | slot);
    d->byAddress.fill(cell, pointer, id);
    recentIds[recentSlot(pointer)].store(id, std::memory_order_relaxed);
    return id;
}

jint HandleTable::allocate(void* pointer, Kind kind, bool owned)
{
    d->byAddress.reserveOne();
    return allocate(pointer, kind, owned, d->byAddress.search(pointer));
}

// Frees a live slot whose address sits in the map's cell.
void HandleTable::release(uint32_t slot, size_t cell)
{
    Entry& e = entries[slot];
    e.key.store(0, std::memory_order_release);
    d->byAddress.eraseAt(cell);
    const jint dependent = e.dependent;
    e.pointer = nullptr;
    e.dependent = 0;
    e.generation = (e.generation + 1) % GenerationLimit;
    --d->live;
    d->freeSlots.push(slot);
    if (dependent) removeLocked(dependent);
}

void HandleTable::release(uint32_t slot)
{
    release(slot, d->byAddress.search(entries[slot].pointer));
}

void HandleTable::removeLocked(jint handle)
{
    if (find(handle)) release(uint32_t(handle) & SlotMask);
}

const HandleTable::Entry* HandleTable::entryOfEqualKind(jint handle, Kind kind)
{
    const Entry* e = entry(handle);
    return e && same(e->kind(), kind) ? e : nullptr;
}

jint HandleTable::add(void* pointer, Kind kind, bool owned)
{
    if (!pointer) return 0;
    Guard guard(d->lock);
    d->byAddress.reserveOne();
    const size_t cell = d->byAddress.search(pointer);
    const jint known = d->byAddress.at(cell).id;
    if (known) {
        Entry& e = const_cast<Entry&>(*find(known));
        // same address, newest view of it (a QPixmap and its QPaintDevice share one)
        if (uintptr_t(kind) & ~KindBits) throw std::bad_alloc();
        e.key.store(keyOf(kind, e.generation), std::memory_order_release);
        e.owned = e.owned || owned;
        recentIds[recentSlot(pointer)].store(known, std::memory_order_relaxed);
        return known;
    }
    return allocate(pointer, kind, owned, cell);
}

jint HandleTable::addNewLocked(void* pointer, Kind kind, bool owned)
{
    d->byAddress.reserveOne();
    const size_t cell = d->byAddress.search(pointer);
    if (const jint stale = d->byAddress.at(cell).id) {
        release(uint32_t(stale) & SlotMask, cell);
        return allocate(pointer, kind, owned);   // the erase may have moved the cells
    }
    return allocate(pointer, kind, owned, cell);
}

jint HandleTable::addNew(void* pointer, Kind kind, bool owned)
{
    if (!pointer) return 0;
    Guard guard(d->lock);
    return addNewLocked(pointer, kind, owned);
}

void HandleTable::addNew(void* const* pointers, int count, Kind kind, bool owned, jint* ids)
{
    if (count <= 0) return;
    Guard guard(d->lock);
    // all or nothing: what could fail is checked before the first entry
    if (uintptr_t(kind) & ~KindBits) throw std::bad_alloc();
    if (uint64_t(d->live) + uint64_t(count) > Capacity) throw std::bad_alloc();
    for (int i = 0; i < count; ++i)
        if (!pointers[i]) throw std::invalid_argument("no object");
    d->byAddress.reserve(size_t(count));
    // Each search misses the cache once the map outgrows it: the cells of the objects a few
    // places on are asked for while this one is filled.
    constexpr int Ahead = 12;
    for (int i = 0; i < std::min(count, Ahead); ++i) d->byAddress.prefetch(pointers[i]);
    for (int i = 0; i < count; ++i) {
        if (i + Ahead < count) d->byAddress.prefetch(pointers[i + Ahead]);
        ids[i] = addNewLocked(pointers[i], kind, owned);
    }
}

jint HandleTable::addObjectLocked(QObject* object, bool owned)
{
    if (retiredCount.load(std::memory_order_relaxed) && isRetiredLocked(object)) return 0;
    const size_t cell = d->byAddress.search(object);
    const jint known = d->byAddress.at(cell).id;
    if (known) {
        Entry& e = const_cast<Entry&>(*find(known));
        if (same(e.kind(), kindOf<QObject>())) {
            e.owned = e.owned || owned;
            recentIds[recentSlot(object)].store(known, std::memory_order_relaxed);
            return known;
        }
        release(uint32_t(known) & SlotMask, cell); // the address now holds a QObject
    }
    const jint id = allocate(object, kindOf<QObject>(), owned);
    QObject::connect(object, &QObject::destroyed, [this](QObject* gone) { removeAddress(gone); });
    return id;
}

jint HandleTable::addObject(QObject* object, bool owned)
{
    if (!object) return 0;
    Guard guard(d->lock);
    return addObjectLocked(object, owned);
}

jint HandleTable::addPaintDevice(QWidget* widget)
{
    if (!widget) return 0;
    Guard guard(d->lock);
    const jint owner = addObjectLocked(widget, false);
    if (!owner) return 0;
    Entry& e = const_cast<Entry&>(*find(owner));
    if (!e.dependent)
        e.dependent = allocate(static_cast<QPaintDevice*>(widget), kindOf<QPaintDevice>(), false);
    return e.dependent;
}

void HandleTable::remove(jint handle)
{
    Guard guard(d->lock);
    removeLocked(handle);
}

void HandleTable::removeAddress(const void* pointer)
{
    if (!pointer) return;
    Guard guard(d->lock);
    const size_t cell = d->byAddress.search(pointer);
    const jint id = d->byAddress.at(cell).id;
    if (id) release(uint32_t(id) & SlotMask, cell);
}

void HandleTable::removeAddresses(const void* const* pointers, size_t count)
{
    constexpr size_t Ahead = 8;
    Guard guard(d->lock);
    for (size_t i = 0; i < std::min(count, Ahead); ++i) d->byAddress.prefetch(pointers[i]);
    for (size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) d->byAddress.prefetch(pointers[i + Ahead]);
        if (!pointers[i]) continue;
        const size_t cell = d->byAddress.search(pointers[i]);
        const jint id = d->byAddress.at(cell).id;
        if (id) release(uint32_t(id) & SlotMask, cell);
    }
}

void HandleTable::prefetchAddress(const void* pointer) const
{
    d->byAddress.prefetchUnlocked(pointer);
}

void HandleTable::retire(QObject* object)
{
    if (!object) return;
    Guard guard(d->lock);
    const size_t cell = d->byAddress.search(object);
    const jint id = d->byAddress.at(cell).id;
    if (id) release(uint32_t(id) & SlotMask, cell);
    // What has gone leaves the set before it doubles: entries last only while their objects live.
    const int size = d->retired.size();
    if (size >= 64 && (size & (size - 1)) == 0) purgeRetiredLocked();
    d->retired.insert(object, QPointer<QObject>(object));
    retiredCount.store(d->retired.size(), std::memory_order_relaxed);
}

void HandleTable::purgeRetiredLocked()
{
    for (auto it = d->retired.begin(); it != d->retired.end();) {
        if (it.value().isNull()) it = d->retired.erase(it);
        else ++it;
    }
    retiredCount.store(d->retired.size(), std::memory_order_relaxed);
}

void HandleTable::purgeRetired()
{
    if (!anyRetired()) return;
    Guard guard(d->lock);
    purgeRetiredLocked();
}

bool HandleTable::isRetiredLocked(const QObject* object) const
{
    const auto it = d->retired.find(object);
    if (it == d->retired.end()) return false;
    if (!it.value().isNull()) return true;
    d->retired.erase(it);
    retiredCount.store(d->retired.size(), std::memory_order_relaxed);
    return false;
}

bool HandleTable::isRetired(const QObject* object) const
{
    if (!object || !anyRetired()) return false;
    Guard guard(d->lock);
    return isRetiredLocked(object);
}

jint HandleTable::lookup(const void* pointer) const
{
    if (!pointer) return 0;
    Guard guard(d->lock);
    return d->byAddress.value(pointer);
}

int HandleTable::liveCount() const
{
    Guard guard(d->lock);
    return d->live;
}

int HandleTable::room() const
{
    Guard guard(d->lock);
    return int(Capacity) - d->live;   // the reserve's slots are never handed out
}

int HandleTable::slotCount() const
{
    Guard guard(d->lock);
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
