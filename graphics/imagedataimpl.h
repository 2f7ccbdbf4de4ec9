#ifndef GFX_IMAGEDATAIMPL_H
#define GFX_IMAGEDATAIMPL_H

#include <QByteArray>
#include <QImage>

#include "graphics/imagedatawrapper.h"

namespace Java { namespace GFX {

// The native side of an ImageData record: sizes, pads, the three byte arrays and a palette.
class ImageDataWrapperImpl : public ImageDataWrapper
{
public:
    ImageDataWrapperImpl();
    ~ImageDataWrapperImpl() override;
    ImageDataWrapperImpl(const ImageDataWrapperImpl&) = delete;
    ImageDataWrapperImpl& operator=(const ImageDataWrapperImpl&) = delete;

    int getWidth() override { return width; }
    int getHeight() override { return height; }
    void setSize(int w, int h) override { width = w; height = h; }
    int getAlpha() override { return alpha; }
    void setAlpha(int a) override { alpha = a; }
    int getBytesPerLine() override { return bytesPerLine; }
    void setBytesPerLine(int b) override { bytesPerLine = b; }
    int getDelayTime() override { return delayTime; }
    void setDelayTime(int d) override { delayTime = d; }
    int getDepth() override { return depth; }
    void setDepth(int d) override { depth = d; }
    int getScanlinePad() override { return scanlinePad; }
    void setScanlinePad(int p) override { scanlinePad = p; }
    int getMaskPad() override { return maskPad; }
    void setMaskPad(int p) override { maskPad = p; }
    int getTransparentPixel() override { return transparentPixel; }
    void setTransparentPixel(int p) override { transparentPixel = p; }
    int getTopLeftX() override { return topLeftX; }
    int getTopLeftY() override { return topLeftY; }
    void setTopLeftCorner(int x, int y) override { topLeftX = x; topLeftY = y; }
    int getDisposalMethod() override { return disposalMethod; }
    void setDisposalMethod(int m) override { disposalMethod = m; }
    int getImageType() override { return imageType; }
    void setImageType(int t) override { imageType = t; }

    char* getData(TDataType type) override;
    const char* constData(TDataType type) override;
    int getDataSize(TDataType type) override;
    void setData(Image* image) override;
    void setData(TDataType type, const QByteArray& bytes) override;
    PaletteDataWrapper* getPaletteData() override { return paletteData; }
    void setPaletteData(PaletteDataWrapper* palette) override;
    bool isDirect() override;   // a wrapper without a palette counts as direct

    // Fills the wrapper from Qt pixels: the bytes of each pixel reversed, the transparency
    // as mask, global alpha or alpha bytes, and the palette. Depths 8, 16, 24 and 32 only.
    // A 32-bit image without a mask keeps only the image: its bytes are made when they are
    // first asked for, or written straight to their destination by writeData.
    void fillData(const QImage& image, int alpha, bool hasMask);

    // True while the pixel and alpha bytes are still to be made from the image.
    bool isDeferred() const { return !pending.isNull(); }
    // Writes the pixel bytes and, when alphaOut is given, the alpha bytes of a deferred fill
    // to those buffers (getDataSize bytes each), in one pass over the image.
    void writeData(char* pixelsOut, char* alphaOut) const;

private:
    QByteArray* array(TDataType type);
    void materialize();
    int deferredSize(TDataType type) const;

    QImage pending;   // the image of a deferred fill
    int width = -1;
    int height = -1;
    int alpha = 0;
    int bytesPerLine = 0;
    int delayTime = 0;
    int depth = 0;
    int maskPad = 0;
    int scanlinePad = 0;
    int transparentPixel = 0;
    int disposalMethod = 0;
    int imageType = -1;
    int topLeftX = 0;
    int topLeftY = 0;
    QByteArray data;
    QByteArray alphaData;
    QByteArray maskData;
    PaletteDataWrapper* paletteData = nullptr;
};

// The alpha of every pixel as an 8-bit grayscale image (255 where the image has no alpha),
// with zeroed row padding. Qt 5's Alpha8 conversion gives other mono bits, so this is ours.
QImage alphaChannelOf(const QImage& image);

// The transparency mask of an image: its alpha channel reduced to one bit by Qt's dithering
// converter, with zeroed row padding.
QImage monoMaskOf(const QImage& image);

}} // namespace Java::GFX

#endif
