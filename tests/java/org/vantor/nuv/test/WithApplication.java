package org.vantor.nuv.test;

import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;

/** Suites that run against the process's application, each test with a quiet display. */
abstract class WithApplication {
    @BeforeAll
    static void startApplication() { Native.app(); }

    @BeforeEach
    void quietDisplay() {
        Native.display.events.clear();
        Native.display.hook = e -> false;
    }
}
