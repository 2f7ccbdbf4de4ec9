#include "graphics/pixmap.h"

#include <QTransform>
#include <QVector>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "graphics/gfxexception.h"
#include "graphics/imagedataimpl.h"
#include "graphics/imagedatawrapper.h"
#include "graphics/imagedecoder.h"
#include "graphics/monodither.h"
#include "graphics/pixelrows.h"

namespace Java { namespace GFX {

namespace {

const char* const CreationFailed = "Image (Pixmap) creation failed";

qint64 monoBytesPerLine(qint64 width) { return ((width + 31) / 32) * 4; }

// True when `rows` rows of `rowBytes` fit in `size` bytes; no product that could overflow.
bool holds(qint64 size, qint64 rowBytes, qint64 rows)
{
    return rowBytes > 0 && rows > 0 && rows <= size / rowBytes;
}

// Bytes per row of the 1-bit variant's output, as the Java side has always been given them.
qint64 monoRowBytes(qint64 width)
{
    const qint64 bytes = width / 8;
    return bytes != monoBytesPerLine(width) ? bytes + 1 : bytes;
}

// Zeroes what Qt leaves uninitialised behind each row of a 1-bit image.
void clearMonoPadding(QImage& mono)
{
    const int used = (mono.width() + 7) / 8;
    for (int y = 0; y < mono.height(); ++y)
        std::memset(mono.scanLine(y) + used, 0, size_t(mono.bytesPerLine() - used));
}

} // namespace

Pixmap::Pixmap() = default;
Pixmap::~Pixmap() = default;

Pixmap::Span Pixmap::rowSpan(int offset, int scanlength, int width, int height)
{
    Span span;
    if (width <= 0 || height <= 0) return span;
    const qint64 last = qint64(height - 1) * scanlength;
    span.first = qint64(offset) + std::min<qint64>(0, last);
    span.end = qint64(offset) + std::max<qint64>(0, last) + width;
    return span;
}

Pixmap::Span Pixmap::monoSpan(int offset, int width, int height)
{
    Span span;
    if (width <= 0 || height <= 0) return span;
    span.first = offset;
    span.end = qint64(offset) + qint64(height) * monoRowBytes(width);
    return span;
}

void Pixmap::requirePixels(qint64 width, qint64 height)
{
    if (tooManyPixels(width, height)) throw GfxException(1, CreationFailed);
}

void Pixmap::createBySize(int width, int height, int fillColor, TImageFormat)
{
    requirePixels(width, height);
    // Made as an image first: a QPixmap whose pixels could not be allocated still reports
    // itself as not null in Qt 5.
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull()) throw GfxException(1, CreationFailed);
    QColor colour;
    colour.setRgb(QRgb(fillColor)); // the alpha byte is not used: always opaque
    img.fill(colour);
    pixmap = QPixmap::fromImage(std::move(img));
    if (pixmap.isNull()) throw GfxException(1, CreationFailed);
}

void Pixmap::createFromData(const unsigned char* data, int length)
{
    QImage image = decoding::decode(data, data && length > 0 ? length : 0, MaxDecodedPixels);
    pixmap = QPixmap::fromImage(std::move(image));
    if (pixmap.isNull()) throw GfxException(1, CreationFailed);
}

void Pixmap::createFromImage(Image* source, int x, int y, int width, int height)
{
    QPixmap* pm = source ? source->getPixmap() : nullptr;
    if (!pm) throw GfxException(1, "Image (pixmap) creation failed");
    if ((x == 0 && y == 0 && width == pm->width() && height == pm->height()) || width < 1 || height < 1) {
        pixmap = *pm;
    } else {
        // QPixmap::copy keeps the part inside the source; worked out here in 64 bits so that
        // no corner of a far-off rectangle overflows.
        const qint64 left = std::max<qint64>(x, 0), top = std::max<qint64>(y, 0);
        const qint64 right = std::min<qint64>(qint64(x) + width, pm->width());
        const qint64 bottom = std::min<qint64>(qint64(y) + height, pm->height());
        if (right > left && bottom > top)
            pixmap = pm->copy(QRect(int(left), int(top), int(right - left), int(bottom - top)));
        else
            pixmap = QPixmap();
    }
    if (pixmap.isNull()) throw GfxException(1, "Image (pixmap) creation failed");
}

void Pixmap::createFromImageData(ImageDataWrapper* data)
{
    if (!data || data->getDepth() != 32)
        throw GfxException(1, "Only 32 bit ImageData is supported in Image creation");
    const int w = data->getWidth(), h = data->getHeight();
    if (w <= 0 || h <= 0) throw GfxException(1, "QImage (Pixmap) creation failed");
    requirePixels(w, h);

    // Every size comes from Java: the arrays must hold what their sizes say before a byte is read.
    const qint64 rowBytes = qint64(w) * 4;
    const qint64 bytesPerLine = data->getBytesPerLine() > 0 ? data->getBytesPerLine() : rowBytes;
    if (bytesPerLine < rowBytes || !holds(data->getDataSize(ImageDataWrapper::EPixelData), bytesPerLine, h))
        throw GfxException(6, "");

    enum { None, Mask, GlobalAlpha, AlphaBytes } transparency = None;
    const int alphaValue = data->getAlpha();
    if (data->getDataSize(ImageDataWrapper::EMaskData) > 0) {
        transparency = Mask;
        if (!holds(data->getDataSize(ImageDataWrapper::EMaskData), monoBytesPerLine(w), h))
            throw GfxException(6, "");
    } else if (alphaValue != -1) {
        transparency = GlobalAlpha;
    } else if (data->getDataSize(ImageDataWrapper::EAlphaData) > 0) {
        transparency = AlphaBytes;
        if (!holds(data->getDataSize(ImageDataWrapper::EAlphaData), (qint64(w) + 3) & ~qint64(3), h))
            throw GfxException(6, "");
    }

    // A Java pixel is the value b0 b1 b2 b3 written most significant byte first: b1 red,
    // b2 green, b3 blue; b0 is not used and the pixel is opaque. Alpha bytes and a global
    // alpha go on in the same pass, premultiplied as Qt's setAlphaChannel leaves them (the
    // same values, without the painter and the conversions). A mask goes through Qt.
    const QImage::Format format = transparency == None ? QImage::Format_RGB32
                                : transparency == Mask ? QImage::Format_ARGB32
                                : QImage::Format_ARGB32_Premultiplied;
    QImage img(w, h, format);
    if (img.isNull()) throw GfxException(1, "QImage (Pixmap) creation failed");
    const uchar* pixels = reinterpret_cast<const uchar*>(data->constData(ImageDataWrapper::EPixelData));
    const uchar* alphaBytes = transparency == AlphaBytes
        ? reinterpret_cast<const uchar*>(data->constData(ImageDataWrapper::EAlphaData)) : nullptr;
    const qint64 alphaLine = (qint64(w) + 3) & ~qint64(3);   // Qt's 8-bit rows, as the record has them
    uchar* const bits = img.bits();
    const qint64 imageLine = img.bytesPerLine();
    rows::bySegments(h, w, [&](int first, int end) {
        for (int row = first; row < end; ++row) {
            const uchar* in = pixels + row * bytesPerLine;
            QRgb* out = reinterpret_cast<QRgb*>(bits + row * imageLine);
            switch (transparency) {
            case None:
            case Mask: rows::recordToOpaque(in, out, w); break;
            case GlobalAlpha: rows::recordToPremultiplied(in, uchar(alphaValue & 0xFF), out, w); break;
            case AlphaBytes: rows::recordToPremultiplied(in, alphaBytes + row * alphaLine, out, w); break;
            }
        }
    });

    // An indexed palette does not go onto the pixels: they are 32-bit values, and a colour
    // table that Qt 5 keeps with them would come back as an indexed palette for direct pixels.

    alpha = alphaValue;
    mask = false;
    if (transparency == Mask) {
        const QImage m(reinterpret_cast<const uchar*>(data->constData(ImageDataWrapper::EMaskData)), w, h,
                       QImage::Format_Mono);
        if (m.isNull()) throw GfxException(1, "Image (Pixmap) alpha channel creation failed");
        img.setAlphaChannel(m);
        mask = true;
    }

    pixmap = QPixmap::fromImage(std::move(img));
    if (pixmap.isNull()) throw GfxException(1, CreationFailed);
}

void Pixmap::createFromRGB(int* argb, int width, int height, bool hasAlpha)
{
    if (!argb || width <= 0 || height <= 0) throw GfxException(1, CreationFailed);
    requirePixels(width, height);
    // A copy of our own: a pixmap made from an image over the caller's ints would go on
    // reading them when the format needs no conversion, and the caller frees them.
    // Pixels with alpha are premultiplied on the way in, as QPixmap::fromImage would have
    // converted them (the same values), so that Qt neither copies nor converts them again.
    QImage img(width, height, hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (img.isNull()) throw GfxException(1, CreationFailed);
    // Qt's 32-bit RGB keeps 0xFF in the alpha byte; other values would leak through reads.
    const QRgb* in = reinterpret_cast<const QRgb*>(argb);
    QRgb* out = reinterpret_cast<QRgb*>(img.bits());   // rows of exactly `width` pixels
    rows::bySegments(height, width, [&](int first, int end) {
        const qint64 at = qint64(first) * width;
        const int count = (end - first) * width;
        if (hasAlpha) rows::premultiply(in + at, out + at, count);
        else rows::withBits(in + at, out + at, count, 0xFF000000u);
    });
    pixmap = QPixmap::fromImage(std::move(img));
    if (pixmap.isNull()) throw GfxException(1, CreationFailed);
}

void Pixmap::dispose()
{
    // The pixmap goes with this; a null one assigned first would be a new QPixmap, which Qt
    // refuses to make (ending the process) once the application is gone.
    delete this;
}

QPaintDevice* Pixmap::getBindable() { return &pixmap; }
QPixmap* Pixmap::getPixmap() { return &pixmap; }
int Pixmap::getWidth() { return pixmap.width(); }
int Pixmap::getHeight() { return pixmap.height(); }
QImage Pixmap::toImage() { return pixmap.toImage(); }
int Pixmap::type() { return EImageKindQPixmap; }
bool Pixmap::hasAlphaChannel() { return pixmap.hasAlphaChannel(); }
int Pixmap::getAlpha() { return alpha; }
bool Pixmap::hasMask() { return mask; }

TImageFormat Pixmap::getFormat()
{
    const QImage img = pixmap.toImage();
    if (img.isNull()) throw GfxException(1, "Convertion from QPixmap to QImage failed");
    switch (img.format()) {
    case QImage::Format_RGB32: return EFormatRGB32;
    case QImage::Format_ARGB32: return EFormatARGB32;
    case QImage::Format_ARGB32_Premultiplied: return EFormatARGB32Premultiplied;
    case QImage::Format_RGB16: return EFormatRGB16;
    case QImage::Format_RGB555: return EFormatRGB555;
    case QImage::Format_RGB444: return EFormatRGB444;
    case QImage::Format_ARGB4444_Premultiplied: return EFormatARGB4444Premultiplied;
    case QImage::Format_Mono: return EFormatMONO;
    default: return EFormatNone;
    }
}

// The requested area of the pixels, exactly width x height; what lies outside the image is 0.
QImage Pixmap::regionOf(int x, int y, int width, int height, const char* conversionFailed)
{
    QImage img = pixmap.toImage();
    if (img.isNull()) throw GfxException(1, conversionFailed);
    if (x == 0 && y == 0 && width == img.width() && height == img.height()) return img;
    if (img.depth() < 8) img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage region(width, height, img.format());
    if (region.isNull() || img.isNull()) throw GfxException(1, "copying from original image failed");
    region.setColorTable(img.colorTable());
    std::memset(region.bits(), 0, size_t(region.sizeInBytes()));
    const qint64 left = std::max<qint64>(x, 0), top = std::max<qint64>(y, 0);
    const qint64 right = std::min<qint64>(qint64(x) + width, img.width());
    const qint64 bottom = std::min<qint64>(qint64(y) + height, img.height());
    const int bytesPerPixel = img.depth() / 8;
    for (qint64 row = top; row < bottom && left < right; ++row)
        std::memcpy(region.scanLine(int(row - y)) + (left - x) * bytesPerPixel,
                    img.constScanLine(int(row)) + left * bytesPerPixel, size_t((right - left) * bytesPerPixel));
    return region;
}

namespace {

// The part of the image inside the requested area, empty when the area misses the image;
// worked out in 64 bits: Java's rectangles may reach past the int range.
QRect clip(const QImage& img, int x, int y, int width, int height)
{
    const qint64 left = std::max<qint64>(x, 0), top = std::max<qint64>(y, 0);
    const qint64 right = std::min<qint64>(qint64(x) + width, img.width());
    const qint64 bottom = std::min<qint64>(qint64(y) + height, img.height());
    if (right <= left || bottom <= top) return QRect();
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// That part of the image converted to `format`, and where it starts in the image. A part of
// whole bytes is read where it lies, without a copy first.
QImage converted(const QImage& img, const QRect& inside, QImage::Format format, QPoint& origin, const char* failed)
{
    QImage part;
    if (img.depth() >= 8) {
        part = QImage(img.constScanLine(inside.top()) + qint64(inside.left()) * (img.depth() / 8), inside.width(),
                      inside.height(), img.bytesPerLine(), img.format());
        if (img.format() == QImage::Format_Indexed8) part.setColorTable(img.colorTable());
        origin = inside.topLeft();
    } else {
        part = img;
        origin = QPoint();
    }
    part = part.convertToFormat(format);
    if (part.isNull()) throw GfxException(1, failed);
    return part;
}

// Writes `height` rows of `width` elements at offset + i * scanlength, and nothing else of the
// caller's array: `put` fills the part that covers the image (image row, first column, count,
// destination), 0 the rest. Rows that a later row overwrites whole are skipped.
// Rows that do not overlap in the array are written in segments beside each other (see
// rows::bySegments); overlapping ones in order, so that the last row written wins as before.
template<class T, class Put>
void writeRows(const QRect& inside, T* out, int offset, int scanlength, int x, int y, int width, int height, Put&& put)
{
    const auto write = [&](int i) {
        T* row = out + offset + qint64(i) * scanlength;
        const qint64 sourceRow = qint64(y) + i;
        if (inside.isEmpty() || sourceRow < inside.top() || sourceRow > inside.bottom()) {
            std::fill(row, row + width, T(0));
            return;
        }
        const qint64 before = inside.left() - qint64(x), count = inside.width();
        std::fill(row, row + before, T(0));
        put(int(sourceRow), inside.left(), int(count), row + before);
        std::fill(row + before + count, row + width, T(0));
    };
    const int last = height - 1;
    if (scanlength == 0) return write(last);
    if (std::abs(qint64(scanlength)) < width) {
        for (int i = 0; i <= last; ++i) write(i);
        return;
    }
    rows::bySegments(height, width, [&](int first, int end) {
        for (int i = first; i < end; ++i) write(i);
    });
}

} // namespace

void Pixmap::getRgb(int* argb, int offset, int scanlength, int x, int y, int width, int height)
{
    if (width == 0 && height == 0) return;
    QImage img = pixmap.toImage();
    if (img.isNull()) throw GfxException(1, "Convertion from QPixmap to QImage failed");
    if (width <= 0 || height <= 0) throw GfxException(1, "copying from original image failed");
    const QRect inside = clip(img, x, y, width, height);
    QPoint origin;
    const QImage::Format format = img.format();
    if (!inside.isEmpty() && format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        img = converted(img, inside, QImage::Format_ARGB32, origin, "format convertion to 32bpp failed");
    // One pass from the image's rows into the caller's ints.
    writeRows(inside, argb, offset, scanlength, x, y, width, height, [&](int row, int left, int count, int* out) {
        const QRgb* in = reinterpret_cast<const QRgb*>(img.constScanLine(row - origin.y())) + (left - origin.x());
        QRgb* to = reinterpret_cast<QRgb*>(out);
        switch (img.format()) {
        case QImage::Format_RGB32:
            // opaque, whatever a Source-mode fill left in the unused byte
            rows::withBits(in, to, count, 0xFF000000u);
            break;
        case QImage::Format_ARGB32_Premultiplied: rows::premultipliedToStraight(in, to, count); break;
        default: std::memcpy(to, in, size_t(count) * 4); break;
        }
    });
}

void Pixmap::getRgb(short* data, int offset, int scanlength, int x, int y, int width, int height, int format)
{
    if (width == 0 && height == 0) return;
    QImage img = pixmap.toImage();
    if (img.isNull()) throw GfxException(1, "Conversion from QPixmap to QImage failed");
    if (width <= 0 || height <= 0) throw GfxException(1, "copying from original image failed");
    const QRect inside = clip(img, x, y, width, height);
    const QImage::Format wanted = format == EFormatRGB444 ? QImage::Format_RGB444
                                : format == EFormatARGB4444Premultiplied ? QImage::Format_ARGB4444_Premultiplied
                                : format == EFormatRGB555 ? QImage::Format_RGB555
                                : QImage::Format_RGB16;
    if (img.format() == QImage::Format_RGB32 && wanted == QImage::Format_RGB16) {
        // the common case in one pass, with the values of Qt's conversion
        writeRows(inside, data, offset, scanlength, x, y, width, height, [&](int row, int left, int count, short* out) {
            rows::rgb32ToRgb16(reinterpret_cast<const QRgb*>(img.constScanLine(row)) + left,
                               reinterpret_cast<quint16*>(out), count);
        });
        return;
    }
    QPoint origin;
    if (!inside.isEmpty() && img.format() != wanted)
        img = converted(img, inside, wanted, origin, "format convertion to 16bpp failed");
    writeRows(inside, data, offset, scanlength, x, y, width, height, [&](int row, int left, int count, short* out) {
        std::memcpy(out, img.constScanLine(row - origin.y()) + qint64(left - origin.x()) * 2, size_t(count) * 2);
    });
}

void Pixmap::getRgb(char* data, char* maskOut, int offset, int scanlength, int x, int y, int width, int height,
                    int)
{
    if (width == 0 && height == 0) return;
    QImage img = regionOf(x, y, width, height, "Conversion from QPixmap to QImage failed");
    if (mono::dithers(img.format())) {
        // Qt's 1-bit conversion made straight into the arrays, mirrored as it reads: no
        // mirrored copy, no 1-bit image to copy out, no 8-bit alpha image for an opaque mask.
        const qint64 size = monoSpan(0, width, height).end;
        mono::ditherInto(img, scanlength < 0, reinterpret_cast<uchar*>(data) + offset, size);
        if (maskOut) mono::opaqueAlphaInto(width, reinterpret_cast<uchar*>(maskOut) + offset, size);
        return;
    }
    if (scanlength < 0) {
        img = img.mirrored(false, true);
        if (img.isNull()) throw GfxException(1, "Mirroring failed");
    }
    if (img.format() != QImage::Format_Mono) {
        img = img.convertToFormat(QImage::Format_Mono);
        if (img.isNull()) throw GfxException(1, "Format conversion to 8bpp failed");
        clearMonoPadding(img);
    }
    const qint64 size = std::min<qint64>(monoSpan(0, width, height).end, img.sizeInBytes());
    if (size <= 0) return;
    std::memcpy(data + offset, img.constBits(), size_t(size));
    if (!maskOut) return;
    const QImage alphaImage = alphaChannelOf(img);
    if (alphaImage.isNull()) throw GfxException(1, "Format conversion to 8bpp failed");
    std::memcpy(maskOut + offset, alphaImage.constBits(), size_t(std::min<qint64>(size, alphaImage.sizeInBytes())));
}

void Pixmap::transform(TTransform transform)
{
    auto step = [this](const QTransform& t) {
        // Qt refuses to replace the pixels of a pixmap a painter is on, without a word.
        if (pixmap.paintingActive()) throw GfxException(5, "Image is bound to a graphics context");
        QPixmap result = pixmap.transformed(t, Qt::FastTransformation);
        if (result.isNull()) throw GfxException(1, "temp buffer alloc failed");
        pixmap = result;
    };
    const QTransform mirror = QTransform().rotate(180, Qt::YAxis);
    switch (transform) {
    case ETransformRot90: step(QTransform().rotate(90)); break;
    case ETransformRot180: step(QTransform().rotate(180)); break;
    case ETransformRot270: step(QTransform().rotate(270)); break;
    case ETransformMirror: step(mirror); break;
    case ETransformMirrorRot90: step(mirror); step(QTransform().rotate(90)); break;
    case ETransformMirrorRot180: step(mirror); step(QTransform().rotate(180)); break;
    case ETransformMirrorRot270: step(mirror); step(QTransform().rotate(270)); break;
    default: break;
    }
}

}} // namespace Java::GFX
