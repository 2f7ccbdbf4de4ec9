#ifndef GFX_GRAPHICSFACTORY_H
#define GFX_GRAPHICSFACTORY_H

#include <QVector>

#include "graphics/gfxtypes.h"
#include "graphics/palettedatawrapper.h"

class QPaintDevice;

namespace Java { namespace GFX {

class Buffer;
class GraphicsContext;
class Image;
class ImageDataWrapper;
class ImageLoader;
class WindowSurface;

// Creates every graphics object. Each operation news the implementation, runs its creation
// operation (which may throw GfxException; the object is then deleted and nothing returned)
// and hands the caller ownership.
class GraphicsFactory
{
public:
    static GraphicsContext* createGraphicsContext(int bufferFlushTarget);
    static Image* createImage(int width, int height, int fillColor);
    static Image* createImage(Image* source, int x, int y, int width, int height);
    static Image* createImage(ImageDataWrapper* data);
    static Image* createImage(int* argbData, int width, int height, bool hasAlpha);
    static Image* createImage(const unsigned char* encoded, int length);
    static ImageDataWrapper* createImageData(Image* image);
    static PaletteDataWrapper* createPaletteData(QVector<unsigned int>& colors);
    static PaletteDataWrapper* createPaletteData(PaletteDataWrapper::TDirectData& direct);
    static ImageLoader* createImageLoader();
    static Buffer* createBuffer();
    static WindowSurface* createWindowSurface(QPaintDevice* device, int type);

private:
    GraphicsFactory() = delete;
};

}} // namespace Java::GFX

#endif
