package org.vantor.nuv.graphics;

/** The palette of an {@link ImageData}: a table of colours, or the masks of direct pixels. */
public final class PaletteData {
    /** True for direct pixels (masks), false for indexed ones (colours). */
    public boolean isDirect;
    /** The red bits of a direct pixel. */
    public int redMask;
    /** The green bits of a direct pixel. */
    public int greenMask;
    /** The blue bits of a direct pixel. */
    public int blueMask;
    /** The shift that brings the red bits to the top of a byte (negative: to the right). */
    public int redShift;
    /** The shift that brings the green bits to the top of a byte (negative: to the right). */
    public int greenShift;
    /** The shift that brings the blue bits to the top of a byte (negative: to the right). */
    public int blueShift;
    /** The colours of an indexed palette, by pixel value. */
    public RGB[] colors;

    /**
     * An indexed palette.
     *
     * @param colors the colours, by pixel value
     */
    public PaletteData(RGB[] colors) {
        this.colors = colors;
        this.isDirect = false;
    }

    /**
     * A direct palette from its masks; the shifts follow from them.
     *
     * @param redMask the red bits of a pixel
     * @param greenMask the green bits of a pixel
     * @param blueMask the blue bits of a pixel
     */
    public PaletteData(int redMask, int greenMask, int blueMask) {
        this.redMask = redMask;
        this.greenMask = greenMask;
        this.blueMask = blueMask;
        this.isDirect = true;
        this.redShift = shiftFor(redMask);
        this.greenShift = shiftFor(greenMask);
        this.blueShift = shiftFor(blueMask);
    }

    private static int shiftFor(int mask) {
        if (mask == 0) return 0;
        int shift = 0;
        while ((mask & 1) == 0) { mask >>>= 1; shift--; }
        while (mask != 0) { mask >>>= 1; shift++; }
        return 8 - shift;
    }
}
