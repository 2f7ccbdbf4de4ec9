#ifndef ARVEL_CACHELINES_H
#define ARVEL_CACHELINES_H

// Objects made on the library's workers are then written by the UI thread (Qt links each new
// row into its model), and each write first waits for the line to come over from the core
// that made it. Asked for some rows ahead, the lines come while the rows before go in.

namespace Java { namespace Arvel { namespace cachelines {

extern const bool exclusivePrefetch;

// Asks for a line that this thread is about to write: in the exclusive state where the
// processor can (PREFETCHW), so that the write does not wait for a second transfer. Never
// faults, whatever the address.
inline void prefetchForWrite(const void* line)
{
    if (exclusivePrefetch) asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(line)));
    else __builtin_prefetch(line, 1);
}

}}} // namespace Java::Arvel::cachelines

#endif
