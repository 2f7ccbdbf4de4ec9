/*
 * Measures and paints list rows made of a check box, two runs of images, a heading text and a
 * detail text. sizeHint measures the parts, adds margins, combines them to a row size and stores
 * the results in the ListBoxModel. paint reads the stored sizes back, turns them into rectangles
 * through doLayout and layoutRects, and draws inside the row's clip, so its placement depends on
 * earlier measuring. Indexes of another model go to QItemDelegate. Margins added while measuring
 * come off again in doLayout, so the two must change together.
 */
#include "widgets/listboxitemdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>

#include "widgets/listmodel.h"

namespace Java { namespace Arvel {

namespace {
// Marks a part the row does not have. A zero size is different and keeps its place: startRect
// turns (-1, -1) into an invalid rectangle but (0, 0) into a valid one.
const QSize Absent(-1, -1);

bool present(const QSize& size) { return size.width() >= 0 && size.height() >= 0; }
int widthOf(const QRect& r) { return r.isValid() ? r.width() : 0; }
int heightOf(const QRect& r) { return r.isValid() ? r.height() : 0; }

// The width of all image columns with a margin between them, and the height of the row's own
// tallest image.
QSize imageRowSize(int columns, const int* widths, const QPixmap* const* images, int count, int m)
{
    // Needs at least one column, which the callers check. Widths 16, 16 and 32 with m = 3 give 2 *
    // 3 + 64 = 70.
    int width = (columns - 1) * m;
    for (int i = 0; i < columns; ++i) width += widths[i];
    int height = 0;
    for (int i = 0; i < count; ++i)
        if (images[i]) height = std::max(height, images[i]->height());
    return QSize(width, height);
}

// Stored sizes become rectangles from (0, 0) to (width, height) inclusive.
QRect startRect(const QSize& size) { return QRect(QPoint(0, 0), QPoint(size.width(), size.height())); }

// The painter's state comes back on every path.
class PainterState
{
public:
    explicit PainterState(QPainter* painter) : painter(painter) { painter->save(); }
    ~PainterState() { painter->restore(); }
private:
    QPainter* painter;
};
}

// The view must have its model before the delegate is built, since it is read once here. After a
// later setModel the indexes fail the test in modelOf and rows get Qt's own drawing.
ListBoxItemDelegate::ListBoxItemDelegate(QObject* parent) : QItemDelegate(parent)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(parent)) {
        model = view->model();
        listBox = dynamic_cast<const ListBoxModel*>(view->model());
    }
}

// Looks the handle up on every call instead of keeping a pointer, and may answer null even for a
// nonzero handle, so callers need a fallback of their own.
const QFont* ListBoxItemDelegate::headingFont() const
{
    return headingFontHandle ? handles::find<QFont>(headingFontHandle) : nullptr;
}

const ListBoxModel* ListBoxItemDelegate::modelOf(const QModelIndex& index) const
{
    // listBox is a plain pointer to the object that model tracks, so it may be used only while
    // model is not null. An invalid index has no model and fails the comparison.
    if (!listBox || model.isNull() || index.model() != model.data()) return nullptr;
    return listBox;
}

int ListBoxItemDelegate::style() const
{
    return listBox && !model.isNull() ? listBox->style() : 0;
}

int ListBoxItemDelegate::margin(const QStyleOptionViewItem& option) const
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The same text margin that QItemDelegate uses: a style metric of 2 gives 3 pixels on each
    // side.
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// Lays the text out line by line and returns its size at (0, 0), padding included. The textLayout
// member is shared between calls, so option, font and text are set afresh each time.
QRect ListBoxItemDelegate::textRectangle(int width, const QFont& font, const QString& text) const
{
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    textLayout.setTextOption(wrapping);
    textLayout.setFont(font);
    QString lines = text;
    // QTextLayout breaks lines at the line separator character, not at a newline.
    lines.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    textLayout.setText(lines);

    qreal height = 0, widest = 0;
    textLayout.beginLayout();
    for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    textLayout.endLayout();
    const int p = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    // The padding is a margin on both sides: a natural width of 37.4 and a metric of 2 give 37 + 2
    // * 3 = 43.
    return QRect(0, 0, qRound(widest) + 2 * (p + 1), qRound(height));
}

// Fills in the sizes before addMargins widens them. A null text or an index of another model
// leaves outputs untouched, so the caller must set them to Absent beforehand.
void ListBoxItemDelegate::computeSizes(const QModelIndex& index, const QStyleOptionViewItem& option, QSize* check,
                                       QSize* headingImages, QSize* detailImages, QSize* headingText,
                                       QSize* detailText) const
{
    const ListBoxModel* listModel = modelOf(index);
    if (!listModel) return;
    const int s = listModel->style();
    const int row = index.row();
    const int m = margin(option);

    // The width covers the columns of the whole model and the height comes from this row, so a row
    // without images still reserves the columns, at height 0. Images beyond the last column are
    // ignored.
    const int headingColumns = listModel->headingImageCount();
    *headingImages = (s & HeadingImagesStyle) && headingColumns > 0
        ? imageRowSize(headingColumns, listModel->headingImageWidth(0), listModel->headingImages(row).constData(),
                       std::min(listModel->headingImageCount(row), headingColumns), m)
        : Absent;
    const int detailColumns = listModel->detailImageCount();
    *detailImages = (s & DetailImagesStyle) && detailColumns > 0
        ? imageRowSize(detailColumns, listModel->detailImageWidth(0), listModel->detailImages(row).constData(),
                       std::min(listModel->detailImageCount(row), detailColumns), m)
        : Absent;

    // Without wrapping, a line may be 65535 pixels wide, so in practice breaks come from newlines
    // in the text.
    const bool wraps = (option.features & QStyleOptionViewItem::WrapText) && option.rect.isValid();
    const int wrapWidth = wraps ? option.rect.width() : 0xffff;

    if (s & (HeadingStyle | TwoLineStyle)) {
        // the widest heading measures for every row; a row removed since counts as none
        const int widest = listModel->rowWithMaxHeadingTextSize();
        if (widest >= 0 && widest < listModel->rowCount()) {
            const QString& heading = listModel->headingText(widest);
            if (!heading.isNull()) {
                const QFont* font = headingFont();
                *headingText = textRectangle(wrapWidth, font ? *font : option.font, heading).size();
            }
        }
    } else {
        *headingText = Absent;
    }

    // The model's answer only decides whether detail text is measured at all; unlike the heading,
    // the text measured is this row's own.
    if (listModel->rowWithMaxDetailTextSize() < 0) {
        *detailText = Absent;
    } else {
        const QString detail = listModel->data(index, Qt::DisplayRole).toString();
        if (!detail.isNull()) *detailText = textRectangle(wrapWidth, option.font, detail).size();
    }

    // measured for every row, checkable or not
    *check = doCheck(option, option.rect, QVariant(0)).size();
}

void ListBoxItemDelegate::addMargins(const QStyleOptionViewItem& option, QSize* check, QSize* headingImages,
                                     QSize* detailImages, QSize* headingText, QSize* detailText) const
{
    const int m = margin(option);
    const bool noImages = !present(*headingImages) && !present(*detailImages);
    // A text measured at height 0 gets the font's height when the row has no image part. Absent
    // texts have height -1 and stay absent.
    if (detailText->height() == 0 && noImages) detailText->setHeight(option.fontMetrics.height());
    // Comes after the detail text, because without a heading font the heading borrows the detail
    // height just settled.
    if (headingText->height() == 0 && noImages) {
        const QFont* font = headingFont();
        headingText->setHeight(font ? QFontMetrics(*font).height() : detailText->height());
    }
    // Texts need no margin here, as textRectangle has padded them. An image run of 70 with m = 3
    // becomes 76.
    if (present(*headingImages)) headingImages->rwidth() += 2 * m;
    if (present(*detailImages)) detailImages->rwidth() += 2 * m;
    if (present(*check)) check->rwidth() += 2 * m;
}

QSize ListBoxItemDelegate::computeSize(const QStyleOptionViewItem& option, const QSize& check,
                                       const QSize& headingImages, const QSize& detailImages,
                                       const QSize& headingText, const QSize& detailText) const
{
    // Stacked texts count with the wider width and the sum of their heights. Check 22, image runs
    // 40 and 40, and texts 100 and 80 wide give 202; side by side they give 282. Texts 16 high
    // with m = 3 need 35 rows.
    if (style() & TwoLineStyle) {
        const int m = margin(option);
        return QSize(check.width() + headingImages.width() + detailImages.width()
                         + std::max(headingText.width(), detailText.width()),
                     std::max({check.height(), headingImages.height(), detailImages.height(),
                               m + headingText.height() + detailText.height()}));
    }
    return QSize(check.width() + headingImages.width() + detailImages.width() + headingText.width()
                     + detailText.width(),
                 std::max({check.height(), headingImages.height(), detailImages.height(), headingText.height(),
                           detailText.height()}));
}

QSize ListBoxItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ListBoxModel* listModel = modelOf(index);
    if (!listModel) return QItemDelegate::sizeHint(option, index);
    QSize size;
    // Called by Qt's views: nothing may unwind through them, and a failed measure is not stored.
    try {
        QSize check = Absent, headingImages = Absent, detailImages = Absent, headingText = Absent,
              detailText = Absent;
        computeSizes(index, option, &check, &headingImages, &detailImages, &headingText, &detailText);
        addMargins(option, &check, &headingImages, &detailImages, &headingText, &detailText);
        size = computeSize(option, check, headingImages, detailImages, headingText, detailText);
        // Comes last, so that a throw above stores nothing. The image widths go in with their
        // margins, which doLayout expects to remove.
        listModel->updateLayoutData(index.row(), size.height(), QPoint(detailText.width(), detailText.height()),
                                    QPoint(headingText.width(), headingText.height()), detailImages.width(),
                                    headingImages.width());
    } catch (...) {
    }
    return size;
}

QStyleOptionViewItem ListBoxItemDelegate::setOptions(const QModelIndex& index,
                                                     const QStyleOptionViewItem& option) const
{
    QStyleOptionViewItem opt = option;
    const QAbstractItemModel* itemModel = index.model();
    if (!itemModel) return opt;
    const QVariant font = itemModel->data(index, Qt::FontRole);
    if (font.isValid()) {
        // The item's font wins where it sets an attribute, and the view's font fills in the rest.
        opt.font = qvariant_cast<QFont>(font).resolve(opt.font);
        opt.fontMetrics = QFontMetrics(opt.font);
    }
    const QVariant alignment = itemModel->data(index, Qt::TextAlignmentRole);
    if (alignment.isValid()) opt.displayAlignment = Qt::Alignment(alignment.toInt());
    const QVariant foreground = itemModel->data(index, Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>()) opt.palette.setBrush(QPalette::Text, qvariant_cast<QBrush>(foreground));
    return opt;
}

// Takes rectangles for their sizes and replaces them with cells. Check, heading images and detail
// images claim space before the texts, so in a narrow row the texts give way to them. A part with
// no space left becomes invalid and is not drawn.
void ListBoxItemDelegate::layoutRects(const QStyleOptionViewItem& option, QRect* check, QRect* headingImages,
                                      QRect* detailImages, QRect* headingText, QRect* detailText) const
{
    int left = option.rect.left();
    int end = option.rect.right() + 1;      // the first column past the row
    const int top = option.rect.top();
    const int height = option.rect.height();
    const bool twoLines = style() & TwoLineStyle;
    const int textWidth = twoLines ? std::max(widthOf(*headingText), widthOf(*detailText))
                                   : widthOf(*headingText) + widthOf(*detailText);
    const int headingHeight = heightOf(*headingText);
    const int detailHeight = heightOf(*detailText);
    const int m = margin(option);
    auto cell = [&](int x, int width) { return QRect(x, top, width, height); };
    // the two stacked text cells share their left and right edges
    auto stack = [&](int x, int width) {
        *headingText = QRect(QPoint(x, top), QPoint(x + width - 1, top + headingHeight - 1));
        // bottom() is the last pixel row inside the heading: with top 0, height 17 and m = 3 it is
        // 16, so the detail text starts at 19.
        const int detailTop = headingText->bottom() + m;
        *detailText = QRect(QPoint(x, detailTop), QPoint(x + width - 1, detailTop + detailHeight - 1));
    };

    if (option.direction != Qt::RightToLeft) {
        if (check->isValid()) {
            *check = cell(left, std::min(end - left, widthOf(*check)));
            // right() is the last column inside the cell, and the next cell starts on it: a cell
            // at 0 that is 20 wide hands on 19.
            left = check->right();
        }
        if (headingImages->isValid()) {
            if (left >= end) {
                *headingImages = QRect();
            } else {
                *headingImages = cell(left, std::min(end - left, widthOf(*headingImages)));
                left = headingImages->right();
            }
        }
        if (detailImages->isValid()) {
            if (left >= end) {
                *detailImages = QRect();
            } else {
                const int w = widthOf(*detailImages);
                // The images follow the texts if both fit, otherwise they keep to the row's end.
                // With left 0, texts 120 and images 50, an end of 200 puts them at 120; an end of
                // 150 puts them at 100 and leaves the texts 100.
                const int x = end - left >= textWidth + w ? left + textWidth : std::max(left, end - w);
                *detailImages = cell(x, std::min(end - x, w));
                end = x;
            }
        }
        if (twoLines) {
            if (left >= end) *headingText = *detailText = QRect();
            else stack(left, std::min(end - left, textWidth));
        } else {
            if (headingText->isValid()) {
                if (left >= end) {
                    *headingText = QRect();
                } else {
                    *headingText = cell(left, std::min(end - left, widthOf(*headingText)));
                    left = headingText->right();
                }
            }
            if (detailText->isValid()) {
                if (left >= end) *detailText = QRect();
                else *detailText = cell(left, std::min(end - left, widthOf(*detailText)));
            }
        }
        return;
    }

    // Right to left, cells are taken from the right end inwards. Since end is exclusive it moves
    // straight to x: between 0 and 100 a check 20 wide starts at 80, and the next cell stops at
    // 79.
    if (check->isValid()) {
        const int w = widthOf(*check);
        const int x = std::max(left, end - w);
        *check = cell(x, std::min(end - left, w));
        end = x;
    }
    if (headingImages->isValid()) {
        if (left >= end) {
            *headingImages = QRect();
        } else {
            const int w = widthOf(*headingImages);
            const int x = std::max(left, end - w);
            *headingImages = cell(x, std::min(end - left, w));
            end = x;
        }
    }
    if (detailImages->isValid()) {
        if (left >= end) {
            *detailImages = QRect();
        } else {
            // without room beside the texts the images keep to the row's far (left) edge
            const int w = widthOf(*detailImages);
            // With left 0, end 200, texts 120 and images 50, the images cover 30 to 79 and the
            // texts 80 to 199.
            const int x = end - left >= textWidth + w ? end - textWidth - w : left;
            *detailImages = cell(x, std::min(end - x, w));
            left = detailImages->right();
        }
    }
    if (twoLines) {
        if (left >= end) *headingText = *detailText = QRect();
        else stack(std::max(left, end - textWidth), std::min(end - left, textWidth));
    } else {
        // The heading keeps the right end, and the detail text gets what remains to its left.
        if (headingText->isValid()) {
            if (left >= end) {
                *headingText = QRect();
            } else {
                const int w = widthOf(*headingText);
                const int x = std::max(left, end - w);
                *headingText = cell(x, std::min(end - left, w));
                end = x;
            }
        }
        if (detailText->isValid()) {
            if (left >= end) {
                *detailText = QRect();
            } else {
                const int w = widthOf(*detailText);
                *detailText = cell(std::max(left, end - w), std::min(end - left, w));
            }
        }
    }
}

// Gives each part a cell through layoutRects and then aligns the part inside it. Of the rectangles
// passed in, the sizes count and the positions do not.
void ListBoxItemDelegate::doLayout(const QStyleOptionViewItem& option, QRect* check, QRect* headingImages,
                                   QRect* detailImages, QRect* headingText, QRect* detailText) const
{
    QRect checkCell = *check, headingImagesCell = *headingImages, detailImagesCell = *detailImages,
          headingTextCell = *headingText, detailTextCell = *detailText;
    layoutRects(option, &checkCell, &headingImagesCell, &detailImagesCell, &headingTextCell, &detailTextCell);

    // the parts lose the margins that their cells keep
    const int m = margin(option);
    // A check cell 26 wide with m = 3 holds a part 20 wide, and centring leaves 3 on each side.
    // The cells were copied before this, so they stay wide.
    for (QRect* part : {check, headingImages, detailImages})
        if (part->isValid()) part->setRight(part->right() - 2 * m);

    const Qt::LayoutDirection direction = option.direction;
    auto align = [direction](const QRect& part, Qt::Alignment alignment, const QSize& size, const QRect& cell) {
        return part.isValid() && cell.isValid() ? QStyle::alignedRect(direction, alignment, size, cell) : QRect();
    };
    *check = align(*check, Qt::AlignCenter, check->size(), checkCell);
    *headingImages = align(*headingImages, option.decorationAlignment, headingImages->size(), headingImagesCell);
    *detailImages = align(*detailImages, option.decorationAlignment,
                          detailImages->size().boundedTo(detailImagesCell.size()), detailImagesCell);
    // The texts fill their cells here, so selection and focus cover the whole cell and not just
    // the words.
    if (option.showDecorationSelected) {
        *headingText = headingTextCell;
        *detailText = detailTextCell;
    } else {
        *headingText = align(*headingText, option.displayAlignment,
                             headingText->size().boundedTo(headingTextCell.size()), headingTextCell);
        *detailText = align(*detailText, option.displayAlignment,
                            detailText->size().boundedTo(detailTextCell.size()), detailTextCell);
    }
}

void ListBoxItemDelegate::drawImages(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                                     const QPixmap* const* images, const int* widths, int count) const
{
    if (count <= 0 || area.height() <= 0 || !images || !widths) return;
    const int m = margin(option);
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    // Kept between rounds, because each cell is placed from the one before. With widths of 16 and
    // m = 3, cells from a left edge of 10 start at 10 and 29; right to left from area.right() 100
    // they cover 84 to 99 and 65 to 80.
    QRect cell;
    for (int i = 0; i < count; ++i) {
        const int w = widths[i];
        // Ends the whole run: later columns are not drawn either.
        if (w < 1) return;
        if (i == 0)
            cell = rightToLeft ? QRect(QPoint(area.right() - w, area.top()), QPoint(area.right() - 1, area.bottom()))
                               : QRect(area.left(), area.top(), w, area.height());
        else
            cell = rightToLeft ? QRect(QPoint(cell.left() - m - 1 - w + 1, area.top()),
                                       QPoint(cell.left() - m - 1, area.bottom()))
                               : QRect(cell.right() + 1 + m, area.top(), w, area.height());
        // Tested after the cell is placed, so that a null image leaves a gap and later images keep
        // their columns.
        if (const QPixmap* image = images[i])
            drawDecoration(painter, option,
                           QStyle::alignedRect(option.direction, option.decorationAlignment, image->size(), cell),
                           *image);
    }
}

void ListBoxItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    const ListBoxModel* listModel = modelOf(index);
    if (!listModel) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    // Called by Qt's views: nothing may unwind through them.
    try {
        const int row = index.row();
        const int s = listModel->style();
        QStyleOptionViewItem opt = setOptions(index, option);
        PainterState state(painter);
        // Replaces the clip that was set before, so that a part cannot spill into neighbouring
        // rows. It must follow the PainterState, which brings the old clip back.
        painter->setClipRect(opt.rect, Qt::ReplaceClip);

        // These are the sizes stored by sizeHint; an absent part comes out invalid and takes no
        // space. The text sizes are asked for without a row, so rows share them.
        QRect headingImages = startRect(listModel->headingImageSize(row));
        QRect detailImages = startRect(listModel->detailImageSize(row));
        QRect headingText = startRect(listModel->headingTextSize());
        QRect detailText = startRect(listModel->detailTextSize());
        const int checkState = listModel->data(index, Qt::CheckStateRole).toInt();
        QRect check;
        if (listModel->flags(index) & Qt::ItemIsUserCheckable) {
            check = doCheck(opt, opt.rect, QVariant(checkState));
            // doLayout takes two margins off every valid part of this kind, so the check gets them
            // here as it did in addMargins.
            if (check.isValid()) check.setRight(check.right() + 2 * margin(opt));
        }
        doLayout(option, &check, &headingImages, &detailImages, &headingText, &detailText);

        drawBackground(painter, opt, index);
        if (check.isValid()) drawCheck(painter, opt, check, Qt::CheckState(checkState));
        const int headingCount = std::min(listModel->headingImageCount(row), listModel->headingImageCount());
        if ((s & HeadingImagesStyle) && headingCount > 0)
            drawImages(painter, opt, headingImages, listModel->headingImages(row).constData(), listModel->headingImageWidth(0),
                       headingCount);
        const int detailCount = std::min(listModel->detailImageCount(row), listModel->detailImageCount());
        if ((s & DetailImagesStyle) && detailCount > 0)
            drawImages(painter, opt, detailImages, listModel->detailImages(row).constData(), listModel->detailImageWidth(0),
                       detailCount);
        if (detailText.isValid()) {
            // drawDisplay insets the text by a margin on each side, which is what the padding in
            // textRectangle allows for.
            drawDisplay(painter, opt, detailText, listModel->data(index, Qt::DisplayRole).toString());
            drawFocus(painter, opt, detailText);
        }
        if (headingText.isValid() && (s & (HeadingStyle | TwoLineStyle))) {
            if (const QFont* font = headingFont()) {
                // The heading font goes into opt only after the detail text is drawn; set earlier,
                // it would change that text too.
                opt.font = *font;
                opt.fontMetrics = QFontMetrics(*font);
            }
            drawDisplay(painter, opt, headingText, listModel->headingText(row));
            drawFocus(painter, opt, headingText);
        }
    } catch (...) {
    }
}

}} // namespace Java::Arvel
