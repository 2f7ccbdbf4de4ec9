#ifndef GFX_IMAGELOADERIMPL_H
#define GFX_IMAGELOADERIMPL_H

#include "graphics/imageloader.h"

namespace Java { namespace GFX {

// Collects an encoded image in one buffer that grows to exactly what has arrived, and decodes
// it into a new image when the stream ends; then it is ready for the next stream.
class ImageloaderImpl : public ImageLoader
{
public:
    ImageloaderImpl();
    ~ImageloaderImpl() override;
    ImageloaderImpl(const ImageloaderImpl&) = delete;
    ImageloaderImpl& operator=(const ImageloaderImpl&) = delete;

    void append(const char* data, int length, int offset) override;  // offset is not used
    void beginStream(int bufferSize) override;
    Image* endStream() override;
    void dispose() override;

    void resetData();
    void growBuffer(int size);
    // Room for `length` more bytes, for a caller that copies them in itself; append() is
    // reserve(), the copy and commit().
    char* reserve(int length);
    void commit(int length) { stream->used += length; }

    // What the loader holds: for tests and the benchmark.
    int capacity() const { return stream->capacity; }
    int size() const { return stream->used; }
    const char* bytes() const { return stream->buffer; }

private:
    struct Stream {
        char* buffer = nullptr;
        int capacity = 0;
        int used = 0;
    };
    Stream* stream;
};

}} // namespace Java::GFX

#endif
