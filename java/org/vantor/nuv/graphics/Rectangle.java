package org.vantor.nuv.graphics;

public final class Rectangle {
    public int x;
    public int y;
    public int width;
    public int height;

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
