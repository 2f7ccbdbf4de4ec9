package org.vantor.nuv.test;

import org.vantor.nuv.graphics.PaletteData;

/** Test-only natives for the image-record conversions that no binding exposes on its own. */
public final class ImageProbe {
    private ImageProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    /**
     * The palette as the native side reads it: null when it gives no wrapper; otherwise
     * {1, redMask, greenMask, blueMask, redShift, greenShift, blueShift} for a direct palette
     * and {0, colours...} (QRgb values) for an indexed one.
     */
    public static native int[] paletteAsRead(PaletteData palette);

    /** The palette read by the native side and written back as a new Java record. */
    public static native PaletteData paletteRoundTrip(PaletteData palette);

    // baselines of the image benchmarks: best of `repeats` runs, in nanoseconds
    /** QImageReader decoding the bytes, already in native memory, into a QImage. */
    public static native long qtDecodeNanos(byte[] encoded, int repeats);
    /** memcpy of that many bytes between two native buffers. */
    public static native long memcpyNanos(int bytes, int repeats);
}
