package org.vantor.nuv.test;

/** Test-only natives that read menus and actions straight from Qt. */
public final class MenuProbe {
    private MenuProbe() {}

    static {
        org.vantor.nuv.internal.qt.NativeLibrary.load();
    }

    // the handle of QAction::menu()
    public static native int actionMenu(int action);
    // QAction::text, iconText and whether it is a separator ("1") or not ("0"), joined by '|'
    public static native String actionTexts(int action);
    // the shortcut of an action as QKeySequence::toString(PortableText)
    public static native String actionShortcut(int action);
    // the handles of QWidget::actions() of a menu or menu bar
    public static native int[] widgetActions(int widget);
    // the parent of a widget, 0 for none
    public static native int parentWidget(int widget);
    // whether the action's icon is null
    public static native boolean actionIconIsNull(int action);
    // whether the menu is shown
    public static native boolean menuVisible(int menu);
}
