// The QTableWidget and QTableWidgetItem families: cells as item handles, headers, colours,
// fonts, grayed cells and the rows that hold a selection.

#include <QHeaderView>
#include <QSet>
#include <QTableWidget>
#include <QVarLengthArray>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/itemsupport.h"
#include "runtime/frame.h"
#include "widgets/handleditem.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Java drives a table and its cells through integer handles, resolved inside toolkit callbacks.
// Items are TableItem objects, whether Java asks for one, a header needs one or Qt clones the
// prototype. A new item belongs to no table until setItem places it in a cell; from then on the
// table owns it. Text, icons, colours and fonts are stored as item data under Qt's roles, for
// cells and header items alike. Selection is reported to Java by row, not by cell.
QTableWidget* table(jint handle) { return handles::get<QTableWidget>(handle); }

// For calls that work on an actual item; optionalCell serves those where 0 is a meaningful
// argument.
QTableWidgetItem* cell(jint handle) { return item<QTableWidgetItem>(handle); }

// 0 is no item (Qt clears or finds nothing); anything else must be a live item.
QTableWidgetItem* optionalCell(jint handle) { return optional<QTableWidgetItem>(handle); }

// The table creates and owns both headers, so neither has to be set up before it is used.
QHeaderView* header(QTableWidget* t, jboolean horizontal)
{
    return horizontal ? t->horizontalHeader() : t->verticalHeader();
}

// 0 removes the cell's widget, and so does an object that is no widget; a stale handle fails.
QWidget* cellWidget(jint handle)
{
    // Zero is answered before the lookup, so it means no widget. Other handles are looked up as
    // QObject, the wider type, and the cast then turns anything that is not a widget into null.
    if (!handle) return nullptr;
    return qobject_cast<QWidget*>(handles::get<QObject>(handle));
}

// Rows and columns count from 0: in a table of 3 rows and 2 columns, (2, 1) is a cell while (3, 0)
// and (-1, 0) are not.
bool isCell(const QTableWidget* t, int row, int column)
{
    return row >= 0 && row < t->rowCount() && column >= 0 && column < t->columnCount();
}

// The horizontal header item of a column, made and installed when missing; none for a
// column outside the table, where Qt would drop the new item and leave it to nobody.
QTableWidgetItem* headerItem(QTableWidget* t, int column)
{
    if (column < 0 || column >= t->columnCount()) return nullptr;
    if (QTableWidgetItem* existing = t->horizontalHeaderItem(column)) return existing;
    auto made = std::make_unique<TableItem>();
    // The table owns the item once this call returns, and only then does made let go of it. The
    // range check above matters for this: the table must really have accepted the item.
    t->setHorizontalHeaderItem(column, made.get());
    return made.release();
}

// Does nothing for a column outside the table. Inside it, a missing header item is created first,
// so the value is stored either way.
void setHeaderData(QTableWidget* t, int column, int role, const QVariant& value)
{
    if (QTableWidgetItem* item = headerItem(t, column)) item->setData(role, value);
}

// Each row with a selected cell, once, in the set's order (which Qt seeds per process).
QSet<int> selectedRows(const QTableWidget* t)
{
    QSet<int> rows;
    // Two selected cells in row 4 insert 4 twice and the set keeps one. Qt lists items here, so a
    // selected cell that holds no item contributes no row.
    for (const QTableWidgetItem* item : t->selectedItems()) rows.insert(t->row(item));
    return rows;
}

// Kept as an int so that the bit operations on flags below stay in plain integers.
constexpr int EnabledFlag = Qt::ItemIsEnabled;

} // namespace

extern "C" {

// ---- the table ----

JNIEXPORT jint OS_NATIVE(QTableWidget_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        auto t = std::make_unique<QTableWidget>();
        t->setWordWrap(false);
        t->setItemPrototype(new TableItem);   // the items Qt makes by itself are handled too
        return handles::adopt(t.release());
    });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_rowCount)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return table(handle)->rowCount(); });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_columnCount)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return table(handle)->columnCount(); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_setRowCount)(JNIEnv* env, jclass, jint handle, jint rows)
{
    toolkit(env, [&] {
        QTableWidget* t = table(handle);
        countQtHolds(qint64(rows) * std::max(t->columnCount(), 1));
        t->setRowCount(rows);
    });
}

JNIEXPORT void OS_NATIVE(QTableWidget_setColumnCount)(JNIEnv* env, jclass, jint handle, jint columns)
{
    toolkit(env, [&] {
        QTableWidget* t = table(handle);
        countQtHolds(qint64(columns) * std::max(t->rowCount(), 1));
        t->setColumnCount(columns);
    });
}

JNIEXPORT void OS_NATIVE(QTableWidget_insertRow)(JNIEnv* env, jclass, jint handle, jint row)
{
    toolkit(env, [&] { table(handle)->insertRow(row); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_insertColumn)(JNIEnv* env, jclass, jint handle, jint column)
{
    toolkit(env, [&] { table(handle)->insertColumn(column); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_removeRow)(JNIEnv* env, jclass, jint handle, jint row)
{
    // Qt checks row + 1 against the count in int arithmetic: the last int wraps and passes.
    toolkit(env, [&] { QTableWidget* t = table(handle); if (row < t->rowCount()) t->removeRow(row); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_removeColumn)(JNIEnv* env, jclass, jint handle, jint column)
{
    toolkit(env, [&] { QTableWidget* t = table(handle); if (column < t->columnCount()) t->removeColumn(column); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_clearContents)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { table(handle)->clearContents(); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_setItem)(JNIEnv* env, jclass, jint handle, jint row, jint column, jint itemHandle)
{
    toolkit(env, [&] {
        QTableWidget* t = table(handle);
        QTableWidgetItem* item = optionalCell(itemHandle);
        // Qt marks the item as the table's before it finds the cell missing: the item would
        // then belong to nobody and keep a pointer to the table.
        if (isCell(t, row, column)) t->setItem(row, column, item);
    });
}

JNIEXPORT void OS_NATIVE(QTableWidget_setCellWidget)(JNIEnv* env, jclass, jint handle, jint row, jint column, jint widgetHandle)
{
    toolkit(env, [&] {
        QTableWidget* t = table(handle);
        QWidget* widget = cellWidget(widgetHandle);
        if (makesCycle(widget, t->viewport())) throw std::invalid_argument("the widget holds the table");
        t->setCellWidget(row, column, widget);
    });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_row)(JNIEnv* env, jclass, jint handle, jint itemHandle)
{
    return toolkit(env, [&] { return table(handle)->row(cell(itemHandle)); });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_column)(JNIEnv* env, jclass, jint handle, jint itemHandle)
{
    return toolkit(env, [&] { return table(handle)->column(cell(itemHandle)); });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_itemAt)(JNIEnv* env, jclass, jint handle, jint x, jint y)
{
    return toolkit(env, [&] { return handles::of(table(handle)->itemAt(QPoint(x, y))); });
}

JNIEXPORT jobject OS_NATIVE(QTableWidget_visualItemRect)(JNIEnv* env, jclass, jint handle, jint itemHandle)
{
    return toolkit(env, [&] { return utils()->NewJavaRectangle(env, table(handle)->visualItemRect(cell(itemHandle))); });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_currentRow)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return table(handle)->currentRow(); });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_currentColumn)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return table(handle)->currentColumn(); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_setCurrentCell)(JNIEnv* env, jclass, jint handle, jint row, jint column)
{
    toolkit(env, [&] { table(handle)->setCurrentCell(row, column); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_setCurrentItem)(JNIEnv* env, jclass, jint handle, jint itemHandle)
{
    toolkit(env, [&] { table(handle)->setCurrentItem(optionalCell(itemHandle)); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_scrollToItem)(JNIEnv* env, jclass, jint handle, jint itemHandle, jint hint)
{
    toolkit(env, [&] { table(handle)->scrollToItem(cell(itemHandle), QAbstractItemView::ScrollHint(hint)); });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_topIndex)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return table(handle)->rowAt(1); });
}

// ---- headers ----

JNIEXPORT jint OS_NATIVE(QTableWidget_nuv_header)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return handles::of(table(handle)->horizontalHeader()); });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_nuv_headerItem)(JNIEnv* env, jclass, jint handle, jint column)
{
    return toolkit(env, [&] { return handles::of(headerItem(table(handle), column)); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_nuv_setHeaderText)(JNIEnv* env, jclass, jint handle, jint column, jstring text)
{
    toolkit(env, [&] { setHeaderData(table(handle), column, Qt::DisplayRole, string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_nuv_setHeaderIcon)(JNIEnv* env, jclass, jint handle, jint column, jint iconHandle)
{
    toolkit(env, [&] { setHeaderData(table(handle), column, Qt::DecorationRole, icon(iconHandle)); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_nuv_setHeaderVisible)(JNIEnv* env, jclass, jint handle, jboolean horizontal, jboolean visible)
{
    toolkit(env, [&] { header(table(handle), horizontal)->setVisible(visible); });
}

JNIEXPORT jboolean OS_NATIVE(QTableWidget_nuv_headerVisible)(JNIEnv* env, jclass, jint handle, jboolean horizontal)
{
    return toolkit(env, [&] { return !header(table(handle), horizontal)->isHidden(); });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_nuv_headerHeight)(JNIEnv* env, jclass, jint handle, jboolean horizontal)
{
    return toolkit(env, [&] { return header(table(handle), horizontal)->height(); });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_nuv_headerSize)(JNIEnv* env, jclass, jint handle, jboolean horizontal, jint section)
{
    return toolkit(env, [&] { return header(table(handle), horizontal)->sectionSize(section); });
}

JNIEXPORT void OS_NATIVE(QTableWidget_nuv_resizeHeaderSection)(JNIEnv* env, jclass, jint handle, jboolean horizontal,
                                                                 jint section, jint size)
{
    toolkit(env, [&] { header(table(handle), horizontal)->resizeSection(section, size); });
}

// ---- selection ----

JNIEXPORT jintArray OS_NATIVE(QTableWidget_nuv_selectedItems)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] {
        const QSet<int> rows = selectedRows(table(handle));
        QVarLengthArray<int, 64> values;
        for (int row : rows) values.append(row);
        return JniUtils::NewJavaIntArray(env, values.constData(), values.size());
    });
}

JNIEXPORT jint OS_NATIVE(QTableWidget_nuv_selectionCount)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return selectedRows(table(handle)).size(); });
}

// ---- items ----

JNIEXPORT jint OS_NATIVE(QTableWidgetItem_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return adoptNewItem<TableItem>(); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_delete)(JNIEnv* env, jclass, jint itemHandle)
{
    toolkitRelease(env, [&] {
        QTableWidgetItem* item = optionalCell(itemHandle);
        if (!item) return;
        handles::table().remove(itemHandle);
        delete item;   // an item in a table takes itself out of it
    });
}

JNIEXPORT jint OS_NATIVE(QTableWidgetItem_flags)(JNIEnv* env, jclass, jint itemHandle)
{
    return toolkit(env, [&] { return int(cell(itemHandle)->flags()); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_setFlags)(JNIEnv* env, jclass, jint itemHandle, jint flags)
{
    toolkit(env, [&] { cell(itemHandle)->setFlags(Qt::ItemFlags(flags)); });
}

JNIEXPORT jboolean OS_NATIVE(QTableWidgetItem_grayed)(JNIEnv* env, jclass, jint itemHandle)
{
    return toolkit(env, [&] { return !(cell(itemHandle)->flags() & EnabledFlag); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_nuv_setGrayed)(JNIEnv* env, jclass, jint itemHandle, jboolean grayed)
{
    toolkit(env, [&] {
        QTableWidgetItem* item = cell(itemHandle);
        const int flags = item->flags();
        item->setFlags(Qt::ItemFlags(grayed ? flags & ~EnabledFlag : flags | EnabledFlag));
    });
}

JNIEXPORT jstring OS_NATIVE(QTableWidgetItem_text)(JNIEnv* env, jclass, jint itemHandle)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, cell(itemHandle)->data(Qt::DisplayRole).toString()); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_setText)(JNIEnv* env, jclass, jint itemHandle, jstring text)
{
    toolkit(env, [&] { cell(itemHandle)->setData(Qt::DisplayRole, string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_setIcon)(JNIEnv* env, jclass, jint itemHandle, jint iconHandle)
{
    toolkit(env, [&] { cell(itemHandle)->setData(Qt::DecorationRole, icon(iconHandle)); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_setTextAlignment)(JNIEnv* env, jclass, jint itemHandle, jint alignment)
{
    toolkit(env, [&] { cell(itemHandle)->setData(Qt::TextAlignmentRole, QVariant(alignment)); });
}

JNIEXPORT jint OS_NATIVE(QTableWidgetItem_data)(JNIEnv* env, jclass, jint itemHandle, jint role)
{
    return toolkit(env, [&] { return cell(itemHandle)->data(role).toInt(); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_setData)(JNIEnv* env, jclass, jint itemHandle, jint role, jint value)
{
    toolkit(env, [&] { cell(itemHandle)->setData(role, QVariant(value)); });
}

JNIEXPORT jboolean OS_NATIVE(QTableWidgetItem_isSelected)(JNIEnv* env, jclass, jint itemHandle)
{
    return toolkit(env, [&] { return cell(itemHandle)->isSelected(); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_setSelected)(JNIEnv* env, jclass, jint itemHandle, jboolean selected)
{
    toolkit(env, [&] { cell(itemHandle)->setSelected(selected); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_nuv_setForeground)(JNIEnv* env, jclass, jint itemHandle, jint red, jint green,
                                                               jint blue, jboolean useDefault)
{
    toolkit(env, [&] { cell(itemHandle)->setData(Qt::ForegroundRole, brush(red, green, blue, useDefault)); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_nuv_setBackground)(JNIEnv* env, jclass, jint itemHandle, jint red, jint green,
                                                               jint blue, jboolean useDefault)
{
    toolkit(env, [&] { cell(itemHandle)->setData(Qt::BackgroundRole, brush(red, green, blue, useDefault)); });
}

JNIEXPORT void OS_NATIVE(QTableWidgetItem_nuv_setFont)(JNIEnv* env, jclass, jint itemHandle, jint fontHandle)
{
    toolkit(env, [&] { cell(itemHandle)->setData(Qt::FontRole, font(fontHandle)); });
}

} // extern "C"
