// The QTreeWidget and QTreeWidgetItem families: items made many at a time, children, check
// states, expansion and selection.

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/itemsupport.h"
#include "runtime/frame.h"
#include "runtime/sharedwork.h"
#include "widgets/handleditem.h"
#include "widgets/rowbatch.h"
#include "widgets/uniformviews.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Finds the tree behind a Java handle; each method below that takes a tree handle begins with it.
QTreeWidget* tree(jint handle) { return handles::get<QTreeWidget>(handle); }

// Does not ask whether the item is in a tree, or in which one. Methods that hand an item to a
// tree's selection, scrolling or geometry go through nodeOf instead.
QTreeWidgetItem* node(jint handle) { return item<QTreeWidgetItem>(handle); }

// An item given to a tree's own methods must be one of its items: for an item of another
// tree Qt makes an index of this tree, which its selection or expansion would keep after
// that item is gone.
QTreeWidgetItem* nodeOf(const QTreeWidget* t, jint handle)
{
    QTreeWidgetItem* item = node(handle);
    // treeWidget() is null for an item outside any tree, so a loose item is refused here just like
    // one of another tree.
    if (item->treeWidget() != t) throw std::invalid_argument("the item is not in this tree");
    return item;
}

// The number of items inserted into a tree at a time. Qt remembers an item's row only when it
// is added alone, or when it is looked up and found; otherwise the first change of each
// searches all its siblings from the end. Items inserted a few dozen at a time at the end are
// each found among the last few dozen, and a run of that size costs Qt little more than one
// insertion of them all.
constexpr int InsertedAtOnce = 32;

// From this many items on, the items are made on the library's workers while the UI thread
// puts those already made into the tree; a part is a whole number of runs. An item with no
// parent and no view is a plain value to Qt (its private part and its flags), so any thread may
// make it; the handle table and Qt's model are the UI thread's.
constexpr int MadeOnWorkersFrom = 8192;
constexpr int ItemsPerPart = 64 * InsertedAtOnce;

// Items made without parent, registered a part at a time, then inserted at the end of the
// parent's children (the tree's root for top-level items) a run at a time, each run's rows
// looked up. What the call made is deleted if it fails: out of the tree and the table.
class NewItems
{
public:
    NewItems(QTreeWidgetItem* parent, int n, jint* ids) : parent(parent), ids(ids), made(size_t(n), nullptr) {}
    ~NewItems()
    {
        if (!kept)
            for (void* item : made) delete static_cast<QTreeWidgetItem*>(item);
    }
    NewItems(const NewItems&) = delete;
    NewItems& operator=(const NewItems&) = delete;

    int size() const { return int(made.size()); }
    void keep() { kept = true; }

    // on any thread, for its own items only
    void make(int first, int end)
    {
        for (int i = first; i < end; ++i) made[size_t(i)] = static_cast<QTreeWidgetItem*>(TreeItem::makeOffUiThread());
    }

    // On the UI thread, items first..end, made, in order, the lines of the items a run ahead
    // asked for now.
    void put(TreeWidget* view, int first, int end)
    {
        handles::table().addNew(&made[size_t(first)], end - first, HandleTable::kindOf<QTreeWidgetItem>(), false,
                                ids + first);
        run.reserve(InsertedAtOnce);
        for (int from = first; from < end; from += InsertedAtOnce) {
            const int to = std::min(end, from + InsertedAtOnce);
            run.clear();
            for (int i = from; i < to; ++i) {
                if (i + InsertedAtOnce < end) prefetchMadeItem(made[size_t(i + InsertedAtOnce)]);
                run.append(static_cast<QTreeWidgetItem*>(made[size_t(i)]));
            }
            parent->insertChildren(parent->childCount(), run);
            for (const QTreeWidgetItem* item : std::as_const(run)) view->indexOfItem(item);
        }
    }

private:
    QTreeWidgetItem* parent;
    jint* ids;
    std::vector<void*> made;   // each a QTreeWidgetItem*, as the table registers items
    QList<QTreeWidgetItem*> run;
    bool kept = false;
};

void insertNewItems(JNIEnv* env, TreeWidget* view, QTreeWidgetItem* parent, int n, jint* ids)
{
    NewItems items(parent, n, ids);
    {
        RowBatch batch(view->model());
        const int helpers = n >= MadeOnWorkersFrom ? sharedwork::available() : 0;
        if (helpers == 0) {
            // all on this thread: made, registered and inserted each in one sweep
            items.make(0, n);
            items.put(view, 0, n);
        } else {
            const int parts = (n + ItemsPerPart - 1) / ItemsPerPart;
            const auto part = [n](int p) { return std::pair(p * ItemsPerPart, std::min(n, (p + 1) * ItemsPerPart)); };
            sharedwork::run(
                env, parts, helpers,
                [&](JNIEnv*, int p) {
                    const auto [first, end] = part(p);
                    items.make(first, end);
                },
                [&](int p) {
                    const auto [first, end] = part(p);
                    items.put(view, first, end);
                });
        }
        view->learnRow(QString(), false);   // empty rows, all alike: one tells the tree what they all are
    }
    items.keep();
}

// Makes count new items under the parent (the tree's root for top-level items) and returns
// their handles in creation order; nothing for a count of 0 or less. Each item needs a handle,
// so a count past the table's room could never be built: it is refused before anything is
// sized by it. Into a shown tree the items come as one change.
template<class Parent> jintArray addNewItems(JNIEnv* env, jint count, QTreeWidget* view, Parent* parent)
{
    const int n = std::max(count, 0);
    if (n > handles::table().room()) throw std::bad_alloc();
    std::vector<jint> ids(size_t(n), 0);
    auto* rows = dynamic_cast<TreeWidget*>(view);
    if (rows && !view->isSortingEnabled() && n > 1) {
        // top-level items are the children of the tree's root
        QTreeWidgetItem* under;
        if constexpr (std::is_same_v<Parent, QTreeWidget>) under = view->invisibleRootItem();
        else under = parent;
        insertNewItems(env, rows, under, n, ids.data());
        return JniUtils::NewJavaIntArray(env, ids.data(), n);
    }
    // Each made with its parent: Qt then knows its row. Sorted trees place them themselves.
    QList<QTreeWidgetItem*> made;
    made.reserve(n);
    try {
        for (int i = 0; i < n; ++i) {
            made.append(new TreeItem(parent));
            ids[size_t(i)] = handles::of(made.last());
        }
    } catch (...) {
        for (QTreeWidgetItem* item : made) delete item;   // out of the tree and the table
        throw;
    }
    return JniUtils::NewJavaIntArray(env, ids.data(), n);
}

// The tree's top-level items are the children of no item: Qt keeps no parent for them.
int siblingCount(const QTreeWidgetItem* item)
{
    // The count includes the item itself: an item with two siblings gives 3.
    if (const QTreeWidgetItem* parent = item->parent()) return parent->childCount();
    // Without a parent the item is either a top-level one, counted by its tree, or in no tree at
    // all, which gives 0.
    const QTreeWidget* t = item->treeWidget();
    return t ? t->topLevelItemCount() : 0;
}

// Walks up from item, starting with item itself, so an item counts as its own ancestor. When A
// holds B, asking whether A is above B looks at B, then at A, and gives true. The walk ends at a
// top-level or loose item, whose parent is null.
bool isSameOrAncestor(const QTreeWidgetItem* candidate, const QTreeWidgetItem* item)
{
    for (const QTreeWidgetItem* i = item; i; i = i->parent())
        if (i == candidate) return true;
    return false;
}

} // namespace

extern "C" {

// ---- the tree ----

JNIEXPORT jint OS_NATIVE(QTreeWidget_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new TreeWidget);
    });
}

JNIEXPORT void OS_NATIVE(QTreeWidget_clear)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { tree(handle)->clear(); });
}

JNIEXPORT void OS_NATIVE(QTreeWidget_setColumnCount)(JNIEnv* env, jclass, jint handle, jint columns)
{
    toolkit(env, [&] { tree(handle)->setColumnCount(countQtHolds(columns)); });
}

JNIEXPORT void OS_NATIVE(QTreeWidget_addTopLevelItem)(JNIEnv* env, jclass, jint handle, jint itemHandle)
{
    toolkit(env, [&] { tree(handle)->addTopLevelItem(node(itemHandle)); });
}

JNIEXPORT void OS_NATIVE(QTreeWidget_insertTopLevelItem)(JNIEnv* env, jclass, jint handle, jint itemHandle, jint index)
{
    toolkit(env, [&] { tree(handle)->insertTopLevelItem(index, node(itemHandle)); });
}

JNIEXPORT jintArray OS_NATIVE(QTreeWidget_addTopLevelItems)(JNIEnv* env, jclass, jint handle, jint count)
{
    return toolkit(env, [&] {
        QTreeWidget* t = tree(handle);
        return addNewItems(env, count, t, t);
    });
}

JNIEXPORT void OS_NATIVE(QTreeWidget_takeTopLevelItem)(JNIEnv* env, jclass, jint handle, jint index)
{
    toolkit(env, [&] { delete tree(handle)->takeTopLevelItem(index); });
}

JNIEXPORT jint OS_NATIVE(QTreeWidget_indexOfTopLevelItem)(JNIEnv* env, jclass, jint handle, jint itemHandle)
{
    return toolkit(env, [&] { return tree(handle)->indexOfTopLevelItem(node(itemHandle)); });
}

JNIEXPORT jint OS_NATIVE(QTreeWidget_currentItem)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return handles::of(tree(handle)->currentItem()); });
}

JNIEXPORT void OS_NATIVE(QTreeWidget_setCurrentItem)(JNIEnv* env, jclass, jint handle, jint itemHandle)
{
    toolkit(env, [&] {
        QTreeWidget* t = tree(handle);
        t->setCurrentItem(itemHandle ? nodeOf(t, itemHandle) : nullptr);
    });
}

JNIEXPORT jint OS_NATIVE(QTreeWidget_itemAt)(JNIEnv* env, jclass, jint handle, jint x, jint y)
{
    return toolkit(env, [&] { return handles::of(tree(handle)->itemAt(QPoint(x, y))); });
}

JNIEXPORT jint OS_NATIVE(QTreeWidget_nuv_rowAt)(JNIEnv* env, jclass, jint handle, jint x, jint y)
{
    return toolkit(env, [&] {
        QTreeWidget* t = tree(handle);
        return t->indexOfTopLevelItem(t->itemAt(QPoint(x, y)));
    });
}

JNIEXPORT jobject OS_NATIVE(QTreeWidget_visualItemRect)(JNIEnv* env, jclass, jint handle, jint itemHandle)
{
    return toolkit(env, [&] {
        QTreeWidget* t = tree(handle);
        return utils()->NewJavaRectangle(env, t->visualItemRect(nodeOf(t, itemHandle)));
    });
}

JNIEXPORT void OS_NATIVE(QTreeWidget_scrollToItem)(JNIEnv* env, jclass, jint handle, jint itemHandle, jint hint)
{
    toolkit(env, [&] {
        QTreeWidget* t = tree(handle);
        t->scrollToItem(nodeOf(t, itemHandle), QAbstractItemView::ScrollHint(hint));
    });
}

JNIEXPORT jintArray OS_NATIVE(QTreeWidget_selectedItems)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return handleArray(env, tree(handle)->selectedItems()); });
}

JNIEXPORT jint OS_NATIVE(QTreeWidget_nuv_selectionCount)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return tree(handle)->selectedItems().size(); });
}

JNIEXPORT void OS_NATIVE(QTreeWidget_nuv_setHeaderVisible)(JNIEnv* env, jclass, jint handle, jboolean visible)
{
    toolkit(env, [&] { tree(handle)->header()->setVisible(visible); });
}

JNIEXPORT void OS_NATIVE(QTreeWidget_nuv_setHeaderStretch)(JNIEnv* env, jclass, jint handle, jboolean stretch)
{
    toolkit(env, [&] { tree(handle)->header()->setStretchLastSection(stretch); });
}

JNIEXPORT jint OS_NATIVE(QTreeWidget_nuv_parentChildCount)(JNIEnv* env, jclass, jint itemHandle)
{
    return toolkit(env, [&] { return siblingCount(node(itemHandle)); });
}

// ---- items ----

JNIEXPORT jint OS_NATIVE(QTreeWidgetItem_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return adoptNewItem<TreeItem>(); });
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_setText)(JNIEnv* env, jclass, jint itemHandle, jstring text)
{
    toolkit(env, [&] { node(itemHandle)->setData(0, Qt::DisplayRole, string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_setIcon)(JNIEnv* env, jclass, jint itemHandle, jint iconHandle)
{
    toolkit(env, [&] { node(itemHandle)->setData(0, Qt::DecorationRole, icon(iconHandle)); });
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_setFlags)(JNIEnv* env, jclass, jint itemHandle, jint flags)
{
    toolkit(env, [&] { node(itemHandle)->setFlags(Qt::ItemFlags(flags)); });
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_setCheckState)(JNIEnv* env, jclass, jint itemHandle, jint state)
{
    toolkit(env, [&] { node(itemHandle)->setData(0, Qt::CheckStateRole, QVariant(state)); });
}

JNIEXPORT jint OS_NATIVE(QTreeWidgetItem_checkState)(JNIEnv* env, jclass, jint itemHandle)
{
    return toolkit(env, [&] { return node(itemHandle)->data(0, Qt::CheckStateRole).toInt(); });
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_setSelected)(JNIEnv* env, jclass, jint itemHandle, jboolean selected)
{
    toolkit(env, [&] { node(itemHandle)->setSelected(selected); });   // nothing outside a tree
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_setExpanded)(JNIEnv* env, jclass, jint itemHandle, jboolean expanded)
{
    toolkit(env, [&] { node(itemHandle)->setExpanded(expanded); });   // nothing outside a tree
}

JNIEXPORT jboolean OS_NATIVE(QTreeWidgetItem_isExpanded)(JNIEnv* env, jclass, jint itemHandle)
{
    return toolkit(env, [&] { return node(itemHandle)->isExpanded(); });   // false outside a tree
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_insertChild)(JNIEnv* env, jclass, jint itemHandle, jint childHandle, jint index)
{
    toolkit(env, [&] {
        QTreeWidgetItem* parent = node(itemHandle);
        QTreeWidgetItem* child = node(childHandle);
        // Qt checks that the child has no parent and no tree, not that it is no ancestor of
        // its new parent: that would make a cycle, walked for ever.
        if (isSameOrAncestor(child, parent)) throw std::invalid_argument("the child holds the item");
        parent->insertChild(index, child);
    });
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_removeChild)(JNIEnv* env, jclass, jint itemHandle, jint childHandle)
{
    toolkit(env, [&] { node(itemHandle)->removeChild(node(childHandle)); });   // the child is Java's again
}

JNIEXPORT jint OS_NATIVE(QTreeWidgetItem_indexOfChild)(JNIEnv* env, jclass, jint itemHandle, jint childHandle)
{
    return toolkit(env, [&] { return node(itemHandle)->indexOfChild(node(childHandle)); });
}

JNIEXPORT jintArray OS_NATIVE(QTreeWidgetItem_addChildren)(JNIEnv* env, jclass, jint itemHandle, jint count)
{
    return toolkit(env, [&] {
        QTreeWidgetItem* parent = node(itemHandle);
        return addNewItems(env, count, parent->treeWidget(), parent);
    });
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_nuv_setForeground)(JNIEnv* env, jclass, jint itemHandle, jint red, jint green,
                                                              jint blue, jboolean useDefault)
{
    toolkit(env, [&] { node(itemHandle)->setData(0, Qt::ForegroundRole, brush(red, green, blue, useDefault)); });
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_nuv_setBackground)(JNIEnv* env, jclass, jint itemHandle, jint red, jint green,
                                                              jint blue, jboolean useDefault)
{
    toolkit(env, [&] { node(itemHandle)->setData(0, Qt::BackgroundRole, brush(red, green, blue, useDefault)); });
}

JNIEXPORT void OS_NATIVE(QTreeWidgetItem_nuv_setFont)(JNIEnv* env, jclass, jint itemHandle, jint fontHandle)
{
    toolkit(env, [&] { node(itemHandle)->setData(0, Qt::FontRole, font(fontHandle)); });
}

JNIEXPORT jint OS_NATIVE(QTreeWidgetItem_nuv_isSameParent)(JNIEnv* env, jclass, jint itemHandle, jint otherHandle)
{
    return toolkit(env, jint(-1), [&] {
        QTreeWidgetItem* parent = node(itemHandle)->parent();
        return parent == node(otherHandle)->parent() ? handles::of(parent) : jint(-1);
    });
}

} // extern "C"
