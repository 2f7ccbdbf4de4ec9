// The graphics-context, font-utility and window-surface natives of the graphics class.

#include <QFont>
#include <QFontMetrics>
#include <memory>
#include <vector>

#include "org_vantor_nuv_internal_qt_graphics_OS.h"
#include "graphics/buffer.h"
#include "graphics/graphicscontext.h"
#include "graphics/graphicsfactory.h"
#include "graphics/image.h"
#include "graphics/windowsurface.h"
#include "graphics/gfxframe.h"

using namespace Java::Arvel;
using namespace Java::GFX;

namespace {

// Finds the context again on each call, so nothing here keeps a pointer between natives. A bad
// handle leaves as a C++ exception, so this has to run inside a graphics() or graphicsRelease()
// body, whose guard turns it into an IllegalArgumentException before control returns to Java.
GraphicsContext* gcOf(jint handle) { return handles::get<GraphicsContext>(handle); }

// Tells apart two reasons for having no elements: Java passed null, which is the caller's error
// (code 3, IllegalArgumentException), or the elements of a real array could not be obtained, which
// the guard reports as OutOfMemoryError.
template<class Elements> void requireArray(const Elements& elements)
{
    if (elements.isNull()) throw GfxException(3, "null array");
    if (elements.failed()) throw std::bad_alloc();
}

// An output array: the operation writes `needed` ints into a zeroed buffer of the array's
// length, which is copied back whole. A shorter array is refused before anything is written.
template<class F> void intoArray(JNIEnv* env, jintArray array, jsize needed, F&& fill)
{
    // Tested before the length is asked for, because JNI's GetArrayLength does not accept null.
    if (!array) throw GfxException(3, "null array");
    const jsize length = env->GetArrayLength(array);
    // With needed = 4, an array of 3 ends here as an ArrayIndexOutOfBoundsException with an empty
    // text, while one of 6 passes.
    if (length < needed) throw GfxException(6, "");
    // The buffer starts at zero and not with Java's values, so fill cannot read what the array
    // held, and elements past those it writes come back as 0: an array of 6 with 4 results ends in
    // two zeros.
    std::vector<jint> buffer(size_t(length), 0);
    // jint is not the same type as int on every platform (on Windows it is a long of the same 32
    // bits), hence the cast.
    fill(reinterpret_cast<int*>(buffer.data()));
    // Reached only when fill returns normally: if it throws, Java's array keeps its old contents.
    // The region is exactly the array's length, so this call cannot go out of bounds.
    env->SetIntArrayRegion(array, 0, length, buffer.data());
}

// The x, y pairs of a points array, read in place for one drawing call.
template<class F> void withPoints(JNIEnv* env, jintArray points, F&& draw)
{
    // JNI_ABORT because the points are only read: nothing needs copying back on release. The
    // release happens when p leaves scope, also when draw throws, so draw must not keep the
    // pointer.
    IntElements p(env, points, JNI_ABORT);
    requireArray(p);
    // The count is in ints, not in points: a triangle arrives as 6.
    draw(reinterpret_cast<int*>(p.data()), int(p.size()));
}

// Lends the font behind the handle and gives 0 no special meaning; a caller that wants a default
// font for 0 has to test for it first, as graphicsContext_getFontMetricsData does.
QFont* fontOf(jint handle) { return handles::get<QFont>(handle); }

// Gets the length of an array of any element type for the drawRGB natives. They call it before
// they take the pixels, since it makes a JNI call that is forbidden while a critical array is
// held, and since it refuses null before the elements are asked for.
jsize lengthOf(JNIEnv* env, jarray array)
{
    if (!array) throw GfxException(3, "null array");
    return env->GetArrayLength(array);
}

} // namespace

extern "C" {

// ---- graphics context: life cycle ----

JNIEXPORT jint GFX_NATIVE(graphicsContext_init)(JNIEnv* env, jclass, jint bufferFlushTarget)
{
    // The new context is known to Java only by the handle returned here, which
    // graphicsContext_dispose later takes back. When creation fails Java sees 0 together with a
    // pending exception.
    return graphics(env, [&] {
        return handles::adopt(GraphicsFactory::createGraphicsContext(bufferFlushTarget));
    });
}

// Uses the release guard, so a context can still be freed after the application has ended, when
// the other natives of a context are refused. The object is ended through its own dispose(), not
// by delete here.
JNIEXPORT void GFX_NATIVE(graphicsContext_dispose)(JNIEnv* env, jclass, jint handle)
{ graphicsRelease(env, [&] { handles::take<GraphicsContext>(handle)->dispose(); }); }

// The target crosses as a plain number with its type beside it; it is not looked up here, unlike
// the buffer in render. A binding to a widget lasts no longer than that widget's paint event,
// after which the hook in gfxframe.cpp releases it.
JNIEXPORT void GFX_NATIVE(graphicsContext_bindTarget)(JNIEnv* env, jclass, jint handle, jint target, jint type)
{ graphics(env, [&] { gcOf(handle)->bindTarget(target, TTargetType(type)); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_releaseTarget)(JNIEnv* env, jclass, jint handle)
{ graphics(env, [&] { gcOf(handle)->releaseTarget(); }); }

// Both handles are looked up before render is entered, so a bad one of either kind draws nothing.
// The buffer is only lent and stays Java's to dispose.
JNIEXPORT void GFX_NATIVE(graphicsContext_render)(JNIEnv* env, jclass, jint handle, jint buffer)
{ graphics(env, [&] { gcOf(handle)->render(handles::get<Buffer>(buffer)); }); }

// The surface gets a handle of its own, separate from the context's, and Java gives it back
// through windowsurface_dispose.
JNIEXPORT jint GFX_NATIVE(graphicsContext_get_windowsurface)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return handles::adopt(gcOf(handle)->getWindowSurface()); }); }

// ---- graphics context: drawing ----

JNIEXPORT void GFX_NATIVE(graphicsContext_copyArea__IIII)(JNIEnv* env, jclass, jint handle, jint image, jint x, jint y)
{ graphics(env, [&] { gcOf(handle)->copyArea(handles::get<Image>(image), x, y); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_copyArea__IIIIIII)(JNIEnv* env, jclass, jint handle, jint srcX,
    jint srcY, jint width, jint height, jint destX, jint destY)
{ graphics(env, [&] { gcOf(handle)->copyArea(srcX, srcY, width, height, destX, destY); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_drawArc)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height, jint startAngle, jint arcAngle)
{ graphics(env, [&] { gcOf(handle)->drawArc(x, y, width, height, startAngle, arcAngle); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_drawEllipse)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height)
{ graphics(env, [&] { gcOf(handle)->drawEllipse(x, y, width, height); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_drawFocus)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height)
{ graphics(env, [&] { gcOf(handle)->drawFocus(x, y, width, height); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_drawImage__IIIIIIIIII)(JNIEnv* env, jclass, jint handle,
    jint image, jint x, jint y, jint width, jint height, jint srcX, jint srcY, jint srcWidth, jint srcHeight)
{
    graphics(env, [&] {
        gcOf(handle)->drawImage(handles::get<Image>(image), x, y, width, height, srcX, srcY, srcWidth, srcHeight);
    });
}

// The short overload shares the long one's drawing call: the source starts at 0, 0, and -1 marks
// the target and source sizes as not given.
JNIEXPORT void GFX_NATIVE(graphicsContext_drawImage__IIII)(JNIEnv* env, jclass, jint handle, jint image, jint x, jint y)
{ graphics(env, [&] { gcOf(handle)->drawImage(handles::get<Image>(image), x, y, -1, -1, 0, 0, -1, -1); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_drawLine)(JNIEnv* env, jclass, jint handle, jint x1, jint y1,
    jint x2, jint y2)
{ graphics(env, [&] { gcOf(handle)->drawLine(x1, y1, x2, y2); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_drawPoint)(JNIEnv* env, jclass, jint handle, jint x, jint y)
{ graphics(env, [&] { gcOf(handle)->drawPoint(x, y); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_drawPolygon)(JNIEnv* env, jclass, jint handle, jintArray points)
{
    graphics(env, [&] {
        // The context is looked up before the array is touched, so a bad handle is reported even
        // when the points are null as well.
        GraphicsContext* gc = gcOf(handle);
        withPoints(env, points, [&](int* p, int n) { gc->drawPolygon(p, n); });
    });
}

JNIEXPORT void GFX_NATIVE(graphicsContext_drawPolyline)(JNIEnv* env, jclass, jint handle, jintArray points)
{
    graphics(env, [&] {
        GraphicsContext* gc = gcOf(handle);
        withPoints(env, points, [&](int* p, int n) { gc->drawPolyline(p, n); });
    });
}

JNIEXPORT void GFX_NATIVE(graphicsContext_fillPolygon)(JNIEnv* env, jclass, jint handle, jintArray points)
{
    graphics(env, [&] {
        GraphicsContext* gc = gcOf(handle);
        withPoints(env, points, [&](int* p, int n) { gc->fillPolygon(p, n); });
    });
}

JNIEXPORT void GFX_NATIVE(graphicsContext_drawRect)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height)
{ graphics(env, [&] { gcOf(handle)->drawRect(x, y, width, height); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_drawRoundRect)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height, jint arcWidth, jint arcHeight)
{ graphics(env, [&] { gcOf(handle)->drawRoundRect(x, y, width, height, arcWidth, arcHeight); }); }

// In the exported name _3 is JNI's escape for the [ of an array type, so _3I is an int array and Z
// is the boolean.
JNIEXPORT void GFX_NATIVE(graphicsContext_drawRGB__I_3IIIIIIIZI)(JNIEnv* env, jclass, jint handle,
    jintArray rgbData, jint offset, jint scanlength, jint x, jint y, jint width, jint height,
    jboolean processAlpha, jint manipulation)
{
    graphics(env, [&] {
        GraphicsContext* gc = gcOf(handle);
        // Has to stay above the critical get, both for the null check and because no JNI call may
        // follow until the data is released.
        const jsize length = lengthOf(env, rgbData);
        // From here to the end of the body no other JNI call is allowed, so drawRGB must not call
        // back into Java. If it throws, unwinding releases the array before the guard's catch
        // block makes its own JNI calls to raise the Java exception.
        const IntElements data(env, rgbData, Critical{});
        // The element count goes along because the bare pointer does not carry it, while offset
        // and scanlength come unchecked from Java.
        gc->drawRGB(data.dataAs<int>(), length, offset, scanlength, x, y, width, height, processAlpha,
                    manipulation);
    });
}

JNIEXPORT void GFX_NATIVE(graphicsContext_drawRGB__I_3B_3BIIIIIIII)(JNIEnv* env, jclass, jint handle,
    jbyteArray rgbData, jbyteArray transparencyMask, jint offset, jint scanlength, jint x, jint y,
    jint width, jint height, jint manipulation, jint format)
{
    graphics(env, [&] {
        GraphicsContext* gc = gcOf(handle);
        // Counts bytes, not pixels; how many bytes make up a pixel is for drawRGB to settle from
        // the format.
        const jsize length = lengthOf(env, rgbData);
        // the mask first: no JNI call may come between the data's critical get and release
        const ByteElements mask(env, transparencyMask, JNI_ABORT);   // may be null: no mask
        // Declared after the mask for the way out as well: locals are destroyed in reverse order,
        // so the critical data is released first and the mask's own release, another JNI call,
        // comes after it. Swapping the two lines would break both ends.
        const ByteElements data(env, rgbData, Critical{});
        // The mask's size is passed separately from length, since the two arrays are independent
        // and may differ.
        gc->drawRGB(data.dataAs<char>(), mask.dataAs<char>(), length, offset, scanlength, x, y, width, height,
                    manipulation, format, mask.size());
    });
}

JNIEXPORT void GFX_NATIVE(graphicsContext_drawRGB__I_3SIIIIIIZII)(JNIEnv* env, jclass, jint handle,
    jshortArray rgbData, jint offset, jint scanlength, jint x, jint y, jint width, jint height,
    jboolean processAlpha, jint manipulation, jint format)
{
    graphics(env, [&] {
        GraphicsContext* gc = gcOf(handle);
        // Counts 16-bit elements, not bytes, in keeping with the short pointer passed below.
        const jsize length = lengthOf(env, rgbData);
        const ShortElements data(env, rgbData, Critical{});
        gc->drawRGB(data.dataAs<short>(), length, offset, scanlength, x, y, width, height, processAlpha,
                    manipulation, format);
    });
}

JNIEXPORT void GFX_NATIVE(graphicsContext_drawString)(JNIEnv* env, jclass, jint handle, jstring text,
    jint x, jint y, jint width, jint height, jint alignments, jint flags, jboolean isTransparent)
{
    graphics(env, [&] {
        GraphicsContext* gc = gcOf(handle);
        StringChars chars(env, text);
        // The length goes with the pointer, as JNI does not promise a terminator after a string's
        // characters. It counts UTF-16 units, so a character outside the basic plane counts as 2.
        gc->drawString(chars.data(), x, y, width, height, chars.length(), alignments, flags, isTransparent);
    });
}

JNIEXPORT void GFX_NATIVE(graphicsContext_fillArc)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height, jint startAngle, jint arcAngle)
{ graphics(env, [&] { gcOf(handle)->fillArc(x, y, width, height, startAngle, arcAngle); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_fillEllipse)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height)
{ graphics(env, [&] { gcOf(handle)->fillEllipse(x, y, width, height); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_fillGradientRect)(JNIEnv* env, jclass, jint handle, jint x,
    jint y, jint width, jint height, jboolean vertical, jboolean swapColors)
{ graphics(env, [&] { gcOf(handle)->fillGradientRect(x, y, width, height, vertical, swapColors); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_fillRect)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height)
{ graphics(env, [&] { gcOf(handle)->fillRect(x, y, width, height); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_fillRoundRect)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height, jint arcWidth, jint arcHeight)
{ graphics(env, [&] { gcOf(handle)->fillRoundRect(x, y, width, height, arcWidth, arcHeight); }); }

// ---- graphics context: text ----

JNIEXPORT jint GFX_NATIVE(graphicsContext_getCharacterWidth)(JNIEnv* env, jclass, jint handle, jchar ch,
    jboolean isAdvanced)
{ return graphics(env, [&] { return gcOf(handle)->getCharacterWidth(ch, isAdvanced); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_getFontMetricsData)(JNIEnv* env, jclass, jint handle,
    jintArray data, jint fontHandle)
{
    graphics(env, [&] {
        GraphicsContext* gc = gcOf(handle);
        // Font handle 0 means Qt's default application font, not the font last set on this
        // context. A real font is copied, so the measuring works on a value of its own.
        const QFont font = fontHandle ? *fontOf(fontHandle) : QFont();
        intoArray(env, data, 5, [&](int* out) { gc->getFontMetricsData(out, font); });
    });
}

JNIEXPORT void GFX_NATIVE(graphicsContext_getTextBoundingBox)(JNIEnv* env, jclass, jint handle,
    jintArray rect, jstring text, jint alignments, jint flags, jint rectX, jint rectY, jint rectWidth,
    jint rectHeight)
{
    graphics(env, [&] {
        GraphicsContext* gc = gcOf(handle);
        StringChars chars(env, text);
        // The rect array is output only: the rectangle to lay the text out in comes from the four
        // separate ints, and whatever Java left in the array is not read.
        intoArray(env, rect, 4, [&](int* out) {
            gc->getTextBoundingBox(out, chars.data(), chars.length(), alignments, flags, rectX, rectY,
                                   rectWidth, rectHeight);
        });
    });
}

// ---- graphics context: state ----

JNIEXPORT void GFX_NATIVE(graphicsContext_getClip)(JNIEnv* env, jclass, jint handle, jintArray rect)
{
    graphics(env, [&] {
        GraphicsContext* gc = gcOf(handle);
        intoArray(env, rect, 4, [&](int* out) { gc->getClip(out); });
    });
}

JNIEXPORT void GFX_NATIVE(graphicsContext_setClip)(JNIEnv* env, jclass, jint handle, jint x, jint y,
    jint width, jint height, jboolean intersects)
{ graphics(env, [&] { gcOf(handle)->setClip(x, y, width, height, intersects); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_cancelClipping)(JNIEnv* env, jclass, jint handle)
{ graphics(env, [&] { gcOf(handle)->cancelClipping(); }); }

// The cast makes the body's result type jboolean, which is also the type of the value returned on
// failure. So false means either no clipping or a pending exception.
JNIEXPORT jboolean GFX_NATIVE(graphicsContext_hasClipping)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return jboolean(gcOf(handle)->hasClipping()); }); }

// Hands on the number itself without looking the font up here, so the meaning of 0 and of a bad
// handle is decided by the context's setFont.
JNIEXPORT void GFX_NATIVE(graphicsContext_setFont)(JNIEnv* env, jclass, jint handle, jint fontHandle)
{ graphics(env, [&] { gcOf(handle)->setFont(fontHandle); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_setForegroundColor)(JNIEnv* env, jclass, jint handle, jint argb,
    jboolean updateAlpha)
{ graphics(env, [&] { gcOf(handle)->setForegroundColor(argb, updateAlpha); }); }

// A failure returns 0, which is also a valid colour (fully transparent black), so only the pending
// exception tells the two apart. The same holds for the other int getters where 0 is a possible
// value.
JNIEXPORT jint GFX_NATIVE(graphicsContext_getForegroundColor)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return gcOf(handle)->getForegroundColor(); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_setForegroundAlpha)(JNIEnv* env, jclass, jint handle, jint alpha)
{ graphics(env, [&] { gcOf(handle)->setForegroundAlpha(alpha); }); }

JNIEXPORT jint GFX_NATIVE(graphicsContext_getForegroundAlpha)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return gcOf(handle)->getForegroundAlpha(); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_setBackgroundColor)(JNIEnv* env, jclass, jint handle, jint argb,
    jboolean updateAlpha)
{ graphics(env, [&] { gcOf(handle)->setBackgroundColor(argb, updateAlpha); }); }

JNIEXPORT jint GFX_NATIVE(graphicsContext_getBackgroundColor)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return gcOf(handle)->getBackgroundColor(); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_setBackgroundAlpha)(JNIEnv* env, jclass, jint handle, jint alpha)
{ graphics(env, [&] { gcOf(handle)->setBackgroundAlpha(alpha); }); }

JNIEXPORT jint GFX_NATIVE(graphicsContext_getBackgroundAlpha)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return gcOf(handle)->getBackgroundAlpha(); }); }

// The cast translates nothing, so the Java constants and the enum's values have to stay
// numerically equal. The same goes for the stroke styles and the target types.
JNIEXPORT void GFX_NATIVE(graphicsContext_setBlendingMode)(JNIEnv* env, jclass, jint handle, jint mode)
{ graphics(env, [&] { gcOf(handle)->setBlendingMode(TBlendingMode(mode)); }); }

JNIEXPORT jint GFX_NATIVE(graphicsContext_getBlendingMode)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return gcOf(handle)->getBlendingMode(); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_setStrokeStyle)(JNIEnv* env, jclass, jint handle, jint style)
{ graphics(env, [&] { gcOf(handle)->setStrokeStyle(TStrokeStyle(style)); }); }

JNIEXPORT jint GFX_NATIVE(graphicsContext_getStrokeStyle)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return gcOf(handle)->getStrokeStyle(); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_setStrokeWidth)(JNIEnv* env, jclass, jint handle, jint width)
{ graphics(env, [&] { gcOf(handle)->setStrokeWidth(width); }); }

JNIEXPORT jint GFX_NATIVE(graphicsContext_getStrokeWidth)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return gcOf(handle)->getStrokeWidth(); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_translate)(JNIEnv* env, jclass, jint handle, jint x, jint y)
{ graphics(env, [&] { gcOf(handle)->translate(x, y); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_scale)(JNIEnv* env, jclass, jint handle, jint x, jint y)
{ graphics(env, [&] { gcOf(handle)->scale(x, y); }); }

JNIEXPORT void GFX_NATIVE(graphicsContext_resetTransform)(JNIEnv* env, jclass, jint handle)
{ graphics(env, [&] { gcOf(handle)->resetTransform(); }); }

JNIEXPORT jint GFX_NATIVE(graphicsContext_getTranslateX)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return gcOf(handle)->getTranslateX(); }); }

JNIEXPORT jint GFX_NATIVE(graphicsContext_getTranslateY)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return gcOf(handle)->getTranslateY(); }); }

// Writes the bound image as a BMP file at the path Java gives: that is what the method is for.
JNIEXPORT jint GFX_NATIVE(graphicsContext_saveSurfaceasImage)(JNIEnv* env, jclass, jint handle, jstring path)
{
    return graphics(env, [&] {
        // Comes before the path test, so a bad handle raises its exception even when the path is
        // null.
        GraphicsContext* gc = gcOf(handle);
        // A null path is answered with 0 and no exception, unlike a null array. Both returns must
        // keep the type int, as the lambda's result type is deduced from them.
        if (!path) return 0;
        StringChars chars(env, path);
        return gc->saveSurfaceasImage(chars.data(), chars.length());
    });
}

// ---- font utilities ----

JNIEXPORT jint GFX_NATIVE(fontUtils_getAscent)(JNIEnv* env, jclass, jint fontHandle)
{ return graphics(env, [&] { return QFontMetrics(*fontOf(fontHandle)).ascent(); }); }

// The font utilities need no context: the metrics are made for the font alone, so they do not
// follow the resolution of whatever device a context is bound to.
JNIEXPORT jint GFX_NATIVE(fontUtils_getDescent)(JNIEnv* env, jclass, jint fontHandle)
{ return graphics(env, [&] { return QFontMetrics(*fontOf(fontHandle)).descent(); }); }

JNIEXPORT jint GFX_NATIVE(fontUtils_getStringWidth)(JNIEnv* env, jclass, jint fontHandle, jstring text)
{
    return graphics(env, [&] {
        const QFontMetrics metrics(*fontOf(fontHandle));
        // This is the advance, the distance to where following text would start, and not the width
        // of the ink; it can differ from the width fontUtils_getBoundingRect gives for the same
        // text.
        return metrics.horizontalAdvance(JniUtils::JavaStringToQString(env, text));
    });
}

JNIEXPORT void GFX_NATIVE(fontUtils_getBoundingRect)(JNIEnv* env, jclass, jint fontHandle, jintArray rect,
    jstring text)
{
    graphics(env, [&] {
        const QFontMetrics metrics(*fontOf(fontHandle));
        // The rectangle is relative to the start of the baseline, so y is normally negative: y =
        // -10 with height 13 covers the rows from -10 to 2. A caller placing text by its top edge
        // has to subtract y.
        const QRect bounds = metrics.boundingRect(JniUtils::JavaStringToQString(env, text));
        intoArray(env, rect, 4, [&](int* out) {
            out[0] = bounds.x();
            out[1] = bounds.y();
            // Width and height are sent rather than QRect's right() and bottom(), which are one
            // less than x + width and y + height.
            out[2] = bounds.width();
            out[3] = bounds.height();
        });
    });
}

// ---- window surface ----

JNIEXPORT jint GFX_NATIVE(windowsurface_getType)(JNIEnv* env, jclass, jint handle)
{ return graphics(env, [&] { return handles::get<WindowSurface>(handle)->getType(); }); }

// Ends a surface that graphicsContext_get_windowsurface handed out. Like the context's dispose it
// is admitted after the application has ended, while windowsurface_getType is not.
JNIEXPORT void GFX_NATIVE(windowsurface_dispose)(JNIEnv* env, jclass, jint handle)
{ graphicsRelease(env, [&] { handles::take<WindowSurface>(handle)->dispose(); }); }

} // extern "C"
