package org.vantor.nuv.examples;

import java.util.ArrayList;
import java.util.List;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/**
 * A main window with a menu bar whose central widget is a scroll area. The area's viewport holds
 * the form: a widget with a vertical layout of rows, scrolled by Java through the area's scroll
 * bar as a toolkit scrolls a composite. A row of several controls is a frame whose children Java
 * places side by side.
 */
final class FormPage implements Page {
    static final String TEXT = "A text editor wraps its paragraphs into visual lines; the toolkit counts them, "
            + "knows the caret's line and scrolls line by line.\nThis second paragraph starts on a line of its own "
            + "and wraps as well, so the editor is scrolled to a top index.\nThird paragraph.";
    static final int TOP_INDEX = 2;
    // signal identifiers of the page's handlers
    static final int SIGNAL_TEXT = 5101, SIGNAL_SCROLL = 5102, SIGNAL_CLICK = 5103;
    static final int SIGNAL_DISPOSABLE_TEXT = 5104, SIGNAL_DISPOSABLE_GONE = 5105;
    static final int MAX_SIZE = 16777215;

    /** A frame in the layout whose widgets share its width by weight. */
    private static final class Row {
        final int frame;
        final int[] widgets, weights;

        Row(int frame, int[] widgets, int[] weights) {
            this.frame = frame;
            this.widgets = widgets;
            this.weights = weights;
        }
    }

    private final List<Row> rows = new ArrayList<>();
    private int window, area, viewport, bar, content, layout;
    private int push, check, radio, slider, progress, picture, editableCombo, fixedCombo;
    private int lineEdit, validator, textEdit;
    private int date, time, dateTime, duration;
    private String timeEditors = "";
    private int width, clicks;
    private boolean scrolled;
    private String typed = "";
    // a line edit whose modify listener disposes it, and what the page saw of that
    private int disposable, disposedNote;
    private String disposal = "not yet";

    @Override
    public String build(int app, int parent) {
        Point size = OS.QWidget_size(parent);
        window = OS.QMainWindow_new(parent, 0);
        OS.QWidget_setWindowFlags(window, 0);   // a main window is a window of its own unless told otherwise
        OS.QWidget_setGeometry(window, 0, 0, size.x, size.y);
        menuBar();

        area = OS.QScrollArea_new(0);
        OS.QMainWindow_setCentralWidget(window, area);
        OS.QAbstractScrollArea_setHorizontalScrollBarPolicy(area, 1);   // AlwaysOff
        OS.QAbstractScrollArea_setVerticalScrollBarPolicy(area, 2);     // AlwaysOn
        viewport = OS.QAbstractScrollArea_viewPort(area);
        bar = OS.QAbstractScrollArea_verticalScrollBar(area);
        int scrollSignals = OS.SignalHandler_new(bar, null, SIGNAL_SCROLL);
        OS.QObject_connect(bar, "valueChanged(int)", scrollSignals, "widgetSignal(int)", 0);
        width = OS.QWidget_size(viewport).x;   // until the viewport's first resize says otherwise

        content = OS.QWidget_new(viewport, 0);
        layout = OS.QVBoxLayout_new(content);
        OS.QLayout_setContentsMargins(layout, 6, 4, 6, 6);
        OS.QLayout_setSpacing(layout, 3);

        buttons();
        valueControls();
        pictureAndCombos();
        editors();
        try {
            timeEditors();
        } catch (UnsatisfiedLinkError e) {
            timeEditors = "time editors: not in this library yet (" + e.getMessage() + ")";
        }
        fitContent();
        return "Form: main window, scroll area, vertical layout, controls and editors";
    }

    private void menuBar() {
        int menuBar = OS.QMenuBar_new(0);
        for (String title : new String[] {"&File", "&Edit", "&Help"}) {
            int action = OS.QAction_new(menuBar);
            OS.QAction_setText(action, title);
            OS.QMenuBar_addAction(menuBar, action);
        }
        OS.QMainWindow_setMenuBar(window, menuBar);
    }

    private void buttons() {
        push = OS.QPushButton_new();
        OS.QAbstractButton_setText(push, "Push");
        int clickSignals = OS.SignalHandler_new(push, null, SIGNAL_CLICK);
        OS.QObject_connect(push, "clicked()", clickSignals, "widgetSignal()", 0);
        check = OS.QCheckBox_new();
        OS.QAbstractButton_setText(check, "Check");
        OS.QAbstractButton_setChecked(check, true);
        radio = OS.QRadioButton_new();
        OS.QAbstractButton_setText(radio, "Radio");
        int other = OS.QRadioButton_new();
        OS.QAbstractButton_setText(other, "Other");
        row(24, new int[] {push, check, radio, other}, new int[] {3, 3, 3, 3});
        OS.QAbstractButton_click(radio);   // the buttons of a row are siblings: auto-exclusive radios
        OS.QAbstractButton_click(push);
    }

    private void valueControls() {
        slider = OS.QSlider_new();
        OS.QSlider_setOrientation(slider, 1);   // horizontal
        OS.QSlider_setMaximum(slider, 100);
        OS.QSlider_setValue(slider, 40);
        progress = OS.QProgressBar_new();
        OS.QProgressBar_setMaximum(progress, 100);
        OS.QProgressBar_setValue(progress, 65);
        row(22, new int[] {slider, progress}, new int[] {1, 1});
    }

    private void pictureAndCombos() {
        picture = OS.QLabel_new();
        int icon = OS.QStyle_standardIcon(OS.QApplication_style(), 9);   // SP_MessageBoxInformation
        int pixmap = OS.QIcon_pixmap(icon, 22, 22);
        OS.QLabel_setPixmap(picture, pixmap);
        OS.QLabel_setAlignment(picture, 0x84);   // centred
        editableCombo = OS.QComboBox_new();
        OS.QComboBox_setEditable(editableCombo, true);
        OS.QComboBox_nuv_setItems(editableCombo, new String[] {"Amsterdam", "Berlin", "Cairo", "Dakar"});
        OS.QComboBox_setCurrentIndex(editableCombo, 1);
        fixedCombo = OS.QComboBox_new();
        OS.QComboBox_nuv_setItems(fixedCombo, new String[] {"Small", "Medium", "Large"});
        OS.QComboBox_setCurrentIndex(fixedCombo, 2);
        row(24, new int[] {picture, editableCombo, fixedCombo}, new int[] {1, 3, 3});
    }

    private void editors() {
        lineEdit = OS.QLineEdit_new();
        validator = OS.QRegExpValidator_new(lineEdit, "[0-9]{0,5}");
        OS.QLineEdit_setValidator(lineEdit, validator);
        OS.QLineEdit_insert(lineEdit, "12345");
        OS.QLineEdit_insert(lineEdit, "x");   // refused by the validator
        OS.QWidget_setToolTip(lineEdit, "digits only");
        int lineSignals = OS.SignalHandler_new(lineEdit, null, SIGNAL_TEXT);
        OS.QObject_connect(lineEdit, "textChanged(QString)", lineSignals, "widgetSignal(QString)", 0);
        OS.QLineEdit_setText(lineEdit, "2026");
        OS.QLayout_addWidget(layout, lineEdit);

        disposable = OS.QLineEdit_new();
        OS.QLineEdit_setText(disposable, "disposed by its own modify listener");
        int disposableSignals = OS.SignalHandler_new(disposable, null, SIGNAL_DISPOSABLE_TEXT);
        OS.QObject_connect(disposable, "textChanged(QString)", disposableSignals, "widgetSignal(QString)", 0);
        int goneSignals = OS.SignalHandler_new(disposable, null, SIGNAL_DISPOSABLE_GONE);
        OS.QObject_connect(disposable, "destroyed()", goneSignals, "widgetSignal()", 0);
        disposedNote = OS.QLabel_new();
        OS.QLabel_setText(disposedNote, "a line edit that disposes itself when its text changes:");
        fixHeight(disposedNote, 18);
        OS.QLayout_addWidget(layout, disposedNote);
        OS.QLayout_addWidget(layout, disposable);

        textEdit = OS.QTextEdit_new();
        OS.QTextEdit_setPlainText(textEdit, TEXT);
        fixHeight(textEdit, 52);
        OS.QLayout_addWidget(layout, textEdit);
    }

    private void timeEditors() {
        date = OS.QNuvTimeEdit_nuv_new(1);
        OS.QDateTimeEdit_nuv_setDate(date, new int[] {2026, 12, 21});
        time = OS.QNuvTimeEdit_nuv_new(2);
        OS.QDateTimeEdit_nuv_setTime(time, new int[] {14, 30, 5});
        dateTime = OS.QNuvTimeEdit_nuv_new(3);
        OS.QDateTimeEdit_nuv_setDateTime(dateTime, new int[] {2026, 12, 21, 14, 30, 5});
        duration = OS.QOffsetTimeEdit_new();
        OS.QOffsetTimeEdit_setMinimum(duration, -86399);
        OS.QOffsetTimeEdit_setMaximum(duration, 86399);
        OS.QOffsetTimeEdit_setOffset(duration, -(3600 + 2 * 60 + 5));
        row(24, new int[] {date, time}, new int[] {1, 1});
        row(24, new int[] {dateTime, duration}, new int[] {2, 1});
    }

    private static String text(int timeEdit) {
        return OS.QLineEdit_text(OS.QNuvTimeEdit_editor(timeEdit));
    }

    private static void fixHeight(int widget, int height) {
        OS.QWidget_setMinimumSize(widget, 0, height);
        OS.QWidget_setMaximumSize(widget, MAX_SIZE, height);
    }

    /** A row of controls: a frame of that height in the layout, its widgets placed by Java. */
    private void row(int height, int[] widgets, int[] weights) {
        int frame = OS.QFrame_new();
        fixHeight(frame, height);
        for (int w : widgets) OS.QWidget_setParent(w, frame);
        OS.QLayout_addWidget(layout, frame);
        rows.add(new Row(frame, widgets, weights));
    }

    private static void place(Row row) {
        Point size = OS.QWidget_size(row.frame);
        int total = 0, gap = 4;
        for (int w : row.weights) total += w;
        int x = 0, room = size.x - gap * (row.widgets.length - 1);
        for (int i = 0; i < row.widgets.length; i++) {
            int w = i == row.widgets.length - 1 ? size.x - x : room * row.weights[i] / total;
            OS.QWidget_setGeometry(row.widgets[i], x, 0, w, size.y);
            x += w + gap;
        }
    }

    /** The form as wide as the viewport and as high as its layout wants; the scroll bar spans the rest. */
    private void fitContent() {
        OS.QLayout_activate(layout);
        int height = OS.QWidget_sizeHint(content).y;
        OS.QWidget_resize(content, width, height);
        OS.QLayout_activate(layout);
        for (Row row : rows) place(row);
        int visible = OS.QWidget_size(viewport).y;
        OS.QAbstractSlider_setMaximum(bar, Math.max(0, height - visible));
        OS.QAbstractSlider_setPageStep(bar, visible);
    }

    @Override
    public boolean event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        if (type == SIGNAL_TEXT && handle == lineEdit) typed = text;
        // a listener that disposes its widget: Java loses it at once, Qt frees it after the signal
        if (type == SIGNAL_DISPOSABLE_TEXT && handle == disposable) {
            OS.QObject_delete(disposable);
            try {
                OS.QWidget_setToolTip(disposable, "gone");
                disposal = "its handle still worked";
            } catch (RuntimeException refused) {
                disposal += ", then its handle refused";
            }
        }
        if (type == SIGNAL_DISPOSABLE_GONE && handle == disposable) disposal = "destroyed() heard inside the listener";
        if (type == SIGNAL_CLICK && handle == push) clicks++;
        // the scroll bar moves the form; the area has no widget of its own to scroll
        if (type == SIGNAL_SCROLL && handle == bar) OS.QWidget_move(content, 0, -v1);
        // the application tells Java of every resize: the form follows its viewport
        // and each row places its controls again when the layout gives it another size
        if (type == 2004 && viewport != 0 && handle == viewport) {
            width = OS.QWidget_size(viewport).x;
            fitContent();
        }
        if (type == 2004) for (Row row : rows) if (row.frame == handle) place(row);
        // scrolled once the window is up: before it is shown the editor has no height to scroll in
        if (type == Gallery.SIGNAL_TIMER && !scrolled) {
            scrolled = true;
            OS.QTextEdit_nuv_setTopIndex(textEdit, TOP_INDEX);
            OS.QLineEdit_setText(disposable, "typed");
            OS.QLabel_setText(disposedNote, disposal.endsWith("refused") ? "self-disposed edit: heard, refused"
                    : "self-disposed edit: " + disposal);
        }
        return false;
    }

    @Override
    public String report() {
        int textBar = OS.QAbstractScrollArea_verticalScrollBar(textEdit);
        int desktop = OS.QApplication_desktop();
        Rectangle screen = OS.QDesktopWidget_screenGeometry(desktop, -1);
        List<String> notes = new ArrayList<>();
        notes.add("main window inside the gallery's window " + (OS.QWidget_window(window) != window)
                + ", central scroll area " + OS.QWidget_geometry(area) + ", form " + OS.QWidget_geometry(content)
                + " scrolled by a bar of 0.." + OS.QAbstractSlider_maximum(bar));
        OS.QScrollBar_setValue(bar, OS.QAbstractSlider_maximum(bar));
        notes.add("scrolled to the end the form is at " + OS.QWidget_pos(content));
        OS.QScrollBar_setValue(bar, 0);
        notes.add("push button clicked " + clicks + " time(s); check box " + OS.QAbstractButton_isChecked(check)
                + ", radio " + OS.QAbstractButton_isChecked(radio) + "; slider " + OS.QSlider_value(slider));
        notes.add("combo boxes at \"" + OS.QComboBox_itemText(editableCombo, OS.QComboBox_currentIndex(editableCombo))
                + "\" (editable) and \"" + OS.QComboBox_itemText(fixedCombo, OS.QComboBox_currentIndex(fixedCombo)) + "\"");
        notes.add("line edit \"" + OS.QLineEdit_text(lineEdit) + "\" (validated: \"x\" refused; last textChanged \""
                + typed + "\"), preferred " + OS.QLineEdit_nuv_preferredClientSize(lineEdit) + ", border "
                + OS.QLineEdit_nuv_getBorderWidth(lineEdit) + "; \"123\" valid " + OS.QValidator_validate(validator, "123")
                + ", \"12a\" valid " + OS.QValidator_validate(validator, "12a"));
        notes.add("line edit disposed in its own textChanged: " + disposal);
        notes.add("text edit: " + OS.QTextEdit_nuv_getLineCount(textEdit) + " lines in 3 paragraphs, top index "
                + OS.QTextEdit_nuv_getTopIndex(textEdit) + " (scroll bar at " + OS.QScrollBar_value(textBar)
                + "), line height " + OS.QTextEdit_nuv_getLineHeight(textEdit));
        if (timeEditors.isEmpty()) {
            int[] v = OS.QDateTimeEdit_nuv_dateTime(dateTime);
            timeEditors = "time editors: date \"" + text(date) + "\", time \"" + text(time) + "\", date-time \""
                    + text(dateTime) + "\" (" + java.util.Arrays.toString(v) + "), duration \"" + text(duration)
                    + "\" (" + OS.QOffsetTimeEdit_offset(duration) + " s)";
        }
        notes.add(timeEditors);
        notes.add("primary screen " + screen + " of " + OS.QDesktopWidget_numScreens(desktop));
        return String.join("\n", notes);
    }
}
