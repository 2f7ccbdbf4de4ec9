package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/**
 * On a real X server (Xvfb): an xdotool click on a row of a checkable list reaches Java as the
 * selection-changed signal, and Java checks the row with the signal's selection in the callback.
 */
class ListModelX11Test {
    static final int SELECTION_SIGNAL = 7010, CHECKABLE = 0x80;
    static int top, view, model, selectionModel, handler;

    @BeforeAll
    static void showList() {
        requireXdotool();
        app();
        top = OS.QWidget_new(0, 0);
        OS.QWidget_setGeometry(top, 100, 80, 300, 240);
        view = OS.QListView_new();
        OS.QWidget_setParent(view, top);
        OS.QWidget_setGeometry(view, 10, 10, 280, 220);
        model = OS.ListModel_new(CHECKABLE, view, 1);
        OS.QAbstractItemView_setModel(view, model);
        for (int i = 0; i < 4; i++) OS.ListModel_append(model, "checkable row " + i);
        selectionModel = OS.QAbstractItemView_selectionModel(view);
        handler = OS.SignalHandler_new(selectionModel, null, SELECTION_SIGNAL);
        assertTrue(OS.QObject_connect(selectionModel, "selectionChanged(QItemSelection,QItemSelection)", handler,
                "widgetSignal(QItemSelection,QItemSelection)", 0));
        OS.QWidget_setVisible(top, true);
        OS.qt_x11_wait_for_window_manager(top);
        processUntil(() -> false, 200);
    }

    @AfterAll
    static void close() {
        OS.QObject_delete(top);
    }

    @Test
    void aClickChecksTheRowInsideTheSelectionCallback() throws Exception {
        int viewport = ViewsProbe.viewport(view);
        int[] before = ViewsProbe.grab(viewport);
        int[] selections = new int[2];
        String[] failure = new String[1];
        display.events.clear();
        display.hook = e -> {
            if (e.type != SELECTION_SIGNAL) return false;
            try {
                selections[0] = e.v1;
                selections[1] = e.v2;
                OS.ListModel_layoutAboutToBeChanged(model);
                OS.ListModel_setCheckState(model, e.v1, 2);
                OS.ListModel_layoutChanged(model);
            } catch (RuntimeException x) {
                failure[0] = x.toString();
            }
            return false;
        };
        Rectangle row = OS.QAbstractItemView_visualRect(view, 2, 0);
        Point at = OS.QWidget_mapToGlobal(viewport, row.x + row.width / 2, row.y + row.height / 2);
        clickOnScreen(at, 1);
        assertTrue(processUntil(() -> !display.ofType(selectionModel, SELECTION_SIGNAL).isEmpty(), 5000),
                () -> "the signal arrived: " + display.events);
        display.hook = e -> false;
        Display.Event signal = display.ofType(selectionModel, SELECTION_SIGNAL).get(0);
        assertNull(failure[0]);
        assertTrue(signal.v1 > 0 && signal.v2 > 0 && signal.v1 != signal.v2, signal::toString);
        assertArrayEquals(new int[] {0, 0, 0}, new int[] {signal.v3, signal.v4, signal.v5});

        assertEquals(2, OS.QAbstractItemView_currentIndex(view));
        assertEquals("int:2", ViewsProbe.data(model, 2, 0, 10));
        assertEquals("int:0", ViewsProbe.data(model, 1, 0, 10));
        // the selections lived for the callback only
        expectError(1, () -> OS.ListModel_setCheckState(model, selections[0], 0));
        expectError(1, () -> OS.QItemSelectionModel_select__set(selectionModel, selections[1], 2));
        assertEquals("int:2", ViewsProbe.data(model, 2, 0, 10));

        assertTrue(processUntil(() -> {
            int[] now = ViewsProbe.grab(viewport);
            return darkInCheckColumn(now, row) > darkInCheckColumn(before, row);
        }, 3000), "the row paints checked");
        Rectangle other = OS.QAbstractItemView_visualRect(view, 0, 0);
        assertEquals(darkInCheckColumn(before, other), darkInCheckColumn(ViewsProbe.grab(viewport), other));
    }

    /** Dark pixels of the row's first 24 columns, where the check indicator sits. */
    static int darkInCheckColumn(int[] g, Rectangle r) {
        int n = 0;
        for (int y = r.y; y < r.y + r.height; y++)
            for (int x = r.x; x < r.x + 24; x++) {
                int rgb = g[2 + y * g[0] + x];
                if (((rgb >> 16) & 0xff) + ((rgb >> 8) & 0xff) + (rgb & 0xff) < 250) n++;
            }
        return n;
    }
}
