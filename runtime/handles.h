#ifndef ARVEL_HANDLES_H
#define ARVEL_HANDLES_H

#include <jni.h>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

class QPaintDevice;
class QWidget;

namespace Java { namespace Arvel {

// Every native address of a 64-bit JVM process lies above 4 GiB, so Java's int handles are
// ids into this table: positive, 0 for no object, the same id for the same live object, and
// a generation in the high bits so that a stale id is recognised instead of dereferenced.
class HandleTable
{
public:
    // type_info rather than a static tag, so that kinds agree across shared objects
    using Kind = const std::type_info*;
    template<class T> static Kind kindOf() { return &typeid(T); }
    static bool same(Kind a, Kind b) { return a == b || (a && b && *a == *b); }

    static constexpr int SlotBits = 22;
    static constexpr uint32_t SlotMask = (1u << SlotBits) - 1;
    static constexpr uint32_t SlotCount = 1u << SlotBits;
    // Free slots that are never handed out: a freed slot comes back only after more than this
    // many others were freed, so its generation (9 bits) advances at most once per Reserve + 1
    // releases, and a stale id can name a new object only after 512 * (Reserve + 1), some 33
    // million, releases, a full table included. The price: 1.6% of the slots.
    static constexpr uint32_t Reserve = 1u << 16;
    static constexpr uint32_t Capacity = SlotCount - 1 - Reserve;   // live entries at most

    struct Entry {
        // keyOf(kind, generation) while in use, 0 when free; written last when an entry is
        // filled and first when it is freed, so a reader that matches it sees the rest.
        std::atomic<uint64_t> key{0};
        void* pointer = nullptr;
        uint32_t generation = 0;
        jint dependent = 0;       // a widget's paint-device id, dropped with the widget
        bool owned = false;       // made by a _new method; only such entries may be deleted by Java
        Kind kind() const { return reinterpret_cast<Kind>(uintptr_t(key.load(std::memory_order_relaxed) >> 16)); }
    };
    static constexpr uint64_t KindBits = (uint64_t(1) << 48) - 1;   // what a kind's address may use

    // Kind and generation in one word, so that a typed lookup makes one comparison (the kind's
    // part is a constant of the call site). A process's addresses lie below 2^47 and
    // generations below 2^9.
    static uint64_t keyOf(Kind kind, uint32_t generation)
    {
        return uint64_t(reinterpret_cast<uintptr_t>(kind)) << 16 | generation;
    }

    static HandleTable& instance();

    // Raw entry for an id, or null when the id is 0, unknown or stale. Lock-free.
    static const Entry* entry(jint handle)
    {
        if (handle <= 0) return nullptr;
        const uint32_t value = uint32_t(handle);
        const Entry& e = entries[value & SlotMask];
        const uint64_t key = e.key.load(std::memory_order_acquire);
        if (!key || (key & 0xFFFF) != (value >> SlotBits)) return nullptr;
        return &e;
    }
    const Entry* find(jint handle) const { return entry(handle); }

    // The entry of a live object of that kind, or null: inline in every native, no call, no
    // lock, one acquire load and one comparison for the usual case (the kind named by the same
    // type_info object). A negative or made-up id never matches a key, since generations stay
    // below 2^9; what does not match takes the full check.
    static const Entry* entryOf(jint handle, Kind kind)
    {
        const uint32_t value = uint32_t(handle);
        const Entry& e = entries[value & SlotMask];
        if (e.key.load(std::memory_order_acquire) == keyOf(kind, value >> SlotBits)) return &e;
        return entryOfEqualKind(handle, kind);
    }

    // The handle of a live entry of that kind at that address, from a small cache of recent
    // registrations, or 0 when the cache does not know it (the table may still). Lock-free:
    // a cached id is trusted only when the table itself names the address by it.
    static jint recent(const void* pointer, Kind kind)
    {
        const jint id = recentIds[recentSlot(pointer)].load(std::memory_order_relaxed);
        const Entry* e = id ? entryOf(id, kind) : nullptr;
        return e && e->pointer == pointer ? id : 0;
    }

    jint add(void* pointer, Kind kind, bool owned);
    // Objects just made at addresses fresh from the allocator: one search each, where add and
    // a check for a stale entry take two. An entry found at such an address names an object
    // that died unregistered, and is dropped. The many form registers them under one lock, in
    // order, each id written to ids.
    jint addNew(void* pointer, Kind kind, bool owned);
    void addNew(void* const* pointers, int count, Kind kind, bool owned, jint* ids);
    jint addObject(QObject* object, bool owned);
    jint addPaintDevice(QWidget* widget);
    void remove(jint handle);
    void removeAddress(const void* pointer);
    // The same for many addresses, under one lock, each address's line asked for ahead.
    void removeAddresses(const void* const* pointers, size_t count);
    // Starts loading the cache line where the address is searched: an object about to be
    // made there looks itself up as it is made, and the line then comes while it is built.
    void prefetchAddress(const void* pointer) const;
    jint lookup(const void* pointer) const;

    // An object that Java deleted while Qt still runs inside it: it leaves the table now and is
    // never registered again, although it lives on until Qt's stack has left it.
    void retire(QObject* object);
    bool isRetired(const QObject* object) const;
    void purgeRetired();   // forgets the retired objects that have gone since
    static bool anyRetired() { return retiredCount.load(std::memory_order_relaxed) > 0; }

    // The first QObject that the running native converted: it is inside that object's methods
    // while it calls Qt (runtime/deliveries.h resets it for each native frame).
    static const QObject* firstConverted;

    int liveCount() const;     // entries in use (for tests and leak checks)
    int slotCount() const;     // slots ever made (the table's size)
    int room() const;          // how many more entries fit: what bounds a count of new objects

private:
    HandleTable();
    // entryOf's slow path: the same kind named by another shared object's type_info, or nothing.
    static const Entry* entryOfEqualKind(jint handle, Kind kind);
    // The ...Locked forms and the private helpers run under the table's lock.
    jint allocate(void* pointer, Kind kind, bool owned);
    jint allocate(void* pointer, Kind kind, bool owned, size_t cell);
    jint addObjectLocked(QObject* object, bool owned);
    jint addNewLocked(void* pointer, Kind kind, bool owned);
    void release(uint32_t slot);
    void release(uint32_t slot, size_t cell);
    void removeLocked(jint handle);
    bool isRetiredLocked(const QObject* object) const;
    void purgeRetiredLocked();
    struct Private;
    Private* d;
    // One table per process: its entries are one static array, reserved address space that
    // the system maps as slots come into use, so a lookup needs no instance and no chunk.
    static Entry entries[SlotCount];
    static constexpr int RecentCount = 1024;
    static size_t recentSlot(const void* pointer) { return (uintptr_t(pointer) >> 4) & (RecentCount - 1); }
    static std::atomic<jint> recentIds[RecentCount];
    static std::atomic<int> retiredCount;
};

struct HandleError {};          // a handle that names no live object of the wanted kind

namespace handles {

inline HandleTable& table() { return HandleTable::instance(); }

// The object behind a handle, or null; for QObjects the class is checked with Qt's cast.
template<class T> T* find(jint handle)
{
    if constexpr (std::is_base_of_v<QObject, T>) {
        const HandleTable::Entry* e = HandleTable::entryOf(handle, HandleTable::kindOf<QObject>());
        if (!e) return nullptr;
        QObject* object = static_cast<QObject*>(e->pointer);
        if (!HandleTable::firstConverted) HandleTable::firstConverted = object;
        return qobject_cast<T*>(object);
    } else {
        const HandleTable::Entry* e = HandleTable::entryOf(handle, HandleTable::kindOf<T>());
        return e ? static_cast<T*>(e->pointer) : nullptr;
    }
}
template<> QPaintDevice* find<QPaintDevice>(jint handle);

// The object behind a handle that must name one; throws HandleError otherwise.
template<class T> T* get(jint handle)
{
    if constexpr (std::is_base_of_v<QObject, T> || std::is_same_v<T, QPaintDevice>) {
        T* p = find<T>(handle);
        if (!p) throw HandleError();
        return p;
    } else {
        const HandleTable::Entry* e = HandleTable::entryOf(handle, HandleTable::kindOf<T>());
        if (!e) throw HandleError();
        return static_cast<T*>(e->pointer);   // never null in a live entry
    }
}

// The handle of an object, registering it on first sight; 0 for null.
template<class T> jint of(T* p)
{
    if (!p) return 0;
    if constexpr (std::is_base_of_v<QObject, T>) {
        const QObject* object = static_cast<const QObject*>(p);
        if (const jint known = HandleTable::recent(object, HandleTable::kindOf<QObject>())) return known;
        return table().addObject(const_cast<QObject*>(object), false);
    } else {
        using Value = std::remove_const_t<T>;
        if (const jint known = HandleTable::recent(p, HandleTable::kindOf<Value>())) return known;
        return table().add(const_cast<Value*>(p), HandleTable::kindOf<Value>(), false);
    }
}

// A handle for an object that Java now owns and deletes with a _delete or dispose method.
template<class T> jint adopt(T* p)
{
    if (!p) return 0;
    if constexpr (std::is_base_of_v<QObject, T>)
        return table().addObject(static_cast<QObject*>(p), true);
    else
        return table().add(p, HandleTable::kindOf<T>(), true);
}

// Takes a Java-owned object out of the table for deletion; throws HandleError for borrowed ones.
template<class T> T* take(jint handle)
{
    T* p = get<T>(handle);
    if (!HandleTable::entry(handle)->owned) throw HandleError();
    table().remove(handle);
    return p;
}

jint paintDeviceOf(QWidget* widget);

// A handle that lives only for the scope: for values that Java may use during one callback.
class Transient
{
public:
    template<class T> explicit Transient(T* p)
    {
        if (!p) return;
        id = table().lookup(p);
        if (id && find<T>(id) == p) return;   // registered already as what it is: keep that
        // Another kind at this address is the stale entry of an object that lived there
        // before (items Qt deleted stay registered): it must not name this one.
        if (id) table().remove(id);
        id = table().add(p, HandleTable::kindOf<T>(), false);
        mine = true;
    }
    ~Transient() { if (mine) table().remove(id); }
    Transient(const Transient&) = delete;
    Transient& operator=(const Transient&) = delete;
    jint handle() const { return id; }
private:
    jint id = 0;
    bool mine = false;
};

} // namespace handles
}} // namespace Java::Arvel

#endif
