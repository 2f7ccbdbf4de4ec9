#ifndef GFX_IMAGELOADER_H
#define GFX_IMAGELOADER_H

namespace Java { namespace GFX {

class Image;

// Collects an encoded image in chunks and decodes it when the stream ends.
class ImageLoader
{
public:
    virtual ~ImageLoader() {}
    virtual void append(const char* data, int length, int offset) = 0;
    virtual void beginStream(int bufferSize) = 0;
    virtual Image* endStream() = 0;
    virtual void dispose() = 0;
};

}} // namespace Java::GFX

#endif
