#ifndef ARVEL_UNIFORMVIEWS_H
#define ARVEL_UNIFORMVIEWS_H

// The list and tree views the library makes. Qt measures every row of a view before it shows
// one, unless told that the rows are alike (QListView's uniform item sizes, QTreeView's
// uniform row heights); then it measures one. These views tell it exactly while that gives
// the sizes, scroll ranges and item rectangles that measuring every row gives, and stop
// telling it the moment a row, the view's settings or its width break that.

#include <QEvent>
#include <QListView>
#include <QListWidget>
#include <QTreeWidget>

#include "widgets/rowshapes.h"

namespace Java { namespace Arvel {

// Whether Qt may measure one row of the view for all: true when that gives the same layout.
bool rowsMeasureAlike(const QListView* view, const RowShapes& shapes);
bool rowsMeasureAlike(const QTreeView* view, const RowShapes& shapes);
bool measuresOneRow(const QListView* view);
bool measuresOneRow(const QTreeView* view);
void setMeasuresOneRow(QListView* view, bool one);
void setMeasuresOneRow(QTreeView* view, bool one);

template<class View> class UniformView : public View
{
public:
    UniformView() : everyRow(RowShapes::measuringEveryRow()) {}

    virtual const RowShapes& rowShapes() const = 0;

    // Tells Qt what holds now. A change comes after the view saw the rows, so it is laid
    // out again: as measuring every row lays it out, from the start.
    void choose()
    {
        const bool one = !everyRow && rowsMeasureAlike(this, rowShapes());
        if (one == measuresOneRow(this)) return;
        setMeasuresOneRow(this, one);
        this->scheduleDelayedItemsLayout();
    }

    void doItemsLayout() override
    {
        choose();
        View::doItemsLayout();
    }

protected:
    bool viewportEvent(QEvent* event) override
    {
        const bool handled = View::viewportEvent(event);
        // Qt does not lay a list out again when it narrows: a view that leaves the one-row
        // path here would keep the one row's width in its scroll range.
        if (event->type() == QEvent::Resize) choose();
        return handled;
    }

private:
    const bool everyRow;
};

// An item widget: it learns its rows from its model's signals, whoever changed them.
template<class View> class ItemWidget : public UniformView<View>
{
public:
    ItemWidget()
    {
        QAbstractItemModel* model = this->model();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context,
                         [this](const QModelIndex& parent, int first, int last) { scan(parent, first, last); });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             if (topLeft.column() == 0) scan(topLeft.parent(), topLeft.row(), bottomRight.row());
                         });
        QObject::connect(model, &QAbstractItemModel::modelReset, &context, [this] { emptied(); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context, [this] { emptied(); });
    }

    const RowShapes& rowShapes() const override { return shapes; }

    // Qt's index of one of the view's items. A tree remembers the row it finds for the item,
    // which is where each change of the item is announced from.
    template<class Item> QModelIndex indexOfItem(const Item* item) const { return this->indexFromItem(item); }

    // A row added while the model's signals are held back: its text and whether it has an
    // icon, font or size of its own.
    void learnRow(const QString& text, bool ownSize) { learnRow(RowShapes::plainLength(text), ownSize); }
    void learnRow(int plainLength, bool ownSize)
    {
        const RowShapes before = shapes;
        shapes.scanRow(plainLength, ownSize, false);
        if (shapes != before) this->choose();
    }

private:
    // Most rows change nothing that the choice reads: only those that do ask again.
    void scan(const QModelIndex& parent, int first, int last)
    {
        const RowShapes before = shapes;
        shapes.scan(this->model(), parent, first, last);
        if (shapes != before) this->choose();
    }

    void emptied()
    {
        if (this->model()->rowCount() == 0) shapes.reset();
    }

    RowShapes shapes;
    QObject context;   // ends the connections before the widget's model goes
};

using ListWidget = ItemWidget<QListWidget>;
using TreeWidget = ItemWidget<QTreeWidget>;

// The view of a library list model, which knows its rows itself.
class ListView : public UniformView<QListView>
{
public:
    const RowShapes& rowShapes() const override;
};


}} // namespace Java::Arvel

#endif
