package org.vantor.nuv.graphics;

public final class RGB {
    public int red;
    public int green;
    public int blue;

    public RGB(int red, int green, int blue) {
        this.red = red;
        this.green = green;
        this.blue = blue;
    }
}
