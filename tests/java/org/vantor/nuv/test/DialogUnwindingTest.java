package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/**
 * Nested dialogs unwound from the inside out by a Java exception, dialogs and parents deleted
 * while they run, and closeDialogs touching only the dialogs that run.
 */
class DialogUnwindingTest extends WithApplication {
    static final class Boom extends RuntimeException {
        Boom(String m) { super(m); }
    }

    int shell;
    ModalDriver driver;

    @BeforeEach
    void setUp() {
        shell = OS.QWidget_new(0, 0);
        driver = new ModalDriver();
    }

    @AfterEach
    void tearDown() {
        assertTrue(driver.done(), "every step ran");
        driver.close();
        if (Probe.isAlive(shell)) OS.QObject_delete(shell);
        assertEquals(0, Probe.execDepth(), "the stack is empty again");
    }

    /** A text dialog titled so, child of the parent: the text, or null when cancelled. */
    static String textDialog(int parent, String title) {
        return OS.QInputDialog_nuv_getText(parent, title, "label", 0, title, title);
    }

    static final ModalDriver.Action RETURN = (focus, window) -> Keys.type(focus, "\r");

    @Test
    void theInnerDialogClosesFirstAndTheOuterWhenTheExceptionReachesItsCallback() {
        List<String> seen = new ArrayList<>();
        int[] ticksAtThrow = {0};
        driver.when("Outer", (focus, outer) -> {
            DialogsProbe.watchRejections(outer);
            try {
                seen.add("inner returned " + textDialog(shell, "Inner"));
            } finally {
                seen.add("inner closed, stack " + Probe.execDepth());
                assertEquals(ticksAtThrow[0], driver.ticks, "no callback reached Java while the exception was pending");
                assertTrue(Probe.isAlive(outer), "the outer dialog is still there");
            }
        }).when("Inner", (focus, inner) -> {
            DialogsProbe.watchRejections(inner);
            ticksAtThrow[0] = driver.ticks;
            throw new Boom("inner");
        });
        int before = DialogsProbe.rejections();
        assertEquals("inner", assertThrows(Boom.class, () -> textDialog(shell, "Outer")).getMessage());
        assertEquals(List.of("inner closed, stack 1"), seen);
        assertEquals(2, DialogsProbe.rejections() - before, "each dialog rejected once");
    }

    @Test
    void aJavaCatchInBetweenKeepsTheOuterDialogOpenUntilCloseDialogs() {
        List<String> seen = new ArrayList<>();
        driver.when("Outer", (focus, outer) -> {
            try {
                textDialog(shell, "Inner");
            } catch (Boom caught) {
                seen.add("caught " + caught.getMessage());
                // offscreen no window manager hands the focus back to the outer dialog
                OS.QWidget_activateWindow(outer);
            }
        }).when("Inner", (focus, inner) -> { throw new Boom("inner"); })
          .when("Outer", (focus, outer) -> {
              seen.add("outer still open, stack " + Probe.execDepth());
              OS.QDialog_nuv_closeDialogs(shell, "Outer");
          });
        assertNull(textDialog(shell, "Outer"), "ended by closeDialogs, without an exception");
        assertEquals(List.of("caught inner", "outer still open, stack 1"), seen);
    }

    @Test
    void oneExceptionFiveDialogsDeepClosesAllFive() {
        List<Integer> stackWhenReturned = new ArrayList<>();
        for (int level = 1; level <= 5; level++) {
            final int next = level + 1;
            driver.when("Level " + level, (focus, window) -> {
                if (next > 5) throw new Boom("deep");
                try { textDialog(shell, "Level " + next); } finally { stackWhenReturned.add(Probe.execDepth()); }
            });
        }
        assertThrows(Boom.class, () -> textDialog(shell, "Level 1"));
        assertEquals(List.of(4, 3, 2, 1), stackWhenReturned, "closed from the inside out");
    }

    @Test
    void anExceptionOutsideAnyModalLoopOrAfterOneReturnedClosesNothing() {
        int progress = OS.QProgressDialog_nuv_new(shell, true);
        OS.QWidget_setVisible(progress, true);
        driver.when("First", RETURN);
        assertEquals("First", textDialog(shell, "First"));
        // a callback throws in the plain loop: it surfaces there, and nothing is closed
        driver.when("", (focus, window) -> { throw new Boom("outside"); });
        OS.QWidget_setWindowTitle(shell, "");
        OS.QWidget_setVisible(shell, true);
        OS.QWidget_activateWindow(shell);
        Boom outside = assertThrows(Boom.class, () -> { for (int i = 0; i < 500; i++) processUntil(() -> false, 5); });
        assertEquals("outside", outside.getMessage());
        assertTrue(OS.QWidget_isVisible(progress));
        assertEquals(shell, OS.QObject_parent(progress));
        driver.when("Second", RETURN);
        assertEquals("Second", textDialog(shell, "Second"), "the next dialog runs as usual");
    }

    @Test
    void closeDialogsLeavesAChildProgressDialogAttachedAndNotRejected() {
        int progress = OS.QProgressDialog_nuv_new(shell, true);
        OS.QWidget_setVisible(progress, true);
        DialogsProbe.watchRejections(progress);
        int before = DialogsProbe.rejections();
        driver.when("Box", (focus, box) -> OS.QDialog_nuv_closeDialogs(shell, null));
        assertEquals(0, OS.QMessageBox_nuv_exec(1, "Box", "text", 0x400, shell, 2, "box", 0));
        assertEquals(shell, OS.QObject_parent(progress), "still the parent's");
        assertTrue(OS.QWidget_isVisible(progress));
        assertEquals(0, DialogsProbe.rejections() - before);
        OS.QObject_delete(shell);
        assertFalse(Probe.isAlive(progress), "the parent deleted it with itself");
    }

    @Test
    void closeDialogsByNameRejectsOnlyTheFirstRunningChildOfThatName() {
        int[] outer = {0};
        driver.when("Outer", (focus, window) -> {
            outer[0] = window;
            assertNull(OS.QInputDialog_nuv_getText(shell, "Inner", "label", 0, "", "same"));
        }).when("Inner", (focus, inner) -> {
            OS.QDialog_nuv_closeDialogs(shell, "same");
            assertEquals(0, OS.QObject_parent(outer[0]), "the first child of that name");
            assertEquals(shell, OS.QObject_parent(inner), "the second stays");
            assertTrue(OS.QWidget_isVisible(inner));
            Keys.type(focus, "\u001b");
        });
        assertNull(OS.QInputDialog_nuv_getText(shell, "Outer", "label", 0, "", "same"),
                "rejected, it ends once the inner loop has");
    }

    // ---- lifetimes ----

    @Test
    void theParentDeletedWhileItsDialogRunsGivesTheCancelledResult() {
        int owner = OS.QWidget_new(0, 0);
        int[] dialog = {0};
        driver.when("Doomed", (focus, window) -> { dialog[0] = window; OS.QObject_delete(owner); });
        assertNull(OS.QInputDialog_nuv_getText(owner, "Doomed", "label", 0, "kept?", "id"));
        assertFalse(Probe.isAlive(dialog[0]));
        assertFalse(Probe.isAlive(owner));
    }

    @Test
    void theParentDeletedAndThenAnExceptionGiveNoCrash() {
        int owner = OS.QWidget_new(0, 0);
        int initial = DialogsProbe.newColor(0xff123456);
        driver.when("Select Color", (focus, window) -> { OS.QObject_delete(owner); throw new Boom("after"); });
        assertThrows(Boom.class, () -> OS.QColorDialog_getColor(initial, owner, "id"));
        assertFalse(Probe.isAlive(owner));
        DialogsProbe.deleteColor(initial);
    }

    @Test
    void theRunningDialogDeletedThroughItsOwnHandleGivesTheCancelledResult() {
        driver.when("Self", (focus, window) -> OS.QObject_delete(window))
              .when("Thrown", (focus, window) -> { OS.QObject_delete(window); throw new Boom("after"); });
        assertEquals(0, OS.QFontDialog_nuv_getFont(shell, "Self", "", -1, 50, false, "id"));
        assertThrows(Boom.class, () -> OS.QFileDialog_nuv_getOpenFileName(shell, "Thrown", "/", "", null, "id", 0));
        assertEquals(0, OS.QObject_children(shell).length, "nothing left behind");
    }
}
