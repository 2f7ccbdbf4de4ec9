package org.vantor.nuv.test;

/**
 * Every @Test of {@link GraphicsWidgetTest} on a real X server, where the screen grab of
 * copyArea reads the window from the server instead of the offscreen backing store.
 */
class GraphicsWidgetX11Test extends GraphicsWidgetTest {}
