package org.vantor.nuv.graphics;

public final class ImageData {
    public int width;
    public int height;
    public int depth;
    public int scanlinePad;
    public int bytesPerLine;
    public int transparentPixel;
    public int maskPad;
    public int alpha;
    public int type;
    public int x;
    public int y;
    public int disposalMethod;
    public int delayTime;
    public byte[] data;
    public byte[] alphaData;
    public byte[] maskData;
    public PaletteData palette;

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
