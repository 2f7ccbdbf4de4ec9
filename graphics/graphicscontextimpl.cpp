/*
 * Paints on a window, widget, image or recorded buffer through one QPainter, with the pen and
 * colours kept alongside it. bindTarget() opens the painter and enters the device in a
 * process-wide table; releaseTarget() undoes both. In between, the drawing calls first ask
 * ready(), which releases a widget whose paint event is over, so a late call does nothing. A
 * posted sweep does the same for contexts that are not called again. Copying from the target ends
 * the painter, reads the pixels and begins again. Rectangles and angles from Java are widened to
 * 64 bits and clamped before Qt gets them.
 */
#include "graphics/graphicscontextimpl.h"
#include "graphics/pixelrows.h"

#include <QApplication>
#include <QBackingStore>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPicture>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "graphics/buffer.h"
#include "graphics/gfxexception.h"
#include "graphics/graphicsfactory.h"
#include "graphics/image.h"
#include "graphics/windowsurface.h"
#include "runtime/handles.h"

namespace Java { namespace GFX {

using namespace Java::Arvel;

namespace {

// Devices a context is bound to. Qt 5 reports paintingActive() false for a widget during its
// paint event even while a painter is on it (painting is redirected to the backing store),
// so the second-context check cannot rely on Qt alone.
QHash<QPaintDevice*, GraphicsContextImpl*>& boundDevices()
{
    // At most one context per device. The table owns neither side: bindTarget() inserts after a
    // successful begin, and releaseTarget() must remove the entry before the device goes away, or
    // a new device at the same address would look bound.
    static QHash<QPaintDevice*, GraphicsContextImpl*> devices;
    return devices;
}

// A null widget counts as outside a paint event, so callers can pass the result of a lookup
// directly.
bool inPaintEvent(const QWidget* widget)
{
    return widget && widget->testAttribute(Qt::WA_WState_InPaintEvent);
}

// Qt 5 paints a widget only during its paint event, into the window's backing store, which
// ends its painting right after. A painter left open past that point would draw into a
// buffer that is no longer the widget's, so a context still bound to a widget once the
// event loop is back is released (posted event: it runs after the current delivery).
class PaintSweep : public QObject
{
public:
    static void schedule()
    {
        // The sweep is a child of the application and dies with it; the QPointer then reads null,
        // and the next call creates a new one instead of using a dangling pointer.
        static QPointer<PaintSweep> sweep;
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        if (!sweep) sweep = new PaintSweep(app);
        // One posted event serves however many contexts are bound before it is delivered.
        if (sweep->pending) return;
        sweep->pending = true;
        QCoreApplication::postEvent(sweep, new QEvent(eventType()));
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != eventType()) return QObject::event(e);
        // Cleared before the release, because releaseFinishedPaints() may call schedule() again.
        // With the flag still set, that call would return without posting, and a context still
        // inside its paint event would get no further sweep.
        pending = false;
        GraphicsContextImpl::releaseFinishedPaints();
        return true;
    }

private:
    explicit PaintSweep(QObject* parent) : QObject(parent) {}
    static QEvent::Type eventType()
    {
        // Registered once and kept: each registerEventType() call hands out a different number, so
        // event() would not recognise a type registered anew.
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    bool pending = false;
};

// Qt 4's roundness from the arc size, 0..100; a zero side has no roundness.
int roundness(int arc, int size)
{
    if (size == 0) return 0;
    // An arc of 10 on a side of 40 gives 2 * 10 / 40 * 100 = 50; an arc of 20 gives 100, and
    // larger arcs stay there. Opposite signs give a negative value, which becomes 0.
    const long double value = (2.0L * arc / size) * 100;
    return int(std::clamp<long double>(value, 0, 100));
}

// length counts ints, not points: x and y alternate, so 6 ints make 3 points and an odd last int
// is ignored. A null array or a length below 2 gives an empty polygon.
QPolygon polygonOf(const int* points, int length)
{
    const int count = points && length > 0 ? length / 2 : 0;
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i) polygon.setPoint(i, points[2 * i], points[2 * i + 1]);
    return polygon;
}

// The length is explicit, so the text needs no terminator. Non-positive lengths are stopped here
// because fromUtf16() takes a negative size as "read up to a zero unit".
QString textOf(const unsigned short* text, int length)
{
    if (!text || length <= 0) return QString();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

// Pixels of the window showing `widget`, at its logical coordinates. On X11 they are read
// from the screen, as Qt 4 did (a copy made while painting shows the previous frame). Wayland
// has no screen to read and the offscreen screen is read in device pixels, so elsewhere they
// come from the window's backing store: what was painted last, the frame being painted
// included, at the window's device pixel ratio. The widget's own winId() would make a child a
// native window (Qt 5), so both go through its top-level.
QPixmap grabArea(QWidget* widget, int x, int y, int width, int height)
{
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(x, y));
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // internalWinId() returns 0 when there is no native window yet, where winId() would create
        // one.
        const WId id = top->internalWinId();
        QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
        if (!id || !screen) return QPixmap();
        return screen->grabWindow(id, at.x(), at.y(), width, height);
    }
    QBackingStore* store = top->backingStore();
    // The cast gives null when the backing store is not a QImage; the caller then gets a null
    // pixmap and must test for it.
    const QImage* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!image || image->isNull()) return QPixmap();
    // -1 reaches the window's edge, as with grabWindow; all in 64 bits, then inside the image
    const qreal ratio = top->devicePixelRatioF();
    const qint64 right = width < 0 ? top->width() : qint64(at.x()) + width;
    const qint64 bottom = height < 0 ? top->height() : qint64(at.y()) + height;
    const auto device = [ratio](qint64 v, qint64 limit) { return int(qBound<qint64>(0, qint64(std::floor(v * ratio)), limit)); };
    // Both edges are scaled, not the start and the size. At ratio 1.5, x 3 and width 5 span
    // logical 3 to 8, so device 4 to 12: 8 columns, 4 to 11. The 1 is taken off because QRect's
    // corner points are inclusive.
    const QRect area(QPoint(device(at.x(), image->width()), device(at.y(), image->height())),
                     QPoint(device(right, image->width()) - 1, device(bottom, image->height()) - 1));
    if (area.isEmpty()) return QPixmap();
    QImage part = image->copy(area);
    // Marks the copy with the window's ratio, so that drawing it gives the logical size again
    // rather than one enlarged by the ratio.
    part.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(part));
}

// Coordinates worked out from Java's ints in 64 bits, back inside int's range.
int toInt(qint64 value)
{
    return int(qBound(qint64(INT_MIN), value, qint64(INT_MAX)));
}

// QRect(x, y, width, height) for any ints Java passes: the right and bottom edges are worked
// out in 64 bits and kept inside int, where QRect's own constructor would overflow.
QRect rectOf(int x, int y, int width, int height)
{
    // With x and width both 2000000000 the right edge would be 3999999999 and is kept at
    // 2147483647. A width of 0 puts the right edge at x - 1, which is Qt's empty rectangle.
    return QRect(QPoint(x, y), QPoint(toInt(qint64(x) + width - 1), toInt(qint64(y) + height - 1)));
}

// Degrees to Qt's sixteenths of a degree. A start angle too large for int is the same angle
// less whole turns; a span too large stays more than a full turn.
int startSixteenths(int degrees)
{
    const qint64 value = qint64(degrees) * 16;
    // 200000000 degrees would be 3200000000 sixteenths, too many for int; 200000000 % 360 is 200,
    // so the result is 3200, the same direction.
    return value < INT_MIN || value > INT_MAX ? (degrees % 360) * 16 : int(value);
}

// Clamped, not reduced by whole turns as a start angle is: a span of 360 degrees reduced that way
// would become 0 and draw nothing.
int spanSixteenths(int degrees)
{
    return toInt(qint64(degrees) * 16);
}

// x, y, width, height; the sizes in 64 bits, since a rectangle made from Java's ints may span
// more than int can count.
void writeRect(int* out, const QRect& rect)
{
    out[0] = rect.x();
    out[1] = rect.y();
    // Worked out from the edges, since QRect::width() subtracts in int. Edges at INT_MIN and
    // INT_MAX are 4294967296 apart by this count, reported as INT_MAX.
    out[2] = toInt(qint64(rect.right()) - rect.left() + 1);
    out[3] = toInt(qint64(rect.bottom()) - rect.top() + 1);
}

} // namespace

// Starts without a target, so drawing calls have no effect until bindTarget() succeeds. The flush
// target is kept as a handle and looked up when a copy needs it.
GraphicsContextImpl::GraphicsContextImpl(int bufferFlushTarget)
    : background(Qt::white), foreground(Qt::black),
      bufferFlushTarget(bufferFlushTarget), boundDevice(nullptr)
{
}

GraphicsContextImpl::~GraphicsContextImpl()
{
    releaseTarget();
}

// The context must have been created with new, and the pointer is dead after this call.
void GraphicsContextImpl::dispose()
{
    delete this;
}

// Runs from the posted sweep and looks only at window and widget targets; images and buffers may
// stay bound from one event to the next.
void GraphicsContextImpl::releaseFinishedPaints()
{
    bool again = false;
    // A copy of the values, because releaseTarget() removes entries from the table while the loop
    // runs.
    const QList<GraphicsContextImpl*> contexts = boundDevices().values();
    for (GraphicsContextImpl* gc : contexts) {
        const int type = gc->surface.boundType();
        if (type != ETypeWindow && type != ETypeWidget) continue;
        if (inPaintEvent(gc->surface.boundWidget())) again = true;   // a loop nested in the paint
        else gc->releaseTarget();
    }
    // A context whose widget is still painting was left alone, so another sweep has to come back
    // for it.
    if (again) PaintSweep::schedule();
}

// Finds the context by the device's address and releases it; a device with no context is left as
// it is.
void GraphicsContextImpl::releaseContextOn(QPaintDevice* device)
{
    if (GraphicsContextImpl* gc = boundDevices().value(device)) gc->releaseTarget();
}

// ---- life cycle ----

void GraphicsContextImpl::bindTarget(int target, TTargetType type)
{
    if (painter) releaseTarget();   // a context still bound would leak its painter and device
    try {
        surface.setTarget(target, type);
    } catch (...) {
        // setTarget() may throw after changing part of the surface; clearing it leaves the context
        // unbound before the exception goes on.
        surface.clearTarget();
        throw;
    }
    painter.reset(new (std::nothrow) QPainter);
    pen.reset(new (std::nothrow) QPen);
    // Failures after setTarget() go through here, so a failed bind leaves no painter, pen or
    // surface behind. The table needs no undoing, since the device is entered only after begin()
    // succeeds.
    auto fail = [this](int code, const char* message) {
        painter.reset();
        pen.reset();
        surface.clearTarget();
        throw GfxException(code, message);
    };
    if (!painter || !pen) fail(1, "mPainter or mPen - alloc failed");
    // Each bind restarts the foreground from the new pen's colour, black by default, so a
    // foreground set before binding does not carry over. The background does.
    foreground = pen->color();

    // The table is asked before begin(), so a device held by another context is reported with code
    // 5 and not as the general begin failure, code 4.
    QPaintDevice* device = surface.getBindable();
    if (device && (boundDevices().contains(device) || device->paintingActive()))
        fail(5, "Target already bound by other gc instance");
    QWidget* widget = surface.boundWidget();
    // Outside its paint event Qt 5 has no engine for a widget; refuse before Qt warns
    if (!device || (widget && !inPaintEvent(widget)) || !painter->begin(device))
        fail(4, "Painter->begin() - failed");

    // Recorded only now: releaseTarget() removes the entry for boundDevice, so setting it earlier
    // could take out the entry of the context that really holds the device.
    boundDevice = device;
    boundDevices().insert(device, this);
    if (widget) {
        observer.connectTarget(this, widget);
        // The sweep covers a context nobody calls again after the paint event; one that is called
        // again is released by ready().
        PaintSweep::schedule();
    }
    pen->setWidth(1);
    painter->setPen(*pen);
}

// Each step tests its own state, so calling this on an unbound context is harmless. The order
// matters: the painter has to end while its device still exists, and therefore before the surface
// lets go of the target.
void GraphicsContextImpl::releaseTarget()
{
    if (painter && painter->isActive()) painter->end();
    if (observer.isObserving()) observer.disconnectTarget();
    if (boundDevice) {
        boundDevices().remove(boundDevice);
        boundDevice = nullptr;
    }
    surface.clearTarget();
    painter.reset();
    pen.reset();
}

// Gate for the drawing calls. It can change state: for a window or widget outside its paint event
// it releases the target, so painter and pen are null afterwards. When it returns true both exist,
// as they are created and reset together, and callers may use pen without a test.
bool GraphicsContextImpl::ready()
{
    if (!painter) return false;
    const int type = surface.boundType();
    if ((type == ETypeWindow || type == ETypeWidget) && !inPaintEvent(surface.boundWidget())) {
        releaseTarget();
        return false;
    }
    return painter->isActive();
}

// The painter holds its own copy of the pen, so a change to the member shows only after this call.
void GraphicsContextImpl::applyPen()
{
    if (painter && pen) painter->setPen(*pen);
}

void GraphicsContextImpl::applyForeground()
{
    if (!pen) return;
    pen->setColor(foreground);
    applyPen();
}

// Only the colour changes. The painter's default brush has no style, so outline calls such as
// drawRect() stay unfilled; the fill calls set a solid style for themselves.
void GraphicsContextImpl::applyBrushColor()
{
    if (!ready()) return;
    QBrush brush = painter->brush();
    brush.setColor(background);
    painter->setBrush(brush);
}

WindowSurface* GraphicsContextImpl::getWindowSurface()
{
    if (!ready()) return nullptr;
    // The engine's device is asked for, not the bound target: painting on a widget is redirected,
    // and the engine knows the device that receives the pixels. Null is returned when that is not
    // a QImage, as when recording into a QPicture.
    QPaintEngine* engine = painter->paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (device && device->devType() == QInternal::Image)
        return GraphicsFactory::createWindowSurface(device, EWindowSurfaceQImage);
    return nullptr;
}

// ---- state ----

void GraphicsContextImpl::setForegroundColor(int argb, bool updateAlpha)
{
    // Without updateAlpha the colour becomes opaque, since setRgb() sets alpha to 255: 0x80FF0000
    // is then stored as 0xFFFF0000. The colour is stored even when no target is bound.
    if (updateAlpha) foreground.setRgba(QRgb(argb));
    else foreground.setRgb(QRgb(argb));
    applyForeground();
}

void GraphicsContextImpl::setBackgroundColor(int argb, bool updateAlpha)
{
    if (updateAlpha) background.setRgba(QRgb(argb));
    else background.setRgb(QRgb(argb));
    applyBrushColor();
}

void GraphicsContextImpl::setForegroundAlpha(int alpha)
{
    // Clamped because QColor accepts only 0 to 255: 300 becomes 255 and -5 becomes 0.
    foreground.setAlpha(qBound(0, alpha, 255));
    applyForeground();
}

void GraphicsContextImpl::setBackgroundAlpha(int alpha)
{
    background.setAlpha(qBound(0, alpha, 255));
    applyBrushColor();
}

int GraphicsContextImpl::getForegroundColor() { return int(foreground.rgba()); }
int GraphicsContextImpl::getBackgroundColor() { return int(background.rgba()); }
int GraphicsContextImpl::getForegroundAlpha() { return foreground.alpha(); }
int GraphicsContextImpl::getBackgroundAlpha() { return background.alpha(); }

void GraphicsContextImpl::setStrokeWidth(int width)
{
    if (!ready()) return;
    pen->setWidth(width);
    applyPen();
}

int GraphicsContextImpl::getStrokeWidth()
{
    // Read from the pen without ready(), so asking does not release a finished paint; 0 means that
    // no target is bound.
    return pen ? pen->width() : 0;
}

void GraphicsContextImpl::setStrokeStyle(TStrokeStyle style)
{
    if (!ready()) return;
    Qt::PenStyle qtStyle;
    switch (style) {
    case EStrokeSolid: qtStyle = Qt::SolidLine; break;
    case EStrokeDot: qtStyle = Qt::DotLine; break;
    case EStrokeDash: qtStyle = Qt::DashLine; break;
    case EStrokeDashDot: qtStyle = Qt::DashDotLine; break;
    case EStrokeDashDotDot: qtStyle = Qt::DashDotDotLine; break;
    // An unknown style leaves the pen as it was.
    default: return;
    }
    pen->setStyle(qtStyle);
    applyPen();
}

int GraphicsContextImpl::getStrokeStyle()
{
    if (!pen) return EStrokeNone;
    switch (pen->style()) {
    case Qt::SolidLine: return EStrokeSolid;
    case Qt::DashLine: return EStrokeDash;
    case Qt::DotLine: return EStrokeDot;
    case Qt::DashDotLine: return EStrokeDashDot;
    case Qt::DashDotDotLine: return EStrokeDashDotDot;
    default: return EStrokeNone;
    }
}

void GraphicsContextImpl::setBlendingMode(TBlendingMode mode)
{
    if (!ready()) return;
    switch (mode) {
    case EBlendSrc: painter->setCompositionMode(QPainter::CompositionMode_Source); break;
    case EBlendSrcOver: painter->setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    case EBlendXor: painter->setCompositionMode(QPainter::CompositionMode_Xor); break;
    default: break;
    }
}

// Returns 0 without an active painter, and also for a composition mode that has no counterpart
// here.
int GraphicsContextImpl::getBlendingMode()
{
    if (!painter || !painter->isActive()) return 0;
    switch (painter->compositionMode()) {
    case QPainter::CompositionMode_Source: return EBlendSrc;
    case QPainter::CompositionMode_Xor: return EBlendXor;
    case QPainter::CompositionMode_SourceOver: return EBlendSrcOver;
    default: return 0;
    }
}

void GraphicsContextImpl::setFont(int fontHandle)
{
    QFont* font = handles::get<QFont>(fontHandle);
    if (ready()) painter->setFont(*font);
}

void GraphicsContextImpl::setClip(int x, int y, int width, int height, bool intersects)
{
    if (!ready()) return;
    painter->setClipRect(rectOf(x, y, width, height), intersects ? Qt::IntersectClip : Qt::ReplaceClip);
}

void GraphicsContextImpl::cancelClipping()
{
    if (ready()) painter->setClipping(false);
}

bool GraphicsContextImpl::hasClipping()
{
    return ready() && painter->hasClipping();
}

// rect must hold four ints: x, y, width, height. With clipping on, this is the box around the clip
// region, which may be larger than the region; with clipping off, the whole target from 0, 0;
// without a usable target, zeros.
void GraphicsContextImpl::getClip(int* rect)
{
    if (!ready()) {
        writeRect(rect, QRect(0, 0, 0, 0));
        return;
    }
    if (painter->hasClipping()) writeRect(rect, painter->clipRegion().boundingRect());
    else writeRect(rect, QRect(0, 0, surface.getWidth(), surface.getHeight()));
}

void GraphicsContextImpl::translate(int x, int y)
{
    if (ready()) painter->translate(QPointF(x, y));
}

void GraphicsContextImpl::scale(int x, int y)
{
    if (ready()) painter->scale(x, y);
}

void GraphicsContextImpl::resetTransform()
{
    if (ready()) painter->resetTransform();
}

int GraphicsContextImpl::getTranslateX()
{
    if (!ready()) return 0;
    // The offset of the combined transform, not the sum of the arguments: after scale(2, 2),
    // translate(10, 0) gives 20. Clamped before the cast, as converting an out-of-range double to
    // int is undefined.
    return int(qBound<qreal>(INT_MIN, painter->worldTransform().dx(), INT_MAX));
}

int GraphicsContextImpl::getTranslateY()
{
    if (!ready()) return 0;
    return int(qBound<qreal>(INT_MIN, painter->worldTransform().dy(), INT_MAX));
}

// ---- drawing ----

void GraphicsContextImpl::drawLine(int x1, int y1, int x2, int y2)
{
    if (!ready()) return;
    const QLine line(x1, y1, x2, y2);
    painter->drawLines(&line, 1);
}

void GraphicsContextImpl::drawPoint(int x, int y)
{
    if (!ready()) return;
    const QPoint point(x, y);
    painter->drawPoints(&point, 1);
}

void GraphicsContextImpl::drawRect(int x, int y, int width, int height)
{
    if (!ready()) return;
    const QRect rect = rectOf(x, y, width, height);
    painter->drawRects(&rect, 1);
}

void GraphicsContextImpl::drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight)
{
    // QRectF keeps the sizes as doubles, so large ints need no clamping here. The two arcs become
    // percentages, which is how Qt::RelativeSize reads them.
    if (!ready()) return;
    painter->drawRoundedRect(QRectF(x, y, width, height), roundness(arcWidth, width),
                             roundness(arcHeight, height), Qt::RelativeSize);
}

void GraphicsContextImpl::drawEllipse(int x, int y, int width, int height)
{
    if (ready()) painter->drawEllipse(rectOf(x, y, width, height));
}

void GraphicsContextImpl::drawArc(int x, int y, int width, int height, int startAngle, int arcAngle)
{
    if (!ready()) return;
    // QPainter::drawArc() counts in sixteenths of a degree, unlike the path in fillArc(), which
    // takes whole degrees.
    painter->drawArc(QRectF(x, y, width, height), startSixteenths(startAngle), spanSixteenths(arcAngle));
}

void GraphicsContextImpl::drawPolyline(int* points, int length)
{
    if (ready()) painter->drawPolyline(polygonOf(points, length));
}

void GraphicsContextImpl::drawPolygon(int* points, int length)
{
    if (ready()) painter->drawPolygon(polygonOf(points, length), Qt::OddEvenFill);
}

// Fill mode: brush and pen in the background colour for one shape, then the state as before.
#define FILL_MODE(draw)                                                   \
    do {                                                                  \
        painter->save();                                                  \
        QBrush brush = painter->brush();                                  \
        brush.setStyle(Qt::SolidPattern);                                 \
        brush.setColor(background);                                       \
        painter->setBrush(brush);                                         \
        QPen fillPen = painter->pen();                                    \
        fillPen.setColor(background);                                     \
        painter->setPen(fillPen);                                         \
        draw;                                                             \
        painter->restore();                                               \
    } while (false)

// Only the colour of the pen is replaced during the fill, so the current stroke width and style
// still shape the edge of the polygon.
void GraphicsContextImpl::fillPolygon(int* points, int length)
{
    if (!ready()) return;
    const QPolygon polygon = polygonOf(points, length);
    FILL_MODE(painter->drawPolygon(polygon, Qt::OddEvenFill));
}

void GraphicsContextImpl::fillRect(int x, int y, int width, int height)
{
    if (ready()) painter->fillRect(rectOf(x, y, width, height), background);
}

void GraphicsContextImpl::fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight)
{
    if (!ready()) return;
    const int penWidth = pen->width();
    // The outline is stroked half outside the rectangle, so the size shrinks by one pen width: 40
    // with a pen of 1 gives 39, and the stroke brings it back to 40. A pen of width 0 still draws
    // one pixel wide and counts as 1.
    const qreal w = qreal(width) - (penWidth == 0 ? 1 : penWidth);
    const qreal h = qreal(height) - (penWidth == 0 ? 1 : penWidth);
    // Taken from the full size, not the reduced one, so the same arguments give the same
    // percentages as in drawRoundRect().
    const int xRnd = roundness(arcWidth, width), yRnd = roundness(arcHeight, height);
    FILL_MODE(painter->drawRoundedRect(QRectF(x, y, w, h), xRnd, yRnd, Qt::RelativeSize));
}

void GraphicsContextImpl::fillEllipse(int x, int y, int width, int height)
{
    if (!ready()) return;
    FILL_MODE(painter->drawEllipse(rectOf(x, y, width, height)));
}

#undef FILL_MODE

void GraphicsContextImpl::fillArc(int x, int y, int width, int height, int startAngle, int arcAngle)
{
    if (!ready()) return;
    // The path starts at the centre, so arcTo() first adds a line to the start of the arc, and
    // filling closes the shape back to the centre: a pie slice. No pen is involved, so the stroke
    // width does not enlarge it.
    QPainterPath path(QPointF(qreal(x) + width / 2, qreal(y) + height / 2));
    path.arcTo(QRectF(x, y, width, height), startAngle, arcAngle);
    painter->fillPath(path, QBrush(background, Qt::SolidPattern));
}

void GraphicsContextImpl::fillGradientRect(int x, int y, int width, int height, bool vertical, bool swapColors)
{
    if (!ready()) return;
    // The gradient ends on the last pixel, not one past it: x 10 and width 5 end at 14. One
    // coordinate stays fixed, so the colours change along a single axis.
    const QPointF end = vertical ? QPointF(x, qreal(y) + height - 1) : QPointF(qreal(x) + width - 1, y);
    QLinearGradient gradient(QPointF(x, y), end);
    gradient.setColorAt(0, swapColors ? background : foreground);
    gradient.setColorAt(1, swapColors ? foreground : background);
    painter->fillRect(rectOf(x, y, width, height), QBrush(gradient));
}

void GraphicsContextImpl::drawImage(Image* image, int x, int y, int width, int height, int srcX,
                                    int srcY, int srcWidth, int srcHeight)
{
    // Only images backed by a pixmap are drawn; others are skipped silently. The image itself must
    // not be null.
    if (!ready() || image->type() != EImageKindQPixmap || !image->getPixmap()) return;
    painter->drawPixmap(QRectF(x, y, width, height), *image->getPixmap(),
                        QRectF(srcX, srcY, srcWidth, srcHeight));
}

void GraphicsContextImpl::drawFocus(int x, int y, int width, int height)
{
    if (!ready()) return;
    QStyleOptionFocusRect option;
    option.rect = rectOf(x, y, width, height);
    QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, painter.get(), nullptr);
}

void GraphicsContextImpl::drawString(const unsigned short* text, int x, int y, int width, int height,
                                     int length, int alignments, int flags, bool isTransparent)
{
    if (!ready()) return;
    const QString str = textOf(text, length);
    const int textFlags = alignments | flags;
    // The background mode and brush are changed for this text only; restore() puts the earlier
    // ones back.
    painter->save();
    painter->setBackgroundMode(isTransparent ? Qt::TransparentMode : Qt::OpaqueMode);
    painter->setBackground(QBrush(background, Qt::SolidPattern));
    if (width < 1 || height < 1) {
        // A size below 1 means "as large as the text needs", measured with the same flags and font
        // as the drawing. Each side is replaced separately, so width 0 with height 20 keeps the
        // 20.
        const QRect bounds = painter->boundingRect(QRect(0, 0, 0, 0), textFlags, str);
        if (width < 1) width = bounds.width();
        if (height < 1) height = bounds.height();
    }
    painter->drawText(rectOf(x, y, width, height), textFlags, str);
    painter->restore();
}

void GraphicsContextImpl::render(Buffer* buffer)
{
    if (!ready()) return;
    QPicture* picture = buffer->getPicture();
    // A buffer cannot replay into its own recording
    if (!picture || static_cast<QPaintDevice*>(picture) == surface.getBindable()) return;
    // Replayed through the current painter, so this context's transform applies to the recording.
    painter->drawPicture(QPointF(0, 0), *picture);
}

// ---- copying from the target ----

QWidget* GraphicsContextImpl::copySourceWidget() const
{
    // A window or an image gives null. The copyArea() methods then read an image target's own
    // pixmap, and for a window they copy nothing.
    if (surface.boundType() == ETypeWidget) return surface.getWidget();
    // Looked up each time: the flush widget may have died since the context was made
    if (surface.boundType() == ETypeBuffer) return handles::find<QWidget>(bufferFlushTarget);
    return nullptr;
}

// Counterpart of the painter->end() in the copyArea() methods. begin() resets the painter's
// settings, so the pen is put back from the member. It can fail, so whoever draws afterwards must
// check isActive().
void GraphicsContextImpl::beginAgain()
{
    QPaintDevice* device = surface.getBindable();
    if (device && !painter->isActive() && painter->begin(device)) painter->setPen(*pen);
}

void GraphicsContextImpl::copyArea(int srcX, int srcY, int width, int height, int destX, int destY)
{
    if (!ready()) return;
    QWidget* widget = copySourceWidget();
    QPixmap copied;
    // Ended before reading, so that what was drawn so far is in the pixels. From here to
    // beginAgain() the painter must not be used.
    painter->end();
    if (widget) {
        copied = grabArea(widget, srcX, srcY, width, height);
    } else if (QPixmap* target = surface.boundType() == ETypeImage && surface.getPixmap()
                                      ? surface.getTargetImage()->getPixmap() : nullptr) {
        copied = target->copy(rectOf(srcX, srcY, width, height));
    }
    beginAgain();
    // The painter has just begun again without a transform, so destX and destY count in the
    // target's own coordinates. A null copy, from an unsupported target or an empty area, draws
    // nothing.
    if (!copied.isNull() && painter->isActive()) painter->drawPixmap(QPointF(destX, destY), copied);
}

void GraphicsContextImpl::copyArea(Image* image, int x, int y)
{
    if (!ready()) return;
    QWidget* widget = copySourceWidget();
    QPaintDevice* destination = image->getBindable();
    // The destination may be the target itself, and Qt allows one painter per device, so this one
    // has to end first. The local painters below end with their blocks, before beginAgain() takes
    // the device back.
    painter->end();
    if (widget) {
        const QFrame* frame = qobject_cast<const QFrame*>(widget);
        const int fw = frame ? frame->frameWidth() : 0;
        // x and y count from inside the frame, and the frame on both sides is left out. With a
        // widget 100 wide, a frame of 2, x 10 and an image 200 wide, min(200, 100 - 10 - 4) gives
        // 86 columns, read from column 12 to 97.
        const int w = toInt(std::min<qint64>(image->getWidth(), qint64(widget->width()) - x - 2 * fw));
        const int h = toInt(std::min<qint64>(image->getHeight(), qint64(widget->height()) - y - 2 * fw));
        const QPixmap copied = grabArea(widget, toInt(qint64(x) + fw), toInt(qint64(y) + fw), w, h);
        if (!copied.isNull() && destination) {
            QPainter p(destination);
            p.drawPixmap(QPointF(0, 0), copied);
        }
    } else if (surface.boundType() == ETypeImage && surface.getPixmap() && destination) {
        // A copy of the target: the destination may be the target itself
        const QPixmap target = *surface.getTargetImage()->getPixmap();
        QPainter p(destination);
        // The negative target size makes drawPixmap() use the size of the source, so the pixels
        // are copied without scaling.
        p.drawPixmap(QRectF(0, 0, -1, -1), target, QRectF(x, y, target.width(), target.height()));
    }
    beginAgain();
}

// Returns 1 when the file was written, 0 when writing failed, and 2 when there is nothing to save:
// no bound image target, or no pixmap in it.
int GraphicsContextImpl::saveSurfaceasImage(const unsigned short* path, int length)
{
    if (!painter || surface.boundType() != ETypeImage || !surface.getPixmap()) return 2;
    const QPixmap* pixmap = surface.getTargetImage()->getPixmap();
    if (!pixmap || pixmap->isNull()) return 2;
    return pixmap->toImage().save(textOf(path, length), "bmp", 100) ? 1 : 0;
}

// ---- text measurement ----

// The whole UTF-16 unit: a narrowed char would measure another character outside Latin-1.
int GraphicsContextImpl::getCharacterWidth(unsigned short ch, bool isAdvanced)
{
    if (!ready()) return 0;
    const QChar c(ch);
    const QFontMetrics metrics = painter->fontMetrics();
    // The advance is the distance to the next character; the bounding width covers only the drawn
    // shape, so for a space the two differ.
    return isAdvanced ? metrics.horizontalAdvance(c) : metrics.boundingRect(c).width();
}

// data must hold five ints, in the order written here. The overload without a font fills the same
// five, with zeros when there is no usable target.
void GraphicsContextImpl::getFontMetricsData(int* data, const QFont& font)
{
    const QFontMetrics metrics(font);
    data[0] = metrics.ascent();
    data[1] = metrics.averageCharWidth();
    data[2] = metrics.descent();
    data[3] = metrics.height();
    data[4] = metrics.leading();
}

void GraphicsContextImpl::getFontMetricsData(int* data)
{
    if (!ready()) {
        std::fill(data, data + 5, 0);
        return;
    }
    getFontMetricsData(data, painter->font());
}

// Measures with the painter's current font, so setFont() has to come first. rect receives x, y,
// width and height, or four zeros without a usable target; the position depends on the alignment
// within the given rectangle.
void GraphicsContextImpl::getTextBoundingBox(int* rect, const unsigned short* text, int length,
                                             int alignments, int flags, int rectX, int rectY,
                                             int rectWidth, int rectHeight)
{
    if (!ready()) {
        writeRect(rect, QRect(0, 0, 0, 0));
        return;
    }
    writeRect(rect, painter->boundingRect(rectOf(rectX, rectY, rectWidth, rectHeight),
                                          alignments | flags, textOf(text, length)));
}

}} // namespace Java::GFX
