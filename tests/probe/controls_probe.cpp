// Test-only natives for the control suites.

#include <QComboBox>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVector>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "org_vantor_nuv_test_ControlsProbe.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

#define CONTROLS_PROBE(name) JNICALL Java_org_vantor_nuv_test_ControlsProbe_##name
// JNI writes an underscore inside a Java name as _1, so QSlider_1value is the method
// QSlider_value. The macro names the exported function itself, which lets the probe call it
// without going through Java.
#define OS_CALL(name) Java_org_vantor_nuv_internal_qt_OS_##name

extern "C" {

// Calls twelve getters with one handle, whatever kind of widget it stands for, and returns
// thirteen numbers: the results in call order, then how many of the calls left a Java exception
// pending.
JNIEXPORT jintArray CONTROLS_PROBE(minusOneGetters)(JNIEnv* env, jclass cls, jint h)
{
    QVector<jint> values;
    int exceptions = 0;
    auto record = [&](jint value) {
        values.append(value);
        // The exception is cleared after each call, because most JNI functions, NewStringUTF below
        // among them, must not run while one is pending. It also keeps one failure from being
        // counted again for the next getter.
        if (env->ExceptionCheck()) { ++exceptions; env->ExceptionClear(); }
    };
    record(OS_CALL(QAbstractSlider_1value)(env, cls, h));
    record(OS_CALL(QAbstractSlider_1minimum)(env, cls, h));
    record(OS_CALL(QAbstractSlider_1maximum)(env, cls, h));
    record(OS_CALL(QAbstractSlider_1singleStep)(env, cls, h));
    record(OS_CALL(QAbstractSlider_1pageStep)(env, cls, h));
    record(OS_CALL(QSlider_1value)(env, cls, h));
    record(OS_CALL(QSlider_1minimum)(env, cls, h));
    record(OS_CALL(QSlider_1maximum)(env, cls, h));
    record(OS_CALL(QSlider_1singleStep)(env, cls, h));
    record(OS_CALL(QSlider_1pageStep)(env, cls, h));
    record(OS_CALL(QComboBox_1currentIndex)(env, cls, h));
    jstring text = env->NewStringUTF("x");
    record(OS_CALL(QComboBox_1findText)(env, cls, h, text));
    env->DeleteLocalRef(text);
    values.append(exceptions);
    jintArray result = env->NewIntArray(values.size());
    env->SetIntArrayRegion(result, 0, values.size(), values.constData());
    return result;
}

// Asking for the pixmap by value gives a null pixmap when none is set, so there is no pointer to
// check first.
JNIEXPORT jboolean CONTROLS_PROBE(labelHasPixmap)(JNIEnv* env, jclass, jint label)
{ return toolkit(env, [&] { return !handles::get<QLabel>(label)->pixmap(Qt::ReturnByValue).isNull(); }); }

JNIEXPORT jint CONTROLS_PROBE(labelBuddy)(JNIEnv* env, jclass, jint label)
{ return toolkit(env, [&] { return handles::of(handles::get<QLabel>(label)->buddy()); }); }

JNIEXPORT jboolean CONTROLS_PROBE(buttonHasIcon)(JNIEnv* env, jclass, jint button)
{ return toolkit(env, [&] { return !handles::get<QAbstractButton>(button)->icon().isNull(); }); }

// Packs both sides into one int, width in the upper 16 bits: 24 by 16 becomes 1572880. The height
// must stay below 65536 or it would run into the width.
JNIEXPORT jint CONTROLS_PROBE(buttonIconSize)(JNIEnv* env, jclass, jint button)
{
    return toolkit(env, [&] {
        const QSize size = handles::get<QAbstractButton>(button)->iconSize();
        return size.width() << 16 | size.height();
    });
}

// The scroll bar has no parent, so no other widget will delete it, and the returned handle is the
// caller's way to reach it.
JNIEXPORT jint CONTROLS_PROBE(newScrollBar)(JNIEnv* env, jclass)
{ return toolkit(env, [&] { return handles::adopt(new QScrollBar); }); }

JNIEXPORT jstring CONTROLS_PROBE(currentText)(JNIEnv* env, jclass, jint combo)
{ return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, handles::get<QComboBox>(combo)->currentText()); }); }

// The last argument is a length and not an end position: 2 and 3 select the characters at 2, 3 and
// 4.
JNIEXPORT void CONTROLS_PROBE(lineEditSelect)(JNIEnv* env, jclass, jint edit, jint start, jint length)
{ toolkit(env, [&] { handles::get<QLineEdit>(edit)->setSelection(start, length); }); }

JNIEXPORT void CONTROLS_PROBE(lineEditSetCursor)(JNIEnv* env, jclass, jint edit, jint position)
{ toolkit(env, [&] { handles::get<QLineEdit>(edit)->setCursorPosition(position); }); }

JNIEXPORT jstring CONTROLS_PROBE(lineEditText)(JNIEnv* env, jclass, jint edit)
{ return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, handles::get<QLineEdit>(edit)->text()); }); }

// Setting the text this way emits textChanged but not textEdited, so listeners see a change by the
// program and not by typing.
JNIEXPORT void CONTROLS_PROBE(setText)(JNIEnv* env, jclass, jint edit, jstring text)
{ toolkit(env, [&] { handles::get<QLineEdit>(edit)->setText(JniUtils::JavaStringToQString(env, text)); }); }

JNIEXPORT jlong CONTROLS_PROBE(insertItemsNanos)(JNIEnv* env, jclass, jint combo, jobjectArray items)
{
    return toolkit(env, [&] {
        QComboBox* box = handles::get<QComboBox>(combo);
        // The Java strings are converted before the timer starts, so the result covers the combo
        // box's work alone.
        const QStringList list = JniUtils::JavaStringArrayToQStringList(env, items);
        QElapsedTimer timer;
        timer.start();
        box->clear();
        box->insertItems(0, list);
        // Inserting into an empty combo box makes the first item current. Resetting the index
        // removes that choice, and its cost is part of the measured time.
        box->setCurrentIndex(-1);
        return jlong(timer.nsecsElapsed());
    });
}

} // extern "C"
