package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.List;
import java.util.function.IntConsumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import org.vantor.nuv.internal.qt.OS;

/** The duration editor, the editor whose text can be hidden, and the date-time natives. */
class TimeEditTest extends WithApplication {
    static final int CHANGED = 712;
    static final int HOURS = 0, MINUTES = 1, SECONDS = 2;
    static final int KEY_UP = 0x01000013, KEY_DOWN = 0x01000015;

    /** A duration editor with those bounds whose dateTimeChanged reaches Java through slot 12. */
    private int duration(int minimum, int maximum) {
        int edit = keep(OS.QOffsetTimeEdit_new());
        OS.QOffsetTimeEdit_setMinimum(edit, minimum);
        OS.QOffsetTimeEdit_setMaximum(edit, maximum);
        int handler = OS.SignalHandler_new(edit, display, CHANGED);
        assertTrue(OS.QObject_connect(edit, "dateTimeChanged(QDateTime)", handler, "widgetSignal(QDateTime)", 0));
        return edit;
    }

    private static int changes(int edit) {
        int n = 0;
        for (Display.Event e : display.ofType(edit, CHANGED)) {
            assertArrayEquals(new int[5], e.values(), "the date-time slot sends nothing of the value");
            n++;
        }
        display.events.clear();
        return n;
    }

    @Test
    void aNewDurationEditorShowsZeroAndCannotStep() {
        int edit = keep(OS.QOffsetTimeEdit_new());
        assertEquals(0, OS.QOffsetTimeEdit_offset(edit));
        assertEquals("00:00:00", TimeEditProbe.text(edit));
        assertEquals("hh:mm:ss", TimeEditProbe.displayFormat(edit));
        assertEquals(1, TimeEditProbe.timeSpec(edit), "UTC");
        assertEquals(0, TimeEditProbe.stepEnabled(edit), "both bounds are 0");
        assertEquals(3, OS.QDateTimeEdit_sectionCount(edit));
        assertEquals(6, OS.QDateTimeEdit_nuv_dateTime(edit).length);
        TimeEditProbe.sendKey(edit, KEY_UP, "");
        assertEquals(0, OS.QOffsetTimeEdit_offset(edit), "an arrow key finds no step to take");
    }

    @Test
    void setOffsetClampsToTheBoundsAndEmitsNothing() {
        int edit = duration(-3600, 3600);
        OS.QOffsetTimeEdit_setOffset(edit, 5400);
        assertEquals(3600, OS.QOffsetTimeEdit_offset(edit));
        assertEquals("01:00:00", TimeEditProbe.text(edit));
        assertEquals(2, TimeEditProbe.stepEnabled(edit), "at the maximum only down");
        OS.QOffsetTimeEdit_setOffset(edit, Integer.MIN_VALUE);
        assertEquals(-3600, OS.QOffsetTimeEdit_offset(edit));
        assertEquals("-01:00:00", TimeEditProbe.text(edit));
        assertEquals(1, TimeEditProbe.stepEnabled(edit), "at the minimum only up");
        OS.QOffsetTimeEdit_setMinimum(edit, -60);
        assertEquals(-3600, OS.QOffsetTimeEdit_offset(edit), "a bound alone clamps nothing");
        assertEquals(1, TimeEditProbe.stepEnabled(edit), "below the new minimum: only up");
        OS.QOffsetTimeEdit_setMaximum(edit, -120);   // minimum above maximum: the minimum wins
        OS.QOffsetTimeEdit_setOffset(edit, 0);
        assertEquals(-60, OS.QOffsetTimeEdit_offset(edit));
        assertEquals(0, changes(edit), "setOffset and the bounds emit nothing");
    }

    @Test
    void aNegativeOffsetDecomposesIntoNegativePartsAndShowsItsSign() {
        int edit = duration(-7200, 7200);
        OS.QOffsetTimeEdit_setOffset(edit, -3725);
        assertArrayEquals(new int[] {-1, -2, -5}, TimeEditProbe.hms(edit));
        assertEquals("-hh:mm:ss", TimeEditProbe.displayFormat(edit));
        assertEquals("-01:02:05", TimeEditProbe.text(edit));
        assertEquals(-3725, OS.QOffsetTimeEdit_offset(edit));
        OS.QOffsetTimeEdit_setOffset(edit, 3725);
        assertArrayEquals(new int[] {1, 2, 5}, TimeEditProbe.hms(edit));
        assertEquals("hh:mm:ss", TimeEditProbe.displayFormat(edit));
        assertEquals("01:02:05", TimeEditProbe.text(edit));
    }

    // minimum, maximum, start, section, steps (one stepBy each), offset, format, text
    static Stream<Arguments> steps() {
        return Stream.of(
            Arguments.of(-3600, 3600, -30, SECONDS, new int[] {1}, -29, "-hh:mm:ss", "-00:00:29"),
            Arguments.of(-3600, 3600, -30, SECONDS, new int[] {30}, 0, "hh:mm:ss", "00:00:00"),
            Arguments.of(-3600, 3600, -30, SECONDS, repeat(1, 30), 0, "hh:mm:ss", "00:00:00"),
            Arguments.of(-3600, 3600, -30, SECONDS, repeat(1, 31), 1, "hh:mm:ss", "00:00:01"),
            Arguments.of(-3600, 3600, 0, MINUTES, new int[] {-1}, -60, "-hh:mm:ss", "-00:01:00"),
            Arguments.of(-3600, 3600, 0, MINUTES, new int[] {-1, 1}, 0, "hh:mm:ss", "00:00:00"),
            Arguments.of(-3600, 3600, 3590, MINUTES, new int[] {1}, 3600, "hh:mm:ss", "01:00:00"),
            Arguments.of(-3600, 3600, -3500, HOURS, new int[] {-1}, -3600, "-hh:mm:ss", "-01:00:00"),
            Arguments.of(-7200, 7200, 1800, HOURS, new int[] {-1}, -1800, "-hh:mm:ss", "-00:30:00"),
            Arguments.of(-7200, 7200, 1800, HOURS, new int[] {-1, 1}, 1800, "hh:mm:ss", "00:30:00"),
            Arguments.of(-7200, 7200, -1830, MINUTES, new int[] {31}, 30, "hh:mm:ss", "00:00:30"),
            Arguments.of(-7200, 7200, 59, SECONDS, new int[] {1}, 60, "hh:mm:ss", "00:01:00"),
            Arguments.of(-7200, 7200, 60, SECONDS, new int[] {-10, -100}, -50, "-hh:mm:ss", "-00:00:50"));
    }

    static int[] repeat(int step, int times) {
        int[] r = new int[times];
        java.util.Arrays.fill(r, step);
        return r;
    }

    @ParameterizedTest
    @MethodSource("steps")
    void stepsMoveTheSectionAndFlipTheSign(int min, int max, int start, int section, int[] steps, int offset,
                                           String format, String text) {
        int edit = duration(min, max);
        OS.QOffsetTimeEdit_setOffset(edit, start);
        TimeEditProbe.setCurrentSectionIndex(edit, section);
        changes(edit);
        for (int s : steps) TimeEditProbe.stepBy(edit, s);
        assertEquals(offset, OS.QOffsetTimeEdit_offset(edit));
        assertEquals(format, TimeEditProbe.displayFormat(edit));
        assertEquals(text, TimeEditProbe.text(edit));
        assertEquals(section, OS.QDateTimeEdit_currentSectionIndex(edit), "the same section stays current");
        assertEquals(steps.length, changes(edit), "one dateTimeChanged per step");
    }

    @Test
    void arrowKeysStepTheCurrentSection() {
        int edit = duration(-3600, 3600);
        TimeEditProbe.setCurrentSectionIndex(edit, MINUTES);
        changes(edit);   // Qt reads the text back as the caret moves; the value stays
        TimeEditProbe.sendKey(edit, KEY_DOWN, "");
        assertEquals(-60, OS.QOffsetTimeEdit_offset(edit));
        assertEquals("-00:01:00", TimeEditProbe.text(edit));
        TimeEditProbe.sendKey(edit, KEY_UP, "");
        TimeEditProbe.sendKey(edit, KEY_UP, "");
        assertEquals(60, OS.QOffsetTimeEdit_offset(edit));
        assertEquals(3, changes(edit));
    }

    @Test
    void aTimeTypedWhileTheSignIsNegativeIsANegativeOffset() {
        int edit = duration(-86399, 86399);
        OS.QOffsetTimeEdit_setOffset(edit, -60);
        assertEquals("-00:01:00", TimeEditProbe.text(edit));
        TimeEditProbe.selectSection(edit, HOURS);
        for (char c : "02".toCharArray()) TimeEditProbe.sendKey(edit, c, String.valueOf(c));
        assertEquals(-(2 * 3600 + 60), OS.QOffsetTimeEdit_offset(edit));
        assertEquals("-02:01:00", TimeEditProbe.text(edit));
        assertTrue(changes(edit) > 0, "typing notifies Java");
        OS.QOffsetTimeEdit_setOffset(edit, 60);
        TimeEditProbe.selectSection(edit, SECONDS);
        for (char c : "07".toCharArray()) TimeEditProbe.sendKey(edit, c, String.valueOf(c));
        assertEquals(67, OS.QOffsetTimeEdit_offset(edit), "with a positive sign the offset stays positive");
    }

    @Test
    void aDayOrMoreShowsItsHoursInFull() {
        int edit = duration(-400_000, 400_000);
        int[][] cases = {{90_000, 25, 0, 0}, {-361_800, -100, -30, 0}, {86_399, 23, 59, 59}, {86_400, 24, 0, 0}};
        String[] texts = {"25:00:00", "-100:30:00", "23:59:59", "24:00:00"};
        for (int i = 0; i < cases.length; i++) {
            OS.QOffsetTimeEdit_setOffset(edit, cases[i][0]);
            assertEquals(cases[i][0], OS.QOffsetTimeEdit_offset(edit), "the value is kept");
            assertArrayEquals(new int[] {cases[i][1], cases[i][2], cases[i][3]}, TimeEditProbe.hms(edit));
            assertEquals(texts[i], TimeEditProbe.text(edit));
        }
        TimeEditProbe.setCurrentSectionIndex(edit, HOURS);
        TimeEditProbe.stepBy(edit, 1);
        assertEquals(90_000, OS.QOffsetTimeEdit_offset(edit));
        assertEquals("25:00:00", TimeEditProbe.text(edit));
        for (char c : "1:x".toCharArray()) TimeEditProbe.sendKey(edit, c, String.valueOf(c));   // nothing to crash
        TimeEditProbe.sendKey(edit, KEY_DOWN, "");
        assertNotEquals(0, OS.QOffsetTimeEdit_offset(edit));
        OS.QOffsetTimeEdit_setMaximum(edit, Integer.MAX_VALUE);
        OS.QOffsetTimeEdit_setOffset(edit, Integer.MAX_VALUE);
        TimeEditProbe.stepBy(edit, 1);       // past the largest int: clamped, not wrapped
        assertEquals(Integer.MAX_VALUE, OS.QOffsetTimeEdit_offset(edit));
        assertEquals("596523:14:07", TimeEditProbe.text(edit));
    }

    @Test
    void hiddenTextKeepsTheValue() {
        int edit = duration(-7200, 7200);
        OS.QOffsetTimeEdit_setOffset(edit, -3725);
        OS.QNuvTimeEdit_nuv_setTextVisible(edit, false);
        assertEquals("", TimeEditProbe.text(edit));
        assertEquals(0, OS.QNuvTimeEdit_textLength(edit));
        assertEquals(-3725, OS.QOffsetTimeEdit_offset(edit));
        OS.QOffsetTimeEdit_setOffset(edit, -3600);
        assertEquals("", TimeEditProbe.text(edit));
        OS.QNuvTimeEdit_nuv_setTextVisible(edit, true);
        assertEquals("-01:00:00", TimeEditProbe.text(edit));
        assertEquals(0, changes(edit));

        int date = keep(OS.QNuvTimeEdit_nuv_new(3));
        OS.QDateTimeEdit_nuv_setDateTime(date, new int[] {2024, 2, 29, 13, 14, 15});
        String shown = TimeEditProbe.text(date);
        OS.QNuvTimeEdit_nuv_setTextVisible(date, false);
        assertEquals("", TimeEditProbe.text(date));
        assertArrayEquals(new int[] {2024, 2, 29, 13, 14, 15}, OS.QDateTimeEdit_nuv_dateTime(date));
        OS.QNuvTimeEdit_nuv_setTextVisible(date, true);
        assertEquals(shown, TimeEditProbe.text(date));
    }

    @Test
    void theEditorIsTheLineEditWithItsCaretAndLength() {
        int edit = keep(OS.QNuvTimeEdit_nuv_new(2));
        int lineEdit = OS.QNuvTimeEdit_editor(edit);
        assertTrue(lineEdit > 0);
        assertEquals(lineEdit, OS.QNuvTimeEdit_editor(edit));
        assertEquals("QLineEdit", WidgetProbe.className(lineEdit));
        String text = ControlsProbe.lineEditText(lineEdit);
        assertEquals(TimeEditProbe.text(edit), text);
        assertEquals(text.length(), OS.QNuvTimeEdit_textLength(edit));
        ControlsProbe.lineEditSetCursor(lineEdit, 4);
        assertEquals(4, OS.QNuvTimeEdit_cursorPosition(edit));
        OS.QObject_delete(edit);
        assertFalse(Probe.isAlive(lineEdit), "the handle ends with its editor");
    }

    @Test
    void theCalendarIsThereOnlyForADateEditorWithAPopup() {
        int date = keep(OS.QNuvTimeEdit_nuv_new(1));
        assertEquals(0, OS.QDateTimeEdit_calendarWidget(date), "no pop-up");
        OS.QDateTimeEdit_setCalendarPopup(date, true);
        int calendar = OS.QDateTimeEdit_calendarWidget(date);
        assertTrue(calendar > 0);
        assertEquals(calendar, OS.QDateTimeEdit_calendarWidget(date));
        assertEquals("QCalendarWidget", WidgetProbe.className(calendar));
        int time = keep(OS.QNuvTimeEdit_nuv_new(2));
        OS.QDateTimeEdit_setCalendarPopup(time, true);
        assertEquals(0, OS.QDateTimeEdit_calendarWidget(time), "a time-only editor has no calendar");
        assertEquals(0, OS.QDateTimeEdit_calendarWidget(keep(OS.QOffsetTimeEdit_new())));
        OS.QObject_delete(date);
        assertFalse(Probe.isAlive(calendar));
    }

    @Test
    void formatsAndSections() {
        int edit = keep(OS.QDateTimeEdit_new());
        assertEquals(1, TimeEditProbe.timeSpec(edit), "UTC");
        OS.QDateTimeEdit_setDisplayFormat(edit, "yyyy-MM-dd HH:mm");
        assertEquals("yyyy-MM-dd HH:mm", TimeEditProbe.displayFormat(edit));
        assertEquals(5, OS.QDateTimeEdit_sectionCount(edit));
        OS.QDateTimeEdit_nuv_setDateTime(edit, new int[] {2021, 6, 7, 8, 9, 10});
        assertEquals("2021-06-07 08:09", TimeEditProbe.text(edit));
        TimeEditProbe.setCurrentSectionIndex(edit, 3);
        assertEquals(3, OS.QDateTimeEdit_currentSectionIndex(edit));
        OS.QDateTimeEdit_setDisplayFormat(edit, "+-+"); // no section: Qt refuses it
        assertEquals("yyyy-MM-dd HH:mm", TimeEditProbe.displayFormat(edit));
        OS.QDateTimeEdit_setDisplayFormat(edit, null);
        assertEquals("yyyy-MM-dd HH:mm", TimeEditProbe.displayFormat(edit));
    }

    @Test
    void shortNullAndInvalidArraysChangeNothing() {
        int edit = keep(OS.QDateTimeEdit_new());
        int[] start = {2020, 1, 2, 3, 4, 5};
        OS.QDateTimeEdit_nuv_setDateTime(edit, start);
        for (int length = 0; length < 6; length++) {
            int[] shorter = java.util.Arrays.copyOf(new int[] {1999, 12, 31, 23, 59, 58}, length);
            OS.QDateTimeEdit_nuv_setDateTime(edit, shorter);
            if (length < 3) {
                OS.QDateTimeEdit_nuv_setDate(edit, shorter);
                OS.QDateTimeEdit_nuv_setTime(edit, shorter);
            }
        }
        OS.QDateTimeEdit_nuv_setDateTime(edit, null);
        OS.QDateTimeEdit_nuv_setDate(edit, null);
        OS.QDateTimeEdit_nuv_setTime(edit, null);
        int m = Integer.MIN_VALUE, x = Integer.MAX_VALUE;
        int[][] badDates = {{2021, 13, 1}, {2021, 2, 29}, {2021, 0, 1}, {0, 1, 1}, {m, m, m}, {x, x, x}};
        int[][] badTimes = {{24, 0, 0}, {0, 60, 0}, {0, 0, 60}, {-1, 0, 0}, {m, m, m}, {x, x, x}};
        for (int i = 0; i < badDates.length; i++) {
            int[] date = badDates[i], time = badTimes[i];
            OS.QDateTimeEdit_nuv_setDate(edit, date);
            OS.QDateTimeEdit_nuv_setTime(edit, time);
            OS.QDateTimeEdit_nuv_setDateTime(edit, new int[] {date[0], date[1], date[2], 1, 2, 3});
            OS.QDateTimeEdit_nuv_setDateTime(edit, new int[] {2000, 1, 1, time[0], time[1], time[2]});
        }
        assertArrayEquals(start, OS.QDateTimeEdit_nuv_dateTime(edit));
        // longer arrays: the first values count, the rest is left alone
        int[] longer = {2022, 3, 4, 5, 6, 7, 99, 100};
        OS.QDateTimeEdit_nuv_setDateTime(edit, longer);
        assertArrayEquals(new int[] {2022, 3, 4, 5, 6, 7}, OS.QDateTimeEdit_nuv_dateTime(edit));
        assertArrayEquals(new int[] {2022, 3, 4, 5, 6, 7, 99, 100}, longer, "nothing is written back");
        OS.QDateTimeEdit_nuv_setDate(edit, new int[] {2023, 8, 9, 1});
        OS.QDateTimeEdit_nuv_setTime(edit, new int[] {10, 11, 12, 1});
        assertArrayEquals(new int[] {2023, 8, 9, 10, 11, 12}, OS.QDateTimeEdit_nuv_dateTime(edit));
    }

    @Test
    void everyNativeReportsABadHandle() {
        List<IntConsumer> calls = List.of(
            h -> OS.QDateTimeEdit_setDisplayFormat(h, "hh"), OS::QDateTimeEdit_sectionCount,
            OS::QDateTimeEdit_currentSectionIndex, h -> OS.QDateTimeEdit_setCalendarPopup(h, true),
            OS::QDateTimeEdit_calendarWidget, h -> OS.QDateTimeEdit_nuv_setDateTime(h, new int[6]),
            h -> OS.QDateTimeEdit_nuv_setDate(h, new int[3]), h -> OS.QDateTimeEdit_nuv_setTime(h, new int[3]),
            OS::QDateTimeEdit_nuv_dateTime, h -> OS.QNuvTimeEdit_nuv_setTextVisible(h, false),
            OS::QNuvTimeEdit_textLength, OS::QNuvTimeEdit_cursorPosition, OS::QNuvTimeEdit_editor,
            OS::QOffsetTimeEdit_offset, h -> OS.QOffsetTimeEdit_setOffset(h, 1), h -> OS.QOffsetTimeEdit_setMinimum(h, 1),
            h -> OS.QOffsetTimeEdit_setMaximum(h, 1));
        int stale = OS.QOffsetTimeEdit_new();
        OS.QObject_delete(stale);
        int button = keep(OS.QPushButton_new());
        for (int bad : new int[] {0, 0x7fff1234, -1, stale, button}) {
            for (int i = 0; i < calls.size(); i++) {
                int index = i;
                org.vantor.nuv.NUV.NativeError e = assertThrows(org.vantor.nuv.NUV.NativeError.class,
                        () -> calls.get(index).accept(bad), "call " + index + " with handle " + bad);
                assertEquals(1, e.code);
            }
        }
        // each family takes its own class and its subclasses only
        int plain = keep(OS.QDateTimeEdit_new()), nuv = keep(OS.QNuvTimeEdit_nuv_new(1));
        expectError(1, () -> OS.QNuvTimeEdit_textLength(plain));
        expectError(1, () -> OS.QOffsetTimeEdit_offset(nuv));
        int offset = keep(OS.QOffsetTimeEdit_new());
        assertEquals(8, OS.QNuvTimeEdit_textLength(offset));
        assertEquals(3, OS.QDateTimeEdit_sectionCount(offset));
    }
}
