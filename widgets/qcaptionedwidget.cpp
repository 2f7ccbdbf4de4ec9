/*
 * Follows the application-wide focusChanged signal to remember whether the focus is inside the
 * widget, and paints a focus rectangle over the frame while it is.
 */
#include "widgets/qcaptionedwidget.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace Java { namespace Arvel {

QCaptionedWidget::QCaptionedWidget() : QFrame(nullptr, Qt::WindowFlags())
{
    connect(qApp, SIGNAL(focusChanged( QWidget*, QWidget* )), this, SLOT(focusChanged( QWidget*, QWidget* )));
}

void QCaptionedWidget::focusChanged(QWidget* aOldWidget, QWidget* aNewWidget)
{
    // Either widget may be null, when focus comes from or goes to nowhere in the application;
    // isAncestorOf then gives false.
    const bool had = isAncestorOf(aOldWidget);
    const bool has = isAncestorOf(aNewWidget);
    focusInside = has;
    // focus moving between two of its own widgets changes nothing here
    if (had != has) update();
}

void QCaptionedWidget::paintEvent(QPaintEvent* event)
{
    // The frame is painted first so that the focus rectangle lies on top.
    QFrame::paintEvent(event);
    QPainter painter(this);
    QStyle* style = this->style();
    if (!focusInside) return;
    QStyleOptionButton button;
    button.initFrom(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}} // namespace Java::Arvel
