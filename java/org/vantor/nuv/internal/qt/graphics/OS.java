package org.vantor.nuv.internal.qt.graphics;

/**
 * The native methods of the graphics layer. Failures arrive as Java exceptions of the class
 * the layer's error code selects.
 *
 * <p>A stale handle, a handle of another kind or 0 where an object is needed throws
 * {@link IllegalArgumentException}; an array too short for the offsets and sizes given throws
 * {@link ArrayIndexOutOfBoundsException} before anything is read or written; a failed
 * allocation throws {@link OutOfMemoryError}; undecodable image bytes throw
 * {@link java.io.IOException}; disposing of an object that a graphics context still draws on
 * throws {@link IllegalStateException}. Java owns every context, image, loader, buffer and
 * window surface it creates and frees each with the family's {@code dispose}.
 *
 * <p>Every method runs on the toolkit's UI thread, the one that made the application, while the
 * application exists: a call from another thread throws {@link IllegalStateException} ("Not the
 * UI thread"), one without an application the same ("No application"), before it touches any
 * object. The {@code dispose} methods still work after the application went, on its thread.
 */
public final class OS {
    private OS() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    // ---- graphics context (graphics/gfxos.cpp) ----
    /**
     * Creates a graphics context; {@code bufferFlushTarget} is the widget that recorded buffers are
     * flushed to, or {@code 0}.
     * Java owns the new object and frees it with {@link #graphicsContext_dispose}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_init(int bufferFlushTarget);
    /**
     * Releases the context's target and deletes the context.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_dispose(int handle);
    /**
     * Binds the context to {@code target} for drawing: an image, a widget, a command buffer or a
     * window surface, as {@code type} says.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_bindTarget(int handle, int target, int type);
    /**
     * Ends drawing on the bound target and unbinds it.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_releaseTarget(int handle);
    /**
     * Replays the drawing recorded in the command buffer {@code bufferHandle} on the bound target.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_render(int handle, int bufferHandle);
    /**
     * Returns a new handle of the window surface of the bound widget, or {@code 0} when the target
     * is no window.
     * Java owns the surface and frees it with {@link #windowsurface_dispose}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_get_windowsurface(int handle);
    /**
     * Copies the area of the bound target at (x, y) of the image's size into the image.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_copyArea(int handle, int imageHandle, int x, int y);
    /**
     * Copies the rectangle (srcX, srcY, width, height) of the bound target to (destX, destY).
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_copyArea(int handle, int srcX, int srcY, int width, int height, int destX, int destY);
    /**
     * Draws the outline of an arc of the ellipse in the given rectangle, from {@code startAngle}
     * over {@code arcAngle} degrees.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawArc(int handle, int x, int y, int width, int height, int startAngle, int arcAngle);
    /**
     * Draws the outline of the ellipse in the given rectangle.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawEllipse(int handle, int x, int y, int width, int height);
    /**
     * Draws a focus rectangle of the style at the given rectangle.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawFocus(int handle, int x, int y, int width, int height);
    /**
     * Draws the source rectangle of the image scaled into the rectangle (x, y, width, height); -1
     * sizes mean the image's own.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawImage(int handle, int imageHandle, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
    /**
     * Draws the whole image at (x, y) at its own size.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawImage(int handle, int imageHandle, int x, int y);
    /**
     * Draws a line from (x1, y1) to (x2, y2) with the foreground colour and the stroke.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawLine(int handle, int x1, int y1, int x2, int y2);
    /**
     * Draws one point at (x, y) with the foreground colour.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawPoint(int handle, int x, int y);
    /**
     * Draws the outline of the polygon whose x, y pairs are {@code points}.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawPolygon(int handle, int[] points);
    /**
     * Draws the connected lines through the x, y pairs of {@code points}.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawPolyline(int handle, int[] points);
    /**
     * Fills the polygon whose x, y pairs are {@code points}.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_fillPolygon(int handle, int[] points);
    /**
     * Draws the outline of the rectangle with the foreground colour and the stroke.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawRect(int handle, int x, int y, int width, int height);
    /**
     * Draws the outline of a rectangle with rounded corners of arcWidth x arcHeight.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawRoundRect(int handle, int x, int y, int width, int height, int arcWidth, int arcHeight);
    /**
     * Draws the width x height region of ARGB pixels at (x, y), from {@code offset} with {@code
     * scanlength} elements per row; alpha is used only when {@code processAlpha} is true.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawRGB(int handle, int[] rgbData, int offset, int scanlength, int x, int y, int width, int height, boolean processAlpha, int manipulation);
    /**
     * Draws the width x height region of a 1-bit-per-pixel image at (x, y): {@code rgbData} holds
     * the pixels and {@code transparencyMask} (may be null) the opaque ones, {@code offset} and
     * {@code scanlength} in pixels, {@code manipulation} a flip or rotation.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawRGB(int handle, byte[] rgbData, byte[] transparencyMask, int offset, int scanlength, int x, int y, int width, int height, int manipulation, int format);
    /**
     * Draws the width x height region of 16-bit pixels in the given {@code format} at (x, y), from
     * {@code offset} with {@code scanlength} elements per row; alpha is used only when {@code
     * processAlpha} is true.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawRGB(int handle, short[] rgbData, int offset, int scanlength, int x, int y, int width, int height, boolean processAlpha, int manipulation, int format);
    /**
     * Draws {@code text} in the rectangle with the alignment and text flags, over a filled
     * background unless {@code isTransparent}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_drawString(int handle, String text, int x, int y, int width, int height, int alignments, int flags, boolean isTransparent);
    /**
     * Fills the pie of the ellipse in the given rectangle from {@code startAngle} over {@code
     * arcAngle} degrees.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_fillArc(int handle, int x, int y, int width, int height, int startAngle, int arcAngle);
    /**
     * Fills the ellipse in the given rectangle.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_fillEllipse(int handle, int x, int y, int width, int height);
    /**
     * Fills the rectangle with a gradient between the foreground and background colours, vertical
     * or horizontal, the colours swapped when {@code swapColors} is true.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_fillGradientRect(int handle, int x, int y, int width, int height, boolean vertical, boolean swapColors);
    /**
     * Fills the rectangle with the background colour.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_fillRect(int handle, int x, int y, int width, int height);
    /**
     * Fills a rectangle with rounded corners of arcWidth x arcHeight.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_fillRoundRect(int handle, int x, int y, int width, int height, int arcWidth, int arcHeight);
    /**
     * Returns the width of the UTF-16 unit {@code ch} in the context's font: its advance when
     * {@code isAdvanced} is true, otherwise the width of its glyph's bounding box; {@code 0} when
     * the context has no target.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getCharacterWidth(int handle, char ch, boolean isAdvanced);
    /**
     * Writes ascent, average character width, descent, height and leading of the font {@code
     * fontHandle} into {@code data} (the application's default font when it is 0); needs 5
     * elements.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_getFontMetricsData(int handle, int[] data, int fontHandle);
    /**
     * Writes x, y, width and height of the box that {@code text} would occupy with these alignments
     * and flags into {@code rect}; needs 4 elements.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_getTextBoundingBox(int handle, int[] rect, String text, int alignments, int flags, int rectX, int rectY, int rectWidth, int rectHeight);
    /**
     * Writes the clip rectangle as x, y, width, height into {@code rect}; needs 4 elements.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_getClip(int handle, int[] rect);
    /**
     * Sets the clip rectangle (x, y, width, height), replacing any earlier clip.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_setClip(int handle, int x, int y, int width, int height, boolean intersects);
    /**
     * Calls {@code cancelClipping()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_cancelClipping(int handle);
    /**
     * Returns {@code hasClipping()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code false} then.
     */
    public static final native boolean graphicsContext_hasClipping(int handle);
    /**
     * Draws text from now on with the {@code QFont} of {@code fontHandle}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_setFont(int handle, int fontHandle);
    /**
     * Calls {@code setForegroundColor(argb, updateAlpha)}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_setForegroundColor(int handle, int argb, boolean updateAlpha);
    /**
     * Returns {@code getForegroundColor()} (ARGB).
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getForegroundColor(int handle);
    /**
     * Calls {@code setForegroundAlpha(alpha)}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_setForegroundAlpha(int handle, int alpha);
    /**
     * Returns {@code getForegroundAlpha()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getForegroundAlpha(int handle);
    /**
     * Calls {@code setBackgroundColor(argb, updateAlpha)}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_setBackgroundColor(int handle, int argb, boolean updateAlpha);
    /**
     * Returns {@code getBackgroundColor()} (ARGB).
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getBackgroundColor(int handle);
    /**
     * Calls {@code setBackgroundAlpha(alpha)}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_setBackgroundAlpha(int handle, int alpha);
    /**
     * Returns {@code getBackgroundAlpha()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getBackgroundAlpha(int handle);
    /**
     * Calls {@code setBlendingMode(mode)} ({@code TBlendingMode}).
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_setBlendingMode(int handle, int mode);
    /**
     * Returns {@code getBlendingMode()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getBlendingMode(int handle);
    /**
     * Calls {@code setStrokeStyle(style)} ({@code TStrokeStyle}).
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_setStrokeStyle(int handle, int style);
    /**
     * Returns {@code getStrokeStyle()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getStrokeStyle(int handle);
    /**
     * Calls {@code setStrokeWidth(width)}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_setStrokeWidth(int handle, int width);
    /**
     * Returns {@code getStrokeWidth()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getStrokeWidth(int handle);
    /**
     * Calls {@code translate(x, y)}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_translate(int handle, int x, int y);
    /**
     * Calls {@code scale(x, y)}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_scale(int handle, int x, int y);
    /**
     * Calls {@code resetTransform()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void graphicsContext_resetTransform(int handle);
    /**
     * Returns {@code getTranslateX()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getTranslateX(int handle);
    /**
     * Returns {@code getTranslateY()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_getTranslateY(int handle);
    /**
     * Saves the bound image as a BMP file at {@code path}; returns 1 when saved, 0 when the save
     * failed, 2 when the target is no image.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int graphicsContext_saveSurfaceasImage(int handle, String path);

    // ---- font utilities (graphics/gfxos.cpp) ----
    /**
     * Returns the font's ascent.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int fontUtils_getAscent(int fontHandle);
    /**
     * Returns the font's descent.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int fontUtils_getDescent(int fontHandle);
    /**
     * Returns the advance width of the whole string in the font.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int fontUtils_getStringWidth(int fontHandle, String text);
    /**
     * Writes x, y, width and height of the bounding box of {@code str} in the font into {@code
     * rect}; needs 4 elements.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void fontUtils_getBoundingRect(int fontHandle, int[] rect, String text);

    // ---- images (graphics/imageos.cpp) ----
    /**
     * Creates an opaque width x height image filled with the RGB of {@code fillColor} (its alpha
     * byte is ignored).
     * Java owns the new object and frees it with {@link #image_dispose}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int image_create(int width, int height, int fillColor);
    /**
     * Creates an image from the rectangle (x, y, width, height) of another image.
     * Java owns the new object and frees it with {@link #image_dispose}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int image_create(int imageHandle, int x, int y, int width, int height);
    /**
     * Creates a width x height image from ARGB pixels, row by row; alpha is kept only when {@code
     * hasAlpha}.
     * Java owns the new object and frees it with {@link #image_dispose}.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int image_create(int[] argb, int width, int height, boolean hasAlpha);
    /**
     * Creates an image from an {@code ImageData} record (pixels, palette, alpha and mask).
     * Java owns the new object and frees it with {@link #image_dispose}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int image_create(org.vantor.nuv.graphics.ImageData imageData);
    /**
     * Deletes the image.
     * Throws {@code IllegalStateException} while the image is bound to a graphics context, {@code
     * IllegalArgumentException} for a bad handle.
     */
    public static final native void image_dispose(int handle);
    /**
     * Returns {@code getWidth()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int image_getWidth(int handle);
    /**
     * Returns {@code getHeight()}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int image_getHeight(int handle);
    /**
     * Returns the image's pixel format.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int image_getFormat(int handle);
    /**
     * Returns the handle of the image's {@code QPixmap}, usable as a pixmap handle by the toolkit
     * natives.
     * The pixmap belongs to the image and lives as long as it.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int image_getPixmapHandle(int handle);
    /**
     * Flips or rotates the image in place as {@code transform} says.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void image_transform(int handle, int transform);
    /**
     * Returns a new {@code ImageData} record with the image's pixels.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code null} then.
     */
    public static final native org.vantor.nuv.graphics.ImageData image_getImageData(int handle);
    /**
     * Reads the width x height pixels at (x, y) as ARGB into {@code argb} from {@code offset},
     * {@code scanlength} elements per row; the rest of the array is left as it was.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void image_getRGB(int handle, int[] argb, int offset, int scanlength, int x, int y,
                                                 int width, int height);
    /**
     * Reads the width x height pixels at (x, y) as 1-bit pixels into {@code data} and their opacity
     * into {@code mask} (may be null), from {@code offset} with {@code scanlength} per row.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void image_getRGB(int handle, byte[] data, byte[] mask, int offset, int scanlength,
                                                 int x, int y, int width, int height, int format);
    /**
     * Reads the width x height pixels at (x, y) as 16-bit pixels of {@code format} into {@code
     * data} from {@code offset}, {@code scanlength} elements per row.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void image_getRGB(int handle, short[] data, int offset, int scanlength, int x, int y,
                                                 int width, int height, int format);

    // ---- image loader (graphics/imageos.cpp) ----
    /**
     * Creates an image loader.
     * Java owns the new object and frees it with {@link #imageLoader_dispose}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int imageLoader_init();
    /**
     * Starts a stream of encoded image bytes, reserving {@code bufferSize} bytes.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void imageLoader_beginStream(int handle, int bufferSize);
    /**
     * Appends the first {@code length} bytes of {@code data}, {@code data[0 .. length)}, to the
     * stream. {@code offset} is not used: the bytes always come from the start of the array
     * (a caller may pass its position in the stream there). A null array appends nothing.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code
     * ArrayIndexOutOfBoundsException} when {@code length} is negative or longer than the array,
     * {@code OutOfMemoryError} when memory runs out (the bytes received so far are dropped).
     */
    public static final native void imageLoader_append(int handle, int length, int offset, byte[] data);
    /**
     * Decodes the bytes of the stream and returns the handle of the new image.
     * Java owns the new image and frees it with {@link #image_dispose}.
     * Throws {@code IOException} when the bytes are no image it can decode, {@code
     * IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when memory runs out;
     * returns {@code 0} then.
     */
    public static final native int imageLoader_endStream(int handle);
    /**
     * Deletes the loader.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void imageLoader_dispose(int handle);

    // ---- command buffer (graphics/imageos.cpp) ----
    /**
     * Creates a command buffer, which records drawing for a later {@link #graphicsContext_render}.
     * Java owns the new object and frees it with {@link #buffer_dispose}.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int buffer_init();
    /**
     * Deletes the command buffer.
     * Throws {@code IllegalStateException} while the buffer is bound to a graphics context, {@code
     * IllegalArgumentException} for a bad handle.
     */
    public static final native void buffer_dispose(int handle);
    /**
     * Writes the bounding rectangle of the recorded drawing as x, y, width, height into {@code
     * rect}; needs 4 elements.
     * Throws {@code IllegalArgumentException} for a bad handle or a null array, {@code
     * ArrayIndexOutOfBoundsException} when the array is too short, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void buffer_getInvalidRect(int handle, int[] rect);

    // ---- window surface (graphics/gfxos.cpp) ----
    /**
     * Returns the kind of the window surface.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out; returns {@code 0} then.
     */
    public static final native int windowsurface_getType(int handle);
    /**
     * Deletes the window surface; the handle is dead afterwards.
     * Throws {@code IllegalArgumentException} for a bad handle, {@code OutOfMemoryError} when
     * memory runs out.
     */
    public static final native void windowsurface_dispose(int handle);
}
