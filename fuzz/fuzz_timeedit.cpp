// Fuzzes the time editors' values as Java's arrays bring them: a date and a time of six ints
// into the date editor (set when both are valid, as the native does) and read back as six
// again; the library's own editors made as each of their types; the duration editor's
// seconds, limits and steps.

#include <QApplication>
#include <QDateTimeEdit>
#include <QLocale>

#include "fuzz/fuzz_common.h"
#include "widgets/qnuvtimeedit.h"
#include "widgets/qoffsettimeedit.h"

using namespace Java::Arvel;

namespace {
QDateTimeEdit* dates = nullptr;
QNuvTimeEdit* nuv = nullptr;
QOffsetTimeEdit* offsets = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt<QApplication>();
    dates = new QDateTimeEdit;
    dates->setTimeSpec(Qt::UTC);
    nuv = new QNuvTimeEdit;
    nuv->setTimeSpec(Qt::UTC);
    offsets = new QOffsetTimeEdit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    fuzzing::Input in(bytes, size);
    int v[6];
    for (int& x : v) x = in.int32();
    const QDate date(v[0], v[1], v[2]);
    const QTime time(v[3], v[4], v[5]);
    for (QDateTimeEdit* edit : {dates, static_cast<QDateTimeEdit*>(nuv)}) {
        if (date.isValid() && time.isValid()) {
            edit->setDateTime(QDateTime(date, time, edit->timeSpec()));
            const QDateTime back = edit->dateTime();
            const int out[6] = {back.date().year(), back.date().month(), back.date().day(),
                                back.time().hour(), back.time().minute(), back.time().second()};
            (void)out;
        }
        edit->setDate(QDate(v[0], v[1], v[2]));
        edit->setTime(QTime(v[3], v[4], v[5]));
        edit->sectionCount();
        edit->text();
    }
    const QLocale locale;
    switch (in.byte() % 3) {
    case 0: nuv->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat)); break;
    case 1: nuv->setDisplayFormat(locale.timeFormat(QLocale::LongFormat)); break;
    default: nuv->setDisplayFormat(locale.dateTimeFormat(QLocale::ShortFormat)); break;
    }
    nuv->setTextVisible(in.byte() & 1);
    nuv->textLength();
    nuv->cursorPosition();

    offsets->setMinimum(in.int32());
    offsets->setMaximum(in.int32());
    offsets->setOffset(in.int32());
    offsets->stepBy(in.int32());
    int h, m, s;
    offsets->getHMS(h, m, s);
    offsets->getOffset();
    offsets->text();
    return 0;
}
