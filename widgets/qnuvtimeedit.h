#ifndef ARVEL_QNUVTIMEEDIT_H
#define ARVEL_QNUVTIMEEDIT_H

#include <QDateTimeEdit>

#include "runtime/handles.h"

class QLineEdit;

namespace Java { namespace Arvel {

// A date-time editor whose text can be hidden and whose line edit Java can reach.
class QNuvTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    QNuvTimeEdit();

    // Hiding or showing the text shows it at once, with the value kept.
    void setTextVisible(bool visible);
    bool isTextVisible() const { return textVisible; }

    QLineEdit* editor() const { return lineEdit(); }
    int cursorPosition() const;
    int textLength() const;

protected:
    QString textFromDateTime(const QDateTime& dateTime) const override;

private:
    bool textVisible = true;
};

}} // namespace Java::Arvel

#endif
