#include "graphics/imagedataimpl.h"

#include <QPixmap>
#include <QVector>
#include <climits>
#include <cstring>
#include <new>

#include "graphics/gfxexception.h"
#include "graphics/image.h"
#include "graphics/palettedataimpl.h"
#include "graphics/pixelrows.h"

namespace Java { namespace GFX {

namespace {

// A byte array of that size, or bad_alloc when a QByteArray cannot hold it.
QByteArray bytesOf(qint64 size, char fill)
{
    if (size < 0 || size > qint64(INT_MAX) - 64) throw std::bad_alloc();
    return QByteArray(int(size), fill);
}

QByteArray uninitialisedBytes(qint64 size)
{
    if (size < 0 || size > qint64(INT_MAX) - 64) throw std::bad_alloc();
    return QByteArray(int(size), Qt::Uninitialized);
}

// Reverses the bytes of each of the `count` pixels of `bytesPerPixel` bytes.
void reversePixels(const uchar* source, uchar* target, int count, int bytesPerPixel)
{
    switch (bytesPerPixel) {
    case 1:
        std::memcpy(target, source, size_t(count));
        break;
    case 2:
        for (int i = 0; i < count; ++i) {
            target[2 * i] = source[2 * i + 1];
            target[2 * i + 1] = source[2 * i];
        }
        break;
    case 3:
        for (int i = 0; i < count; ++i) {
            target[3 * i] = source[3 * i + 2];
            target[3 * i + 1] = source[3 * i + 1];
            target[3 * i + 2] = source[3 * i];
        }
        break;
    case 4:
        for (int i = 0; i < count; ++i) {
            quint32 pixel;
            std::memcpy(&pixel, source + 4 * i, 4);
            pixel = __builtin_bswap32(pixel);
            std::memcpy(target + 4 * i, &pixel, 4);
        }
        break;
    }
}

// One row of 32-bit pixels as record bytes [A, R, G, B], with the alpha bytes when asked.
void recordRow(const QRgb* in, uchar* out, uchar* alphaOut, int width, QImage::Format format)
{
    if (format == QImage::Format_RGB32) rows::opaqueToRecord(in, out, width);
    else if (format == QImage::Format_ARGB32) rows::straightToRecord(in, out, alphaOut, width);
    else rows::premultipliedToRecord(in, out, alphaOut, width);
}

bool deferrable(const QImage& image, bool withMask)
{
    if (withMask) return false;
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QImage alphaChannelOf(const QImage& image)
{
    const int w = image.width(), h = image.height();
    QImage alpha(w, h, QImage::Format_Indexed8);
    if (alpha.isNull()) return alpha;
    std::memset(alpha.bits(), 0, size_t(alpha.sizeInBytes()));
    QVector<QRgb> gray(256);
    for (int i = 0; i < 256; ++i) gray[i] = qRgb(i, i, i);
    alpha.setColorTable(gray);
    if (!image.hasAlphaChannel()) {
        for (int y = 0; y < h; ++y) std::memset(alpha.scanLine(y), 255, size_t(w));
        return alpha;
    }
    QImage argb = image;
    if (argb.format() != QImage::Format_ARGB32 && argb.format() != QImage::Format_ARGB32_Premultiplied)
        argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull()) return QImage();
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = alpha.scanLine(y);
        for (int x = 0; x < w; ++x) out[x] = uchar(qAlpha(line[x]));
    }
    return alpha;
}

// The record's mask is read back with bit 1 for an opaque pixel and Qt's 32-bit aligned
// rows; Qt's mono conversion sets the bits of the dark (transparent) pixels, so they are
// flipped here, or an image would not survive the trip to a record and back.
QImage monoMaskOf(const QImage& image)
{
    QImage alpha = alphaChannelOf(image);
    if (alpha.isNull()) return alpha;
    QImage mono = alpha.convertToFormat(QImage::Format_Mono);
    if (mono.isNull()) return mono;
    mono.invertPixels();
    const int used = (mono.width() + 7) / 8;
    const uchar lastBits = uchar(0xFF << ((8 - mono.width() % 8) % 8));
    for (int y = 0; y < mono.height(); ++y) {
        uchar* line = mono.scanLine(y);
        line[used - 1] &= lastBits;
        std::memset(line + used, 0, size_t(mono.bytesPerLine() - used));
    }
    return mono;
}

ImageDataWrapperImpl::ImageDataWrapperImpl() = default;

ImageDataWrapperImpl::~ImageDataWrapperImpl()
{
    delete paletteData;
}

QByteArray* ImageDataWrapperImpl::array(TDataType type)
{
    switch (type) {
    case EPixelData: return &data;
    case EAlphaData: return &alphaData;
    case EMaskData: return &maskData;
    }
    return nullptr;
}

char* ImageDataWrapperImpl::getData(TDataType type)
{
    materialize();
    QByteArray* bytes = array(type);
    if (!bytes || bytes->isEmpty()) return nullptr;
    return bytes->data(); // detaches a shared array
}

const char* ImageDataWrapperImpl::constData(TDataType type)
{
    materialize();
    QByteArray* bytes = array(type);
    if (!bytes || bytes->isEmpty()) return nullptr;
    return bytes->constData();
}

int ImageDataWrapperImpl::getDataSize(TDataType type)
{
    if (isDeferred()) return deferredSize(type);
    QByteArray* bytes = array(type);
    return bytes ? bytes->size() : 0;
}

void ImageDataWrapperImpl::setData(TDataType type, const QByteArray& bytes)
{
    materialize();
    if (QByteArray* target = array(type)) *target = bytes;
}

int ImageDataWrapperImpl::deferredSize(TDataType type) const
{
    switch (type) {
    case EPixelData: return int(pending.sizeInBytes());
    case EAlphaData:
        if (alpha != -1) return width * height;
        if (pending.hasAlphaChannel()) return ((width + 3) & ~3) * height;   // Qt's 8-bit rows
        return 0;
    default: return 0;
    }
}

void ImageDataWrapperImpl::writeData(char* pixelsOut, char* alphaOut) const
{
    // The record carries straight colours and its alpha apart from them, so pixels that Qt
    // keeps premultiplied are handed over unpremultiplied, by Qt's own conversion (its results
    // differ between processors, and records read as Qt's images do).
    QImage straight = pending;
    if (straight.format() == QImage::Format_ARGB32_Premultiplied && !rows::unpremultipliesAsQt()) {
        straight = pending.convertToFormat(QImage::Format_ARGB32);
        if (straight.isNull()) throw std::bad_alloc();
    }
    const bool channel = alphaOut && alpha == -1 && straight.hasAlphaChannel();
    const int alphaLine = (width + 3) & ~3;
    const uchar* const bits = straight.constBits();
    const qint64 line = straight.bytesPerLine();
    const QImage::Format format = straight.format();
    rows::bySegments(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uchar* row = reinterpret_cast<uchar*>(pixelsOut) + qint64(y) * bytesPerLine;
            uchar* alphaRow = channel ? reinterpret_cast<uchar*>(alphaOut) + qint64(y) * alphaLine : nullptr;
            recordRow(reinterpret_cast<const QRgb*>(bits + y * line), row, alphaRow, width, format);
            if (alphaRow) std::memset(alphaRow + width, 0, size_t(alphaLine - width));
        }
    });
    if (alphaOut && alpha != -1) std::memset(alphaOut, alpha & 0xFF, size_t(width) * size_t(height));
}

void ImageDataWrapperImpl::materialize()
{
    if (!isDeferred()) return;
    QByteArray pixels = uninitialisedBytes(deferredSize(EPixelData));
    QByteArray alphaBytes = uninitialisedBytes(deferredSize(EAlphaData));
    writeData(pixels.data(), alphaBytes.isEmpty() ? nullptr : alphaBytes.data());
    data = pixels;
    alphaData = alphaBytes;
    pending = QImage();
}

void ImageDataWrapperImpl::setPaletteData(PaletteDataWrapper* palette)
{
    if (palette == paletteData) return;
    delete paletteData;
    paletteData = palette;
}

bool ImageDataWrapperImpl::isDirect()
{
    return !paletteData || paletteData->isDirect();
}

void ImageDataWrapperImpl::setData(Image* image)
{
    QPixmap* pixmap = image ? image->getPixmap() : nullptr;
    if (!pixmap) throw GfxException(1, "Conversion from QPixmap to QImage failed");
    fillData(pixmap->toImage(), image->getAlpha(), image->hasMask());
}

void ImageDataWrapperImpl::fillData(const QImage& source, int alphaValue, bool withMask)
{
    // Checked first: a depth below 8 would walk the pixels in steps of zero bytes.
    const int bits = source.depth();
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw GfxException(4, "Unsupported bit depth");

    if (deferrable(source, withMask)) {
        pending = QImage();
        data.clear();
        alphaData.clear();
        maskData.clear();
        depth = bits;
        width = source.width();
        height = source.height();
        scanlinePad = 4;
        transparentPixel = -1;
        alpha = alphaValue;
        bytesPerLine = source.bytesPerLine();
        PaletteDataWrapper::TDirectData direct{0xFF0000, 0xFF00, 0xFF, 0, 0, 0};
        setPaletteData(new DirectPaletteDataWrapper(direct));
        pending = source;   // shares Qt's pixels; no copy
        return;
    }

    // The record carries straight colours and its alpha apart from them, so pixels that Qt
    // keeps premultiplied are handed over unpremultiplied.
    QImage img = source;
    if (img.format() == QImage::Format_ARGB32_Premultiplied)
        img = source.convertToFormat(QImage::Format_ARGB32);
    else if (img.format() == QImage::Format_RGBA8888_Premultiplied)
        img = source.convertToFormat(QImage::Format_RGBA8888);
    if (img.isNull() && !source.isNull()) throw std::bad_alloc();

    pending = QImage();
    data.clear();
    alphaData.clear();
    maskData.clear();
    setPaletteData(nullptr);

    depth = bits;
    width = img.width();
    height = img.height();
    scanlinePad = 4;
    transparentPixel = -1;
    alpha = alphaValue;
    bytesPerLine = img.bytesPerLine();

    // Row by row: Qt pads rows to 4 bytes, and the padding stays zero rather than carrying
    // whatever Qt left in it.
    data = uninitialisedBytes(img.sizeInBytes());
    const int bytesPerPixel = bits / 8;
    const int used = width * bytesPerPixel;
    // The unused byte of a 32-bit RGB pixel is meant to be 0xFF, but Source-mode drawing can
    // leave other values in it; an opaque pixel is handed over as opaque.
    const bool opaque32 = img.format() == QImage::Format_RGB32;
    for (int y = 0; y < height; ++y) {
        uchar* row = reinterpret_cast<uchar*>(data.data()) + qint64(y) * bytesPerLine;
        reversePixels(img.constScanLine(y), row, width, bytesPerPixel);
        if (opaque32)
            for (int x = 0; x < width; ++x) row[4 * x] = 0xFF;
        std::memset(row + used, 0, size_t(bytesPerLine - used));
    }

    const qint64 pixels = qint64(width) * height;
    if (withMask) {
        // whole aligned rows, as the mask is read: width * height / 8 bytes would cut rows short
        const qint64 maskBytes = qint64((width + 31) / 32) * 4 * height;
        maskData = bytesOf(maskBytes, char(0xFF));
        maskPad = 4;   // the rows above are padded to 32 bits
        if (img.hasAlphaChannel()) {
            const QImage mono = monoMaskOf(img);
            if (mono.isNull()) throw std::bad_alloc();
            maskData = QByteArray(reinterpret_cast<const char*>(mono.constBits()), int(maskBytes));
        }
    } else if (alphaValue != -1) {
        alphaData = bytesOf(pixels, char(alphaValue & 0xFF));
    } else if (img.hasAlphaChannel()) {
        const QImage channel = alphaChannelOf(img);
        if (channel.isNull()) throw std::bad_alloc();
        alphaData = QByteArray(reinterpret_cast<const char*>(channel.constBits()), int(channel.sizeInBytes()));
    }

    if (img.colorCount() > 0) {
        QVector<unsigned int> table = img.colorTable();
        setPaletteData(new IndexedPaletteDataWrapper(table));
    } else {
        PaletteDataWrapper::TDirectData direct{0xFF0000, 0xFF00, 0xFF, 0, 0, 0};
        setPaletteData(new DirectPaletteDataWrapper(direct));
    }
}

}} // namespace Java::GFX
