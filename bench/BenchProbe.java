package org.vantor.nuv.bench;

/** Baselines measured in C++ in the benchmark's own process; times in nanoseconds. */
public final class BenchProbe {
    private BenchProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    /** Does nothing: the floor of a native call. */
    public static native int empty();
    /** Does nothing with an int, as a native taking a handle is called. */
    public static native int emptyInt(int value);
    /** That many calls of the display's eventProcess made straight from C++. */
    public static native long upcallNanos(int count);
    /** memcpy of that many bytes between two warm native buffers: the best of three copies. */
    public static native long memcpyNanos(int bytes);
    /** memcpy of the bytes of an int[] or byte[], as they are, into a warm native buffer. */
    public static native long copyNanos(Object array);
    /** Qt's own in-place conversion of these ARGB pixels to premultiplied ARGB. */
    public static native long qtPremultiplyNanos(int[] argb, int width, int height);
    /**
     * Qt's own drawImage of these ARGB pixels onto an opaque pixmap of their size: form 0 as
     * straight ARGB32, 1 premultiplied beforehand (Qt's blend alone), 2 as RGB32 (Qt's copy).
     */
    public static native long qtDrawNanos(int[] argb, int width, int height, int form);
    /**
     * Qt's own conversion to Format_Mono (its default dithering) of these ARGB pixels, stored
     * premultiplied beforehand as an image with alpha is.
     */
    public static native long qtMonoNanos(int[] argb, int width, int height);
    /** QImageReader decoding the bytes, already in native memory. */
    public static native long qtDecodeNanos(byte[] encoded);
    /** A horizontal slider with a range of 2^30. */
    public static native int newSlider();
    /** That many value changes of the slider, each emitting valueChanged(int). */
    public static native long sliderChanges(int slider, int count);
    /** That many mouse moves sent to the widgets in turn. */
    public static native long mouseMoves(int[] widgets, int count);
    /** One pixel of the screen as the X server has it, 0xRRGGBB. */
    public static native int screenPixel(int x, int y);
    public static native void showPopup(int combo);
    /** Nanoseconds of Qt's own addItems of the strings into a shown list widget, in C++. */
    public static native long qtListInsertNanos(String[] texts);
    /** Nanoseconds of Qt's own addTopLevelItems of that many new items into a shown tree. */
    public static native long qtTreeInsertNanos(int count);
    /** Nanoseconds of Qt's own insertItems of the strings into a shown combo box. */
    public static native long qtComboInsertNanos(String[] texts);
    /**
     * Nanoseconds of Qt's own fill of a hidden rows x columns table in C++, each cell's item
     * made, given its text ("Item " and the row, made beforehand) and set, as the peer run does.
     */
    public static native long qtTableFillNanos(int rows, int columns);
    /**
     * Nanoseconds of Qt's own model filled with the strings in C++ behind a shown list view: form
     * 0 a QStringListModel's one insertRows and each row's setData, form 1 a QStandardItemModel's
     * appendRows of items made with their texts.
     */
    public static native long qtListModelInsertNanos(String[] texts, int form);
    /** Nanoseconds of the library's conversion of the Java strings alone, as the bulk natives make it. */
    public static native long convertNanos(String[] texts);
    /** The processor time of the whole process so far, in ns: its worker threads count with the caller. */
    public static native long processorNanos();
}
