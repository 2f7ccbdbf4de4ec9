package org.vantor.nuv.graphics;

/** A point, or a size as (width, height), as the natives return it. */
public final class Point {
    /** The x coordinate, or the width. */
    public int x;
    /** The y coordinate, or the height. */
    public int y;

    /**
     * A point.
     *
     * @param x the x coordinate, or the width
     * @param y the y coordinate, or the height
     */
    public Point(int x, int y) {
        this.x = x;
        this.y = y;
    }

    @Override
    public String toString() {
        return "Point {" + x + ", " + y + "}";
    }
}
