package org.vantor.nuv.test;

/**
 * Calls a toolkit native by its Java name and reports what it returned although it failed:
 * Java never sees that value, because the pending exception is thrown first. The result holds
 * the value in its low 32 bits and bit 32 set when an exception was pending (it is cleared).
 */
public final class FailureProbe {
    private FailureProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    public static native long intResult(String method, int handle);
    public static native long intResult2(String method, int handle, int argument);
    public static native long booleanResult(String method, int handle);
}
