#ifndef ARVEL_HANDLEDITEM_H
#define ARVEL_HANDLEDITEM_H

// List, table and tree items are no QObjects, and Qt deletes them on its own (clear, a
// replacing setItem, a removed row, a deleted parent or widget). Every item the library makes
// is one of these: it leaves the handle table as it dies, so Java's handle of a deleted item
// is a reported error instead of a pointer to freed memory. The type stays Qt's 0.

#include <QListWidgetItem>
#include <QTableWidgetItem>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "runtime/cachelines.h"
#include "runtime/handles.h"

namespace Java { namespace Arvel {

// Made for registration by HandleTable::addNew before anything can see the item (no parent,
// no view): that registration drops a stale entry at the address itself.
struct Unregistered {};

template<class Item> class HandledItem : public Item
{
public:
    using QtItem = Item;

    template<class... Args, class = std::enable_if_t<!(std::is_same_v<std::decay_t<Args>, Unregistered> || ...)>>
    explicit HandledItem(Args&&... args) : Item(std::forward<Args>(args)...)
    {
        // An entry at this address is left from an object that died unregistered (an item
        // reported while Qt destroyed it): it must not come to name this item.
        handles::table().removeAddress(static_cast<Item*>(this));
    }
    template<class... Args> explicit HandledItem(Unregistered, Args&&... args) : Item(std::forward<Args>(args)...) {}
    HandledItem(const HandledItem& other) : Item(other)
    {
        handles::table().removeAddress(static_cast<Item*>(this));
    }
    // Registered as Qt's class (handles::of on the Item pointer), as the signal slots do.
    ~HandledItem() override { handles::table().removeAddress(static_cast<Item*>(this)); }

    // The item's address is looked up in the handle table as soon as Qt's constructor is
    // done; in a large table that lookup misses the cache. So each item gets the block
    // allocated for the one before, whose table line was asked for back then, and the line
    // of the next block is asked for now: items made one native call apart (a table's cells)
    // find it in the cache. Item is the only base, so its address is the block's. Items are
    // made on the UI thread only, as all of Qt's item views are.
    static void* operator new(std::size_t size)
    {
        static void* ahead = nullptr;
        static std::size_t aheadSize = 0;
        void* block = std::exchange(ahead, nullptr);
        if (block && aheadSize != size) {
            ::operator delete(block);
            block = nullptr;
        }
        if (!block) {
            block = ::operator new(size);
            handles::table().prefetchAddress(block);
        }
        try {
            ahead = ::operator new(size);
            aheadSize = size;
            handles::table().prefetchAddress(ahead);
        } catch (const std::bad_alloc&) {
            // the item still gets its block; only the next one is not fetched ahead
        }
        return block;
    }
    static void operator delete(void* block) { ::operator delete(block); }

    // Blocks for items made many at a time, whose registration fetches their lines itself.
    static void* operator new(std::size_t size, Unregistered) { return ::operator new(size); }
    static void operator delete(void* block, Unregistered) { ::operator delete(block); }

    // An item made on another thread, for a view that the UI thread fills with it. An item
    // with no view is a plain value to Qt (its private part and its data), but the handle
    // table and the look-ahead block above are the UI thread's: the block comes straight from
    // the heap, and the UI thread clears its address with admit() before the item goes in.
    static HandledItem* makeOffUiThread() { return new (Unregistered{}) HandledItem(Unregistered{}); }
    // Many at once: one lock of the table for a run of them, not one each.
    static void admit(HandledItem* const* items, size_t count)
    {
        constexpr size_t Run = 64;
        const void* addresses[Run];
        for (size_t first = 0; first < count; first += Run) {
            const size_t n = std::min(Run, count - first);
            for (size_t i = 0; i < n; ++i) addresses[i] = static_cast<Item*>(items[first + i]);
            handles::table().removeAddresses(addresses, n);
        }
    }
};

// Asks for the lines of an item made on another thread that this one is about to put into a
// view: Qt writes into the item and its private part as it goes in (its view, its row), and
// each write would first wait for the line to come over from the core that made it. The
// private part is made right after the item by the same thread: mostly the next line.
inline void prefetchMadeItem(const void* item)
{
    cachelines::prefetchForWrite(item);
    cachelines::prefetchForWrite(static_cast<const char*>(item) + 64);
}

using ListItem = HandledItem<QListWidgetItem>;
using TreeItem = HandledItem<QTreeWidgetItem>;

// A table makes items of its own from its prototype (an edit in an empty cell, a header
// text set through the model): the prototype's clone is a handled item too.
class TableItem : public HandledItem<QTableWidgetItem>
{
public:
    using HandledItem<QTableWidgetItem>::HandledItem;
    QTableWidgetItem* clone() const override { return new TableItem(*this); }
};

// A new item with no parent and the handle Java owns it by, registered as Qt's class.
template<class Made> jint adoptNewItem()
{
    using Base = typename Made::QtItem;
    std::unique_ptr<Made> item(new Made(Unregistered{}));
    const jint id = handles::table().addNew(static_cast<Base*>(item.get()), HandleTable::kindOf<Base>(), true);
    item.release();
    return id;
}

}} // namespace Java::Arvel

#endif
