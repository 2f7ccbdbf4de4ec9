#include "widgets/qoffsettimeedit.h"

#include <QtGlobal>
#include <stdexcept>

namespace Java { namespace Arvel {

namespace {
const QString PositiveFormat = QStringLiteral("hh:mm:ss");
const QString NegativeFormat = QStringLiteral("-hh:mm:ss");
}

QOffsetTimeEdit::QOffsetTimeEdit()
{
    setDisplayFormat(PositiveFormat);
    setTimeSpec(Qt::UTC);
    setDateTime(dummy());
    setTimeRange(QTime(0, 0, 0), QTime(23, 59, 59));
    // Qt 5's signal takes the time by value; the string form normalises to it
    if (!connect(this, "2timeChanged(const QTime&)", this, "1timeChanged(const QTime&)"))
        throw std::runtime_error("timeChanged could not be connected");
}

QDateTime QOffsetTimeEdit::dummy()
{
    return QDateTime(QDate::currentDate(), QTime(1, 1, 1, 0), Qt::UTC);
}

void QOffsetTimeEdit::getHMS(int& hours, int& minutes, int& seconds) const
{
    // truncation towards zero: every part of a negative offset is zero or negative
    hours = offset / 3600;
    minutes = (offset - hours * 3600) / 60;
    seconds = (offset % 3600) % 60;
}

void QOffsetTimeEdit::setOffset(int seconds)
{
    if (seconds > maximum) seconds = maximum;
    if (seconds < minimum) seconds = minimum;
    offset = seconds;
    stepBy(0);
}

void QOffsetTimeEdit::setOffset(int hours, int minutes, int seconds)
{
    // in 64 bits: a step past the hours of a large offset must not overflow
    setTotal(qint64(seconds) + qint64(minutes) * 60 + qint64(hours) * 3600);
}

void QOffsetTimeEdit::setTotal(qint64 total)
{
    if ((sign < 0 && total > 0) || (sign > 0 && total < 0)) total = -total;
    if (total > maximum) total = maximum;
    if (total < minimum) total = minimum;
    offset = int(total);
}

QAbstractSpinBox::StepEnabled QOffsetTimeEdit::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (offset < maximum) enabled |= StepUpEnabled;
    if (offset > minimum) enabled |= StepDownEnabled;
    return enabled;
}

void QOffsetTimeEdit::showSign()
{
    setDisplayFormat(sign < 0 ? NegativeFormat : PositiveFormat);
}

void QOffsetTimeEdit::stepBy(int steps)
{
    const int index = currentSectionIndex();
    int hours, minutes, seconds;
    getHMS(hours, minutes, seconds);
    // the stepped part in 64 bits: a large step of a large offset's part overflows an int
    qint64 h = hours, m = minutes, s = seconds;
    qint64 change = 0;
    switch (index) {
    case 0: h += steps; change = qint64(steps) * 3600; break;
    case 1: m += steps; change = qint64(steps) * 60; break;
    case 2: s += steps; change = steps; break;
    default: break;
    }

    const bool wasBlocked = blockSignals(true);
    const qint64 next = offset + change;
    const bool flipped = (sign < 0 && next >= 0) || (sign > 0 && next < 0);
    if (flipped) sign = -sign;

    if (steps != 0) {
        // Crossing zero, the new value is the old one moved by the step, with the new sign.
        // The magnitudes of the stepped parts would be wrong where the parts differ in sign:
        // an hour down from 00:30:00 would give -01:30:00 instead of -00:30:00.
        if (flipped) setTotal(qAbs(next));
        else setTotal(s + m * 60 + h * 3600);
    }
    QDateTimeEdit::stepBy(0);
    if (flipped) showSign();
    setCurrentSection(sectionAt(index));
    blockSignals(wasBlocked);

    if (steps != 0) {
        // Java hears one dateTimeChanged per step and reads the offset back
        updating = true;
        emit dateTimeChanged(dummy());
        updating = false;
    }
}

void QOffsetTimeEdit::timeChanged(const QTime& time)
{
    if (updating) return;
    setOffset(time.hour(), time.minute(), time.second());
    updating = true;
    setDateTime(dummy());
    updating = false;
}

QString QOffsetTimeEdit::textFromDateTime(const QDateTime&) const
{
    if (!isTextVisible()) return QString();
    int h, m, s;
    getHMS(h, m, s);
    h = qAbs(h);
    m = qAbs(m);
    s = qAbs(s);
    const QDate today = QDate::currentDate();
    if (h < 24) return QDateTimeEdit::textFromDateTime(QDateTime(today, QTime(h, m, s), Qt::UTC));
    // A day or more has no time of day: the hours are written out in full in front of the
    // minutes and seconds, "25:00:00" or "-100:30:00".
    QString text = QDateTimeEdit::textFromDateTime(QDateTime(today, QTime(0, m, s), Qt::UTC));
    const int at = displayFormat().startsWith(QLatin1Char('-')) ? 1 : 0;
    if (QStringView(text).mid(at, 2) == QLatin1String("00")) text.replace(at, 2, QString::number(h));
    return text;
}

}} // namespace Java::Arvel
