package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import static org.junit.jupiter.api.Assumptions.assumeTrue;

import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicReference;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

class JniUtilsTest extends WithApplication {
    @ParameterizedTest
    @ValueSource(strings = {"", "plain", "\u00e4\u00f6\u00fc \u65e5\u672c \ud83d\ude00", "nul\u0000inside"})
    void stringsSurviveTheRoundTripAsUtf16(String s) {
        assertEquals(s, Probe.echoString(s));
    }

    @Test
    void nullStringsBecomeEmptyAndNeverComeBackNull() {
        assertTrue(Probe.isNullQString(null));
        assertEquals("", Probe.echoString(null));
        assertArrayEquals(new String[] {"a", "", "c"}, Probe.echoStringArray(new String[] {"a", null, "c"}));
        assertArrayEquals(new String[0], Probe.echoStringArray(new String[0]));
        assertArrayEquals(new String[0], Probe.echoStringArray(null));
    }

    @Test
    void recordsAreMadeFromQtValues() {
        Rectangle r = Probe.rectangleFromEdges(10, 20, 19, 29);
        assertArrayEquals(new int[] {10, 20, 10, 10}, new int[] {r.x, r.y, r.width, r.height});
        Point p = Probe.pointFromSize(640, 480);
        assertEquals(640, p.x);
        assertEquals(480, p.y);
    }

    @Test
    void arraysAreCopiedBothWays() {
        byte[] bytes = {0, -1, 127, -128, 5};
        assertArrayEquals(bytes, Probe.echoBytes(bytes));
        assertArrayEquals(new byte[0], Probe.echoBytes(null));
        int[] ints = {Integer.MIN_VALUE, -1, 0, 1, Integer.MAX_VALUE};
        assertArrayEquals(ints, Probe.echoInts(ints));
        assertArrayEquals(new int[0], Probe.echoInts(new int[0]));
    }

    @Test
    void noCallIntoJavaWhileAnExceptionIsPending() {
        AtomicInteger calls = new AtomicInteger();
        display.hook = e -> { calls.incrementAndGet(); return true; };
        int[] r = Probe.callJavaWithPendingException(new IllegalStateException("pending"));
        display.hook = e -> false;
        assertEquals(0, r[0], "answered not consumed");
        assertEquals(0, r[1], "count unchanged");
        assertEquals(1, r[2], "the exception was left pending");
        assertEquals(0, calls.get(), "Java was not called");
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 2, 3, 4, 5, 6})
    void aConversionAfterAThrowingCallbackLeavesJavaTheCallbacksException(int conversion) {
        display.hook = e -> false;
        assertNotNull(Probe.callJavaThenConvert(conversion, "x"));
        display.hook = e -> { if (e.type == 3000) throw new IllegalStateException("listener " + e.v1); return false; };
        IllegalStateException thrown =
                assertThrows(IllegalStateException.class, () -> Probe.callJavaThenConvert(conversion, "x"));
        display.hook = e -> false;
        assertEquals("listener " + conversion, thrown.getMessage(), "not an error of the conversion");
    }

    @Test
    void callbacksCarryTheirValuesAndAnExceptionThrownInJavaStaysPending() {
        display.events.clear();
        display.hook = e -> e.type == 3000;
        assertTrue(Probe.callJava(3000, "t\u00ebxt"));
        Display.Event e = display.events.get(display.events.size() - 1);
        assertArrayEquals(new int[] {1, 2, 3, 4, 5}, e.values());
        assertEquals("t\u00ebxt", e.text);
        display.hook = x -> { throw new UnsupportedOperationException("from the listener"); };
        UnsupportedOperationException thrown =
                assertThrows(UnsupportedOperationException.class, () -> Probe.callJava(3000, null));
        assertEquals("from the listener", thrown.getMessage());
        display.hook = x -> false;
        assertEquals(0, OS.NuvApplication_javaCallbackCount(), "the count fell exactly once");
    }

    /** Texts that a conversion must keep exactly: nulls apart from empty texts, lone and paired surrogates, a long one. */
    static final String[] SPECIAL = {null, "", "\ud83d\ude00 paired", "lone \ud800", "\udc00", "\u00e9t\u00e9", "\ufeffmarked",
            "nul\u0000inside", "y".repeat(5000) + "\u65e5", "\ufffe"};

    /** count texts, the special ones on both sides of every 512-element block's end and at the last index. */
    static String[] texts(int count, int salt) {
        String[] texts = new String[count];
        int special = salt;
        for (int i = 0; i < count; i++) {
            int inBlock = i % 512;
            boolean edge = inBlock <= 1 || inBlock >= 510 || i == count - 1;
            texts[i] = edge ? SPECIAL[special++ % SPECIAL.length] : "row " + i + "/" + salt;
        }
        return texts;
    }

    @Test
    void largeArraysConvertExactlyWhereverTheyAreSplit() {
        // under, at and over the size from which the workers share the array, and blocks cut short
        int[] sizes = {4095, 4096, 4097, 4096 + 511, 4096 + 512, 4096 + 513, 100_000, 100_003};
        boolean shared = false;
        for (int size : sizes) {
            String[] texts = texts(size, size);
            for (int round = 0; round < 3; round++) {
                assertArrayEquals(texts, Probe.convertStrings(texts), size + " elements, round " + round);
                shared |= Probe.lastConversionCrew() > 1;
            }
        }
        if (Probe.conversionWorkers() > 0) assertTrue(shared, "no conversion was shared out: the cases above were all on one thread");
    }

    @Test
    void aJavaExceptionBetweenBlocksEndsTheConversionWithNoFurtherJniCall() {
        // small and large: on the calling thread alone, and shared out
        for (int size : new int[] {2000, 100_000}) {
            String[] texts = texts(size, 4);
            IllegalStateException thrown =
                    assertThrows(IllegalStateException.class, () -> Probe.convertThrowingAfterFirstBlock(texts));
            assertEquals("from a listener", thrown.getMessage());
            assertArrayEquals(texts, Probe.convertStrings(texts), "the next conversion");
        }
    }

    @Test
    void twoThreadsConvertAtOnce() throws Exception {
        String[] mine = texts(100_000, 1), theirs = texts(60_000, 2);
        AtomicReference<Throwable> failure = new AtomicReference<>();
        Thread other = new Thread(() -> {
            try {
                for (int round = 0; round < 20; round++) assertArrayEquals(theirs, Probe.convertStrings(theirs), "round " + round);
            } catch (Throwable t) {
                failure.set(t);
            }
        }, "second converter");
        other.start();
        for (int round = 0; round < 20; round++) assertArrayEquals(mine, Probe.convertStrings(mine), "round " + round);
        other.join(120_000);
        assertFalse(other.isAlive(), "the other thread's conversions never ended");
        if (failure.get() != null) throw new AssertionError("the other thread's conversion", failure.get());
    }

    @Test
    void aPartThatFailsEndsTheJobAsAFailureOfTheCallingThread() {
        assumeTrue(Probe.conversionWorkers() > 0, "one processor: no workers");
        final int parts = 64;
        // how the part fails (negative: on the calling thread), and what Java sees: a toolkit
        // error's code, or 0 for the OutOfMemoryError left pending on the calling thread
        int[][] cases = {{1, 2}, {2, 2}, {3, 2}, {4, 1}, {-2, 0}, {-3, 2}, {-4, 1}};
        for (int[] c : cases) {
            boolean failed = false;
            for (int attempt = 0; attempt < 100 && !failed; attempt++) {
                Throwable thrown = null;
                int used = 0;
                try {
                    used = Probe.failingJob(parts, c[0]);
                } catch (Throwable t) {
                    thrown = t;
                }
                failed = Probe.jobFailedAPart();
                if (!failed) {
                    // no worker took a part this time: the job ran whole
                    assertNull(thrown, "case " + c[0]);
                    assertEquals(parts, used);
                    continue;
                }
                assertNotNull(thrown, "case " + c[0] + ": the failure was not reported");
                if (c[1] == 0) {
                    assertInstanceOf(OutOfMemoryError.class, thrown, "case " + c[0]);
                    assertEquals("in a part", thrown.getMessage());
                } else {
                    assertInstanceOf(org.vantor.nuv.NUV.NativeError.class, thrown, "case " + c[0]);
                    assertEquals(c[1], ((org.vantor.nuv.NUV.NativeError) thrown).code, "case " + c[0]);
                }
            }
            assertTrue(failed, "case " + c[0] + ": no worker ever took a part");
            // the workers are sound after it: whole jobs, their parts used in order, exact conversions
            assertEquals(parts, Probe.failingJob(parts, 0), "after case " + c[0]);
            String[] texts = texts(20_000, 10 + c[0]);
            assertArrayEquals(texts, Probe.convertStrings(texts), "after case " + c[0]);
        }
    }
}
