/*
 * Resolves a target handle to the paint device a painter begins on and answers typed queries about
 * it. setTarget stores the kind, the device and the image or widget behind it, and the typed
 * accessors return null when the bound kind is not theirs. Nothing is owned, so a bound image or
 * buffer must outlive the binding.
 */
#include "graphics/surfaceimpl.h"

#include "graphics/buffer.h"
#include "graphics/image.h"
#include "runtime/handles.h"

namespace Java { namespace GFX {

using namespace Java::Arvel;

SurfaceImpl::SurfaceImpl() : type(-1), imageType(-1), bindable(nullptr), image(nullptr) {}

SurfaceImpl::~SurfaceImpl() = default;

int SurfaceImpl::getType() { return type; }

int SurfaceImpl::setTarget(int target, TTargetType targetType)
{
    // Cleared before the lookup, so that a handle that throws cannot leave the previous target's
    // device behind.
    clearTarget();
    switch (targetType) {
    case ETypeImage:
        image = handles::get<Image>(target);
        bindable = image->getBindable();
        imageType = image->type();
        break;
    case ETypeBuffer:
        bindable = handles::get<Buffer>(target)->getBindable();
        break;
    case ETypeWindow:
    case ETypeWidget:
        if (target) {
            widget = handles::get<QWidget>(target);
            bindable = widget.data();
        }
        break;
    default:
        break;   // no device: the bind fails as for a painter that cannot begin
    }
    // Stored even without a device: widget handle 0 gives ETypeWidget with a null bindable, so the
    // returned kind does not prove that painting can begin.
    type = targetType;
    return type;
}

void SurfaceImpl::clearTarget()
{
    type = -1;
    imageType = -1;
    bindable = nullptr;
    widget = nullptr;
    image = nullptr;
}

QPaintDevice* SurfaceImpl::getBindable() const
{
    // A destroyed widget leaves no device behind
    if ((type == ETypeWindow || type == ETypeWidget) && !widget) return nullptr;
    return bindable;
}

int SurfaceImpl::getWidth() const
{
    // Asked through getBindable(), since the raw pointer would dangle after the widget's
    // destruction; the size is then 0.
    QPaintDevice* device = getBindable();
    return device ? device->width() : 0;
}

int SurfaceImpl::getHeight() const
{
    QPaintDevice* device = getBindable();
    return device ? device->height() : 0;
}

QPaintDevice* SurfaceImpl::getImage() const
{
    return type == ETypeImage && imageType == EImageKindQImage ? bindable : nullptr;
}

QPaintDevice* SurfaceImpl::getPixmap() const
{
    return type == ETypeImage && imageType == EImageKindQPixmap ? bindable : nullptr;
}

QWidget* SurfaceImpl::getWidget() const
{
    return type == ETypeWidget && bindable ? widget.data() : nullptr;
}

QWidget* SurfaceImpl::getWindow() const
{
    return type == ETypeWindow && bindable ? widget.data() : nullptr;
}

QWidget* SurfaceImpl::boundWidget() const
{
    return (type == ETypeWindow || type == ETypeWidget) && bindable ? widget.data() : nullptr;
}

}} // namespace Java::GFX
