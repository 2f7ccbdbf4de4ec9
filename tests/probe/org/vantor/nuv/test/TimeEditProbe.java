package org.vantor.nuv.test;

/** Test-only natives for the time-editor suites: Qt's view of an editor, steps and keys. */
public final class TimeEditProbe {
    private TimeEditProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    public static native String text(int edit);
    public static native String displayFormat(int edit);
    public static native int timeSpec(int edit);
    /** QAbstractSpinBox::stepEnabled(): 1 up, 2 down. */
    public static native int stepEnabled(int edit);
    /** What Qt calls for arrow keys, the wheel and the spin buttons. */
    public static native void stepBy(int edit, int steps);
    public static native void setCurrentSectionIndex(int edit, int index);
    /** Selects the text of the section, as a user does before typing over it. */
    public static native void selectSection(int edit, int index);
    /** The offset editor's decomposition into hours, minutes and seconds. */
    public static native int[] hms(int edit);
    /** A key press and release sent to the widget through Qt's event delivery. */
    public static native void sendKey(int widget, int key, String text);
    /** Qt's own QLocale (the default one): short date, long time and short date-time formats. */
    public static native String[] localeFormats();
    /** Seconds east of UTC of that local date and time (year, month, day, hour, minute, second). */
    public static native int utcOffset(int[] values);
}
