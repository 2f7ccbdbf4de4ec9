// The factory operations for images, image data, palettes, loaders and command buffers. An
// object whose creation fails is deleted before the exception leaves the factory.

#include <memory>

#include "graphics/bufferimpl.h"
#include "graphics/graphicsfactory.h"
#include "graphics/imagedataimpl.h"
#include "graphics/imageloaderimpl.h"
#include "graphics/palettedataimpl.h"
#include "graphics/pixmap.h"

namespace Java { namespace GFX {

Image* GraphicsFactory::createImage(int width, int height, int fillColor)
{
    // The Pixmap is built empty and filled by a second call that may throw; release comes last, so
    // the caller gets only a finished image, which it then owns.
    std::unique_ptr<Pixmap> image(new Pixmap);
    image->createBySize(width, height, fillColor, EFormatNone);
    return image.release();
}

Image* GraphicsFactory::createImage(Image* source, int x, int y, int width, int height)
{
    std::unique_ptr<Pixmap> image(new Pixmap);
    image->createFromImage(source, x, y, width, height);
    return image.release();
}

Image* GraphicsFactory::createImage(ImageDataWrapper* data)
{
    std::unique_ptr<Pixmap> image(new Pixmap);
    image->createFromImageData(data);
    return image.release();
}

// No array length arrives here: the caller must already know that argbData holds width * height
// ints. The Java bridge unpins the array as soon as this returns, so the image must not go on
// pointing into it.
Image* GraphicsFactory::createImage(int* argbData, int width, int height, bool hasAlpha)
{
    std::unique_ptr<Pixmap> image(new Pixmap);
    image->createFromRGB(argbData, width, height, hasAlpha);
    return image.release();
}

// encoded is null and length 0 when a loader ends a stream without having received anything.
Image* GraphicsFactory::createImage(const unsigned char* encoded, int length)
{
    std::unique_ptr<Pixmap> image(new Pixmap);
    image->createFromData(encoded, length);
    return image.release();
}

ImageDataWrapper* GraphicsFactory::createImageData(Image* image)
{
    std::unique_ptr<ImageDataWrapperImpl> data(new ImageDataWrapperImpl);
    // Without an image the wrapper keeps its initial values, such as width, height and image type
    // of -1 and no palette.
    if (image) data->setData(image);
    return data.release();
}

PaletteDataWrapper* GraphicsFactory::createPaletteData(QVector<unsigned int>& colors)
{
    return new IndexedPaletteDataWrapper(colors);
}

PaletteDataWrapper* GraphicsFactory::createPaletteData(PaletteDataWrapper::TDirectData& direct)
{
    return new DirectPaletteDataWrapper(direct);
}

ImageLoader* GraphicsFactory::createImageLoader()
{
    return new ImageloaderImpl;
}

Buffer* GraphicsFactory::createBuffer()
{
    return new BufferImpl;
}

}} // namespace Java::GFX
