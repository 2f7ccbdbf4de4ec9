#ifndef ARVEL_HANDLEDITEM_H
#define ARVEL_HANDLEDITEM_H

// List, table and tree items are no QObjects, and Qt deletes them on its own (clear, a
// replacing setItem, a removed row, a deleted parent or widget). Every item the library makes
// is one of these: it leaves the handle table as it dies, so Java's handle of a deleted item
// is a reported error instead of a pointer to freed memory. The type stays Qt's 0.

#include <QListWidgetItem>
#include <QTableWidgetItem>
#include <QTreeWidgetItem>
#include <cstddef>
#include <new>
#include <utility>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

template<class Item> class HandledItem : public Item
{
public:
    template<class... Args> explicit HandledItem(Args&&... args) : Item(std::forward<Args>(args)...)
    {
        // An entry at this address is left from an object that died unregistered (an item
        // reported while Qt destroyed it): it must not come to name this item.
        handles::table().removeAddress(static_cast<Item*>(this));
    }
    HandledItem(const HandledItem& other) : Item(other)
    {
        handles::table().removeAddress(static_cast<Item*>(this));
    }
    // Registered as Qt's class (handles::of on the Item pointer), as the signal slots do.
    ~HandledItem() override { handles::table().removeAddress(static_cast<Item*>(this)); }

    // The item's address is looked up in the handle table as soon as Qt's constructor is
    // done; in a large table that lookup misses the cache, so the line is asked for first
    // and comes while Qt builds the item (Item is the only base: its address is the block's).
    static void* operator new(std::size_t size)
    {
        void* block = ::operator new(size);
        handles::table().prefetchAddress(block);
        return block;
    }
    static void operator delete(void* block) { ::operator delete(block); }
};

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

}} // namespace Java::Arvel

#endif
