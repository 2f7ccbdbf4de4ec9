package org.vantor.nuv.test;

/** Natives that exist only for the tests: failures on demand and widgets made in C++. */
public final class Probe {
    private Probe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    // the toolkit frame with a body that throws
    public static native int toolkitThrowsBadAlloc();
    public static native int toolkitThrowsStdException();
    public static native int toolkitThrowsUnknown();
    public static native int toolkitMinusOneOnFailure();
    // the graphics frame with a GfxException of that code and message
    public static native int graphicsThrows(int code, String message);
    public static native int graphicsThrowsBadAlloc();
    public static native int graphicsThrowsStdException();
    // does nothing at all: the baseline of the call-cost benchmark
    public static native int empty();

    public static native int newWidget(int parent, int width, int height);
    public static native void showWidget(int widget);
    public static native void resizeWidget(int widget, int width, int height);
    public static native void repaintWidget(int widget, int x, int y, int width, int height);
    public static native void deleteObject(int object);
    public static native boolean safeToDelete(int object);
    public static native boolean isAlive(int object);
    // the C++ object behind a handle, watched from now on: watched(id) tells whether it still
    // exists, whatever its handle says
    public static native int watch(int object);
    public static native boolean watched(int id);

    public static native void countTimeouts(int timer);
    public static native int timeouts();

    // an object that records the types of the custom events it receives
    public static native int newRecorder();
    public static native void addDeferredEvent(int receiver, int type);
    public static native int[] recorded(int recorder);
    // deferred deletion as the event handler will do it: put off while the object is busy
    public static native void deferDelete(int object);

    public static native int liveHandles();

    // the JNI conversions, round trip through Qt values
    public static native String echoString(String s);
    public static native boolean isNullQString(String s);
    public static native String[] echoStringArray(String[] list);
    /** The String[] through QStrings and back, on any thread; a null QString comes back null. */
    public static native String[] convertStrings(String[] list);
    /** A conversion whose use of its first block throws an IllegalStateException in Java. */
    public static native void convertThrowingAfterFirstBlock(String[] list);
    /** The threads that took part in this thread's last shared job, a conversion or a bulk fill (1: it ran alone). */
    public static native int lastConversionCrew();
    /** The worker threads a shared job may have on this machine. */
    public static native int conversionWorkers();
    /**
     * A job of slow parts on the conversion's threads whose first part on a worker fails as
     * {@code how} says (0 none, 1 an OutOfMemoryError left pending, 2 the same and the C++
     * side told so, 3 std::bad_alloc, 4 another C++ exception; negative: the caller's own
     * first part). The parts that reached the caller in order, negated if one was out of order.
     */
    public static native int failingJob(int parts, int how);
    /** Whether the last failingJob's failure happened (a worker may have taken no part). */
    public static native boolean jobFailedAPart();
    public static native org.vantor.nuv.graphics.Rectangle rectangleFromEdges(int left, int top, int right, int bottom);
    public static native org.vantor.nuv.graphics.Point pointFromSize(int width, int height);
    public static native byte[] echoBytes(byte[] bytes);
    public static native int[] echoInts(int[] ints);
    // eventProcess while the given exception is pending: the answer, and the count after
    public static native int[] callJavaWithPendingException(Throwable pending);
    // a callback into Java through the display (type 3000, values 1..5, the text)
    public static native boolean callJava(int type, String text);
    // the same from a thread of Qt's own, without and with a text: true when Java was called
    public static native boolean callJavaFromQtThread(int type);

    // runs a modal dialog whose timer calls Java with the type, then accepts it; the result
    // of exec() (1 accepted, 0 rejected)
    public static native int execDialog(int type);
    public static native int execDepth();
    // the same dialog with a timer that calls Java that many times in a row
    public static native int execDialogCalling(int type, int calls);
    // a pop-up menu whose timer calls Java and then picks its item: 1 when exec() returned it
    public static native int execMenu(int type);
    // of the last dialog or menu above, also when it ended in a Java exception: the result of
    // exec() and how often the dialog was rejected
    public static native int[] lastExec();
    // a callback into Java (type 3000, value1 the conversion), then that conversion: 0 string,
    // 1 string array, 2 int array, 3 byte array, 4 point, 5 rectangle, 6 the text read back
    public static native Object callJavaThenConvert(int conversion, String text);
    // a QEvent of that type that Java owns
    public static native int newEvent(int type);
}
