#ifndef ARVEL_ROWBATCH_H
#define ARVEL_ROWBATCH_H

// Rows added one at a time as one change. Qt's views, selection models and accessibility
// hear of each inserted row otherwise, at many times the cost of inserting it; persistent
// indexes (selection, current and hidden rows) move with the rows either way, and the view
// lays the rows out again when the change ends.

#include <QAbstractItemModel>

namespace Java { namespace Arvel {

class RowBatch
{
public:
    explicit RowBatch(QAbstractItemModel* model) : model(model)
    {
        emit model->layoutAboutToBeChanged();
        wasBlocked = model->blockSignals(true);
    }
    ~RowBatch()
    {
        model->blockSignals(wasBlocked);
        emit model->layoutChanged();
    }
    RowBatch(const RowBatch&) = delete;
    RowBatch& operator=(const RowBatch&) = delete;

private:
    QAbstractItemModel* model;
    bool wasBlocked;
};

}} // namespace Java::Arvel

#endif
