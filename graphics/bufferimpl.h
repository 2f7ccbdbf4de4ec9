#ifndef GFX_BUFFERIMPL_H
#define GFX_BUFFERIMPL_H

#include "graphics/buffer.h"

namespace Java { namespace GFX {

// A command buffer: a QPicture that records what a bound context paints, for replay.
class BufferImpl : public Buffer
{
public:
    BufferImpl();
    ~BufferImpl() override;
    BufferImpl(const BufferImpl&) = delete;
    BufferImpl& operator=(const BufferImpl&) = delete;

    void dispose() override;
    QPaintDevice* getBindable() override;
    void getInvalidRect(int* rect) override;   // 4 ints: x, y, width, height
    QPicture* getPicture() override;

private:
    QPicture* picture;
};

}} // namespace Java::GFX

#endif
