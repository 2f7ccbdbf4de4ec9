#ifndef GFX_SURFACE_H
#define GFX_SURFACE_H

#include "graphics/gfxtypes.h"

namespace Java { namespace GFX {

// What a graphics context is bound to: the target's kind and the paint device behind it.
class Surface
{
public:
    virtual ~Surface() {}
    virtual int getType() = 0;
    virtual int setTarget(int target, TTargetType type) = 0;
};

}} // namespace Java::GFX

#endif
