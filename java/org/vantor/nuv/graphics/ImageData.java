package org.vantor.nuv.graphics;

/** An image in device-independent form: its pixels, palette, transparency and frame data. */
public final class ImageData {
    /** The width in pixels. */
    public int width;
    /** The height in pixels. */
    public int height;
    /** Bits per pixel: 1, 2, 4, 8, 16, 24 or 32. */
    public int depth;
    /** The byte multiple each row of {@link #data} is padded to. */
    public int scanlinePad;
    /** The bytes of one row of {@link #data}, padding included. */
    public int bytesPerLine;
    /** The pixel value drawn transparent, or -1 for none. */
    public int transparentPixel;
    /** The byte multiple each row of {@link #maskData} is padded to. */
    public int maskPad;
    /** One alpha value for the whole image, or -1 for none. */
    public int alpha;
    /** The image file format the data came from. */
    public int type;
    /** The x offset of this frame within an animation. */
    public int x;
    /** The y offset of this frame within an animation. */
    public int y;
    /** What an animation does with this frame before the next one. */
    public int disposalMethod;
    /** The time to show this frame in an animation, in hundredths of a second. */
    public int delayTime;
    /** The pixels, row by row. */
    public byte[] data;
    /** One alpha byte per pixel, or null. */
    public byte[] alphaData;
    /** One bit per pixel, 1 for opaque, or null. */
    public byte[] maskData;
    /** The palette that gives the pixels their colours. */
    public PaletteData palette;

    /**
     * An image record; {@link #bytesPerLine} follows from the width, depth and pad.
     *
     * @param width the width in pixels
     * @param height the height in pixels
     * @param depth bits per pixel: 1, 2, 4, 8, 16, 24 or 32
     * @param palette the palette that gives the pixels their colours
     * @param scanlinePad the byte multiple each row of {@link #data} is padded to
     * @param data the pixels, row by row
     * @param maskPad the byte multiple each row of {@link #maskData} is padded to
     * @param maskData one bit per pixel, 1 for opaque, or null
     * @param alphaData one alpha byte per pixel, or null
     * @param alpha one alpha value for the whole image, or -1 for none
     * @param transparentPixel the pixel value drawn transparent, or -1 for none
     * @param type the image file format the data came from
     * @param x the x offset of this frame within an animation
     * @param y the y offset of this frame within an animation
     * @param disposalMethod what an animation does with this frame before the next one
     * @param delayTime the time to show this frame in an animation, in hundredths of a second
     */
    public ImageData(int width, int height, int depth, PaletteData palette, int scanlinePad, byte[] data,
                     int maskPad, byte[] maskData, byte[] alphaData, int alpha, int transparentPixel,
                     int type, int x, int y, int disposalMethod, int delayTime) {
        this.width = width;
        this.height = height;
        this.depth = depth;
        this.palette = palette;
        this.scanlinePad = scanlinePad;
        this.data = data;
        this.maskPad = maskPad;
        this.maskData = maskData;
        this.alphaData = alphaData;
        this.alpha = alpha;
        this.transparentPixel = transparentPixel;
        this.type = type;
        this.x = x;
        this.y = y;
        this.disposalMethod = disposalMethod;
        this.delayTime = delayTime;
        int bitsPerLine = width * depth;
        int pad = scanlinePad > 0 ? scanlinePad : 1;
        this.bytesPerLine = (((bitsPerLine + 7) / 8 + (pad - 1)) / pad) * pad;
    }
}
