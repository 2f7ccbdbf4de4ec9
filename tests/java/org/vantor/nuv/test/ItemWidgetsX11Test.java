package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** On a real X server (Xvfb): clicks made by xdotool on a tree's check box and a list's rows. */
class ItemWidgetsX11Test extends WithApplication {
    static final int SIGNAL_CHANGED = 7214;
    static final int USER_CHECKABLE = 0x10, ENABLED = 0x20, SELECTABLE = 0x01;
    static final int EXTENDED_SELECTION = 3;
    static int window, tree, list;

    @BeforeAll
    static void showWindow() {
        requireXdotool();
        app();
        window = OS.QWidget_new(0, 0);
        OS.QWidget_setGeometry(window, 100, 80, 520, 300);
        tree = OS.QTreeWidget_new();
        OS.QWidget_setParent(tree, window);
        OS.QWidget_setGeometry(tree, 10, 10, 240, 280);
        list = OS.QListWidget_new();
        OS.QWidget_setParent(list, window);
        OS.QWidget_setGeometry(list, 270, 10, 240, 280);
        showActive(window);
    }

    @AfterAll
    static void close() {
        OS.QObject_delete(window);
        // Qt's timers go with the application, on this thread, not in the JVM's exit on another
        OS.QObject_delete(app());
    }


    static int[] pointer = {-1, -1};

    static void clickAt(int[] at, String... modifiers) throws Exception {
        // a synced move to where the pointer already is waits for a motion that never comes
        if (!Arrays.equals(at, pointer)) xdotool("mousemove", "--sync", String.valueOf(at[0]), String.valueOf(at[1]));
        pointer = at.clone();
        for (String m : modifiers) xdotool("keydown", m);
        xdotool("click", "1");
        for (String m : modifiers) xdotool("keyup", m);
    }

    @Test
    void clickingACheckBoxTogglesTheItemAndReportsIt() throws Exception {
        int[] items = OS.QTreeWidget_addTopLevelItems(tree, 3);
        int item = items[1];
        OS.QTreeWidgetItem_setText(item, "check me");
        OS.QTreeWidgetItem_setFlags(item, USER_CHECKABLE | ENABLED | SELECTABLE);
        OS.QTreeWidgetItem_setCheckState(item, 0);
        int handler = OS.SignalHandler_new(tree, null, SIGNAL_CHANGED);
        assertTrue(OS.QObject_connect(tree, "itemChanged(QTreeWidgetItem*,int)", handler, "widgetSignal(QTreeWidgetItem*,int)", 0));
        assertTrue(processUntil(() -> OS.QAbstractItemView_visualRect(tree, 1, 0).height > 0, 5000), "laid out");
        int[] box = ItemsProbe.checkBoxOnScreen(tree, item);
        for (int expected : new int[] {2, 0}) {
            display.events.clear();
            clickAt(box);
            assertTrue(processUntil(() -> OS.QTreeWidgetItem_checkState(item) == expected, 5000),
                    "check state " + expected + ", is " + OS.QTreeWidgetItem_checkState(item));
            assertTrue(processUntil(() -> !display.ofType(tree, SIGNAL_CHANGED).isEmpty(), 5000), display.events::toString);
            Display.Event changed = display.ofType(tree, SIGNAL_CHANGED).get(0);
            assertArrayEquals(new int[] {item, 0}, new int[] {changed.v1, changed.v2}, changed::toString);
        }
    }

    @Test
    void clickAndShiftClickSelectARangeOfRows() throws Exception {
        OS.QListWidget_addItems(list, new String[] {"zero", "one", "two", "three", "four", "five"}, null);
        OS.QAbstractItemView_setSelectionMode(list, EXTENDED_SELECTION);
        assertTrue(processUntil(() -> OS.QAbstractItemView_visualRect(list, 4, 0).height > 0, 5000), "laid out");
        clickAt(ItemsProbe.rowCenterOnScreen(list, 2));
        assertTrue(processUntil(() -> OS.QListWidget_currentRow(list) == 2, 5000), "row 2 is current");
        clickAt(ItemsProbe.rowCenterOnScreen(list, 4), "shift");
        assertTrue(processUntil(() -> OS.QListWidget_currentRow(list) == 4, 5000), "row 4 is current");
        int[] rows = OS.QListWidget_nuv_selectedRows(list, 0);
        assertNotNull(rows);
        Arrays.sort(rows);
        assertArrayEquals(new int[] {2, 3, 4}, rows);
        assertEquals(List.of(false, true, true, true, false), List.of(
                OS.QListWidget_nuv_isItemSelected(list, 1), OS.QListWidget_nuv_isItemSelected(list, 2),
                OS.QListWidget_nuv_isItemSelected(list, 3), OS.QListWidget_nuv_isItemSelected(list, 4),
                OS.QListWidget_nuv_isItemSelected(list, 5)));
    }
}
