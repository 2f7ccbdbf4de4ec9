/*
 * Gathers the chunks of an encoded image in one malloc'd buffer and hands them to the factory for
 * decoding when the stream ends. Bytes arrive through append(), or through reserve(), a copy made
 * by the caller and commit(); both write behind the bytes already counted as used. beginStream()
 * sets the starting room, but a loader without a buffer grows one on first use. When room cannot
 * be had, the collected bytes are dropped before the exception is thrown.
 */
#include "graphics/imageloaderimpl.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "graphics/gfxexception.h"
#include "graphics/graphicsfactory.h"
#include "graphics/image.h"

namespace Java { namespace GFX {

ImageloaderImpl::ImageloaderImpl() : stream(new Stream) {}

ImageloaderImpl::~ImageloaderImpl()
{
    resetData();
    delete stream;
}

void ImageloaderImpl::resetData()
{
    std::free(stream->buffer);
    stream->buffer = nullptr;
    stream->capacity = 0;
    stream->used = 0;
}

void ImageloaderImpl::beginStream(int bufferSize)
{
    // A negative size fails like an allocation; a zero size still opens a stream.
    char* bytes = bufferSize >= 0 ? static_cast<char*>(std::malloc(size_t(bufferSize > 0 ? bufferSize : 1))) : nullptr;
    if (!bytes) {
        resetData();
        throw GfxException(1, "Buffer creation failed");
    }
    std::free(stream->buffer);
    stream->buffer = bytes;
    stream->capacity = bufferSize;
    stream->used = 0;
}

void ImageloaderImpl::growBuffer(int size)
{
    char* bytes = size > 0 ? static_cast<char*>(std::malloc(size_t(size))) : nullptr;
    if (!bytes) {
        resetData();
        throw GfxException(1, "Increasing buffer size failed");
    }
    // A loader that has no bytes yet may have a null buffer, which memcpy must not be given.
    if (stream->used > 0) std::memcpy(bytes, stream->buffer, size_t(stream->used));
    std::free(stream->buffer);
    stream->buffer = bytes;
    stream->capacity = size;
}

char* ImageloaderImpl::reserve(int length)
{
    // Added in 64 bits: 2147483000 bytes used and 1000 more would overflow an int.
    const qint64 needed = qint64(stream->used) + length;
    if (length < 0 || needed > INT_MAX) {
        resetData();
        throw GfxException(1, "Increasing buffer size failed");
    }
    // With capacity 10, 8 used and 5 more to come, the buffer grows to exactly 13.
    if (stream->capacity < needed) growBuffer(int(needed));
    return stream->buffer + stream->used;
}

void ImageloaderImpl::append(const char* data, int length, int)
{
    if (!data || length <= 0) return;
    std::memcpy(reserve(length), data, size_t(length));
    commit(length);
}

Image* ImageloaderImpl::endStream()
{
    // A decoding failure leaves the bytes here until the next stream, success or dispose.
    Image* image = GraphicsFactory::createImage(reinterpret_cast<const unsigned char*>(stream->buffer), stream->used);
    resetData();
    return image;
}

void ImageloaderImpl::dispose()
{
    // The loader must have come from new, and nothing may touch it after this call.
    delete this;
}

}} // namespace Java::GFX
