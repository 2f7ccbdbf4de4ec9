package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.util.ArrayList;
import java.util.List;
import java.util.function.IntConsumer;
import java.util.function.IntUnaryOperator;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;
import org.vantor.nuv.internal.qt.OS;

/** Push, check and radio buttons, sliders, progress bars and labels. */
class ControlTest extends WithApplication {
    static final int CLICKED = 700, TOGGLED = 706;

    /** Listens to clicked() through slot 0 and toggled(bool) through slot 6. */
    private static void listen(int button) {
        assertTrue(OS.QObject_connect(button, "clicked()", OS.SignalHandler_new(button, display, CLICKED), "widgetSignal()", 0));
        assertTrue(OS.QObject_connect(button, "toggled(bool)", OS.SignalHandler_new(button, display, TOGGLED), "widgetSignal(bool)", 0));
    }

    /** The signals heard from the button since the last call, as "clicked" and "toggled:0/1". */
    private static List<String> heard(int button) {
        List<String> result = new ArrayList<>();
        for (Display.Event e : display.events) {
            if (e.handle != button) continue;
            if (e.type == CLICKED) {
                assertArrayEquals(new int[5], e.values());
                result.add("clicked");
            } else if (e.type == TOGGLED) {
                result.add("toggled:" + e.v1);
            }
        }
        display.events.clear();
        return result;
    }

    @Test
    void clickEmitsClickedAndTogglesOnlyWhenCheckable() {
        int button = keep(OS.QPushButton_new());
        listen(button);
        OS.QAbstractButton_click(button);
        assertEquals(List.of("clicked"), heard(button));
        assertFalse(OS.QAbstractButton_isChecked(button));
        OS.QAbstractButton_setChecked(button, true);
        assertFalse(OS.QAbstractButton_isChecked(button), "a button that is not checkable stays unchecked");

        OS.QAbstractButton_setCheckable(button, true);
        OS.QAbstractButton_click(button);
        assertEquals(List.of("toggled:1", "clicked"), heard(button));
        assertTrue(OS.QAbstractButton_isChecked(button));
        OS.QAbstractButton_click(button);
        assertEquals(List.of("toggled:0", "clicked"), heard(button));
        OS.QAbstractButton_setChecked(button, true);
        assertEquals(List.of("toggled:1"), heard(button), "setChecked toggles without a click");
    }

    @Test
    void checkBoxesAndRadioButtonsAreCheckableFromTheStart() {
        int check = keep(OS.QCheckBox_new());
        int radio = keep(OS.QRadioButton_new());
        for (int b : new int[] {check, radio}) {
            listen(b);
            OS.QAbstractButton_click(b);
            assertEquals(List.of("toggled:1", "clicked"), heard(b));
            assertTrue(OS.QAbstractButton_isChecked(b));
        }
        OS.QAbstractButton_click(check);
        assertFalse(OS.QAbstractButton_isChecked(check));
        OS.QAbstractButton_click(radio);
        assertTrue(OS.QAbstractButton_isChecked(radio), "a lone radio button cannot be clicked off");
    }

    @Test
    void autoExclusiveButtonsOfOneParentCheckOneAtATime() {
        int parent = keep(OS.QWidget_new(0, 0));
        int[] radios = new int[3];
        for (int i = 0; i < radios.length; i++) {
            radios[i] = OS.QRadioButton_new();
            OS.QWidget_setParent(radios[i], parent);
        }
        IntUnaryOperator checked = i -> OS.QAbstractButton_isChecked(radios[i]) ? 1 : 0;
        java.util.function.Supplier<String> state = () ->
            "" + checked.applyAsInt(0) + checked.applyAsInt(1) + checked.applyAsInt(2);
        OS.QAbstractButton_click(radios[0]);
        assertEquals("100", state.get());
        OS.QAbstractButton_click(radios[1]);
        assertEquals("010", state.get());
        OS.QAbstractButton_setChecked(radios[2], true);
        assertEquals("001", state.get());
        OS.QAbstractButton_click(radios[2]);
        assertEquals("001", state.get(), "the checked one stays checked");

        for (int r : radios) OS.QAbstractButton_setAutoExclusive(r, false);
        OS.QAbstractButton_click(radios[0]);
        OS.QAbstractButton_click(radios[1]);
        assertEquals("111", state.get());

        // any checkable button may join: check boxes made exclusive behave as radios
        int a = OS.QCheckBox_new(), b = OS.QCheckBox_new();
        int box = keep(OS.QWidget_new(0, 0));
        for (int c : new int[] {a, b}) {
            OS.QWidget_setParent(c, box);
            OS.QAbstractButton_setAutoExclusive(c, true);
        }
        OS.QAbstractButton_click(a);
        OS.QAbstractButton_click(b);
        assertFalse(OS.QAbstractButton_isChecked(a));
        assertTrue(OS.QAbstractButton_isChecked(b));
    }

    @ParameterizedTest
    @ValueSource(strings = {"&OK", "", "Fen\u00eatre \u65e5\u672c \ud83d\ude00", "two\nlines", "\ufeffmark", "\ufffeab"})
    void buttonAndLabelTextsRoundTrip(String text) {
        int button = keep(OS.QPushButton_new());
        int label = keep(OS.QLabel_new());
        OS.QAbstractButton_setText(button, text);
        OS.QLabel_setText(label, text);
        assertEquals(text, OS.QAbstractButton_text(button));
        assertEquals(text, OS.QLabel_text(label));
    }

    @Test
    void nullTextsBecomeEmpty() {
        int button = keep(OS.QPushButton_new());
        int label = keep(OS.QLabel_new());
        OS.QAbstractButton_setText(button, "x");
        OS.QAbstractButton_setText(button, null);
        OS.QLabel_setText(label, null);
        assertEquals("", OS.QAbstractButton_text(button));
        assertEquals("", OS.QLabel_text(label));
    }

    @Test
    void pushButtonDefaultAndFlat() {
        int button = keep(OS.QPushButton_new());
        assertFalse(OS.QPushButton_isDefault(button));
        OS.QPushButton_setDefault(button, true);
        assertTrue(OS.QPushButton_isDefault(button));
        OS.QPushButton_setFlat(button, true);
        assertEquals(1, OS.QObject_property(button, "flat"));
        OS.QPushButton_setDefault(button, false);
        OS.QPushButton_setFlat(button, false);
        assertFalse(OS.QPushButton_isDefault(button));
        assertEquals(0, OS.QObject_property(button, "flat"));
        int check = keep(OS.QCheckBox_new());
        expectError(1, () -> OS.QPushButton_isDefault(check));
        expectError(1, () -> OS.QPushButton_setFlat(check, true));
    }

    @Test
    void iconsAreIconHandlesAndAnEmptyIconClears() {
        int button = keep(OS.QPushButton_new());
        int red = WidgetProbe.newIcon(0xffff0000);
        int empty = OS.QIcon_new();
        int deleted = OS.QIcon_new();
        OS.QIcon_delete(deleted);
        OS.QAbstractButton_setIcon(button, red);
        assertTrue(ControlsProbe.buttonHasIcon(button));
        OS.QAbstractButton_setIcon(button, empty);
        assertFalse(ControlsProbe.buttonHasIcon(button));
        OS.QAbstractButton_setIcon(button, red);
        for (int bad : new int[] {0, deleted, button, 0x7ffe1234, -5})
            expectError(1, () -> OS.QAbstractButton_setIcon(button, bad));
        assertTrue(ControlsProbe.buttonHasIcon(button), "a bad icon changes nothing");
        OS.QIcon_delete(red);
        OS.QIcon_delete(empty);
        assertTrue(ControlsProbe.buttonHasIcon(button), "the button keeps its own copy");
        OS.QAbstractButton_setIconSize(button, 24, 18);
        assertEquals(24 << 16 | 18, ControlsProbe.buttonIconSize(button));
    }

    // ---- sliders ----

    /** One slider property through both sets: [0] QAbstractSlider, [1] QSlider. */
    record SliderProperty(String name, IntUnaryOperator[] get, IntConsumerWithValue[] set) {}

    @FunctionalInterface
    interface IntConsumerWithValue { void accept(int handle, int value); }

    static final List<SliderProperty> SLIDER_PROPERTIES = List.of(
        new SliderProperty("value",
            new IntUnaryOperator[] {OS::QAbstractSlider_value, OS::QSlider_value},
            new IntConsumerWithValue[] {OS::QAbstractSlider_setValue, OS::QSlider_setValue}),
        new SliderProperty("minimum",
            new IntUnaryOperator[] {OS::QAbstractSlider_minimum, OS::QSlider_minimum},
            new IntConsumerWithValue[] {OS::QAbstractSlider_setMinimum, OS::QSlider_setMinimum}),
        new SliderProperty("maximum",
            new IntUnaryOperator[] {OS::QAbstractSlider_maximum, OS::QSlider_maximum},
            new IntConsumerWithValue[] {OS::QAbstractSlider_setMaximum, OS::QSlider_setMaximum}),
        new SliderProperty("singleStep",
            new IntUnaryOperator[] {OS::QAbstractSlider_singleStep, OS::QSlider_singleStep},
            new IntConsumerWithValue[] {OS::QAbstractSlider_setSingleStep, OS::QSlider_setSingleStep}),
        new SliderProperty("pageStep",
            new IntUnaryOperator[] {OS::QAbstractSlider_pageStep, OS::QSlider_pageStep},
            new IntConsumerWithValue[] {OS::QAbstractSlider_setPageStep, OS::QSlider_setPageStep}));

    @Test
    void theTwoSliderSetsAgreeWithEachOtherAndWithQt() {
        int slider = keep(OS.QSlider_new());
        OS.QSlider_setMaximum(slider, 1000);
        OS.QSlider_setMinimum(slider, -1000);
        int[] values = {40, -70, 900, 3, 15};
        for (int setter = 0; setter < 2; setter++) {
            for (int i = 0; i < SLIDER_PROPERTIES.size(); i++) {
                SliderProperty p = SLIDER_PROPERTIES.get(i);
                int value = values[i] + setter;
                p.set()[setter].accept(slider, value);
                assertEquals(value, p.get()[0].applyAsInt(slider), p.name() + " through QAbstractSlider");
                assertEquals(value, p.get()[1].applyAsInt(slider), p.name() + " through QSlider");
                assertEquals(value, OS.QObject_property(slider, p.name()), p.name() + " as Qt's property");
            }
        }
        // Qt keeps the value inside the range, whichever set moves it
        OS.QSlider_setMinimum(slider, 0);
        OS.QAbstractSlider_setMaximum(slider, 10);
        OS.QAbstractSlider_setValue(slider, 50);
        assertEquals(10, OS.QSlider_value(slider));
        OS.QSlider_setValue(slider, -50);
        assertEquals(0, OS.QAbstractSlider_value(slider));
        OS.QSlider_setMinimum(slider, 20);
        assertEquals(20, OS.QAbstractSlider_maximum(slider), "a minimum above the maximum moves it");
        assertEquals(20, OS.QSlider_value(slider));

        assertEquals(2, OS.QObject_property(slider, "orientation"), "Qt's default is vertical");
        OS.QSlider_setOrientation(slider, 1);
        assertEquals(1, OS.QObject_property(slider, "orientation"));
    }

    @Test
    void slidersMoveValueChangedThroughQt() {
        int slider = keep(OS.QSlider_new());
        assertTrue(OS.QObject_connect(slider, "valueChanged(int)", OS.SignalHandler_new(slider, display, 701), "widgetSignal(int)", 0));
        OS.QSlider_setValue(slider, 42);
        OS.QAbstractSlider_setValue(slider, 42);
        OS.QAbstractSlider_setValue(slider, 7);
        List<Integer> heard = new ArrayList<>();
        for (Display.Event e : display.ofType(slider, 701)) heard.add(e.v1);
        assertEquals(List.of(42, 7), heard, "one signal per change");
    }

    @Test
    void theSliderCastsDiffer() {
        // a scroll bar is a QAbstractSlider but no QSlider
        int scrollBar = keep(ControlsProbe.newScrollBar());
        OS.QAbstractSlider_setMaximum(scrollBar, 30);
        OS.QAbstractSlider_setValue(scrollBar, 12);
        assertEquals(12, OS.QAbstractSlider_value(scrollBar));
        expectError(1, () -> OS.QSlider_value(scrollBar));
        expectError(1, () -> OS.QSlider_setValue(scrollBar, 3));
        expectError(1, () -> OS.QSlider_setOrientation(scrollBar, 2));
        assertEquals(12, OS.QAbstractSlider_value(scrollBar));
        int[] r = ControlsProbe.minusOneGetters(scrollBar);
        assertArrayEquals(new int[] {12, 0, 30, 1, 10, -1, -1, -1, -1, -1, -1, -1, 7}, r,
                "the QSlider getters and the combo-box getters fail with -1");
    }

    /** Handles that name no control of the kind: 0, made up, negative, stale, wrong kind. */
    private int[] badHandles() {
        int stale = OS.QSlider_new();
        OS.QObject_delete(stale);
        int timer = keep(OS.QTimer_new());
        int label = keep(OS.QLabel_new());
        return new int[] {0, 0x7fff1234, -1, Integer.MIN_VALUE, stale, timer, label};
    }

    @Test
    void failedGettersAnswerMinusOneOrTheirTypesNothing() {
        for (int bad : badHandles()) {
            int[] r = ControlsProbe.minusOneGetters(bad);
            int[] expected = new int[13];
            java.util.Arrays.fill(expected, -1);
            expected[12] = 12;
            assertArrayEquals(expected, r, "handle " + bad);
        }
    }

    @Test
    void everyNativeReportsABadHandle() {
        List<IntConsumer> calls = List.of(
            OS::QPushButton_isDefault, h -> OS.QPushButton_setDefault(h, true), h -> OS.QPushButton_setFlat(h, true),
            OS::QAbstractButton_text, h -> OS.QAbstractButton_setText(h, "x"), h -> OS.QAbstractButton_setIcon(h, 0),
            h -> OS.QAbstractButton_setIconSize(h, 1, 1), OS::QAbstractButton_click, OS::QAbstractButton_isChecked,
            h -> OS.QAbstractButton_setChecked(h, true), h -> OS.QAbstractButton_setCheckable(h, true),
            h -> OS.QAbstractButton_setAutoExclusive(h, true),
            h -> OS.QSlider_setOrientation(h, 1), OS::QAbstractSlider_value, OS::QSlider_pageStep,
            h -> OS.QAbstractSlider_setValue(h, 1), h -> OS.QSlider_setSingleStep(h, 1),
            h -> OS.QProgressBar_setMinimum(h, 0), h -> OS.QProgressBar_setMaximum(h, 0),
            h -> OS.QProgressBar_setValue(h, 0), h -> OS.QProgressBar_setOrientation(h, 1),
            OS::QProgressBar_setTextInVisible,
            OS::QLabel_text, h -> OS.QLabel_setText(h, "x"), h -> OS.QLabel_setPixmap(h, 0),
            h -> OS.QLabel_setAlignment(h, 1), h -> OS.QLabel_setWordWrap(h, true),
            h -> OS.QLabel_setTextInteractionFlags(h, 1), h -> OS.QLabel_setOpenExternalLinks(h, true),
            h -> OS.QLabel_setBuddy(h, 0));
        int stale = OS.QPushButton_new();
        OS.QObject_delete(stale);
        int timer = keep(OS.QTimer_new());
        for (int bad : new int[] {0, 0x7fff1234, -1, stale, timer}) {
            for (int i = 0; i < calls.size(); i++) expectBadHandle(bad, i, calls.get(i));
        }
    }

    private static void expectBadHandle(int handle, int index, IntConsumer call) {
        org.vantor.nuv.NUV.NativeError e = assertThrows(org.vantor.nuv.NUV.NativeError.class,
                () -> call.accept(handle), "call " + index + " with handle " + handle);
        assertEquals(1, e.code);
    }

    // ---- progress bars ----

    @Test
    void progressBarsKeepQtsRange() {
        int bar = keep(OS.QProgressBar_new());
        OS.QProgressBar_setMinimum(bar, 10);
        OS.QProgressBar_setMaximum(bar, 20);
        OS.QProgressBar_setValue(bar, 15);
        assertEquals(10, OS.QObject_property(bar, "minimum"));
        assertEquals(20, OS.QObject_property(bar, "maximum"));
        assertEquals(15, OS.QObject_property(bar, "value"));
        OS.QProgressBar_setValue(bar, 99);
        assertEquals(15, OS.QObject_property(bar, "value"), "Qt ignores a value outside the range");
        OS.QProgressBar_setMaximum(bar, 12);
        assertEquals(9, OS.QObject_property(bar, "value"), "Qt resets a value the range leaves out to minimum - 1");
        assertEquals(1, OS.QObject_property(bar, "orientation"));
        OS.QProgressBar_setOrientation(bar, 2);
        assertEquals(2, OS.QObject_property(bar, "orientation"));
        assertEquals(1, OS.QObject_property(bar, "textVisible"));
        OS.QProgressBar_setTextInVisible(bar);
        assertEquals(0, OS.QObject_property(bar, "textVisible"));
    }

    // ---- labels ----

    @Test
    void aLabelPixmapIsAPixmapHandleAndZeroRemovesIt() {
        int label = keep(OS.QLabel_new());
        int image = org.vantor.nuv.internal.qt.graphics.OS.image_create(8, 6, 0xff00ff00);
        try {
            int pixmap = org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(image);
            OS.QLabel_setPixmap(label, pixmap);
            assertTrue(ControlsProbe.labelHasPixmap(label));
            OS.QLabel_setPixmap(label, 0);
            assertFalse(ControlsProbe.labelHasPixmap(label), "0 removes the picture");
            OS.QLabel_setPixmap(label, pixmap);
            org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
            image = 0;
            assertTrue(ControlsProbe.labelHasPixmap(label), "the label keeps its own copy");
            expectError(1, () -> OS.QLabel_setPixmap(label, pixmap));   // stale now
            expectError(1, () -> OS.QLabel_setPixmap(label, label));    // no pixmap
            assertTrue(ControlsProbe.labelHasPixmap(label));
        } finally {
            if (image != 0) org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
        }
    }

    @Test
    void pixmapsOfTheResourceNativesAndTheirLifetimes() {
        int label = keep(OS.QLabel_new());
        int icon = WidgetProbe.newIcon(0xff0000ff);
        int pixmap = OS.QIcon_pixmap(icon, 8, 8);
        OS.QIcon_delete(icon);
        assertEquals(pixmap, OS.QPixmap_nuv_paintDevice(pixmap));
        OS.QLabel_setPixmap(label, pixmap);
        OS.QPixmap_delete(pixmap);
        assertTrue(ControlsProbe.labelHasPixmap(label));
        expectError(1, () -> OS.QLabel_setPixmap(label, pixmap));
        int nothing = OS.QPixmap_new();
        OS.QLabel_setPixmap(label, nothing);
        assertFalse(ControlsProbe.labelHasPixmap(label), "a null pixmap is no picture either");
        OS.QPixmap_delete(nothing);
    }

    @Test
    void labelFlagsReachQt() {
        int label = keep(OS.QLabel_new());
        OS.QLabel_setAlignment(label, 0x84);           // AlignCenter
        assertEquals(0x84, OS.QObject_property(label, "alignment"));
        OS.QLabel_setWordWrap(label, true);
        assertEquals(1, OS.QObject_property(label, "wordWrap"));
        OS.QLabel_setTextInteractionFlags(label, 1 | 2); // selectable by mouse and keyboard
        assertEquals(3, OS.QObject_property(label, "textInteractionFlags"));
        OS.QLabel_setOpenExternalLinks(label, true);
        assertEquals(1, OS.QObject_property(label, "openExternalLinks"));
        OS.QLabel_setOpenExternalLinks(label, false);
        assertEquals(0, OS.QObject_property(label, "openExternalLinks"));
    }

    @Test
    void aBuddyIsAWidgetOrNone() {
        int label = keep(OS.QLabel_new());
        int button = keep(OS.QPushButton_new());
        OS.QLabel_setBuddy(label, button);
        assertEquals(button, ControlsProbe.labelBuddy(label));
        int timer = keep(OS.QTimer_new());
        int icon = WidgetProbe.newIcon(0xff000000);
        int stale = OS.QPushButton_new();
        OS.QObject_delete(stale);
        for (int none : new int[] {0, timer, icon, stale, 0x7fff1234}) {
            OS.QLabel_setBuddy(label, button);
            OS.QLabel_setBuddy(label, none);
            assertEquals(0, ControlsProbe.labelBuddy(label), "buddy " + none);
        }
        OS.QLabel_setBuddy(label, button);
        OS.QObject_delete(button);
        assertEquals(0, ControlsProbe.labelBuddy(label), "Qt forgets a deleted buddy");
    }
}
