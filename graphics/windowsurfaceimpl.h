#ifndef GFX_WINDOWSURFACEIMPL_H
#define GFX_WINDOWSURFACEIMPL_H

#include "graphics/windowsurface.h"

namespace Java { namespace GFX {

// Wraps the device a bound painter draws into. The main surface belongs to whoever painted
// it (a window's backing store, valid during that paint event); only a local surface would
// be ours, and nothing creates one on this platform.
class WindowSurfaceImpl : public WindowSurface
{
public:
    WindowSurfaceImpl(QPaintDevice* device, int type);
    ~WindowSurfaceImpl() override;

    QPaintDevice* bind(int capabilities) override;
    int getType() override;
    void release() override;
    void dispose() override;

private:
    QPaintDevice* mainSurface;
    QPaintDevice* localSurface;
    int mainSurfaceType;
    int localSurfaceType;
    bool isBound;
    bool mainSurfaceInUse;
};

}} // namespace Java::GFX

#endif
