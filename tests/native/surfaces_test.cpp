// Surfaces, the target observer and the context's life cycle below the JNI layer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "graphics/gfxexception.h"
#include "graphics/graphicscontextimpl.h"
#include "graphics/graphicsfactory.h"
#include "graphics/image.h"
#include "graphics/surfaceimpl.h"
#include "graphics/targetobserver.h"
#include "graphics/windowsurfaceimpl.h"
#include "runtime/handles.h"

using namespace Java::GFX;
using namespace Java::Arvel;

namespace {

// Counts the releases the observer asks for.
class CountingContext : public GraphicsContextImpl
{
public:
    CountingContext() : GraphicsContextImpl(0) {}
    // Counts before handing on to the real release, so calls made on a context that was never
    // bound are counted as well.
    void releaseTarget() override { ++releases; GraphicsContextImpl::releaseTarget(); }
    int releases = 0;
};

// Binds a context to itself during its paint event, as Java does from its paint callback.
class PaintedWidget : public QWidget
{
public:
    // Null until a test sets it, so the paint events that come with showing the widget bind
    // nothing.
    GraphicsContextImpl* gc = nullptr;
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (gc) gc->bindTarget(handles::of(static_cast<QWidget*>(this)), ETypeWidget);
    }
};

// Waits up to two seconds for the window system to show the window and tells whether it did. The
// loop has to process events, since the expose event arrives through them, and windowHandle() is
// checked first because it is null until a native window exists.
bool exposed(QWidget* widget)
{
    QElapsedTimer timer;
    timer.start();
    while (!(widget->windowHandle() && widget->windowHandle()->isExposed()) && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

} // namespace

TEST(WindowSurface, BindChoosesBetweenMainAndLocalByCapability)
{
    QPixmap device(2, 2);
    struct Case { int type; int capabilities; bool main; int typeAfter; };
    // Types 4 and 8 get the device when the capabilities carry the same bit. Type 8 against
    // capabilities 4 does not match, so bind answers null and the type drops to 0.
    const Case cases[] = {
        {1, 2, true, 1}, {1, 0, true, 1},        // an image surface is always the main one
        {2, 2, true, 2}, {2, 0, true, 2},        // in use from construction
        {4, 4, true, 4}, {4, 0, false, 0},       // no local surface exists: null
        {8, 8, true, 8}, {8, 4, false, 0},
    };
    for (const Case& c : cases) {
        WindowSurfaceImpl surface(&device, c.type);
        EXPECT_EQ(surface.bind(c.capabilities), c.main ? &device : nullptr) << c.type << "/" << c.capabilities;
        EXPECT_EQ(surface.getType(), c.typeAfter);
        surface.release();
        surface.release();   // once bound, twice released: harmless
    }
    WindowSurfaceImpl other(&device, 3);
    // Type 3 is not one of the accepted types, and even capabilities with all four low bits set do
    // not help it.
    EXPECT_EQ(other.bind(0xf), nullptr);
}

TEST(Surface, TypedViewsOfTheTarget)
{
    SurfaceImpl surface;
    EXPECT_EQ(surface.getType(), -1);
    // A zero handle is accepted and the kind is remembered, but there is no device behind it. The
    // kind alone is therefore no proof of a usable target.
    EXPECT_EQ(surface.setTarget(0, ETypeWidget), ETypeWidget);
    EXPECT_EQ(surface.getBindable(), nullptr);
    EXPECT_EQ(surface.getWidget(), nullptr);

    Image* image = GraphicsFactory::createImage(3, 2, 0);
    const jint handle = handles::adopt(image);
    surface.setTarget(handle, ETypeImage);
    EXPECT_EQ(surface.getPixmap(), image->getBindable());
    // An image target is reached through getPixmap and getBindable, while getImage stays null for
    // it.
    EXPECT_EQ(surface.getImage(), nullptr);
    EXPECT_EQ(surface.getImageType(), 1);
    EXPECT_EQ(surface.getWidth(), 3);
    EXPECT_EQ(surface.getHeight(), 2);
    EXPECT_THROW(surface.setTarget(handle, ETypeBuffer), HandleError) << "an image is no buffer";
    // The surface last held the image, so a kind it does not know has to drop that device instead
    // of keeping it.
    surface.setTarget(handle, TTargetType(9));
    EXPECT_EQ(surface.getBindable(), nullptr) << "no stale device for a kind outside 0..3";

    QWidget widget;
    surface.setTarget(handles::of(&widget), ETypeWindow);
    EXPECT_EQ(surface.getWindow(), &widget);
    // The views follow the kind given to setTarget, not the class of the object: the same QWidget
    // bound as a window is not offered as a widget.
    EXPECT_EQ(surface.getWidget(), nullptr);
    EXPECT_EQ(surface.getBindable(), static_cast<QPaintDevice*>(&widget));
    surface.clearTarget();
    EXPECT_EQ(surface.getType(), -1);
    handles::take<Image>(handle)->dispose();
}

TEST(TargetObserver, ReleasesTheContextWhenTheTargetDies)
{
    CountingContext gc;
    auto* target = new QObject;
    TargetObserver observer;
    // The context is never bound in this test, so the one release counted below can come only from
    // the observer.
    observer.connectTarget(&gc, target);
    EXPECT_TRUE(observer.isObserving());
    delete target;
    EXPECT_EQ(gc.releases, 1);
    EXPECT_FALSE(observer.isObserving()) << "the release disconnects";
}

TEST(TargetObserver, DisconnectingKeepsTheTargetsOtherReceivers)
{
    CountingContext gc;
    auto* target = new QObject;
    int others = 0;
    QObject::connect(target, &QObject::destroyed, [&] { ++others; });
    TargetObserver observer;
    observer.connectTarget(&gc, target);
    // Only the observer's own connection may go. Disconnecting everything from the target's
    // destroyed signal would silence the lambda too, and others would stay 0.
    observer.disconnectTarget();
    delete target;
    EXPECT_EQ(gc.releases, 0);
    EXPECT_EQ(others, 1);
}

TEST(GraphicsContext, AnObserverLeftConnectedDiesWithItsContext)
{
    // tells whether anything listens to its destroyed()
    struct Target : QObject {
        bool watched() const { return isSignalConnected(QMetaMethod::fromSignal(&QObject::destroyed)); }
    };
    auto* target = new Target;
    {
        CountingContext gc;
        TargetObserver observer;
        observer.connectTarget(&gc, target);
        EXPECT_TRUE(target->watched());
    }
    // the observer's destructor disconnected: destroying the target calls nothing (a call into
    // the dead context would be a use after free, which the sanitizer build reports)
    EXPECT_FALSE(target->watched());
    delete target;
}

TEST(GraphicsContext, BindsImagesOneContextAtATime)
{
    Image* image = GraphicsFactory::createImage(4, 4, 0xffffff);
    const jint handle = handles::adopt(image);
    GraphicsContextImpl first(0), second(0);
    first.bindTarget(handle, ETypeImage);
    EXPECT_TRUE(first.isBound());
    // A plain try block is used because the code inside the exception matters as well as its type.
    try {
        second.bindTarget(handle, ETypeImage);
        ADD_FAILURE() << "bound twice";
    } catch (const GfxException& e) {
        EXPECT_EQ(e.code, 5);
    }
    EXPECT_FALSE(second.isBound());
    first.bindTarget(handle, ETypeImage);   // rebinding releases first: no leak, no stale device
    first.releaseTarget();
    // The first context was bound twice but released once. Had its rebinding left a hold on the
    // image, this bind would be refused like the one above.
    second.bindTarget(handle, ETypeImage);
    EXPECT_TRUE(second.isBound());
    second.releaseTarget();
    handles::take<Image>(handle)->dispose();
}

TEST(GraphicsContext, TheWidgetsDestructionReleasesOnlyAContextStillBound)
{
    for (const bool releasedFirst : {false, true}) {
        CountingContext gc;
        auto* widget = new PaintedWidget;
        widget->resize(20, 20);
        widget->show();
        ASSERT_TRUE(exposed(widget));
        widget->gc = &gc;
        // repaint() paints before it returns, so the context is bound by the next line. Clearing
        // the pointer then keeps later paint events from binding it again, which matters in the
        // pass that releases first.
        widget->repaint();
        widget->gc = nullptr;
        ASSERT_EQ(gc.targetType(), ETypeWidget) << "bound in the paint event";
        EXPECT_TRUE(gc.isObserving());
        if (releasedFirst) gc.releaseTarget();
        // Binding may itself have released before, so the count is taken just before the deletion
        // and the difference is compared.
        const int releases = gc.releases;
        delete widget;
        EXPECT_EQ(gc.releases, releasedFirst ? releases : releases + 1) << releasedFirst;
        EXPECT_EQ(gc.targetType(), -1);
        EXPECT_FALSE(gc.isObserving());
        EXPECT_FALSE(gc.isBound());
        gc.releaseTarget();   // already unbound: harmless
    }
}
