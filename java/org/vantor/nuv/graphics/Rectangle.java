package org.vantor.nuv.graphics;

/** A rectangle given by its top-left corner and its size. */
public final class Rectangle {
    /** The left edge. */
    public int x;
    /** The top edge. */
    public int y;
    /** The width. */
    public int width;
    /** The height. */
    public int height;

    /**
     * A rectangle.
     *
     * @param x the left edge
     * @param y the top edge
     * @param width the width
     * @param height the height
     */
    public Rectangle(int x, int y, int width, int height) {
        this.x = x;
        this.y = y;
        this.width = width;
        this.height = height;
    }

    @Override
    public String toString() {
        return "Rectangle {" + x + ", " + y + ", " + width + ", " + height + "}";
    }
}
