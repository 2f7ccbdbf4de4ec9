// Fuzzes the record conversion without a JVM: an image-data wrapper filled with whatever
// sizes and arrays the input says, turned into a Pixmap, then read back through the bounds
// checks the natives make, with offsets, scan lengths and areas from the input too.

#include <QByteArray>
#include <QVector>
#include <algorithm>
#include <memory>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "graphics/gfxexception.h"
#include "graphics/graphicsfactory.h"
#include "graphics/imagedataimpl.h"
#include "graphics/palettedataimpl.h"
#include "graphics/pixmap.h"

using namespace Java::GFX;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

namespace {

// Here bit is a mask, not an index: flags 0x09 lets the sizes tied to 1 and 8 take any int, while
// the others come from a remainder of 70.
int size(fuzzing::Input& in, uint8_t flags, int bit)
{
    // mostly small sizes; sometimes anything at all
    return flags & bit ? in.int32() : in.int16() % 70;
}

QByteArray bytes(fuzzing::Input& in, size_t n)
{
    const uint8_t* p = in.take(n);
    return QByteArray(reinterpret_cast<const char*>(p), int(n));
}

// A read-back as the natives make it: refused unless every written row lies in the array.
template<class T, class Read>
void readBack(fuzzing::Input& in, Read read)
{
    // The mask limits length to 0 through 16383, so the buffers stay small whatever the input
    // holds.
    const int length = in.int16() & 0x3FFF;
    const int offset = in.int16(), scan = in.int16(), x = in.int16(), y = in.int16();
    const int w = in.int16() % 300, h = in.int16() % 300;
    if (!Pixmap::fits(Pixmap::rowSpan(offset, scan, w, h), length)) return;
    // The extra element keeps data() from being null when length is 0.
    std::vector<T> buffer(size_t(length) + 1);
    try { read(buffer.data(), offset, scan, x, y, w, h); } catch (const GfxException&) {}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size_)
{
    fuzzing::Input in(data, size_);
    // One bit per field: 1 frees the width, 2 the height, 4 the depth, 8 the bytes per line and 16
    // the alpha; a clear bit selects the ordinary value.
    const uint8_t flags = in.byte();
    ImageDataWrapperImpl record;
    record.setSize(size(in, flags, 1), size(in, flags, 2));
    record.setDepth(flags & 4 ? in.byte() : 32);
    // Without flag 8 the small number counts 32-bit pixels, so 50 becomes 200 bytes; with it the
    // number is used as bytes unchanged.
    record.setBytesPerLine(size(in, flags, 8) * (flags & 8 ? 1 : 4));
    record.setAlpha(flags & 16 ? in.int16() : -1);
    const size_t maskLength = in.byte(), alphaLength = in.int16() & 0x3FF;
    record.setData(ImageDataWrapper::EMaskData, bytes(in, maskLength));
    record.setData(ImageDataWrapper::EAlphaData, bytes(in, alphaLength));
    switch (in.byte() % 3) {
    case 0: {
        // Braces fix the order of these reads from left to right, so the same input fills the same
        // members.
        PaletteDataWrapper::TDirectData direct{in.int32(), in.int32(), in.int32(), in.byte(), in.byte(), in.byte()};
        record.setPaletteData(GraphicsFactory::createPaletteData(direct));
        break;
    }
    case 1: {
        QVector<unsigned int> colours(in.byte());
        for (unsigned int& c : colours) c = unsigned(in.int32());
        record.setPaletteData(GraphicsFactory::createPaletteData(colours));
        break;
    }
    default:
        break;
    }
    // The pixels get all but the last 8 bytes: 100 left gives 92, and 8 or fewer gives an empty
    // array.
    const size_t pixelLength = in.left() > 8 ? in.left() - 8 : 0;
    record.setData(ImageDataWrapper::EPixelData, bytes(in, pixelLength));

    std::unique_ptr<Image> image;
    try {
        image.reset(GraphicsFactory::createImage(&record));
    } catch (const GfxException&) {
        return 0;
    }
    // A second reader starts again at the first byte, so the read-back arguments reuse the bytes
    // that filled the record and do not depend on what is left over.
    fuzzing::Input reads(data, size_);
    readBack<int>(reads, [&](int* b, int o, int s, int x, int y, int w, int h) { image->getRgb(b, o, s, x, y, w, h); });
    readBack<short>(reads, [&](short* b, int o, int s, int x, int y, int w, int h) {
        // The low two bits of w pick a format from 4 to 7; a width of 5 gives 5.
        image->getRgb(b, o, s, x, y, w, h, 4 + (w & 3));
    });
    {
        const int length = reads.int16() & 0x3FFF, offset = reads.int16(), scan = reads.int16();
        const int x = reads.int16(), y = reads.int16(), w = reads.int16() % 300, h = reads.int16() % 300;
        if (Pixmap::fits(Pixmap::monoSpan(offset, w, h), length)) {
            std::vector<char> bits(size_t(length) + 1), mask(size_t(length) + 1);
            // The mono span is computed without scan, so its low bit is free to choose between a
            // mask and none.
            try { image->getRgb(bits.data(), scan & 1 ? nullptr : mask.data(), offset, scan, x, y, w, h, 0); }
            catch (const GfxException&) {}
        }
    }
    try {
        ImageDataWrapperImpl back;
        back.setData(image.get());
        std::unique_ptr<Image> again(GraphicsFactory::createImage(&back));
    } catch (const GfxException&) {
    }
    return 0;
}
