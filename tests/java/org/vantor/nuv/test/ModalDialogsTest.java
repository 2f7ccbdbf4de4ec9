package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.function.IntFunction;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.vantor.nuv.internal.qt.OS;

/** Each modal dialog runs a real nested loop, is ended from Java inside it, and gives its result. */
class ModalDialogsTest extends WithApplication {
    static final int YES = 0x4000, NO = 0x10000, OK = 0x400, CANCEL = 0x400000;
    static final String FILTER = "Text (*.txt);;All (*)";

    static final class Boom extends RuntimeException {
        Boom() { super("thrown in the dialog's loop"); }
    }

    @TempDir Path dir;
    int shell;
    ModalDriver driver;

    @BeforeEach
    void setUp() throws IOException {
        shell = OS.QWidget_new(0, 0);
        driver = new ModalDriver();
        for (String name : new String[] {"a.txt", "b.txt", "c.txt", "d.png"}) Files.writeString(dir.resolve(name), name);
        Files.createDirectory(dir.resolve("sub"));
    }

    @AfterEach
    void tearDown() {
        assertTrue(driver.done(), "every step ran");
        driver.close();
        OS.QObject_delete(shell);
        assertEquals(0, Probe.execDepth(), "the stack holds what it held before");
    }

    /** Types into the focused widget of the dialog, replacing what it holds, then Return. */
    ModalDriver.Action typing(String text) {
        return (focus, window) -> { Keys.selectAll(focus); Keys.type(focus, text + "\r"); };
    }

    static final ModalDriver.Action RETURN = (focus, window) -> Keys.type(focus, "\r");
    static final ModalDriver.Action ESCAPE = (focus, window) -> Keys.type(focus, "\u001b");

    String path(String name) { return dir.resolve(name).toString(); }

    // ---- results ----

    @Test
    void messageBoxGivesTheButtonThatEndedIt() {
        driver.when("Question", RETURN).when("Question", ESCAPE);
        assertEquals(YES, OS.QMessageBox_nuv_exec(4, "Question", "Go on?", YES | NO, shell, 2, "box", 0));
        assertEquals(NO, OS.QMessageBox_nuv_exec(4, "Question", "Go on?", YES | NO, shell, 2, "box", 0));
    }

    @Test
    void openFileGivesThePathAndTheFilterLast() {
        driver.when("Open", typing("a.txt"));
        String[] result = OS.QFileDialog_nuv_getOpenFileName(shell, "Open", dir.toString(), FILTER, null, "open", 0);
        assertArrayEquals(new String[] {path("a.txt"), "Text (*.txt)"}, result);
    }

    @Test
    void openFilesGivesEachPathInOrderAndTheChosenFilterLast() {
        driver.when("Open", typing("\"a.txt\" \"b.txt\" \"c.txt\""));
        String[] result = OS.QFileDialog_nuv_getOpenFileNames(shell, "Open", dir.toString(), FILTER, "All (*)", "open", 0);
        assertArrayEquals(new String[] {path("a.txt"), path("b.txt"), path("c.txt"), "All (*)"}, result);
    }

    @Test
    void saveOnAnExistingFileAsksNothing() throws IOException {
        driver.when("Save", typing("b.txt"));
        String[] result = OS.QFileDialog_nuv_getSaveFileName(shell, "Save", dir.toString(), FILTER, null, "save", 0);
        assertArrayEquals(new String[] {path("b.txt"), "Text (*.txt)"}, result);
        assertEquals("b.txt", Files.readString(dir.resolve("b.txt")), "the dialog only names the file");
    }

    @Test
    void directoryDialogGivesOneString() {
        driver.when("Folder", typing(path("sub")));
        assertEquals(path("sub"), OS.QFileDialog_nuv_getOpenDirectoryName(shell, "Folder", dir.toString(), "dir", 0));
    }

    @Test
    void fontDialogWithoutPointSizeStartsFromTheDefaultFont() {
        driver.when("Font", RETURN).when("Font", RETURN);
        int font = OS.QFontDialog_nuv_getFont(shell, "Font", "Serif", -1, 87, true, "font");
        assertNotEquals(0, font);
        // family and weight are ignored; the default family is no installed family here, so
        // the dialog lists its first one instead
        String[] initial = DialogsProbe.defaultFontDescription().split(","), got = DialogsProbe.fontDescription(font).split(",");
        assertNotEquals("Serif", got[0]);
        assertEquals(initial[1], got[1], "point size");
        assertEquals(initial[4], got[4], "weight");
        assertEquals(initial[5], got[5], "italic");
        DialogsProbe.deleteFont(font);
        int chosen = OS.QFontDialog_nuv_getFont(shell, "Font", "DejaVu Sans", 15, 75, true, "font");
        String[] fields = DialogsProbe.fontDescription(chosen).split(",");
        assertEquals("DejaVu Sans", fields[0]);
        assertEquals("15", fields[1], "point size");
        assertEquals("75", fields[4], "weight");
        assertNotEquals("0", fields[5], "italic (DejaVu Sans has an oblique style)");
        DialogsProbe.deleteFont(chosen);
    }

    @Test
    void colorDialogGivesTheChosenColourAsANewHandle() {
        int initial = DialogsProbe.newColor(0xff336699);
        driver.when("Select Color", RETURN);
        int chosen = OS.QColorDialog_getColor(initial, shell, "color");
        assertNotEquals(0, chosen);
        assertNotEquals(initial, chosen);
        assertEquals(0xff336699, DialogsProbe.colorArgb(chosen));
        DialogsProbe.deleteColor(chosen);
        DialogsProbe.deleteColor(initial);
        expectError(1, () -> OS.QColorDialog_getColor(initial, shell, "color")); // must be a live colour
    }

    @Test
    void textDialogGivesWhatWasTyped() {
        driver.when("Name", typing("Grace Hopper")).when("Secret", typing("s3cret")).when("Name", RETURN);
        assertEquals("Grace Hopper", OS.QInputDialog_nuv_getText(shell, "Name", "Who?", 0, "someone", "text"));
        assertEquals("s3cret", OS.QInputDialog_nuv_getText(shell, "Secret", "Password", 2, "", "text"));
        assertEquals("kept", OS.QInputDialog_nuv_getText(shell, "Name", "Who?", 0, "kept", "text"));
    }

    @Test
    void numberDialogGivesTheValueWithItsDecimalsAndAPoint() {
        driver.when("Number", RETURN).when("Number", RETURN).when("Number", typing("7.25")).when("Number", RETURN);
        assertEquals("3.14", OS.QInputDialog_nuv_getDouble(shell, "Number", "Pi", 0, 10, 3.14159, 2, "number"));
        assertEquals("3", OS.QInputDialog_nuv_getDouble(shell, "Number", "Pi", 0, 10, 3.14159, 0, "number"));
        assertEquals("7.25", OS.QInputDialog_nuv_getDouble(shell, "Number", "Typed", -100, 100, 0, 2, "number"));
        assertEquals("150.0", OS.QInputDialog_nuv_getDouble(shell, "Number", "Big", 0, 1000, 150, 1, "number"),
                "a value outside Qt's first range is kept");
    }

    @Test
    void numberDialogGivesTheDecimalsItShowedForDecimalsOutsideQtsRange() {
        driver.when("Number", RETURN).when("Number", RETURN);
        assertEquals("3", OS.QInputDialog_nuv_getDouble(shell, "Number", "Pi", 0, 10, 3.14159, -1, "number"));
        String many = OS.QInputDialog_nuv_getDouble(shell, "Number", "Pi", 0, 10, 3.14159, Integer.MAX_VALUE, "number");
        // Qt's spin box shows at most 323 decimals; as many as Java asked would crash Qt's conversion
        assertTrue(many.startsWith("3.1415") && many.length() == 2 + 323, many);
    }

    static long millisOf(Runnable call) {
        long start = System.nanoTime();
        call.run();
        return (System.nanoTime() - start) / 1_000_000;
    }

    @Test
    void timedBoxEndsByItselfAfterThreeSeconds() {
        int pixmap = DialogsProbe.newPixmap(32);
        long millis = millisOf(() -> OS.QMessageBox_nuv_execTimer(2, "Timed", "wait", shell, "timed", 0, 2, pixmap));
        // Qt runs timers of 2 s and more as coarse timers, within 5 % of their interval, on a
        // millisecond clock of its own; the end is bounded only by a loaded machine's delays
        assertTrue(millis >= 2840 && millis < 60_000, millis + " ms");
    }

    @Test
    void timedBoxEndsAtOnceOnAKeyPressOrAMouseRelease() {
        driver.when("Timed", (focus, box) -> Keys.post(box, 6, 'Q', 0, "q"))
              .when("Timed", (focus, box) -> Keys.mouse(box, 2))       // a press alone does not
              .when("Timed", (focus, box) -> Keys.mouse(box, 3));
        long key = millisOf(() -> OS.QMessageBox_nuv_execTimer(1, "Timed", "t", shell, "timed", 0, 2, 0));
        long mouse = millisOf(() -> OS.QMessageBox_nuv_execTimer(1, "Timed", "t", shell, "timed", 0, 2, 0));
        assertTrue(key < 2000, "key: " + key + " ms");
        assertTrue(mouse < 2000, "mouse: " + mouse + " ms");
    }

    // ---- every modal method ends cancelled: Escape, closeDialogs, an exception ----

    /** Opens one modal method with the shell as parent and this dialog id; its result. */
    interface Opener { Object open(int parent, String id); }

    record Modal(String name, String title, Object cancelled, Opener opener) {
        /** Escape clicks the box's Cancel button: the box gives that button. */
        Object escaped() { return name.equals("message box") ? CANCEL : cancelled; }
    }

    Modal[] modals() {
        return new Modal[] {
            new Modal("message box", "Box", 0, (p, id) -> OS.QMessageBox_nuv_exec(1, "Box", "text", OK | CANCEL, p, 2, id, 0)),
            new Modal("timed box", "Timed", null, (p, id) -> { OS.QMessageBox_nuv_execTimer(1, "Timed", "text", p, id, 0, 2, 0); return null; }),
            new Modal("open file", "Open", null, (p, id) -> OS.QFileDialog_nuv_getOpenFileName(p, "Open", dir.toString(), FILTER, null, id, 0)),
            new Modal("open files", "Open", null, (p, id) -> OS.QFileDialog_nuv_getOpenFileNames(p, "Open", dir.toString(), FILTER, null, id, 0)),
            new Modal("save", "Save", null, (p, id) -> OS.QFileDialog_nuv_getSaveFileName(p, "Save", dir.toString(), FILTER, null, id, 0)),
            new Modal("directory", "Folder", null, (p, id) -> OS.QFileDialog_nuv_getOpenDirectoryName(p, "Folder", dir.toString(), id, 0)),
            new Modal("font", "Font", 0, (p, id) -> OS.QFontDialog_nuv_getFont(p, "Font", "", -1, 50, false, id)),
            new Modal("colour", "Select Color", 0, (p, id) -> {
                int initial = DialogsProbe.newColor(0xff00ff00);
                try { return OS.QColorDialog_getColor(initial, p, id); } finally { DialogsProbe.deleteColor(initial); }
            }),
            new Modal("text", "Text", null, (p, id) -> OS.QInputDialog_nuv_getText(p, "Text", "label", 0, "x", id)),
            new Modal("number", "Number", null, (p, id) -> OS.QInputDialog_nuv_getDouble(p, "Number", "label", 0, 9, 1, 2, id)),
        };
    }

    @Test
    void escapeCancelsEveryModalDialog() {
        for (Modal m : modals()) {
            driver.when(m.title, ESCAPE);
            assertEquals(m.escaped(), m.opener.open(shell, "escape"), m.name);
        }
    }

    @Test
    void closeDialogsByNameOrAllCancelsEveryModalDialog() {
        for (Modal m : modals()) {
            driver.when(m.title, (focus, window) -> {
                OS.QDialog_nuv_closeDialogs(shell, "another");          // another name: untouched
                assertEquals(shell, OS.QObject_parent(window), m.name);
                OS.QDialog_nuv_closeDialogs(shell, "named");
                assertEquals(0, OS.QObject_parent(window), "detached: " + m.name);
            });
            assertEquals(m.cancelled, m.opener.open(shell, "named"), m.name);
            driver.when(m.title, (focus, window) -> OS.QDialog_nuv_closeDialogs(shell, null));
            assertEquals(m.cancelled, m.opener.open(shell, "any"), m.name);
        }
    }

    @Test
    void aJavaExceptionInTheLoopCancelsEveryModalDialogAndSurfacesAtItsCallSite() {
        for (Modal m : modals()) {
            driver.when(m.title, (focus, window) -> { throw new Boom(); });
            int ticks = driver.ticks;
            assertThrows(Boom.class, () -> m.opener.open(shell, "thrown"), m.name);
            assertEquals(0, Probe.execDepth(), m.name);
            assertTrue(driver.ticks > ticks, m.name);
        }
    }

    @Test
    void parentsThatAreNoWidgetGiveADialogWithoutParent() {
        int timer = OS.QTimer_new();
        driver.when("Text", (focus, window) -> {
            assertEquals(0, OS.QObject_parent(window));
            Keys.type(focus, "\r");
        });
        assertEquals("x", OS.QInputDialog_nuv_getText(timer, "Text", "label", 0, "x", "id"));
        OS.QObject_delete(timer);
    }

    @Test
    void badHandlesAreErrorsAndOpenNoDialog() {
        int dead = OS.QWidget_new(0, 0);
        OS.QObject_delete(dead);
        int color = DialogsProbe.newColor(0xff000000);
        for (int bad : new int[] {0x1234567, -9, dead, color}) {
            for (Modal m : modals()) expectError(1, () -> m.opener.open(bad, "bad"));
            expectError(1, () -> OS.QDialog_nuv_closeDialogs(bad, null));
            expectError(1, () -> OS.QMessageBox_nuv_execTimer(1, "t", "t", 0, "id", 0, 2, bad));
            if (bad != color) expectError(1, () -> OS.QColorDialog_getColor(bad, 0, "id"));
        }
        expectError(1, () -> OS.QDialog_nuv_closeDialogs(0, null));
        expectError(1, () -> OS.QColorDialog_getColor(0, 0, "id"));
        DialogsProbe.deleteColor(color);
    }
}
