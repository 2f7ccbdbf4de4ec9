// Test-only natives: they drive the call frames and make Qt objects without the bindings.

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "org_vantor_nuv_test_Probe.h"
#include "graphics/gfxframe.h"
#include "runtime/execstack.h"
#include "runtime/sharedwork.h"
#include "runtime/nuvapplication.h"

using namespace Java::Arvel;

// Exercises the machinery below the bindings: how toolkit() and graphics() deal with exceptions,
// how handles follow objects, how strings and arrays cross JNI, and how callbacks into Java behave
// inside nested event loops. Most bodies run inside a frame; those that do not either read a plain
// value or need to handle a pending exception themselves. Counters and the last modal result are
// kept in file-level variables, so one call can cause an effect and a later one read it.
#define PROBE(name) JNICALL Java_org_vantor_nuv_test_Probe_##name

namespace {
int timeoutCount = 0;
QVector<QPointer<QObject>> watchedObjects;

// Notes the types of the custom events it receives, in order of arrival, so Java can check when
// deferred events were delivered.
class Recorder : public QObject
{
public:
    QVector<int> types;
    bool event(QEvent* e) override
    {
        // Events from QEvent::User (1000) upwards are recorded and end here. Lower ones must reach
        // QObject, which among other things carries out deleteLater().
        if (e->type() >= QEvent::User) { types.append(e->type()); return true; }
        return QObject::event(e);
    }
};
}

extern "C" {

JNIEXPORT jint PROBE(toolkitThrowsBadAlloc)(JNIEnv* env, jclass)
{ return toolkit(env, []() -> jint { throw std::bad_alloc(); }); }

JNIEXPORT jint PROBE(toolkitThrowsStdException)(JNIEnv* env, jclass)
{ return toolkit(env, []() -> jint { throw std::runtime_error("failure"); }); }

// An int is no std::exception, so only a catch-all handler can stop it.
JNIEXPORT jint PROBE(toolkitThrowsUnknown)(JNIEnv* env, jclass)
{ return toolkit(env, []() -> jint { throw 42; }); }

// Throws the same exception as toolkitThrowsStdException but also gives the frame a value of -1,
// so the two results can be compared.
JNIEXPORT jint PROBE(toolkitMinusOneOnFailure)(JNIEnv* env, jclass)
{ return toolkit(env, jint(-1), []() -> jint { throw std::runtime_error("failure"); }); }

JNIEXPORT jint PROBE(graphicsThrows)(JNIEnv* env, jclass, jint code, jstring message)
{
    return graphics(env, [&]() -> jint {
        throw Java::GFX::GfxException(code, JniUtils::JavaStringToQString(env, message));
    });
}

JNIEXPORT jint PROBE(graphicsThrowsBadAlloc)(JNIEnv* env, jclass)
{ return graphics(env, []() -> jint { throw std::bad_alloc(); }); }

JNIEXPORT jint PROBE(graphicsThrowsStdException)(JNIEnv* env, jclass)
{ return graphics(env, []() -> jint { throw std::logic_error("x"); }); }

// Enters no frame, so a call costs just the crossing from Java to C++.
JNIEXPORT jint PROBE(empty)(JNIEnv*, jclass) { return 0; }

JNIEXPORT jint PROBE(newWidget)(JNIEnv* env, jclass, jint parent, jint width, jint height)
{
    return toolkit(env, [&] {
        // Uses find, which gives null where there is no live object, so such a parent handle makes
        // a top-level widget.
        QWidget* w = new QWidget(handles::find<QWidget>(parent));
        w->resize(width, height);
        return handles::adopt(w);
    });
}

JNIEXPORT void PROBE(showWidget)(JNIEnv* env, jclass, jint widget)
{ toolkit(env, [&] { handles::get<QWidget>(widget)->show(); }); }

JNIEXPORT void PROBE(resizeWidget)(JNIEnv* env, jclass, jint widget, jint width, jint height)
{ toolkit(env, [&] { handles::get<QWidget>(widget)->resize(width, height); }); }

JNIEXPORT void PROBE(repaintWidget)(JNIEnv* env, jclass, jint widget, jint x, jint y, jint width, jint height)
{ toolkit(env, [&] { handles::get<QWidget>(widget)->repaint(x, y, width, height); }); }

JNIEXPORT void PROBE(deleteObject)(JNIEnv* env, jclass, jint object)
{ toolkitRelease(env, [&] { delete handles::get<QObject>(object); }); }

JNIEXPORT jboolean PROBE(safeToDelete)(JNIEnv* env, jclass, jint object)
{ return toolkit(env, [&] { return NuvApplication::instance()->safeToDelete(handles::get<QObject>(object)); }); }

JNIEXPORT jboolean PROBE(isAlive)(JNIEnv*, jclass, jint object)
{ return handles::find<QObject>(object) != nullptr; }

JNIEXPORT jint PROBE(watch)(JNIEnv* env, jclass, jint object)
{
    return toolkit(env, [&] {
        watchedObjects.append(QPointer<QObject>(handles::get<QObject>(object)));
        return jint(watchedObjects.size() - 1);
    });
}

JNIEXPORT jboolean PROBE(watched)(JNIEnv*, jclass, jint id)
{ return id >= 0 && id < watchedObjects.size() && !watchedObjects[id].isNull(); }

// Each call connects again: a timer passed twice adds 2 per timeout.
JNIEXPORT void PROBE(countTimeouts)(JNIEnv* env, jclass, jint timer)
{
    toolkit(env, [&] { QObject::connect(handles::get<QTimer>(timer), &QTimer::timeout, [] { ++timeoutCount; }); });
}

JNIEXPORT jint PROBE(timeouts)(JNIEnv*, jclass) { return timeoutCount; }

// Adopted as a QObject, which is why recorded() looks it up under that type and casts down.
JNIEXPORT jint PROBE(newRecorder)(JNIEnv* env, jclass)
{ return toolkit(env, [] { return handles::adopt(static_cast<QObject*>(new Recorder)); }); }

JNIEXPORT void PROBE(addDeferredEvent)(JNIEnv* env, jclass, jint receiver, jint type)
{
    toolkit(env, [&] {
        // A Recorder notes the event only if its type is 1000 or more.
        NuvApplication::instance()->addDeferredEvent(handles::get<QObject>(receiver), new QEvent(QEvent::Type(type)));
    });
}

JNIEXPORT jintArray PROBE(recorded)(JNIEnv* env, jclass, jint recorder)
{
    return toolkit(env, [&] {
        Recorder* r = dynamic_cast<Recorder*>(handles::get<QObject>(recorder));
        // A live object that is not a Recorder is treated like a bad handle.
        if (!r) throw HandleError();
        return JniUtils::NewJavaIntArray(env, r->types.constData(), r->types.size());
    });
}

JNIEXPORT void PROBE(deferDelete)(JNIEnv* env, jclass, jint object)
{
    toolkit(env, [&] {
        QObject* o = handles::get<QObject>(object);
        NuvApplication* app = NuvApplication::instance();
        // When the object may go now, Qt's own deleteLater() is enough; otherwise the delete event
        // is queued with the application's deferred events.
        if (app->safeToDelete(o)) o->deleteLater();
        else app->addDeferredEvent(o, new QDeferredDeleteEvent());
    });
}

JNIEXPORT jint PROBE(liveHandles)(JNIEnv*, jclass) { return handles::table().liveCount(); }

JNIEXPORT jstring PROBE(echoString)(JNIEnv* env, jclass, jstring s)
{ return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, JniUtils::JavaStringToQString(env, s)); }); }

// True for an empty string as well as for a null one.
JNIEXPORT jboolean PROBE(isNullQString)(JNIEnv* env, jclass, jstring s)
{ return toolkit(env, [&] { return JniUtils::JavaStringToQString(env, s).isEmpty(); }); }

JNIEXPORT jobjectArray PROBE(echoStringArray)(JNIEnv* env, jclass, jobjectArray list)
{ return toolkit(env, [&] { return jniUtils()->NewJavaStringArray(env, JniUtils::JavaStringArrayToQStringList(env, list)); }); }

// A String[] converted and made again from the QStrings, on any thread: a null QString comes
// back null, so that null and empty elements stay apart.
JNIEXPORT jobjectArray PROBE(convertStrings)(JNIEnv* env, jclass, jobjectArray texts)
{
    jobjectArray result = nullptr;
    toolkitFromAnyThread(env, [&] {
        const QStringList list = JniUtils::JavaStringArrayToQStringList(env, texts);
        const LocalRef type(env, env->FindClass("java/lang/String"));
        if (!type.get()) return;
        result = env->NewObjectArray(list.size(), static_cast<jclass>(type.get()), nullptr);
        for (int i = 0; result && i < list.size(); ++i) {
            if (list.at(i).isNull()) continue;
            const LocalRef element(env, JniUtils::QStringToJavaString(env, list.at(i)));
            env->SetObjectArrayElement(result, i, element.get());
        }
    });
    return result;
}

// A conversion whose use of its first block throws in Java, as a listener reached from Qt
// between the blocks would: the exception stays pending and no JNI call follows it.
JNIEXPORT void PROBE(convertThrowingAfterFirstBlock)(JNIEnv* env, jclass, jobjectArray texts)
{
    toolkit(env, [&] {
        JniUtils::forEachJavaString(env, texts, [](jsize, QString&&) {}, [env](jsize first, jsize) {
            if (first == 0) env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "from a listener");
        });
    });
}

// The threads that took part in this thread's last conversion, and those a job may have.
JNIEXPORT jint PROBE(lastConversionCrew)(JNIEnv*, jclass) { return sharedwork::lastCrew(); }
JNIEXPORT jint PROBE(conversionWorkers)(JNIEnv*, jclass) { return sharedwork::available(); }

namespace {
std::atomic<bool> jobFailedAPart{false};
}

// A job of `parts` slow parts in which the first part that a worker takes fails as `how`
// says (0 none, 1 a Java OutOfMemoryError left pending, 2 the same with JavaExceptionPending
// thrown, 3 std::bad_alloc, 4 std::runtime_error); with `how` negative the caller's own first
// part fails so. Returns how many parts reached the caller's use, negated if one came out of
// order. jobFailedAPart tells whether the failure happened (a worker may take no part).
JNIEXPORT jint PROBE(failingJob)(JNIEnv* env, jclass, jint parts, jint how)
{
    return toolkit(env, [&] {
        jobFailedAPart = false;
        const bool onCaller = how < 0;
        const int kind = onCaller ? -how : how;
        const sharedwork::Part work = [&](JNIEnv* e, int) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (kind == 0 || (e == env) != onCaller || jobFailedAPart.exchange(true)) return;
            switch (kind) {
            case 1: e->ThrowNew(e->FindClass("java/lang/OutOfMemoryError"), "in a part"); return;
            case 2: e->ThrowNew(e->FindClass("java/lang/OutOfMemoryError"), "in a part"); throw JavaExceptionPending();
            case 3: throw std::bad_alloc();
            default: throw std::runtime_error("in a part");
            }
        };
        int used = 0;
        bool inOrder = true;
        const sharedwork::Use use = [&](int p) { inOrder = inOrder && p == used++; };
        sharedwork::run(env, parts, sharedwork::available(), work, use);
        return inOrder ? used : -used;
    });
}

JNIEXPORT jboolean PROBE(jobFailedAPart)(JNIEnv*, jclass) { return jobFailedAPart.load(); }

// QRect built from two corners includes both: left 0 and right 9 give a width of 10.
JNIEXPORT jobject PROBE(rectangleFromEdges)(JNIEnv* env, jclass, jint l, jint t, jint r, jint b)
{ return toolkit(env, [&] { return jniUtils()->NewJavaRectangle(env, QRect(QPoint(l, t), QPoint(r, b))); }); }

JNIEXPORT jobject PROBE(pointFromSize)(JNIEnv* env, jclass, jint w, jint h)
{ return toolkit(env, [&] { return jniUtils()->NewJavaPoint(env, QSize(w, h)); }); }

JNIEXPORT jbyteArray PROBE(echoBytes)(JNIEnv* env, jclass, jbyteArray bytes)
{ return toolkit(env, [&] { return JniUtils::NewJavaByteArray(env, JniUtils::JavaByteArrayToQByteArray(env, bytes)); }); }

JNIEXPORT jintArray PROBE(echoInts)(JNIEnv* env, jclass, jintArray ints)
{
    return toolkit(env, [&] {
        // JNI_ABORT skips copying the elements back to Java, which is right for an array that is
        // only read.
        IntElements in(env, ints, JNI_ABORT);
        return JniUtils::NewJavaIntArray(env, in.data(), in.size());
    });
}

// Runs without a frame because it starts with the caller's exception pending and must look at that
// state itself. Java gets the callback's answer, the callback count, and 1 if an exception was
// still pending afterwards, else 0.
JNIEXPORT jintArray PROBE(callJavaWithPendingException)(JNIEnv* env, jclass, jthrowable pending)
{
    env->Throw(pending);
    JniUtils* utils = jniUtils();
    const int answer = utils->eventProcess(jint(1), 3000, 1, 2, 3, 4, 5, jstring(nullptr));
    const int count = utils->javaCallbackCount();
    // The caller's exception stays pending: report through a fresh array only once it is cleared.
    jthrowable kept = env->ExceptionOccurred();
    env->ExceptionClear();
    jint values[3] = {answer, count, kept != nullptr};
    jintArray result = JniUtils::NewJavaIntArray(env, values, 3);
    // ExceptionOccurred() made a local reference, which is released here.
    if (kept) env->DeleteLocalRef(kept);
    return result;
}

// The numbers 1 to 5 differ, so Java can tell if arguments arrive in the wrong order.
JNIEXPORT jboolean PROBE(callJava)(JNIEnv* env, jclass, jint type, jstring text)
{ return toolkit(env, [&] { return jniUtils()->eventProcess(jint(0), type, 1, 2, 3, 4, 5, text); }); }

// The same two ways (without and with a text to convert) from a thread of Qt's own, as a
// signal or event of an object living there would: true when either reached Java.
JNIEXPORT jboolean PROBE(callJavaFromQtThread)(JNIEnv* env, jclass, jint type)
{
    return toolkit(env, [&] {
        JniUtils* utils = jniUtils();
        bool reached = false;
        QScopedPointer<QThread> thread(QThread::create([&] {
            reached = utils->eventProcess(jint(0), type, 1, 2, 3, 4, 5, jstring(nullptr));
            reached = utils->eventProcess(jint(0), type, 1, 2, 3, 4, 5, QStringLiteral("text")) || reached;
        }));
        thread->start();
        thread->wait();
        return reached;
    });
}

} // extern "C"

extern "C" {

namespace {
// Counts how often the dialog is rejected, then lets QDialog end its loop; accept() does not add
// to the count.
class CountingDialog : public QDialog
{
public:
    int rejects = 0;
    void reject() override { ++rejects; QDialog::reject(); }
};

// What the last modal probe saw: exec()'s result (for a menu 1 when it returned an action)
// and how often the dialog was rejected. Java reads it when the probe ended in an exception.
QVector<int> lastOutcome;

// A modal dialog whose timer calls Java `calls` times in a row, then accepts it if it still
// runs.
int runDialog(jint type, int calls)
{
    // The guarded pointer becomes null if the callback deletes the dialog, which the timer's
    // lambda checks before using it.
    QPointer<CountingDialog> dialog = new CountingDialog;
    // With the dialog as context, the timer does not fire once the dialog is gone.
    QTimer::singleShot(10, dialog, [dialog, type, calls] {
        for (int i = 0; i < calls; ++i)
            jniUtils()->eventProcess(jint(0), type, i, 0, 0, 0, 0, jstring(nullptr));
        if (dialog && dialog->isVisible()) dialog->accept();   // unless it was ended already
    });
    // Announced before the loop starts, so callbacks made from inside it already find the dialog
    // on the exec stack.
    jniUtils()->enterExec(dialog);
    int result;
    {
        // Lives just as long as exec(), so its destructor runs when the loop ends, also when an
        // exception leaves it.
        AutoPopExecStack pop;
        result = dialog->exec();
    }
    // Stored before the dialog is deleted, since the count lives in it, and before the frame ends,
    // so lastExec can read it whatever Java gets from this call.
    lastOutcome = {result, dialog->rejects};
    delete dialog;
    return result;
}
}

JNIEXPORT jint PROBE(execDialog)(JNIEnv* env, jclass, jint type)
{
    return toolkit(env, [&] { return runDialog(type, 1); });
}

// Java sees the number of the call as the first event argument: with calls at 3 it gets 0, 1 and
// 2.
JNIEXPORT jint PROBE(execDialogCalling)(JNIEnv* env, jclass, jint type, jint calls)
{
    return toolkit(env, [&] { return runDialog(type, calls); });
}

JNIEXPORT jintArray PROBE(lastExec)(JNIEnv* env, jclass)
{
    // Empty until a modal probe has finished; dialog and menu probes overwrite the same value.
    return toolkit(env, [&] { return JniUtils::NewJavaIntArray(env, lastOutcome.constData(), lastOutcome.size()); });
}

// A pop-up menu whose timer calls Java, then picks its action with the keyboard if the menu
// still runs.
JNIEXPORT jint PROBE(execMenu)(JNIEnv* env, jclass, jint type)
{
    return toolkit(env, [&] {
        QMenu menu;
        QAction* action = menu.addAction(QStringLiteral("item"));
        // The menu lives on this function's stack; the guard tells the lambda whether it still
        // exists after the callback.
        QPointer<QMenu> guard(&menu);
        QTimer::singleShot(10, &menu, [guard, action, type] {
            jniUtils()->eventProcess(jint(0), type, 0, 0, 0, 0, 0, jstring(nullptr));
            // If Java closed the menu, no key is sent and exec() returns without an action.
            if (!guard || !guard->isVisible()) return;
            // Return triggers the active action, so one must be set before the key press.
            guard->setActiveAction(action);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(guard, &enter);
        });
        jniUtils()->enterExec(&menu);
        QAction* chosen;
        {
            AutoPopExecStack pop;
            // Null when the menu was closed without a choice.
            chosen = menu.exec(QPoint(10, 10));
        }
        // The same two slots as for a dialog; the second is 0, as a menu counts no rejections.
        lastOutcome = {chosen ? 1 : 0, 0};
        return lastOutcome.at(0);
    });
}

// A callback into Java (which may throw), then one conversion of the JNI utilities: what
// Java must see is the callback's exception, never an error of the conversion.
JNIEXPORT jobject PROBE(callJavaThenConvert)(JNIEnv* env, jclass, jint conversion, jstring text)
{
    return toolkit(env, [&]() -> jobject {
        // Converted before the callback, so this step cannot meet the callback's exception;
        // conversion 6 converts the same text again afterwards to cover that case.
        const QString s = JniUtils::JavaStringToQString(env, text);
        jniUtils()->eventProcess(jint(0), 3000, conversion, 0, 0, 0, 0, jstring(nullptr));
        const int values[2] = {7, 8};
        // Runs even if the callback threw, with that exception possibly still pending. Numbers
        // outside 0 to 6 end in a HandleError.
        switch (conversion) {
        case 0: return JniUtils::QStringToJavaString(env, s);
        case 1: return jniUtils()->NewJavaStringArray(env, {s});
        case 2: return JniUtils::NewJavaIntArray(env, values, 2);
        case 3: return JniUtils::NewJavaByteArray(env, s.toUtf8());
        case 4: return jniUtils()->NewJavaPoint(env, QPoint(7, 8));
        case 5: return jniUtils()->NewJavaRectangle(env, QRect(7, 8, 1, 1));
        case 6: return JniUtils::QStringToJavaString(env, JniUtils::JavaStringToQString(env, text));
        default: throw HandleError();
        }
    });
}

// An event that Java owns, as the event constructors make one.
JNIEXPORT jint PROBE(newEvent)(JNIEnv* env, jclass, jint type)
{ return toolkit(env, [&] { return handles::adopt(new QEvent(QEvent::Type(type))); }); }

// Read without a frame; outside any modal loop it shows whether the exec stack was unwound.
JNIEXPORT jint PROBE(execDepth)(JNIEnv*, jclass) { return jniUtils()->execDepth(); }

} // extern "C"
