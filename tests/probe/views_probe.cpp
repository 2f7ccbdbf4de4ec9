// Test-only natives for the item-view suites: item widgets and Qt's own models as oracles,
// reads of model data and style metrics, selections and index lists, and view grabs.

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QItemDelegate>
#include <QItemSelection>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVarLengthArray>
#include <QElapsedTimer>

#include "org_vantor_nuv_test_ViewsProbe.h"
#include "runtime/frame.h"
#include "widgets/uniformviews.h"

using namespace Java::Arvel;

// Gives Java test suites small native functions that build Qt views, models, selections and index
// lists, ask them questions and time them. Objects cross the border as integer handles: a function
// turns its handle into a typed pointer with handles::get, works on it, and returns a plain value,
// a Java array or string, or another handle. Apart from the switch in measureEveryRow, each body
// runs as a lambda inside toolkit, whose result is the function's result. Selections and index
// lists are no QObjects and have no parent to delete them, so each needs its matching delete
// function.
#define VIEWS_PROBE(name) JNICALL Java_org_vantor_nuv_test_ViewsProbe_##name

namespace {
QString string(JNIEnv* env, jstring s) { return JniUtils::JavaStringToQString(env, s); }
QAbstractItemModel* model(jint h) { return handles::get<QAbstractItemModel>(h); }

// A value as "type:value": what the model answered, type and all.
QString describe(const QVariant& v)
{
    // Tested first because an invalid variant has no type name: in the default branch it would
    // come out as an empty string.
    if (!v.isValid()) return QStringLiteral("invalid");
    switch (v.userType()) {
    case QMetaType::Int: return QStringLiteral("int:%1").arg(v.toInt());
    case QMetaType::QString: return QStringLiteral("QString:") + v.toString();
    case QMetaType::QPixmap: {
        // Only the top left pixel stands for the content, so two pixmaps of one size that differ
        // elsewhere read the same. The mask drops alpha and the colour is padded to six hex
        // digits: a 16 by 16 pixmap starting with pure blue gives "QPixmap:16x16:0000ff".
        const QPixmap p = qvariant_cast<QPixmap>(v);
        return QStringLiteral("QPixmap:%1x%2:%3").arg(p.width()).arg(p.height())
            .arg(p.toImage().pixel(0, 0) & 0xffffff, 6, 16, QLatin1Char('0'));
    }
    // Other types answer with their name alone, so two different values of such a type cannot be
    // told apart.
    default: return QString::fromLatin1(v.typeName());
    }
}
}

extern "C" {

JNIEXPORT jint VIEWS_PROBE(newTableWidget)(JNIEnv* env, jclass, jint rows, jint columns)
{
    return toolkit(env, [&] {
        auto* table = new QTableWidget(rows, columns);
        // Each cell gets an item, which the table then owns: 2 rows and 3 columns make 6 items,
        // the last reading "cell 1,2 of a table".
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("cell %1,%2 of a table").arg(r).arg(c)));
        return handles::adopt(static_cast<QObject*>(table));
    });
}

JNIEXPORT jint VIEWS_PROBE(newTreeWidget)(JNIEnv* env, jclass, jint columns, jint topLevelItems)
{
    return toolkit(env, [&] {
        auto* tree = new QTreeWidget;
        tree->setColumnCount(columns);
        for (int i = 0; i < topLevelItems; ++i) {
            // Passing the tree as parent appends the item at the top level and gives the tree
            // ownership of it.
            auto* item = new QTreeWidgetItem(tree);
            for (int c = 0; c < columns; ++c)
                item->setText(c, QStringLiteral("tree item %1 in column %2, rather long").arg(i).arg(c));
            // The child has text in its first column only and stays out of sight until its parent
            // is expanded. With it, 3 top-level items make 6 items in all.
            new QTreeWidgetItem(item, QStringList(QStringLiteral("child")));
        }
        return handles::adopt(static_cast<QObject*>(tree));
    });
}

JNIEXPORT jint VIEWS_PROBE(newListWidget)(JNIEnv* env, jclass, jint rows)
{
    return toolkit(env, [&] {
        auto* list = new QListWidget;
        for (int i = 0; i < rows; ++i) list->addItem(QStringLiteral("item %1").arg(i));
        return handles::adopt(static_cast<QObject*>(list));
    });
}

JNIEXPORT jint VIEWS_PROBE(horizontalHeader)(JNIEnv* env, jclass, jint table)
{
    return toolkit(env, [&] {
        // The handle may name a table or a tree, so it is fetched as a plain QObject and the cast
        // decides. Anything that is not a QTableView is taken for a QTreeView, so no other kind of
        // view may be passed.
        QObject* o = handles::get<QObject>(table);
        if (auto* t = qobject_cast<QTableView*>(o)) return handles::of(t->horizontalHeader());
        return handles::of(handles::get<QTreeView>(table)->header());
    });
}

// Counts items, not cells: a selected row of three columns counts once.
JNIEXPORT jint VIEWS_PROBE(selectedItemCount)(JNIEnv* env, jclass, jint tree)
{ return toolkit(env, [&] { return handles::get<QTreeWidget>(tree)->selectedItems().size(); }); }

JNIEXPORT jint VIEWS_PROBE(newStandardModel)(JNIEnv* env, jclass, jobjectArray texts)
{
    return toolkit(env, [&] {
        auto* m = new QStandardItemModel;
        for (const QString& text : JniUtils::JavaStringArrayToQStringList(env, texts))
            m->appendRow(new QStandardItem(text));
        return handles::adopt(static_cast<QObject*>(m));
    });
}

JNIEXPORT jstring VIEWS_PROBE(data)(JNIEnv* env, jclass, jint m, jint row, jint column, jint role)
{
    return toolkit(env, [&] {
        QAbstractItemModel* target = model(m);
        // the index is made by the model's own hand, so that a column past the list's is valid
        struct Indexer : QAbstractItemModel {
            // createIndex is protected in QAbstractItemModel. Naming it through a derived class
            // passes the access check, and the resulting member pointer still works on a model of
            // any class. Indexer itself is never instantiated, so its pure virtual functions need
            // no bodies.
            static QModelIndex make(const QAbstractItemModel* m, int r, int c)
            {
                using Make = QModelIndex (QAbstractItemModel::*)(int, int, quintptr) const;
                // The cast picks the overload that takes an integer id from the one that takes a
                // pointer.
                return (m->*static_cast<Make>(&Indexer::createIndex))(r, c, 0);
            }
        };
        // A list model's index(0, 1) would be invalid and hide the column from data(). The index
        // made here keeps row 0 and column 1, so the model itself has to answer for a column it
        // does not have. No range check applies on that path.
        QModelIndex index = column == 0 ? target->index(row, 0) : Indexer::make(target, row, column);
        return JniUtils::QStringToJavaString(env, describe(target->data(index, role)));
    });
}

JNIEXPORT jint VIEWS_PROBE(flags)(JNIEnv* env, jclass, jint m, jint row)
{
    return toolkit(env, [&] {
        QAbstractItemModel* target = model(m);
        // A negative row asks for the flags of the invalid index, which stands for the model's
        // root.
        return jint(target->flags(row < 0 ? QModelIndex() : target->index(row, 0)));
    });
}

// Focus-frame margin, check indicator width and height, as the view's style answers them.
JNIEXPORT jintArray VIEWS_PROBE(styleMetrics)(JNIEnv* env, jclass, jint view)
{
    return toolkit(env, [&] {
        QWidget* w = handles::get<QWidget>(view);
        const int values[3] = {w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w),
                               w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w),
                               w->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w)};
        return JniUtils::NewJavaIntArray(env, values, 3);
    });
}

// Width and height of a text in the widget's font (or the font handle), lines split at line feeds.
JNIEXPORT jintArray VIEWS_PROBE(textSize)(JNIEnv* env, jclass, jint widget, jint font, jstring text)
{
    return toolkit(env, [&] {
        // A font handle of 0 means the widget's own font; with any other, the widget handle is not
        // looked up.
        const QFontMetricsF metrics(font ? *handles::get<QFont>(font) : handles::get<QWidget>(widget)->font());
        // Empty parts are kept: "a" followed by a line feed counts as two lines, and an empty text
        // as one line of width 0.
        const QStringList lines = string(env, text).split(QLatin1Char('\n'));
        qreal widest = 0;
        for (const QString& line : lines) widest = qMax(widest, metrics.horizontalAdvance(line));
        // The height is rounded once, after multiplying: three lines of 14.4 give 43, where
        // rounding each line first would give 42.
        const int values[2] = {qRound(widest), qRound(metrics.height() * lines.size())};
        return JniUtils::NewJavaIntArray(env, values, 2);
    });
}

JNIEXPORT jint VIEWS_PROBE(fontHeight)(JNIEnv* env, jclass, jint widget)
{ return toolkit(env, [&] { return QFontMetrics(handles::get<QWidget>(widget)->font()).height(); }); }

// A selection of rows, Java-owned, as a selection-changed signal would pass one.
JNIEXPORT jint VIEWS_PROBE(newSelection)(JNIEnv* env, jclass, jint m, jintArray rows)
{
    return toolkit(env, [&] {
        QAbstractItemModel* target = model(m);
        auto* selection = new QItemSelection;
        // The rows are only read, so JNI_ABORT releases the array without copying anything back to
        // Java.
        IntElements elements(env, rows, JNI_ABORT);
        for (int i = 0; i < elements.size(); ++i) {
            const QModelIndex index = target->index(elements.data()[i], 0);
            // Each row becomes a range of its own, so rows 2 and 3 give two ranges, not one. A row
            // outside the model gives an invalid index, which select ignores.
            selection->select(index, index);
        }
        return handles::adopt(selection);
    });
}

JNIEXPORT void VIEWS_PROBE(deleteSelection)(JNIEnv* env, jclass, jint selection)
{ toolkit(env, [&] { delete handles::take<QItemSelection>(selection); }); }

JNIEXPORT jint VIEWS_PROBE(newIndexList)(JNIEnv* env, jclass, jint m, jintArray rows)
{
    return toolkit(env, [&] {
        QAbstractItemModel* target = model(m);
        auto* list = new QModelIndexList;
        IntElements elements(env, rows, JNI_ABORT);
        // Unlike newSelection, this keeps an invalid index for a row outside the model, so
        // positions match the Java array. The indexes are not persistent: use the list before the
        // model's rows change.
        for (int i = 0; i < elements.size(); ++i) list->append(target->index(elements.data()[i], 0));
        return handles::adopt(list);
    });
}

JNIEXPORT void VIEWS_PROBE(deleteIndexList)(JNIEnv* env, jclass, jint list)
{ toolkit(env, [&] { delete handles::take<QModelIndexList>(list); }); }

// The delegate belongs to its parent, which deletes it.
JNIEXPORT jint VIEWS_PROBE(newItemDelegate)(JNIEnv* env, jclass, jint parent)
{ return toolkit(env, [&] { return handles::of(new QItemDelegate(handles::get<QObject>(parent))); }); }

JNIEXPORT jint VIEWS_PROBE(handleCount)(JNIEnv* env, jclass)
{ return toolkit(env, [&] { return handles::table().liveCount(); }); }

// The widget as painted now: width, height, then its pixels row by row (RGB, no alpha).
JNIEXPORT jintArray VIEWS_PROBE(grab)(JNIEnv* env, jclass, jint widget)
{
    return toolkit(env, [&] {
        QWidget* w = handles::get<QWidget>(widget);
        // One fixed format makes the pixel values comparable whatever format the platform's
        // pixmaps have. The size is in device pixels, so at a device pixel ratio of 2 it is twice
        // the widget's own.
        const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Two leading slots hold the size: a 3 by 2 image needs 8 values, and its pixel at x 1, y
        // 1 lands at index 2 + 1 * 3 + 1 = 6.
        QVector<int> values(2 + image.width() * image.height());
        values[0] = image.width();
        values[1] = image.height();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) values[2 + y * image.width() + x] = int(image.pixel(x, y) & 0xffffff);
        return JniUtils::NewJavaIntArray(env, values.constData(), values.size());
    });
}

JNIEXPORT jint VIEWS_PROBE(modelOf)(JNIEnv* env, jclass, jint view)
{ return toolkit(env, [&] { return handles::of(handles::get<QAbstractItemView>(view)->model()); }); }

JNIEXPORT jint VIEWS_PROBE(viewport)(JNIEnv* env, jclass, jint view)
{ return toolkit(env, [&] { return handles::of(handles::get<QAbstractItemView>(view)->viewport()); }); }

JNIEXPORT void VIEWS_PROBE(measureEveryRow)(JNIEnv*, jclass, jboolean on)
{
    // The switch belongs to RowShapes, not to one view, so a suite that turns it on should turn it
    // off again.
    RowShapes::setMeasuringEveryRow(on);
}

JNIEXPORT jboolean VIEWS_PROBE(measuresOneRow)(JNIEnv* env, jclass, jint view)
{
    return toolkit(env, [&] {
        QAbstractItemView* v = handles::get<QAbstractItemView>(view);
        // Lists and trees have separate overloads, hence the cast; whatever is not a QListView
        // must be a QTreeView.
        if (auto* list = qobject_cast<QListView*>(v)) return measuresOneRow(list);
        return measuresOneRow(handles::get<QTreeView>(view));
    });
}

JNIEXPORT void VIEWS_PROBE(layOut)(JNIEnv* env, jclass, jint view)
{
    // Lays the items out at once instead of waiting for the view's own delayed layout.
    toolkit(env, [&] { handles::get<QAbstractItemView>(view)->doItemsLayout(); });
}

JNIEXPORT void VIEWS_PROBE(setLayoutDirection)(JNIEnv* env, jclass, jint widget, jboolean rightToLeft)
{
    toolkit(env, [&] {
        handles::get<QWidget>(widget)->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    });
}

// ---- for the benchmarks: times of Qt's own view machinery, in nanoseconds ----

JNIEXPORT jlong VIEWS_PROBE(timeData)(JNIEnv* env, jclass, jint m, jint role, jint rounds)
{
    return toolkit(env, [&] {
        QAbstractItemModel* target = model(m);
        const int rows = target->rowCount();
        QVector<QModelIndex> indexes(rows);
        // The indexes are made before the timer starts, so that the time covers the data() calls
        // and not index().
        for (int r = 0; r < rows; ++r) indexes[r] = target->index(r, 0);
        // Being volatile, the sum has to be written after each call, so the compiler cannot drop
        // the results as unused.
        static volatile int valid = 0;
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < rounds; ++round)
            for (const QModelIndex& index : indexes) valid += target->data(index, role).isValid();
        // This is the total for rows times rounds calls; the caller divides for a time per call.
        return jlong(timer.nsecsElapsed());
    });
}

// The view's first layout: a size hint of every row.
JNIEXPORT jlong VIEWS_PROBE(timeLayout)(JNIEnv* env, jclass, jint view)
{
    return toolkit(env, [&] {
        QAbstractItemView* v = handles::get<QAbstractItemView>(view);
        QElapsedTimer timer;
        timer.start();
        // This measures a first layout only if the view has not been laid out before.
        v->doItemsLayout();
        return jlong(timer.nsecsElapsed());
    });
}

// Every row painted by the view's delegate, each in a row-sized image, with the view's options.
JNIEXPORT jlong VIEWS_PROBE(timePaintRows)(JNIEnv* env, jclass, jint view)
{
    return toolkit(env, [&] {
        QListView* v = handles::get<QListView>(view);
        // what the view's own options hold for its rows
        QStyleOptionViewItem option;
        // initFrom takes state, palette, direction and font metrics from the widget but not the
        // item option's font, which is therefore set separately.
        option.initFrom(v);
        option.font = v->font();
        option.decorationSize = v->iconSize();
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.features = v->wordWrap() ? QStyleOptionViewItem::WrapText : QStyleOptionViewItem::None;
        const QAbstractItemModel* m = v->model();
        // All rows are painted over each other on this one canvas, so no allocation of it falls
        // into the timed loop. The viewport needs a width above 0, or there is no image to paint
        // on; anything below 200 pixels is clipped.
        QImage canvas(v->viewport()->width(), 200, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        QElapsedTimer timer;
        timer.start();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex index = m->index(r, 0);
            // Only the size of the row's rectangle is used: a row 18 pixels high at y 800 is
            // painted at y 0, on the canvas whatever its place in the view. The lookup runs inside
            // the timed loop and counts towards the result.
            option.rect = QRect(QPoint(0, 0), v->visualRect(index).size());
            v->itemDelegate()->paint(&painter, option, index);
        }
        return jlong(timer.nsecsElapsed());
    });
}

// The view does not take ownership of the delegate, so the delegate must outlive its use there;
// the parent given to newItemDelegate decides how long it lives.
JNIEXPORT void VIEWS_PROBE(setItemDelegate)(JNIEnv* env, jclass, jint view, jint delegate)
{ toolkit(env, [&] { handles::get<QAbstractItemView>(view)->setItemDelegate(handles::get<QAbstractItemDelegate>(delegate)); }); }

} // extern "C"
