#ifndef ARVEL_NUVAPPLICATION_H
#define ARVEL_NUVAPPLICATION_H

#include <jni.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStack>
#include <QVector>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

class JniUtils;
class NuvFontCache;

enum {
    QNUVEVENT_WIDGETPAINTED = 2001,
    QNUVEVENT_FOCUSWASGAINED = 2002,
    QNUVEVENT_FOCUSWASLOST = 2003,
    QNUVEVENT_WIDGETRESIZED = 2004,
    QNUVEVENT_WIDGETMOVED = 2005
};

class NuvApplication : public QApplication
{
    Q_OBJECT
public:
    // The version the Java side was written against; Qt 5 reads the constructor's version
    // argument as the compile-time Qt version, so it is kept here and not passed on.
    static constexpr int QtVersion = 0x40500;

    class NuvDeferredQEvent
    {
    public:
        NuvDeferredQEvent(QObject* receiver, QEvent* event) : receiver(receiver), event(event) {}
        virtual ~NuvDeferredQEvent() { receiver = nullptr; event = nullptr; }
        QPointer<QObject> receiver;   // the receiver may die before the event is posted
        QEvent* event;
    };

    NuvApplication(int& argc, char** argv, JNIEnv* env, jobject display, int qtVersion);
    ~NuvApplication() override;

    // The application, or null when there is none or it is being torn down. Inline: many
    // natives ask for it on every call.
    static NuvApplication* instance() { return current; }

    bool notify(QObject* receiver, QEvent* event) override;
    // Qt's own delivery; nothing thrown in it unwinds through Qt.
    bool deliver(QObject* receiver, QEvent* event);
    int eventTime() const;
    void addDeferredEvent(QObject* receiver, QEvent* event);
    void postDeferredEvents();
    bool safeToDelete(QObject* object) const;
    static bool isSameOrChild(const QObject* object, const QObject* ancestor);
    bool receiving() const;
    int deferredEventCount() const { return deferredEvents.size(); }

    // Work that must run when the application goes (by QObject_delete or deleteLater), after
    // the windows Java still holds and while the application still stands: the clean-up of
    // services that only some applications start. Each step runs once.
    void addTeardownStep(void (*step)());
    bool tearingDown() const { return shuttingDown; }

    // Runs after Java heard of a widget's paint event, before Qt ends the paint: the graphics
    // layer installs it at load time (a context that Java left bound to the widget ends there).
    static void setAfterPaint(void (*afterPaint)(QWidget* widget)) { afterPaintHook = afterPaint; }

    JniUtils* jniUtils() const { return utils; }
    NuvFontCache* fontCache() const { return fonts; }

private:
    static NuvApplication* current;
    static inline void (*afterPaintHook)(QWidget*) = nullptr;
    QElapsedTimer startTime;   // monotonic: event times never jump back
    JniUtils* utils = nullptr;
    NuvFontCache* fonts = nullptr;
    QVector<NuvDeferredQEvent*> deferredEvents;
    QVector<void (*)()> teardownSteps;
    bool shuttingDown = false;
};

// True when Qt can start here: without a display Qt 5 aborts the process instead of failing.
bool displayAvailable();

}} // namespace Java::Arvel

#endif
