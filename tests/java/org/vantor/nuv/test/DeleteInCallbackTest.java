package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.Function;
import java.util.function.IntConsumer;
import java.util.function.Predicate;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import org.vantor.nuv.internal.qt.OS;

/**
 * An object that Java deletes from inside a delivery that involves it: its own signal or event,
 * an event of a descendant, a callback while Qt runs inside one of its methods. Java loses it at
 * once, as with any delete (its handle is refused, Java hears its destroyed()), and Qt frees it
 * when that delivery is over; the window goes on working. A row that goes wrong in C++ ends the
 * JVM (or AddressSanitizer reports it): those rows fail only by crashing.
 */
class DeleteInCallbackTest extends WithApplication {
    static final int SIGNAL = 5000, DESTROYED = 4242, TIMEOUT = 5001;
    static final int LEFT = 1, KEY_A = 0x41;

    int top;
    final List<Integer> eventHandlers = new ArrayList<>();

    @BeforeEach
    void window() {
        top = OS.QWidget_new(0, 0);
        OS.QWidget_resize(top, 300, 200);
        OS.QWidget_setVisible(top, true);
        processEvents();
    }

    @AfterEach
    void closeWindow() {
        display.hook = e -> false;
        for (int h : eventHandlers) if (Probe.isAlive(h)) OS.EventHandler_destroy(h);
        if (Probe.isAlive(top)) OS.QObject_delete(top);
        processEvents();
    }

    static int[] args(int... values) { return values; }

    /** What one row builds: the object Java deletes, the callback it deletes it in, the call that delivers. */
    static final class Scene {
        int victim;
        Predicate<Display.Event> when;
        Runnable drive;
        IntConsumer delete = OS::QObject_delete;
        int[] alsoGone = {};            // descendants that go with it
        int eventGoesOnTo;              // an object that still gets the event, 0 for none
        int eventType;
        Runnable extraHook = () -> {};  // what else Java does in its callbacks (a modal dialog)
    }

    // ---- building blocks of the rows ----

    int shown(int widget) {
        OS.QWidget_setParent(widget, top);
        OS.QWidget_resize(widget, 80, 30);
        OS.QWidget_setVisible(widget, true);
        return widget;
    }

    void signal(int sender, String signal, String slot) {
        int handler = OS.SignalHandler_new(sender, display, SIGNAL);
        assertTrue(OS.QObject_connect(sender, signal, handler, slot, 0), signal);
    }

    int watchedWidget(int parent) {
        int widget = SignalProbe.newRecordingWidget(parent, 60, 30);
        OS.QWidget_setVisible(widget, true);
        int handler = OS.EventHandler_new();
        eventHandlers.add(handler);
        OS.QObject_installEventFilter(widget, handler);
        return widget;
    }

    static Scene scene(int victim, int subject, int type, Runnable drive) {
        Scene s = new Scene();
        s.victim = victim;
        s.when = e -> e.handle == subject && e.type == type;
        s.drive = drive;
        return s;
    }

    Scene signalled(int sender, String signal, String slot, Runnable drive) {
        signal(sender, signal, slot);
        return scene(sender, sender, SIGNAL, drive);
    }

    Scene event(int type, Function<Integer, Runnable> drive) {
        int widget = watchedWidget(top);
        return scene(widget, widget, type, drive.apply(widget));
    }

    Scene handlerDeletedInItsOwnCallback(IntConsumer delete) {
        int widget = watchedWidget(top);
        int handler = eventHandlers.get(eventHandlers.size() - 1);
        Scene s = scene(handler, widget, 2, () -> SignalProbe.sendEvent(widget, 2, args(1, 1, LEFT, LEFT, 0), null));
        s.delete = delete;
        s.eventGoesOnTo = widget;
        s.eventType = 2;
        return s;
    }

    // A click on a button of a panel opens a modal message box with the panel as its parent; a
    // timer deletes the panel while the box runs.
    Scene panelDeletedUnderItsModalDialog() {
        int panel = OS.QWidget_new(top, 0);
        OS.QWidget_resize(panel, 200, 100);
        OS.QWidget_setVisible(panel, true);
        int button = OS.QPushButton_new();
        OS.QWidget_setParent(button, panel);
        OS.QWidget_setVisible(button, true);
        signal(button, "clicked()", "widgetSignal()");
        int timer = made(OS.QTimer_new());
        OS.QTimer_setSingleShot(timer, true);
        int ticks = OS.SignalHandler_new(timer, display, TIMEOUT);
        assertTrue(OS.QObject_connect(timer, "timeout()", ticks, "widgetSignal()", 0));
        Scene s = scene(panel, timer, TIMEOUT, () -> OS.QAbstractButton_click(button));
        s.alsoGone = new int[] {button};
        boolean[] opened = {false};
        s.extraHook = () -> {
            Display.Event last = display.events.get(display.events.size() - 1);
            if (opened[0] || last.handle != button || last.type != SIGNAL) return;
            opened[0] = true;
            OS.QTimer_start(timer, 20);
            OS.QMessageBox_nuv_exec(1, "modal", "runs until its parent goes", 0x400, panel, 2, "dialog", 0);
            assertFalse(Probe.isAlive(panel), "the box ended once its parent was deleted");
        };
        return s;
    }

    Scene usedAgain() {
        Scene s = event(2, w -> () -> SignalProbe.sendEvent(w, 2, args(3, 3, LEFT, LEFT, 0), null));
        int victim = s.victim;
        s.delete = w -> {
            OS.QObject_delete(w);
            expectError(1, () -> OS.QWidget_resize(victim, 10, 10));
            expectError(1, () -> OS.QObject_setProperty(victim, "p", 1));
            expectError(1, () -> OS.QWidget_setParent(victim, top));
            expectError(1, () -> OS.QObject_delete(victim));
        };
        return s;
    }

    static Arguments row(String name, Function<DeleteInCallbackTest, Scene> build) {
        return Arguments.of(name, build);
    }

    static Stream<Arguments> deliveries() {
        return Stream.of(
            row("textChanged of a line edit typed into", t -> {
                int edit = t.shown(OS.QLineEdit_new());
                return t.signalled(edit, "textChanged(QString)", "widgetSignal(QString)",
                        () -> SignalProbe.sendEvent(edit, 6, args(KEY_A, 0), "a"));
            }),
            row("clicked of a button released on", t -> {
                int button = t.shown(OS.QPushButton_new());
                return t.signalled(button, "clicked()", "widgetSignal()", () -> {
                    SignalProbe.sendEvent(button, 2, args(5, 5, LEFT, LEFT, 0), null);
                    SignalProbe.sendEvent(button, 3, args(5, 5, LEFT, 0, 0), null);
                });
            }),
            row("valueChanged of a slider set from Java", t -> {
                int slider = t.shown(OS.QSlider_new());
                return t.signalled(slider, "valueChanged(int)", "widgetSignal(int)", () -> OS.QAbstractSlider_setValue(slider, 7));
            }),
            row("currentIndexChanged of a combo box", t -> {
                int combo = t.shown(OS.QComboBox_new());
                OS.QComboBox_nuv_setItems(combo, new String[] {"one", "two"});
                return t.signalled(combo, "currentIndexChanged(int)", "widgetSignal(int)", () -> OS.QComboBox_setCurrentIndex(combo, 1));
            }),
            row("itemChanged of a table whose item Java changes", t -> {
                int table = t.shown(OS.QTableWidget_new());
                OS.QTableWidget_setRowCount(table, 1);
                OS.QTableWidget_setColumnCount(table, 1);
                int item = OS.QTableWidgetItem_new();
                OS.QTableWidget_setItem(table, 0, 0, item);
                return t.signalled(table, "itemChanged(QTableWidgetItem*)", "widgetSignal()", () -> OS.QTableWidgetItem_setText(item, "changed"));
            }),
            row("timeout of a timer", t -> {
                int timer = OS.QTimer_new();
                Scene s = t.signalled(timer, "timeout()", "widgetSignal()", null);
                OS.QTimer_start(timer, 1);
                s.drive = () -> assertTrue(processUntil(() -> !Probe.isAlive(timer), 3000));
                return s;
            }),
            row("mouse press", t -> t.event(2, w -> () -> SignalProbe.sendEvent(w, 2, args(4, 4, LEFT, LEFT, 0), null))),
            row("key press", t -> t.event(6, w -> () -> SignalProbe.sendEvent(w, 6, args(KEY_A, 0), "a"))),
            row("paint", t -> t.event(12, w -> () -> Probe.repaintWidget(w, 0, 0, 20, 10))),
            row("focus in", t -> t.event(8, w -> () -> SignalProbe.sendEvent(w, 8, args(0), null))),
            row("resize", t -> t.event(14, w -> () -> OS.QWidget_resize(w, 70, 35))),
            row("close", t -> t.event(19, w -> () -> SignalProbe.sendEvent(w, 19, args(), null))),
            row("a parent deleted in its child's mouse press", t -> {
                int panel = OS.QWidget_new(t.top, 0);
                OS.QWidget_setVisible(panel, true);
                int child = t.watchedWidget(panel);
                Scene s = scene(panel, child, 2, () -> SignalProbe.sendEvent(child, 2, args(2, 2, LEFT, LEFT, 0), null));
                s.alsoGone = new int[] {child};
                return s;
            }),
            row("a panel deleted while its modal dialog runs", DeleteInCallbackTest::panelDeletedUnderItsModalDialog),
            row("deleted, then used again in the same callback", DeleteInCallbackTest::usedAgain),
            row("an event handler destroyed in its own callback", t -> t.handlerDeletedInItsOwnCallback(OS::EventHandler_destroy)),
            row("an event handler deleted in its own callback", t -> t.handlerDeletedInItsOwnCallback(OS::QObject_delete)),
            row("an event handler's deleteLater run in its own callback", t -> t.handlerDeletedInItsOwnCallback(h -> {
                OS.QObject_deleteLater(h);
                OS.QCoreApplication_processEvents(app(), 0x10);   // the deletion is delivered here
            })));
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("deliveries")
    void javaLosesItAtOnceAndQtFreesItAfterTheDelivery(String name, Function<DeleteInCallbackTest, Scene> build) {
        Scene s = build.apply(this);
        List<Integer> gone = new ArrayList<>();
        gone.add(s.victim);
        for (int h : s.alsoGone) gone.add(h);
        int[] watches = new int[gone.size()];
        for (int i = 0; i < gone.size(); i++) {
            int h = gone.get(i);
            watches[i] = Probe.watch(h);
            int watcher = OS.SignalHandler_new(h, display, DESTROYED);
            assertTrue(OS.QObject_connect(h, "destroyed()", watcher, "widgetSignal()", 0));
        }
        display.events.clear();

        boolean[] deleted = {false};
        boolean[] staleAtOnce = new boolean[gone.size()], keptByQt = new boolean[gone.size()], heardAtOnce = new boolean[gone.size()];
        display.hook = e -> {
            if (!deleted[0] && s.when.test(e)) {
                deleted[0] = true;
                s.delete.accept(s.victim);
                for (int i = 0; i < gone.size(); i++) {
                    int h = gone.get(i);
                    staleAtOnce[i] = !Probe.isAlive(h);
                    keptByQt[i] = Probe.watched(watches[i]);
                    heardAtOnce[i] = !display.ofType(h, DESTROYED).isEmpty();
                }
                expectError(1, () -> OS.QObject_parent(s.victim));
            }
            s.extraHook.run();
            return false;
        };
        s.drive.run();
        display.hook = e -> false;

        assertTrue(deleted[0], "the callback ran");
        for (int i = 0; i < gone.size(); i++) {
            int h = gone.get(i);
            assertTrue(staleAtOnce[i], h + ": refused from the delete on");
            assertTrue(heardAtOnce[i], h + ": Java heard its destroyed() at the delete");
            assertTrue(keptByQt[i], h + ": Qt still ran inside it, so it was not freed under Qt");
            assertFalse(Probe.watched(watches[i]), h + ": freed when the delivery was over");
            assertEquals(1, display.ofType(h, DESTROYED).size(), h + ": one destroyed(), not a second when freed");
        }
        // the ids of the watchers served by a gone object equal its handle: after destroyed(), nothing
        int lastDestroyed = display.events.indexOf(display.ofType(s.victim, DESTROYED).get(0));
        List<Display.Event> after = display.events.subList(lastDestroyed + 1, display.events.size()).stream()
                .filter(e -> gone.contains(e.handle) && e.type != DESTROYED).toList();
        assertEquals(List.of(), after, "nothing heard of it after its destroyed()");
        if (s.eventGoesOnTo != 0)
            assertTrue(Arrays.stream(SignalProbe.received(s.eventGoesOnTo)).anyMatch(t -> t == s.eventType), "the event went on");
        expectError(1, () -> OS.QObject_delete(s.victim));

        // the window goes on: more events, a new child, painting
        display.events.clear();
        int next = watchedWidget(top);
        SignalProbe.sendEvent(top, 2, args(100, 100, LEFT, LEFT, 0), null);
        SignalProbe.sendEvent(next, 2, args(1, 1, LEFT, LEFT, 0), null);
        SignalProbe.sendEvent(next, 6, args(KEY_A, 0), "a");
        Probe.repaintWidget(top, 0, 0, 300, 200);
        OS.QWidget_resize(top, 310, 210);
        processEvents();
        assertEquals(1, display.ofType(next, 2).size(), "the window's other widgets are heard");
        assertTrue(display.events.stream().noneMatch(e -> gone.contains(e.handle)), display.events::toString);
    }

    @Test
    void outsideAnyDeliveryTheDeleteFreesAtOnce() {
        int widget = watchedWidget(top);
        int watch = Probe.watch(widget);
        OS.QObject_delete(widget);
        assertFalse(Probe.watched(watch));
        assertFalse(Probe.isAlive(widget));
    }

    @Test
    void anUnrelatedObjectDeletedInACallbackGoesAtOnce() {
        int widget = watchedWidget(top);
        int other = OS.QWidget_new(top, 0);
        int watch = Probe.watch(other);
        boolean[] freedInside = {false};
        display.hook = e -> {
            if (e.handle == widget && e.type == 2) {
                OS.QObject_delete(other);
                freedInside[0] = !Probe.watched(watch);
            }
            return false;
        };
        SignalProbe.sendEvent(widget, 2, args(1, 1, LEFT, LEFT, 0), null);
        assertTrue(freedInside[0], "no delivery was inside it");
    }

    @Test
    void aDeletedObjectWaitsForTheDeliveryNotForTheOuterModalLoop() {
        // A modal loop runs from a callback; inside it a widget is deleted in its own mouse press:
        // it is freed when that press is over, while the loop still runs.
        int widget = watchedWidget(top);
        int watch = Probe.watch(widget);
        int timer = made(OS.QTimer_new());
        OS.QTimer_setSingleShot(timer, true);
        int ticks = OS.SignalHandler_new(timer, display, TIMEOUT);
        assertTrue(OS.QObject_connect(timer, "timeout()", ticks, "widgetSignal()", 0));
        boolean[] freedInLoop = {false};
        display.hook = e -> {
            if (e.handle == timer && e.type == TIMEOUT) {
                SignalProbe.sendEvent(widget, 2, args(1, 1, LEFT, LEFT, 0), null);
                freedInLoop[0] = !Probe.watched(watch);
                OS.QDialog_nuv_closeDialogs(top, "timed");
            } else if (e.handle == widget && e.type == 2) {
                OS.QObject_delete(widget);
            }
            return false;
        };
        OS.QTimer_start(timer, 10);
        OS.QMessageBox_nuv_execTimer(1, "modal", "ends by itself", top, "timed", 0, 2, 0);
        assertTrue(freedInLoop[0], "freed inside the loop, right after the press");
    }

    @Test
    void anActiveFocusedWindowDeletedInItsChildsCallbackIsHeardAsADeleteIsHeard() {
        // what EventHandlerTest shows for a delete outside any delivery, here from inside one
        int window = OS.QWidget_new(0, 0);
        OS.QWidget_resize(window, 120, 80);
        int child = watchedWidget(window);
        OS.QObject_installEventFilter(window, eventHandlers.get(eventHandlers.size() - 1));
        int signals = OS.SignalHandler_new(window, display, DESTROYED);
        assertTrue(OS.QObject_connect(window, "destroyed()", signals, "widgetSignal()", 0));
        OS.QWidget_setVisible(window, true);
        SignalProbe.setActiveWindow(window);
        OS.QWidget_setFocus(child, 7);
        processEvents();
        int watch = Probe.watch(window);
        int live = Probe.liveHandles();
        List<String> heard = new ArrayList<>();
        display.events.clear();
        display.hook = e -> {
            if (e.handle == child && e.type == 2 && heard.isEmpty()) {
                int from = display.events.size();
                OS.QObject_delete(window);
                for (Display.Event d : display.events.subList(from, display.events.size())) heard.add(d.type + ":" + d.handle);
            }
            return false;
        };
        SignalProbe.sendEvent(child, 2, args(1, 1, LEFT, LEFT, 0), null);
        display.hook = e -> false;
        assertTrue(heard.contains("25:" + window) && heard.contains("9:" + child), heard::toString);
        assertEquals(DESTROYED + ":" + window, heard.get(heard.size() - 1), "nothing after the window's destroyed()");
        assertFalse(Probe.watched(watch), "freed after the press");
        processEvents();
        assertEquals(live - 3, Probe.liveHandles(), "the window, its child and the signal handler left the table");
        assertFalse(Probe.isAlive(child));
    }
}
