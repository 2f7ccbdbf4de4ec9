package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.List;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** Combo boxes: no current item until one is chosen, the line edit of editable ones, bulk items. */
class ComboBoxTest extends WithApplication {
    private int combo;

    @BeforeEach
    void makeCombo() { combo = OS.QComboBox_new(); }

    @AfterEach
    void deleteCombo() { if (Probe.isAlive(combo)) OS.QObject_delete(combo); }

    private List<String> items() {
        List<String> result = new ArrayList<>();
        for (int i = 0; i < OS.QComboBox_count(combo); i++) result.add(OS.QComboBox_itemText(combo, i));
        return result;
    }

    @Test
    void theFirstInsertedItemIsNotCurrent() {
        OS.QComboBox_insertItem(combo, "b", 0);
        assertEquals(-1, OS.QComboBox_currentIndex(combo), "Qt would make it current");
        OS.QComboBox_insertItem(combo, "c", 5);   // past the end appends
        assertEquals(-1, OS.QComboBox_currentIndex(combo));
        OS.QComboBox_setCurrentIndex(combo, 0);
        OS.QComboBox_insertItem(combo, "a", 0);
        assertEquals(List.of("a", "b", "c"), items());
        assertEquals(1, OS.QComboBox_currentIndex(combo), "in a non-empty box Qt keeps the current item");
        assertEquals("b", ControlsProbe.currentText(combo));
        OS.QComboBox_nuv_deselect(combo);
        assertEquals(-1, OS.QComboBox_currentIndex(combo));
        assertEquals("", ControlsProbe.currentText(combo));

        OS.QComboBox_clear(combo);
        OS.QComboBox_insertItem(combo, null, -1);  // a negative index appends; null is empty
        assertEquals(List.of(""), items());
        assertEquals(-1, OS.QComboBox_currentIndex(combo), "empty again: the new first item is not current");
    }

    @Test
    void itemsAreEditedAndFoundCaseSensitively() {
        OS.QComboBox_nuv_setItems(combo, new String[] {"ABC", "abd", "x"});
        assertEquals(-1, OS.QComboBox_findText(combo, "abc"));
        assertEquals(0, OS.QComboBox_findText(combo, "ABC"));
        assertEquals(-1, OS.QComboBox_findText(combo, "AB"), "exact, not a prefix");
        assertEquals(-1, OS.QComboBox_findText(combo, null));
        OS.QComboBox_setItemText(combo, "abc", 0);   // the text comes before the index
        assertEquals(0, OS.QComboBox_findText(combo, "abc"));
        OS.QComboBox_removeItem(combo, 1);
        OS.QComboBox_removeItem(combo, 7);           // no such item: Qt ignores it
        assertEquals(List.of("abc", "x"), items());
        assertEquals("", OS.QComboBox_itemText(combo, 9));
        assertEquals("", OS.QComboBox_itemText(combo, -1));
        OS.QComboBox_setCurrentIndex(combo, 1);
        assertEquals(1, OS.QComboBox_currentIndex(combo));
        OS.QComboBox_setCurrentIndex(combo, 10);
        assertEquals(-1, OS.QComboBox_currentIndex(combo), "Qt takes an index past the end as none");
        OS.QComboBox_clear(combo);
        assertEquals(0, OS.QComboBox_count(combo));
        assertEquals(-1, OS.QComboBox_currentIndex(combo));
    }

    @Test
    void setItemsReplacesEverythingAndSelectsNothing() {
        OS.QComboBox_nuv_setItems(combo, new String[] {"one", "two"});
        OS.QComboBox_setCurrentIndex(combo, 1);
        OS.QComboBox_nuv_setItems(combo, new String[] {"\u00e9t\u00e9", null, "\ud83d\ude00", "\ufeffmarked", "\ufffeab"});
        assertEquals(List.of("\u00e9t\u00e9", "", "\ud83d\ude00", "\ufeffmarked", "\ufffeab"), items(),
                "a leading U+FEFF or U+FFFE is a character, not a byte-order mark");
        assertEquals(-1, OS.QComboBox_currentIndex(combo));
        for (String[] empty : new String[][] {new String[0], null}) {
            OS.QComboBox_nuv_setItems(combo, new String[] {"z"});
            OS.QComboBox_nuv_setItems(combo, empty);
            assertEquals(0, OS.QComboBox_count(combo));
            assertEquals(-1, OS.QComboBox_currentIndex(combo));
        }
    }

    @Test
    void tenThousandItemsWithoutLeakingLocalReferences() {
        // under -Xcheck:jni a reference per element kept past its use is reported
        String[] many = new String[10_000];
        for (int i = 0; i < many.length; i++) many[i] = "item " + i;
        // the elements are read in blocks: nulls and empty texts on either side of a block's end
        many[511] = null;
        many[512] = "";
        many[1023] = "\u00e9t\u00e9";
        many[1024] = null;
        for (int round = 0; round < 3; round++) {
            OS.QComboBox_nuv_setItems(combo, many);
            assertEquals(10_000, OS.QComboBox_count(combo));
        }
        List<String> expected = new ArrayList<>();
        for (String text : many) expected.add(text == null ? "" : text);
        assertEquals(expected, items(), "every element in its place");
        assertEquals("item 0", OS.QComboBox_itemText(combo, 0));
        assertEquals("item 9999", OS.QComboBox_itemText(combo, 9999));
        assertEquals(-1, OS.QComboBox_currentIndex(combo));
        assertEquals(4711, OS.QComboBox_findText(combo, "item 4711"));
    }

    @Test
    void theSelectionOfTheLineEditAsTwoPositions() {
        OS.QComboBox_setEditable(combo, true);
        int edit = OS.QComboBox_lineEdit(combo);
        assertTrue(edit > 0);
        assertEquals(edit, OS.QComboBox_lineEdit(combo), "the same line edit, the same handle");
        OS.QComboBox_nuv_setItems(combo, new String[] {"first", "second"});
        OS.QComboBox_setCurrentIndex(combo, 1);
        OS.QComboBox_nuv_setText(combo, "abcdef");
        assertEquals(-1, OS.QComboBox_currentIndex(combo));
        assertEquals("abcdef", ControlsProbe.lineEditText(edit));
        ControlsProbe.lineEditSetCursor(edit, 3);
        assertPoint(3, 3, OS.QComboBox_nuv_getSelection(combo));
        ControlsProbe.lineEditSelect(edit, 1, 3);     // caret moves right from 1 to 4
        assertPoint(1, 4, OS.QComboBox_nuv_getSelection(combo));
        OS.QComboBox_nuv_setText(combo, null);
        assertEquals("", ControlsProbe.lineEditText(edit));
        assertPoint(0, 0, OS.QComboBox_nuv_getSelection(combo));
        assertTrue(OS.QComboBox_nuv_getTextHeight(combo) > 0);
    }

    @Test
    void withoutALineEditTheTextMethodsDoNothing() {
        OS.QComboBox_nuv_setItems(combo, new String[] {"a", "b"});
        OS.QComboBox_setCurrentIndex(combo, 1);
        assertEquals(0, OS.QComboBox_lineEdit(combo));
        OS.QComboBox_nuv_setText(combo, "ignored");
        assertEquals(1, OS.QComboBox_currentIndex(combo), "nothing changed, not even the current item");
        assertEquals(List.of("a", "b"), items());
        assertPoint(0, 0, OS.QComboBox_nuv_getSelection(combo));
        assertEquals(0, OS.QComboBox_nuv_getTextHeight(combo));
    }

    @Test
    void theLineEditHandleEndsWhenTheBoxStopsBeingEditable() {
        OS.QComboBox_setEditable(combo, true);
        int edit = OS.QComboBox_lineEdit(combo);
        ControlsProbe.setText(edit, "typed");
        OS.QComboBox_setEditable(combo, false);
        assertEquals(0, OS.QComboBox_lineEdit(combo));
        expectError(1, () -> ControlsProbe.lineEditText(edit));
        processEvents();   // Qt deletes the old line edit now
        expectError(1, () -> ControlsProbe.lineEditText(edit));
        OS.QComboBox_setEditable(combo, true);
        int again = OS.QComboBox_lineEdit(combo);
        assertTrue(again > 0);
        assertNotEquals(edit, again);
        ControlsProbe.setText(again, "new");
        assertEquals("new", ControlsProbe.lineEditText(again));
        expectError(1, () -> ControlsProbe.lineEditText(edit));
        OS.QObject_delete(combo);
        expectError(1, () -> ControlsProbe.lineEditText(again));
    }

    @Test
    void theViewIsRegisteredAndEndsWithTheBox() {
        int view = OS.QComboBox_view(combo);
        assertTrue(view > 0);
        assertEquals(view, OS.QComboBox_view(combo));
        assertEquals("QComboBoxListView", WidgetProbe.className(view));
        assertEquals(-1, OS.QComboBox_nuv_getItemHeight(combo), "Qt has no first row to measure");
        OS.QComboBox_nuv_setItems(combo, new String[] {"row"});
        int height = OS.QComboBox_nuv_getItemHeight(combo);
        assertTrue(height > 0 && height < 100, "height " + height);
        OS.QObject_delete(combo);
        assertFalse(Probe.isAlive(view));
    }

    @Test
    void policiesAndVisibleItems() {
        int[][] cases = {{0, 2}, {3, 1}, {6, 0}};  // insert policy, size-adjust policy
        for (int[] c : cases) {
            OS.QComboBox_setInsertPolicy(combo, c[0]);
            OS.QComboBox_setSizeAdjustPolicy(combo, c[1]);
            assertEquals(c[0], OS.QObject_property(combo, "insertPolicy"));
            assertEquals(c[1], OS.QObject_property(combo, "sizeAdjustPolicy"));
        }
        assertEquals(10, OS.QComboBox_maxVisibleItems(combo));
        OS.QComboBox_setMaxVisibleItems(combo, 4);
        assertEquals(4, OS.QComboBox_maxVisibleItems(combo));
        OS.QComboBox_setMaxVisibleItems(combo, -3);   // Qt refuses a negative count
        assertEquals(4, OS.QComboBox_maxVisibleItems(combo));
    }

    @Test
    void everyNativeReportsABadHandle() {
        List<IntConsumer> calls = List.of(
            OS::QComboBox_count, OS::QComboBox_clear, OS::QComboBox_currentIndex, h -> OS.QComboBox_setCurrentIndex(h, 0),
            h -> OS.QComboBox_itemText(h, 0), h -> OS.QComboBox_setItemText(h, "x", 0), h -> OS.QComboBox_insertItem(h, "x", 0),
            h -> OS.QComboBox_removeItem(h, 0), h -> OS.QComboBox_findText(h, "x"), h -> OS.QComboBox_setEditable(h, true),
            h -> OS.QComboBox_setInsertPolicy(h, 0), h -> OS.QComboBox_setSizeAdjustPolicy(h, 0), OS::QComboBox_maxVisibleItems,
            h -> OS.QComboBox_setMaxVisibleItems(h, 1), OS::QComboBox_lineEdit, OS::QComboBox_view, OS::QComboBox_nuv_deselect,
            h -> OS.QComboBox_nuv_setItems(h, new String[] {"x"}), h -> OS.QComboBox_nuv_setText(h, "x"),
            OS::QComboBox_nuv_getSelection, OS::QComboBox_nuv_getTextHeight, OS::QComboBox_nuv_getItemHeight);
        int stale = OS.QComboBox_new();
        OS.QObject_delete(stale);
        int button = OS.QPushButton_new();
        try {
            for (int bad : new int[] {0, 0x7fff1234, -1, stale, button, OS.QComboBox_view(combo)}) {
                for (int i = 0; i < calls.size(); i++) {
                    int index = i;
                    org.vantor.nuv.NUV.NativeError e = assertThrows(org.vantor.nuv.NUV.NativeError.class,
                            () -> calls.get(index).accept(bad), "call " + index + " with handle " + bad);
                    assertEquals(1, e.code);
                }
            }
        } finally {
            OS.QObject_delete(button);
        }
    }

    /**
     * The bulk fill makes the items that Qt's own insertItems makes, the large ones as their
     * texts are converted: the same items, the same current item and, for a box that sizes
     * itself to its contents, the same size.
     */
    @Test
    void bulkItemsAreWhatQtsInsertItemsMakes() {
        String[][] arrays = {{"one", null, "three"}, JniUtilsTest.texts(30_000, 5), new String[0]};
        for (int adjust : new int[] {0, 1}) {   // AdjustToContents, AdjustToContentsOnFirstShow
            for (String[] texts : arrays) {
                // both boxes new: a box that sizes itself on its first show keeps the size it had
                int ours = OS.QComboBox_new(), qts = OS.QComboBox_new();
                try {
                    for (int box : new int[] {ours, qts}) OS.QComboBox_setSizeAdjustPolicy(box, adjust);
                    // items before, and a size taken for them: the fill replaces both
                    OS.QComboBox_nuv_setItems(ours, new String[] {"before"});
                    ControlsProbe.insertItemsNanos(qts, new String[] {"before"});
                    assertPoint(OS.QWidget_sizeHint(qts).x, OS.QWidget_sizeHint(qts).y, OS.QWidget_sizeHint(ours));
                    OS.QComboBox_nuv_setItems(ours, texts);
                    ControlsProbe.insertItemsNanos(qts, texts);
                    assertEquals(OS.QComboBox_count(qts), OS.QComboBox_count(ours));
                    for (int i = 0; i < OS.QComboBox_count(qts); i++)
                        assertEquals(OS.QComboBox_itemText(qts, i), OS.QComboBox_itemText(ours, i), "item " + i);
                    assertEquals(-1, OS.QComboBox_currentIndex(ours));
                    assertEquals(ControlsProbe.currentText(qts), ControlsProbe.currentText(ours));
                    org.vantor.nuv.graphics.Point hint = OS.QWidget_sizeHint(qts);
                    assertPoint(hint.x, hint.y, OS.QWidget_sizeHint(ours));
                } finally {
                    OS.QObject_delete(ours);
                    OS.QObject_delete(qts);
                }
            }
        }
    }
}
