#ifndef GFX_WINDOWSURFACE_H
#define GFX_WINDOWSURFACE_H

#include "graphics/gfxtypes.h"

class QPaintDevice;

namespace Java { namespace GFX {

// The paint device a bound painter really draws into (a window's backing store).
class WindowSurface
{
public:
    virtual ~WindowSurface() {}
    virtual QPaintDevice* bind(int capabilities) = 0;
    virtual int getType() = 0;
    virtual void release() = 0;
    virtual void dispose() = 0;
};

}} // namespace Java::GFX

#endif
