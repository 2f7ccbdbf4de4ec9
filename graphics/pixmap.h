#ifndef GFX_PIXMAP_H
#define GFX_PIXMAP_H

#include <QImage>
#include <QPixmap>

#include "graphics/image.h"

namespace Java { namespace GFX {

// The one Image: an off-screen QPixmap, made once by the factory, changed only by
// transform and by the graphics contexts drawing on it.
class Pixmap : public Image
{
public:
    Pixmap();
    ~Pixmap() override;
    Pixmap(const Pixmap&) = delete;
    Pixmap& operator=(const Pixmap&) = delete;

    void createBySize(int width, int height, int fillColor, TImageFormat format) override;
    void createFromData(const unsigned char* data, int length) override;
    void createFromImage(Image* source, int x, int y, int width, int height) override;
    void createFromImageData(ImageDataWrapper* data) override;
    void createFromRGB(int* argb, int width, int height, bool hasAlpha) override;
    void dispose() override;
    QPaintDevice* getBindable() override;
    TImageFormat getFormat() override;
    int getHeight() override;
    QPixmap* getPixmap() override;
    // The getRgb variants write the rows that rowSpan() or monoSpan() describes; the caller
    // checks those against its buffer first.
    void getRgb(int* argb, int offset, int scanlength, int x, int y, int width, int height) override;
    void getRgb(char* data, char* mask, int offset, int scanlength, int x, int y, int width,
                int height, int format) override;
    void getRgb(short* data, int offset, int scanlength, int x, int y, int width, int height,
                int format) override;
    int getWidth() override;
    QImage toImage() override;
    void transform(TTransform transform) override;
    int type() override;
    bool hasAlphaChannel() override;
    int getAlpha() override;
    bool hasMask() override;

    // The most pixels an encoded image may have: 16384 x 16384, 1 GiB as 32-bit pixels.
    static constexpr qint64 MaxDecodedPixels = qint64(1) << 28;
    // The most pixels any image may have: what one Java int[] can hold.
    static constexpr qint64 MaxPixels = 0x7fffffff;
    static bool tooManyPixels(qint64 width, qint64 height) { return width > 0 && height > 0 && width * height > MaxPixels; }
    // Refuses such an image at once, as a failed allocation.
    static void requirePixels(qint64 width, qint64 height);

    // Elements [first, end) of a caller's array that `height` rows of `width` elements at
    // offset + i * scanlength cover; empty when nothing is written.
    struct Span { qint64 first = 0; qint64 end = 0; bool empty() const { return end <= first; } };
    static Span rowSpan(int offset, int scanlength, int width, int height);
    // Bytes that the 1-bit variant writes at `offset` of each of its two arrays.
    static Span monoSpan(int offset, int width, int height);
    // True when the span lies inside an array of that length.
    static bool fits(const Span& span, qint64 length)
    {
        return span.empty() || (span.first >= 0 && span.end <= length);
    }

private:
    QImage regionOf(int x, int y, int width, int height, const char* conversionFailed);

    QPixmap pixmap;
    int alpha = -1;
    bool mask = false;
};

}} // namespace Java::GFX

#endif
