#ifndef ARVEL_UITHREAD_H
#define ARVEL_UITHREAD_H

// The library's thread rule: natives run on the UI thread, the one that made the application,
// and only while that application exists. A JNIEnv belongs to one thread, so the frames make
// one comparison per call: the caller's env against the UI thread's, which is null whenever
// there is no application. Whatever fails that comparison is refused before it touches a
// handle or Qt.

#include <jni.h>
#include <atomic>

#include "runtime/handles.h"

class QAbstractEventDispatcher;

namespace Java { namespace Arvel { namespace uithread {

// The UI thread's env while an application exists; written only by the application itself.
extern std::atomic<JNIEnv*> uiEnv;

// The caller is the UI thread of a live application.
inline bool admits(JNIEnv* env) { return env == uiEnv.load(std::memory_order_relaxed); }

// Why admits() said no (the slow path): no application at all, or another thread.
inline bool noApplication() { return !uiEnv.load(std::memory_order_relaxed); }

// The thread of the last application, after it went: what Java still holds is freed there.
bool onLastUiThread();

// The refusals, safe on any thread: they touch neither the application nor the handle table.
void refuseToolkitCall(JNIEnv* env);    // error(1)

// Calls into Java only from the UI thread: its env is the one they use.
bool onUiThread();

// The application's life: it names the UI thread while it exists.
void applicationMade(JNIEnv* env);
void applicationGone();

// Qt keeps the thread of its first application as its main thread for good, so a later
// application may only be made there; the first may be made on any thread.
bool mayMakeApplication();

// Waking the UI thread's event loop is what other threads need the loop for; Qt's wakeUp is
// thread-safe. The dispatcher is known here by the handle Java was given for it, so that a
// caller on another thread reads no handle table and cannot race the dispatcher's end.
void setWakeTarget(jint handle, QAbstractEventDispatcher* dispatcher);
bool wakeUp(jint handle);   // false when the handle is not the UI thread's dispatcher

}}} // namespace Java::Arvel::uithread

#endif
