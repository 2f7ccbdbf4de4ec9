package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.app;

import java.io.File;
import java.nio.file.Files;
import java.util.function.IntConsumer;
import java.util.stream.Stream;
import javax.imageio.ImageIO;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import org.vantor.nuv.internal.qt.graphics.OS;

/** Graphics contexts drawing on images: each primitive and state, read back pixel by pixel. */
class GraphicsContextTest extends WithApplication {
    static final int W = 20, H = 20;
    static final int WHITE = 0xffffffff, BLACK = 0xff000000, RED = 0xffff0000, BLUE = 0xff0000ff;
    static final int IMAGE = 2, BUFFER = 3, WIDGET = 1;

    int image, gc;

    @BeforeEach
    void setUp() {
        image = OS.image_create(W, H, WHITE);
        gc = OS.graphicsContext_init(0);
        OS.graphicsContext_bindTarget(gc, image, IMAGE);
    }

    @AfterEach
    void tearDown() {
        OS.graphicsContext_dispose(gc);
        OS.image_dispose(image);
    }

    static int[] pixels(int image, int w, int h) {
        int[] argb = new int[w * h];
        OS.image_getRGB(image, argb, 0, w, 0, 0, w, h);
        return argb;
    }

    /** The image's pixels once the context has let go of it. */
    int[] drawn() {
        OS.graphicsContext_releaseTarget(gc);
        return pixels(image, W, H);
    }

    static int at(int[] pixels, int x, int y) { return pixels[y * W + x]; }

    static void assertPixel(int expected, int[] pixels, int x, int y) {
        assertEquals(Integer.toHexString(expected), Integer.toHexString(at(pixels, x, y)), "pixel " + x + "," + y);
    }

    /** Channel by channel within one step, for blended colours. */
    static void assertNear(int expected, int actual) { assertNear(expected, actual, 2); }

    static void assertNear(int expected, int actual, int step) {
        for (int shift = 0; shift < 32; shift += 8)
            assertTrue(Math.abs(((expected >>> shift) & 0xff) - ((actual >>> shift) & 0xff)) <= step,
                    Integer.toHexString(expected) + " vs " + Integer.toHexString(actual));
    }

    // ---- primitives: what the call draws, and the pixels it must leave alone ----

    static Arguments draw(String name, IntConsumer draw, int[] hit, int[] miss) {
        return Arguments.of(name, draw, hit, miss);
    }

    static int[] xy(int... v) { return v; }

    static Stream<Arguments> primitives() {
        return Stream.of(
            draw("line", g -> OS.graphicsContext_drawLine(g, 0, 5, 19, 5), xy(0, 5, 10, 5, 19, 5), xy(0, 4, 10, 6)),
            draw("point", g -> OS.graphicsContext_drawPoint(g, 3, 4), xy(3, 4), xy(2, 4, 4, 4, 3, 3)),
            draw("rect outline spans width + pen", g -> OS.graphicsContext_drawRect(g, 2, 2, 5, 5),
                 xy(2, 2, 7, 2, 2, 7, 7, 7), xy(4, 4, 8, 8, 1, 1)),
            draw("ellipse outline", g -> OS.graphicsContext_drawEllipse(g, 0, 0, 19, 19), xy(9, 0, 0, 9),
                 xy(9, 9, 0, 0)),
            draw("polyline of the complete pairs", g -> OS.graphicsContext_drawPolyline(g, new int[] {0, 0, 10, 0, 10, 10, 3}),
                 xy(5, 0, 10, 5), xy(5, 5, 0, 10)),
            draw("polygon closes", g -> OS.graphicsContext_drawPolygon(g, new int[] {0, 0, 10, 0, 10, 10}),
                 xy(5, 0, 10, 5, 5, 5), xy(8, 2, 0, 10)),
            draw("round rect outline", g -> OS.graphicsContext_drawRoundRect(g, 0, 0, 19, 19, 8, 8),
                 xy(9, 0, 0, 9), xy(0, 0, 9, 9)),
            draw("round rect of zero height", g -> OS.graphicsContext_drawRoundRect(g, 0, 3, 19, 0, 8, 8),
                 xy(9, 3), xy(9, 9)),
            draw("round rect of zero width", g -> OS.graphicsContext_drawRoundRect(g, 3, 0, 0, 19, 8, 8),
                 xy(3, 9), xy(9, 9)));
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("primitives")
    void foregroundPrimitives(String name, IntConsumer draw, int[] hit, int[] miss) {
        OS.graphicsContext_setForegroundColor(gc, RED, false);
        draw.accept(gc);
        int[] p = drawn();
        for (int i = 0; i < hit.length; i += 2) assertPixel(RED, p, hit[i], hit[i + 1]);
        for (int i = 0; i < miss.length; i += 2) assertPixel(WHITE, p, miss[i], miss[i + 1]);
    }

    static Stream<Arguments> fills() {
        return Stream.of(
            draw("rect", g -> OS.graphicsContext_fillRect(g, 1, 1, 3, 3), xy(1, 1, 3, 3), xy(4, 4, 0, 0)),
            draw("ellipse", g -> OS.graphicsContext_fillEllipse(g, 0, 0, 20, 20), xy(10, 10, 10, 1), xy(0, 0, 19, 19)),
            draw("polygon", g -> OS.graphicsContext_fillPolygon(g, new int[] {0, 0, 19, 0, 0, 19}), xy(2, 2, 0, 0),
                 xy(18, 18)),
            draw("arc: a pie from the centre", g -> OS.graphicsContext_fillArc(g, 0, 0, 20, 20, 0, 90), xy(15, 5, 11, 9),
                 xy(5, 15, 5, 5, 15, 15)),
            draw("round rect shrinks by the pen", g -> OS.graphicsContext_fillRoundRect(g, 0, 0, 10, 10, 0, 0),
                 xy(0, 0, 8, 8, 9, 9), xy(10, 10, 11, 5)));
    }

    @ParameterizedTest(name = "fill {0}")
    @MethodSource("fills")
    void fillsUseTheBackground(String name, IntConsumer draw, int[] hit, int[] miss) {
        OS.graphicsContext_setBackgroundColor(gc, BLUE, false);
        OS.graphicsContext_setForegroundColor(gc, RED, false);
        draw.accept(gc);
        int[] p = drawn();
        for (int i = 0; i < hit.length; i += 2) assertPixel(BLUE, p, hit[i], hit[i + 1]);
        for (int i = 0; i < miss.length; i += 2) assertPixel(WHITE, p, miss[i], miss[i + 1]);
    }

    @Test
    void fillModeLeavesPenAndBrushAsTheyWere() {
        OS.graphicsContext_setBackgroundColor(gc, BLUE, false);
        OS.graphicsContext_setForegroundColor(gc, RED, false);
        OS.graphicsContext_fillEllipse(gc, 0, 0, 10, 10);
        OS.graphicsContext_drawRect(gc, 12, 12, 4, 4);   // outline only: the brush is still none
        int[] p = drawn();
        assertPixel(RED, p, 12, 12);
        assertPixel(WHITE, p, 14, 14);
    }

    @Test
    void gradientRunsFromForegroundToBackground() {
        OS.graphicsContext_setForegroundColor(gc, BLACK, false);
        OS.graphicsContext_setBackgroundColor(gc, WHITE, false);
        OS.graphicsContext_fillGradientRect(gc, 0, 0, 20, 1, false, false);
        OS.graphicsContext_fillGradientRect(gc, 0, 1, 20, 1, false, true);
        OS.graphicsContext_fillGradientRect(gc, 0, 2, 1, 18, true, false);
        int[] p = drawn();
        assertNear(BLACK, at(p, 0, 0), 12);
        assertNear(WHITE, at(p, 19, 0), 12);
        assertTrue((at(p, 10, 0) & 0xff) > 0x60 && (at(p, 10, 0) & 0xff) < 0xa0, Integer.toHexString(at(p, 10, 0)));
        assertNear(WHITE, at(p, 0, 1), 12);
        assertNear(BLACK, at(p, 19, 1), 12);
        assertNear(BLACK, at(p, 0, 2), 12);
        assertTrue((at(p, 0, 19) & 0xff) > 0xe0);
    }

    // ---- state ----

    @Test
    void coloursAndTheirAlpha() {
        int halfRed = 0x80ff0000;
        OS.graphicsContext_setForegroundColor(gc, halfRed, false);
        assertEquals(RED, OS.graphicsContext_getForegroundColor(gc), "alpha ignored");
        OS.graphicsContext_setForegroundColor(gc, halfRed, true);
        assertEquals(halfRed, OS.graphicsContext_getForegroundColor(gc));
        assertEquals(0x80, OS.graphicsContext_getForegroundAlpha(gc));
        OS.graphicsContext_setForegroundAlpha(gc, 0x40);
        assertEquals(0x40ff0000, OS.graphicsContext_getForegroundColor(gc));
        OS.graphicsContext_setBackgroundColor(gc, 0x1200ff00, true);
        OS.graphicsContext_setBackgroundAlpha(gc, 0x34);
        assertEquals(0x3400ff00, OS.graphicsContext_getBackgroundColor(gc));
        assertEquals(0x34, OS.graphicsContext_getBackgroundAlpha(gc));
    }

    @Test
    void bindingResetsThePenButKeepsTheBackground() {
        OS.graphicsContext_setForegroundColor(gc, RED, false);
        OS.graphicsContext_setBackgroundColor(gc, BLUE, false);
        OS.graphicsContext_setStrokeWidth(gc, 5);
        OS.graphicsContext_setStrokeStyle(gc, 3);
        OS.graphicsContext_setBlendingMode(gc, 10);
        OS.graphicsContext_releaseTarget(gc);
        OS.graphicsContext_bindTarget(gc, image, IMAGE);
        assertEquals(BLACK, OS.graphicsContext_getForegroundColor(gc));
        assertEquals(BLUE, OS.graphicsContext_getBackgroundColor(gc));
        assertEquals(1, OS.graphicsContext_getStrokeWidth(gc));
        assertEquals(1, OS.graphicsContext_getStrokeStyle(gc));
        assertEquals(11, OS.graphicsContext_getBlendingMode(gc));
    }

    @Test
    void strokeStylesMapBothWaysAndDashTheLine() {
        int[] painted = new int[6];
        for (int style = 1; style <= 5; style++) {
            OS.graphicsContext_setStrokeStyle(gc, style);
            assertEquals(style, OS.graphicsContext_getStrokeStyle(gc));
            OS.graphicsContext_setStrokeStyle(gc, 7);
            OS.graphicsContext_setStrokeStyle(gc, 0);
            assertEquals(style, OS.graphicsContext_getStrokeStyle(gc), "7 and 0 change nothing");
            OS.graphicsContext_drawLine(gc, 0, style, 19, style);
        }
        int[] p = drawn();
        for (int style = 1; style <= 5; style++)
            for (int x = 0; x < W; x++) if (at(p, x, style) != WHITE) painted[style]++;
        assertEquals(20, painted[1], "solid");
        // dash 4:2, dash-dot 4:2:1:2, dash-dot-dot 4:2:1:2:1:2, dot 1:2 (in pen widths)
        assertTrue(painted[3] < 20 && painted[3] > painted[4] && painted[4] > painted[5] && painted[5] > painted[2]
                && painted[2] > 0, java.util.Arrays.toString(painted));
    }

    @Test
    void strokeWidth() {
        OS.graphicsContext_setStrokeWidth(gc, 5);
        assertEquals(5, OS.graphicsContext_getStrokeWidth(gc));
        OS.graphicsContext_drawLine(gc, 0, 10, 19, 10);
        int[] p = drawn();
        assertPixel(BLACK, p, 10, 8);
        assertPixel(BLACK, p, 10, 12);
        assertPixel(WHITE, p, 10, 14);
    }

    static Stream<Arguments> blending() {
        int halfRed = 0x80ff0000;
        return Stream.of(
            // mode, colour, the pixel on opaque white
            Arguments.of(11, halfRed, 0xffff7f7f),
            Arguments.of(10, halfRed, 0xff800000),   // replaced: premultiplied red, alpha dropped by the opaque image
            Arguments.of(12, RED, BLACK),            // Porter-Duff xor of two opaque colours clears them
            Arguments.of(5, halfRed, 0xffff7f7f));   // not a mode: source-over stays
    }

    @ParameterizedTest(name = "mode {0}")
    @MethodSource("blending")
    void blendingModes(int mode, int colour, int expected) {
        OS.graphicsContext_setBlendingMode(gc, mode);
        assertEquals(mode == 5 ? 11 : mode, OS.graphicsContext_getBlendingMode(gc));
        OS.graphicsContext_setBackgroundColor(gc, colour, true);
        OS.graphicsContext_fillRect(gc, 0, 0, 4, 4);
        int[] p = drawn();
        // an opaque image: its alpha byte carries no meaning
        assertNear(expected, at(p, 1, 1) | 0xff000000);
        assertPixel(WHITE, p, 5, 5);
    }

    @Test
    void xorOnATransparentTargetKeepsTheSource() {
        int clear = OS.image_create(new int[16], 4, 4, true);
        int g = OS.graphicsContext_init(0);
        try {
            OS.graphicsContext_bindTarget(g, clear, IMAGE);
            OS.graphicsContext_setBlendingMode(g, 12);
            OS.graphicsContext_setBackgroundColor(g, RED, false);
            OS.graphicsContext_fillRect(g, 0, 0, 2, 2);
            OS.graphicsContext_releaseTarget(g);
            int[] p = new int[16];
            OS.image_getRGB(clear, p, 0, 4, 0, 0, 4, 4);
            assertEquals(RED, p[0]);
            assertEquals(0, p[15] >>> 24, "untouched stays transparent");
        } finally {
            OS.graphicsContext_dispose(g);
            OS.image_dispose(clear);
        }
    }

    @Test
    void clippingReplacesIntersectsAndCancels() {
        int[] clip = new int[6];
        OS.graphicsContext_getClip(gc, clip);
        assertArrayEquals(new int[] {0, 0, W, H, 0, 0}, clip, "no clip: the whole target");
        assertFalse(OS.graphicsContext_hasClipping(gc));
        OS.graphicsContext_setClip(gc, 0, 0, 5, 5, false);
        OS.graphicsContext_setClip(gc, 3, 3, 10, 10, true);
        assertTrue(OS.graphicsContext_hasClipping(gc));
        OS.graphicsContext_getClip(gc, clip);
        assertArrayEquals(new int[] {3, 3, 2, 2, 0, 0}, clip);
        OS.graphicsContext_setClip(gc, 10, 10, 2, 2, false);
        OS.graphicsContext_getClip(gc, clip);
        assertArrayEquals(new int[] {10, 10, 2, 2, 0, 0}, clip, "replaced");
        OS.graphicsContext_setBackgroundColor(gc, RED, false);
        OS.graphicsContext_fillRect(gc, 0, 0, W, H);
        OS.graphicsContext_cancelClipping(gc);
        assertFalse(OS.graphicsContext_hasClipping(gc));
        OS.graphicsContext_setBackgroundColor(gc, BLUE, false);
        OS.graphicsContext_fillRect(gc, 19, 0, 1, 1);
        int[] p = drawn();
        assertPixel(RED, p, 10, 10);
        assertPixel(RED, p, 11, 11);
        assertPixel(WHITE, p, 12, 12);
        assertPixel(WHITE, p, 3, 3);
        assertPixel(BLUE, p, 19, 0);
    }

    @Test
    void clippedFillsLandInsideTheClipOnly() {
        OS.graphicsContext_setBackgroundColor(gc, BLUE, false);
        OS.graphicsContext_setClip(gc, 0, 0, 5, 5, false);
        OS.graphicsContext_setClip(gc, 3, 3, 10, 10, true);
        OS.graphicsContext_fillRect(gc, 0, 0, W, H);
        int[] p = drawn();
        assertPixel(BLUE, p, 3, 3);
        assertPixel(BLUE, p, 4, 4);
        assertPixel(WHITE, p, 2, 2);
        assertPixel(WHITE, p, 5, 5);
    }

    @Test
    void translateScaleAndReset() {
        OS.graphicsContext_setBackgroundColor(gc, BLUE, false);
        OS.graphicsContext_translate(gc, 5, 6);
        assertEquals(5, OS.graphicsContext_getTranslateX(gc));
        assertEquals(6, OS.graphicsContext_getTranslateY(gc));
        OS.graphicsContext_scale(gc, 2, 2);
        OS.graphicsContext_fillRect(gc, 0, 0, 2, 2);   // 4 x 4 at (5, 6)
        OS.graphicsContext_resetTransform(gc);
        assertEquals(0, OS.graphicsContext_getTranslateX(gc));
        OS.graphicsContext_fillRect(gc, 0, 0, 1, 1);
        int[] p = drawn();
        assertPixel(BLUE, p, 5, 6);
        assertPixel(BLUE, p, 8, 9);
        assertPixel(WHITE, p, 9, 10);
        assertPixel(BLUE, p, 0, 0);
        assertPixel(WHITE, p, 1, 1);
    }

    // ---- any int Java passes ----

    static Stream<Arguments> extremes() {
        IntConsumer[] calls = {
            v -> OS.graphicsContext_drawArc(gc0, 0, 0, 10, 10, v, v),
            v -> OS.graphicsContext_fillArc(gc0, v, v, v, v, v, v),
            v -> OS.graphicsContext_drawRoundRect(gc0, v, v, v, v, v, v),
            v -> OS.graphicsContext_fillRoundRect(gc0, v, v, v, v, v, v),
            v -> OS.graphicsContext_fillGradientRect(gc0, v, v, v, v, true, true),
            v -> OS.graphicsContext_fillGradientRect(gc0, v, v, v, v, false, false),
            v -> OS.graphicsContext_drawRect(gc0, v, v, v, v),
            v -> OS.graphicsContext_drawEllipse(gc0, v, v, v, v),
            v -> OS.graphicsContext_fillEllipse(gc0, v, v, v, v),
            v -> OS.graphicsContext_fillRect(gc0, v, v, v, v),
            v -> OS.graphicsContext_drawFocus(gc0, v, v, v, v),
            v -> OS.graphicsContext_drawString(gc0, "ab", v, v, 0, 0, 0, 0, false),
            v -> OS.graphicsContext_drawString(gc0, "ab", v, v, v, v, 0, 0, false),
            v -> OS.graphicsContext_getTextBoundingBox(gc0, new int[4], "ab", 0, 0, v, v, v, v),
            v -> { OS.graphicsContext_setClip(gc0, v, v, v, v, false); OS.graphicsContext_getClip(gc0, new int[4]); },
            v -> OS.graphicsContext_copyArea(gc0, v, v, v, v, v, v),
            v -> OS.graphicsContext_copyArea(gc0, image0, v, v),
            v -> OS.graphicsContext_drawImage(gc0, image0, v, v, v, v, v, v, v, v),
        };
        return Stream.of(Integer.MIN_VALUE, Integer.MAX_VALUE)
                .flatMap(v -> java.util.stream.IntStream.range(0, calls.length).mapToObj(i -> Arguments.of(i, v, calls[i])));
    }

    static int gc0, image0;

    /** Sizes and angles work out in 64 bits: no overflow (a sanitised build stops at one), and the context draws on. */
    @ParameterizedTest(name = "call {0} with {1}")
    @MethodSource("extremes")
    void extremeIntsAreDrawnSafely(int call, int value, IntConsumer draw) {
        gc0 = gc;
        image0 = image;
        draw.accept(value);
        OS.graphicsContext_cancelClipping(gc);
        OS.graphicsContext_drawPoint(gc, 3, 3);
        assertPixel(BLACK, drawn(), 3, 3);
    }

    static int[] arc(int start, int span) {
        int target = OS.image_create(W, H, WHITE);
        int g = OS.graphicsContext_init(0);
        try {
            OS.graphicsContext_bindTarget(g, target, IMAGE);
            OS.graphicsContext_drawArc(g, 0, 0, 19, 19, start, span);
            OS.graphicsContext_releaseTarget(g);
            return pixels(target, W, H);
        } finally {
            OS.graphicsContext_dispose(g);
            OS.image_dispose(target);
        }
    }

    @Test
    void arcAnglesOfAnySizeKeepTheirMeaning() {
        assertArrayEquals(arc(0, 360), arc(0, Integer.MAX_VALUE), "more than a turn: the whole ellipse");
        assertArrayEquals(arc(Integer.MIN_VALUE % 360, 90), arc(Integer.MIN_VALUE, 90), "the same angle less whole turns");
        assertFalse(java.util.Arrays.equals(arc(0, 90), arc(90, 90)));
    }

    // ---- text ----

    @Test
    void textIsDrawnMeasuredAndDependsOnTheFont() {
        int small = WidgetProbe.newFont(8), large = WidgetProbe.newFont(20);
        int[] metrics = new int[7];
        OS.graphicsContext_getFontMetricsData(gc, metrics, large);
        assertTrue(metrics[0] > 0 && metrics[1] > 0 && metrics[2] > 0 && metrics[3] >= metrics[0] + metrics[2]);
        assertEquals(0, metrics[5] | metrics[6]);
        assertEquals(OS.fontUtils_getAscent(large), metrics[0]);
        assertEquals(OS.fontUtils_getDescent(large), metrics[2]);

        int appFont = org.vantor.nuv.internal.qt.OS.QApplication_nuv_font_new();
        int[] byDefault = new int[5];
        OS.graphicsContext_setFont(gc, large);
        OS.graphicsContext_getFontMetricsData(gc, byDefault, 0);
        assertEquals(OS.fontUtils_getAscent(appFont), byDefault[0], "font 0: the application's font, not the context's");
        assertNotEquals(metrics[0], byDefault[0]);

        OS.graphicsContext_setFont(gc, small);
        int smallWidth = OS.graphicsContext_getCharacterWidth(gc, 'W', true);
        int[] box = new int[4];
        OS.graphicsContext_getTextBoundingBox(gc, box, "Wide", 0, 0, 0, 0, 0, 0);
        OS.graphicsContext_setFont(gc, large);
        assertTrue(OS.graphicsContext_getCharacterWidth(gc, 'W', true) > smallWidth);
        assertTrue(OS.graphicsContext_getCharacterWidth(gc, 'W', false) > 0);
        // The whole UTF-16 unit is measured: Cyrillic Zhe (low byte a control character) and a
        // CJK ideograph (low byte '-') measure as Qt measures them in a string of their own.
        for (char c : new char[] {'\u0416', '\u4e2d'}) {
            int advance = OS.graphicsContext_getCharacterWidth(gc, c, true);
            assertEquals(OS.fontUtils_getStringWidth(large, String.valueOf(c)), advance, "U+" + Integer.toHexString(c));
            assertNotEquals(OS.graphicsContext_getCharacterWidth(gc, (char) (c & 0xff), true), advance);
            int[] glyph = new int[4];
            OS.fontUtils_getBoundingRect(large, glyph, String.valueOf(c));
            assertEquals(glyph[2], OS.graphicsContext_getCharacterWidth(gc, c, false), "U+" + Integer.toHexString(c));
        }
        int[] largeBox = new int[4];
        OS.graphicsContext_getTextBoundingBox(gc, largeBox, "Wide", 0, 0, 0, 0, 0, 0);
        assertTrue(largeBox[2] > box[2] && box[2] > 0, java.util.Arrays.toString(largeBox));
        assertEquals(OS.fontUtils_getStringWidth(small, "Wide") < OS.fontUtils_getStringWidth(large, "Wide"), true);
        int[] fontBox = new int[4];
        OS.fontUtils_getBoundingRect(large, fontBox, "Wide");
        assertTrue(fontBox[2] > 0 && fontBox[3] > 0);

        OS.graphicsContext_setForegroundColor(gc, RED, false);
        OS.graphicsContext_drawString(gc, "W", 0, 0, 0, 0, 0, 0, true);
        int[] p = drawn();
        long red = java.util.Arrays.stream(p).filter(c -> (c & 0xffff) != 0xffff).count();
        assertTrue(red > 5, "glyph pixels");
    }

    @Test
    void opaqueTextFillsItsBoxWithTheBackground() {
        OS.graphicsContext_setBackgroundColor(gc, BLUE, false);
        OS.graphicsContext_drawString(gc, "ii", 0, 0, 10, 20, 0, 0, false);   // alignment 0: top left
        OS.graphicsContext_drawString(gc, "ii", 10, 0, 10, 20, 0, 0, true);
        OS.graphicsContext_drawString(gc, "", 0, 0, 0, 0, 0, 0, false);
        OS.graphicsContext_drawString(gc, null, 0, 0, 0, 0, 0, 0, false);
        int[] p = drawn();
        int opaque = 0, transparent = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (at(p, x, y) == BLUE) { if (x < 10) opaque++; else transparent++; }
        assertTrue(opaque > 5, "background behind the glyphs: " + opaque);
        assertEquals(0, transparent);
    }

    @Test
    void arcsAndFocusRectanglesStayInTheirPlace() {
        OS.graphicsContext_setForegroundColor(gc, RED, false);
        OS.graphicsContext_drawArc(gc, 0, 0, 19, 19, 0, 90);   // degrees: the top right quarter
        int[] p = drawn();
        int inQuarter = 0, elsewhere = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (at(p, x, y) == RED) { if (x >= 9 && y <= 9) inQuarter++; else elsewhere++; }
        assertTrue(inQuarter > 10, "arc pixels " + inQuarter);
        assertEquals(0, elsewhere);

        OS.graphicsContext_bindTarget(gc, image, IMAGE);
        OS.graphicsContext_drawFocus(gc, 2, 2, 6, 6);
        p = drawn();
        int changed = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (at(p, x, y) != WHITE && at(p, x, y) != RED) {
                    assertTrue(x >= 2 && x < 8 && y >= 2 && y < 8, "focus pixel at " + x + "," + y);
                    changed++;
                }
        assertTrue(changed > 0);
    }

    // ---- images, buffers and copies ----

    @Test
    void drawImageWholeAndScaled() {
        int red = OS.image_create(4, 4, RED);
        try {
            OS.graphicsContext_drawImage(gc, red, 1, 1);
            OS.graphicsContext_drawImage(gc, red, 10, 10, 8, 8, 0, 0, 2, 2);
            int[] p = drawn();
            assertPixel(RED, p, 1, 1);
            assertPixel(RED, p, 4, 4);
            assertPixel(WHITE, p, 5, 5);
            assertPixel(RED, p, 17, 17);
            assertPixel(WHITE, p, 9, 9);
        } finally {
            OS.image_dispose(red);
        }
    }

    @Test
    void copyAreaWithinTheImageAndIntoAnother() {
        OS.graphicsContext_setBackgroundColor(gc, RED, false);
        OS.graphicsContext_fillRect(gc, 0, 0, 2, 2);
        OS.graphicsContext_setForegroundColor(gc, BLUE, false);
        OS.graphicsContext_copyArea(gc, 0, 0, 2, 2, 5, 5);
        assertEquals(BLUE, OS.graphicsContext_getForegroundColor(gc), "the pen survives");
        OS.graphicsContext_drawPoint(gc, 19, 19);
        int other = OS.image_create(4, 4, WHITE);
        try {
            OS.graphicsContext_copyArea(gc, other, 1, 1);
            OS.graphicsContext_drawPoint(gc, 18, 18);   // still bound
            int[] p = drawn();
            assertPixel(RED, p, 5, 5);
            assertPixel(RED, p, 6, 6);
            assertPixel(WHITE, p, 7, 7);
            assertPixel(BLUE, p, 19, 19);
            assertPixel(BLUE, p, 18, 18);
            int[] q = pixels(other, 4, 4);
            assertEquals(RED, q[0], "(1,1) of the target lands at (0,0)");
            assertEquals(WHITE, q[5]);
        } finally {
            OS.image_dispose(other);
        }
    }

    @Test
    void aRecordedBufferReplaysAtTheOrigin() {
        int buffer = OS.buffer_init();
        int recorder = OS.graphicsContext_init(0);
        try {
            OS.graphicsContext_bindTarget(recorder, buffer, BUFFER);
            OS.graphicsContext_setBackgroundColor(recorder, RED, false);
            OS.graphicsContext_fillRect(recorder, 2, 3, 4, 4);
            OS.graphicsContext_releaseTarget(recorder);
            OS.graphicsContext_translate(gc, 10, 10);
            OS.graphicsContext_render(gc, buffer);
            int[] p = drawn();
            assertPixel(RED, p, 12, 13);
            assertPixel(RED, p, 15, 16);
            assertPixel(WHITE, p, 2, 3);
        } finally {
            OS.graphicsContext_dispose(recorder);
            OS.buffer_dispose(buffer);
        }
    }

    @Test
    void saveSurfaceWritesABmpWhateverTheName() throws Exception {
        OS.graphicsContext_setBackgroundColor(gc, RED, false);
        OS.graphicsContext_fillRect(gc, 0, 0, 3, 3);
        File file = File.createTempFile("surface", ".png");
        try {
            assertEquals(1, OS.graphicsContext_saveSurfaceasImage(gc, file.getPath()));
            byte[] head = Files.readAllBytes(file.toPath());
            assertEquals('B', head[0]);
            assertEquals('M', head[1]);
            java.awt.image.BufferedImage read = ImageIO.read(file);   // an outside decoder
            assertEquals(W, read.getWidth());
            assertEquals(RED, read.getRGB(1, 1));
            assertEquals(WHITE, read.getRGB(5, 5));
            assertEquals(0, OS.graphicsContext_saveSurfaceasImage(gc, "/nonexistent-dir/x.bmp"));
            assertEquals(0, OS.graphicsContext_saveSurfaceasImage(gc, null));
        } finally {
            file.delete();
        }
        OS.graphicsContext_releaseTarget(gc);
        assertEquals(2, OS.graphicsContext_saveSurfaceasImage(gc, file.getPath()), "unbound: not a pixmap target");
        assertFalse(file.exists());
    }

    @Test
    void windowSurfaceOfAnImageTarget() {
        int surface = OS.graphicsContext_get_windowsurface(gc);
        assertTrue(surface > 0, "a raster pixmap is a QImage underneath");
        assertEquals(1, OS.windowsurface_getType(surface));
        OS.windowsurface_dispose(surface);
        assertThrows(IllegalArgumentException.class, () -> OS.windowsurface_getType(surface));
        int buffer = OS.buffer_init();
        int g = OS.graphicsContext_init(0);
        OS.graphicsContext_bindTarget(g, buffer, BUFFER);
        assertEquals(0, OS.graphicsContext_get_windowsurface(g), "a picture records: no surface");
        OS.graphicsContext_dispose(g);
        OS.buffer_dispose(buffer);
    }

    // ---- binding ----

    @Test
    void aSecondContextCannotBindTheSameTarget() {
        int second = OS.graphicsContext_init(0);
        try {
            IllegalStateException e = assertThrows(IllegalStateException.class,
                    () -> OS.graphicsContext_bindTarget(second, image, IMAGE));
            assertEquals("Target already bound by other gc instance", e.getMessage());
            assertEquals(0, OS.graphicsContext_getStrokeWidth(second), "the second stays unbound");
            OS.graphicsContext_drawLine(second, 0, 0, 19, 19);   // does nothing
            OS.graphicsContext_drawPoint(gc, 0, 19);
            OS.graphicsContext_releaseTarget(gc);
            OS.graphicsContext_bindTarget(second, image, IMAGE);   // free again
            OS.graphicsContext_releaseTarget(second);
            int[] p = pixels(image, W, H);
            assertPixel(BLACK, p, 0, 19);
            assertPixel(WHITE, p, 10, 10);
        } finally {
            OS.graphicsContext_dispose(second);
        }
    }

    @Test
    void rebindingWithoutReleaseMovesTheContext() {
        int other = OS.image_create(4, 4, WHITE);
        int second = OS.graphicsContext_init(0);
        try {
            OS.graphicsContext_bindTarget(gc, other, IMAGE);
            OS.graphicsContext_drawPoint(gc, 1, 1);
            assertDoesNotThrow(() -> OS.graphicsContext_bindTarget(second, image, IMAGE), "the first image was let go");
            OS.graphicsContext_releaseTarget(second);
            OS.graphicsContext_releaseTarget(gc);
            assertEquals(Integer.toHexString(BLACK), Integer.toHexString(pixels(other, 4, 4)[4 + 1]),
                    "the moved context drew into the other image");
            assertPixel(WHITE, pixels(image, W, H), 1, 1);
        } finally {
            OS.graphicsContext_dispose(second);
            OS.image_dispose(other);
        }
    }

    @Test
    void badTargetsAndHandles() {
        OS.graphicsContext_releaseTarget(gc);
        IllegalArgumentException begin = assertThrows(IllegalArgumentException.class,
                () -> OS.graphicsContext_bindTarget(gc, image, 7));
        assertEquals("Painter->begin() - failed", begin.getMessage());
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_bindTarget(gc, image, -1));
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_bindTarget(gc, 0, WIDGET),
                "widget 0: no device");
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_bindTarget(gc, image, BUFFER),
                "an image is no buffer");
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_bindTarget(gc, 0x7654321, IMAGE));
        assertEquals(0, OS.graphicsContext_getStrokeWidth(gc));
        OS.graphicsContext_bindTarget(gc, image, IMAGE);   // still usable

        for (int bogus : new int[] {0, -1, 0x7fffffff, image}) {
            assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_drawLine(bogus, 0, 0, 1, 1));
            assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_getForegroundColor(bogus));
        }
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_drawImage(gc, gc, 0, 0));
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_setFont(gc, 12345));
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_render(gc, image));
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_drawPolygon(gc, null));
        int dead = OS.graphicsContext_init(0);
        OS.graphicsContext_dispose(dead);
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_getStrokeWidth(dead), "stale");
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_dispose(dead));
    }

    @Test
    void shortOutputArraysAreRefusedBeforeAnythingIsWritten() {
        int font = org.vantor.nuv.internal.qt.OS.QApplication_nuv_font_new();
        Runnable[] calls = {
            () -> OS.graphicsContext_getClip(gc, new int[3]),
            () -> OS.graphicsContext_getFontMetricsData(gc, new int[4], 0),
            () -> OS.graphicsContext_getTextBoundingBox(gc, new int[3], "x", 0, 0, 0, 0, 10, 10),
            () -> OS.fontUtils_getBoundingRect(font, new int[3], "x"),
        };
        for (Runnable call : calls) {
            ArrayIndexOutOfBoundsException e = assertThrows(ArrayIndexOutOfBoundsException.class, call::run);
            assertEquals("", e.getMessage());
        }
        int[] kept = {7, 7, 7};
        assertThrows(ArrayIndexOutOfBoundsException.class, () -> OS.graphicsContext_getClip(gc, kept));
        assertArrayEquals(new int[] {7, 7, 7}, kept);
        assertThrows(IllegalArgumentException.class, () -> OS.graphicsContext_getClip(gc, null));
        int[] metrics = new int[5];
        OS.graphicsContext_getFontMetricsData(gc, metrics, font);
        assertTrue(metrics[3] > 0);
    }

    @Test
    void anUnboundContextDrawsNothingAndReportsNeutralValues() {
        int g = OS.graphicsContext_init(0);
        try {
            OS.graphicsContext_setBackgroundColor(g, RED, false);
            assertEquals(RED, OS.graphicsContext_getBackgroundColor(g), "colours are the context's own");
            OS.graphicsContext_fillRect(g, 0, 0, 5, 5);
            OS.graphicsContext_drawRGB(g, new int[4], 0, 2, 0, 0, 2, 2, false, 0);
            OS.graphicsContext_setStrokeWidth(g, 4);
            OS.graphicsContext_translate(g, 3, 3);
            OS.graphicsContext_copyArea(g, 0, 0, 1, 1, 2, 2);
            OS.graphicsContext_releaseTarget(g);
            assertEquals(0, OS.graphicsContext_getStrokeWidth(g));
            assertEquals(0, OS.graphicsContext_getStrokeStyle(g));
            assertEquals(0, OS.graphicsContext_getBlendingMode(g));
            assertEquals(0, OS.graphicsContext_getTranslateX(g));
            assertEquals(0, OS.graphicsContext_getCharacterWidth(g, 'x', true));
            assertFalse(OS.graphicsContext_hasClipping(g));
            assertEquals(0, OS.graphicsContext_get_windowsurface(g));
            int[] clip = {9, 9, 9, 9};
            OS.graphicsContext_getClip(g, clip);
            assertArrayEquals(new int[4], clip);
            int[] metrics = new int[5];
            OS.graphicsContext_getFontMetricsData(g, metrics, 0);
            assertTrue(metrics[0] > 0, "an explicit font needs no target");
            assertEquals(2, OS.graphicsContext_saveSurfaceasImage(g, "/tmp/never-written.bmp"));
        } finally {
            OS.graphicsContext_dispose(g);
        }
    }
}
