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
ARVEL_EXPORT extern std::atomic<JNIEnv*> uiEnv;

// The caller is the UI thread of a live application.
inline bool admits(JNIEnv* env) { return env == uiEnv.load(std::memory_order_relaxed); }

// Why admits() said no (the slow path): no application at all, or another thread.
inline bool noApplication() { return !uiEnv.load(std::memory_order_relaxed); }

// The thread of the last application, after it went: what Java still holds is freed there.
ARVEL_EXPORT bool onLastUiThread();

// The refusals, safe on any thread: they touch neither the application nor the handle table.
ARVEL_EXPORT void refuseToolkitCall(JNIEnv* env);    // error(1)
ARVEL_EXPORT void refuseGraphicsCall(JNIEnv* env);   // IllegalStateException with the reason

// Calls into Java only from the UI thread: its env is the one they use.
ARVEL_EXPORT bool onUiThread();

// The application's life: it names the UI thread while it exists.
ARVEL_EXPORT void applicationMade(JNIEnv* env);
ARVEL_EXPORT void applicationGone();

// Qt keeps the thread of its first application as its main thread for good, so a later
// application may only be made there; the first may be made on any thread.
ARVEL_EXPORT bool mayMakeApplication();

// Waking the UI thread's event loop is what other threads need the loop for; Qt's wakeUp is
// thread-safe. The dispatcher is known here by the handle Java was given for it, so that a
// caller on another thread reads no handle table and cannot race the dispatcher's end.
ARVEL_EXPORT void setWakeTarget(jint handle, QAbstractEventDispatcher* dispatcher);
ARVEL_EXPORT bool wakeUp(jint handle);   // false when the handle is not the UI thread's dispatcher

}}} // namespace Java::Arvel::uithread

#endif
