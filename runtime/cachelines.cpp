/*
 * Tests once, during static initialisation, whether the processor has PREFETCHW.
 */
#include "runtime/cachelines.h"

namespace Java { namespace Arvel { namespace cachelines {

const bool exclusivePrefetch = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("prfchw") != 0;
}();

}}} // namespace Java::Arvel::cachelines
