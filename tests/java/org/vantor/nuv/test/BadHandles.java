package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.Map;
import java.util.function.IntConsumer;
import org.vantor.nuv.NUV;

/** Calls natives with handles that name nothing they may use: each must be a reported error. */
final class BadHandles {
    private BadHandles() {}

    /** Handles that no native accepts: none at all, made up, and the extreme ints. */
    static final int[] MADE_UP = {0, -1, 0x3ffffff, 0x1234567, Integer.MAX_VALUE, Integer.MIN_VALUE};

    /** Every call refuses every handle with error(1). */
    static void refuse(Map<String, IntConsumer> calls, int... handles) {
        for (Map.Entry<String, IntConsumer> call : calls.entrySet()) {
            for (int h : handles) {
                NUV.NativeError e = assertThrows(NUV.NativeError.class, () -> call.getValue().accept(h),
                        call.getKey() + " with handle " + h);
                assertEquals(1, e.code, call.getKey() + " with handle " + h);
            }
        }
    }

    /** Every call refuses every handle with error(1). */
    static void refuse(IntConsumer[] calls, int... handles) {
        for (IntConsumer call : calls)
            for (int h : handles) Native.expectError(1, () -> call.accept(h));
    }

    private static int pendingValue(long outcome, String method, int handle) {
        assertEquals(1L, outcome >>> 32, method + "(" + handle + ") reports a failure");
        return (int) outcome;
    }

    /** What an int native returns while it reports a failure for that handle. */
    static int failedInt(String method, int handle) {
        return pendingValue(FailureProbe.intResult(method, handle), method, handle);
    }

    static int failedInt(String method, int handle, int argument) {
        return pendingValue(FailureProbe.intResult2(method, handle, argument), method, handle);
    }

    static boolean failedBoolean(String method, int handle) {
        return pendingValue(FailureProbe.booleanResult(method, handle), method, handle) != 0;
    }
}
