#ifndef ARVEL_ITEMSUPPORT_H
#define ARVEL_ITEMSUPPORT_H

// What the table and tree item natives share: item handles, the values they store in roles.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QVariant>
#include <climits>
#include <new>

#include "bindings/objectsupport.h"

namespace Java { namespace Arvel { namespace bindings {

// An item handle: a live item of exactly that Qt class (the table names items by address,
// so a deleted item's handle is stale, never reused for another one).
template<class Item> Item* item(jint handle) { return handles::get<Item>(handle); }

// A cell colour: Qt::NoBrush for the default (the role stays set), else the solid colour.
inline QVariant brush(jint red, jint green, jint blue, jboolean useDefault)
{
    QBrush b;
    if (!useDefault) {
        QColor colour;
        colour.setRgb(red, green, blue, 255);
        b = QBrush(colour, Qt::SolidPattern);
    }
    return QVariant(b);
}

// A font handle, or Qt's default font for 0.
inline QVariant font(jint handle)
{
    const QFont* f = optional<QFont>(handle);
    return f ? QVariant(*f) : QVariant(QFont());
}

// An icon handle, or no icon for 0 (as a toolkit clears an item's image).
inline QVariant icon(jint handle)
{
    const QIcon* i = optional<QIcon>(handle);
    return i ? QVariant(*i) : QVariant(QIcon());
}

// Qt keeps a view's rows, columns and cells in QVectors indexed by int and never checks a
// count against that: past what one can hold its size arithmetic wraps and it writes out of
// bounds. Such a count is memory that cannot be had.
inline int countQtHolds(qint64 count)
{
    constexpr qint64 most = (qint64(INT_MAX) - 64) / 16; // the widest element those vectors hold
    if (count > most) throw std::bad_alloc();
    return int(count);
}

}}} // namespace Java::Arvel::bindings

#endif
