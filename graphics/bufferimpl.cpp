/*
 * Records painting into a heap QPicture that the buffer owns: contexts paint through
 * getBindable(), replay reads getPicture(), and dispose() deletes the buffer, leaving both
 * pointers dangling.
 */
#include "graphics/bufferimpl.h"

#include <QPicture>

namespace Java { namespace GFX {

BufferImpl::BufferImpl() : picture(new QPicture(-1)) {}

BufferImpl::~BufferImpl()
{
    delete picture;
}

void BufferImpl::dispose()
{
    delete this;
}

QPaintDevice* BufferImpl::getBindable() { return picture; }
QPicture* BufferImpl::getPicture() { return picture; }

void BufferImpl::getInvalidRect(int* rect)
{
    const QRect bounds = picture->boundingRect();
    rect[0] = bounds.x();
    rect[1] = bounds.y();
    rect[2] = bounds.width();
    rect[3] = bounds.height();
}

}} // namespace Java::GFX
