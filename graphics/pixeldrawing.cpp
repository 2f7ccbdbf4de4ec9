// The pixel-array drawing of the graphics context: drawRGB of 32-bit, 16-bit and byte
// arrays, checked against the array in 64 bits before a pixel is read.

#include "graphics/graphicscontextimpl.h"
#include "graphics/pixelrows.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

#include "graphics/gfxexception.h"
#include "runtime/qtcompat.h"

namespace Java { namespace GFX {

namespace {

const char* const ImageFailed = "Image creation from rgbdata failed";
const char* const BufferFailed = "rgbBuffer creation failed";

// Rows 0..rows-1 of `count` elements starting at first + i * step, all inside [0, length).
// 64-bit throughout: every factor comes from Java.
void checkRows(qint64 length, qint64 first, qint64 step, qint64 rows, qint64 count)
{
    if (rows <= 0 || count <= 0) return;
    const qint64 last = first + step * (rows - 1);
    if (std::min(first, last) < 0 || std::max(first, last) + count > length)
        throw GfxException(6, "");
}

// The row checks of the pixel arrays, counted in pixels as Java sees the array.
void checkPixelArea(qint64 length, qint64 offset, qint64 scanlength, qint64 width, qint64 height)
{
    const qint64 last = scanlength * (height - 1);
    if (offset < 0) throw GfxException(6, "");
    if (scanlength >= 1) {
        if (offset + width + last > length) throw GfxException(6, "");
    } else if (offset + last < 0) {
        throw GfxException(6, "");
    }
}

// The rows rewritten and drawn at a time: well inside a core's cache.
constexpr qint64 StripBytes = 128 * 1024;

// Room for the rows of one drawing call. Buffers up to 16 MiB are kept for the next call, so
// that drawing the same large array again does not fault in fresh pages each time; larger ones
// live in `temporary` for the call only.
constexpr qint64 KeptScratchBytes = qint64(16) << 20;

template<class Pixel> Pixel* scratch(size_t count, std::unique_ptr<Pixel[]>& temporary)
{
    static std::unique_ptr<Pixel[]> kept;
    static size_t keptCount = 0;
    constexpr size_t keepLimit = size_t(KeptScratchBytes) / sizeof(Pixel);
    if (count <= keptCount) return kept.get();
    Pixel* rows = new (std::nothrow) Pixel[count];
    if (!rows) return nullptr;
    if (count <= keepLimit) {
        kept.reset(rows);
        keptCount = count;
    } else {
        temporary.reset(rows);
    }
    return rows;
}

// Qt reads the pixels it is handed without the sanitizer's checks, so under AddressSanitizer
// the span it will read is checked here, where a report can name the caller.
void assertReadable(const void* begin, qint64 bytes)
{
#ifdef __SANITIZE_ADDRESS__
    if (bytes > 0 && __asan_region_is_poisoned(const_cast<void*>(begin), size_t(bytes))) {
        __sanitizer_print_stack_trace();
        qFatal("pixel rows handed to Qt reach outside their array");
    }
#else
    (void)begin;
    (void)bytes;
#endif
}

// One row copied with bits set in every pixel; four pixels at a time where SSE2 is there (the
// compiler does not vectorise this at -O2).
template<class Pixel> void orRow(Pixel* to, const Pixel* from, int count, Pixel bits)
{
    int j = 0;
#ifdef __SSE2__
    if constexpr (sizeof(Pixel) == 4) {
        const __m128i mask = _mm_set1_epi32(int(bits));
        for (; j + 4 <= count; j += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + j));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + j), _mm_or_si128(v, mask));
        }
    }
#endif
    for (; j < count; ++j) to[j] = Pixel(from[j] | bits);
}

} // namespace


QImage GraphicsContextImpl::doTransform(const QImage& image, int manipulation)
{
    switch (manipulation) {
    case ETransformRot90: return image.transformed(QTransform().rotate(90), Qt::FastTransformation);
    case ETransformRot180: return image.transformed(QTransform().rotate(180), Qt::FastTransformation);
    case ETransformRot270: return image.transformed(QTransform().rotate(270), Qt::FastTransformation);
    case ETransformFlipHorizontal: return image.mirrored(true, false);
    case ETransformFlipVertical: return image.mirrored(false, true);
    default: return image;   // 0, and the codes drawRGB does not take: the same pixels
    }
}

// The 32-bit and 16-bit arrays: rows at offset + i * scanlength (backwards for a scan length
// of 0 or less), checked against the array before a pixel is read. A forward scan that needs
// no rewriting is drawn straight from the array. Otherwise the rows are rewritten in display
// order: straight ARGB premultiplied for the raster engine (Qt then blends them with its fast
// routine, and its own fetch would premultiply them more slowly), opaque ARGB with the alpha
// forced (Qt copies RGB32's undefined alpha byte as it is). Where the raster engine paints,
// the painter only translates by whole pixels and nothing is rotated or flipped, this happens
// in strips, each drawn as soon as it is made: copies in one strip's room that stays in the
// cache, the premultiplying (bound by its arithmetic) by helper threads ahead of the drawing. On
// the raster engine no drawImage gets more rows than Qt blends on this thread. Every pixel is
// still drawn once, with the same result.
template<class Pixel>
void GraphicsContextImpl::drawPixels(const Pixel* data, int length, int offset, int scanlength,
                                     int x, int y, int width, int height, QImage::Format format,
                                     int manipulation, quint32 forcedBits)
{
    if (!ready()) return;
    checkPixelArea(length, offset, scanlength, width, height);
    checkRows(length, offset, scanlength, height, width);
    if (width <= 0 || height <= 0 || (scanlength > 0 && scanlength < width))
        throw GfxException(1, ImageFailed);

    const qint64 rowBytes = qint64(width) * qint64(sizeof(Pixel));
    const qint64 stride = height == 1 ? rowBytes : qint64(scanlength) * qint64(sizeof(Pixel));
    // Other engines (a command buffer's picture) record what they are given: it stays as it was.
    const bool raster = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    const QTransform& world = painter->transform();
    const bool inStrips = raster && manipulation == 0 && world.type() <= QTransform::TxTranslate
                          && world.dx() == std::floor(world.dx()) && world.dy() == std::floor(world.dy());
    // Straight ARGB is premultiplied on the raster engine, for Qt's fastest blend.
    const bool premultiply = raster && sizeof(Pixel) == 4 && format == QImage::Format_ARGB32;
    // rows that one drawImage may hand Qt so that its blend runs on this thread
    const int blendRows = inStrips ? Arvel::qtcompat::rowsPerBlend() : INT_MAX;
    if (scanlength > 0 && !forcedBits && !premultiply && stride <= INT_MAX) {
        assertReadable(data + offset, stride * (height - 1) + rowBytes);
        for (int first = 0; first < height; first += blendRows) {
            const int count = std::min(blendRows, height - first);
            const QImage image(reinterpret_cast<const uchar*>(data + offset + qint64(first) * scanlength), width,
                               count, int(stride), format);
            if (image.isNull()) throw GfxException(1, ImageFailed);
            painter->drawImage(QPointF(x, qreal(y) + first), doTransform(image, manipulation));
        }
        return;
    }
    // the size of the image these rows make, drawn at once or not
    if (rowBytes * height > INT_MAX) throw GfxException(1, ImageFailed);
    const QImage::Format drawn = premultiply ? QImage::Format_ARGB32_Premultiplied : format;
    auto rewrite = [&](Pixel* rows, int first, int count) {
        for (int i = 0; i < count; ++i) {
            const Pixel* from = data + (qint64(offset) + qint64(first + i) * scanlength);
            Pixel* to = rows + qint64(i) * width;
            if (forcedBits && sizeof(Pixel) == 4)
                rows::withBits(reinterpret_cast<const quint32*>(from), reinterpret_cast<quint32*>(to), width, forcedBits);
            else if (forcedBits) orRow(to, from, width, Pixel(forcedBits));
            else if (premultiply) rows::premultiply(reinterpret_cast<const QRgb*>(from), reinterpret_cast<QRgb*>(to), width);
            else std::memcpy(to, from, size_t(rowBytes));
        }
    };
    const qint64 stripRows = inStrips ? std::clamp<qint64>(StripBytes / rowBytes, 1, std::min(height, blendRows)) : height;
    const int strips = int((height + stripRows - 1) / stripRows);
    // Premultiplied strips of a large image are made ahead by helper threads while this one draws
    // those made, each into its own part of one buffer; otherwise one strip's room is made and
    // drawn in turn (a copy gains nothing from other threads: memory bounds it).
    const bool ahead = premultiply && strips > 1 && rowBytes * height <= KeptScratchBytes;
    std::unique_ptr<Pixel[]> temporary;
    Pixel* rows = scratch<Pixel>(size_t(width) * size_t(ahead ? height : stripRows), temporary);
    if (!rows) throw GfxException(1, BufferFailed);
    const auto first = [&](int strip) { return int(qint64(strip) * stripRows); };
    const auto rowsOf = [&](int strip) { return int(std::min<qint64>(stripRows, height - first(strip))); };
    const auto room = [&](int strip) { return ahead ? rows + qint64(first(strip)) * width : rows; };
    const auto make = [&](int strip) { rewrite(room(strip), first(strip), rowsOf(strip)); };
    const auto draw = [&](int strip) {
        const QImage image(reinterpret_cast<const uchar*>(room(strip)), width, rowsOf(strip), int(rowBytes), drawn);
        if (image.isNull()) throw GfxException(1, ImageFailed);
        painter->drawImage(QPointF(x, qreal(y) + first(strip)), doTransform(image, manipulation));
    };
    if (ahead) return rows::pipelined(strips, stripRows * width, make, draw);
    for (int strip = 0; strip < strips; ++strip) {
        make(strip);
        draw(strip);
    }
}

void GraphicsContextImpl::drawRGB(int* rgbData, int rgbDataLength, int offset, int scanlength,
                                  int x, int y, int width, int height, bool processAlpha,
                                  int manipulation)
{
    drawPixels(reinterpret_cast<const quint32*>(rgbData), rgbDataLength, offset, scanlength, x, y,
               width, height, processAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
               manipulation, processAlpha ? 0u : 0xff000000u);
}

void GraphicsContextImpl::drawRGB(short* rgbData, int rgbDataLength, int offset, int scanlength,
                                  int x, int y, int width, int height, bool processAlpha,
                                  int manipulation, int format)
{
    QImage::Format qtFormat;
    switch (format) {
    case EFormatRGB16: qtFormat = QImage::Format_RGB16; break;
    case EFormatRGB555: qtFormat = QImage::Format_RGB555; break;
    default:
        qtFormat = processAlpha ? QImage::Format_ARGB4444_Premultiplied : QImage::Format_RGB444;
        break;
    }
    drawPixels(reinterpret_cast<const quint16*>(rgbData), rgbDataLength, offset, scanlength, x, y,
               width, height, qtFormat, manipulation, 0u);
}

// 1-bit pixels, most significant bit first. Forward rows of the data are (scanlength >> 3) + 1
// bytes apart and mask rows scanlength bytes; backward rows of both are scanlength bytes
// apart. Each row read is checked against its own array, the mask against its own length.
// The rows are copied (a bit per pixel, small next to what Qt converts them to), so the
// image never reaches past the row bytes that were checked.
void GraphicsContextImpl::drawRGB(char* rgbData, char* transparencyMask, int rgbDataLength,
                                  int offset, int scanlength, int x, int y, int width, int height,
                                  int manipulation, int format, int transparencyMaskLength)
{
    if (!ready()) return;
    checkPixelArea(rgbDataLength, offset, scanlength, width, height);
    if (width <= 0 || height <= 0) throw GfxException(1, ImageFailed);
    const qint64 rowBytes = (qint64(width) + 7) / 8;
    const qint64 dataStep = scanlength >= 1 ? (qint64(scanlength) >> 3) + 1 : qint64(scanlength);
    const qint64 maskStep = scanlength;
    if (scanlength >= 1 && (dataStep < rowBytes || (transparencyMask && maskStep < rowBytes)))
        throw GfxException(1, ImageFailed);
    checkRows(rgbDataLength, offset, dataStep, height, rowBytes);
    if (transparencyMask) checkRows(transparencyMaskLength, offset, maskStep, height, rowBytes);

    const qint64 stride = (rowBytes + 3) & ~qint64(3);
    if (stride * height > INT_MAX) throw GfxException(1, ImageFailed);
    auto copyRows = [&](const char* from, qint64 step) {
        std::unique_ptr<uchar[]> rows(new (std::nothrow) uchar[size_t(stride * height)]());
        if (!rows) throw GfxException(1, BufferFailed);
        for (int i = 0; i < height; ++i)
            std::memcpy(rows.get() + i * stride, from + offset + i * step, size_t(rowBytes));
        return rows;
    };
    const std::unique_ptr<uchar[]> bits = copyRows(rgbData, dataStep);
    QImage mono(bits.get(), width, height, int(stride), QImage::Format_Mono);
    if (mono.isNull()) throw GfxException(1, ImageFailed);
    // Qt's own mono table (a clear bit black, a set bit white): Qt cannot draw a mono image
    // without one, and its conversions assume this one.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    if (!transparencyMask) {
        painter->drawImage(QPointF(x, y), doTransform(mono, manipulation));
        return;
    }
    const std::unique_ptr<uchar[]> maskBits = copyRows(transparencyMask, maskStep);
    // A set mask bit keeps the pixel, a clear one makes it transparent
    QImage image = mono.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) throw GfxException(1, ImageFailed);
    for (int i = 0; i < height; ++i) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(i));
        const uchar* maskRow = maskBits.get() + i * stride;
        for (int j = 0; j < width; ++j)
            if (!((maskRow[j >> 3] >> (7 - (j & 7))) & 1)) line[j] = 0;
    }
    painter->drawImage(QPointF(x, y), doTransform(image, manipulation));
}


}} // namespace Java::GFX
