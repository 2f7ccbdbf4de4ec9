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
template<class Pixel> Pixel* scratch(size_t count, std::unique_ptr<Pixel[]>& temporary)
{
    static std::unique_ptr<Pixel[]> kept;
    static size_t keptCount = 0;
    constexpr size_t keepLimit = (size_t(16) << 20) / sizeof(Pixel);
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

// Whether ints drawn opaque may go to Qt as its fill of their area with opaque black and then
// its OR of them onto it: 0xFF000000 | rgb at every pixel, as copying them with the alpha
// forced gives, in one pass over the ints. That holds where drawing an opaque pixel replaces
// the pixel below (source-over or source, full opacity) and the fill and the OR touch the
// same pixels: the raster engine, whole-pixel translation, 32-bit images and pixmaps of
// Qt's own 8-bit-channel formats at their native scale. The painter's clips are rectangles
// and regions, so both operations cover exactly the same pixels.
static bool fillsOpaqueByOr(QPainter* painter)
{
    const QPainter::CompositionMode mode = painter->compositionMode();
    if ((mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        || painter->opacity() != 1.0)
        return false;
    const QPaintDevice* device = painter->device();
    if (!device || device->devicePixelRatioF() != 1.0) return false;
    switch (device->devType()) {
    case QInternal::Pixmap:
        // a raster pixmap of 32 bits is RGB32 or premultiplied ARGB32
        return device->depth() == 32;
    case QInternal::Image: {
        const QImage::Format format = static_cast<const QImage*>(device)->format();
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
               || format == QImage::Format_ARGB32_Premultiplied;
    }
    default:
        return false;
    }
}

// The 32-bit and 16-bit arrays: rows at offset + i * scanlength (backwards for a scan length
// of 0 or less), checked against the array before a pixel is read. A forward scan that needs
// no rewriting is drawn straight from the array; straight ARGB too where the raster engine
// paints at whole pixels, unrotated, since its blend premultiplies span by span as it reads
// (one pass over the ints), and opaque ints onto 32-bit images by a fill and an OR (see
// fillsOpaqueByOr). Otherwise the rows are rewritten in display order: ARGB
// premultiplied for the raster engine (Qt then blends them with its fast routine), opaque
// ARGB with alpha forced (Qt copies RGB32's undefined alpha byte as it is). Where the raster
// engine paints, the painter only translates by whole pixels and nothing is rotated or
// flipped, this happens in strips that stay in the cache, each drawn as it is made: every
// pixel is still drawn once, with the same result.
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
    // Drawn as it is, Qt's blend premultiplies straight ARGB in its own span fetch: one pass
    // over the ints. Rows that are rewritten anyway are premultiplied on the way.
    const bool premultiply = raster && sizeof(Pixel) == 4 && format == QImage::Format_ARGB32
                             && !(scanlength > 0 && inStrips);
    // the area as Qt's integer rectangle, also where the painter moves it, without clamping
    const auto fitsInt = [](qreal from, int size) { return from >= INT_MIN && from + size <= INT_MAX; };
    if (scanlength > 0 && sizeof(Pixel) == 4 && forcedBits == 0xff000000u && inStrips && stride <= INT_MAX
        && fitsInt(x, width) && fitsInt(y, height) && fitsInt(x + world.dx(), width)
        && fitsInt(y + world.dy(), height) && fillsOpaqueByOr(painter.get())) {
        assertReadable(data + offset, stride * (height - 1) + rowBytes);
        const QImage image(reinterpret_cast<const uchar*>(data + offset), width, height, int(stride),
                           QImage::Format_RGB32);
        if (image.isNull()) throw GfxException(1, ImageFailed);
        const QPainter::CompositionMode mode = painter->compositionMode();
        painter->fillRect(QRect(x, y, width, height), QColor(0, 0, 0));
        painter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        painter->drawImage(QPointF(x, y), image);
        painter->setCompositionMode(mode);
        return;
    }
    if (scanlength > 0 && !forcedBits && !premultiply && stride <= INT_MAX) {
        assertReadable(data + offset, stride * (height - 1) + rowBytes);
        const QImage image(reinterpret_cast<const uchar*>(data + offset), width, height, int(stride), format);
        if (image.isNull()) throw GfxException(1, ImageFailed);
        painter->drawImage(QPointF(x, y), doTransform(image, manipulation));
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
    const qint64 stripRows = inStrips ? std::clamp<qint64>(StripBytes / rowBytes, 1, height) : height;
    std::unique_ptr<Pixel[]> temporary;
    Pixel* rows = scratch<Pixel>(size_t(width) * size_t(stripRows), temporary);
    if (!rows) throw GfxException(1, BufferFailed);
    for (int first = 0; first < height; first += int(stripRows)) {
        const int count = int(std::min<qint64>(stripRows, height - first));
        rewrite(rows, first, count);
        const QImage image(reinterpret_cast<const uchar*>(rows), width, count, int(rowBytes), drawn);
        if (image.isNull()) throw GfxException(1, ImageFailed);
        painter->drawImage(QPointF(x, qreal(y) + first), doTransform(image, manipulation));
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
