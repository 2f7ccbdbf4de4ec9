// The QListWidget family: rows by index, added, removed, selected, hidden and found in bulk.

#include <QIcon>
#include <QListWidget>
#include <QVarLengthArray>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/listwidget.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "widgets/handleditem.h"
#include "widgets/rowbatch.h"
#include "widgets/uniformviews.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// The single codes of the methods that report one code for every failure.
constexpr int CountCode = 36, AddCode = 14, ItemTextCode = 8, RemoveCode = 15, SelectedRowsCode = 9;

QListWidget* list(jint handle) { return handles::get<QListWidget>(handle); }

// The bits go to Qt unchecked; 3, for instance, is Clear (1) plus Select (2), which replaces the
// selection.
QItemSelectionModel::SelectionFlags command(jint value) { return QItemSelectionModel::SelectionFlags(value); }

// Rows are always the library's own items (also where Qt would make one from a text), so that
// the handle Java gets for a row through a signal dies with the row.
void insertRow(QListWidget* view, int position, const QString& text, const QIcon* icon)
{
    // The unique_ptr owns the item until it is handed to the widget, so an exception while the
    // data is being set does not leak it.
    auto item = std::make_unique<ListItem>();
    item->setData(Qt::DisplayRole, text);
    // The variant holds its own copy of the icon, so the row does not depend on the caller's icon
    // staying alive.
    if (icon) item->setData(Qt::DecorationRole, QVariant(*icon));
    // From here the widget owns the item. Text and icon are set beforehand, so a sorting widget
    // can place the row by its text. Otherwise Qt clamps the position: a negative one goes to the
    // top, one past the end appends.
    view->insertItem(position, item.release());
}

// The rows of a bulk add: made from their texts on any thread (a large array's texts are
// converted on several), and put into the view on the UI thread in order, while later rows
// are still being made. What did not go in is deleted when the call ends.
struct NewRows {
    explicit NewRows(jsize count) : items(size_t(count)), plainLengths(size_t(count)) {}
    ~NewRows()
    {
        for (size_t i = inserted; i < items.size(); ++i) delete items[i];
    }
    NewRows(const NewRows&) = delete;
    NewRows& operator=(const NewRows&) = delete;

    // on any thread, for its own row only
    void make(jsize row, QString&& text)
    {
        plainLengths[size_t(row)] = RowShapes::plainLength(text);
        ListItem* item = ListItem::makeOffUiThread();
        items[size_t(row)] = item;
        item->setData(Qt::DisplayRole, text);
    }

    // Rows first..end, made, go in in order, the lines of a row some way ahead asked for now:
    // waiting for each row's lines in turn costs more than all the rest of the insertion.
    void insert(QListWidget* view, jsize first, jsize end, const QIcon* const* icons)
    {
        ListItem::admit(&items[size_t(first)], size_t(end - first));
        constexpr jsize Ahead = 16;
        for (jsize row = first; row < end; ++row) {
            if (row + Ahead < end) prefetchMadeItem(items[size_t(row + Ahead)]);
            ListItem* item = items[size_t(row)];
            if (icons[row]) item->setData(Qt::DecorationRole, QVariant(*icons[row]));
            inserted = size_t(row) + 1;
            view->insertItem(view->count(), item);
        }
    }

    std::vector<ListItem*> items;
    std::vector<int> plainLengths;
    size_t inserted = 0;
};

// The Java array's elements, read only; never more of them than the array holds.
struct Rows {
    // JNI_ABORT releases the elements without writing them back, which suits access that only
    // reads.
    Rows(JNIEnv* env, jintArray array, jint count) : elements(env, array, JNI_ABORT)
    {
        if (elements.failed()) throw std::bad_alloc();
        // A count of 5 for an array of 3 gives 3, and a negative count gives 0, so loops over size
        // need no further check.
        size = std::clamp<jint>(count, 0, elements.size());
    }
    // There is no bounds check here: callers must keep i between 0 and size - 1.
    jint operator[](jsize i) const { return elements.data()[i]; }
    IntElements elements;
    jsize size;
};

// takeItem gives ownership of the item back, so it has to be deleted here. For a row that does not
// exist it returns null, and deleting null does nothing.
void removeRow(QListWidget* view, int row) { delete view->takeItem(row); }

} // namespace

extern "C" {

void doQListWidgetSelect(QAbstractItemView* view, int first, int last, QItemSelectionModel::SelectionFlags command)
{
    // A null view, or one without a selection model, makes the call do nothing.
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    if (!selection) return;
    const QAbstractItemModel* model = view->model();
    // The two ends may come in either order. If either row does not exist its index is invalid and
    // the range is empty, not clipped: rows 2 to 100 in a list of 5 select nothing, though a Clear
    // bit in the command still takes effect.
    selection->select(QItemSelection(model->index(first, 0), model->index(last, 0)), command);
}

void doQListWidgetSetFocusIndex(QAbstractItemView* view, int row)
{
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    if (!selection) return;
    // The Current flag alone carries no select or clear bit, so the current row moves and the
    // selected rows stay as they are.
    selection->setCurrentIndex(view->model()->index(row, 0), QItemSelectionModel::Current);
}

JNIEXPORT jint OS_NATIVE(QListWidget_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new ListWidget);
    });
}

JNIEXPORT jint OS_NATIVE(QListWidget_count)(JNIEnv* env, jclass, jint handle)
{
    return toolkitWithCode(env, CountCode, [&] { return list(handle)->count(); });
}

JNIEXPORT jint OS_NATIVE(QListWidget_currentRow)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, jint(-1), [&] { return list(handle)->currentRow(); });
}

JNIEXPORT void OS_NATIVE(QListWidget_clear)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { list(handle)->clear(); });
}

JNIEXPORT void OS_NATIVE(QListWidget_sortItems)(JNIEnv* env, jclass, jint handle, jint order)
{
    toolkit(env, [&] { list(handle)->sortItems(Qt::SortOrder(order)); });
}

JNIEXPORT void OS_NATIVE(QListWidget_setSortingEnabled)(JNIEnv* env, jclass, jint handle, jboolean enabled)
{
    toolkit(env, [&] { list(handle)->setSortingEnabled(enabled != 0); });
}

JNIEXPORT void OS_NATIVE(QListWidget_scrollToItem)(JNIEnv* env, jclass, jint handle, jint row, jint hint)
{
    toolkit(env, [&] {
        QListWidget* view = list(handle);
        view->scrollToItem(view->item(row), QAbstractItemView::ScrollHint(hint));
    });
}

// ---- adding rows ----

JNIEXPORT void OS_NATIVE(QListWidget_addItem)(JNIEnv* env, jclass, jint handle, jstring text, jint icon)
{
    toolkitWithCode(env, AddCode, [&] {
        QListWidget* view = list(handle);
        insertRow(view, view->count(), string(env, text), optional<QIcon>(icon));
    });
}

JNIEXPORT void OS_NATIVE(QListWidget_addItems)(JNIEnv* env, jclass, jint handle, jobjectArray texts, jintArray icons)
{
    toolkitWithCode(env, AddCode, [&] {
        QListWidget* view = list(handle);
        const jsize count = texts ? env->GetArrayLength(texts) : 0;
        // Every icon is resolved before the first row goes in; texts past the end of the
        // icon array have none.
        QVarLengthArray<const QIcon*, 64> rowIcons(count);
        {
            const Rows given(env, icons, count);
            for (jsize i = 0; i < count; ++i) rowIcons[i] = i < given.size ? optional<QIcon>(given[i]) : nullptr;
        }
        auto* rows = dynamic_cast<ListWidget*>(view);
        // A sorting list places each row as its signal arrives: it hears them one by one.
        std::optional<RowBatch> batch;
        if (rows && !view->isSortingEnabled() && count > 1) batch.emplace(view->model());
        NewRows made(count);
        JniUtils::forEachJavaString(env, texts, [&made](jsize i, QString&& text) { made.make(i, std::move(text)); },
                                    [&](jsize first, jsize end) {
                                        made.insert(view, first, end, rowIcons.constData());
                                        for (jsize i = first; batch && i < end; ++i)
                                            rows->learnRow(made.plainLengths[size_t(i)], rowIcons[i] != nullptr);
                                    });
    });
}

JNIEXPORT void OS_NATIVE(QListWidget_insertItem)(JNIEnv* env, jclass, jint handle, jint row, jstring text, jint icon)
{
    toolkitWithCode(env, AddCode, [&] { insertRow(list(handle), row, string(env, text), optional<QIcon>(icon)); });
}

// ---- texts ----

JNIEXPORT void OS_NATIVE(QListWidget_nuv_setText)(JNIEnv* env, jclass, jint handle, jint row, jstring text)
{
    toolkit(env, [&] {
        if (QListWidgetItem* item = list(handle)->item(row)) item->setData(Qt::DisplayRole, string(env, text));
    });
}

JNIEXPORT jstring OS_NATIVE(QListWidget_nuv_itemText)(JNIEnv* env, jclass, jint handle, jint row)
{
    return toolkitWithCode(env, ItemTextCode, [&] {
        QListWidgetItem* item = list(handle)->item(row);
        if (!item) throw std::out_of_range("no such row");
        return JniUtils::QStringToJavaString(env, item->data(Qt::DisplayRole).toString());
    });
}

JNIEXPORT jobjectArray OS_NATIVE(QListWidget_nuv_itemTexts)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] {
        QListWidget* view = list(handle);
        QStringList texts;
        texts.reserve(view->count());
        for (int row = 0; row < view->count(); ++row) texts.append(view->item(row)->data(Qt::DisplayRole).toString());
        return utils()->NewJavaStringArray(env, texts);
    });
}

JNIEXPORT jint OS_NATIVE(QListWidget_nuv_indexOf)(JNIEnv* env, jclass, jint handle, jstring text, jint start)
{
    return toolkit(env, jint(-1), [&] {
        QListWidget* view = list(handle);
        const QString wanted = string(env, text);
        for (int row = std::max(start, 0); row < view->count(); ++row)
            if (view->item(row)->data(Qt::DisplayRole).toString().compare(wanted, Qt::CaseSensitive) == 0) return row;
        return -1;
    });
}

// ---- row state ----

JNIEXPORT jboolean OS_NATIVE(QListWidget_nuv_isItemSelected)(JNIEnv* env, jclass, jint handle, jint row)
{
    return toolkit(env, [&] {
        const QListWidgetItem* item = list(handle)->item(row);
        return item && item->isSelected();
    });
}

JNIEXPORT jboolean OS_NATIVE(QListWidget_nuv_isItemVisible)(JNIEnv* env, jclass, jint handle, jint row)
{
    return toolkit(env, jboolean(true), [&] {
        const QListWidgetItem* item = list(handle)->item(row);
        return !item || !item->isHidden();
    });
}

JNIEXPORT void OS_NATIVE(QListWidget_nuv_setItemVisible)(JNIEnv* env, jclass, jint handle, jint row, jboolean visible)
{
    toolkit(env, [&] {
        if (QListWidgetItem* item = list(handle)->item(row)) item->setHidden(!visible);
    });
}

// ---- removing rows ----

JNIEXPORT void OS_NATIVE(QListWidget_nuv_removeIndex)(JNIEnv* env, jclass, jint handle, jint row)
{
    toolkitWithCode(env, RemoveCode, [&] { removeRow(list(handle), row); });
}

JNIEXPORT void OS_NATIVE(QListWidget_nuv_removeRange)(JNIEnv* env, jclass, jint handle, jint first, jint last)
{
    toolkitWithCode(env, RemoveCode, [&] {
        QListWidget* view = list(handle);
        // Rows outside the widget remove nothing: no need to walk them (a range up to
        // Integer.MAX_VALUE would take seconds).
        for (int row = std::min(last, view->count() - 1); row >= std::max(first, 0); --row) removeRow(view, row);
    });
}

JNIEXPORT void OS_NATIVE(QListWidget_nuv_removeArray)(JNIEnv* env, jclass, jint handle, jintArray array, jint count)
{
    toolkitWithCode(env, RemoveCode, [&] {
        QListWidget* view = list(handle);
        const Rows rows(env, array, count);
        for (jsize i = rows.size - 1; i >= 0; --i) removeRow(view, rows[i]);
    });
}

// ---- selection and focus ----

JNIEXPORT void OS_NATIVE(QListWidget_nuv_selectIndex)(JNIEnv* env, jclass, jint handle, jint row, jint cmd)
{
    toolkit(env, [&] { doQListWidgetSelect(list(handle), row, row, command(cmd)); });
}

JNIEXPORT void OS_NATIVE(QListWidget_nuv_selectRange)(JNIEnv* env, jclass, jint handle, jint first, jint last, jint cmd)
{
    toolkit(env, [&] { doQListWidgetSelect(list(handle), first, last, command(cmd)); });
}

JNIEXPORT void OS_NATIVE(QListWidget_nuv_selectArray)(JNIEnv* env, jclass, jint handle, jintArray array, jint count,
                                                        jint cmd, jboolean scroll)
{
    toolkit(env, [&] {
        QListWidget* view = list(handle);
        const Rows rows(env, array, count);   // a null array selects nothing; the focus step still runs
        const int n = view->count();
        int last = view->currentRow();
        for (jsize i = 0; i < rows.size; ++i) {
            if (rows[i] < 0 || rows[i] >= n) continue;
            doQListWidgetSelect(view, rows[i], rows[i], command(cmd));
            last = rows[i];
        }
        if (!scroll) return;
        view->scrollToItem(view->item(last), QAbstractItemView::EnsureVisible);
        doQListWidgetSetFocusIndex(view, last);
    });
}

JNIEXPORT void OS_NATIVE(QListWidget_nuv_setFocusIndex)(JNIEnv* env, jclass, jint handle, jint row)
{
    toolkit(env, [&] { doQListWidgetSetFocusIndex(list(handle), row); });
}

JNIEXPORT jintArray OS_NATIVE(QListWidget_nuv_selectedRows)(JNIEnv* env, jclass, jint handle, jint column)
{
    return toolkitWithCode(env, SelectedRowsCode, [&]() -> jintArray {
        const QModelIndexList selected = list(handle)->selectionModel()->selectedRows(column);
        if (selected.isEmpty()) return nullptr;   // nothing selected is null, not an empty array
        QVarLengthArray<int, 64> rows(selected.size());
        for (int i = 0; i < selected.size(); ++i) rows[i] = selected.at(i).row();
        return JniUtils::NewJavaIntArray(env, rows.constData(), rows.size());
    });
}

} // extern "C"
