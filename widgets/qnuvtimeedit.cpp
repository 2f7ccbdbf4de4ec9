#include "widgets/qnuvtimeedit.h"

#include <QLineEdit>

namespace Java { namespace Arvel {

QNuvTimeEdit::QNuvTimeEdit() : QDateTimeEdit(static_cast<QWidget*>(nullptr)) {}

void QNuvTimeEdit::setTextVisible(bool visible)
{
    if (textVisible == visible) return;
    textVisible = visible;
    // Setting the same value again makes Qt ask for the text anew; the value is unchanged,
    // so nothing is emitted.
    setDateTime(dateTime());
}

int QNuvTimeEdit::cursorPosition() const
{
    const QLineEdit* edit = editor();
    return edit ? edit->cursorPosition() : 0;
}

int QNuvTimeEdit::textLength() const
{
    const QLineEdit* edit = editor();
    return edit ? edit->text().length() : 0;
}

QString QNuvTimeEdit::textFromDateTime(const QDateTime& dateTime) const
{
    return textVisible ? QDateTimeEdit::textFromDateTime(dateTime) : QString();
}

}} // namespace Java::Arvel
