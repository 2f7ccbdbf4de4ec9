package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.concurrent.atomic.AtomicInteger;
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
}
