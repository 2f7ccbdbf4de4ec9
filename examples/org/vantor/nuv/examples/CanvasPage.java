package org.vantor.nuv.examples;

import org.vantor.nuv.internal.qt.graphics.OS;

/**
 * A canvas painted by Java from its paint callback: every kind of primitive, stroke styles,
 * fills and blending, text in two fonts, an image made from an ARGB array and the same image
 * transformed, and pixel arrays drawn straight onto the widget.
 */
final class CanvasPage extends PaintedPage {
    private static final int W = 360, H = 260;
    private static final int ALIGN_LEFT = 0x1, ALIGN_VCENTER = 0x80;

    private int fontSource;
    private int image, turned, plainFont, fancyFont;
    private final int[] box = new int[4];

    @Override
    public String build(int app, int parent) {
        // the second font comes from a widget styled with it (there are no font natives yet)
        fontSource = org.vantor.nuv.internal.qt.OS.QWidget_new(parent, 0);
        org.vantor.nuv.internal.qt.OS.QWidget_setGeometry(fontSource, 0, 0, 1, 1);
        org.vantor.nuv.internal.qt.OS.QWidget_setStyleSheet(fontSource, "font: bold italic 15pt 'DejaVu Serif';");
        makeCanvas(parent, W, H);

        int[] argb = new int[32 * 32];
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++)
                argb[y * 32 + x] = (Math.min(255, 80 + 6 * (x + y)) << 24) | (x * 8 << 16) | (y * 8 << 8) | 0xc0;
        for (int i = 0; i < 32; i++) argb[i * 32 + i / 2] = 0xff000000;   // a dark stroke shows the turn
        image = OS.image_create(argb, 32, 32, true);
        turned = OS.image_create(image, 0, 0, 32, 32);
        OS.image_transform(turned, 105);   // mirrored, then a quarter turn
        return "Canvas: a graphics context painting from Java's paint callback";
    }

    @Override
    protected void paint() {
        if (plainFont == 0) {
            plainFont = org.vantor.nuv.internal.qt.OS.QApplication_nuv_font_new();
            fancyFont = org.vantor.nuv.internal.qt.OS.QWidget_nuv_font_new(fontSource);
        }
        int g = gc;
        OS.graphicsContext_setForegroundColor(g, 0xffdfe6f0, false);
        OS.graphicsContext_setBackgroundColor(g, 0xff9fb3cc, false);
        OS.graphicsContext_fillGradientRect(g, 0, 0, W, H, true, false);

        // the five stroke styles, widening
        OS.graphicsContext_setForegroundColor(g, 0xff2e3440, false);
        for (int style = 1; style <= 5; style++) {
            OS.graphicsContext_setStrokeStyle(g, style);
            OS.graphicsContext_setStrokeWidth(g, style);
            OS.graphicsContext_drawLine(g, 10, 8 + style * 9, 120, 8 + style * 9);
        }
        OS.graphicsContext_setStrokeStyle(g, 1);
        OS.graphicsContext_setStrokeWidth(g, 2);

        // outlines
        OS.graphicsContext_setForegroundColor(g, 0xffbf616a, false);
        OS.graphicsContext_drawRect(g, 130, 10, 40, 30);
        OS.graphicsContext_drawRoundRect(g, 178, 10, 40, 30, 14, 14);
        OS.graphicsContext_drawEllipse(g, 226, 10, 40, 30);
        OS.graphicsContext_drawArc(g, 274, 10, 40, 30, 30, 240);
        OS.graphicsContext_drawPolygon(g, new int[] {322, 40, 342, 10, 352, 40});
        OS.graphicsContext_drawPolyline(g, new int[] {130, 70, 145, 50, 160, 70, 175, 50, 190, 70});
        for (int i = 0; i < 8; i++) OS.graphicsContext_drawPoint(g, 200 + i * 4, 60);
        OS.graphicsContext_drawFocus(g, 236, 48, 40, 24);

        // fills, in the background colour
        OS.graphicsContext_setBackgroundColor(g, 0xff5e81ac, false);
        OS.graphicsContext_fillRect(g, 10, 70, 36, 28);
        OS.graphicsContext_fillRoundRect(g, 52, 70, 36, 28, 12, 12);
        OS.graphicsContext_fillEllipse(g, 94, 70, 36, 28);
        OS.graphicsContext_fillArc(g, 136, 76, 36, 36, 45, 270);
        OS.graphicsContext_fillPolygon(g, new int[] {178, 98, 196, 70, 214, 98});

        // blending: translucent discs over, and an xor bar across them
        OS.graphicsContext_setBackgroundColor(g, 0x80a3be8c, true);
        OS.graphicsContext_fillEllipse(g, 226, 76, 40, 40);
        OS.graphicsContext_setBackgroundColor(g, 0x80ebcb8b, true);
        OS.graphicsContext_fillEllipse(g, 250, 76, 40, 40);
        OS.graphicsContext_setBlendingMode(g, 12);
        OS.graphicsContext_setBackgroundColor(g, 0xffb48ead, false);
        OS.graphicsContext_fillRect(g, 236, 90, 100, 12);
        OS.graphicsContext_setBlendingMode(g, 11);

        // text in two fonts, one measured to place the other
        OS.graphicsContext_setForegroundColor(g, 0xff2e3440, false);
        OS.graphicsContext_setFont(g, plainFont);
        OS.graphicsContext_drawString(g, "Plain text \u2013 \u00e9t\u00e9", 10, 122, 0, 0, ALIGN_LEFT, 0, true);
        OS.graphicsContext_getTextBoundingBox(g, box, "Plain text \u2013 \u00e9t\u00e9", ALIGN_LEFT, 0, 10, 122, 0, 0);
        OS.graphicsContext_setFont(g, fancyFont);
        OS.graphicsContext_setBackgroundColor(g, 0xffeceff4, false);
        OS.graphicsContext_drawString(g, "Serif, opaque", box[0] + box[2] + 12, 118, 0, 26, ALIGN_LEFT | ALIGN_VCENTER, 0, false);

        // an image from ARGB ints, a transformed copy, and the original scaled by the context
        OS.graphicsContext_drawImage(g, image, 10, 156);
        OS.graphicsContext_drawImage(g, turned, 50, 156);
        OS.graphicsContext_translate(g, 90, 156);
        OS.graphicsContext_scale(g, 2, 2);
        OS.graphicsContext_drawImage(g, image, 0, 0, 32, 32, 8, 8, 16, 16);
        OS.graphicsContext_resetTransform(g);

        // pixel arrays straight onto the widget: ints turned half round, 16-bit, 1-bit with mask
        int[] rgb = new int[24 * 16];
        for (int i = 0; i < rgb.length; i++) rgb[i] = i % 24 < 12 ? 0xffd08770 : 0x6081a1c1;
        OS.graphicsContext_drawRGB(g, rgb, 0, 24, 170, 156, 24, 16, true, 102);
        short[] rgb16 = new short[16 * 16];
        for (int i = 0; i < rgb16.length; i++) rgb16[i] = (short) ((i / 16) << 11 | (i % 16) << 1);
        OS.graphicsContext_drawRGB(g, rgb16, 0, 16, 200, 156, 16, 16, false, 0, 4);
        // 1-bit rows are (scanlength >> 3) + 1 = 3 bytes apart, mask rows scanlength = 16; the
        // data array is as long as the rows counted in pixels
        byte[] bits = new byte[16 * 16], mask = new byte[16 * 16];
        for (int row = 0; row < 16; row++) {
            bits[row * 3] = (byte) (row % 2 == 0 ? 0xaa : 0x55);
            bits[row * 3 + 1] = (byte) 0xff;
            mask[row * 16] = (byte) 0xff;
            mask[row * 16 + 1] = (byte) (0xff << (row / 2));
        }
        OS.graphicsContext_drawRGB(g, bits, mask, 0, 16, 222, 156, 16, 16, 0, 0);

        OS.graphicsContext_setForegroundColor(g, 0xff4c566a, false);
        OS.graphicsContext_setStrokeWidth(g, 1);
        int[] clip = new int[4];
        OS.graphicsContext_setClip(g, 10, 220, 200, 30, false);
        OS.graphicsContext_getClip(g, clip);
        for (int x = 0; x < 400; x += 6) OS.graphicsContext_drawLine(g, x, 210, x - 40, 260);   // clipped
        OS.graphicsContext_cancelClipping(g);
        OS.graphicsContext_drawRect(g, clip[0], clip[1], clip[2] - 1, clip[3] - 1);
    }

    @Override
    public String report() {
        if (plainFont == 0) return "canvas never painted";
        int plain = OS.fontUtils_getStringWidth(plainFont, "Serif, opaque");
        int fancy = OS.fontUtils_getStringWidth(fancyFont, "Serif, opaque");
        String result = String.join("\n",
                "canvas painted " + paints + " time(s) from the paint callback",
                "\"Serif, opaque\" is " + plain + " px in the plain font, " + fancy + " px in the styled one (ascent "
                        + OS.fontUtils_getAscent(plainFont) + " / " + OS.fontUtils_getAscent(fancyFont) + ")",
                "ARGB image " + OS.image_getWidth(image) + "x" + OS.image_getHeight(image) + ", format "
                        + OS.image_getFormat(image) + "; transformed copy " + OS.image_getWidth(turned) + "x"
                        + OS.image_getHeight(turned),
                failure == null ? "no failures" : "failure: " + failure);
        return result;   // the context and images stay: the screenshot paints the canvas once more
    }
}
