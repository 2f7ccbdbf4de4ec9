package org.vantor.nuv.examples;

import java.util.ArrayList;
import java.util.List;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/**
 * A main window with a menu bar whose central widget is a scroll area. The area's viewport holds
 * the form: a widget with a vertical layout of rows, as a toolkit would build a scrolled
 * composite. Rows of several controls are frames whose children Java places side by side.
 */
final class FormPage implements Page {
    static final String TEXT = "A text editor wraps its paragraphs into visual lines; the toolkit counts them, "
            + "knows the caret's line and scrolls line by line.\nThis second paragraph starts on a line of its own "
            + "and wraps as well, so the editor is scrolled to a top index.\nThird paragraph.";
    static final int TOP_INDEX = 2;
    static final int SIGNAL_TEXT = 5101;

    private final List<String> notes = new ArrayList<>();
    private int window, area, viewport, content, layout, lineEdit, validator, textEdit;
    private int width;
    private boolean scrolled;
    private String typed = "";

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
        OS.QLayout_activate(OS.QWidget_layout(window));                 // sizes the area, and so the viewport
        viewport = OS.QAbstractScrollArea_viewPort(area);
        width = OS.QWidget_size(viewport).x;

        content = OS.QWidget_new(viewport, 0);
        layout = OS.QVBoxLayout_new(content);
        OS.QLayout_setContentsMargins(layout, 6, 6, 6, 6);
        OS.QLayout_setSpacing(layout, 4);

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

        textEdit = OS.QTextEdit_new();
        OS.QTextEdit_setPlainText(textEdit, TEXT);
        OS.QWidget_setMinimumSize(textEdit, 0, 64);
        OS.QWidget_setMaximumSize(textEdit, 16777215, 64);
        OS.QLayout_addWidget(layout, textEdit);

        fitContent();
        return "Form: main window, scroll area, vertical layout, line and text editors";
    }

    private void menuBar() {
        int bar = OS.QMenuBar_new(0);
        for (String title : new String[] {"&File", "&Edit", "&Help"}) {
            int action = OS.QAction_new(bar);
            OS.QAction_setText(action, title);
            OS.QMenuBar_addAction(bar, action);
        }
        OS.QMainWindow_setMenuBar(window, bar);
    }

    /** The form as wide as the viewport and as high as its layout wants. */
    private void fitContent() {
        OS.QLayout_activate(layout);
        int height = OS.QWidget_sizeHint(content).y;
        OS.QWidget_setGeometry(content, 0, 0, width, height);
    }

    @Override
    public boolean event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        if (type == SIGNAL_TEXT && handle == lineEdit) typed = text;
        // the application tells Java of every resize: the form follows its viewport's width
        if (type == 2004 && viewport != 0 && handle == viewport) {
            width = OS.QWidget_size(viewport).x;
            fitContent();
        }
        // scrolled once the window is up: before it is shown the editor has no height to scroll in
        if (type == Gallery.SIGNAL_TIMER && !scrolled) {
            scrolled = true;
            OS.QTextEdit_nuv_setTopIndex(textEdit, TOP_INDEX);
        }
        return false;
    }

    @Override
    public String report() {
        int bar = OS.QAbstractScrollArea_verticalScrollBar(textEdit);
        Rectangle screen = OS.QDesktopWidget_screenGeometry(OS.QApplication_desktop(), -1);
        notes.add("main window inside the gallery's window " + (OS.QWidget_window(window) != window) + ", central scroll area "
                + OS.QWidget_geometry(area) + ", form " + OS.QWidget_geometry(content));
        notes.add("line edit \"" + OS.QLineEdit_text(lineEdit) + "\" (validated: \"x\" refused; last textChanged \""
                + typed + "\"), preferred " + OS.QLineEdit_nuv_preferredClientSize(lineEdit) + ", border "
                + OS.QLineEdit_nuv_getBorderWidth(lineEdit) + "; \"123\" valid " + OS.QValidator_validate(validator, "123")
                + ", \"12a\" valid " + OS.QValidator_validate(validator, "12a"));
        notes.add("text edit: " + OS.QTextEdit_nuv_getLineCount(textEdit) + " lines in 3 paragraphs, top index "
                + OS.QTextEdit_nuv_getTopIndex(textEdit) + " (scroll bar at " + OS.QScrollBar_value(bar) + "), line height "
                + OS.QTextEdit_nuv_getLineHeight(textEdit) + ", caret line " + OS.QTextEdit_nuv_getCaretLineNumber(textEdit));
        notes.add("primary screen " + screen + " of " + OS.QDesktopWidget_numScreens(OS.QApplication_desktop()));
        return String.join("\n", notes);
    }
}
