// The item-view families: QAbstractItemView, QListView, QTableView, QTreeView, QHeaderView,
// QItemSelectionModel, QModelIndex, QModelIndexList and QAbstractItemModel.

#include <QAbstractItemView>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVarLengthArray>
#include <memory>
#include <stdexcept>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "widgets/uniformviews.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Lets Java drive Qt's item views, their headers, selection models and item models through jint
// handles. Index and selection handles are checked against the model of the view or selection
// model at hand before they are passed on. An index made for Java goes through adoptIndex, which
// stores a persistent twin beside it; indexFor later asks that twin whether the row still exists,
// and QModelIndex_delete drops index and twin together. Indexes read out of a list stay the list's
// own and get no twin. Plain row and column numbers mostly go to Qt as given, with a few range
// checks on the way.
QAbstractItemView* view(jint handle) { return handles::get<QAbstractItemView>(handle); }
QListView* listView(jint handle) { return handles::get<QListView>(handle); }
QTableView* tableView(jint handle) { return handles::get<QTableView>(handle); }
QTreeWidget* treeView(jint handle) { return handles::get<QTreeWidget>(handle); }
QHeaderView* header(jint handle) { return handles::get<QHeaderView>(handle); }
QItemSelectionModel* selectionModel(jint handle) { return handles::get<QItemSelectionModel>(handle); }
QAbstractItemModel* itemModel(jint handle) { return handles::get<QAbstractItemModel>(handle); }

// Each index Java owns has a persistent twin, which the model invalidates when the row goes.
// A tree model reads an index's item to find its parent: an index kept past its item must be
// refused before that, and only the twin can tell without reading the item.
QHash<const QModelIndex*, QPersistentModelIndex>& twins()
{
    // Keyed by the address of the heap copy Java owns, so an entry has to go when its index is
    // freed.
    static QHash<const QModelIndex*, QPersistentModelIndex> indexes;
    return indexes;
}

// Java owns the copy made here and gives it back through QModelIndex_delete. An invalid index is
// adopted as well, so the handle must be freed even when it names no row.
jint adoptIndex(const QModelIndex& index)
{
    // unique_ptr holds the copy until release, so a throw from insert does not leak it.
    auto owned = std::make_unique<QModelIndex>(index);
    twins().insert(owned.get(), QPersistentModelIndex(index));
    return handles::adopt(owned.release());
}

// An index for a model: the invalid index, or one of that model's live rows. An index of
// another model, or of one deleted since, is refused on a pointer comparison alone.
const QModelIndex& indexFor(const QAbstractItemModel* model, jint handle)
{
    const QModelIndex& index = *handles::get<QModelIndex>(handle);
    // An invalid index belongs to no model and passes for every one; it stands for nothing or the
    // root.
    if (!index.isValid()) return index;
    // An element of a QModelIndexList has no twin, so a missing entry is not an error; such an
    // index is judged by the other two tests alone.
    const auto twin = twins().constFind(&index);
    // The order matters. The model pointer and the twin are tested without asking the model
    // anything; hasIndex comes last because index.parent() makes a tree model read the item behind
    // the index, which is gone when the twin is invalid. hasIndex then checks row and column
    // against the present size under that parent: with 5 rows, row 5 is refused.
    if (index.model() != model || (twin != twins().cend() && !twin->isValid())
        || !model->hasIndex(index.row(), index.column(), index.parent()))
        throw std::invalid_argument("index of another model or of a row gone");
    return index;
}

// The parent of the model's top-level rows: 0 is the root.
QModelIndex parentFor(const QAbstractItemModel* model, jint handle)
{
    return handle ? indexFor(model, handle) : QModelIndex();
}

const QItemSelection& selectionFor(const QAbstractItemModel* model, jint handle)
{
    const QItemSelection& selection = *handles::get<QItemSelection>(handle);
    // A selection with no ranges passes. A range holds persistent indexes, so one whose rows were
    // removed has a null model and is refused like one from another model.
    for (const QItemSelectionRange& range : selection)
        if (range.model() != model) throw std::invalid_argument("selection of another model");
    return selection;
}

// The item widgets keep their own model and cast view->model() to it.
bool ownsItsModel(const QAbstractItemView* v)
{
    return qobject_cast<const QListWidget*>(v) || qobject_cast<const QTableWidget*>(v)
           || qobject_cast<const QTreeWidget*>(v);
}

QHeaderView* section(jint handle, int logicalIndex)
{
    QHeaderView* h = header(handle);
    // Valid sections run from 0 to count() - 1: a header of 3 takes 0, 1 and 2 and refuses -1 and
    // 3, and an empty header refuses all.
    if (logicalIndex < 0 || logicalIndex >= h->count()) throw std::out_of_range("section");
    return h;
}

} // namespace

extern "C" {

// ---- QAbstractItemView ----

JNIEXPORT void OS_NATIVE(QAbstractItemView_setModel)(JNIEnv* env, jclass, jint v, jint model)
{
    toolkit(env, [&] {
        QAbstractItemView* target = view(v);
        QAbstractItemModel* newModel = optional<QAbstractItemModel>(model);
        if (ownsItsModel(target)) throw std::invalid_argument("an item widget keeps its model");
        target->setModel(newModel);
    });
}

JNIEXPORT jint OS_NATIVE(QAbstractItemView_selectionModel)(JNIEnv* env, jclass, jint v)
{
    return toolkit(env, [&] { return handles::of(view(v)->selectionModel()); });
}

JNIEXPORT void OS_NATIVE(QAbstractItemView_setSelectionMode)(JNIEnv* env, jclass, jint v, jint mode)
{
    toolkit(env, [&] { view(v)->setSelectionMode(QAbstractItemView::SelectionMode(mode)); });
}

JNIEXPORT void OS_NATIVE(QAbstractItemView_setSelectionBehavior)(JNIEnv* env, jclass, jint v, jint behavior)
{
    toolkit(env, [&] { view(v)->setSelectionBehavior(QAbstractItemView::SelectionBehavior(behavior)); });
}

JNIEXPORT void OS_NATIVE(QAbstractItemView_selectAll)(JNIEnv* env, jclass, jint v)
{
    toolkit(env, [&] { view(v)->selectAll(); });
}

JNIEXPORT void OS_NATIVE(QAbstractItemView_clearSelection)(JNIEnv* env, jclass, jint v)
{
    toolkit(env, [&] { view(v)->clearSelection(); });
}

JNIEXPORT jint OS_NATIVE(QAbstractItemView_currentIndex)(JNIEnv* env, jclass, jint v)
{
    return toolkit(env, [&] { return view(v)->currentIndex().row(); });
}

JNIEXPORT jint OS_NATIVE(QAbstractItemView_nuv_indexAt)(JNIEnv* env, jclass, jint v, jint x, jint y)
{
    return toolkit(env, [&] { return view(v)->indexAt(QPoint(x, y)).row(); });
}

JNIEXPORT void OS_NATIVE(QAbstractItemView_scrollTo)(JNIEnv* env, jclass, jint v, jint index, jint hint)
{
    toolkit(env, [&] {
        QAbstractItemView* target = view(v);
        target->scrollTo(indexFor(target->model(), index), QAbstractItemView::ScrollHint(hint));
    });
}

JNIEXPORT void OS_NATIVE(QAbstractItemView_update)(JNIEnv* env, jclass, jint v, jint index)
{
    toolkit(env, [&] {
        QAbstractItemView* target = view(v);
        target->update(indexFor(target->model(), index));
    });
}

JNIEXPORT jobject OS_NATIVE(QAbstractItemView_visualRect)(JNIEnv* env, jclass, jint v, jint row, jint column)
{
    return toolkit(env, [&] {
        QAbstractItemView* target = view(v);
        return utils()->NewJavaRectangle(env, target->visualRect(target->model()->index(row, column, QModelIndex())));
    });
}

JNIEXPORT jobject OS_NATIVE(QAbstractItemView_sizeHintForIndex)(JNIEnv* env, jclass, jint v, jint row, jint column)
{
    return toolkit(env, [&] {
        QAbstractItemView* target = view(v);
        return point(env, target->sizeHintForIndex(target->model()->index(row, column, QModelIndex())));
    });
}

JNIEXPORT jint OS_NATIVE(QAbstractItemView_sizeHintForRow)(JNIEnv* env, jclass, jint v, jint row)
{
    return toolkit(env, [&] { return view(v)->sizeHintForRow(row); });
}

JNIEXPORT jint OS_NATIVE(QAbstractItemView_sizeHintForColumn)(JNIEnv* env, jclass, jint v, jint column)
{
    return toolkit(env, [&] { return view(v)->sizeHintForColumn(column); });
}

JNIEXPORT jobject OS_NATIVE(QAbstractItemView_iconSize)(JNIEnv* env, jclass, jint v)
{
    return toolkit(env, [&] { return point(env, view(v)->iconSize()); });
}

JNIEXPORT void OS_NATIVE(QAbstractItemView_setIconSize)(JNIEnv* env, jclass, jint v, jint width, jint height)
{
    toolkit(env, [&] { view(v)->setIconSize(QSize(width, height)); });
}

JNIEXPORT void OS_NATIVE(QAbstractItemView_nuv_removeRows)(JNIEnv* env, jclass, jint v, jint row, jint count)
{
    toolkit(env, [&] {
        QAbstractItemModel* model = view(v)->model();
        // Models check row + count in int arithmetic: a range past the last int wraps and passes.
        if (qint64(row) + count <= model->rowCount()) model->removeRows(row, count, QModelIndex());
    });
}

// ---- QListView ----

JNIEXPORT jint OS_NATIVE(QListView_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new ListView);
    });
}

JNIEXPORT void OS_NATIVE(QListView_setItemDelegate)(JNIEnv* env, jclass, jint v, jint delegate)
{
    // a view paints through its delegate: it must have one
    toolkit(env, [&] {
        QListView* target = listView(v);
        target->setItemDelegate(handles::get<QAbstractItemDelegate>(delegate));
    });
}

JNIEXPORT void OS_NATIVE(QListView_setViewMode)(JNIEnv* env, jclass, jint v, jint mode)
{
    toolkit(env, [&] { listView(v)->setViewMode(QListView::ViewMode(mode)); });
}

JNIEXPORT void OS_NATIVE(QListView_setFlow)(JNIEnv* env, jclass, jint v, jint flow)
{
    toolkit(env, [&] { listView(v)->setFlow(QListView::Flow(flow)); });
}

JNIEXPORT jint OS_NATIVE(QListView_flow)(JNIEnv* env, jclass, jint v)
{
    return toolkit(env, [&] { return jint(listView(v)->flow()); });
}

JNIEXPORT void OS_NATIVE(QListView_setMovement)(JNIEnv* env, jclass, jint v, jint movement)
{
    toolkit(env, [&] { listView(v)->setMovement(QListView::Movement(movement)); });
}

JNIEXPORT void OS_NATIVE(QListView_setResizeMode)(JNIEnv* env, jclass, jint v, jint mode)
{
    toolkit(env, [&] { listView(v)->setResizeMode(QListView::ResizeMode(mode)); });
}

JNIEXPORT jint OS_NATIVE(QListView_resizeMode)(JNIEnv* env, jclass, jint v)
{
    return toolkit(env, [&] { return jint(listView(v)->resizeMode()); });
}

JNIEXPORT void OS_NATIVE(QListView_setSpacing)(JNIEnv* env, jclass, jint v, jint spacing)
{
    toolkit(env, [&] { listView(v)->setSpacing(spacing); });
}

JNIEXPORT jint OS_NATIVE(QListView_spacing)(JNIEnv* env, jclass, jint v)
{
    return toolkit(env, [&] { return listView(v)->spacing(); });
}

JNIEXPORT void OS_NATIVE(QListView_setGridSize)(JNIEnv* env, jclass, jint v, jint width, jint height)
{
    toolkit(env, [&] { listView(v)->setGridSize(QSize(width, height)); });
}

JNIEXPORT jobject OS_NATIVE(QListView_gridSize)(JNIEnv* env, jclass, jint v)
{
    return toolkit(env, [&] { return point(env, listView(v)->gridSize()); });
}

// ---- QTableView ----

JNIEXPORT jint OS_NATIVE(QTableView_rowAt)(JNIEnv* env, jclass, jint v, jint y)
{
    return toolkit(env, jint(-1), [&] { return tableView(v)->rowAt(y); });
}

JNIEXPORT jint OS_NATIVE(QTableView_rowHeight)(JNIEnv* env, jclass, jint v, jint row)
{
    return toolkit(env, [&] { return tableView(v)->rowHeight(row); });
}

JNIEXPORT void OS_NATIVE(QTableView_setRowHeight)(JNIEnv* env, jclass, jint v, jint row, jint height)
{
    toolkit(env, [&] { tableView(v)->setRowHeight(row, height); });
}

JNIEXPORT jint OS_NATIVE(QTableView_columnWidth)(JNIEnv* env, jclass, jint v, jint column)
{
    return toolkit(env, [&] { return tableView(v)->columnWidth(column); });
}

JNIEXPORT void OS_NATIVE(QTableView_setColumnWidth)(JNIEnv* env, jclass, jint v, jint column, jint width)
{
    toolkit(env, [&] { tableView(v)->setColumnWidth(column, width); });
}

JNIEXPORT void OS_NATIVE(QTableView_setColumnHidden)(JNIEnv* env, jclass, jint v, jint column, jboolean hide)
{
    toolkit(env, [&] { tableView(v)->setColumnHidden(column, hide != 0); });
}

JNIEXPORT void OS_NATIVE(QTableView_showColumn)(JNIEnv* env, jclass, jint v, jint column)
{
    toolkit(env, [&] { tableView(v)->showColumn(column); });
}

JNIEXPORT void OS_NATIVE(QTableView_showRow)(JNIEnv* env, jclass, jint v, jint row)
{
    toolkit(env, [&] { tableView(v)->showRow(row); });
}

JNIEXPORT void OS_NATIVE(QTableView_setWordWrap)(JNIEnv* env, jclass, jint v, jboolean on)
{
    toolkit(env, [&] { tableView(v)->setWordWrap(on != 0); });
}

JNIEXPORT void OS_NATIVE(QTableView_setShowGrid)(JNIEnv* env, jclass, jint v, jboolean show)
{
    toolkit(env, [&] { tableView(v)->setShowGrid(show != 0); });
}

JNIEXPORT jboolean OS_NATIVE(QTableView_showGrid)(JNIEnv* env, jclass, jint v)
{
    return toolkit(env, [&] { return jboolean(tableView(v)->showGrid()); });
}

// ---- QTreeView (of a QTreeWidget) ----

JNIEXPORT void OS_NATIVE(QTreeView_selectAll)(JNIEnv* env, jclass, jint v)
{
    toolkit(env, [&] { treeView(v)->selectAll(); });
}

JNIEXPORT void OS_NATIVE(QTreeView_resizeColumnToContents)(JNIEnv* env, jclass, jint v, jint column)
{
    toolkit(env, [&] { treeView(v)->resizeColumnToContents(column); });
}

JNIEXPORT jint OS_NATIVE(QTreeView_columnWidth)(JNIEnv* env, jclass, jint v, jint column)
{
    return toolkit(env, [&] { return treeView(v)->columnWidth(column); });
}

// ---- QHeaderView ----

JNIEXPORT jint OS_NATIVE(QHeaderView_sectionSizeHint)(JNIEnv* env, jclass, jint h, jint logicalIndex)
{
    return toolkit(env, [&] { return header(h)->sectionSizeHint(logicalIndex); });
}

// Qt 5 names these sectionResizeMode and setSectionResizeMode; the modes 0 to 3 are Qt 4's.
// Qt writes the mode of a section it does not have out of bounds: the section is checked.
JNIEXPORT jint OS_NATIVE(QHeaderView_resizeMode)(JNIEnv* env, jclass, jint h, jint logicalIndex)
{
    return toolkit(env, [&] { return jint(header(h)->sectionResizeMode(logicalIndex)); });
}

JNIEXPORT void OS_NATIVE(QHeaderView_setResizeMode)(JNIEnv* env, jclass, jint h, jint logicalIndex, jint mode)
{
    toolkit(env, [&] {
        section(h, logicalIndex)->setSectionResizeMode(logicalIndex, QHeaderView::ResizeMode(mode));
    });
}

// ---- QItemSelectionModel ----

JNIEXPORT void OS_NATIVE(QItemSelectionModel_select__III)(JNIEnv* env, jclass, jint s, jint index, jint command)
{
    toolkit(env, [&] {
        QItemSelectionModel* target = selectionModel(s);
        target->select(indexFor(target->model(), index), QItemSelectionModel::SelectionFlags(command));
    });
}

JNIEXPORT void OS_NATIVE(QItemSelectionModel_select__IIII)(JNIEnv* env, jclass, jint s, jint topLeft,
                                                              jint bottomRight, jint command)
{
    toolkit(env, [&] {
        QItemSelectionModel* target = selectionModel(s);
        const QItemSelection selection(indexFor(target->model(), topLeft), indexFor(target->model(), bottomRight));
        target->select(selection, QItemSelectionModel::SelectionFlags(command));
    });
}

JNIEXPORT void OS_NATIVE(QItemSelectionModel_select__set)(JNIEnv* env, jclass, jint s, jint selection,
                                                               jint command)
{
    toolkit(env, [&] {
        QItemSelectionModel* target = selectionModel(s);
        target->select(selectionFor(target->model(), selection), QItemSelectionModel::SelectionFlags(command));
    });
}

JNIEXPORT void OS_NATIVE(QItemSelectionModel_setCurrentIndex)(JNIEnv* env, jclass, jint s, jint index,
                                                                 jint command)
{
    toolkit(env, [&] {
        QItemSelectionModel* target = selectionModel(s);
        target->setCurrentIndex(indexFor(target->model(), index), QItemSelectionModel::SelectionFlags(command));
    });
}

JNIEXPORT jint OS_NATIVE(QItemSelectionModel_currentIndex)(JNIEnv* env, jclass, jint s)
{
    return toolkit(env, [&] { return adoptIndex(selectionModel(s)->currentIndex()); });
}

JNIEXPORT jboolean OS_NATIVE(QItemSelectionModel_isSelected)(JNIEnv* env, jclass, jint s, jint index)
{
    return toolkit(env, [&] {
        QItemSelectionModel* target = selectionModel(s);
        return jboolean(target->isSelected(indexFor(target->model(), index)));
    });
}

JNIEXPORT void OS_NATIVE(QItemSelectionModel_clearSelection)(JNIEnv* env, jclass, jint s)
{
    toolkit(env, [&] { selectionModel(s)->clearSelection(); });
}

JNIEXPORT jintArray OS_NATIVE(QItemSelectionModel_selectedRows)(JNIEnv* env, jclass, jint s, jint column)
{
    return toolkit(env, [&]() -> jintArray {
        const QModelIndexList selected = selectionModel(s)->selectedRows(column);
        if (selected.isEmpty()) return nullptr;
        QVarLengthArray<int, 64> rows(selected.size());
        for (int i = 0; i < selected.size(); ++i) rows[i] = selected.at(i).row();
        return JniUtils::NewJavaIntArray(env, rows.constData(), rows.size());
    });
}

// ---- QModelIndex, QModelIndexList, QAbstractItemModel ----

JNIEXPORT jint OS_NATIVE(QModelIndex_row)(JNIEnv* env, jclass, jint index)
{
    // 0 is no index; its row is -1 like that of an invalid one
    return toolkit(env, jint(-1), [&] {
        if (!index) return -1;
        const QModelIndex& i = *handles::get<QModelIndex>(index);
        return i.isValid() ? i.row() : -1;
    });
}

JNIEXPORT void OS_NATIVE(QModelIndex_delete)(JNIEnv* env, jclass, jint index)
{
    // only the indexes Java owns: an element of a list belongs to the list
    toolkitRelease(env, [&] {
        if (!index) return;
        QModelIndex* owned = handles::take<QModelIndex>(index);
        twins().remove(owned);
        delete owned;
    });
}

JNIEXPORT jint OS_NATIVE(QModelIndexList_size)(JNIEnv* env, jclass, jint list)
{
    return toolkit(env, [&] { return handles::get<QModelIndexList>(list)->size(); });
}

JNIEXPORT jint OS_NATIVE(QModelIndexList_at)(JNIEnv* env, jclass, jint list, jint i)
{
    return toolkit(env, [&] {
        const QModelIndexList& indexes = *handles::get<QModelIndexList>(list);
        return i >= 0 && i < indexes.size() ? handles::of(&indexes.at(i)) : 0;
    });
}

JNIEXPORT jint OS_NATIVE(QAbstractItemModel_rowCount)(JNIEnv* env, jclass, jint model)
{
    return toolkit(env, [&] { return itemModel(model)->rowCount(QModelIndex()); });
}

JNIEXPORT jint OS_NATIVE(QAbstractItemModel_index)(JNIEnv* env, jclass, jint model, jint row, jint column,
                                                     jint parent)
{
    return toolkit(env, [&] {
        QAbstractItemModel* target = itemModel(model);
        return adoptIndex(target->index(row, column, parentFor(target, parent)));
    });
}

} // extern "C"
