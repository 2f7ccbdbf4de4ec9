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
}
