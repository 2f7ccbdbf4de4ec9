#ifndef GFX_PIXELROWS_H
#define GFX_PIXELROWS_H

// The per-row pixel loops of the record and array conversions, each built for the vector
// unit the processor has (chosen once, when the library loads).

#include <QtGlobal>
#include <QRgb>
#include <functional>

namespace Java { namespace GFX { namespace rows {

// Record pixels [b0, R, G, B] to Qt's 32-bit pixels: opaque, or premultiplied with one alpha
// byte per pixel (the same values as Qt's setAlphaChannel and premultiplying conversion).
void recordToOpaque(const uchar* in, QRgb* out, int count);
void recordToPremultiplied(const uchar* in, const uchar* alpha, QRgb* out, int count);
void recordToPremultiplied(const uchar* in, uchar alpha, QRgb* out, int count);

// Pixels copied with bits set in each (an opaque alpha forced).
void withBits(const quint32* in, quint32* out, int count, quint32 bits);

// Straight ARGB32 to premultiplied pixels, as Qt's conversion makes them.
void premultiply(const QRgb* in, QRgb* out, int count);

// Qt's 32-bit pixels to record pixels [A, R, G, B] by byte reversal: RGB32 made opaque, and
// ARGB32 with its alpha bytes to alphaOut when it is given.
void opaqueToRecord(const QRgb* in, uchar* out, int count);
void straightToRecord(const QRgb* in, uchar* out, uchar* alphaOut, int count);
// Premultiplied pixels the same way, unpremultiplied in the vector unit; only where
// unpremultipliesAsQt(), which compares it with Qt's own conversion of every value once.
bool unpremultipliesAsQt();
void premultipliedToRecord(const QRgb* in, uchar* out, uchar* alphaOut, int count);
// Opaque 32-bit pixels to RGB16 (5-6-5, each channel's high bits), as Qt converts them.
void rgb32ToRgb16(const QRgb* in, quint16* out, int count);
// Premultiplied pixels to straight ARGB32, with the values of Qt's conversion.
void premultipliedToStraight(const QRgb* in, QRgb* out, int count);
// The alpha byte of each pixel.
void alphaBytes(const QRgb* in, uchar* alphaOut, int count);

// Calls work(first, end) for rows [first, end) that together cover [0, count) once each. Rows
// of a large image are split into segments that a few of the library's threads take beside the
// caller (as Qt's own conversions of large images are); a small image, no helper idle
// at the moment or a single core leaves them all to the caller. While such calls come close together,
// the threads of one spin a moment (200 µs) for the next. Returns when every row is done, with
// the first exception a segment threw. `work` runs on other threads: no JNI, no QImage call
// that detaches (take the row pointers from bits() first).
void bySegments(int count, qint64 pixelsPerRow, const std::function<void(int first, int end)>& work);
// Calls prepare(s) for strips [0, count), on the caller and, for a large image, on a few helper
// threads as bySegments does, and use(s) on the caller's thread for each strip in order, as soon
// as it is prepared: the caller draws strips while the next ones are made. prepare runs under
// bySegments' rules; use may call anything.
void pipelined(int count, qint64 pixelsPerStrip, const std::function<void(int strip)>& prepare,
               const std::function<void(int strip)>& use);

}}} // namespace Java::GFX::rows

#endif
