package org.vantor.nuv.graphics;

public final class PaletteData {
    public boolean isDirect;
    public int redMask;
    public int greenMask;
    public int blueMask;
    public int redShift;
    public int greenShift;
    public int blueShift;
    public RGB[] colors;

    /** An indexed palette. */
    public PaletteData(RGB[] colors) {
        this.colors = colors;
        this.isDirect = false;
    }

    /** A direct palette from its masks; the shifts follow from them. */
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
