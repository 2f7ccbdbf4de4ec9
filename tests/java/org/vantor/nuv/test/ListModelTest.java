package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.internal.qt.OS;

/** The ListModel natives on models installed on real list views. */
class ListModelTest extends WithApplication {
    static final int DISPLAY = 0, DECORATION = 1, CHECK_STATE = 10;
    static final int SORTED = 2;
    private int view;

    @BeforeEach
    void setUp() {
        view = OS.QListView_new();
        OS.QWidget_resize(view, 200, 150);
    }

    @AfterEach
    void tearDown() {
        if (Probe.isAlive(view)) OS.QObject_delete(view);
    }

    private int model(int type, int style, String... texts) {
        int model = OS.ListModel_new(style, view, type);
        OS.QAbstractItemView_setModel(view, model);
        for (String t : texts) OS.ListModel_append(model, t);
        return model;
    }

    private static List<String> strings(int model) {
        return Arrays.asList(OS.ListModel_itemStrings(model));
    }

    @Test
    void typeSelectsTheKindOfModel() {
        // role 1 tells a list-view model (an image per row) from a plain one; a list box takes
        // the seven-parameter append, the others add no row with it
        int pixmap = org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(
                org.vantor.nuv.internal.qt.graphics.OS.image_create(4, 4, 0xff0000));
        int[][] cases = {{1, 0, 0}, {2, 0, 0}, {4, 1, 0}, {6, 1, 0}, {8, 0, 1}, {12, 0, 1}};
        for (int[] c : cases) {
            int model = model(c[0], 0);
            OS.ListModel_append(model, "text", pixmap);
            OS.ListModel_append(model, "detail", new int[] {pixmap}, 1, "heading", null, 0);
            boolean imageRow = c[1] == 1, listBox = c[2] == 1;
            assertEquals((imageRow ? 1 : 0) + (listBox ? 1 : 0), OS.QAbstractItemModel_rowCount(model), "type " + c[0]);
            if (imageRow) assertEquals("QPixmap:4x4:ff0000", ViewsProbe.data(model, 0, 0, DECORATION));
            OS.QObject_delete(model);
        }
    }

    @Test
    void rowsAppendInsertReplaceAndRemove() {
        int model = model(1, 0, "b", "d");
        OS.ListModel_insert(model, "a", 0);
        OS.ListModel_insert(model, "c", 2);
        OS.ListModel_insert(model, "e", 4);     // the row count: appends
        assertEquals(List.of("a", "b", "c", "d", "e"), strings(model));
        OS.ListModel_setItem(model, 1, "B");
        OS.ListModel_remove(model, 3);
        assertEquals(List.of("a", "B", "c", "e"), strings(model));
        assertEquals("c", OS.ListModel_itemString(model, 2));
        assertEquals("QString:B", ViewsProbe.data(model, 1, 0, DISPLAY));
        OS.ListModel_clearList(model);
        assertArrayEquals(new String[0], OS.ListModel_itemStrings(model), "an empty array, not null");
        OS.ListModel_append(model, null);
        assertEquals("", OS.ListModel_itemString(model, 0), "a null text is empty, never null");
    }

    @Test
    void rowsOutOfRangeAreRefusedOrIgnored() {
        int model = model(1, 0, "a", "b");
        for (int row : new int[] {-1, 2, Integer.MIN_VALUE, Integer.MAX_VALUE}) {
            expectError(1, () -> OS.ListModel_itemString(model, row));
            OS.ListModel_setItem(model, row, "x");
            OS.ListModel_remove(model, row);
        }
        OS.ListModel_insert(model, "x", -1);
        OS.ListModel_insert(model, "x", 3);
        assertEquals(List.of("a", "b"), strings(model), "void setters do nothing");
    }

    @Test
    void imageRows() {
        int red = pixmap(0xff0000), blue = pixmap(0x0000ff);
        int model = model(4, 0);
        OS.ListModel_append(model, "one", red);
        OS.ListModel_append(model, "two", 0);
        OS.ListModel_insert(model, "zero", 0, blue);
        assertEquals("QPixmap:4x4:0000ff", ViewsProbe.data(model, 0, 0, DECORATION));
        assertEquals("invalid", ViewsProbe.data(model, 2, 0, DECORATION), "a row without image");
        OS.ListModel_setItem(model, 2, "TWO", red);
        assertEquals("QPixmap:4x4:ff0000", ViewsProbe.data(model, 2, 0, DECORATION));
        assertEquals("TWO", OS.ListModel_itemString(model, 2));

        // an image set on a plain row changes only its text
        int plain = model(1, 0, "plain");
        OS.ListModel_setItem(plain, 0, "changed", red);
        assertEquals("changed", OS.ListModel_itemString(plain, 0));
        assertEquals("invalid", ViewsProbe.data(plain, 0, 0, DECORATION));
        OS.ListModel_append(plain, "no row", red);
        assertEquals(1, OS.QAbstractItemModel_rowCount(plain), "a plain list makes no image rows");
        expectError(1, () -> OS.ListModel_append(model, "stale", 12345678));
    }

    static int pixmap(int rgb) {
        return org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(
                org.vantor.nuv.internal.qt.graphics.OS.image_create(4, 4, rgb));
    }

    @Test
    void dataAndFlags() {
        int plain = model(1, 0, "a");
        assertEquals("int:0", ViewsProbe.data(plain, 0, 0, CHECK_STATE));
        assertEquals("invalid", ViewsProbe.data(plain, 0, 1, CHECK_STATE), "role 10 in column 1");
        assertEquals("invalid", ViewsProbe.data(plain, 0, 0, DECORATION));
        assertEquals("invalid", ViewsProbe.data(plain, 0, 0, 6), "font role");
        assertEquals("invalid", ViewsProbe.data(plain, 5, 0, DISPLAY), "no such row");
        int checkable = model(1, 0x80, "a");
        for (int row : new int[] {0, -1}) {
            assertEquals(0x21, ViewsProbe.flags(plain, row) & 0x31, "selectable, enabled, not checkable");
            assertEquals(0x31, ViewsProbe.flags(checkable, row) & 0x31, "user-checkable, valid index or not");
        }
    }

    @Test
    void sortedInsertionCases() {
        Object[][] cases = {
            {new String[] {}, "a", true, 0},
            {new String[] {"a", "b", "b", "c"}, "b", true, 3},
            {new String[] {"b"}, "a", true, 0},
            {new String[] {"a"}, "B", true, 0},   // upper case sorts first in code-unit order
            {new String[] {"c", "b", "a"}, "b", false, 2},
            {new String[] {"c", "b", "a"}, "d", false, 0},
            {new String[] {"c", "b", "a"}, "", false, 3},
        };
        for (Object[] c : cases) {
            int model = model(SORTED, 0, (String[]) c[0]);
            assertEquals((int) c[3], OS.ListModel_insertPosition(model, (String) c[1], (boolean) c[2]),
                    Arrays.toString((String[]) c[0]) + " with " + c[1]);
            OS.QObject_delete(model);
        }
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 4, 6, 8, 3})
    void insertPositionNeedsASortedList(int type) {
        int model = model(type, 0, "a");
        expectError(1, () -> OS.ListModel_insertPosition(model, "b", true));
    }

    /** Random texts inserted at their positions give exactly Java's String order. */
    @ParameterizedTest
    @ValueSource(booleans = {true, false})
    void sortedInsertionAgreesWithJava(boolean ascending) {
        Random random = new Random(ascending ? 7 : 11);
        String[] alphabet = {"a", "b", "B", "A", "z", "\u00e9", "\ud83d\ude00", "\ud800\udc00", "\uffff", "0", " "};
        int model = model(SORTED, 0);
        List<String> expected = new ArrayList<>();
        for (int i = 0; i < 600; i++) {
            StringBuilder text = new StringBuilder();
            int length = random.nextInt(4);  // the empty string and repeats come often
            for (int k = 0; k < length; k++) text.append(alphabet[random.nextInt(alphabet.length)]);
            String s = text.toString();
            int row = OS.ListModel_insertPosition(model, s, ascending);
            OS.ListModel_beginInsertRows(model, 0, row, row);
            OS.ListModel_insert(model, s, row);
            OS.ListModel_endInsertRows(model);
            expected.add(s);
        }
        expected.sort(ascending ? String::compareTo : (a, b) -> b.compareTo(a));
        assertEquals(expected, strings(model));
        assertEquals(600, OS.QAbstractItemModel_rowCount(model));
    }

    @Test
    void searchMatchesWholeExactText() {
        int model = model(1, 0, "abc", "ab", "AB", "", "ab");
        assertEquals(1, OS.ListModel_indexOf(model, "ab", 0));
        assertEquals(2, OS.ListModel_indexOf(model, "AB", 0));
        assertEquals(4, OS.ListModel_indexOf(model, "ab", 2));
        assertEquals(-1, OS.ListModel_indexOf(model, "ab", 5));
        assertEquals(-1, OS.ListModel_indexOf(model, "a", 0), "no prefix matches");
        assertEquals(-1, OS.ListModel_indexOf(model, "Abc", 0), "case-sensitive");
        assertEquals(3, OS.ListModel_indexOf(model, "", 0));
        assertEquals(3, OS.ListModel_indexOf(model, null, 0), "null is the empty text");
        assertEquals(1, OS.ListModel_indexOf(model, "ab", -5), "a negative start counts as 0");
        assertEquals(1, OS.ListModel_indexOf(model, "ab", Integer.MIN_VALUE));
        assertEquals(-1, OS.ListModel_indexOf(model, "ab", Integer.MAX_VALUE));
        expectError(1, () -> OS.ListModel_indexOf(0, "ab", 0));
    }

    @Test
    void checkStatesOfASelection() {
        int model = model(1, 0x80, "a", "b", "c");
        int selection = ViewsProbe.newSelection(model, new int[] {0, 2});
        OS.ListModel_layoutAboutToBeChanged(model);
        OS.ListModel_setCheckState(model, selection, 2);
        OS.ListModel_layoutChanged(model);
        assertEquals("int:2", ViewsProbe.data(model, 0, 0, CHECK_STATE));
        assertEquals("int:0", ViewsProbe.data(model, 1, 0, CHECK_STATE));
        assertEquals("int:2", ViewsProbe.data(model, 2, 0, CHECK_STATE));
        // a selection of another model names none of these rows
        int other = model(1, 0x80, "x", "y", "z");
        OS.ListModel_setCheckState(other, selection, 1);
        assertEquals("int:0", ViewsProbe.data(other, 0, 0, CHECK_STATE));
        ViewsProbe.deleteSelection(selection);
        expectError(1, () -> OS.ListModel_setCheckState(model, selection, 0));
        expectError(1, () -> OS.ListModel_setCheckState(model, 0, 0));
        expectError(1, () -> OS.ListModel_setCheckState(model, model, 0));
    }

    @Test
    void itemHeight() {
        int model = model(1, 0);
        assertEquals(ViewsProbe.fontHeight(view), OS.ListModel_itemHeight(model), "the view font's height");
        OS.ListModel_append(model, "a");
        assertEquals(OS.QAbstractItemView_sizeHintForRow(view, 0), OS.ListModel_itemHeight(model));
    }

    @Test
    void notificationsMustPair() {
        int model = model(1, 0, "a", "b");
        expectError(1, () -> OS.ListModel_endInsertRows(model));
        expectError(1, () -> OS.ListModel_endRemoveRows(model));
        OS.ListModel_beginRemoveRows(model, 0, 1, 1);
        expectError(1, () -> OS.ListModel_endInsertRows(model));
        OS.ListModel_remove(model, 1);
        OS.ListModel_endRemoveRows(model);
        expectError(1, () -> OS.ListModel_endRemoveRows(model));
        // announced ranges that the model cannot have
        int[][] bad = {{-1, 0}, {2, 1}, {3, 3}};
        for (int[] r : bad) expectError(1, () -> OS.ListModel_beginInsertRows(model, 0, r[0], r[1]));
        expectError(1, () -> OS.ListModel_beginRemoveRows(model, 0, 1, 1));
        // a parent index of another model
        int other = ViewsProbe.newStandardModel(new String[] {"x"});
        int foreign = OS.QAbstractItemModel_index(other, 0, 0, 0);
        expectError(1, () -> OS.ListModel_beginInsertRows(model, foreign, 0, 0));
        OS.QModelIndex_delete(foreign);
        OS.QObject_delete(other);
        OS.ListModel_beginInsertRows(model, 0, 1, 1);
        OS.ListModel_insert(model, "b", 1);
        OS.ListModel_endInsertRows(model);
        assertEquals(List.of("a", "b"), strings(model));
    }

    @Test
    void handlesOfOtherKindsAreRefused() {
        int listWidget = ViewsProbe.newListWidget(2);
        // a list widget's own model is a list model of Qt's, not this library's
        int[] bad = {0, -1, 12345678, view, ViewsProbe.modelOf(listWidget),
                OS.QAbstractItemView_selectionModel(listWidget), ViewsProbe.newStandardModel(new String[] {"a"})};
        for (int handle : bad) {
            expectError(1, () -> OS.ListModel_append(handle, "x"));
            expectError(1, () -> OS.ListModel_itemStrings(handle));
            expectError(1, () -> OS.ListModel_clearList(handle));
            expectError(1, () -> OS.ListModel_insertPosition(handle, "x", true));
            expectError(1, () -> OS.ListModel_endInsertRows(handle));
        }
        expectError(1, () -> OS.ListModel_new(0, 12345678, 1));
        int plainWidget = OS.QWidget_new(0, 0);
        expectError(1, () -> OS.ListModel_new(0, plainWidget, 1));
        OS.QObject_delete(plainWidget);
        int stale = model(1, 0, "a");
        OS.QObject_delete(stale);
        expectError(1, () -> OS.ListModel_append(stale, "x"));
        OS.QObject_delete(listWidget);
    }
}
