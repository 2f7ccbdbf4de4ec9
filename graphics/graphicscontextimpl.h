#ifndef GFX_GRAPHICSCONTEXTIMPL_H
#define GFX_GRAPHICSCONTEXTIMPL_H

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <memory>

#include "graphics/graphicscontext.h"
#include "graphics/surfaceimpl.h"
#include "graphics/targetobserver.h"

class QPaintDevice;
class QPixmap;

namespace Java { namespace GFX {

// A QPainter that exists only while a target is bound, a pen with the stroke settings and
// the two colours the context keeps itself. Unbound (never bound, released, or released
// behind Java's back because its widget died or its paint event ended) every drawing,
// clipping and transform operation does nothing and the getters report neutral values.
class GraphicsContextImpl : public GraphicsContext
{
public:
    explicit GraphicsContextImpl(int bufferFlushTarget);
    ~GraphicsContextImpl() override;

    WindowSurface* getWindowSurface() override;
    void dispose() override;
    void bindTarget(int target, TTargetType type) override;
    void render(Buffer* buffer) override;
    void releaseTarget() override;
    void copyArea(Image* image, int x, int y) override;
    void copyArea(int srcX, int srcY, int width, int height, int destX, int destY) override;
    void drawArc(int x, int y, int width, int height, int startAngle, int arcAngle) override;
    void drawEllipse(int x, int y, int width, int height) override;
    void drawFocus(int x, int y, int width, int height) override;
    void drawImage(Image* image, int x, int y, int width, int height, int srcX, int srcY,
                   int srcWidth, int srcHeight) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawPoint(int x, int y) override;
    void drawPolygon(int* points, int length) override;
    void drawPolyline(int* points, int length) override;
    void drawRect(int x, int y, int width, int height) override;
    void drawRGB(int* rgbData, int rgbDataLength, int offset, int scanlength, int x, int y,
                 int width, int height, bool processAlpha, int manipulation) override;
    void drawRGB(char* rgbData, char* transparencyMask, int rgbDataLength, int offset,
                 int scanlength, int x, int y, int width, int height, int manipulation,
                 int format, int transparencyMaskLength) override;
    void drawRGB(short* rgbData, int rgbDataLength, int offset, int scanlength, int x, int y,
                 int width, int height, bool processAlpha, int manipulation, int format) override;
    void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) override;
    void drawString(const unsigned short* text, int x, int y, int width, int height, int length,
                    int alignments, int flags, bool isTransparent) override;
    void fillArc(int x, int y, int width, int height, int startAngle, int arcAngle) override;
    void fillEllipse(int x, int y, int width, int height) override;
    void fillGradientRect(int x, int y, int width, int height, bool vertical,
                          bool swapColors) override;
    void fillPolygon(int* points, int length) override;
    void fillRect(int x, int y, int width, int height) override;
    void fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) override;
    int getCharacterWidth(unsigned short ch, bool isAdvanced) override;
    void getFontMetricsData(int* data, const QFont& font) override;
    void getFontMetricsData(int* data) override;
    int getBackgroundAlpha() override;
    int getBackgroundColor() override;
    int getBlendingMode() override;
    void getClip(int* rect) override;
    int getForegroundAlpha() override;
    int getForegroundColor() override;
    void getTextBoundingBox(int* rect, const unsigned short* text, int length, int alignments,
                            int flags, int rectX, int rectY, int rectWidth, int rectHeight) override;
    int getStrokeWidth() override;
    int getStrokeStyle() override;
    int getTranslateX() override;
    int getTranslateY() override;
    void setBackgroundAlpha(int alpha) override;
    void setBackgroundColor(int argb, bool updateAlpha) override;
    void setBlendingMode(TBlendingMode mode) override;
    bool hasClipping() override;
    void cancelClipping() override;
    void setClip(int x, int y, int width, int height, bool intersects) override;
    void setFont(int fontHandle) override;
    void setForegroundAlpha(int alpha) override;
    void setForegroundColor(int argb, bool updateAlpha) override;
    void setStrokeWidth(int width) override;
    void setStrokeStyle(TStrokeStyle style) override;
    void translate(int x, int y) override;
    void scale(int x, int y) override;
    void resetTransform() override;
    int saveSurfaceasImage(const unsigned short* path, int length) override;

    static QImage doTransform(const QImage& image, int manipulation);

    // For the tests and the paint-event sweep.
    bool isBound() const { return painter != nullptr; }
    int targetType() const { return surface.boundType(); }
    bool isObserving() const { return observer.isObserving(); }
    // Releases every context whose widget's paint event is over (see the .cpp).
    static void releaseFinishedPaints();
    // The context bound to this device, if any, lets go: for an image or buffer about to be
    // destroyed, or a widget whose paint event is ending (a painter kept past its paint event
    // is left on Qt's backing store and cannot be ended safely later), so that no painter
    // outlives its device.
    static void releaseContextOn(QPaintDevice* device);

private:
    bool ready();
    void applyPen();
    void applyForeground();
    void applyBrushColor();
    void beginAgain();
    void endForCopy();
    QWidget* copySourceWidget() const;
    template<class Pixel>
    void drawPixels(const Pixel* data, int length, int offset, int scanlength, int x, int y,
                    int width, int height, QImage::Format format, int manipulation,
                    quint32 forcedBits);

    SurfaceImpl surface;
    std::unique_ptr<QPainter> painter;   // with a bound target only
    std::unique_ptr<QPen> pen;
    QColor background;
    QColor foreground;
    TargetObserver observer;
    int bufferFlushTarget;
    QPaintDevice* boundDevice;   // our entry in the registry of bound devices
};

}} // namespace Java::GFX

#endif
