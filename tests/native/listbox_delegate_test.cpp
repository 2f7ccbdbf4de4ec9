// The list-box delegate's own functions: margins, text measures, row sizes, cell placement in
// both directions and image rows, on a real list view with its list-box model.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "widgets/listboxitemdelegate.h"
#include "widgets/listmodel.h"

using namespace Java::Arvel;

namespace {

// Each test calls make() first with the style it needs, then feeds the delegate hand-made options
// and rectangles. The view is never shown, so the expected numbers follow from the arguments and
// the style's metrics, not from a window's size.
class ListBoxDelegate : public ::testing::Test
{
protected:
    void make(int style)
    {
        model = static_cast<ListBoxModel*>(ListModel::createDataModel(ListModel::ListBoxType, style, &view));
        view.setModel(model);
        delegate = new ListBoxItemDelegate(&view);
    }
    QStyleOptionViewItem option(const QRect& rect, Qt::LayoutDirection direction = Qt::LeftToRight) const
    {
        // initFrom() fills in the view's own rectangle and direction, so the arguments have to be
        // assigned after it or they would be lost.
        QStyleOptionViewItem o;
        o.initFrom(&view);
        o.widget = &view;
        o.rect = rect;
        o.direction = direction;
        o.decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        return o;
    }
    // Taken from the view's style at run time, as the focus frame margin differs between styles;
    // expectations that depend on it are written in terms of this value.
    int styleMargin() const { return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1; }

    struct Cells { QRect check, headingImages, detailImages, headingText, detailText; };
    // Rectangles of those widths (and heights), placed as cells.
    Cells place(const QStyleOptionViewItem& o, int check, int headingImages, int detailImages, QSize headingText,
                QSize detailText) const
    {
        // The cells all start at the origin and carry only their sizes; layoutRects() then moves
        // and cuts them in place.
        Cells c{QRect(0, 0, check, 10), QRect(0, 0, headingImages, 10), QRect(0, 0, detailImages, 10),
                QRect(QPoint(0, 0), headingText), QRect(QPoint(0, 0), detailText)};
        c.headingText.setSize(headingText);
        c.detailText.setSize(detailText);
        delegate->layoutRects(o, &c.check, &c.headingImages, &c.detailImages, &c.headingText, &c.detailText);
        return c;
    }

    QListView view;
    ListBoxModel* model = nullptr;
    ListBoxItemDelegate* delegate = nullptr;
};

// Both columns are inclusive, as QRect::right() is left + width - 1: a cell 51 wide that starts at
// 58 ends at 108.
void expectColumns(int left, int right, const QRect& cell, const char* part)
{
    EXPECT_EQ(left, cell.left()) << part;
    EXPECT_EQ(right, cell.right()) << part;
}

TEST_F(ListBoxDelegate, MarginIsTheStylesFocusFrameMarginPlusOne)
{
    make(0);
    EXPECT_EQ(styleMargin(), delegate->margin(option(QRect(0, 0, 10, 10))));
    QStyleOptionViewItem noWidget;
    EXPECT_EQ(QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1, delegate->margin(noWidget));
}

TEST_F(ListBoxDelegate, OneLineCellsLeftToRight)
{
    make(0x61);
    const QStyleOptionViewItem o = option(QRect(0, 0, 200, 20));
    // Left to right, a cell starts on the last column of the one before: the check takes 0 to 18,
    // the 41 columns of heading images 18 to 58, the texts 58 to 108 and 108 to 168. The detail
    // images would need 51 + 61 + 31 = 143 columns after 58, but 200 - 58 leaves 142, so they go
    // against the right edge, at 200 - 31 = 169.
    const Cells c = place(o, 19, 41, 31, QSize(51, 10), QSize(61, 10));
    expectColumns(0, 18, c.check, "check");
    expectColumns(18, 58, c.headingImages, "heading images");
    expectColumns(169, 199, c.detailImages, "detail images: 200 - 58 is less than 112 + 31");
    expectColumns(58, 108, c.headingText, "heading text");
    expectColumns(108, 168, c.detailText, "detail text");
    for (const QRect& r : {c.check, c.headingImages, c.detailImages, c.headingText, c.detailText}) {
        EXPECT_EQ(0, r.top());
        EXPECT_EQ(20, r.height()) << "full-height cells";
    }
    // with room beside the texts the detail images follow them
    const Cells wide = place(option(QRect(0, 0, 300, 20)), 19, 41, 31, QSize(51, 10), QSize(61, 10));
    // Here 300 - 58 = 242 columns are enough for the 143 needed, so the images start at 58 + 51 +
    // 61 = 170 instead of at the edge.
    expectColumns(170, 200, wide.detailImages, "detail images after the texts");
    expectColumns(108, 168, wide.detailText, "detail text");
}

TEST_F(ListBoxDelegate, OneLineCellsRightToLeft)
{
    make(0x61);
    const QStyleOptionViewItem o = option(QRect(0, 0, 200, 20), Qt::RightToLeft);
    // Mirrored cells meet without sharing a column: the check starts at 200 - 19 = 181 and the
    // heading images end at 180. The detail text is the one that gives way: 61 columns ending at
    // 88 would start at 28, but the detail images reach 30, so it keeps only 30 to 88.
    const Cells c = place(o, 19, 41, 31, QSize(51, 10), QSize(61, 10));
    expectColumns(181, 199, c.check, "check at the right edge");
    expectColumns(140, 180, c.headingImages, "heading images");
    expectColumns(0, 30, c.detailImages, "detail images at the left edge");
    expectColumns(89, 139, c.headingText, "heading text");
    expectColumns(30, 88, c.detailText, "detail text");
    const Cells wide = place(option(QRect(0, 0, 300, 20), Qt::RightToLeft), 19, 41, 31, QSize(51, 10),
                             QSize(61, 10));
    // With 300 columns nothing is cut: the heading text ends at 239, the detail text takes its
    // full 61 columns from 128 to 188, and the images end just before it at 127.
    expectColumns(97, 127, wide.detailImages, "detail images before the texts");
    expectColumns(189, 239, wide.headingText, "heading text");
    expectColumns(128, 188, wide.detailText, "detail text");
}

TEST_F(ListBoxDelegate, NarrowRowsLoseTheLastParts)
{
    make(0x61);
    // The heading images would run from 18 to 58, but the row ends at column 49. The detail images
    // are left with that one column, and the texts get none, which makes their rectangles invalid.
    const Cells c = place(option(QRect(0, 0, 50, 20)), 19, 41, 31, QSize(51, 10), QSize(61, 10));
    expectColumns(0, 18, c.check, "check");
    expectColumns(18, 49, c.headingImages, "heading images cut at the row's end");
    expectColumns(49, 49, c.detailImages, "detail images");
    EXPECT_FALSE(c.headingText.isValid());
    EXPECT_FALSE(c.detailText.isValid());
}

TEST_F(ListBoxDelegate, TwoLineCellsStackTheTexts)
{
    make(0x02);
    const int m = styleMargin();
    // The row starts at y = 5, so that a layout which ignored the top of the rectangle would fail.
    // The heading is 21 high and ends at 5 + 21 - 1 = 25.
    const Cells c = place(option(QRect(0, 5, 200, 40)), 19, 0, 0, QSize(51, 21), QSize(61, 16));
    EXPECT_FALSE(c.headingImages.isValid());
    // Both texts get the 61 columns of the wider one, though the heading asked for 51: 18 + 61 - 1
    // = 78.
    expectColumns(18, 78, c.headingText, "heading: as wide as the wider text");
    expectColumns(18, 78, c.detailText, "detail: the same column");
    EXPECT_EQ(5, c.headingText.top());
    EXPECT_EQ(25, c.headingText.bottom());
    EXPECT_EQ(25 + m, c.detailText.top()) << "the margin between the lines";
    EXPECT_EQ(16, c.detailText.height());
    const Cells mirrored = place(option(QRect(0, 5, 200, 40), Qt::RightToLeft), 19, 0, 0, QSize(51, 21),
                                 QSize(61, 16));
    expectColumns(120, 180, mirrored.headingText, "right to left: against the check");
    expectColumns(120, 180, mirrored.detailText, "right to left");
}

TEST_F(ListBoxDelegate, TwoLineRowHeight)
{
    make(0x02);
    const QStyleOptionViewItem o = option(QRect());
    const int m = styleMargin();
    // A size of (-1, -1) stands for an absent image row and is added as it is, so each takes one
    // column off the width. With a margin of 3 the width is 20 - 1 - 1 + 60 = 78. The check, 14
    // high, is lower than the texts and does not affect the height.
    const QSize size = delegate->computeSize(o, QSize(14 + 2 * m, 14), QSize(-1, -1), QSize(-1, -1), QSize(50, 20),
                                             QSize(60, 15));
    EXPECT_EQ(m + 20 + 15, size.height());
    if (m == 3) EXPECT_EQ(38, size.height());
    EXPECT_EQ(14 + 2 * m - 1 - 1 + 60, size.width()) << "check, two absent image rows, the wider text";
}

TEST_F(ListBoxDelegate, CheckIndicatorIsCentredInItsCell)
{
    make(0);
    const QStyleOptionViewItem o = option(QRect(0, 0, 200, 30));
    const int m = styleMargin();
    QRect check = delegate->checkRect(o, o.rect, QVariant(0));
    const QSize indicator = check.size();
    EXPECT_EQ(view.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view), indicator.width());
    // Widens the bare indicator to a full cell, with a margin on each side; doLayout() must bring
    // it back to the indicator's size and put it in the middle.
    check.setRight(check.right() + 2 * m);
    QRect none1, none2, none3, none4;
    delegate->doLayout(o, &check, &none1, &none2, &none3, &none4);
    EXPECT_EQ(indicator, check.size());
    EXPECT_EQ(m, check.left()) << "centred in a cell " << indicator.width() + 2 * m << " wide";
    // The spare height is halved: an indicator 14 high would start at (30 - 14) / 2 = 8.
    EXPECT_EQ((30 - indicator.height()) / 2, check.top());
}

TEST_F(ListBoxDelegate, TextRectangleMeasuresLinesAndWrapsOnlyWithinItsWidth)
{
    make(0);
    const QFont font = view.font();
    const QFontMetricsF metrics(font);
    const int p = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const QRect one = delegate->textRectangle(0xffff, font, QStringLiteral("one line of text"));
    EXPECT_EQ(qRound(metrics.height()), one.height());
    // The rectangle includes the frame margin plus one on both sides of the text; the tolerance of
    // 1 allows for rounding a fractional advance to whole pixels.
    EXPECT_NEAR(metrics.horizontalAdvance(QStringLiteral("one line of text")) + 2 * (p + 1), one.width(), 1);
    const QRect two = delegate->textRectangle(0xffff, font, QStringLiteral("first\nsecond line"));
    EXPECT_EQ(qRound(2 * metrics.height()), two.height()) << "a line feed makes two lines";
    EXPECT_NEAR(metrics.horizontalAdvance(QStringLiteral("second line")) + 2 * (p + 1), two.width(), 1);
    // The height is only bounded from below, since the number of lines depends on the font.
    const QRect narrow = delegate->textRectangle(40, font, QStringLiteral("several words that wrap"));
    EXPECT_GE(narrow.height(), qRound(3 * metrics.height())) << "word wrap within 40 pixels";
    EXPECT_EQ(QPoint(0, 0), narrow.topLeft());
}

TEST_F(ListBoxDelegate, ImageRowsInBothDirections)
{
    make(0x60);
    QPixmap red(10, 8), blue(20, 8);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const QPixmap* images[2] = {&red, &blue};
    const int widths[2] = {10, 20};
    const int m = styleMargin();
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QImage canvas(100, 8, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so the white background has to be painted
        // before any column can be compared with it.
        canvas.fill(Qt::white);
        {
            // The painter lives in its own block so that it has ended before the canvas is read.
            QPainter painter(&canvas);
            delegate->drawImages(&painter, option(QRect(0, 0, 100, 8), direction), QRect(0, 0, 100, 8), images,
                                 widths, 2);
        }
        auto colour = [&](int x) { return QColor(canvas.pixel(x, 4)); };
        if (direction == Qt::LeftToRight) {
            EXPECT_EQ(QColor(Qt::red), colour(0));
            EXPECT_EQ(QColor(Qt::red), colour(9));
            EXPECT_EQ(QColor(Qt::white), colour(10));
            // One margin separates the images: with a margin of 3 red covers 0 to 9, white 10 to
            // 12 and blue 13 to 32.
            EXPECT_EQ(QColor(Qt::blue), colour(10 + m));
            EXPECT_EQ(QColor(Qt::blue), colour(29 + m));
            EXPECT_EQ(QColor(Qt::white), colour(30 + m));
        } else {
            // the first cell ends one column left of the area's right edge
            EXPECT_EQ(QColor(Qt::white), colour(99));
            EXPECT_EQ(QColor(Qt::red), colour(98));
            EXPECT_EQ(QColor(Qt::red), colour(89));
            EXPECT_EQ(QColor(Qt::white), colour(88));
            // The same gap mirrored: with a margin of 3 red covers 89 to 98, white 86 to 88 and
            // blue 66 to 85.
            EXPECT_EQ(QColor(Qt::blue), colour(88 - m));
            EXPECT_EQ(QColor(Qt::blue), colour(69 - m));
            EXPECT_EQ(QColor(Qt::white), colour(68 - m));
        }
    }
    // a column without width ends the row; no height, nothing
    QImage canvas(100, 8, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // The second column has a width, yet its image must not appear either: the zero before it
        // stops the row rather than being skipped.
        const int none[2] = {0, 20};
        delegate->drawImages(&painter, option(QRect(0, 0, 100, 8)), QRect(0, 0, 100, 8), images, none, 2);
        delegate->drawImages(&painter, option(QRect(0, 0, 100, 8)), QRect(0, 0, 100, 0), images, widths, 2);
    }
    for (int x = 0; x < 100; ++x) EXPECT_EQ(QColor(Qt::white), QColor(canvas.pixel(x, 4))) << x;
}

TEST_F(ListBoxDelegate, RowHeightsCoverRowsAppendedAfterTheFirstMeasure)
{
    make(0);
    model->appendItem(QStringLiteral("a"), nullptr, 0, QString(), nullptr, 0);
    model->updateLayoutData(0, 17, QPoint(5, 6), QPoint(-1, -1), -1, -1);
    EXPECT_EQ(17, model->rowHeight(0));
    // Rows outside the measured range, past the end or negative, answer 0 instead of reading out
    // of bounds.
    EXPECT_EQ(0, model->rowHeight(1));
    EXPECT_EQ(0, model->rowHeight(-1));
    for (int i = 0; i < 3; ++i) model->appendItem(QStringLiteral("more"), nullptr, 0, QString(), nullptr, 0);
    // Row 3 is measured while rows 1 and 2 are not, so the stored heights must reach past the gap
    // and leave 0 in it.
    model->updateLayoutData(3, 21, QPoint(5, 6), QPoint(-1, -1), -1, -1);
    EXPECT_EQ(21, model->rowHeight(3));
    EXPECT_EQ(0, model->rowHeight(2));
    EXPECT_EQ(QSize(5, 6), model->detailTextSize());
    // Clearing must drop the measurements too, or a refilled list would start with the heights and
    // widest row of the old one.
    model->clearList();
    EXPECT_EQ(0, model->rowHeight(3));
    EXPECT_EQ(-1, model->rowWithMaxDetailTextSize());
    EXPECT_EQ(QSize(0, 0), model->detailTextSize());
}

TEST_F(ListBoxDelegate, AppendKeepsTheWidestTextAndColumnWidths)
{
    make(0x60);
    QPixmap narrow(5, 5), wide(12, 9);
    auto images = [](std::initializer_list<const QPixmap*> list) {
        auto* a = new const QPixmap*[list.size()];
        std::copy(list.begin(), list.end(), a);
        return a;
    };
    model->appendItem(QStringLiteral("abc"), images({&wide}), 1, QStringLiteral("h"), nullptr, 0);
    // Same detail text as row 0, to make a tie, with images whose columns differ: the widths
    // become max(12, 5) = 12, then 0 for the null image, then 5.
    model->appendItem(QStringLiteral("abc"), images({&narrow, nullptr, &narrow}), 3, QString(), nullptr, 0);
    EXPECT_EQ(0, model->rowWithMaxDetailTextSize()) << "a tie keeps the earlier row";
    EXPECT_EQ(0, model->rowWithMaxHeadingTextSize());
    EXPECT_EQ(3, model->detailImageCount());
    EXPECT_EQ(12, *model->detailImageWidth(0)) << "column widths never shrink";
    EXPECT_EQ(0, *model->detailImageWidth(1)) << "a null image counts as a column";
    EXPECT_EQ(5, *model->detailImageWidth(2));
    // A count of 3 comes with a null array here, so the model must not trust the count alone.
    model->appendItem(QStringLiteral("a much wider detail"), nullptr, 3, QString(), nullptr, 0);
    EXPECT_EQ(2, model->rowWithMaxDetailTextSize());
    EXPECT_EQ(0, model->detailImageCount(2)) << "no array, no images";
}

} // namespace
