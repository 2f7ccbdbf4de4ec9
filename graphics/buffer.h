#ifndef GFX_BUFFER_H
#define GFX_BUFFER_H

class QPaintDevice;
class QPicture;

namespace Java { namespace GFX {

// Recorded drawing: a context bound to a buffer records, another context replays it.
class Buffer
{
public:
    virtual ~Buffer() {}
    virtual void dispose() = 0;
    virtual QPaintDevice* getBindable() = 0;
    virtual void getInvalidRect(int* rect) = 0;   // x, y, width, height
    virtual QPicture* getPicture() = 0;
};

}} // namespace Java::GFX

#endif
