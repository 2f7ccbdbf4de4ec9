package org.vantor.nuv.test;

/** Test-only natives of the event and signal handler suites. */
public final class SignalProbe {
    private SignalProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    // a widget (or plain object) that records the type of every event that reaches it
    public static native int newRecordingWidget(int parent, int width, int height);
    public static native int newRecordingObject();
    public static native int[] received(int object);
    public static native void clearReceived(int object);
    // the widget deletes itself when it handles a focus-in
    public static native void deleteOnFocusIn(int widget);

    // a real Qt event of the class Qt uses for that type, sent at once; args by type
    public static native boolean sendEvent(int target, int type, int[] args, String text);
    // a QKeyEvent carrying another type number
    public static native boolean sendKeyEventOfType(int target, int type);
    public static native void setActiveWindow(int widget);
    public static native boolean hasFocus(int widget);
    // bounds (x, y, w, h) and rectangle count of a paint region; null once the handle is gone
    public static native int[] region(int handle);
    // count mouse moves sent in one native frame; the nanoseconds they took
    public static native long sendMouseMoves(int widget, int count);

    // Qt objects with the signals of each widgetSignal shape
    public static native int newSender(String kind);
    public static native int part(int object, String name);
    public static native int itemHandle(int object, int index);
    public static native void trigger(int object, String action, int[] args, String text);
    public static native String lineEditText(int lineEdit);
    // row, column of each index of a selection; null once the handle is gone
    public static native int[] selection(int handle);

    public static native int redirectStdout(String path);
    public static native void restoreStdout(int saved);
}
