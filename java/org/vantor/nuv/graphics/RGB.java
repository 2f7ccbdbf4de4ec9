package org.vantor.nuv.graphics;

/** A colour of a palette, each component 0 to 255. */
public final class RGB {
    /** The red component. */
    public int red;
    /** The green component. */
    public int green;
    /** The blue component. */
    public int blue;

    /**
     * A colour.
     *
     * @param red the red component
     * @param green the green component
     * @param blue the blue component
     */
    public RGB(int red, int green, int blue) {
        this.red = red;
        this.green = green;
        this.blue = blue;
    }
}
