#ifndef ARVEL_QTASKTIPBAR_H
#define ARVEL_QTASKTIPBAR_H

#include <QProgressBar>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

// The bar of the toolkit's progress dialogs: it asks for no room of its own.
class ARVEL_EXPORT QTaskTipBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit QTaskTipBar(QWidget* parent);
    QSize sizeHint() const override;
};

}} // namespace Java::Arvel

#endif
