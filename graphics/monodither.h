#ifndef GFX_MONODITHER_H
#define GFX_MONODITHER_H

// The 1-bit read-back: Qt's conversion of 32-bit pixels to Format_Mono with its default
// (error-diffusing) dithering, made in one pass over the image's rows.

#include <QImage>

namespace Java { namespace GFX { namespace mono {

// True for the formats ditherInto reads: RGB32, ARGB32 and ARGB32_Premultiplied.
bool dithers(QImage::Format format);

// Writes the first `size` bytes of what img.convertToFormat(Format_Mono) holds (rows of
// ((width + 31) / 32) * 4 bytes, bit 1 for black, the padding behind each row zeroed) to `out`,
// rows taken bottom up when `mirrored`. The rows past `size` are not dithered.
void ditherInto(const QImage& img, bool mirrored, uchar* out, qint64 size);

// The first `size` bytes of the alpha channel of such a 1-bit image (its colours are opaque):
// 8-bit rows of `width` bytes 255, each padded with zeros to 4 bytes.
void opaqueAlphaInto(int width, uchar* out, qint64 size);

}}} // namespace Java::GFX::mono

#endif
