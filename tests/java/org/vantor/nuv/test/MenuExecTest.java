package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/**
 * QMenu_exec runs a real nested loop. Java ends it from inside: a timer's timeout reaches Java
 * through a signal handler, and Java posts keys to the menu or throws.
 */
class MenuExecTest extends WithApplication {
    static final int TIMEOUT = 7001, KEY_PRESS = 6;
    static final int ESCAPE = 0x01000000, RETURN = 0x01000004, DOWN = 0x01000015;

    static final class Boom extends RuntimeException {
        Boom(String m) { super(m); }
    }

    int menu, first, second, timer;
    final AtomicInteger timeouts = new AtomicInteger();

    @BeforeEach
    void setUp() {
        menu = OS.QMenu_new(0);
        first = OS.QAction_new(menu);
        second = OS.QAction_new(menu);
        OS.QAction_setText(first, "First");
        OS.QAction_setText(second, "Second");
        OS.QMenu_addAction(menu, first);
        OS.QMenu_addAction(menu, second);
        timer = OS.QTimer_new();
        OS.QTimer_setSingleShot(timer, true);
        int handler = OS.SignalHandler_new(timer, null, TIMEOUT);
        assertTrue(OS.QObject_connect(timer, "timeout()", handler, "widgetSignal()", 0));
    }

    @AfterEach
    void tearDown() {
        display.hook = e -> false;
        if (Probe.isAlive(menu)) OS.QObject_delete(menu);
        OS.QObject_delete(timer);
        processEvents();
        assertEquals(0, Probe.execDepth(), "the exec stack is empty again");
    }

    /** When the timer fires inside the menu's loop, Java does what it is told. */
    void onTimeout(IntConsumer inside) {
        display.hook = e -> {
            if (e.type != TIMEOUT) return false;
            timeouts.incrementAndGet();
            assertEquals(1, Probe.execDepth(), "the menu is on the exec stack");
            inside.accept(e.handle);
            return false;
        };
        OS.QTimer_start(timer, 20);
    }

    /** Posts the keys, then an Escape, so that a menu the keys did not close still ends. */
    void postKeys(int... keys) {
        for (int key : keys) OS.QCoreApplication_postEvent(app(), menu, OS.QKeyEvent_new(KEY_PRESS, key, 0, null));
        OS.QCoreApplication_postEvent(app(), menu, OS.QKeyEvent_new(KEY_PRESS, ESCAPE, 0, null));
    }

    @Test
    void escapeClosesTheMenuWithNoAction() {
        onTimeout(h -> postKeys());
        assertEquals(0, OS.QMenu_exec(menu, 50, 50, 0));
        assertEquals(1, timeouts.get());
    }

    @Test
    void downAndReturnChooseTheFirstAction() {
        onTimeout(h -> postKeys(DOWN, RETURN));
        assertEquals(first, OS.QMenu_exec(menu, 50, 50, 0));
    }

    @Test
    void aThrowingCallbackClosesTheMenuAndTheExceptionReachesJava() {
        onTimeout(h -> { throw new Boom("in the menu"); });
        Boom b = assertThrows(Boom.class, () -> OS.QMenu_exec(menu, 50, 50, 0));
        assertEquals("in the menu", b.getMessage());
        assertEquals(0, Probe.execDepth());
        assertFalse(MenuProbe.menuVisible(menu));
    }

    @Test
    void aMenuDeletedByACallbackEndsItsLoopWithNoAction() {
        onTimeout(h -> OS.QObject_delete(menu));
        assertEquals(0, OS.QMenu_exec(menu, 50, 50, 0));
        assertFalse(Probe.isAlive(menu));
    }

    @Test
    void aMenuDeletedByACallbackThatThenThrows() {
        onTimeout(h -> {
            OS.QObject_delete(menu);
            throw new Boom("after the delete");
        });
        assertEquals("after the delete", assertThrows(Boom.class, () -> OS.QMenu_exec(menu, 50, 50, 0)).getMessage());
        assertFalse(Probe.isAlive(menu));
        expectError(1, () -> OS.QMenu_exec(menu, 50, 50, 0));
    }

    @Test
    void anActionDeletedWhileItTriggersIsNotReturned() {
        int handler = OS.SignalHandler_new(first, null, TIMEOUT + 1);
        assertTrue(OS.QObject_connect(first, "triggered()", handler, "widgetSignal()", 0));
        onTimeout(h -> postKeys(DOWN, RETURN));
        display.hook = display.hook.or(e -> {
            if (e.type == TIMEOUT + 1) OS.QObject_delete(first);
            return false;
        });
        assertEquals(0, OS.QMenu_exec(menu, 50, 50, 0), "the chosen action is gone");
        assertFalse(Probe.isAlive(first));
        assertTrue(Probe.isAlive(menu));
    }
}
