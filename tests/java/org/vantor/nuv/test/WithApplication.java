package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.vantor.nuv.internal.qt.OS;

/**
 * Suites that run against the process's application, each test with a quiet display; what a test
 * hands to made() or keep() is deleted after it, unless it went already.
 */
abstract class WithApplication {
    private final List<Integer> made = new ArrayList<>();

    @BeforeAll
    static void startApplication() { Native.app(); }

    @BeforeEach
    void quietDisplay() {
        Native.display.events.clear();
        Native.display.hook = e -> false;
    }

    @AfterEach
    void deleteMade() {
        for (int h : made) if (Probe.isAlive(h)) OS.QObject_delete(h);
        made.clear();
    }

    /** The object, to be deleted after the test. */
    int made(int object) {
        made.add(object);
        return object;
    }

    /** The object, which must have been made, to be deleted after the test. */
    int keep(int handle) {
        assertTrue(handle > 0);
        return made(handle);
    }
}
