#ifndef ARVEL_QCAPTIONEDWIDGET_H
#define ARVEL_QCAPTIONEDWIDGET_H

#include <QFrame>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

// The frame of a captioned control: it shows the focus rectangle of a push button of its
// own geometry while the keyboard focus is anywhere inside it.
class QCaptionedWidget : public QFrame
{
    Q_OBJECT
public:
    QCaptionedWidget();

public slots:
    void focusChanged(QWidget* aOldWidget, QWidget* aNewWidget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool focusInside = false;
};

}} // namespace Java::Arvel

#endif
