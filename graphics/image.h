/*
 * Declares the abstract interface through which images are created, read and transformed.
 * Construction leaves an object empty-handed: one of the create operations has to supply its
 * pixels. ImageDataWrapperImpl::setData builds its record from the pixmap, alpha and mask flag.
 */
#ifndef GFX_IMAGE_H
#define GFX_IMAGE_H

#include <QImage>

#include "graphics/gfxtypes.h"

class QPaintDevice;
class QPixmap;

namespace Java { namespace GFX {

class ImageDataWrapper;

// An off-screen image; a graphics context can bind it as its target.
class Image
{
public:
    virtual ~Image() {}
    virtual void createBySize(int width, int height, int fillColor, TImageFormat format) = 0;
    virtual void createFromData(const unsigned char* data, int length) = 0;
    virtual void createFromImage(Image* source, int x, int y, int width, int height) = 0;
    virtual void createFromImageData(ImageDataWrapper* data) = 0;
    virtual void createFromRGB(int* argb, int width, int height, bool hasAlpha) = 0;
    virtual void dispose() = 0;
    virtual QPaintDevice* getBindable() = 0;
    virtual TImageFormat getFormat() = 0;
    virtual int getHeight() = 0;
    // The record code throws GfxException on null and does not delete the pixmap.
    virtual QPixmap* getPixmap() = 0;
    virtual void getRgb(int* argb, int offset, int scanlength, int x, int y, int width, int height) = 0;
    virtual void getRgb(char* data, char* mask, int offset, int scanlength, int x, int y, int width,
                        int height, int format) = 0;
    virtual void getRgb(short* data, int offset, int scanlength, int x, int y, int width, int height,
                        int format) = 0;
    virtual int getWidth() = 0;
    virtual QImage toImage() = 0;
    virtual void transform(TTransform transform) = 0;
    virtual int type() = 0;                 // TImageKind
    virtual bool hasAlphaChannel() = 0;
    // With -1 a record takes alpha from the pixels' own channel; otherwise the low byte is
    // repeated, so 128 gives width * height bytes of 0x80.
    virtual int getAlpha() = 0;
    // When true, a record gets mask bits and no alpha bytes, whatever getAlpha returns.
    virtual bool hasMask() = 0;
};

}} // namespace Java::GFX

#endif
