package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** Runs with no display and no platform set: Qt would abort the JVM if asked to start. */
class NoDisplayTest {
    @Test
    void withoutADisplayTheApplicationIsRefusedAndTheJvmLives() {
        assertNull(System.getenv("DISPLAY"));
        assertEquals(0, OS.QApplication_nuv_new(new Display()));
        assertEquals(0, OS.QCoreApplication_instance());
    }
}
