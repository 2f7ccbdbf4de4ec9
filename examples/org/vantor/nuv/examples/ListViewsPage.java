package org.vantor.nuv.examples;

/** List views on the library's list model: a sorted checkable list and two-line list boxes. */
final class ListViewsPage implements Page {
    @Override
    public String build(int app, int parent) {
        return "ListViewsPage (not built yet)";
    }
}
