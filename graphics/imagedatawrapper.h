/*
 * Gives native code one abstract view of an image record, so that callers such as the image
 * factory and the Java bridge need not know how the bytes are stored. The record holds plain
 * numbers, three byte arrays and a palette. The arrays are picked by TDataType, and the pointers
 * carry no length, so getData or constData goes together with getDataSize for the same type.
 */
#ifndef GFX_IMAGEDATAWRAPPER_H
#define GFX_IMAGEDATAWRAPPER_H

#include <QByteArray>

namespace Java { namespace GFX {

class Image;
class PaletteDataWrapper;

// The native copy of a Java ImageData record.
class ImageDataWrapper
{
public:
    enum TDataType
    {
        EPixelData = 0,
        EAlphaData = 1,
        EMaskData = 2
    };

    // Virtual because image_getImageData holds its wrapper as a std::unique_ptr to this base class
    // and deletes it through that pointer.
    virtual ~ImageDataWrapper() {}
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual void setSize(int width, int height) = 0;
    virtual int getAlpha() = 0;
    virtual void setAlpha(int alpha) = 0;
    virtual int getBytesPerLine() = 0;
    virtual void setBytesPerLine(int bytesPerLine) = 0;
    virtual int getDelayTime() = 0;
    virtual void setDelayTime(int delayTime) = 0;
    virtual int getDepth() = 0;
    virtual void setDepth(int depth) = 0;
    virtual int getScanlinePad() = 0;
    virtual void setScanlinePad(int scanlinePad) = 0;
    virtual int getMaskPad() = 0;
    virtual void setMaskPad(int maskPad) = 0;
    virtual int getTransparentPixel() = 0;
    virtual void setTransparentPixel(int transparentPixel) = 0;
    virtual int getTopLeftX() = 0;
    virtual int getTopLeftY() = 0;
    virtual void setTopLeftCorner(int x, int y) = 0;
    virtual int getDisposalMethod() = 0;
    virtual void setDisposalMethod(int disposalMethod) = 0;
    virtual int getImageType() = 0;
    virtual void setImageType(int imageType) = 0;
    virtual char* getData(TDataType type) = 0;
    // The same bytes for reading only: a wrapper over borrowed bytes is not copied.
    virtual const char* constData(TDataType type) { return getData(type); }
    virtual int getDataSize(TDataType type) = 0;
    virtual void setData(Image* image) = 0;
    virtual void setData(TDataType type, const QByteArray& bytes) = 0;
    virtual PaletteDataWrapper* getPaletteData() = 0;
    virtual void setPaletteData(PaletteDataWrapper* palette) = 0;
    // True does not promise a palette, so test getPaletteData for null first.
    virtual bool isDirect() = 0;
};

}} // namespace Java::GFX

#endif
