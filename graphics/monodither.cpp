#include "graphics/monodither.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/pixelrows.h"

namespace Java { namespace GFX { namespace mono {

bool dithers(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

void ditherInto(const QImage& img, bool mirrored, uchar* out, qint64 size)
{
    const int w = img.width(), h = img.height();
    const qint64 bpl = ((qint64(w) + 31) / 32) * 4;
    if (w <= 0 || h <= 0 || size <= 0) return;
    const int rows = int(std::min<qint64>(h, (size + bpl - 1) / bpl));
    const bool premultiplied = img.format() == QImage::Format_ARGB32_Premultiplied;
    // Two lines of grey, each with a spare element before it.
    std::vector<int> lines((size_t(w) + 1) * 2);
    std::vector<QRgb> straight(premultiplied ? size_t(w) : 0);
    std::vector<uchar> bits(static_cast<size_t>(bpl));
    int* current = lines.data() + 1;
    int* next = lines.data() + w + 2;
    // Qt dithers the grey of the straight colour; a premultiplied image is unpremultiplied first
    // (with the values of Qt's conversion), and the alpha is not looked at.
    const auto grey = [&](int y, int* to) {
        const QRgb* p = reinterpret_cast<const QRgb*>(img.constScanLine(mirrored ? h - 1 - y : y));
        if (premultiplied) {
            rows::premultipliedToStraight(p, straight.data(), w);
            p = straight.data();
        }
        to[-1] = 0;   // takes the share that Qt drops left of the row
        for (int x = 0; x < w; ++x) to[x] = qGray(p[x]);
    };
    grey(0, next);
    for (int y = 0; y < rows; ++y) {
        std::swap(current, next);
        // the last row's shares go to the other line, which is read no more
        if (y < h - 1) grey(y + 1, next);
        // Floyd-Steinberg, left to right on every row: 7/16 of the error to the right, 3/16,
        // 5/16 and the rest to the three pixels below, each share rounded as Qt rounds it. The
        // share to the right and those below stay in registers until their pixel is reached.
        int right = 0, belowLeft = 0, belowHere = 0;
        uint byte = 0;
        for (int x = 0; x < w; ++x) {
            const int value = current[x] + right;
            const int black = value < 128;
            const int error = value - (black ? 0 : 255);
            const int e7 = (error * 7 + 8) >> 4, e5 = (error * 5 + 8) >> 4, e3 = (error * 3 + 8) >> 4;
            next[x - 1] += belowLeft + e3;
            belowLeft = belowHere + e5;
            belowHere = error - (e7 + e5 + e3);
            right = e7;
            byte = byte << 1 | uint(black);
            if ((x & 7) == 7) {
                bits[size_t(x >> 3)] = uchar(byte);
                byte = 0;
            }
        }
        next[w - 1] += belowLeft;
        if (w & 7) bits[size_t(w >> 3)] = uchar(byte << (8 - (w & 7)));
        const qint64 at = qint64(y) * bpl;
        std::memcpy(out + at, bits.data(), size_t(std::min(bpl, size - at)));
    }
}

void opaqueAlphaInto(int width, uchar* out, qint64 size)
{
    if (width <= 0 || size <= 0) return;
    const qint64 line = (qint64(width) + 3) & ~qint64(3);
    for (qint64 at = 0; at < size; at += line) {
        const qint64 opaque = std::min<qint64>(width, size - at);
        std::memset(out + at, 255, size_t(opaque));
        if (opaque < line && at + opaque < size)
            std::memset(out + at + opaque, 0, size_t(std::min(line - opaque, size - at - opaque)));
    }
}

}}} // namespace Java::GFX::mono
