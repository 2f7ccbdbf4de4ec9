package org.vantor.nuv.examples;

/** Fonts, colours, palettes, style icons, menus, tabs and the captioned frame. */
final class ResourcesPage implements Page {
    @Override
    public String build(int app, int parent) {
        return "ResourcesPage (not built yet)";
    }
}
