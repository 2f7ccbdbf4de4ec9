#ifndef ARVEL_COMPANIONLIBRARY_H
#define ARVEL_COMPANIONLIBRARY_H

#include <QString>

namespace Java { namespace Arvel {

// A library of the project that this one loads when it is first needed. It is looked for in
// this library's own folder only (the build folder, the natives jar's extraction folder, the
// installed library folder), never along the search path. Loaded once, never unloaded.
// The address of the named symbol, or null with *failure saying why.
void* companionSymbol(const char* fileName, const char* symbol, QString* failure);

}} // namespace Java::Arvel

#endif
