package org.vantor.nuv.graphics;

public final class Point {
    public int x;
    public int y;

    public Point(int x, int y) {
        this.x = x;
        this.y = y;
    }

    @Override
    public String toString() {
        return "Point {" + x + ", " + y + "}";
    }
}
