// Test-only natives of the list, table and tree suites and benchmarks: reads of what Qt holds,
// edits made the way Qt makes them, and the same work done in C++ for the baselines.

#include <QElapsedTimer>
#include <QIcon>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTreeWidget>
#include <memory>

#include "org_vantor_nuv_test_ItemsProbe.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;

// Lets Java compare what the bindings did with what Qt holds in its item views. Handles are
// resolved inside toolkit(), then small helpers reduce the Qt value to ints or a string, so table
// and tree items report brushes, fonts and icons in the same form. Points are returned in screen
// coordinates, ready for simulated mouse input. The natives at the end do bulk work directly in
// C++ and return the time; what their clock includes differs from one to the next.
#define ITEMS_PROBE(name) JNICALL Java_org_vantor_nuv_test_ItemsProbe_##name

namespace {

// Lists, tables and trees share this base class, so natives using it accept a handle of any of the
// three.
QAbstractItemView* view(jint handle) { return handles::get<QAbstractItemView>(handle); }

// The list's storage lives until the call ends, which is long enough for the Java array to be made
// from it.
jintArray ints(JNIEnv* env, std::initializer_list<int> values)
{
    return JniUtils::NewJavaIntArray(env, values.begin(), int(values.size()));
}

// The rectangle must be in viewport coordinates, as visualRect() gives it. Mapping through the
// view itself would be off by its frame and headers.
jintArray globalCenter(JNIEnv* env, const QAbstractItemView* v, const QRect& r)
{
    const QPoint p = v->viewport()->mapToGlobal(r.center());
    return ints(env, {p.x(), p.y()});
}

// Style and colour of a brush role; null when the role holds nothing.
jintArray brushOf(JNIEnv* env, const QVariant& value)
{
    if (!value.isValid()) return nullptr;
    const QBrush b = value.value<QBrush>();
    // The mask removes the alpha byte: opaque red, 0xffff0000, is reported as 0xff0000.
    return ints(env, {int(b.style()), int(b.color().rgb() & 0xffffff)});
}

QVariant tableData(jint item, jint role) { return handles::get<QTableWidgetItem>(item)->data(role); }
// Reads column 0, so the tree natives built on it tell nothing about further columns.
QVariant treeData(jint item, jint role) { return handles::get<QTreeWidgetItem>(item)->data(0, role); }

jstring fontString(JNIEnv* env, const QVariant& value)
{
    if (!value.isValid()) return nullptr;
    return JniUtils::QStringToJavaString(env, qtcompat::fontString(value.value<QFont>()));
}

// Returns -1 for a missing icon. The mask keeps real colours between 0 and 0xffffff, so they
// cannot be mistaken for that.
jint iconColour(const QVariant& value)
{
    const QIcon icon = value.value<QIcon>();
    if (icon.isNull()) return -1;
    // One pixel stands for the whole icon, so this suits icons of a single colour. The icon must
    // yield an image of at least 9 by 9 pixels for (8, 8) to lie inside it.
    return jint(icon.pixmap(16, 16).toImage().pixel(8, 8) & 0xffffff);
}

} // namespace

extern "C" {

JNIEXPORT jintArray ITEMS_PROBE(viewportSize)(JNIEnv* env, jclass, jint v)
{ return toolkit(env, [&] { return ints(env, {view(v)->viewport()->width(), view(v)->viewport()->height()}); }); }

JNIEXPORT jintArray ITEMS_PROBE(rowCenterOnScreen)(JNIEnv* env, jclass, jint v, jint row)
{
    return toolkit(env, [&] {
        QAbstractItemView* w = view(v);
        // Uses column 0 under the root: the first cell of a table row, or a top-level item of a
        // tree. The point lies in the visible area only if the row is scrolled into view.
        return globalCenter(env, w, w->visualRect(w->model()->index(row, 0)));
    });
}

// Where the delegate draws a tree item's check box, on the screen.
JNIEXPORT jintArray ITEMS_PROBE(checkBoxOnScreen)(JNIEnv* env, jclass, jint tree, jint item)
{
    return toolkit(env, [&] {
        QTreeWidget* t = handles::get<QTreeWidget>(tree);
        QTreeWidgetItem* i = handles::get<QTreeWidgetItem>(item);
        QStyleOptionViewItem option;
        // Must come first: initFrom() fills in the viewport's own rectangle and font metrics,
        // which the lines below replace with those of the item.
        option.initFrom(t->viewport());
        option.rect = t->visualItemRect(i);
        // The style reserves room according to these flags; without the check indicator flag it
        // would have no box to place.
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = i->text(0);
        option.checkState = i->checkState(0);
        option.font = t->font();
        option.fontMetrics = QFontMetrics(option.font);
        // A view whose icon size was never set reports an invalid size, hence the fallback.
        option.decorationSize = t->iconSize().isValid() ? t->iconSize() : QSize(16, 16);
        // The result is in the same coordinates as option.rect, those of the viewport, as
        // globalCenter expects.
        const QRect check = t->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, t);
        return globalCenter(env, t, check);
    });
}

// The colour of a view's viewport at a point, and the colour the palette paints cells with.
JNIEXPORT jint ITEMS_PROBE(viewportPixel)(JNIEnv* env, jclass, jint v, jint x, jint y)
{ return toolkit(env, [&] { return jint(view(v)->viewport()->grab().toImage().pixel(x, y) & 0xffffff); }); }

JNIEXPORT jint ITEMS_PROBE(baseColour)(JNIEnv* env, jclass, jint v)
{ return toolkit(env, [&] { return jint(view(v)->palette().color(QPalette::Base).rgb() & 0xffffff); }); }

JNIEXPORT jboolean ITEMS_PROBE(wordWrap)(JNIEnv* env, jclass, jint v)
{ return toolkit(env, [&] { return handles::get<QTableView>(v)->wordWrap(); }); }

JNIEXPORT jint ITEMS_PROBE(listRowIconColour)(JNIEnv* env, jclass, jint list, jint row)
{
    return toolkit(env, [&] {
        QListWidgetItem* item = handles::get<QListWidget>(list)->item(row);
        // Three outcomes stay apart: -2 for no item in that row, -1 for an item without an icon,
        // otherwise the colour.
        return item ? iconColour(item->data(Qt::DecorationRole)) : -2;
    });
}

// Text of a list row by the handle a signal gave for it.
JNIEXPORT jstring ITEMS_PROBE(listItemText)(JNIEnv* env, jclass, jint item)
{ return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, handles::get<QListWidgetItem>(item)->text()); }); }

// Role is a Qt item role number whose value is a brush, such as that of the background or the
// foreground.
JNIEXPORT jintArray ITEMS_PROBE(tableItemBrush)(JNIEnv* env, jclass, jint item, jint role)
{ return toolkit(env, [&] { return brushOf(env, tableData(item, role)); }); }

JNIEXPORT jintArray ITEMS_PROBE(treeItemBrush)(JNIEnv* env, jclass, jint item, jint role)
{ return toolkit(env, [&] { return brushOf(env, treeData(item, role)); }); }

JNIEXPORT jstring ITEMS_PROBE(tableItemFont)(JNIEnv* env, jclass, jint item)
{ return toolkit(env, [&] { return fontString(env, tableData(item, Qt::FontRole)); }); }

JNIEXPORT jstring ITEMS_PROBE(treeItemFont)(JNIEnv* env, jclass, jint item)
{ return toolkit(env, [&] { return fontString(env, treeData(item, Qt::FontRole)); }); }

JNIEXPORT jstring ITEMS_PROBE(defaultFont)(JNIEnv* env, jclass)
{ return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, qtcompat::fontString(QFont())); }); }

JNIEXPORT jint ITEMS_PROBE(tableItemIconColour)(JNIEnv* env, jclass, jint item)
{ return toolkit(env, [&] { return iconColour(tableData(item, Qt::DecorationRole)); }); }

JNIEXPORT jint ITEMS_PROBE(treeItemIconColour)(JNIEnv* env, jclass, jint item)
{ return toolkit(env, [&] { return iconColour(treeData(item, Qt::DecorationRole)); }); }

JNIEXPORT jstring ITEMS_PROBE(treeItemText)(JNIEnv* env, jclass, jint item)
{ return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, handles::get<QTreeWidgetItem>(item)->text(0)); }); }

// The pointer is null for a column that never got a header item, even though the header shows a
// number there; headerText reads that number.
JNIEXPORT jint ITEMS_PROBE(horizontalHeaderItem)(JNIEnv* env, jclass, jint table, jint column)
{ return toolkit(env, [&] { return handles::of(handles::get<QTableWidget>(table)->horizontalHeaderItem(column)); }); }

JNIEXPORT jstring ITEMS_PROBE(headerText)(JNIEnv* env, jclass, jint table, jint column)
{
    return toolkit(env, [&] {
        // Asks the model, not the header item, so it also works without one: column 2 then reads
        // as "3".
        const QVariant text = handles::get<QTableWidget>(table)->model()->headerData(column, Qt::Horizontal);
        return JniUtils::QStringToJavaString(env, text.toString());
    });
}

// A cell that was never filled has no item and gives a null pointer; after editCell it has one.
JNIEXPORT jint ITEMS_PROBE(cell)(JNIEnv* env, jclass, jint table, jint row, jint column)
{ return toolkit(env, [&] { return handles::of(handles::get<QTableWidget>(table)->item(row, column)); }); }

// What an edit in a cell does: the model's setData, which makes an item where there is none.
JNIEXPORT void ITEMS_PROBE(editCell)(JNIEnv* env, jclass, jint table, jint row, jint column, jstring text)
{
    toolkit(env, [&] {
        QAbstractItemModel* model = handles::get<QTableWidget>(table)->model();
        model->setData(model->index(row, column), JniUtils::JavaStringToQString(env, text));
    });
}

JNIEXPORT jint ITEMS_PROBE(topLevelItem)(JNIEnv* env, jclass, jint tree, jint index)
{ return toolkit(env, [&] { return handles::of(handles::get<QTreeWidget>(tree)->topLevelItem(index)); }); }

JNIEXPORT jint ITEMS_PROBE(childCount)(JNIEnv* env, jclass, jint item)
{ return toolkit(env, [&] { return handles::get<QTreeWidgetItem>(item)->childCount(); }); }

// An item that is not in a tree has a null tree widget.
JNIEXPORT jint ITEMS_PROBE(treeOf)(JNIEnv* env, jclass, jint item)
{ return toolkit(env, [&] { return handles::of(handles::get<QTreeWidgetItem>(item)->treeWidget()); }); }

// ---- the same work in C++ (benchmark baselines); each returns the nanoseconds it took ----

JNIEXPORT jlong ITEMS_PROBE(qtAddTopLevelItems)(JNIEnv* env, jclass, jint tree, jint count)
{
    return toolkit(env, [&] {
        QTreeWidget* t = handles::get<QTreeWidget>(tree);
        QElapsedTimer clock;
        // Started before the items are made, so the time covers both creating and inserting them.
        clock.start();
        QList<QTreeWidgetItem*> items;
        items.reserve(count);
        for (int i = 0; i < count; ++i) items.append(new QTreeWidgetItem);
        // One call inserts the whole list, and the tree owns the items from here on.
        t->addTopLevelItems(items);
        return jlong(clock.nsecsElapsed());
    });
}

// A tree of count plain items made in C++, and the time its clear() takes.
JNIEXPORT jlong ITEMS_PROBE(qtClearTree)(JNIEnv* env, jclass, jint count)
{
    return toolkit(env, [&] {
        auto t = std::make_unique<QTreeWidget>();
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < count; ++i) items.append(new QTreeWidgetItem);
        t->addTopLevelItems(items);
        // Started only after the tree is filled, so just the removal is timed; the tree itself is
        // destroyed after the time is read.
        QElapsedTimer clock;
        clock.start();
        t->clear();
        return jlong(clock.nsecsElapsed());
    });
}

JNIEXPORT jlong ITEMS_PROBE(qtFillTable)(JNIEnv* env, jclass, jint table, jstring text)
{
    return toolkit(env, [&] {
        QTableWidget* t = handles::get<QTableWidget>(table);
        // Converted before the clock starts, so the JNI string work is not measured.
        const QString s = JniUtils::JavaStringToQString(env, text);
        QElapsedTimer clock;
        clock.start();
        // The table must already have its rows and columns; with none of either, the loops make no
        // item.
        for (int row = 0; row < t->rowCount(); ++row)
            for (int column = 0; column < t->columnCount(); ++column) {
                QTableWidgetItem* item = new QTableWidgetItem;
                // The item is placed first and gets its text afterwards, so each setText also
                // makes the table report a change. The table owns the item and deletes the one it
                // replaces.
                t->setItem(row, column, item);
                item->setText(s);
            }
        return jlong(clock.nsecsElapsed());
    });
}

} // extern "C"
