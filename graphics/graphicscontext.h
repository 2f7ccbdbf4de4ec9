/*
 * Declares the abstract drawing interface that callers hold while GraphicsContextImpl does the
 * work with a QPainter. A context goes through bindTarget, then drawing and state calls, then
 * releaseTarget, and can be bound again; dispose ends its life. Drawing reads the state set
 * earlier: lines use the foreground pen, fills the background colour. A widget can be painted only
 * inside its paint event, so a context left bound to one is released afterwards.
 */
#ifndef GFX_GRAPHICSCONTEXT_H
#define GFX_GRAPHICSCONTEXT_H

#include "graphics/gfxtypes.h"

class QFont;

namespace Java { namespace GFX {

class Buffer;
class Image;
class WindowSurface;

// The drawing object behind a Java graphics context. Colours are ARGB ints; rectangles are
// x, y, width, height. Drawing needs a bound target; unbound, drawing does nothing.
class GraphicsContext
{
public:
    virtual ~GraphicsContext() {}
    virtual WindowSurface* getWindowSurface() = 0;
    // Deletes the object itself, releasing a bound target on the way, so the pointer must not be
    // used or deleted afterwards.
    virtual void dispose() = 0;
    // Releases an earlier target first. Throws GfxException when the target already has a painter
    // or painting cannot begin, and the context is then unbound. The foreground restarts from a
    // new pen's colour, while the background colour carries over.
    virtual void bindTarget(int target, TTargetType type) = 0;
    virtual void render(Buffer* buffer) = 0;
    virtual void releaseTarget() = 0;
    virtual void copyArea(Image* image, int x, int y) = 0;
    virtual void copyArea(int srcX, int srcY, int width, int height, int destX, int destY) = 0;
    virtual void drawArc(int x, int y, int width, int height, int startAngle, int arcAngle) = 0;
    virtual void drawEllipse(int x, int y, int width, int height) = 0;
    virtual void drawFocus(int x, int y, int width, int height) = 0;
    virtual void drawImage(Image* image, int x, int y, int width, int height, int srcX, int srcY,
                           int srcWidth, int srcHeight) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawPoint(int x, int y) = 0;
    // The length counts ints, two per point, so 7 ints give 3 points and the last is ignored.
    virtual void drawPolygon(int* points, int length) = 0;
    virtual void drawPolyline(int* points, int length) = 0;
    virtual void drawRect(int x, int y, int width, int height) = 0;
    virtual void drawRGB(int* rgbData, int rgbDataLength, int offset, int scanlength, int x, int y,
                         int width, int height, bool processAlpha, int manipulation) = 0;
    // The mask's own length comes last, so that every mask row read is checked against it.
    virtual void drawRGB(char* rgbData, char* transparencyMask, int rgbDataLength, int offset,
                         int scanlength, int x, int y, int width, int height, int manipulation,
                         int format, int transparencyMaskLength) = 0;
    // Only the 444 layouts look at processAlpha; RGB16 and RGB555 ignore it.
    virtual void drawRGB(short* rgbData, int rgbDataLength, int offset, int scanlength, int x, int y,
                         int width, int height, bool processAlpha, int manipulation, int format) = 0;
    // Arc sizes become percentages of half the side, capped at 100: an arcWidth of 10 on a width
    // of 40 gives 50.
    virtual void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) = 0;
    // A width or height below 1 is replaced by the measured size of the text.
    virtual void drawString(const unsigned short* text, int x, int y, int width, int height,
                            int length, int alignments, int flags, bool isTransparent) = 0;
    virtual void fillArc(int x, int y, int width, int height, int startAngle, int arcAngle) = 0;
    virtual void fillEllipse(int x, int y, int width, int height) = 0;
    virtual void fillGradientRect(int x, int y, int width, int height, bool vertical,
                                  bool swapColors) = 0;
    virtual void fillPolygon(int* points, int length) = 0;
    virtual void fillRect(int x, int y, int width, int height) = 0;
    virtual void fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) = 0;
    virtual int getCharacterWidth(unsigned short ch, bool isAdvanced) = 0;
    // Writes five ints: ascent, average character width, descent, height and leading.
    virtual void getFontMetricsData(int* data, const QFont& font) = 0;
    virtual void getFontMetricsData(int* data) = 0;
    virtual int getBackgroundAlpha() = 0;
    virtual int getBackgroundColor() = 0;
    virtual int getBlendingMode() = 0;
    // Without clipping this gives the whole target from 0, 0; unbound, four zeros.
    virtual void getClip(int* rect) = 0;
    virtual int getForegroundAlpha() = 0;
    virtual int getForegroundColor() = 0;
    virtual void getTextBoundingBox(int* rect, const unsigned short* text, int length, int alignments,
                                    int flags, int rectX, int rectY, int rectWidth,
                                    int rectHeight) = 0;
    virtual int getStrokeWidth() = 0;
    virtual int getStrokeStyle() = 0;
    virtual int getTranslateX() = 0;
    virtual int getTranslateY() = 0;
    virtual void setBackgroundAlpha(int alpha) = 0;
    // Without updateAlpha the colour becomes opaque: 0x80112233 is stored as 0xFF112233.
    virtual void setBackgroundColor(int argb, bool updateAlpha) = 0;
    virtual void setBlendingMode(TBlendingMode mode) = 0;
    virtual bool hasClipping() = 0;
    virtual void cancelClipping() = 0;
    virtual void setClip(int x, int y, int width, int height, bool intersects) = 0;
    virtual void setFont(int fontHandle) = 0;
    virtual void setForegroundAlpha(int alpha) = 0;
    virtual void setForegroundColor(int argb, bool updateAlpha) = 0;
    virtual void setStrokeWidth(int width) = 0;
    virtual void setStrokeStyle(TStrokeStyle style) = 0;
    virtual void translate(int x, int y) = 0;
    virtual void scale(int x, int y) = 0;
    virtual void resetTransform() = 0;
    // Returns 1 when the BMP is written, 0 when saving fails and 2 when no pixmap image is bound.
    virtual int saveSurfaceasImage(const unsigned short* path, int length) = 0;
};

}} // namespace Java::GFX

#endif
