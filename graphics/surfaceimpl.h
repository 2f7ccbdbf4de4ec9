#ifndef GFX_SURFACEIMPL_H
#define GFX_SURFACEIMPL_H

#include <QPointer>
#include <QWidget>

#include "graphics/surface.h"

class QPaintDevice;

namespace Java { namespace GFX {

class Image;

// The target a graphics context is bound to: its kind, the paint device the painter begins
// on, and typed views of it. Holds nothing it owns.
class SurfaceImpl : public Surface
{
public:
    SurfaceImpl();
    ~SurfaceImpl() override;

    int getType() override;
    // Resolves the handle by kind (a bad handle throws HandleError and leaves the surface
    // clear); a kind outside 0..3 or a widget handle 0 describes no device, so binding fails.
    int setTarget(int target, TTargetType type) override;

    void clearTarget();
    QPaintDevice* getBindable() const;
    int getWidth() const;
    int getHeight() const;
    QPaintDevice* getImage() const;
    int getImageType() const { return imageType; }
    int boundType() const { return type; }
    QPaintDevice* getPixmap() const;
    QWidget* getWidget() const;
    QWidget* getWindow() const;
    // The bound window or widget, whichever kind; null once Qt has destroyed it.
    QWidget* boundWidget() const;
    Image* getTargetImage() const { return image; }

private:
    int type;
    int imageType;
    QPaintDevice* bindable;
    QPointer<QWidget> widget;   // widget kinds: the device dies with it
    Image* image;
};

}} // namespace Java::GFX

#endif
