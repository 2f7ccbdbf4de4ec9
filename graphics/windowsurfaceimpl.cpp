/*
 * Chooses the paint device a bind hands out: the borrowed main surface, or a local one that
 * release deletes. bind records the choice in mainSurfaceInUse, which getType and release then
 * read. dispose deletes the object, so it must live on the heap.
 */
#include "graphics/windowsurfaceimpl.h"

#include <QPaintDevice>

namespace Java { namespace GFX {

WindowSurfaceImpl::WindowSurfaceImpl(QPaintDevice* device, int type)
    : mainSurface(device), localSurface(nullptr), mainSurfaceType(type), localSurfaceType(0),
      isBound(false), mainSurfaceInUse(true)
{
}

WindowSurfaceImpl::~WindowSurfaceImpl()
{
    delete localSurface;
}

QPaintDevice* WindowSurfaceImpl::bind(int capabilities)
{
    switch (mainSurfaceType) {
    case EWindowSurfaceQImage:
        mainSurfaceInUse = true;
        Q_FALLTHROUGH();
    case EWindowSurfaceType2:
        if ((capabilities & EWindowSurfaceType2) || mainSurfaceInUse) mainSurfaceInUse = true;
        break;
    case EWindowSurfaceType4:
    case EWindowSurfaceType8:
        // Without the main surface's bit in capabilities the choice falls on localSurface, which
        // is null unless something has set it.
        mainSurfaceInUse = (capabilities & mainSurfaceType) != 0;
        break;
    default:
        return nullptr;
    }
    isBound = true;
    return mainSurfaceInUse ? mainSurface : localSurface;
}

int WindowSurfaceImpl::getType()
{
    return mainSurfaceInUse ? mainSurfaceType : localSurfaceType;
}

void WindowSurfaceImpl::release()
{
    if (!isBound) return;
    if (!mainSurfaceInUse && localSurface) {
        delete localSurface;
        localSurface = nullptr;
    }
    isBound = false;
}

void WindowSurfaceImpl::dispose()
{
    delete this;
}

}} // namespace Java::GFX
