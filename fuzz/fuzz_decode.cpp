// Fuzzes the decoding path: chunks through the image loader, decoding by whatever Qt plug-in
// claims the bytes, then every read-back of the image and its conversion to a record and back.

#include <algorithm>
#include <memory>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "graphics/gfxexception.h"
#include "graphics/graphicsfactory.h"
#include "graphics/imagedataimpl.h"
#include "graphics/imageloaderimpl.h"
#include "graphics/pixmap.h"

using namespace Java::GFX;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    fuzzing::Input in(bytes, size);
    const size_t chunk = 1 + in.byte() * 37u;
    const int transform = 100 + in.byte() % 10;
    size_t n = in.left();
    const uint8_t* encoded = in.take(n);

    ImageloaderImpl loader;
    std::unique_ptr<Image> image;
    try {
        loader.beginStream(int(n / 3));
        for (size_t at = 0; at < n; at += chunk)
            loader.append(reinterpret_cast<const char*>(encoded) + at, int(std::min(chunk, n - at)), 0);
        image.reset(loader.endStream());
    } catch (const GfxException&) {
        return 0;
    }

    const int w = image->getWidth(), h = image->getHeight();
    if (qint64(w) * h > 4 << 20) return 0; // large but allowed: the read-backs only cost memory
    try {
        image->getFormat();
        std::vector<int> argb(size_t(w) * h);
        image->getRgb(argb.data(), 0, w, 0, 0, w, h);
        std::vector<short> rgb16(size_t(w) * h);
        image->getRgb(rgb16.data(), 0, w, 0, 0, w, h, 4);
        const Pixmap::Span mono = Pixmap::monoSpan(0, w, h);
        std::vector<char> bits(size_t(mono.end) + 1), mask(size_t(mono.end) + 1);
        image->getRgb(bits.data(), mask.data(), 0, -1, 0, 0, w, h, 0);
    } catch (const GfxException&) {
    }
    try {
        ImageDataWrapperImpl record;
        record.setData(image.get());
        std::unique_ptr<Image> back(GraphicsFactory::createImage(&record));
    } catch (const GfxException&) {
    }
    try {
        image->transform(TTransform(transform));
    } catch (const GfxException&) {
    }
    return 0;
}
