package org.vantor.nuv.examples;

/** A main window with a scrolled form of text editors, controls and time editors. */
final class FormPage implements Page {
    @Override
    public String build(int app, int parent) {
        return "FormPage (not built yet)";
    }
}
