#ifndef ARVEL_QTASKTIPBAR_H
#define ARVEL_QTASKTIPBAR_H

#include <QProgressBar>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

// The bar of the task-tip progress dialogs: the dialog's layout, not the bar, decides its size.
class QTaskTipBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit QTaskTipBar(QWidget* parent);
    QSize sizeHint() const override;
};

}} // namespace Java::Arvel

#endif
