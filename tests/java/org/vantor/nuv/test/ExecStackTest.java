package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.concurrent.atomic.AtomicInteger;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;

/** A Java exception thrown inside a modal loop ends that loop, innermost first. */
class ExecStackTest extends WithApplication {
    static final class Boom extends RuntimeException {
        Boom(String m) { super(m); }
    }

    @AfterEach
    void reset() {
        display.hook = e -> false;
        assertEquals(0, Probe.execDepth(), "the stack holds what it held before");
    }

    @Test
    void withoutAnExceptionTheLoopEndsItsOwnWay() {
        assertEquals(1, Probe.execDialog(3001));
    }

    @Test
    void anExceptionClosesTheDialogAndSurfacesAtItsCallSite() {
        display.hook = e -> { if (e.type == 3001) throw new Boom("inside"); return false; };
        Boom b = assertThrows(Boom.class, () -> Probe.execDialog(3001));
        assertEquals("inside", b.getMessage());
    }

    @Test
    void anExceptionRejectsTheDialogOnceAndNoFurtherCallbackReachesJava() {
        AtomicInteger calls = new AtomicInteger();
        display.hook = e -> {
            if (e.type == 3001) { calls.incrementAndGet(); throw new Boom("first of three"); }
            return false;
        };
        assertThrows(Boom.class, () -> Probe.execDialogCalling(3001, 3));
        assertEquals(1, calls.get(), "the second and third calls found the exception pending");
        assertArrayEquals(new int[] {0, 1}, Probe.lastExec(), "exec() returned Rejected, after one reject()");
    }

    @Test
    void anExceptionClosesAPopupMenuWithNoAction() {
        assertEquals(1, Probe.execMenu(3001), "without an exception the item is chosen");
        display.hook = e -> { if (e.type == 3001) throw new Boom("in the menu"); return false; };
        assertEquals("in the menu", assertThrows(Boom.class, () -> Probe.execMenu(3001)).getMessage());
        assertArrayEquals(new int[] {0, 0}, Probe.lastExec(), "the menu was closed before its item could be chosen");
    }

    @Test
    void nestedLoopsCloseFromTheInsideOut() {
        AtomicInteger innerResult = new AtomicInteger(-1);
        display.hook = e -> {
            if (e.type == 3001) innerResult.set(Probe.execDialog(3002));
            if (e.type == 3002) throw new Boom("deep");
            return false;
        };
        assertThrows(Boom.class, () -> Probe.execDialog(3001));
        assertEquals(-1, innerResult.get(), "the inner call never returned normally to Java");
    }

    @Test
    void aJavaCatchInBetweenKeepsTheOuterLoopOpen() {
        AtomicInteger caught = new AtomicInteger();
        display.hook = e -> {
            if (e.type == 3001) {
                try { Probe.execDialog(3002); } catch (Boom b) { caught.incrementAndGet(); }
            }
            if (e.type == 3002) throw new Boom("deep");
            return false;
        };
        assertEquals(1, Probe.execDialog(3001), "the outer dialog ended its own way");
        assertEquals(1, caught.get());
    }
}
