#ifndef ARVEL_DISPOSAL_H
#define ARVEL_DISPOSAL_H

#include <QObject>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

// Deleting what Java asked to delete. With no delivery inside the object it goes at once.
// Otherwise Java loses it at once, as a delete would tell it: its handle and its descendants'
// leave the table, Java hears their destroyed(), and the windows among them close (a modal
// loop of one ends); Qt frees it when the last delivery inside it has closed.
namespace disposal {

void dispose(QObject* object);

// What Java hears of the object and its descendants going, in a delete's order, while Qt
// keeps them: each handle leaves the table, then its destroyed() reaches Java's handlers.
void retire(QObject* object);

} // namespace disposal
}} // namespace Java::Arvel

#endif
