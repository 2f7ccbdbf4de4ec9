#include "graphics/graphicsfactory.h"

#include "graphics/graphicscontextimpl.h"
#include "graphics/windowsurfaceimpl.h"

// The factory operations of the context and the window surface; the image, image-data,
// palette, loader and buffer operations live with their implementations.

namespace Java { namespace GFX {

GraphicsContext* GraphicsFactory::createGraphicsContext(int bufferFlushTarget)
{
    return new GraphicsContextImpl(bufferFlushTarget);
}

WindowSurface* GraphicsFactory::createWindowSurface(QPaintDevice* device, int type)
{
    return new WindowSurfaceImpl(device, type);
}

}} // namespace Java::GFX
