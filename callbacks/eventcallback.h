#ifndef ARVEL_EVENTCALLBACK_H
#define ARVEL_EVENTCALLBACK_H

#include <QObject>

#include "runtime/handles.h"

class QEvent;

namespace Java { namespace Arvel {

// An event filter that reports the events of the objects it watches to the Java display.
// Java owns it and ends it with Destroy(), which waits while a filter call is running.
class EventCallback : public QObject
{
    Q_OBJECT
public:
    EventCallback();
    ~EventCallback() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event, int overrideType);
    bool eventToJava(QObject* watched, QEvent* event, int overrideType);
    bool doSendEvent(const QObject* watched, const int& type, const int& value1, const int& value2,
                     const int& value3, const int& value4, const int& value5);

    // Deletes the handler now, or when the outermost running filter call returns.
    void Destroy();

protected:
    // A deleteLater() of the handler waits like Destroy(): a nested loop run from one of its
    // callbacks may deliver it while that callback's filter call is still running.
    bool event(QEvent* event) override;

private:
    bool focusToJava(QObject* watched, QEvent* event, int followUp);
    jint handleOf(const QObject* watched);
    bool deferredDeleteRule(QObject* watched);

    int useCount = 0;
    jint watchedHandle = 0;   // the handle of the object watched last
    bool destroyPending = false;
    // No JniUtils pointer is kept: a handler may outlive the application, so every call
    // into Java asks for it afresh.
};

}} // namespace Java::Arvel

#endif
