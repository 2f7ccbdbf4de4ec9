#include "widgets/qnuvtabwidget.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace Java { namespace Arvel {

QNuvTabWidget::QNuvTabWidget(QWidget* parent) : QTabWidget(parent) {}

QSize QNuvTabWidget::stackedWidgetSize() const
{
    // the rectangle QTabWidget gives its page stack
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
}

}} // namespace Java::Arvel
