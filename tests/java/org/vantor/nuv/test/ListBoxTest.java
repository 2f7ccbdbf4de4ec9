package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.graphics.Point;
import org.vantor.nuv.graphics.Rectangle;
import org.vantor.nuv.internal.qt.OS;

/**
 * List boxes on real list views with their model and delegate installed: rows measured with the
 * style's metrics read at run time, and painted (grabbed) with solid-colour pixmaps.
 */
class ListBoxTest extends WithApplication {
    static final int HEADING = 0x01, TWO_LINES = 0x02, HEADING_IMAGES = 0x20, DETAIL_IMAGES = 0x40, CHECKABLE = 0x80;
    static final int RED = 0xff0000, BLUE = 0x0000ff, GREEN = 0x00ff00;
    private int view, model, delegate;
    private int m, indicatorWidth, indicatorHeight, focusMargin;

    @BeforeEach
    void setUp() {
        view = OS.QListView_new();
        OS.QWidget_resize(view, 320, 200);
        int[] metrics = ViewsProbe.styleMetrics(view);
        focusMargin = metrics[0];
        m = focusMargin + 1;
        indicatorWidth = metrics[1];
        indicatorHeight = metrics[2];
    }

    @AfterEach
    void tearDown() {
        if (Probe.isAlive(view)) OS.QObject_delete(view);
    }

    private void listBox(int style) {
        model = OS.ListModel_new(style, view, 8);
        OS.QAbstractItemView_setModel(view, model);
        OS.ListModel_clearList(model);
        delegate = OS.ListBoxItemDelegate_new(view);
        OS.QListView_setItemDelegate(view, delegate);
    }

    private void append(String detail, int[] detailImages, String heading, int[] headingImages) {
        int row = OS.QAbstractItemModel_rowCount(model);
        OS.ListModel_beginInsertRows(model, 0, row, row);
        OS.ListModel_append(model, detail, detailImages, detailImages == null ? 0 : detailImages.length, heading,
                headingImages, headingImages == null ? 0 : headingImages.length);
        OS.ListModel_endInsertRows(model);
    }

    static int pixmap(int width, int height, int rgb) {
        return org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(
                org.vantor.nuv.internal.qt.graphics.OS.image_create(width, height, 0xff000000 | rgb));
    }

    private Point hint(int row) {
        return OS.QAbstractItemView_sizeHintForIndex(view, row, 0);
    }

    /** A text's width and height as textRectangle gives it: the margin of the application's style on both sides. */
    private int[] text(String s) {
        int[] size = ViewsProbe.textSize(view, 0, s);
        return new int[] {size[0] + 2 * (focusMargin + 1), size[1]};
    }

    // ---- measuring ----

    @Test
    void oneLineRowWithoutImagesOrHeading() {
        listBox(0);
        append("a detail text", null, null, null);
        Point size = hint(0);
        int[] detail = text("a detail text");
        assertEquals(indicatorWidth + 2 * m + detail[0] - 3, size.x, "check + 2m + detail - three absent parts");
        assertEquals(Math.max(indicatorHeight, detail[1]), size.y);
    }

    @Test
    void lineFeedsMeasureLinesAndNothingWrapsWithoutWrapText() {
        listBox(0);
        String longText = "a detail text far wider than the view that shows it, and then some more words";
        append("first line\nsecond line", null, null, null);
        append(longText, null, null, null);
        int[] two = text("first line\nsecond line");
        assertEquals(two[1], hint(0).y, "two lines");
        assertTrue(two[1] > text("x")[1]);
        Point wide = hint(1);
        assertEquals(indicatorWidth + 2 * m + text(longText)[0] - 3, wide.x, "measured unwrapped");
        assertTrue(wide.x > 320);
        assertEquals(Math.max(indicatorHeight, text(longText)[1]), wide.y, "one line");
    }

    @Test
    void headingImagesSpanEveryColumnOfTheModel() {
        int a = pixmap(10, 30, RED), b = pixmap(20, 8, RED), c = pixmap(30, 8, RED), d = pixmap(40, 12, BLUE), e = pixmap(5, 12, BLUE);
        for (int style : new int[] {HEADING_IMAGES, 0}) {
            listBox(style);
            append("detail", null, "heading", new int[] {a, b, c});
            append("detail", null, "heading", new int[] {d, e});
            int columns = 40 + 20 + 30 + 2 * m;           // widest per column, a margin between columns
            Point withImages = hint(1);
            if (style == HEADING_IMAGES) {
                assertEquals(Math.max(12, Math.max(indicatorHeight, text("detail")[1])), withImages.y,
                        "the row's own tallest image");
                assertEquals(Math.max(30, Math.max(indicatorHeight, text("detail")[1])), hint(0).y,
                        "the first row's tallest image");
                // compare with the same rows measured without heading images
                OS.QObject_delete(model);
                listBox(0);
                append("detail", null, "heading", new int[] {a, b, c});
                append("detail", null, "heading", new int[] {d, e});
                assertEquals(columns + 2 * m + 1, withImages.x - hint(1).x, "all 3 columns plus 2m (and not -1)");
            }
            OS.QObject_delete(model);
        }
    }

    @Test
    void headingTextIsTheWidestHeadingInHeadingStyles() {
        listBox(HEADING);
        append("d", null, "short", null);
        append("d", null, "a much longer heading", null);
        int[] detail = text("d"), heading = text("a much longer heading");
        assertEquals(indicatorWidth + 2 * m + heading[0] + detail[0] - 2, hint(0).x, "every row: the widest heading");
        assertEquals(hint(0).x, hint(1).x);
        // two lines: one column as wide as the wider text, the heights stacked with a margin
        OS.QObject_delete(model);
        listBox(TWO_LINES);
        append("detail", null, "a much longer heading", null);
        assertEquals(indicatorWidth + 2 * m - 2 + heading[0], hint(0).x);
        assertEquals(Math.max(indicatorHeight, m + heading[1] + text("detail")[1]), hint(0).y);
    }

    @Test
    void rowsAppendedAfterTheFirstSizeHintAreMeasuredAndPainted() {
        listBox(DETAIL_IMAGES);
        append("first", null, null, null);
        hint(0);   // the row-height table is made here
        int tall = pixmap(12, 50, GREEN);
        append("later", new int[] {tall}, null, null);
        append("last", null, null, null);
        assertEquals(50, hint(1).y);
        int[] g = show();
        Rectangle row = OS.QAbstractItemView_visualRect(view, 1, 0);
        assertEquals(50, row.height);
        int[] box = box(g, GREEN, row);
        assertNotNull(box, "the image of a row appended after the first measure is painted");
        assertEquals(50, box[3] - box[2] + 1, "at its full height");
    }

    @Test
    void listBoxAppendCountsAgainstItsArrays() {
        int red = pixmap(10, 10, RED);
        listBox(DETAIL_IMAGES);
        append("plain", null, null, null);
        int plain = hint(0).x;
        // a null array with count 3, a negative count, a count past the array's end
        OS.ListModel_append(model, "x", null, 3, null, null, -4);
        OS.ListModel_append(model, "x", new int[] {red}, -1, null, new int[] {red}, Integer.MIN_VALUE);
        assertEquals(plain, hint(0).x, "no image columns yet");
        OS.ListModel_append(model, "x", new int[] {red}, 5, null, null, 0);
        OS.ListModel_append(model, "x", new int[] {0, 12345678}, 2, null, null, 0);   // no images
        assertEquals(5, OS.QAbstractItemModel_rowCount(model));
        assertEquals(plain + 1 + (10 + m) + 2 * m, hint(0).x, "two columns: one of the array, one of nulls");
        expectError(1, () -> OS.ListModel_append(12345678, "x", null, 0, null, null, 0));
        // a plain list adds no list-box rows
        int list = OS.QListView_new();
        int plainModel = OS.ListModel_new(0, list, 1);
        OS.ListModel_append(plainModel, "x", new int[] {red}, 1, "h", new int[] {red}, 1);
        assertEquals(0, OS.QAbstractItemModel_rowCount(plainModel));
        OS.QObject_delete(list);
    }

    @Test
    void aRemovedWidestHeadingRowCountsAsNone() {
        listBox(HEADING);
        append("d", null, "short", null);
        append("d", null, "the widest heading of all", null);
        int[] detail = text("d");
        assertEquals(indicatorWidth + 2 * m + text("the widest heading of all")[0] + detail[0] - 2, hint(0).x);
        OS.ListModel_beginRemoveRows(model, 0, 1, 1);
        OS.ListModel_remove(model, 1);
        OS.ListModel_endRemoveRows(model);
        assertEquals(indicatorWidth + 2 * m + detail[0] - 3, hint(0).x, "no heading measured");
        show();
    }

    @Test
    void plainRowsInAListBoxHaveNoImagesAndNoHeading() {
        int red = pixmap(10, 10, RED);
        listBox(HEADING | HEADING_IMAGES | DETAIL_IMAGES);
        append("boxed", new int[] {red}, "heading", new int[] {red});
        OS.ListModel_beginInsertRows(model, 0, 1, 2);
        OS.ListModel_append(model, "plain");
        OS.ListModel_insert(model, "inserted", 1);
        OS.ListModel_endInsertRows(model);
        assertEquals(3, OS.QAbstractItemModel_rowCount(model));
        assertTrue(hint(1).y >= text("inserted")[1], "a plain row measures its text");
        int[] g = show();
        assertNotNull(box(g, RED, OS.QAbstractItemView_visualRect(view, 0, 0)));
        assertNull(box(g, RED, OS.QAbstractItemView_visualRect(view, 1, 0)), "no images in a plain row");
        assertNull(box(g, RED, OS.QAbstractItemView_visualRect(view, 2, 0)));
    }

    @Test
    void delegateNeedsAListBox() {
        int list = OS.QListView_new();
        int plain = OS.ListModel_new(0, list, 1);
        OS.QAbstractItemView_setModel(list, plain);
        expectError(1, () -> OS.ListBoxItemDelegate_new(list));
        expectError(1, () -> OS.ListBoxItemDelegate_new(OS.QListView_new()));
        expectError(1, () -> OS.ListBoxItemDelegate_new(plain));
        expectError(1, () -> OS.ListBoxItemDelegate_new(0));
        expectError(1, () -> OS.ListBoxItemDelegate_new(12345678));
        listBox(0);
        int other = ViewsProbe.newItemDelegate(view);
        expectError(1, () -> OS.ListBoxItemDelegate_setHeadingFont(other, 0));
        expectError(1, () -> OS.ListBoxItemDelegate_setHeadingFont(view, 0));
        expectError(1, () -> OS.ListBoxItemDelegate_setHeadingFont(delegate, view));
        expectError(1, () -> OS.ListBoxItemDelegate_setHeadingFont(delegate, 12345678));
        OS.QObject_delete(list);
    }

    @Test
    void deletedOrClearedHeadingFontFallsBackToTheOptionsFont() {
        listBox(TWO_LINES);
        append("detail", null, "Heading", null);
        Point plain = hint(0);
        int big = OS.QFont_new("DejaVu Sans", 40, 50, false);
        OS.ListBoxItemDelegate_setHeadingFont(delegate, big);
        Point large = hint(0);
        assertTrue(large.y > plain.y + 20, large + " against " + plain);
        int[] withFont = show();
        OS.ListBoxItemDelegate_setHeadingFont(delegate, 0);
        assertEquals(plain.y, hint(0).y);
        int[] cleared = show();
        OS.ListBoxItemDelegate_setHeadingFont(delegate, big);
        assertEquals(large.y, hint(0).y);
        OS.QFont_delete(big);
        assertEquals(plain.y, hint(0).y, "a deleted font is the option's font again");
        assertArrayEquals(cleared, show(), "painted as without a heading font");
        assertFalse(java.util.Arrays.equals(withFont, cleared));
    }

    // ---- painting ----

    /** Shows the view, lets it lay out and paint, and grabs its viewport. */
    private int[] show() {
        OS.QWidget_setVisible(view, true);
        OS.QWidget_update(ViewsProbe.viewport(view));
        for (int i = 0; i < 5; i++) processEvents();
        return ViewsProbe.grab(ViewsProbe.viewport(view));
    }

    static int pixel(int[] g, int x, int y) { return g[2 + y * g[0] + x]; }

    /** The bounding box {minX, maxX, minY, maxY} of a colour within a row, or null. */
    static int[] box(int[] g, int rgb, Rectangle r) {
        int[] b = null;
        for (int y = r.y; y < Math.min(g[1], r.y + r.height); y++)
            for (int x = r.x; x < Math.min(g[0], r.x + r.width); x++)
                if (pixel(g, x, y) == rgb) {
                    if (b == null) b = new int[] {x, x, y, y};
                    b[0] = Math.min(b[0], x); b[1] = Math.max(b[1], x);
                    b[2] = Math.min(b[2], y); b[3] = Math.max(b[3], y);
                }
        return b;
    }

    static boolean dark(int rgb) {
        return ((rgb >> 16) & 0xff) + ((rgb >> 8) & 0xff) + (rgb & 0xff) < 250;
    }

    /** Columns (or with rows, lines) of a row holding dark pixels (text, check mark). */
    static int[] darkSpan(int[] g, Rectangle r, int fromX, int toX, boolean rows) {
        int[] span = null;
        for (int y = r.y; y < r.y + r.height; y++)
            for (int x = fromX; x <= toX; x++)
                if (dark(pixel(g, x, y))) {
                    int v = rows ? y : x;
                    if (span == null) span = new int[] {v, v};
                    span[0] = Math.min(span[0], v); span[1] = Math.max(span[1], v);
                }
        return span;
    }

    private static boolean differsFromBackground(int[] g, Rectangle r, int fromX, int toX) {
        int background = pixel(g, r.x + r.width - 1, r.y);
        for (int y = r.y; y < r.y + r.height; y++)
            for (int x = fromX; x <= toX; x++) if (pixel(g, x, y) != background) return true;
        return false;
    }

    @Test
    void partsArePaintedInTheirCellsInBothDirections() {
        int red = pixmap(20, 12, RED), blue = pixmap(16, 12, BLUE);
        for (boolean rightToLeft : new boolean[] {false, true}) {
            ViewsProbe.setLayoutDirection(view, rightToLeft);
            listBox(HEADING | HEADING_IMAGES | DETAIL_IMAGES | CHECKABLE);
            append("detail", new int[] {blue}, "head", new int[] {red});
            append("detail", new int[] {blue}, "head", new int[] {red});
            int[] g = show();
            Rectangle row = OS.QAbstractItemView_visualRect(view, 1, 0);
            int width = row.width, checkCell = indicatorWidth + 2 * m;
            int[] r = box(g, RED, row), b = box(g, BLUE, row);
            assertNotNull(r, "heading image");
            assertNotNull(b, "detail image");
            assertEquals(20, r[1] - r[0] + 1);
            assertEquals(16, b[1] - b[0] + 1);
            assertEquals(12, r[3] - r[2] + 1);
            if (!rightToLeft) {
                // check | heading images | heading text, detail text | detail images
                assertTrue(differsFromBackground(g, row, 0, checkCell - 1), "the check box");
                assertTrue(r[0] >= checkCell - 1 && r[0] <= checkCell - 1 + m, "heading image after the check: " + r[0]);
                int[] texts = darkSpan(g, row, r[1] + 1, b[0] - 1, false);
                assertNotNull(texts, "texts between the images");
                assertTrue(b[0] > texts[1]);
                assertTrue(b[1] < width);
            } else {
                assertTrue(differsFromBackground(g, row, width - checkCell, width - 1), "the check box at the right");
                int rightEdge = width - checkCell;   // the heading images' cell ends here
                assertTrue(r[1] <= rightEdge && r[1] >= rightEdge - m - 2, "heading image before the check: " + r[1]);
                int[] texts = darkSpan(g, row, b[1] + 1, r[0] - 1, false);
                assertNotNull(texts, "texts between the images");
                assertTrue(b[1] < texts[0], "detail image left of the texts");
                assertTrue(b[0] >= 0 && b[0] < texts[0]);
            }
            OS.QObject_delete(model);
        }
    }

    /** Java may delete a pixmap while a row shows it: the row then reads as one without that image. */
    @Test
    void pixmapsDeletedWhileRowsShowThemReadAsNoImage() {
        var graphics = new Object() {
            int image(int rgb) { return org.vantor.nuv.internal.qt.graphics.OS.image_create(20, 12, 0xff000000 | rgb); }
            int pixmap(int image) { return org.vantor.nuv.internal.qt.graphics.OS.image_getPixmapHandle(image); }
            void dispose(int image) { org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image); }
        };
        // list box: heading and detail images disposed on the graphics side
        listBox(HEADING | HEADING_IMAGES | DETAIL_IMAGES);
        int red = graphics.image(RED), blue = graphics.image(BLUE);
        append("detail", new int[] {graphics.pixmap(blue)}, "Heading", new int[] {graphics.pixmap(red)});
        Point measured = hint(0);
        int[] g = show();
        Rectangle all = new Rectangle(0, 0, g[0], g[1]);
        assertNotNull(box(g, RED, all));
        assertNotNull(box(g, BLUE, all));
        graphics.dispose(red);
        graphics.dispose(blue);
        assertEquals(measured.x, hint(0).x, "the image columns keep their widths");
        g = show();
        assertNull(box(g, RED, all), "no heading image");
        assertNull(box(g, BLUE, all), "no detail image");
        assertEquals("QString:detail", ViewsProbe.data(model, 0, 0, 0));

        // list-view rows: one pixmap deleted with QPixmap_delete, one disposed with its image
        int list = OS.QListView_new();
        OS.QWidget_resize(list, 200, 100);
        int rows = OS.ListModel_new(0, list, 4);
        OS.QAbstractItemView_setModel(list, rows);
        int own = OS.QPixmap_new(), green = graphics.image(GREEN);
        OS.ListModel_beginInsertRows(rows, 0, 0, 1);
        OS.ListModel_append(rows, "own", own);
        OS.ListModel_append(rows, "green", graphics.pixmap(green));
        OS.ListModel_endInsertRows(rows);
        assertEquals("QPixmap:20x12:00ff00", ViewsProbe.data(rows, 1, 0, 1));
        assertNotEquals("invalid", ViewsProbe.data(rows, 0, 0, 1));
        OS.QWidget_setVisible(list, true);
        for (int i = 0; i < 5; i++) processEvents();
        assertNotNull(box(ViewsProbe.grab(ViewsProbe.viewport(list)), GREEN, all));
        OS.QPixmap_delete(own);
        graphics.dispose(green);
        for (int row = 0; row < 2; row++) {
            assertEquals("invalid", ViewsProbe.data(rows, row, 0, 1), "row " + row);
            assertNotNull(OS.QAbstractItemView_sizeHintForIndex(list, row, 0));
        }
        OS.QWidget_update(ViewsProbe.viewport(list));
        for (int i = 0; i < 5; i++) processEvents();
        assertNull(box(ViewsProbe.grab(ViewsProbe.viewport(list)), GREEN, all), "painted without the image");
        OS.QObject_delete(list);
    }

    @Test
    void onlyUserCheckableRowsHaveACheckCell() {
        int red = pixmap(20, 12, RED);
        listBox(HEADING_IMAGES);
        append("detail", null, "h", new int[] {red});
        int[] g = show();
        Rectangle row = OS.QAbstractItemView_visualRect(view, 0, 0);
        int[] r = box(g, RED, row);
        assertTrue(r[0] <= m, "parts start at the row's left edge: " + r[0]);
        assertEquals(hint(0).x, indicatorWidth + 2 * m + (20 + 2 * m) + text("detail")[0] - 1 - 1,
                "measured with the check all the same");
    }

    @Test
    void checkedRowsPaintChecked() {
        listBox(CHECKABLE);
        append("one", null, null, null);
        append("two", null, null, null);
        int[] before = show();
        int selection = ViewsProbe.newSelection(model, new int[] {1});
        OS.ListModel_layoutAboutToBeChanged(model);
        OS.ListModel_setCheckState(model, selection, 2);
        OS.ListModel_layoutChanged(model);
        ViewsProbe.deleteSelection(selection);
        int[] after = show();
        Rectangle unchanged = OS.QAbstractItemView_visualRect(view, 0, 0);
        Rectangle checked = OS.QAbstractItemView_visualRect(view, 1, 0);
        int checkCell = indicatorWidth + 2 * m;
        assertEquals(count(before, unchanged, checkCell), count(after, unchanged, checkCell), "row 0 as it was");
        assertTrue(count(after, checked, checkCell) > count(before, checked, checkCell), "a check mark in row 1");
    }

    private static int count(int[] g, Rectangle r, int toX) {
        int n = 0;
        for (int y = r.y; y < r.y + r.height; y++)
            for (int x = r.x; x < toX; x++) if (dark(pixel(g, x, y))) n++;
        return n;
    }

    @Test
    void twoLineRowsPutTheHeadingAboveTheDetail() {
        listBox(TWO_LINES);
        append("", null, "Heading", null);     // only a heading is painted in row 0
        append("Detail", null, "", null);      // only a detail in row 1
        int[] g = show();
        Rectangle headingRow = OS.QAbstractItemView_visualRect(view, 0, 0);
        Rectangle detailRow = OS.QAbstractItemView_visualRect(view, 1, 0);
        int[] heading = darkSpan(g, headingRow, 0, headingRow.width - 1, true);
        int[] detail = darkSpan(g, detailRow, 0, detailRow.width - 1, true);
        assertNotNull(heading);
        assertNotNull(detail);
        assertTrue(heading[1] - headingRow.y < detail[0] - detailRow.y,
                "heading lines " + (heading[0] - headingRow.y) + ".." + (heading[1] - headingRow.y)
                        + " above detail lines " + (detail[0] - detailRow.y) + ".." + (detail[1] - detailRow.y));
    }
}
