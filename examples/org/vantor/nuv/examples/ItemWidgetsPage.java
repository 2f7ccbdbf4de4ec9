package org.vantor.nuv.examples;

/** List, table and tree widgets. */
final class ItemWidgetsPage implements Page {
    @Override
    public String build(int app, int parent) {
        return "ItemWidgetsPage (not built yet)";
    }
}
