#ifndef GFX_IMAGEDECODER_H
#define GFX_IMAGEDECODER_H

// Decoding of encoded image files into Qt images that hold nothing but what the file defines.
// PNG goes through libpng, BMP and ICO/CUR through the decoders of this library (Qt's readers
// leave pixels unwritten and misread palettes, masks and headers of these formats), every other
// format through Qt's image plug-ins.

#include <QImage>
#include <QtGlobal>

namespace Java { namespace GFX { namespace decoding {

// Decodes one image; throws GfxException: 4 unsupported format, 5 invalid data, 2 another
// reader error (with the reader's text), 1 "Image (Pixmap) creation failed" for an image of
// more than maxPixels pixels, refused before its pixels are allocated.
QImage decode(const uchar* data, qint64 length, qint64 maxPixels);

// The decoders of their own formats; a null image when the bytes are not theirs to decode
// (decode() then asks Qt). They throw as decode() does for data of their format.
QImage decodePng(const uchar* data, qint64 length, qint64 maxPixels);
QImage decodeBmp(const uchar* data, qint64 length, qint64 maxPixels);
QImage decodeIcon(const uchar* data, qint64 length, qint64 maxPixels);

// A device-independent bitmap (header, palette, pixels) as BMP files and icons hold it. The
// pixels start at pixelsAt when it is given (a BMP file's offset), else after the palette. An
// icon's DIB has twice its height and an AND mask after the pixels, which makes transparent
// what it marks wherever the pixels have no alpha of their own.
QImage decodeDib(const uchar* data, qint64 length, qint64 pixelsAt, bool icon, qint64 maxPixels);

// True when the bytes begin as that format does.
bool isPng(const uchar* data, qint64 length);

[[noreturn]] void invalidData();
[[noreturn]] void tooLarge();

}}} // namespace Java::GFX::decoding

#endif
