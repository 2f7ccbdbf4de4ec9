#ifndef ARVEL_QOFFSETTIMEEDIT_H
#define ARVEL_QOFFSETTIMEEDIT_H

#include "widgets/qnuvtimeedit.h"

namespace Java { namespace Arvel {

// An editor of a signed duration in seconds, shown as "hh:mm:ss" or "-hh:mm:ss". It keeps its
// own value and bounds; the date-time that Qt holds is a fixed dummy, used only for the
// keyboard and the display, and the text is made from the offset.
class QOffsetTimeEdit : public QNuvTimeEdit
{
    Q_OBJECT
public:
    QOffsetTimeEdit();

    void getHMS(int& hours, int& minutes, int& seconds) const;
    int getOffset() const { return offset; }
    // Clamped to the bounds; refreshes the display, and emits nothing.
    void setOffset(int seconds);
    // The magnitudes of a typed or stepped time, to which the current sign applies; clamped.
    void setOffset(int hours, int minutes, int seconds);
    // The bounds only: the value is clamped when it next changes.
    void setMinimum(int seconds) { minimum = seconds; }
    void setMaximum(int seconds) { maximum = seconds; }

    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

public slots:
    // The user edited the text: the time typed is the magnitude of the new offset.
    void timeChanged(const QTime& time);

protected:
    QString textFromDateTime(const QDateTime& dateTime) const override;

private:
    static QDateTime dummy();
    void setTotal(qint64 total);
    void showSign();

    int offset = 0;
    int sign = 1;
    bool updating = false;
    int minimum = 0;
    int maximum = 0;
};

}} // namespace Java::Arvel

#endif
