// Fuzzes the decoding path: chunks through the image loader, decoding by the library's own
// decoders or whatever Qt plug-in claims the bytes, then every read-back of the image and its
// conversion to a record and back.
//
// With ARVEL_FUZZ_DIGESTS=file it also appends, per input, a digest of the input and one of the
// pixels read back: tools/run-fuzz.sh runs the corpus twice with the heap's new blocks filled
// with different bytes and compares the two files, so a pixel that no one wrote shows up.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

namespace {

uint64_t fnv1a(const void* data, size_t size, uint64_t hash = 1469598103934665603ull)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

void recordDigest(const uint8_t* input, size_t size, const std::vector<int>& argb, int w, int h)
{
    static const char* path = std::getenv("ARVEL_FUZZ_DIGESTS");
    if (!path) return;
    if (FILE* out = std::fopen(path, "a")) {
        std::fprintf(out, "%016llx %dx%d %016llx\n", (unsigned long long)fnv1a(input, size), w, h,
                     (unsigned long long)fnv1a(argb.data(), argb.size() * sizeof(int)));
        std::fclose(out);
    }
}

} // namespace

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
        recordDigest(bytes, size, argb, w, h);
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
