#ifndef ARVEL_QNUVTABWIDGET_H
#define ARVEL_QNUVTABWIDGET_H

#include <QSize>
#include <QTabWidget>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

// A tab widget that tells the size of its page area, before any page is there to ask.
class QNuvTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit QNuvTabWidget(QWidget* parent);
    QSize stackedWidgetSize() const;
};

}} // namespace Java::Arvel

#endif
