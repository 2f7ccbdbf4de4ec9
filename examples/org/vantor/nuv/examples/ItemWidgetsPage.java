package org.vantor.nuv.examples;

import java.util.Arrays;
import org.vantor.nuv.internal.qt.OS;

/**
 * List, table and tree widgets as a toolkit drives them: list rows by index with icons and a
 * multiple selection; table cells as item handles with header texts and icons, colours, a
 * grayed cell and a cell widget; a tree made in bulk, with expanded children and check boxes.
 */
final class ItemWidgetsPage implements Page {
    // Qt 4 standard pixmaps (QStyle_standardIcon maps them)
    static final int SP_INFORMATION = 9, SP_WARNING = 10, SP_CRITICAL = 11, SP_QUESTION = 12;
    static final int SP_COMPUTER = 15, SP_DRIVE = 17, SP_FOLDER = 22, SP_FILE = 24;
    static final int EXTENDED_SELECTION = 3, SELECT = 0x02;
    static final int CHECKABLE = 0x10 | 0x20 | 0x01;   // user-checkable, enabled, selectable
    static final int SIGNAL_CHECKED = 5121;

    private int list, table, tree, grayed, checked, font;
    private int[] top;
    private String lastChecked = "none yet";

    @Override
    public String build(int app, int parent) {
        int style = OS.QApplication_style();
        font = OS.QFont_new("DejaVu Sans", 8, 50, false);   // small enough for the page's rows
        int[] icons = new int[4];
        int[] kinds = {SP_INFORMATION, SP_WARNING, SP_CRITICAL, SP_QUESTION};
        for (int i = 0; i < icons.length; i++) icons[i] = OS.QStyle_standardIcon(style, kinds[i]);

        list = OS.QListWidget_new();
        OS.QWidget_setParent(list, parent);
        OS.QWidget_setGeometry(list, 8, 8, 112, 244);
        dress(list);
        OS.QAbstractItemView_setSelectionMode(list, EXTENDED_SELECTION);
        OS.QListWidget_addItems(list, new String[] {"Information", "Warning", "Critical", "Question"}, icons);
        OS.QListWidget_addItems(list, new String[] {"plain row", "hidden row", "last row"}, null);
        OS.QListWidget_insertItem(list, 0, "Computer", OS.QStyle_standardIcon(style, SP_COMPUTER));
        OS.QListWidget_nuv_setItemVisible(list, 6, false);
        OS.QListWidget_nuv_selectArray(list, new int[] {1, 3, 99}, 3, SELECT, true);
        for (int icon : icons) OS.QIcon_delete(icon);   // the rows keep copies

        buildTable(parent, style);
        buildTree(parent, style);
        OS.QFont_delete(font);
        return "Item widgets: list rows with icons, table cells with headers and colours, a tree with check boxes";
    }

    private void dress(int view) {
        OS.QWidget_setFont(view, font);
        OS.QAbstractItemView_setIconSize(view, 16, 16);
    }

    private void buildTable(int parent, int style) {
        table = OS.QTableWidget_new();
        OS.QWidget_setParent(table, parent);
        OS.QWidget_setGeometry(table, 128, 8, 224, 128);
        dress(table);
        OS.QTableWidget_setRowCount(table, 4);
        OS.QTableWidget_setColumnCount(table, 3);
        String[] headers = {"Name", "Size", "Kind"};
        for (int c = 0; c < headers.length; c++) OS.QTableWidget_nuv_setHeaderText(table, c, headers[c]);
        int folder = OS.QStyle_standardIcon(style, SP_FOLDER), file = OS.QStyle_standardIcon(style, SP_FILE);
        OS.QTableWidget_nuv_setHeaderIcon(table, 0, file);
        String[][] rows = {{"report.txt", "12 kB"}, {"photo.png", "2 MB"}, {"notes", "-"}};
        for (int r = 0; r < rows.length; r++) {
            for (int c = 0; c < 2; c++) {
                int item = OS.QTableWidgetItem_new();
                OS.QTableWidgetItem_setText(item, rows[r][c]);
                if (c == 0) OS.QTableWidgetItem_setIcon(item, r == 2 ? folder : file);
                if (c == 1) OS.QTableWidgetItem_setTextAlignment(item, 0x82);   // right, vertically centred
                OS.QTableWidget_setItem(table, r, c, item);
            }
        }
        int red = OS.QTableWidgetItem_new();
        OS.QTableWidgetItem_setText(red, "red cell");
        OS.QTableWidgetItem_nuv_setBackground(red, 0xbf, 0x61, 0x6a, false);
        OS.QTableWidgetItem_nuv_setForeground(red, 255, 255, 255, false);
        OS.QTableWidget_setItem(table, 3, 0, red);
        grayed = OS.QTableWidgetItem_new();
        OS.QTableWidgetItem_setText(grayed, "grayed");
        OS.QTableWidgetItem_nuv_setGrayed(grayed, true);
        OS.QTableWidget_setItem(table, 3, 1, grayed);
        int blue = OS.QTableWidgetItem_new();
        OS.QTableWidgetItem_setText(blue, "blue text");
        OS.QTableWidgetItem_nuv_setForeground(blue, 0x28, 0x50, 0xc8, false);
        int bold = OS.QFont_new("DejaVu Sans", 8, 75, false);
        OS.QTableWidgetItem_nuv_setFont(blue, bold);
        OS.QFont_delete(bold);
        OS.QTableWidget_setItem(table, 2, 1, blue);
        int progress = OS.QProgressBar_new();
        OS.QProgressBar_setMaximum(progress, 100);
        OS.QProgressBar_setValue(progress, 60);
        OS.QProgressBar_setTextInVisible(progress);   // the bar alone fits the cell
        OS.QTableWidget_setCellWidget(table, 0, 2, progress);
        for (int c = 0; c < 3; c++) OS.QTableView_setColumnWidth(table, c, c == 0 ? 84 : 58);
        for (int r = 0; r < 4; r++) OS.QTableView_setRowHeight(table, r, 22);
        OS.QIcon_delete(folder);
        OS.QIcon_delete(file);
    }

    private void buildTree(int parent, int style) {
        tree = OS.QTreeWidget_new();
        OS.QWidget_setParent(tree, parent);
        OS.QWidget_setGeometry(tree, 128, 142, 224, 110);
        dress(tree);
        OS.QTreeWidget_nuv_setHeaderVisible(tree, false);
        int drive = OS.QStyle_standardIcon(style, SP_DRIVE), folder = OS.QStyle_standardIcon(style, SP_FOLDER);
        String[] names = {"System", "Home", "Backup"};
        top = OS.QTreeWidget_addTopLevelItems(tree, names.length);
        int checks = OS.SignalHandler_new(tree, null, SIGNAL_CHECKED);
        OS.QObject_connect(tree, "itemChanged(QTreeWidgetItem*,int)", checks, "widgetSignal(QTreeWidgetItem*,int)", 0);
        for (int i = 0; i < top.length; i++) {
            OS.QTreeWidgetItem_setText(top[i], names[i]);
            OS.QTreeWidgetItem_setIcon(top[i], drive);
        }
        String[][] children = {{"fonts", "icons"}, {"documents", "music", "pictures"}};
        for (int i = 0; i < children.length; i++) {
            int[] made = OS.QTreeWidgetItem_addChildren(top[i], children[i].length);
            for (int c = 0; c < made.length; c++) {
                OS.QTreeWidgetItem_setText(made[c], children[i][c]);
                OS.QTreeWidgetItem_setIcon(made[c], folder);
                OS.QTreeWidgetItem_setFlags(made[c], CHECKABLE);
                OS.QTreeWidgetItem_setCheckState(made[c], c == 0 ? 2 : 0);
            }
            OS.QTreeWidgetItem_setExpanded(top[i], true);
            if (i == 1) checked = made[0];
        }
        OS.QTreeWidgetItem_nuv_setForeground(top[2], 0x80, 0x80, 0x80, false);
        OS.QTreeWidgetItem_setSelected(checked, true);
        OS.QIcon_delete(drive);
        OS.QIcon_delete(folder);
    }

    @Override
    public boolean event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        if (type == SIGNAL_CHECKED && handle == tree)
            lastChecked = "item " + v1 + " column " + v2 + " check state " + OS.QTreeWidgetItem_checkState(v1);
        return false;
    }

    @Override
    public String report() {
        int[] selected = OS.QListWidget_nuv_selectedRows(list, 0);
        if (selected != null) Arrays.sort(selected);
        return String.join("\n",
                "list: " + OS.QListWidget_count(list) + " rows " + Arrays.toString(OS.QListWidget_nuv_itemTexts(list))
                        + ", selected " + Arrays.toString(selected) + ", current " + OS.QListWidget_currentRow(list)
                        + ", \"Question\" at " + OS.QListWidget_nuv_indexOf(list, "Question", 0),
                "table: " + OS.QTableWidget_rowCount(table) + "x" + OS.QTableWidget_columnCount(table) + ", header 1 \""
                        + OS.QTableWidgetItem_text(OS.QTableWidget_nuv_headerItem(table, 1)) + "\", grayed cell "
                        + OS.QTableWidgetItem_grayed(grayed) + " (flags 0x" + Integer.toHexString(OS.QTableWidgetItem_flags(grayed)) + ")",
                "tree: " + top.length + " top-level items made in one call, " + OS.QTreeWidget_nuv_selectionCount(tree)
                        + " selected, \"documents\" checked " + OS.QTreeWidgetItem_checkState(checked)
                        + ", siblings " + OS.QTreeWidget_nuv_parentChildCount(checked) + "; last itemChanged: " + lastChecked);
    }
}
