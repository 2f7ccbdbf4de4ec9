// BMP files and the device-independent bitmaps inside them and inside icons. Every header
// size in use is read (OS/2 1.x and 2.x, Windows 3 to 5 with the V2 and V3 mask headers), bit
// fields of any width from 1 to 32 bits scale to 8 bits, a palette never reaches into the pixel
// data, and pixels that the file does not give (RLE skips, data cut short) are transparent, as
// browsers show them. Nothing is read past the bytes given.

#include <algorithm>
#include <vector>

#include "graphics/imagedecoder.h"

namespace Java { namespace GFX { namespace decoding {

namespace {

enum Compression { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

struct Bytes {
    const uchar* data;
    qint64 length;
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at <= length && count <= length - at; }
    quint32 u16(qint64 at) const { return quint32(data[at]) | quint32(data[at + 1]) << 8; }
    quint32 u32(qint64 at) const { return u16(at) | u16(at + 2) << 16; }
};

// One channel of a bit-field mask, scaled to 8 bits: wider channels keep their high bits,
// narrower ones repeat theirs (5-bit 31 is 255, a 1-bit 1 is 255).
class Channel
{
public:
    explicit Channel(quint32 mask = 0) : mask(mask)
    {
        if (!mask) return;
        while (!(mask >> shift & 1u)) ++shift;
        for (quint32 v = mask >> shift; v; v >>= 1) ++bits;
        if (bits <= 8) {
            for (quint32 v = 0; v < (1u << bits); ++v) {
                int out = 0;
                for (int s = 8 - bits; s > -bits; s -= bits) out |= s >= 0 ? int(v << s) : int(v >> -s);
                narrow[v] = uchar(out & 0xFF);
            }
        }
    }
    bool present() const { return mask != 0; }
    quint32 operator()(quint32 pixel) const
    {
        const quint32 v = (pixel & mask) >> shift;
        return bits <= 8 ? narrow[v] : (v >> (bits - 8)) & 0xFF;
    }

private:
    quint32 mask;
    int shift = 0;
    int bits = 0;
    uchar narrow[256] = {};
};

struct Header {
    qint64 size = 0;
    qint64 width = 0;
    qint64 rows = 0;
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = Rgb;
    quint32 coloursUsed = 0;
    quint32 masks[4] = {};   // red, green, blue, alpha
    qint64 paletteAt = 0;
    int paletteEntry = 4;
};

bool windowsHeader(qint64 size) { return size == 40 || size == 52 || size == 56 || size == 108 || size == 124; }

Header readHeader(const Bytes& b, bool icon)
{
    Header h;
    if (!b.has(0, 4)) invalidData();
    h.size = b.u32(0);
    const bool core = h.size == 12;
    // OS/2 2.x headers run from 16 to 64 bytes; the fields a shorter one leaves out are 0.
    if (!core && !windowsHeader(h.size) && (h.size < 16 || h.size > 64)) invalidData();
    if (!b.has(0, h.size)) invalidData();
    qint64 height;
    if (core) {
        h.width = b.u16(4);
        height = b.u16(6);
        h.bitCount = int(b.u16(10));
        h.paletteEntry = 3;
    } else {
        h.width = qint32(b.u32(4));
        height = qint32(b.u32(8));
        h.bitCount = int(b.u16(14));
        h.compression = h.size >= 20 ? b.u32(16) : quint32(Rgb);
        h.coloursUsed = h.size >= 36 ? b.u32(32) : 0;
        // OS/2 2.x gives 3 and 4 other meanings (Huffman 1D, RLE24), which are not read.
        if (!windowsHeader(h.size) && h.compression > Rle4) invalidData();
    }
    h.topDown = height < 0;
    h.rows = height < 0 ? -height : height;
    if (icon) h.rows /= 2; // the pixels, then the AND mask
    h.paletteAt = h.size;

    switch (h.bitCount) {
    case 1: case 2: case 4: case 8: case 16: case 24: case 32: break;
    default: invalidData();
    }
    const bool fields = h.compression == BitFields || h.compression == AlphaBitFields;
    if ((h.compression == Rle8 && h.bitCount != 8) || (h.compression == Rle4 && h.bitCount != 4)
        || (fields && h.bitCount != 16 && h.bitCount != 32)
        || (h.compression != Rgb && h.compression != Rle8 && h.compression != Rle4 && !fields))
        invalidData();

    if (fields) {
        const int count = h.compression == AlphaBitFields ? 4 : 3;
        if (h.size >= 52) {
            // V2 and later headers hold the masks (V3 and later the alpha mask too)
            for (int i = 0; i < 3; ++i) h.masks[i] = b.u32(40 + 4 * i);
            if (h.size >= 56) h.masks[3] = b.u32(52);
        } else {
            if (!b.has(h.paletteAt, 4 * count)) invalidData();
            for (int i = 0; i < count; ++i) h.masks[i] = b.u32(h.paletteAt + 4 * i);
            h.paletteAt += 4 * count;
        }
    } else if (h.bitCount == 16) {
        h.masks[0] = 0x7C00; h.masks[1] = 0x03E0; h.masks[2] = 0x001F;
    } else if (h.bitCount == 32) {
        h.masks[0] = 0xFF0000; h.masks[1] = 0xFF00; h.masks[2] = 0xFF;
        if (icon) h.masks[3] = 0xFF000000u; // an icon's 32 bits carry alpha
    }
    if (h.width <= 0 || h.rows <= 0) invalidData();
    return h;
}

// Writes pixels into an image that starts transparent; remembers whether any was left so.
class Canvas
{
public:
    Canvas(const Header& h) : header(h)
    {
        image = QImage(int(h.width), int(h.rows), QImage::Format_ARGB32);
        if (image.isNull()) throw std::bad_alloc();
        image.fill(0u);
    }
    QRgb* row(qint64 fileRow)
    {
        return reinterpret_cast<QRgb*>(image.scanLine(int(header.topDown ? fileRow : header.rows - 1 - fileRow)));
    }
    const Header& header;
    QImage image;
    bool complete = false;
};

void readRle(const Bytes& b, qint64 at, const std::vector<QRgb>& palette, Canvas& canvas)
{
    const Header& h = canvas.header;
    const bool four = h.compression == Rle4;
    const QRgb black = 0xFF000000u;
    auto colour = [&](uint index) { return index < palette.size() ? palette[index] : black; };
    qint64 x = 0, y = 0;
    QRgb* line = canvas.row(0);
    auto put = [&](uint index) {
        if (x < h.width && y < h.rows) line[x] = colour(index);
        ++x;
    };
    auto nextRow = [&](qint64 rows) {
        y += rows;
        if (y < h.rows) line = canvas.row(y);
    };
    while (y < h.rows && b.has(at, 2)) {
        const uint count = b.data[at], value = b.data[at + 1];
        at += 2;
        if (count > 0) {
            for (uint i = 0; i < count; ++i) put(four ? (i % 2 ? value & 15 : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            nextRow(1);
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (!b.has(at, 2)) break;
            x += b.data[at];
            nextRow(b.data[at + 1]);
            at += 2;
        } else {
            const qint64 bytes = four ? (value + 1) / 2 : value;
            if (!b.has(at, bytes)) {
                // cut short: the pixels that are there, the rest stays transparent
                for (qint64 i = 0; i < value && b.has(at + (four ? i / 2 : i), 1); ++i) {
                    const uint v = b.data[at + (four ? i / 2 : i)];
                    put(four ? (i % 2 ? v & 15 : v >> 4) : v);
                }
                break;
            }
            for (uint i = 0; i < value; ++i) {
                const uint v = b.data[at + (four ? i / 2 : i)];
                put(four ? (i % 2 ? v & 15 : v >> 4) : v);
            }
            at += (bytes + 1) & ~qint64(1);
        }
    }
}

// Uncompressed rows; returns where the pixels end (rows cut short stay transparent).
qint64 readRows(const Bytes& b, qint64 at, qint64 stride, const std::vector<QRgb>& palette, Canvas& canvas)
{
    const Header& h = canvas.header;
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]), alpha(h.masks[3]);
    const QRgb black = 0xFF000000u;
    const int bits = h.bitCount;
    qint64 y = 0;
    for (; y < h.rows && b.has(at + y * stride, stride); ++y) {
        const uchar* in = b.data + at + y * stride;
        QRgb* out = canvas.row(y);
        for (qint64 x = 0; x < h.width; ++x) {
            if (bits <= 8) {
                const qint64 bit = x * bits;
                const uint index = (in[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                out[x] = index < palette.size() ? palette[index] : black;
            } else if (bits == 24) {
                const uchar* p = in + x * 3;
                out[x] = qRgb(p[2], p[1], p[0]);
            } else {
                const quint32 v = bits == 16 ? quint32(in[x * 2]) | quint32(in[x * 2 + 1]) << 8
                                             : quint32(in[x * 4]) | quint32(in[x * 4 + 1]) << 8
                                             | quint32(in[x * 4 + 2]) << 16 | quint32(in[x * 4 + 3]) << 24;
                out[x] = qRgba(int(red(v)), int(green(v)), int(blue(v)), alpha.present() ? int(alpha(v)) : 255);
            }
        }
    }
    canvas.complete = y == h.rows;
    return at + h.rows * stride;
}

// The AND mask of an icon: a set bit makes the pixel transparent. Only where the image has no
// alpha of its own; rows of the mask that are missing leave their pixels as they are.
void applyAndMask(const Bytes& b, qint64 at, Canvas& canvas, bool ownAlpha)
{
    const Header& h = canvas.header;
    QImage& image = canvas.image;
    if (ownAlpha) {
        bool any = false;
        for (int y = 0; y < image.height() && !any; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width() && !any; ++x) any = qAlpha(line[x]) != 0;
        }
        if (any) return;
        // alpha all zero: the pixels are opaque, and the mask says what is not
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) line[x] |= 0xFF000000u;
        }
    }
    const qint64 stride = ((h.width + 31) / 32) * 4;
    for (qint64 y = 0; y < h.rows && b.has(at + y * stride, stride); ++y) {
        const uchar* in = b.data + at + y * stride;
        QRgb* out = canvas.row(y);
        for (qint64 x = 0; x < h.width; ++x)
            if (in[x / 8] & (0x80 >> (x % 8))) out[x] = 0;
    }
}

} // namespace

QImage decodeDib(const uchar* data, qint64 length, qint64 pixelsAt, bool icon, qint64 maxPixels)
{
    const Bytes b{data, length};
    const Header h = readHeader(b, icon);
    if (h.width * h.rows > maxPixels) tooLarge();

    // The palette: as many entries as the header says, no more than the bits can index, and
    // none that would reach the pixel data or past the bytes.
    std::vector<QRgb> palette;
    qint64 entries = 0;
    if (h.bitCount <= 8) {
        entries = qint64(1) << h.bitCount;
        if (h.coloursUsed > 0) entries = std::min<qint64>(entries, h.coloursUsed);
    } else if (h.coloursUsed > 0 && h.coloursUsed < (1u << 24)) {
        entries = h.coloursUsed; // present but not used by direct pixels: only skipped
    }
    const bool knownStart = pixelsAt >= h.paletteAt && pixelsAt < length;
    if (knownStart) entries = std::min<qint64>(entries, (pixelsAt - h.paletteAt) / h.paletteEntry);
    const qint64 readable = std::min<qint64>(entries, (length - h.paletteAt) / h.paletteEntry);
    if (h.bitCount <= 8) {
        palette.reserve(size_t(readable));
        for (qint64 i = 0; i < readable; ++i) {
            const uchar* p = data + h.paletteAt + i * h.paletteEntry;
            palette.push_back(qRgb(p[2], p[1], p[0]));
        }
    }
    const qint64 start = knownStart ? pixelsAt : h.paletteAt + entries * h.paletteEntry;

    Canvas canvas(h);
    const bool ownAlpha = h.masks[3] != 0;
    if (h.compression == Rle8 || h.compression == Rle4) {
        readRle(b, start, palette, canvas);
    } else {
        const qint64 stride = ((h.width * h.bitCount + 31) / 32) * 4;
        const qint64 end = readRows(b, start, stride, palette, canvas);
        if (icon)
            applyAndMask(b, end, canvas, ownAlpha);
        else if (canvas.complete && !ownAlpha) {
            canvas.image.reinterpretAsFormat(QImage::Format_RGB32);
        }
    }
    return canvas.image;
}

QImage decodeBmp(const uchar* data, qint64 length, qint64 maxPixels)
{
    if (length < 2 || data[0] != 'B' || data[1] != 'M') return QImage();
    const Bytes b{data, length};
    if (!b.has(0, 18)) invalidData();
    const qint64 pixels = b.u32(10);
    return decodeDib(data + 14, length - 14, pixels >= 14 ? pixels - 14 : -1, false, maxPixels);
}

}}} // namespace Java::GFX::decoding
