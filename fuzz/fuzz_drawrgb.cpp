// Fuzzes drawRGB's argument checking, all three pixel layouts: the array as long as Java's
// would be (so any read past it is an AddressSanitizer report), offset, scan length, the
// rectangle, the manipulation and the 16-bit and 1-bit formats, on a small image target.
// A refused call is a GfxException, as the natives turn it into Java's exception.

#include <memory>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "graphics/gfxexception.h"
#include "graphics/graphicscontext.h"
#include "graphics/graphicsfactory.h"
#include "graphics/image.h"
#include "runtime/handles.h"

using namespace Java::GFX;

namespace {
GraphicsContext* gc = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    Image* target = GraphicsFactory::createImage(24, 16, 0xff204060);
    const int handle = Java::Arvel::handles::adopt<Image>(target);
    gc = GraphicsFactory::createGraphicsContext(0);
    gc->bindTarget(handle, ETypeImage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    fuzzing::Input in(bytes, size);
    const int layout = in.byte() % 3;
    const size_t length = in.byte() | (in.byte() & 0x3) << 8; // up to 1023 elements
    const int offset = in.int32(), scanlength = in.int32();
    const int x = in.int16(), y = in.int16(), width = in.int32(), height = in.int32();
    const int manipulation = in.int32(), format = in.int32();
    const bool alpha = in.byte() & 1;
    const size_t maskLength = in.byte();
    // A scan length of 0 repeats one row as often as asked: a short array may rightly describe
    // a very tall image, whose copy costs only memory. Keep those within the fuzzer's limit.
    if (scanlength == 0 && width > 0 && height > 0 && qint64(width) * height > (qint64(1) << 22)) return 0;
    try {
        switch (layout) {
        case 0: {
            std::vector<int> argb(length);
            for (int& v : argb) v = in.int32();
            gc->drawRGB(argb.data(), int(length), offset, scanlength, x, y, width, height, alpha, manipulation);
            break;
        }
        case 1: {
            std::vector<char> data(length), mask(maskLength);
            for (char& v : data) v = char(in.byte());
            for (char& v : mask) v = char(in.byte());
            gc->drawRGB(data.data(), maskLength ? mask.data() : nullptr, int(length), offset, scanlength, x, y,
                        width, height, manipulation, format, int(maskLength));
            break;
        }
        default: {
            std::vector<short> rgb16(length);
            for (short& v : rgb16) v = in.int16();
            gc->drawRGB(rgb16.data(), int(length), offset, scanlength, x, y, width, height, alpha, manipulation, format);
            break;
        }
        }
    } catch (const GfxException&) {
    }
    return 0;
}
