/*
 * Holds the rows of a list view as owned raw pointers and answers Qt's queries from them. An
 * append or insert asks a virtual createItem for the row, so the model's class decides which rows
 * it accepts: a null result adds nothing. New and changed texts also go to shapes, which describes
 * the rows to the view's delegate. List-box rows take their own path, which widens per-column
 * image widths and tracks the widest texts, while measured heights come back later through
 * updateLayoutData. Row changes send no signals themselves, so the caller must put the begin and
 * end calls around them.
 */
#include "widgets/listmodel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListView>
#include <QPixmap>
#include <QStringMatcher>
#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>

#include "runtime/jniutils.h"
#include "widgets/uniformviews.h"

namespace Java { namespace Arvel {

namespace {
using Images = ListBoxItem::Images;
}

// ---- ListModel ----

ListModel::ListModel(int type, int style, QListView* parent)
    : QAbstractListModel(parent), listType(type), listStyle(style)
{
}

ListModel::~ListModel()
{
    // QList would free just the pointers, not the rows they own.
    deleteRows();
}

ListModel* ListModel::createDataModel(int type, int style, QListView* view)
{
    // The order of the tests matters: type 0x0C carries both bits and makes a list box. A sorted
    // list, type 2, has neither and gets the plain model.
    if (type & ListBoxType) return new ListBoxModel(type, style, view);
    if (type & ImageType) return new ListViewModel(type, style, view);
    return new ListModel(type, style, view);
}

// The parent is ignored, so the range checks in beginInsertRows and beginRemoveRows measure
// against all rows whatever parent they are given.
int ListModel::rowCount(const QModelIndex&) const
{
    return items.size();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    // Called by Qt's views: nothing may unwind through them.
    try {
        // An index of another model could carry a row number that exists here too, so the model is
        // compared before the row is looked up.
        if (!index.isValid() || index.model() != this || !hasRow(index.row())) return QVariant();
        const ListItem* row = items.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return QVariant(row->text());
        case Qt::DecorationRole:
            if (const QPixmap* image = row->image()) return QVariant(*image);
            return QVariant();
        case Qt::CheckStateRole:
            if (index.column() == 0) return QVariant(row->checkState());
            return QVariant();
        default:
            return QVariant();
        }
    } catch (...) {
        return QVariant();
    }
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    try {
        // An invalid index gets no flags from the base, yet still leaves here selectable and
        // enabled.
        Qt::ItemFlags result = QAbstractItemModel::flags(index);
        result |= Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        result &= ~Qt::ItemIsUserCheckable;
        if (listStyle & CheckableStyle) result |= Qt::ItemIsUserCheckable;
        return result;
    } catch (...) {
        return Qt::NoItemFlags;
    }
}

void ListModel::appendItem(const QString&, Images, int, const QString&, Images, int)
{
    // Not a list box: no row, and the arrays handed over are not kept.
}

// Owns the pointer array from its first statement, so it is freed on each way out, while the
// pixmaps are left alone. The count is corrected in place: null array or negative count gives 0,
// and a null array also gives a null result.
static ListModel::Images handlesOf(const QPixmap** pixmaps, int& count)
{
    std::unique_ptr<const QPixmap*[]> owned(pixmaps);
    count = owned ? qMax(0, count) : 0;
    if (!owned) return nullptr;
    ListModel::Images result(new jint[size_t(count)]());
    for (int i = 0; i < count; ++i) result[size_t(i)] = handles::of(owned[size_t(i)]);
    return result;
}

void ListModel::appendItem(const QString& detailText, const QPixmap** detailImages, int detailImageCount,
                           const QString& headingText, const QPixmap** headingImages, int headingImageCount)
{
    // Each call rewrites its count, so both must finish before the counts are passed on. As
    // arguments of the forwarding call they would have no fixed order against the reading of the
    // counts.
    Images details = handlesOf(detailImages, detailImageCount);
    Images headings = handlesOf(headingImages, headingImageCount);
    appendItem(detailText, std::move(details), detailImageCount, headingText, std::move(headings), headingImageCount);
}

QWidget* ListModel::view() const
{
    return qobject_cast<QWidget*>(QObject::parent());
}

int ListModel::itemHeight()
{
    auto* list = qobject_cast<QAbstractItemView*>(QObject::parent());
    if (!list) throw std::runtime_error("the model has no view");
    // The first row's size hint stands for all rows. An empty list has no row to measure and falls
    // back to the height of the view's font.
    if (!items.isEmpty()) return list->sizeHintForRow(0);
    return QFontMetrics(list->font()).height();
}

void ListModel::deleteRows()
{
    // The list holds dangling pointers until it is cleared, so nothing may read rows in between.
    for (ListItem* row : items) delete row;
    items.clear();
    shapes.reset();
}

// The model announces no change of a row: its view hears of it here.
void ListModel::rowChanged()
{
    if (auto* list = dynamic_cast<ListView*>(QObject::parent())) list->choose();
}

void ListModel::clearList()
{
    deleteRows();
}

ListItem* ListModel::createItem(const QString& text)
{
    return new ListItem(text);
}

ListItem* ListModel::createItem(const QString&, jint)
{
    // Makes appendItem and insertItem with an image add no row, unless a subclass overrides this.
    return nullptr;
}

ListItem* ListModel::createItem(const QString&, Images&&, int, const QString&, Images&&, int)
{
    // The arrays are not moved from, so they stay with the caller, as the null result promises.
    return nullptr;
}

// A factory's null result adds no row.
static bool appendOwned(QList<ListItem*>& items, int row, ListItem* made)
{
    // Ownership is released only after the insertion: if the list fails to grow, the row is still
    // freed here.
    std::unique_ptr<ListItem> item(made);
    if (!item) return false;
    items.insert(row, item.get());
    item.release();
    return true;
}

void ListModel::appendItem(const QString& text)
{
    if (appendOwned(items, items.size(), createItem(text))) learnRow(text, false);
}

void ListModel::appendItem(const QString& text, jint image)
{
    // A row counts as having its own size when a handle is given, whether or not the pixmap still
    // exists.
    if (appendOwned(items, items.size(), createItem(text, image))) learnRow(text, image != 0);
}

void ListModel::insertItem(int row, const QString& text)
{
    // A row equal to the size is valid and appends. The check precedes createItem, so a bad row
    // allocates nothing.
    if (row < 0 || row > items.size()) throw std::out_of_range("row");
    if (appendOwned(items, row, createItem(text))) learnRow(text, false);
}

void ListModel::insertItem(int row, const QString& text, jint image)
{
    if (row < 0 || row > items.size()) throw std::out_of_range("row");
    if (appendOwned(items, row, createItem(text, image))) learnRow(text, image != 0);
}

void ListModel::setItem(int row, const QString& text)
{
    // The row must exist: QList checks the index only by assertion.
    items.at(row)->setText(text);
    // The image is resolved here, so a row whose pixmap has been deleted is learnt as one without.
    learnRow(text, items.at(row)->image() != nullptr);
    rowChanged();
}

void ListModel::setItem(int row, const QString& text, jint image)
{
    ListItem* item = items.at(row);
    item->setText(text);
    // only rows with an image take one
    auto* imageRow = dynamic_cast<ListViewItem*>(item);
    // On a row of another kind the handle is dropped and just the text changes. A handle of 0
    // clears the image.
    if (imageRow) imageRow->setImage(image);
    learnRow(text, imageRow && image != 0);
    rowChanged();
}

void ListModel::remove(int row)
{
    delete items.takeAt(row);
}

// Needs rows already sorted in the same direction, and searches from the end. Ascending with "a",
// "c", "e", inserting "c" passes "e", stops at the equal "c" in row 1 and returns 2. An empty
// list, or a text that precedes every row, gives 0. By code units "Z" sorts before "a".
int ListModel::insertPosition(const QString& text, bool ascending) const
{
    if (listType != SortedType) throw std::bad_exception();
    // After every row that equals the text; QString's operator< compares UTF-16 code units.
    for (int row = items.size() - 1; row >= 0; --row) {
        const QString& rowText = items.at(row)->text();
        const bool before = ascending ? text < rowText : rowText < text;
        if (!before) return row + 1;
    }
    return 0;
}

int ListModel::indexOf(const QString& text, int start) const
{
    const QStringMatcher matcher(text, Qt::CaseSensitive);
    for (int row = qMax(0, start); row < items.size(); ++row) {
        const QString& rowText = items.at(row)->text();
        // The equal length turns a prefix match into a whole match: "ab" is found at 0 in "abc"
        // but is not that row.
        if (rowText.length() == text.length() && matcher.indexIn(rowText, 0) == 0) return row;
    }
    return -1;
}

jobjectArray ListModel::itemStrings(JNIEnv* env) const
{
    JniUtils* utils = jniUtils();
    if (!utils) throw HandleError();   // a model outlives no application in use
    QStringList texts;
    texts.reserve(items.size());
    for (const ListItem* item : items) texts.append(item->text());
    return utils->NewJavaStringArray(env, texts);
}

void ListModel::setCheckState(const QItemSelection& selection, Qt::CheckState state)
{
    for (const QModelIndex& index : selection.indexes()) {
        // columns are ignored; indexes of another model name none of these rows
        if (index.model() == this && hasRow(index.row())) items.at(index.row())->setCheckState(state);
    }
}

// Must run before the rows are added, since the range is checked against the old count. With 3
// rows, first 3 and last 4 announce two appended rows, while first 4 throws.
void ListModel::beginInsertRows(const QModelIndex& parent, int first, int last)
{
    // Qt only asserts these (in debug builds); views act on whatever is announced.
    if (first < 0 || last < first || first > rowCount(parent)) throw std::out_of_range("rows");
    openChanges.append(Insertion);
    QAbstractItemModel::beginInsertRows(parent, first, last);
}

void ListModel::beginRemoveRows(const QModelIndex& parent, int first, int last)
{
    // Removed rows must still exist at this point: with 3 rows, last can be at most 2.
    if (first < 0 || last < first || last >= rowCount(parent)) throw std::out_of_range("rows");
    openChanges.append(Removal);
    QAbstractItemModel::beginRemoveRows(parent, first, last);
}

// Changes close in reverse order. With an insertion and then a removal open, endInsertRows throws,
// and the record stays as it was because the entry is dropped only after the test.
void ListModel::endChange(Change change)
{
    // Qt pops its change stack without looking: an end without its begin must stop here.
    if (openChanges.isEmpty() || openChanges.last() != change) throw std::logic_error("no change begun");
    openChanges.removeLast();
}

void ListModel::endInsertRows()
{
    // Comes before the base call, so a mismatched end throws without touching Qt's own stack.
    endChange(Insertion);
    QAbstractItemModel::endInsertRows();
}

void ListModel::endRemoveRows()
{
    endChange(Removal);
    QAbstractItemModel::endRemoveRows();
}

// Belongs before a reordering, with emitLayoutChanged after it, so that views can carry their
// persistent indexes over. Unlike the row changes, this pair is not checked.
void ListModel::emitLayoutAboutToBeChanged()
{
    emit layoutAboutToBeChanged();
}

void ListModel::emitLayoutChanged()
{
    emit layoutChanged();
}

// ---- ListViewModel ----

ListItem* ListViewModel::createItem(const QString& text)
{
    // Handle 0 means no image yet, but the row is already of the kind that setItem can give one
    // later.
    return new ListViewItem(text, 0);
}

ListItem* ListViewModel::createItem(const QString& text, jint image)
{
    return new ListViewItem(text, image);
}

// ---- ListBoxModel ----

ListItem* ListBoxModel::createItem(const QString& detailText, Images&& detailImages, int detailImageCount,
                                   const QString& headingText, Images&& headingImages, int headingImageCount)
{
    // The allocation comes before the arrays are moved: when it fails they stay the caller's.
    return new ListBoxItem(detailText, std::move(detailImages), detailImageCount, headingText,
                           std::move(headingImages), headingImageCount);
}

namespace {
// Grows a column-width table to the count, zero-filled, keeping what it had.
void growColumns(std::vector<int>& widths, int& columns, int count)
{
    // Columns never shrink here: widths 16 and 20 with a count of 3 become 16, 20 and 0, and a
    // count of 1 leaves them alone.
    if (count <= columns) return;
    widths.resize(size_t(count), 0);
    columns = count;
}

// The table must already cover every image, so growColumns goes first. Widths 16 and 20 with a
// 24-pixel image and a null one become 24 and 20.
void widenColumns(std::vector<int>& widths, const ListBoxModel::ImageRow& images)
{
    for (int i = 0; i < images.size(); ++i)
        if (images[i]) widths[size_t(i)] = qMax(widths[size_t(i)], images[i]->width());
}
}

void ListBoxModel::appendItem(const QString& detailText, Images details, int detailImageCount,
                              const QString& headingText, Images headings, int headingImageCount)
{
    detailImageCount = details ? qMax(0, detailImageCount) : 0;
    headingImageCount = headings ? qMax(0, headingImageCount) : 0;
    std::unique_ptr<ListItem> item(createItem(detailText, std::move(details), detailImageCount, headingText,
                                              std::move(headings), headingImageCount));
    // If createItem refused, it left the arrays in the parameters, which free them on return.
    if (!item) return;
    // Appended before the release below, so a failed append still frees the row. That release
    // casts without a check, so an override of createItem must return a ListBoxItem.
    items.append(item.get());
    // Takes the place of learnRow, which list-box rows do not go through.
    shapes.breakLikeness();
    auto* row = static_cast<ListBoxItem*>(item.release());
    const int newRow = items.size() - 1;

    QWidget* list = view();
    const QFontMetrics metrics(list ? list->font() : QApplication::font());
    if (!detailText.isNull()) {
        const int w = metrics.boundingRect(detailText).width();
        // Strictly wider, so the first of equally wide rows keeps the place: widths 40, 60 and 60
        // leave row 1 as the widest.
        if (w > detailTextWidth) { detailTextWidth = w; maxDetailTextRow = newRow; }
    }
    if (!headingText.isNull()) {
        const int w = metrics.boundingRect(headingText).width();
        if (w > headingTextWidth) { headingTextWidth = w; maxHeadingTextRow = newRow; }
    }
    growColumns(detailColumnWidths, detailColumns, row->detailImageCount());
    // Reads the images back through the row number, which works because the row is already in the
    // list. A deleted pixmap reads as null and widens nothing.
    widenColumns(detailColumnWidths, detailImages(newRow));
    growColumns(headingColumnWidths, headingColumns, row->headingImageCount());
    widenColumns(headingColumnWidths, headingImages(newRow));
}

void ListBoxModel::resetCaches()
{
    maxDetailTextRow = maxHeadingTextRow = -1;
    detailTextWidth = detailTextHeight = headingTextWidth = headingTextHeight = 0;
    detailColumns = headingColumns = 0;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<int>().swap(detailColumnWidths);
    std::vector<int>().swap(headingColumnWidths);
    std::vector<int>().swap(rowHeights);
    detailImageAreaWidth = headingImageAreaWidth = 0;
}

void ListBoxModel::clearList()
{
    deleteRows();
    // Appending only ever widens the columns, so without this the next rows would inherit the
    // widths of the deleted ones.
    resetCaches();
}

const ListBoxItem* ListBoxModel::listBoxItem(int row) const
{
    // The cast is needed because a list box still accepts the text-only appendItem, which makes a
    // plain ListItem.
    return hasRow(row) ? dynamic_cast<const ListBoxItem*>(items.at(row)) : nullptr;
}

const QString& ListBoxModel::headingText(int row) const
{
    // The result is a reference, so the empty text for a missing row has to outlive the call.
    static const QString none;
    const ListBoxItem* item = listBoxItem(row);
    return item ? item->headingText() : none;
}

// Null images keep their place, so position i is column i.
ListBoxModel::ImageRow ListBoxModel::detailImages(int row) const
{
    ImageRow images;
    if (const ListBoxItem* item = listBoxItem(row))
        for (int i = 0; i < item->detailImageCount(); ++i) images.append(item->detailImage(i));
    return images;
}

ListBoxModel::ImageRow ListBoxModel::headingImages(int row) const
{
    ImageRow images;
    if (const ListBoxItem* item = listBoxItem(row))
        for (int i = 0; i < item->headingImageCount(); ++i) images.append(item->headingImage(i));
    return images;
}

int ListBoxModel::detailImageCount(int row) const
{
    const ListBoxItem* item = listBoxItem(row);
    // Counts columns, including those whose image is null. The overload without a row gives the
    // largest count appended since the last clear.
    return item ? item->detailImageCount() : 0;
}

int ListBoxModel::headingImageCount(int row) const
{
    const ListBoxItem* item = listBoxItem(row);
    return item ? item->headingImageCount() : 0;
}

int ListBoxModel::rowHeight(int row) const
{
    // The table can be shorter than the list, because rows appended after a measurement have no
    // entry until the next one.
    return row >= 0 && size_t(row) < rowHeights.size() ? rowHeights[size_t(row)] : 0;
}

// Const, with mutable fields behind it, so that a delegate holding a const model can store what it
// measured. A negative row stores the shared measures and no height.
void ListBoxModel::updateLayoutData(int row, int height, const QPoint& detailText, const QPoint& headingText,
                                    int detailImageArea, int headingImageArea) const
{
    // Sized for the rows of the moment, and grown for rows appended after the first measure.
    if (row >= 0) {
        // With 10 rows and 3 stored heights, measuring row 5 grows the table to 10, and the other
        // new entries read 0.
        const size_t needed = size_t(qMax(row + 1, int(items.size())));
        if (rowHeights.size() < needed) rowHeights.resize(needed, 0);
        rowHeights[size_t(row)] = height;
    }
    // Each point carries a width in x and a height in y. These values belong to the whole list and
    // are replaced at every call, not maximised.
    detailTextWidth = detailText.x();
    detailTextHeight = detailText.y();
    headingTextWidth = headingText.x();
    headingTextHeight = headingText.y();
    detailImageAreaWidth = detailImageArea;
    headingImageAreaWidth = headingImageArea;
}

}} // namespace Java::Arvel
