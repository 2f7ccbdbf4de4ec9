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
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

#include "graphics/buffer.h"
#include "graphics/gfxexception.h"
#include "graphics/graphicsfactory.h"
#include "graphics/image.h"
#include "graphics/windowsurface.h"
#include "runtime/handles.h"

namespace Java { namespace GFX {

using namespace Java::Arvel;

namespace {

const char* const ImageFailed = "Image creation from rgbdata failed";
const char* const BufferFailed = "rgbBuffer creation failed";

// Devices a context is bound to. Qt 5 reports paintingActive() false for a widget during its
// paint event even while a painter is on it (painting is redirected to the backing store),
// so the second-context check cannot rely on Qt alone.
QHash<QPaintDevice*, GraphicsContextImpl*>& boundDevices()
{
    static QHash<QPaintDevice*, GraphicsContextImpl*> devices;
    return devices;
}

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
        static QPointer<PaintSweep> sweep;
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        if (!sweep) sweep = new PaintSweep(app);
        if (sweep->pending) return;
        sweep->pending = true;
        QCoreApplication::postEvent(sweep, new QEvent(eventType()));
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != eventType()) return QObject::event(e);
        pending = false;
        GraphicsContextImpl::releaseFinishedPaints();
        return true;
    }

private:
    explicit PaintSweep(QObject* parent) : QObject(parent) {}
    static QEvent::Type eventType()
    {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    bool pending = false;
};

// Rows 0..rows-1 of `count` elements starting at first + i * step, all inside [0, length).
// 64-bit throughout: every factor comes from Java.
void checkRows(qint64 length, qint64 first, qint64 step, qint64 rows, qint64 count)
{
    if (rows <= 0 || count <= 0) return;
    const qint64 last = first + step * (rows - 1);
    if (std::min(first, last) < 0 || std::max(first, last) + count > length)
        throw GfxException(6, "");
}

// The row checks of the pixel arrays, counted in pixels as Java sees the array.
void checkPixelArea(qint64 length, qint64 offset, qint64 scanlength, qint64 width, qint64 height)
{
    const qint64 last = scanlength * (height - 1);
    if (offset < 0) throw GfxException(6, "");
    if (scanlength >= 1) {
        if (offset + width + last > length) throw GfxException(6, "");
    } else if (offset + last < 0) {
        throw GfxException(6, "");
    }
}

// Qt 4's roundness from the arc size, 0..100; a zero side has no roundness.
int roundness(int arc, int size)
{
    if (size == 0) return 0;
    const long double value = (2.0L * arc / size) * 100;
    return int(std::clamp<long double>(value, 0, 100));
}

QPolygon polygonOf(const int* points, int length)
{
    const int count = points && length > 0 ? length / 2 : 0;
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i) polygon.setPoint(i, points[2 * i], points[2 * i + 1]);
    return polygon;
}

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
        const WId id = top->internalWinId();
        QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
        if (!id || !screen) return QPixmap();
        return screen->grabWindow(id, at.x(), at.y(), width, height);
    }
    QBackingStore* store = top->backingStore();
    const QImage* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!image || image->isNull()) return QPixmap();
    // -1 reaches the window's edge, as with grabWindow; all in 64 bits, then inside the image
    const qreal ratio = top->devicePixelRatioF();
    const qint64 right = width < 0 ? top->width() : qint64(at.x()) + width;
    const qint64 bottom = height < 0 ? top->height() : qint64(at.y()) + height;
    const auto device = [ratio](qint64 v, qint64 limit) { return int(qBound<qint64>(0, qint64(std::floor(v * ratio)), limit)); };
    const QRect area(QPoint(device(at.x(), image->width()), device(at.y(), image->height())),
                     QPoint(device(right, image->width()) - 1, device(bottom, image->height()) - 1));
    if (area.isEmpty()) return QPixmap();
    QImage part = image->copy(area);
    part.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(part));
}

// The rows rewritten and drawn at a time: well inside a core's cache.
constexpr qint64 StripBytes = 128 * 1024;

// Room for the rows of one drawing call. Buffers up to 16 MiB are kept for the next call, so
// that drawing the same large array again does not fault in fresh pages each time; larger ones
// live in `temporary` for the call only.
template<class Pixel> Pixel* scratch(size_t count, std::unique_ptr<Pixel[]>& temporary)
{
    static std::unique_ptr<Pixel[]> kept;
    static size_t keptCount = 0;
    constexpr size_t keepLimit = (size_t(16) << 20) / sizeof(Pixel);
    if (count <= keptCount) return kept.get();
    Pixel* rows = new (std::nothrow) Pixel[count];
    if (!rows) return nullptr;
    if (count <= keepLimit) {
        kept.reset(rows);
        keptCount = count;
    } else {
        temporary.reset(rows);
    }
    return rows;
}

// Qt reads the pixels it is handed without the sanitizer's checks, so under AddressSanitizer
// the span it will read is checked here, where a report can name the caller.
void assertReadable(const void* begin, qint64 bytes)
{
#ifdef __SANITIZE_ADDRESS__
    if (bytes > 0 && __asan_region_is_poisoned(const_cast<void*>(begin), size_t(bytes))) {
        __sanitizer_print_stack_trace();
        qFatal("pixel rows handed to Qt reach outside their array");
    }
#else
    (void)begin;
    (void)bytes;
#endif
}

// One row copied with bits set in every pixel; four pixels at a time where SSE2 is there (the
// compiler does not vectorise this at -O2).
template<class Pixel> void orRow(Pixel* to, const Pixel* from, int count, Pixel bits)
{
    int j = 0;
#ifdef __SSE2__
    if constexpr (sizeof(Pixel) == 4) {
        const __m128i mask = _mm_set1_epi32(int(bits));
        for (; j + 4 <= count; j += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + j));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + j), _mm_or_si128(v, mask));
        }
    }
#endif
    for (; j < count; ++j) to[j] = Pixel(from[j] | bits);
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
    return QRect(QPoint(x, y), QPoint(toInt(qint64(x) + width - 1), toInt(qint64(y) + height - 1)));
}

// Degrees to Qt's sixteenths of a degree. A start angle too large for int is the same angle
// less whole turns; a span too large stays more than a full turn.
int startSixteenths(int degrees)
{
    const qint64 value = qint64(degrees) * 16;
    return value < INT_MIN || value > INT_MAX ? (degrees % 360) * 16 : int(value);
}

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
    out[2] = toInt(qint64(rect.right()) - rect.left() + 1);
    out[3] = toInt(qint64(rect.bottom()) - rect.top() + 1);
}

} // namespace

GraphicsContextImpl::GraphicsContextImpl(int bufferFlushTarget)
    : painter(nullptr), pen(nullptr), background(Qt::white), foreground(Qt::black),
      bufferFlushTarget(bufferFlushTarget), boundDevice(nullptr)
{
}

GraphicsContextImpl::~GraphicsContextImpl()
{
    releaseTarget();
}

void GraphicsContextImpl::dispose()
{
    delete this;
}

void GraphicsContextImpl::releaseFinishedPaints()
{
    bool again = false;
    const QList<GraphicsContextImpl*> contexts = boundDevices().values();
    for (GraphicsContextImpl* gc : contexts) {
        const int type = gc->surface.boundType();
        if (type != ETypeWindow && type != ETypeWidget) continue;
        if (inPaintEvent(gc->surface.boundWidget())) again = true;   // a loop nested in the paint
        else gc->releaseTarget();
    }
    if (again) PaintSweep::schedule();
}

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
        surface.clearTarget();
        throw;
    }
    painter = new (std::nothrow) QPainter;
    pen = new (std::nothrow) QPen;
    auto fail = [this](int code, const char* message) {
        delete painter;
        delete pen;
        painter = nullptr;
        pen = nullptr;
        surface.clearTarget();
        throw GfxException(code, message);
    };
    if (!painter || !pen) fail(1, "mPainter or mPen - alloc failed");
    foreground = pen->color();

    QPaintDevice* device = surface.getBindable();
    if (device && (boundDevices().contains(device) || device->paintingActive()))
        fail(5, "Target already bound by other gc instance");
    QWidget* widget = surface.boundWidget();
    // Outside its paint event Qt 5 has no engine for a widget; refuse before Qt warns
    if (!device || (widget && !inPaintEvent(widget)) || !painter->begin(device))
        fail(4, "Painter->begin() - failed");

    boundDevice = device;
    boundDevices().insert(device, this);
    if (widget) {
        observer.connectTarget(this, widget);
        PaintSweep::schedule();
    }
    pen->setWidth(1);
    painter->setPen(*pen);
}

void GraphicsContextImpl::releaseTarget()
{
    if (painter && painter->isActive()) painter->end();
    if (observer.isObserving()) observer.disconnectTarget();
    if (boundDevice) {
        boundDevices().remove(boundDevice);
        boundDevice = nullptr;
    }
    surface.clearTarget();
    delete painter;
    delete pen;
    painter = nullptr;
    pen = nullptr;
}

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
    QPaintEngine* engine = painter->paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (device && device->devType() == QInternal::Image)
        return GraphicsFactory::createWindowSurface(device, EWindowSurfaceQImage);
    return nullptr;
}

// ---- state ----

void GraphicsContextImpl::setForegroundColor(int argb, bool updateAlpha)
{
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
    const qreal w = qreal(width) - (penWidth == 0 ? 1 : penWidth);
    const qreal h = qreal(height) - (penWidth == 0 ? 1 : penWidth);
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
    QPainterPath path(QPointF(qreal(x) + width / 2, qreal(y) + height / 2));
    path.arcTo(QRectF(x, y, width, height), startAngle, arcAngle);
    painter->fillPath(path, QBrush(background, Qt::SolidPattern));
}

void GraphicsContextImpl::fillGradientRect(int x, int y, int width, int height, bool vertical, bool swapColors)
{
    if (!ready()) return;
    const QPointF end = vertical ? QPointF(x, qreal(y) + height - 1) : QPointF(qreal(x) + width - 1, y);
    QLinearGradient gradient(QPointF(x, y), end);
    gradient.setColorAt(0, swapColors ? background : foreground);
    gradient.setColorAt(1, swapColors ? foreground : background);
    painter->fillRect(rectOf(x, y, width, height), QBrush(gradient));
}

void GraphicsContextImpl::drawImage(Image* image, int x, int y, int width, int height, int srcX,
                                    int srcY, int srcWidth, int srcHeight)
{
    if (!ready() || image->type() != EImageKindQPixmap || !image->getPixmap()) return;
    painter->drawPixmap(QRectF(x, y, width, height), *image->getPixmap(),
                        QRectF(srcX, srcY, srcWidth, srcHeight));
}

void GraphicsContextImpl::drawFocus(int x, int y, int width, int height)
{
    if (!ready()) return;
    QStyleOptionFocusRect option;
    option.rect = rectOf(x, y, width, height);
    QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, painter, nullptr);
}

void GraphicsContextImpl::drawString(const unsigned short* text, int x, int y, int width, int height,
                                     int length, int alignments, int flags, bool isTransparent)
{
    if (!ready()) return;
    const QString str = textOf(text, length);
    const int textFlags = alignments | flags;
    painter->save();
    painter->setBackgroundMode(isTransparent ? Qt::TransparentMode : Qt::OpaqueMode);
    painter->setBackground(QBrush(background, Qt::SolidPattern));
    if (width < 1 || height < 1) {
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
    painter->drawPicture(QPointF(0, 0), *picture);
}

// ---- copying from the target ----

QWidget* GraphicsContextImpl::copySourceWidget() const
{
    if (surface.boundType() == ETypeWidget) return surface.getWidget();
    // Looked up each time: the flush widget may have died since the context was made
    if (surface.boundType() == ETypeBuffer) return handles::find<QWidget>(bufferFlushTarget);
    return nullptr;
}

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
    painter->end();
    if (widget) {
        copied = grabArea(widget, srcX, srcY, width, height);
    } else if (QPixmap* target = surface.boundType() == ETypeImage && surface.getPixmap()
                                      ? surface.getTargetImage()->getPixmap() : nullptr) {
        copied = target->copy(rectOf(srcX, srcY, width, height));
    }
    beginAgain();
    if (!copied.isNull() && painter->isActive()) painter->drawPixmap(QPointF(destX, destY), copied);
}

void GraphicsContextImpl::copyArea(Image* image, int x, int y)
{
    if (!ready()) return;
    QWidget* widget = copySourceWidget();
    QPaintDevice* destination = image->getBindable();
    painter->end();
    if (widget) {
        const QFrame* frame = qobject_cast<const QFrame*>(widget);
        const int fw = frame ? frame->frameWidth() : 0;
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
        p.drawPixmap(QRectF(0, 0, -1, -1), target, QRectF(x, y, target.width(), target.height()));
    }
    beginAgain();
}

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
    return isAdvanced ? metrics.horizontalAdvance(c) : metrics.boundingRect(c).width();
}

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

// ---- pixel arrays ----

QImage GraphicsContextImpl::doTransform(const QImage& image, int manipulation)
{
    switch (manipulation) {
    case ETransformRot90: return image.transformed(QTransform().rotate(90), Qt::FastTransformation);
    case ETransformRot180: return image.transformed(QTransform().rotate(180), Qt::FastTransformation);
    case ETransformRot270: return image.transformed(QTransform().rotate(270), Qt::FastTransformation);
    case ETransformFlipHorizontal: return image.mirrored(true, false);
    case ETransformFlipVertical: return image.mirrored(false, true);
    default: return image;   // 0, and the codes drawRGB does not take: the same pixels
    }
}

// Whether ints drawn opaque may go to Qt as its fill of their area with opaque black and then
// its OR of them onto it: 0xFF000000 | rgb at every pixel, as copying them with the alpha
// forced gives, in one pass over the ints. That holds where drawing an opaque pixel replaces
// the pixel below (source-over or source, full opacity) and the fill and the OR touch the
// same pixels: the raster engine, whole-pixel translation, 32-bit images and pixmaps of
// Qt's own 8-bit-channel formats at their native scale. The painter's clips are rectangles
// and regions, so both operations cover exactly the same pixels.
static bool fillsOpaqueByOr(QPainter* painter)
{
    const QPainter::CompositionMode mode = painter->compositionMode();
    if ((mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        || painter->opacity() != 1.0)
        return false;
    const QPaintDevice* device = painter->device();
    if (!device || device->devicePixelRatioF() != 1.0) return false;
    switch (device->devType()) {
    case QInternal::Pixmap:
        // a raster pixmap of 32 bits is RGB32 or premultiplied ARGB32
        return device->depth() == 32;
    case QInternal::Image: {
        const QImage::Format format = static_cast<const QImage*>(device)->format();
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
               || format == QImage::Format_ARGB32_Premultiplied;
    }
    default:
        return false;
    }
}

// The 32-bit and 16-bit arrays: rows at offset + i * scanlength (backwards for a scan length
// of 0 or less), checked against the array before a pixel is read. A forward scan that needs
// no rewriting is drawn straight from the array; straight ARGB too where the raster engine
// paints at whole pixels, unrotated, since its blend premultiplies span by span as it reads
// (one pass over the ints), and opaque ints onto 32-bit images by a fill and an OR (see
// fillsOpaqueByOr). Otherwise the rows are rewritten in display order: ARGB
// premultiplied for the raster engine (Qt then blends them with its fast routine), opaque
// ARGB with alpha forced (Qt copies RGB32's undefined alpha byte as it is). Where the raster
// engine paints, the painter only translates by whole pixels and nothing is rotated or
// flipped, this happens in strips that stay in the cache, each drawn as it is made: every
// pixel is still drawn once, with the same result.
template<class Pixel>
void GraphicsContextImpl::drawPixels(const Pixel* data, int length, int offset, int scanlength,
                                     int x, int y, int width, int height, QImage::Format format,
                                     int manipulation, quint32 forcedBits)
{
    if (!ready()) return;
    checkPixelArea(length, offset, scanlength, width, height);
    checkRows(length, offset, scanlength, height, width);
    if (width <= 0 || height <= 0 || (scanlength > 0 && scanlength < width))
        throw GfxException(1, ImageFailed);

    const qint64 rowBytes = qint64(width) * qint64(sizeof(Pixel));
    const qint64 stride = height == 1 ? rowBytes : qint64(scanlength) * qint64(sizeof(Pixel));
    // Other engines (a command buffer's picture) record what they are given: it stays as it was.
    const bool raster = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    const QTransform& world = painter->transform();
    const bool inStrips = raster && manipulation == 0 && world.type() <= QTransform::TxTranslate
                          && world.dx() == std::floor(world.dx()) && world.dy() == std::floor(world.dy());
    // Drawn as it is, Qt's blend premultiplies straight ARGB in its own span fetch: one pass
    // over the ints. Rows that are rewritten anyway are premultiplied on the way.
    const bool premultiply = raster && sizeof(Pixel) == 4 && format == QImage::Format_ARGB32
                             && !(scanlength > 0 && inStrips);
    // the area as Qt's integer rectangle, also where the painter moves it, without clamping
    const auto fitsInt = [](qreal from, int size) { return from >= INT_MIN && from + size <= INT_MAX; };
    if (scanlength > 0 && sizeof(Pixel) == 4 && forcedBits == 0xff000000u && inStrips && stride <= INT_MAX
        && fitsInt(x, width) && fitsInt(y, height) && fitsInt(x + world.dx(), width)
        && fitsInt(y + world.dy(), height) && fillsOpaqueByOr(painter)) {
        assertReadable(data + offset, stride * (height - 1) + rowBytes);
        const QImage image(reinterpret_cast<const uchar*>(data + offset), width, height, int(stride),
                           QImage::Format_RGB32);
        if (image.isNull()) throw GfxException(1, ImageFailed);
        const QPainter::CompositionMode mode = painter->compositionMode();
        painter->fillRect(QRect(x, y, width, height), QColor(0, 0, 0));
        painter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        painter->drawImage(QPointF(x, y), image);
        painter->setCompositionMode(mode);
        return;
    }
    if (scanlength > 0 && !forcedBits && !premultiply && stride <= INT_MAX) {
        assertReadable(data + offset, stride * (height - 1) + rowBytes);
        const QImage image(reinterpret_cast<const uchar*>(data + offset), width, height, int(stride), format);
        if (image.isNull()) throw GfxException(1, ImageFailed);
        painter->drawImage(QPointF(x, y), doTransform(image, manipulation));
        return;
    }
    // the size of the image these rows make, drawn at once or not
    if (rowBytes * height > INT_MAX) throw GfxException(1, ImageFailed);
    const QImage::Format drawn = premultiply ? QImage::Format_ARGB32_Premultiplied : format;
    auto rewrite = [&](Pixel* rows, int first, int count) {
        for (int i = 0; i < count; ++i) {
            const Pixel* from = data + (qint64(offset) + qint64(first + i) * scanlength);
            Pixel* to = rows + qint64(i) * width;
            if (forcedBits && sizeof(Pixel) == 4)
                rows::withBits(reinterpret_cast<const quint32*>(from), reinterpret_cast<quint32*>(to), width, forcedBits);
            else if (forcedBits) orRow(to, from, width, Pixel(forcedBits));
            else if (premultiply) rows::premultiply(reinterpret_cast<const QRgb*>(from), reinterpret_cast<QRgb*>(to), width);
            else std::memcpy(to, from, size_t(rowBytes));
        }
    };
    const qint64 stripRows = inStrips ? std::clamp<qint64>(StripBytes / rowBytes, 1, height) : height;
    std::unique_ptr<Pixel[]> temporary;
    Pixel* rows = scratch<Pixel>(size_t(width) * size_t(stripRows), temporary);
    if (!rows) throw GfxException(1, BufferFailed);
    for (int first = 0; first < height; first += int(stripRows)) {
        const int count = int(std::min<qint64>(stripRows, height - first));
        rewrite(rows, first, count);
        const QImage image(reinterpret_cast<const uchar*>(rows), width, count, int(rowBytes), drawn);
        if (image.isNull()) throw GfxException(1, ImageFailed);
        painter->drawImage(QPointF(x, qreal(y) + first), doTransform(image, manipulation));
    }
}

void GraphicsContextImpl::drawRGB(int* rgbData, int rgbDataLength, int offset, int scanlength,
                                  int x, int y, int width, int height, bool processAlpha,
                                  int manipulation)
{
    drawPixels(reinterpret_cast<const quint32*>(rgbData), rgbDataLength, offset, scanlength, x, y,
               width, height, processAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
               manipulation, processAlpha ? 0u : 0xff000000u);
}

void GraphicsContextImpl::drawRGB(short* rgbData, int rgbDataLength, int offset, int scanlength,
                                  int x, int y, int width, int height, bool processAlpha,
                                  int manipulation, int format)
{
    QImage::Format qtFormat;
    switch (format) {
    case EFormatRGB16: qtFormat = QImage::Format_RGB16; break;
    case EFormatRGB555: qtFormat = QImage::Format_RGB555; break;
    default:
        qtFormat = processAlpha ? QImage::Format_ARGB4444_Premultiplied : QImage::Format_RGB444;
        break;
    }
    drawPixels(reinterpret_cast<const quint16*>(rgbData), rgbDataLength, offset, scanlength, x, y,
               width, height, qtFormat, manipulation, 0u);
}

// 1-bit pixels, most significant bit first. Forward rows of the data are (scanlength >> 3) + 1
// bytes apart and mask rows scanlength bytes; backward rows of both are scanlength bytes
// apart. Each row read is checked against its own array, the mask against its own length.
// The rows are copied (a bit per pixel, small next to what Qt converts them to), so the
// image never reaches past the row bytes that were checked.
void GraphicsContextImpl::drawRGB(char* rgbData, char* transparencyMask, int rgbDataLength,
                                  int offset, int scanlength, int x, int y, int width, int height,
                                  int manipulation, int format, int transparencyMaskLength)
{
    if (!ready()) return;
    checkPixelArea(rgbDataLength, offset, scanlength, width, height);
    if (width <= 0 || height <= 0) throw GfxException(1, ImageFailed);
    const qint64 rowBytes = (qint64(width) + 7) / 8;
    const qint64 dataStep = scanlength >= 1 ? (qint64(scanlength) >> 3) + 1 : qint64(scanlength);
    const qint64 maskStep = scanlength;
    if (scanlength >= 1 && (dataStep < rowBytes || (transparencyMask && maskStep < rowBytes)))
        throw GfxException(1, ImageFailed);
    checkRows(rgbDataLength, offset, dataStep, height, rowBytes);
    if (transparencyMask) checkRows(transparencyMaskLength, offset, maskStep, height, rowBytes);

    const qint64 stride = (rowBytes + 3) & ~qint64(3);
    if (stride * height > INT_MAX) throw GfxException(1, ImageFailed);
    auto copyRows = [&](const char* from, qint64 step) {
        std::unique_ptr<uchar[]> rows(new (std::nothrow) uchar[size_t(stride * height)]());
        if (!rows) throw GfxException(1, BufferFailed);
        for (int i = 0; i < height; ++i)
            std::memcpy(rows.get() + i * stride, from + offset + i * step, size_t(rowBytes));
        return rows;
    };
    const std::unique_ptr<uchar[]> bits = copyRows(rgbData, dataStep);
    QImage mono(bits.get(), width, height, int(stride), QImage::Format_Mono);
    if (mono.isNull()) throw GfxException(1, ImageFailed);
    // Qt's own mono table (a clear bit black, a set bit white): Qt cannot draw a mono image
    // without one, and its conversions assume this one.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    if (!transparencyMask) {
        painter->drawImage(QPointF(x, y), doTransform(mono, manipulation));
        return;
    }
    const std::unique_ptr<uchar[]> maskBits = copyRows(transparencyMask, maskStep);
    // A set mask bit keeps the pixel, a clear one makes it transparent
    QImage image = mono.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) throw GfxException(1, ImageFailed);
    for (int i = 0; i < height; ++i) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(i));
        const uchar* maskRow = maskBits.get() + i * stride;
        for (int j = 0; j < width; ++j)
            if (!((maskRow[j >> 3] >> (7 - (j & 7))) & 1)) line[j] = 0;
    }
    painter->drawImage(QPointF(x, y), doTransform(image, manipulation));
}

}} // namespace Java::GFX
