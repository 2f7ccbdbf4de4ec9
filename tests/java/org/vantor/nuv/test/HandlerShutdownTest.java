package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** Handlers outlive the application that Java deleted: they go quiet, they do not crash. */
class HandlerShutdownTest {
    @Test
    void handlersMadeBeforeTheApplicationWasDeletedStayQuietAfterwards() {
        int application = app();
        int watched = SignalProbe.newRecordingObject();
        int handler = OS.EventHandler_new();
        OS.QObject_installEventFilter(watched, handler);
        int object = SignalProbe.newSender("QObject");
        Display peer = new Display();
        for (Object receiver : new Object[] {display, peer}) {
            int signals = OS.SignalHandler_new(object, receiver, 77);
            assertTrue(OS.QObject_connect(object, "destroyed()", signals, "widgetSignal()", 0));
            assertTrue(OS.QObject_connect(object, "objectNameChanged(QString)", signals, "widgetSignal(QString)", 0));
        }
        SignalProbe.trigger(object, "setObjectName", new int[0], "before");
        assertEquals(1, display.ofType(object, 77).size());
        assertEquals(1, peer.ofType(object, 77).size());

        // a focused widget in an active window, watched while the application goes
        int top = OS.QWidget_new(0, 0);
        int focused = SignalProbe.newRecordingWidget(top, 50, 50);
        OS.QObject_installEventFilter(top, handler);
        OS.QObject_installEventFilter(focused, handler);
        OS.QWidget_setVisible(top, true);
        SignalProbe.setActiveWindow(top);
        OS.QWidget_setFocus(focused, 7);
        processEvents();

        OS.QObject_delete(application);   // the window's deactivation and focus-out still reach Java
        assertEquals(0, OS.QCoreApplication_instance());
        display.events.clear();
        peer.events.clear();

        SignalProbe.trigger(object, "setObjectName", new int[0], "after");
        Probe.deleteObject(object);
        assertEquals(0, display.events.size(), display.events::toString);
        assertEquals(0, peer.events.size(), peer.events::toString);

        OS.EventHandler_destroy(handler);
        assertFalse(Probe.isAlive(handler));
        Probe.deleteObject(watched);
    }
}
