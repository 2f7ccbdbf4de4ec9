// Test-only natives for the time-editor suites.

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLocale>

#include "org_vantor_nuv_test_TimeEditProbe.h"
#include "runtime/frame.h"
#include "widgets/qoffsettimeedit.h"

using namespace Java::Arvel;

// Drives date-time editors the way a user would, by steps, section choices and keys, and reads
// back their text, format and state. The editor natives resolve the handle on every call, mostly
// through edit(), and nothing is cached between calls. The state lives in the editor itself, so
// order matters: a step acts on the section that an earlier call made current. Two further natives
// need no editor and report the locale's formats and the local UTC offset as Qt computes them.
#define TIMEEDIT_PROBE(name) JNICALL Java_org_vantor_nuv_test_TimeEditProbe_##name

namespace {
QDateTimeEdit* edit(jint handle) { return handles::get<QDateTimeEdit>(handle); }
jstring string(JNIEnv* env, const QString& s) { return JniUtils::QStringToJavaString(env, s); }

// stepEnabled() is protected; a member pointer taken through a subclass may call it.
struct StepAccess : QAbstractSpinBox {
    // The pointer's type belongs to QAbstractSpinBox, so it applies to a box that is no
    // StepAccess. The call is still virtual, so the editor's own override answers.
    static StepEnabled of(const QAbstractSpinBox* box) { return (box->*(&StepAccess::stepEnabled))(); }
};
}

extern "C" {

JNIEXPORT jstring TIMEEDIT_PROBE(text)(JNIEnv* env, jclass, jint e)
{ return toolkit(env, [&] { return string(env, edit(e)->text()); }); }

JNIEXPORT jstring TIMEEDIT_PROBE(displayFormat)(JNIEnv* env, jclass, jint e)
{ return toolkit(env, [&] { return string(env, edit(e)->displayFormat()); }); }

JNIEXPORT jint TIMEEDIT_PROBE(timeSpec)(JNIEnv* env, jclass, jint e)
{ return toolkit(env, [&] { return int(edit(e)->timeSpec()); }); }

// The flags combine as bits: 1 for up, 2 for down, 3 for both, 0 for neither.
JNIEXPORT jint TIMEEDIT_PROBE(stepEnabled)(JNIEnv* env, jclass, jint e)
{ return toolkit(env, [&] { return int(StepAccess::of(edit(e))); }); }

// Steps change the current section, so call setCurrentSectionIndex first; negative steps go down.
JNIEXPORT void TIMEEDIT_PROBE(stepBy)(JNIEnv* env, jclass, jint e, jint steps)
{ toolkit(env, [&] { edit(e)->stepBy(steps); }); }

JNIEXPORT void TIMEEDIT_PROBE(setCurrentSectionIndex)(JNIEnv* env, jclass, jint e, jint index)
{ toolkit(env, [&] { edit(e)->setCurrentSectionIndex(index); }); }

JNIEXPORT void TIMEEDIT_PROBE(selectSection)(JNIEnv* env, jclass, jint e, jint index)
{
    toolkit(env, [&] {
        QDateTimeEdit* target = edit(e);
        target->setSelectedSection(target->sectionAt(index));
    });
}

JNIEXPORT jintArray TIMEEDIT_PROBE(hms)(JNIEnv* env, jclass, jint e)
{
    return toolkit(env, [&] {
        int v[3];
        // This needs a QOffsetTimeEdit, not just any date-time editor. The array has no initial
        // values; getHMS supplies all three.
        handles::get<QOffsetTimeEdit>(e)->getHMS(v[0], v[1], v[2]);
        return JniUtils::NewJavaIntArray(env, v, 3);
    });
}

JNIEXPORT void TIMEEDIT_PROBE(sendKey)(JNIEnv* env, jclass, jint w, jint key, jstring text)
{
    toolkit(env, [&] {
        QWidget* target = handles::get<QWidget>(w);
        const QString t = JniUtils::JavaStringToQString(env, text);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, t);
        // sendEvent delivers before it returns and does not take ownership, so events on the stack
        // are enough, and the press is fully handled before the release is made.
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, t);
        QCoreApplication::sendEvent(target, &release);
    });
}

JNIEXPORT jobjectArray TIMEEDIT_PROBE(localeFormats)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        const QLocale locale;
        // The order is short date, long time, short date-time. A default QLocale is the
        // application's default locale, so the result varies with the machine or a setDefault
        // call.
        const QStringList formats = {locale.dateFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::LongFormat),
                                     locale.dateTimeFormat(QLocale::ShortFormat)};
        return Java::Arvel::jniUtils()->NewJavaStringArray(env, formats);
    });
}

JNIEXPORT jint TIMEEDIT_PROBE(utcOffset)(JNIEnv* env, jclass, jintArray values)
{
    return toolkit(env, [&] {
        jint v[6];
        // The array must hold at least six ints: year, month, day, hour, minute, second.
        env->GetIntArrayRegion(values, 0, 6, v);
        // The offset is in seconds, positive east of Greenwich, and includes daylight saving on
        // that date: two hours ahead gives 7200.
        return QDateTime(QDate(v[0], v[1], v[2]), QTime(v[3], v[4], v[5]), Qt::LocalTime).offsetFromUtc();
    });
}

} // extern "C"
