// Date, time and duration editors: plain QDateTimeEdits and the library's QNuvTimeEdit and
// QOffsetTimeEdit.

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"
#include "widgets/qoffsettimeedit.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Creates and drives date, time and duration editors for Java through handles. Calendar values
// cross as int arrays in the order year, month, day, hour, minute, second: the setters read them
// with readValues(), and dateTime returns the same layout. Editors made by QNuvTimeEdit's
// constructor native get their format from setUp(), while a plain QDateTimeEdit gets its format
// from a separate call. QOffsetTimeEdit exchanges single integers instead of arrays.
QDateTimeEdit* dateTimeEdit(jint handle) { return handles::get<QDateTimeEdit>(handle); }
QNuvTimeEdit* nuvTimeEdit(jint handle) { return handles::get<QNuvTimeEdit>(handle); }
QOffsetTimeEdit* offsetTimeEdit(jint handle) { return handles::get<QOffsetTimeEdit>(handle); }

// A value the editor cannot show without hanging Qt is an error; the editor keeps its value.
void refuseUnshowable(const QDateTimeEdit* editor, const QDateTime& value)
{
    if (value.isValid() && !qtcompat::timeEditorCanShow(editor, value))
        throw std::runtime_error("Qt's parser cannot read this date-time back in this zone");
}

// The numbers Java passes as the type of a new QNuvTimeEdit, so they must stay in step with the
// Java side.
enum EditorType { DateEditor = 1, TimeEditor = 2, DateTimeEditor = 3 };

// Applied once, right after construction. A type outside the enum changes nothing and leaves the
// editor as its constructor made it.
void setUp(QNuvTimeEdit* edit, int type)
{
    // The default locale at this moment: a later change of it does not alter the format of an
    // editor already set up.
    const QLocale locale;
    switch (type) {
    case DateEditor:
        edit->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
        // UTC has no daylight-saving gaps. In local time an hour skipped by the clock change does
        // not exist, and Qt could shift a value that falls into it.
        edit->setTimeSpec(Qt::UTC);
        break;
    case TimeEditor:
        // Covers the whole day to the second, in line with the natives here, which exchange no
        // milliseconds.
        edit->setTimeRange(QTime(0, 0, 0), QTime(23, 59, 59));
        edit->setDisplayFormat(locale.timeFormat(QLocale::LongFormat));
        break;
    case DateTimeEditor:
        edit->setDisplayFormat(locale.dateTimeFormat(QLocale::ShortFormat));
        edit->setTimeSpec(Qt::UTC);
        break;
    default:
        break;
    }
}

} // namespace

extern "C" {

// ---- QDateTimeEdit ----

JNIEXPORT jint OS_NATIVE(QDateTimeEdit_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        auto* edit = new QDateTimeEdit;
        edit->setTimeSpec(Qt::UTC);
        return handles::adopt(edit);
    });
}

JNIEXPORT void OS_NATIVE(QDateTimeEdit_setDisplayFormat)(JNIEnv* env, jclass, jint edit, jstring format)
{
    toolkit(env, [&] { dateTimeEdit(edit)->setDisplayFormat(JniUtils::JavaStringToQString(env, format)); });
}

JNIEXPORT jint OS_NATIVE(QDateTimeEdit_sectionCount)(JNIEnv* env, jclass, jint edit)
{
    return toolkit(env, [&] { return dateTimeEdit(edit)->sectionCount(); });
}

JNIEXPORT jint OS_NATIVE(QDateTimeEdit_currentSectionIndex)(JNIEnv* env, jclass, jint edit)
{
    return toolkit(env, [&] { return dateTimeEdit(edit)->currentSectionIndex(); });
}

JNIEXPORT void OS_NATIVE(QDateTimeEdit_setCalendarPopup)(JNIEnv* env, jclass, jint edit, jboolean popup)
{
    toolkit(env, [&] { dateTimeEdit(edit)->setCalendarPopup(popup != 0); });
}

JNIEXPORT jint OS_NATIVE(QDateTimeEdit_calendarWidget)(JNIEnv* env, jclass, jint edit)
{
    // none without a pop-up or for an editor that shows no date
    return toolkit(env, [&] { return handles::of(dateTimeEdit(edit)->calendarWidget()); });
}

JNIEXPORT void OS_NATIVE(QDateTimeEdit_nuv_setDateTime)(JNIEnv* env, jclass, jint edit, jintArray values)
{
    toolkit(env, [&] {
        QDateTimeEdit* target = dateTimeEdit(edit);
        jint v[6];
        if (!firstValues(env, values, v)) return;
        const QDate date(v[0], v[1], v[2]);
        const QTime time(v[3], v[4], v[5]);
        // Qt 5 would read an invalid time as midnight; like an invalid date it sets nothing.
        if (!date.isValid() || !time.isValid()) return;
        // Made in the editor's own Qt::TimeSpec, so that Qt takes the fields as Java gave them
        // rather than converting them into the editor's.
        const QDateTime value(date, time, target->timeSpec());
        refuseUnshowable(target, value);
        target->setDateTime(value);
    });
}

JNIEXPORT void OS_NATIVE(QDateTimeEdit_nuv_setDate)(JNIEnv* env, jclass, jint edit, jintArray values)
{
    toolkit(env, [&] {
        QDateTimeEdit* target = dateTimeEdit(edit);
        jint v[3];
        if (!firstValues(env, values, v)) return;
        const QDate date(v[0], v[1], v[2]);
        refuseUnshowable(target, QDateTime(date, target->time(), target->timeSpec()));
        target->setDate(date);
    });
}

JNIEXPORT void OS_NATIVE(QDateTimeEdit_nuv_setTime)(JNIEnv* env, jclass, jint edit, jintArray values)
{
    toolkit(env, [&] {
        QDateTimeEdit* target = dateTimeEdit(edit);
        jint v[3];
        if (!firstValues(env, values, v)) return;
        const QTime time(v[0], v[1], v[2]);
        refuseUnshowable(target, QDateTime(target->date(), time, target->timeSpec()));
        target->setTime(time);
    });
}

JNIEXPORT jintArray OS_NATIVE(QDateTimeEdit_nuv_dateTime)(JNIEnv* env, jclass, jint edit)
{
    return toolkit(env, [&] {
        const QDateTime value = dateTimeEdit(edit)->dateTime();
        const QDate date = value.date();
        const QTime time = value.time();
        const int values[6] = {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
        return JniUtils::NewJavaIntArray(env, values, 6);
    });
}

// ---- QNuvTimeEdit ----

JNIEXPORT jint OS_NATIVE(QNuvTimeEdit_nuv_new)(JNIEnv* env, jclass, jint type)
{
    return toolkit(env, [&] {
        application();
        auto* edit = new QNuvTimeEdit;
        jint handle = handles::adopt(edit);
        setUp(edit, type);
        return handle;
    });
}

JNIEXPORT void OS_NATIVE(QNuvTimeEdit_nuv_setTextVisible)(JNIEnv* env, jclass, jint edit, jboolean visible)
{
    toolkit(env, [&] { nuvTimeEdit(edit)->setTextVisible(visible != 0); });
}

JNIEXPORT jint OS_NATIVE(QNuvTimeEdit_textLength)(JNIEnv* env, jclass, jint edit)
{
    return toolkit(env, [&] { return nuvTimeEdit(edit)->textLength(); });
}

JNIEXPORT jint OS_NATIVE(QNuvTimeEdit_cursorPosition)(JNIEnv* env, jclass, jint edit)
{
    return toolkit(env, [&] { return nuvTimeEdit(edit)->cursorPosition(); });
}

JNIEXPORT jint OS_NATIVE(QNuvTimeEdit_editor)(JNIEnv* env, jclass, jint edit)
{
    return toolkit(env, [&] { return handles::of(nuvTimeEdit(edit)->editor()); });
}

// ---- QOffsetTimeEdit ----

JNIEXPORT jint OS_NATIVE(QOffsetTimeEdit_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QOffsetTimeEdit);
    });
}

JNIEXPORT jint OS_NATIVE(QOffsetTimeEdit_offset)(JNIEnv* env, jclass, jint edit)
{
    return toolkit(env, [&] { return offsetTimeEdit(edit)->getOffset(); });
}

JNIEXPORT void OS_NATIVE(QOffsetTimeEdit_setOffset)(JNIEnv* env, jclass, jint edit, jint seconds)
{
    toolkit(env, [&] { offsetTimeEdit(edit)->setOffset(seconds); });
}

JNIEXPORT void OS_NATIVE(QOffsetTimeEdit_setMinimum)(JNIEnv* env, jclass, jint edit, jint seconds)
{
    toolkit(env, [&] { offsetTimeEdit(edit)->setMinimum(seconds); });
}

JNIEXPORT void OS_NATIVE(QOffsetTimeEdit_setMaximum)(JNIEnv* env, jclass, jint edit, jint seconds)
{
    toolkit(env, [&] { offsetTimeEdit(edit)->setMaximum(seconds); });
}

} // extern "C"
