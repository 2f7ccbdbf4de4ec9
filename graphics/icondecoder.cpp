// ICO and CUR files: the first image of the directory, as Qt's reader takes it, either a PNG
// or a device-independent bitmap with its AND mask.

#include <algorithm>

#include "graphics/imagedecoder.h"

namespace Java { namespace GFX { namespace decoding {

namespace {

quint32 u16(const uchar* p) { return quint32(p[0]) | quint32(p[1]) << 8; }
quint32 u32(const uchar* p) { return u16(p) | u16(p + 2) << 16; }

bool dibHeaderSize(quint32 size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

} // namespace

QImage decodeIcon(const uchar* data, qint64 length, qint64 maxPixels)
{
    // ICONDIR: reserved 0, type 1 (icon) or 2 (cursor), a count; then 16-byte entries.
    if (length < 6 + 16 || u16(data) != 0 || (u16(data + 2) != 1 && u16(data + 2) != 2) || u16(data + 4) == 0)
        return QImage();
    const qint64 size = u32(data + 6 + 8), at = u32(data + 6 + 12);
    // Bytes that merely look like a directory are left to Qt's readers.
    if (at < 6 + 16 || at >= length) return QImage();
    const uchar* entry = data + at;
    const qint64 available = std::min<qint64>(size, length - at);
    if (isPng(entry, available)) return decodePng(entry, available, maxPixels);
    if (available < 4 || !dibHeaderSize(u32(entry))) return QImage();
    return decodeDib(entry, available, -1, true, maxPixels);
}

}}} // namespace Java::GFX::decoding
