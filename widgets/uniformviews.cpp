#include "widgets/uniformviews.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include "widgets/listmodel.h"

namespace Java { namespace Arvel {

namespace {

// Qt's own delegate, as the view made it: another one may measure rows in its own way.
bool qtDelegate(const QAbstractItemView* view)
{
    const QAbstractItemDelegate* delegate = view->itemDelegate();
    return delegate && delegate->metaObject() == &QStyledItemDelegate::staticMetaObject;
}

// Style sheets pad and size items by rules of their own.
bool plainStyle(const QWidget* view)
{
    return view->styleSheet().isEmpty() && qApp->styleSheet().isEmpty();
}

// The widest advance among the printable ASCII characters of the font.
int widestAdvance(const QFont& font)
{
    static QHash<QString, int> widths;
    const QString key = font.key();
    auto found = widths.constFind(key);
    if (found != widths.constEnd()) return *found;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (ushort c = 0x20; c <= 0x7e; ++c) widest = qMax(widest, metrics.horizontalAdvance(QChar(c)));
    if (widths.size() > 64) widths.clear();
    widths.insert(key, widest);
    return widest;
}

} // namespace

bool rowsMeasureAlike(const QListView* view, const RowShapes& shapes)
{
    if (!shapes.alike() || !qtDelegate(view) || !plainStyle(view)) return false;
    if (view->viewMode() != QListView::ListMode || view->flow() != QListView::TopToBottom || view->isWrapping()
        || view->gridSize().isValid() || view->wordWrap())
        return false;
    // Rows of one height, then; a list row is as wide as the widest row or the viewport,
    // whichever is wider, so one row measured gives every row's width where no row can be
    // wider than the viewport. The bound: each character as wide as the widest glyph plus
    // one pixel for kerning and rounding, and the delegate's margins.
    const QStyle* style = view->style();
    int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
    if (shapes.checkable())
        margins += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view) + margins;
    int room = view->viewport()->width() - 2 * view->spacing();
    // As if the vertical scroll bar were shown, so that its coming and going changes nothing.
    const QScrollBar* bar = view->verticalScrollBar();
    if (!bar->isVisible()) room -= style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    return qint64(shapes.longestText()) * (widestAdvance(view->font()) + 1) + margins <= room;
}

bool rowsMeasureAlike(const QTreeView* view, const RowShapes& shapes)
{
    // A tree row's width is its columns'; only the heights need to be alike.
    return shapes.alike() && qtDelegate(view) && plainStyle(view);
}

const RowShapes& ListView::rowShapes() const
{
    static const RowShapes unknown = [] { RowShapes s; s.breakLikeness(); return s; }();
    const auto* listModel = dynamic_cast<const ListModel*>(model());
    return listModel ? listModel->rowShapes() : unknown;
}

bool measuresOneRow(const QListView* view)
{
    return view->uniformItemSizes();
}

bool measuresOneRow(const QTreeView* view)
{
    return view->uniformRowHeights();
}

void setMeasuresOneRow(QListView* view, bool one)
{
    view->setUniformItemSizes(one);
}

void setMeasuresOneRow(QTreeView* view, bool one)
{
    view->setUniformRowHeights(one);
}

}} // namespace Java::Arvel
