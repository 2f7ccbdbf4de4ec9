package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.io.File;
import java.lang.ref.WeakReference;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import org.vantor.nuv.internal.qt.OS;

/** Signal handlers: how each widgetSignal slot packs a real Qt signal, and where it goes. */
class SignalHandlerTest extends WithApplication {
    static final int ID = 4711;
    final List<Integer> senders = new ArrayList<>();

    @AfterEach
    void deleteSenders() {
        display.hook = e -> false;
        for (int s : senders) if (Probe.isAlive(s)) OS.QObject_delete(s);
        processEvents();
    }

    int sender(String kind) {
        int s = SignalProbe.newSender(kind);
        senders.add(s);
        return s;
    }

    /** A handler for the object, connected to one of its signals; returns the handler. */
    static int listen(int object, String signal, String slot, Object peer, int id) {
        int handler = OS.SignalHandler_new(object, peer, id);
        assertTrue(handler > 0);
        assertTrue(OS.QObject_connect(object, signal, handler, slot, 0), signal + " -> " + slot);
        return handler;
    }

    static int[] args(int... values) { return values; }

    static int[] v(int... values) { return values; }

    List<Display.Event> heard(Display d) {
        List<Display.Event> result = new ArrayList<>();
        for (Display.Event e : d.events) if (e.type == ID) result.add(e);
        return result;
    }

    // sender kind, signal, slot, action, action args, action text, values, text Java gets
    static Stream<Arguments> slots() {
        return Stream.of(
            Arguments.of("QPushButton", "clicked()", "widgetSignal()", "click", args(), null, v(0, 0, 0, 0, 0), null),
            Arguments.of("QSlider", "valueChanged(int)", "widgetSignal(int)", "setValue", args(42), null, v(42, 0, 0, 0, 0), null),
            Arguments.of("QSlider", "rangeChanged(int,int)", "widgetSignal(int,int)", "setRange", args(-5, 50), null, v(-5, 50, 0, 0, 0), null),
            Arguments.of("QTableWidget", "currentCellChanged(int,int,int,int)", "widgetSignal(int,int,int,int)",
                         "setCurrentCell", args(3, 2), null, v(3, 2, -1, -1, 0), null),
            Arguments.of("Emitter", "fiveInts(int,int,int,int,int)", "widgetSignal(int,int,int,int,int)",
                         "emitFive", args(1, -2, 3, Integer.MIN_VALUE, Integer.MAX_VALUE), null,
                         v(1, -2, 3, Integer.MIN_VALUE, Integer.MAX_VALUE), null),
            Arguments.of("QPushButton", "toggled(bool)", "widgetSignal(bool)", "click", args(), null, v(1, 0, 0, 0, 0), null),
            Arguments.of("QWidget", "customContextMenuRequested(QPoint)", "widgetSignal(QPoint)", "contextMenu",
                         args(7, 9), null, v(7, 9, 0, 0, 0), null),
            Arguments.of("QLineEdit", "textChanged(QString)", "widgetSignal(QString)", "setText", args(), "h\u00e9llo \u20ac",
                         v(0, 0, 0, 0, 0), "h\u00e9llo \u20ac"),
            Arguments.of("QObject", "objectNameChanged(QString)", "widgetSignal(QString)", "setObjectName", args(), "name",
                         v(0, 0, 0, 0, 0), "name"),
            Arguments.of("QDateTimeEdit", "dateTimeChanged(QDateTime)", "widgetSignal(QDateTime)", "setDate",
                         args(2021, 6, 7), null, v(0, 0, 0, 0, 0), null),
            Arguments.of("QSystemTrayIcon", "activated(QSystemTrayIcon::ActivationReason)",
                         "widgetSignal(QSystemTrayIcon::ActivationReason)", "activate", args(3), null, v(3, 0, 0, 0, 0), null),
            Arguments.of("QSystemTrayIcon", "activated(QSystemTrayIcon::ActivationReason)",
                         "widgetSignal(QSystemTrayIcon::ActivationReason)", "activate", args(2), null, v(2, 0, 0, 0, 0), null),
            Arguments.of("QItemSelectionModel", "currentChanged(QModelIndex,QModelIndex)", "widgetSignal(QModelIndex)",
                         "setCurrent", args(3, 1), null, v(3, 1, 0, 0, 0), null));
    }

    @ParameterizedTest
    @MethodSource("slots")
    void eachSlotPacksItsSignal(String kind, String signal, String slot, String action, int[] actionArgs,
                                String actionText, int[] values, String text) {
        int s = sender(kind);
        listen(s, signal, slot, display, ID);
        SignalProbe.trigger(s, action, actionArgs, actionText);
        List<Display.Event> got = heard(display);
        assertEquals(1, got.size(), got::toString);
        Display.Event e = got.get(0);
        assertEquals(s, e.handle, "the handler's object");
        assertArrayEquals(values, e.values(), e::toString);
        assertEquals(text, e.text);
        assertTrue(e.time >= 0);
    }

    @Test
    void boolSlotSendsOneAndZero() {
        int button = sender("QPushButton");
        listen(button, "toggled(bool)", "widgetSignal(bool)", display, ID);
        SignalProbe.trigger(button, "click", args(), null);
        SignalProbe.trigger(button, "click", args(), null);
        assertEquals(List.of(1, 0), heard(display).stream().map(e -> e.v1).toList());
    }

    @Test
    void anEmptyStringArrivesAsAnEmptyStringNeverNull() {
        int edit = sender("QLineEdit");
        SignalProbe.trigger(edit, "setText", args(), "x");
        listen(edit, "textChanged(QString)", "widgetSignal(QString)", display, ID);
        SignalProbe.trigger(edit, "setText", args(), "");
        assertEquals(1, heard(display).size());
        assertEquals("", heard(display).get(0).text);
    }

    @Test
    void aUrlArrivesAsItsText() throws Exception {
        Path dir = Files.createTempDirectory("arvel url");
        Path page = dir.resolve("a page.html");
        Files.writeString(page, "<p>x</p>");
        int browser = sender("QTextBrowser");
        listen(browser, "sourceChanged(QUrl)", "widgetSignal(QUrl)", display, ID);
        SignalProbe.trigger(browser, "setSource", args(), "file://" + page.toString().replace(" ", "%20"));
        assertEquals(List.of("file://" + page), heard(display).stream().map(e -> e.text).toList());
        Files.delete(page);
        Files.delete(dir);
    }

    @Test
    void threeIntsFromARealHeaderResize() {
        int table = sender("QTableWidget");
        int header = SignalProbe.part(table, "header");
        listen(header, "sectionResized(int,int,int)", "widgetSignal(int,int,int)", display, ID);
        SignalProbe.trigger(header, "resizeSection", args(2, 77), null);
        Display.Event e = heard(display).get(0);
        assertEquals(header, e.handle);
        assertEquals(2, e.v1);
        assertTrue(e.v2 > 0 && e.v2 != 77, "the old size");
        assertEquals(77, e.v3);
        assertEquals(0, e.v4 | e.v5);
    }

    @Test
    void selectionsAreHandlesValidDuringTheCallbackOnly() {
        int model = sender("QItemSelectionModel");
        listen(model, "selectionChanged(QItemSelection,QItemSelection)",
               "widgetSignal(QItemSelection,QItemSelection)", display, ID);
        List<int[]> during = new ArrayList<>();
        display.hook = e -> {
            if (e.type == ID) { during.add(SignalProbe.selection(e.v1)); during.add(SignalProbe.selection(e.v2)); }
            return false;
        };
        SignalProbe.trigger(model, "select", args(1, 0, 2, 1), null);   // rows 1-2, columns 0-1
        SignalProbe.trigger(model, "select", args(4, 3, 4, 3), null);   // replaces it
        List<Display.Event> got = heard(display);
        assertEquals(2, got.size());
        assertArrayEquals(v(1, 0, 1, 1, 2, 0, 2, 1), during.get(0), "selected");
        assertArrayEquals(v(), during.get(1), "nothing deselected");
        assertArrayEquals(v(4, 3), during.get(2));
        assertArrayEquals(v(1, 0, 1, 1, 2, 0, 2, 1), during.get(3));
        for (Display.Event e : got) {
            assertNotEquals(e.v1, e.v2);
            assertNull(SignalProbe.selection(e.v1), "gone after the callback");
            assertNull(SignalProbe.selection(e.v2));
            assertEquals(0, e.v3 | e.v4 | e.v5);
        }
    }

    @Test
    void itemSlotsSendTheItemsHandles() {
        int list = sender("QListWidget");
        listen(list, "currentItemChanged(QListWidgetItem*,QListWidgetItem*)", "widgetSignal(QListWidgetItem*)", display, ID);
        SignalProbe.trigger(list, "setCurrentRow", args(1), null);
        int tree = sender("QTreeWidget");
        listen(tree, "itemChanged(QTreeWidgetItem*,int)", "widgetSignal(QTreeWidgetItem*,int)", display, ID + 1);
        listen(tree, "itemExpanded(QTreeWidgetItem*)", "widgetSignal(QTreeWidgetItem*)", display, ID + 2);
        SignalProbe.trigger(tree, "setItemText", args(1, 1, 0), "y");
        SignalProbe.trigger(tree, "expand", args(2), null);

        Display.Event listItem = display.ofType(list, ID).get(0);
        assertArrayEquals(v(SignalProbe.itemHandle(list, 1), 0, 0, 0, 0), listItem.values());
        assertTrue(listItem.v1 > 0);
        Display.Event changed = display.ofType(tree, ID + 1).get(0);
        assertArrayEquals(v(SignalProbe.itemHandle(tree, 1), 1, 0, 0, 0), changed.values());
        Display.Event expanded = display.ofType(tree, ID + 2).get(0);
        assertArrayEquals(v(SignalProbe.itemHandle(tree, 2), 0, 0, 0, 0), expanded.values());
        assertNotEquals(changed.v1, expanded.v1);
    }

    @Test
    void aSlotThatDoesNotExistIsNotConnected() {
        int button = sender("QPushButton");
        int handler = OS.SignalHandler_new(button, display, ID);
        assertFalse(OS.QObject_connect(button, "clicked()", handler, "widgetSignal(QVariant)", 0));
        assertFalse(OS.QObject_connect(button, "clicked()", handler, "widgetSignal(int,bool)", 0));
        assertTrue(OS.QObject_connect(button, "clicked(bool)", handler, "widgetSignal()", 0), "fewer arguments is fine");
    }

    // ---- where the callback goes ----

    /** A peer other than the display. */
    public static class Peer extends Display {}

    @Test
    void aPeerHearsTheSameCallbackAndTheDisplayDoesNot() {
        int button = sender("QPushButton");
        Peer peer = new Peer();
        listen(button, "clicked()", "widgetSignal()", peer, ID);
        listen(button, "clicked()", "widgetSignal()", display, ID);
        SignalProbe.trigger(button, "click", args(), null);
        assertEquals(1, heard(peer).size());
        assertEquals(1, heard(display).size());
        Display.Event p = heard(peer).get(0), d = heard(display).get(0);
        assertEquals(button, p.handle);
        assertArrayEquals(d.values(), p.values());
        assertEquals(d.handle, p.handle);
    }

    @Test
    void aPeerAnswersThroughItsOwnMethodWithText() {
        int edit = sender("QLineEdit");
        Peer peer = new Peer();
        listen(edit, "textChanged(QString)", "widgetSignal(QString)", peer, ID);
        SignalProbe.trigger(edit, "setText", args(), "peer text");
        assertEquals(List.of("peer text"), heard(peer).stream().map(e -> e.text).toList());
        assertEquals(List.of(), heard(display));
    }

    @Test
    void aPeerWithoutEventProcessIsRefused() {
        int button = sender("QPushButton");
        expectError(2, () -> OS.SignalHandler_new(button, new Object(), ID));
        expectError(1, () -> OS.SignalHandler_new(0, display, ID));
    }

    static final List<Display.Event> collected = new ArrayList<>();

    /** A peer that nothing but the handler keeps alive. */
    public static class LonelyPeer {
        public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
            collected.add(null);
            return false;
        }
    }

    static WeakReference<Object> handlerWithLonelyPeer(int button) {
        LonelyPeer peer = new LonelyPeer();
        listen(button, "clicked()", "widgetSignal()", peer, ID);
        return new WeakReference<>(peer);
    }

    static boolean collectedWithin(WeakReference<?> ref, int tries) {
        for (int i = 0; i < tries && ref.get() != null; i++) {
            System.gc();
            try { Thread.sleep(10); } catch (InterruptedException e) { Thread.currentThread().interrupt(); }
        }
        return ref.get() == null;
    }

    @Test
    void theHandlerHoldsItsPeerExactlyAsLongAsItLives() {
        int button = sender("QPushButton");
        collected.clear();
        WeakReference<Object> peer = handlerWithLonelyPeer(button);
        assertFalse(collectedWithin(peer, 5), "held while the handler lives");
        SignalProbe.trigger(button, "click", args(), null);
        assertEquals(1, collected.size());
        OS.QObject_delete(button);    // the handler goes with its object
        assertTrue(collectedWithin(peer, 100), "released with the handler");
    }

    // ---- the object's end ----

    @Test
    void javaHearsDestroyedWithTheObjectsOwnHandle() {
        for (String kind : List.of("QObject", "QPushButton")) {
            display.events.clear();
            int object = sender(kind);
            listen(object, "destroyed()", "widgetSignal()", display, ID);
            OS.QObject_delete(object);
            assertFalse(Probe.isAlive(object));
            assertEquals(List.of(object), heard(display).stream().map(e -> e.handle).toList(), kind);
        }
    }

    @Test
    void noCallbackAfterTheObjectIsDeleted() {
        int slider = sender("QSlider");
        int owner = sender("QObject");
        int handler = OS.SignalHandler_new(owner, display, ID);
        assertTrue(OS.QObject_connect(slider, "valueChanged(int)", handler, "widgetSignal(int)", 0));
        SignalProbe.trigger(slider, "setValue", args(5), null);
        assertEquals(1, heard(display).size());
        OS.QObject_delete(owner);
        assertFalse(Probe.isAlive(handler), "the handler went with its object");
        SignalProbe.trigger(slider, "setValue", args(6), null);
        assertEquals(1, heard(display).size());
    }

    @Test
    void aReparentedHandlerReportsUnderItsNewParentAndGoesWithIt() {
        int slider = sender("QSlider");
        int first = sender("QObject");
        int second = sender("QWidget");
        int handler = OS.SignalHandler_new(first, display, ID);
        assertTrue(OS.QObject_connect(slider, "valueChanged(int)", handler, "widgetSignal(int)", 0));
        OS.QObject_setParent(handler, second);
        assertEquals(second, OS.QObject_parent(handler));
        SignalProbe.trigger(slider, "setValue", args(5), null);
        assertEquals(List.of(second + ":5"), heard(display).stream().map(e -> e.handle + ":" + e.v1).toList());
        OS.QObject_delete(first);
        assertTrue(Probe.isAlive(handler), "the old parent no longer owns the handler");
        OS.QObject_setParent(handler, 0);   // no parent: nobody to report for
        SignalProbe.trigger(slider, "setValue", args(6), null);
        assertEquals(1, heard(display).size());
        OS.QObject_setParent(handler, second);
        OS.QObject_delete(second);
        assertFalse(Probe.isAlive(handler), "the handler went with its new parent");
    }

    @Test
    void nothingIsReportedForAnObjectOnceItsDestroyedHasBeenHeard() {
        for (String kind : List.of("QObject", "QWidget")) {
            display.events.clear();
            int object = sender(kind);
            int child = sender(kind);
            OS.QObject_setParent(child, object);  // deleted after the object's destroyed()
            listen(object, "destroyed()", "widgetSignal()", display, ID);
            int late = OS.SignalHandler_new(object, display, ID + 1);
            assertTrue(OS.QObject_connect(child, "destroyed()", late, "widgetSignal()", 0));
            OS.QObject_delete(object);
            assertFalse(Probe.isAlive(child));
            assertEquals(List.of(ID + ":" + object),
                    display.events.stream().filter(e -> e.type == ID || e.type == ID + 1)
                            .map(e -> e.type + ":" + e.handle).toList(), kind);
        }
    }

    // ---- many callbacks in one native frame ----

    @Test
    void aStringPerCallbackDoesNotPileUpInOneNativeFrame() throws Exception {
        int edit = sender("QLineEdit");
        listen(edit, "textChanged(QString)", "widgetSignal(QString)", display, ID);
        File out = File.createTempFile("arvel-jni", ".log");
        int saved = SignalProbe.redirectStdout(out.getPath());
        try {
            SignalProbe.trigger(edit, "setTextRepeatedly", args(300), "t");
        } finally {
            SignalProbe.restoreStdout(saved);
        }
        String jvmOutput = Files.readString(out.toPath(), StandardCharsets.UTF_8);
        out.delete();
        assertEquals(300, heard(display).size());
        assertEquals("t299", heard(display).get(299).text);
        assertFalse(jvmOutput.contains("JNI local refs"), jvmOutput);
    }

    @Test
    void aFailedCallbackStopsTheRestButNotTheSignal() {
        int edit = sender("QLineEdit");
        int other = sender("QLineEdit");
        listen(edit, "textChanged(QString)", "widgetSignal(QString)", display, ID);
        assertTrue(OS.QObject_connect(edit, "textChanged(QString)", other, "setText(QString)", 0));
        display.hook = e -> { throw new IllegalStateException("listener failed"); };
        assertThrows(IllegalStateException.class, () -> SignalProbe.trigger(edit, "setTextRepeatedly", args(50), "t"));
        assertEquals(1, heard(display).size(), "no call into Java while its exception is pending");
        assertEquals("t49", SignalProbe.lineEditText(other), "the signal's other receivers still ran");
    }
}
