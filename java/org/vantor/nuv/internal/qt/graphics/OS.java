package org.vantor.nuv.internal.qt.graphics;

/**
 * The native methods of the graphics layer. Failures arrive as Java exceptions of the class
 * the layer's error code selects.
 */
public final class OS {
    private OS() {}

    static {
        System.loadLibrary("arvel-qt");
    }

    // ---- graphics context ----
    public static final native int graphicsContext_init(int bufferFlushTarget);
    public static final native void graphicsContext_dispose(int handle);
    public static final native void graphicsContext_bindTarget(int handle, int target, int type);
    public static final native void graphicsContext_releaseTarget(int handle);
    public static final native void graphicsContext_render(int handle, int bufferHandle);
    public static final native int graphicsContext_get_windowsurface(int handle);
    public static final native void graphicsContext_copyArea(int handle, int imageHandle, int x, int y);
    public static final native void graphicsContext_copyArea(int handle, int srcX, int srcY, int width, int height, int destX, int destY);
    public static final native void graphicsContext_drawArc(int handle, int x, int y, int width, int height, int startAngle, int arcAngle);
    public static final native void graphicsContext_drawEllipse(int handle, int x, int y, int width, int height);
    public static final native void graphicsContext_drawFocus(int handle, int x, int y, int width, int height);
    public static final native void graphicsContext_drawImage(int handle, int imageHandle, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
    public static final native void graphicsContext_drawImage(int handle, int imageHandle, int x, int y);
    public static final native void graphicsContext_drawLine(int handle, int x1, int y1, int x2, int y2);
    public static final native void graphicsContext_drawPoint(int handle, int x, int y);
    public static final native void graphicsContext_drawPolygon(int handle, int[] points);
    public static final native void graphicsContext_drawPolyline(int handle, int[] points);
    public static final native void graphicsContext_fillPolygon(int handle, int[] points);
    public static final native void graphicsContext_drawRect(int handle, int x, int y, int width, int height);
    public static final native void graphicsContext_drawRoundRect(int handle, int x, int y, int width, int height, int arcWidth, int arcHeight);
    public static final native void graphicsContext_drawRGB(int handle, int[] rgbData, int offset, int scanlength, int x, int y, int width, int height, boolean processAlpha, int manipulation);
    public static final native void graphicsContext_drawRGB(int handle, byte[] rgbData, byte[] transparencyMask, int offset, int scanlength, int x, int y, int width, int height, int manipulation, int format);
    public static final native void graphicsContext_drawRGB(int handle, short[] rgbData, int offset, int scanlength, int x, int y, int width, int height, boolean processAlpha, int manipulation, int format);
    public static final native void graphicsContext_drawString(int handle, String text, int x, int y, int width, int height, int alignments, int flags, boolean isTransparent);
    public static final native void graphicsContext_fillArc(int handle, int x, int y, int width, int height, int startAngle, int arcAngle);
    public static final native void graphicsContext_fillEllipse(int handle, int x, int y, int width, int height);
    public static final native void graphicsContext_fillGradientRect(int handle, int x, int y, int width, int height, boolean vertical, boolean swapColors);
    public static final native void graphicsContext_fillRect(int handle, int x, int y, int width, int height);
    public static final native void graphicsContext_fillRoundRect(int handle, int x, int y, int width, int height, int arcWidth, int arcHeight);
    public static final native int graphicsContext_getCharacterWidth(int handle, char ch, boolean isAdvanced);
    public static final native void graphicsContext_getFontMetricsData(int handle, int[] data, int fontHandle);
    public static final native void graphicsContext_getTextBoundingBox(int handle, int[] rect, String text, int alignments, int flags, int rectX, int rectY, int rectWidth, int rectHeight);
    public static final native void graphicsContext_getClip(int handle, int[] rect);
    public static final native void graphicsContext_setClip(int handle, int x, int y, int width, int height, boolean intersects);
    public static final native void graphicsContext_cancelClipping(int handle);
    public static final native boolean graphicsContext_hasClipping(int handle);
    public static final native void graphicsContext_setFont(int handle, int fontHandle);
    public static final native void graphicsContext_setForegroundColor(int handle, int argb, boolean updateAlpha);
    public static final native int graphicsContext_getForegroundColor(int handle);
    public static final native void graphicsContext_setForegroundAlpha(int handle, int alpha);
    public static final native int graphicsContext_getForegroundAlpha(int handle);
    public static final native void graphicsContext_setBackgroundColor(int handle, int argb, boolean updateAlpha);
    public static final native int graphicsContext_getBackgroundColor(int handle);
    public static final native void graphicsContext_setBackgroundAlpha(int handle, int alpha);
    public static final native int graphicsContext_getBackgroundAlpha(int handle);
    public static final native void graphicsContext_setBlendingMode(int handle, int mode);
    public static final native int graphicsContext_getBlendingMode(int handle);
    public static final native void graphicsContext_setStrokeStyle(int handle, int style);
    public static final native int graphicsContext_getStrokeStyle(int handle);
    public static final native void graphicsContext_setStrokeWidth(int handle, int width);
    public static final native int graphicsContext_getStrokeWidth(int handle);
    public static final native void graphicsContext_translate(int handle, int x, int y);
    public static final native void graphicsContext_scale(int handle, int x, int y);
    public static final native void graphicsContext_resetTransform(int handle);
    public static final native int graphicsContext_getTranslateX(int handle);
    public static final native int graphicsContext_getTranslateY(int handle);
    public static final native int graphicsContext_saveSurfaceasImage(int handle, String path);

    // ---- font utilities ----
    public static final native int fontUtils_getAscent(int fontHandle);
    public static final native int fontUtils_getDescent(int fontHandle);
    public static final native int fontUtils_getStringWidth(int fontHandle, String text);
    public static final native void fontUtils_getBoundingRect(int fontHandle, int[] rect, String text);

    // ---- images ----
    public static final native int image_create(int width, int height, int fillColor);
    public static final native int image_create(int imageHandle, int x, int y, int width, int height);
    public static final native int image_create(int[] argb, int width, int height, boolean hasAlpha);
    public static final native int image_create(org.vantor.nuv.graphics.ImageData imageData);
    public static final native void image_dispose(int handle);
    public static final native int image_getWidth(int handle);
    public static final native int image_getHeight(int handle);
    public static final native int image_getFormat(int handle);
    public static final native int image_getPixmapHandle(int handle);
    public static final native void image_transform(int handle, int transform);
    public static final native org.vantor.nuv.graphics.ImageData image_getImageData(int handle);
    public static final native void image_getRGB(int handle, int[] argb, int offset, int scanlength, int x, int y,
                                                 int width, int height);
    public static final native void image_getRGB(int handle, byte[] data, byte[] mask, int offset, int scanlength,
                                                 int x, int y, int width, int height, int format);
    public static final native void image_getRGB(int handle, short[] data, int offset, int scanlength, int x, int y,
                                                 int width, int height, int format);

    // ---- image loader ----
    public static final native int imageLoader_init();
    public static final native void imageLoader_beginStream(int handle, int bufferSize);
    public static final native void imageLoader_append(int handle, int length, int offset, byte[] data);
    public static final native int imageLoader_endStream(int handle);
    public static final native void imageLoader_dispose(int handle);

    // ---- command buffer ----
    public static final native int buffer_init();
    public static final native void buffer_dispose(int handle);
    public static final native void buffer_getInvalidRect(int handle, int[] rect);

    // ---- window surface ----
    public static final native int windowsurface_getType(int handle);
    public static final native void windowsurface_dispose(int handle);
}
