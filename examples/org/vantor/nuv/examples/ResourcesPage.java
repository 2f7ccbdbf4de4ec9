package org.vantor.nuv.examples;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.internal.qt.OS;

/** Fonts, colours, palettes, style icons, menus, tabs and the captioned frame. */
final class ResourcesPage implements Page {
    // Qt 4 numbers of the standard pixmaps Java asks for (the library maps them to Qt 5's)
    private static final int SP_MESSAGE_BOX_INFORMATION = 9, SP_MESSAGE_BOX_WARNING = 10,
            SP_MESSAGE_BOX_CRITICAL = 11, SP_MESSAGE_BOX_QUESTION = 12, SP_COMPUTER = 15, SP_DIR_OPEN = 21,
            SP_FILE = 24, SP_DIR = 37, SP_DIALOG_OK = 38, SP_ARROW_UP = 49, SP_MEDIA_PLAY = 60,
            SP_MEDIA_VOLUME_MUTED = 68;
    private static final int[] STRIP = {SP_MESSAGE_BOX_INFORMATION, SP_MESSAGE_BOX_WARNING, SP_MESSAGE_BOX_CRITICAL,
            SP_MESSAGE_BOX_QUESTION, SP_COMPUTER, SP_FILE, SP_DIR, SP_DIALOG_OK, SP_ARROW_UP, SP_MEDIA_PLAY,
            SP_MEDIA_VOLUME_MUTED};
    private static final int WINDOW_ROLE = 10, BUTTON_ROLE = 1, ACTIVE = 0, PAINTED = 2001;
    private static final int STRONG_FOCUS = 0xb, SHORTCUT_FOCUS_REASON = 5, CTRL = 0x04000000, KEY_O = 0x4f;

    private final List<String> lines = new ArrayList<>();
    private final List<Integer> fonts = new ArrayList<>(), colours = new ArrayList<>(), palettes = new ArrayList<>(),
            icons = new ArrayList<>(), pixmaps = new ArrayList<>();
    private int bar, small, large, tabs, frame, focusTarget;
    private boolean focusGiven;

    @Override
    public String build(int app, int parent) {
        int style = OS.QApplication_style();
        buildMenuBar(parent, style);

        // the tab widget: three pages in colours of their own, standard icons on the tabs
        tabs = OS.QNuvTabWidget_new();
        OS.QWidget_setParent(tabs, parent);
        OS.QWidget_setGeometry(tabs, 8, 34, 244, 140);
        int tabFont = font(OS.QFont_new("DejaVu Serif", 9, 75, true));
        OS.QWidget_setFont(tabs, tabFont);
        int[][] pageColours = {{163, 190, 140}, {136, 192, 208}, {235, 203, 139}};
        int[] tabIcons = {SP_DIR_OPEN, SP_FILE, SP_COMPUTER};
        String[] names = {"Dir", "File", "Host"};
        for (int i = 0; i < 3; i++) {
            int page = OS.QWidget_new(0, 0);
            fill(page, pageColours[i][0], pageColours[i][1], pageColours[i][2]);
            int icon = icon(OS.QStyle_standardIcon(style, tabIcons[i]));
            OS.QTabWidget_addTab(tabs, page, icon, names[i]);
        }
        OS.QTabWidget_setCurrentIndex(tabs, 1);

        // the captioned frame: shows its focus rectangle while the focus is inside it
        frame = OS.QCaptionedWidget_new();
        OS.QWidget_setParent(frame, parent);
        OS.QWidget_setGeometry(frame, 260, 34, 92, 140);
        focusTarget = OS.QWidget_new(frame, 0);
        OS.QWidget_setGeometry(focusTarget, 16, 16, 60, 108);
        OS.QWidget_setFocusPolicy(focusTarget, STRONG_FOCUS);
        fill(focusTarget, 94, 129, 172);

        // a strip of the style's standard icons, each shown as its widget's background brush
        int x = 32;
        for (int sp : STRIP) {
            int icon = icon(OS.QStyle_standardIcon(style, sp));
            int pixmap = pixmap(OS.QIcon_pixmap(icon, 24, 24));
            int cell = OS.QWidget_new(parent, 0);
            OS.QWidget_setGeometry(cell, x, 196, 24, 24);
            int palette = palette(OS.QWidget_nuv_palette_new(cell));
            OS.QPalette_nuv_setBrush(palette, WINDOW_ROLE, pixmap);
            OS.QWidget_setPalette(cell, palette);
            OS.QWidget_setAutoFillBackground(cell, true);
            x += 27;
        }
        int font = font(OS.QFont_new());
        lines.add("application font: " + describe(font));
        OS.QFont_setRawName(font, "-misc-fixed-bold-r-normal--13-120-75-75-c-70-iso10646-1");
        lines.add("after an XLFD raw name: " + describe(font));
        lines.add("tab font: " + describe(tabFont));
        int equal = OS.QFont_new("DejaVu Serif", 9, 75, true);
        int cached = OS.NuvFontCache_cache(tabFont);
        lines.add("font cache: tab font cached as itself " + (cached == tabFont) + ", an equal new font comes back as it "
                + (OS.NuvFontCache_cache(equal) == cached));
        fonts.remove(Integer.valueOf(tabFont)); // the cache owns it now
        lines.add("pixel-metric ids (Qt 5): small icon " + OS.QStyle_nuv_pm_smallIconSize() + ", tab bar icon "
                + OS.QStyle_nuv_pm_tabBarIconSize() + ", button icon " + OS.QStyle_nuv_pm_buttonIconSize());
        return "Resources: fonts, colours, palettes, icons, menus, tabs and the captioned frame";
    }

    private void buildMenuBar(int parent, int style) {
        bar = OS.QMenuBar_new(parent);
        OS.QWidget_setGeometry(bar, 0, 0, 360, 26);
        int file = OS.QMenu_new(parent);
        int open = action(file, "&Open\u2026");
        OS.QAction_setIcon(open, icon(OS.QStyle_standardIcon(style, SP_DIR_OPEN)));
        int shortcut = OS.QKeySequence_new(CTRL | KEY_O);
        OS.QAction_setShortcut(open, shortcut);
        OS.QKeySequence_delete(shortcut);
        int recent = OS.QMenu_new(parent);
        action(recent, "notes.txt");
        action(recent, "gallery.png");
        int recentItem = action(file, "Recent");
        OS.QAction_setMenu(recentItem, recent);
        OS.QAction_setSeparator(action(file, null), true);
        action(file, "&Quit");
        OS.QMenu_setDefaultAction(file, open);
        int view = OS.QMenu_new(parent);
        int group = OS.QActionGroup_new(view);
        OS.QActionGroup_setExclusive(group, true);
        small = action(view, "Small icons");
        large = action(view, "Large icons");
        for (int a : new int[] {small, large}) {
            OS.QAction_setCheckable(a, true);
            OS.QActionGroup_addAction(group, a);
        }
        OS.QAction_setChecked(small, true);
        OS.QAction_setChecked(large, true); // the group unchecks the other
        int disabled = action(view, "Unavailable");
        OS.QAction_setEnabled(disabled, false);
        for (String[] menu : new String[][] {{"&File"}, {"&View"}, {"&Help"}}) {
            int item = OS.QAction_new(bar);
            OS.QAction_setText(item, menu[0]);
            if (menu[0].equals("&File")) OS.QAction_setMenu(item, file);
            if (menu[0].equals("&View")) OS.QAction_setMenu(item, view);
            OS.QMenuBar_addAction(bar, item);
        }
    }

    private static int action(int menu, String text) {
        int a = OS.QAction_new(menu);
        if (text != null) OS.QAction_setText(a, text);
        OS.QMenu_addAction(menu, a);
        return a;
    }

    /** Paints the widget in one colour through a palette made for it. */
    private void fill(int widget, int red, int green, int blue) {
        int palette = palette(OS.QWidget_nuv_palette_new(widget));
        OS.QPalette_setColor(palette, WINDOW_ROLE, red, green, blue);
        int colour = colour(OS.QColor_new(red, green, blue));
        OS.QPalette_setColor(palette, ACTIVE, BUTTON_ROLE, OS.QColor_red(colour), OS.QColor_green(colour), OS.QColor_blue(colour));
        OS.QWidget_setPalette(widget, palette);
        OS.QWidget_setAutoFillBackground(widget, true);
    }

    private int font(int h) { fonts.add(h); return h; }
    private int colour(int h) { colours.add(h); return h; }
    private int palette(int h) { palettes.add(h); return h; }
    private int icon(int h) { icons.add(h); return h; }
    private int pixmap(int h) { pixmaps.add(h); return h; }

    private static String describe(int font) {
        return OS.QFont_family(font) + " " + OS.QFont_pointSize(font) + " pt, weight " + OS.QFont_weight(font)
                + (OS.QFont_italic(font) ? ", italic" : "") + (OS.QFont_fixedPitch(font) ? ", fixed pitch" : "")
                + ", stretch " + OS.QFont_stretch(font);
    }

    @Override
    public boolean event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        // once the window shows, the focus goes into the frame as a keyboard shortcut would put it
        if (type == PAINTED && handle == frame && !focusGiven) {
            focusGiven = true;
            OS.QWidget_setFocus(focusTarget, SHORTCUT_FOCUS_REASON);
        }
        return false;
    }

    @Override
    public String report() {
        List<String> out = new ArrayList<>(lines);
        for (int c : colours)
            out.add("colour " + OS.QColor_red(c) + "," + OS.QColor_green(c) + "," + OS.QColor_blue(c) + " valid " + OS.QColor_isValid(c));
        for (int i = 0; i < Math.min(3, palettes.size()); i++)
            out.add("palette " + (i + 1) + " window colour " + Arrays.toString(OS.QPalette_color(palettes.get(i), ACTIVE, WINDOW_ROLE)));
        Point area = OS.QNuvTabWidget_stackedWidgetSize(tabs);
        Point stack = OS.QWidget_size(OS.QTabWidget_nuv_stackedWidgetHandle(tabs));
        out.add("tabs: " + OS.QTabWidget_count(tabs) + ", current \"" + OS.QTabWidget_tabText(tabs, OS.QTabWidget_currentIndex(tabs))
                + "\", page area " + area.x + "x" + area.y + ", page stack " + stack.x + "x" + stack.y);
        out.add("view menu: small icons checked " + OS.QAction_isChecked(small) + ", large icons checked " + OS.QAction_isChecked(large));
        out.add("the focus is in the captioned frame: " + (OS.QApplication_focusWidget() == focusTarget));
        for (int f : fonts) OS.QFont_delete(f);
        for (int c : colours) OS.QColor_delete(c);
        for (int p : palettes) OS.QPalette_delete(p);
        for (int i : icons) OS.QIcon_delete(i);       // the widgets that show them keep copies
        for (int p : pixmaps) OS.QPixmap_delete(p);
        out.add("deleted " + fonts.size() + " fonts, " + colours.size() + " colours, " + palettes.size() + " palettes, "
                + icons.size() + " icons and " + pixmaps.size() + " pixmaps");
        for (List<Integer> values : List.of(fonts, colours, palettes, icons, pixmaps)) values.clear();
        return String.join("\n", out);
    }
}
