package org.vantor.nuv.examples;

/**
 * One part of the gallery window. The gallery makes the page's widgets through
 * {@link #build}, passes every callback to each page, and prints what the page reports.
 */
public interface Page {
    /** Makes the page's widgets inside the parent widget (a handle); returns a short title. */
    String build(int app, int parent);

    /** A callback of the display's eventProcess; true when the page consumed it. */
    default boolean event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        return false;
    }

    /** Lines for the gallery's report once the loop has run. */
    default String report() {
        return "";
    }
}
