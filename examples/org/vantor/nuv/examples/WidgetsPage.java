package org.vantor.nuv.examples;

import java.util.HashSet;
import java.util.Set;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.internal.qt.OS;

/** Plain widgets: geometry, nesting, style sheets, tool tips, enablement and visibility. */
final class WidgetsPage implements Page {
    private static final String[][] BOXES = {
        // colour, tool tip
        {"#bf616a", "rouge \u2013 red"},
        {"#a3be8c", "gr\u00fcn \u2013 green"},
        {"#5e81ac", "\u9752 \u2013 blue"},
    };

    private final Set<Integer> mine = new HashSet<>();
    private int paints;
    private int parent, nested, inner, disabled, hidden, fixed;

    @Override
    public String build(int app, int parent) {
        this.parent = parent;
        Point size = OS.QWidget_size(parent);
        int x = 16;
        for (String[] box : BOXES) {
            int w = add(OS.QWidget_new(parent, 0));
            OS.QWidget_setGeometry(w, x, 16, 96, 64);
            OS.QWidget_setStyleSheet(w, "background-color: " + box[0] + "; border-radius: 8px;");
            OS.QWidget_setToolTip(w, box[1]);
            x += 112;
        }

        nested = add(OS.QWidget_new(parent, 0));
        OS.QWidget_setGeometry(nested, 16, 96, 208, 112);
        OS.QWidget_setStyleSheet(nested, "background-color: #4c566a;");
        inner = add(OS.QWidget_new(nested, 0));
        OS.QWidget_setGeometry(inner, 24, 24, 160, 64);
        OS.QWidget_setStyleSheet(inner, "background-color: #ebcb8b; border: 3px solid #d08770;");

        disabled = add(OS.QWidget_new(parent, 0));
        OS.QWidget_setGeometry(disabled, 240, 96, 96, 52);
        OS.QWidget_setStyleSheet(disabled, "QWidget { background-color: #88c0d0; } QWidget:disabled { background-color: #9aa0a6; }");
        OS.QWidget_setEnabled(disabled, false);

        fixed = add(OS.QWidget_new(parent, 0));
        OS.QWidget_setFixedSize(fixed, 96, 44);
        OS.QWidget_move(fixed, 240, 164);
        OS.QWidget_resize(fixed, 500, 500); // held by its fixed size
        OS.QWidget_setStyleSheet(fixed, "background-color: #b48ead;");

        hidden = add(OS.QWidget_new(parent, 0));
        OS.QWidget_setGeometry(hidden, 0, 0, size.x, size.y);
        OS.QWidget_setStyleSheet(hidden, "background-color: black;");
        OS.QWidget_setVisible(hidden, false);
        return "Widgets: geometry, nesting, style sheets, tool tips, states";
    }

    private int add(int widget) {
        mine.add(widget);
        return widget;
    }

    @Override
    public boolean event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        if (type == 2001 && mine.contains(handle)) paints++;
        return false;
    }

    @Override
    public String report() {
        Point innerInPage = OS.QWidget_mapTo(inner, parent, 0, 0);
        int device = OS.QWidget_nuv_paintDevice(nested);
        return String.join("\n",
                mine.size() + " widgets made with QWidget_new; children of the page: " + OS.QObject_children(parent).length,
                "nested box " + OS.QWidget_geometry(nested) + ", its inner box at " + innerInPage + " in the page",
                "fixed box asked for 500x500, is " + OS.QWidget_size(fixed) + " (min " + OS.QWidget_minimumSize(fixed)
                        + ", max " + OS.QWidget_maximumSize(fixed) + ")",
                "disabled box: enabled " + OS.QWidget_isEnabled(disabled) + "; hidden box: hidden "
                        + OS.QWidget_isHidden(hidden) + ", visible " + OS.QWidget_isVisible(hidden),
                "paint device of the nested box: " + OS.QPaintDevice_width(device) + "x" + OS.QPaintDevice_height(device)
                        + ", depth " + OS.QPaintDevice_depth(device),
                "paints of the page's widgets reported to Java: " + paints);
    }
}
