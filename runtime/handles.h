#ifndef ARVEL_HANDLES_H
#define ARVEL_HANDLES_H

#include <jni.h>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#define ARVEL_EXPORT __attribute__((visibility("default")))

class QPaintDevice;
class QWidget;

namespace Java { namespace Arvel {

// Every native address of a 64-bit JVM process lies above 4 GiB, so Java's int handles are
// ids into this table: positive, 0 for no object, the same id for the same live object, and
// a generation in the high bits so that a stale id is recognised instead of dereferenced.
class ARVEL_EXPORT HandleTable
{
public:
    // type_info rather than a static tag, so that kinds agree across shared objects
    using Kind = const std::type_info*;
    template<class T> static Kind kindOf() { return &typeid(T); }
    static bool same(Kind a, Kind b) { return a == b || (a && b && *a == *b); }

    static constexpr int SlotBits = 22;
    static constexpr uint32_t SlotMask = (1u << SlotBits) - 1;
    static constexpr int ChunkBits = 12;
    static constexpr uint32_t ChunkSize = 1u << ChunkBits;
    static constexpr uint32_t ChunkCount = (1u << SlotBits) / ChunkSize;

    struct Entry {
        void* pointer = nullptr;
        Kind kind = nullptr;
        uint32_t generation = 0;
        bool owned = false;       // made by a _new method; only such entries may be deleted by Java
        jint dependent = 0;       // a widget's paint-device id, dropped with the widget
    };

    static HandleTable& instance();

    // Raw entry for an id, or null when the id is 0, unknown or stale. Lock-free.
    const Entry* find(jint handle) const
    {
        const uint32_t value = uint32_t(handle);
        if (handle <= 0) return nullptr;
        const uint32_t slot = value & SlotMask;
        Entry* chunk = chunks[slot >> ChunkBits].load(std::memory_order_acquire);
        if (!chunk) return nullptr;
        const Entry& e = chunk[slot & (ChunkSize - 1)];
        if (!e.pointer || e.generation != (value >> SlotBits)) return nullptr;
        return &e;
    }

    jint add(void* pointer, Kind kind, bool owned);
    jint addObject(QObject* object, bool owned);
    jint addPaintDevice(QWidget* widget);
    void remove(jint handle);
    void removeAddress(const void* pointer);
    jint lookup(const void* pointer) const;

    int liveCount() const;     // entries in use (for tests and leak checks)
    int slotCount() const;     // slots ever made (the table's size)

private:
    HandleTable();
    jint allocate(void* pointer, Kind kind, bool owned);
    void release(uint32_t slot);
    struct Private;
    Private* d;
    std::atomic<Entry*> chunks[ChunkCount];
};

struct ARVEL_EXPORT HandleError {};          // a handle that names no live object of the wanted kind

namespace handles {

inline HandleTable& table() { return HandleTable::instance(); }

// The object behind a handle, or null; for QObjects the class is checked with Qt's cast.
template<class T> T* find(jint handle)
{
    const HandleTable::Entry* e = table().find(handle);
    if (!e) return nullptr;
    if constexpr (std::is_base_of_v<QObject, T>) {
        if (!HandleTable::same(e->kind, HandleTable::kindOf<QObject>())) return nullptr;
        return qobject_cast<T*>(static_cast<QObject*>(e->pointer));
    } else {
        if (!HandleTable::same(e->kind, HandleTable::kindOf<T>())) return nullptr;
        return static_cast<T*>(e->pointer);
    }
}
template<> ARVEL_EXPORT QPaintDevice* find<QPaintDevice>(jint handle);

// The object behind a handle that must name one; throws HandleError otherwise.
template<class T> T* get(jint handle)
{
    T* p = find<T>(handle);
    if (!p) throw HandleError();
    return p;
}

// The handle of an object, registering it on first sight; 0 for null.
template<class T> jint of(T* p)
{
    if (!p) return 0;
    if constexpr (std::is_base_of_v<QObject, T>)
        return table().addObject(const_cast<QObject*>(static_cast<const QObject*>(p)), false);
    else
        return table().add(const_cast<std::remove_const_t<T>*>(p), HandleTable::kindOf<std::remove_const_t<T>>(), false);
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
    if (!table().find(handle)->owned) throw HandleError();
    table().remove(handle);
    return p;
}

ARVEL_EXPORT jint paintDeviceOf(QWidget* widget);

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
