package org.vantor.nuv.test;

/** Test-only natives that read Qt values the toolkit hands out by handle. */
public final class ResourceProbe {
    private ResourceProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    // width, height, then the ARGB pixels row by row; an empty array for a null pixmap
    public static native int[] pixmapPixels(int pixmap);
    // the same for Qt's own standard icon of that Qt 5 number, asked at that size
    public static native int[] standardIconPixels(int qt5StandardPixmap, int size);
    // the brush of a palette: its style (Qt::BrushStyle) and its texture's width and height
    public static native int[] paletteBrush(int palette, int group, int role);
    // QFont::pixelSize and QFont::pointSizeF * 10 of a font
    public static native int[] fontSizes(int font);
    // width, height and the ARGB pixels of what the widget paints (QWidget::grab)
    public static native int[] widgetPixels(int widget);
}
