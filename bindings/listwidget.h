#ifndef ARVEL_LISTWIDGET_H
#define ARVEL_LISTWIDGET_H

// The selection and focus steps that the list-widget natives share, exported with plain C
// names for native callers that hold the view itself (not a Java handle).

#include <QItemSelectionModel>

#include "runtime/exports.h"

class QAbstractItemView;

extern "C" {

// Selects rows first..last of column 0 with the command; rows outside the model select nothing.
ARVEL_EXPORT void doQListWidgetSelect(QAbstractItemView* view, int first, int last,
                                      QItemSelectionModel::SelectionFlags command);

// Makes the row the current one without touching the selection; a row outside the model
// leaves no current row.
ARVEL_EXPORT void doQListWidgetSetFocusIndex(QAbstractItemView* view, int row);

}

#endif
