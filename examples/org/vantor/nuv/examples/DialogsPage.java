package org.vantor.nuv.examples;

/** Dialogs and desktop services: a web view, a message box closed from a timer, clipboard, tray and locale. */
final class DialogsPage implements Page {
    @Override
    public String build(int app, int parent) {
        return "DialogsPage (not built yet)";
    }
}
