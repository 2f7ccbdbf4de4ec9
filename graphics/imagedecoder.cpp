// Chooses the decoder for encoded bytes; formats without one of their own go to Qt's readers.

#include "graphics/imagedecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "graphics/gfxexception.h"

namespace Java { namespace GFX { namespace decoding {

void invalidData() { throw GfxException(5, "Unable to read image data"); }
void tooLarge() { throw GfxException(1, "Image (Pixmap) creation failed"); }

namespace {

QImage decodeByQt(const uchar* data, qint64 length, qint64 maxPixels)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(length));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A few hundred bytes of SVG can announce gigabytes of pixels; such images are refused
    // before anything is allocated for them.
    const QSize announced = reader.size();
    if (announced.isValid() && qint64(announced.width()) * announced.height() > maxPixels) tooLarge();
    QImage image = reader.read();
    buffer.close();
    if (image.isNull()) {
        const int code = reader.error() == QImageReader::UnsupportedFormatError ? 4
                       : reader.error() == QImageReader::InvalidDataError ? 5 : 2;
        throw GfxException(code, reader.errorString());
    }
    return image;
}

} // namespace

QImage decode(const uchar* data, qint64 length, qint64 maxPixels)
{
    if (!data || length <= 0) return decodeByQt(nullptr, 0, maxPixels);
    for (auto decoder : {decodePng, decodeBmp, decodeIcon}) {
        QImage image = decoder(data, length, maxPixels);
        if (!image.isNull()) return image;
    }
    return decodeByQt(data, length, maxPixels);
}

}}} // namespace Java::GFX::decoding
