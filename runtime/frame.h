#ifndef ARVEL_FRAME_H
#define ARVEL_FRAME_H

// The one shape of every native method: the body runs inside the frame, which turns every
// native failure into a pending Java exception and returns the method's failure value.
// Nothing thrown in a body ever reaches the JVM. Before the body, the frame refuses a caller
// that is not the UI thread of a live application (runtime/uithread.h). The graphics natives
// have their own reporting on top of it (graphics/gfxframe.h).

#include <jni.h>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "runtime/deliveries.h"
#include "runtime/handles.h"
#include "runtime/jniutils.h"
#include "runtime/uithread.h"

#include "jninames.h"

// A toolkit native by its Java name, OS_NATIVE(QTableWidget_setItem) (an overload with javac's
// signature suffix): the name pasted here is a macro of jninames.h, generated from javac's
// headers, which gives the JNI name; a name that Java does not declare does not compile.
#define OS_NATIVE(name) JNICALL ARVEL_JNI_OS_##name

namespace Java { namespace Arvel {

// Who may call a native. Nearly all: the UI thread of a live application. A few answer their
// failure value without an error while there is no application (on any thread then, as there
// is no UI thread). Those that free what Java holds also run after the application went, on
// the thread that had it. Any thread: the body is safe anywhere and checks the thread itself.
enum class Callers { UiThread, UiThreadOrNoApplication, UiThreadOrAfterApplication, AnyThread };

namespace detail {
// The slow path of the caller check: true when the body may run all the same.
inline bool admitsAnyway(Callers callers)
{
    switch (callers) {
    case Callers::AnyThread: return true;
    case Callers::UiThreadOrAfterApplication: return uithread::noApplication() && uithread::onLastUiThread();
    default: return false;
    }
}
// The caller check of both frames: one compare on the hot path, the exceptions after it.
inline bool admitted(JNIEnv* env, Callers callers)
{
    return __builtin_expect(uithread::admits(env), 1) || admitsAnyway(callers);
}
// A refused call answers its failure value; only those that answer without an application
// report nothing.
inline bool reportsRefusal(Callers callers)
{
    return callers != Callers::UiThreadOrNoApplication || !uithread::noApplication();
}
}

// Runs a toolkit body; allocation failures report code 2, everything else code 1, or the
// single code of the list-widget methods that have one (code > 0). False when it failed.
template<class F> bool toolkitGuard(JNIEnv* env, int singleCode, Callers callers, F&& body) noexcept
{
    if (!detail::admitted(env, callers)) {
        if (detail::reportsRefusal(callers)) uithread::refuseToolkitCall(env);
        return false;
    }
    Deliveries::Frame frame;   // after the thread check: it is the UI thread's
    try {
        body();
        return true;
    } catch (const JavaExceptionPending&) {
        // a callback's exception is pending: it is the one Java must see
    } catch (const std::bad_alloc&) {
        throwToolkitError(env, singleCode ? singleCode : 2);
    } catch (...) {
        throwToolkitError(env, singleCode ? singleCode : 1);
    }
    return false;
}

namespace detail {
template<class Guard, class F, class R>
auto framed(Guard&& guard, F&& body, R failure)
{
    if constexpr (std::is_void_v<decltype(body())>) {
        guard([&] { body(); });
    } else {
        R result = failure;
        guard([&] { result = static_cast<R>(body()); });
        return result;
    }
}
template<class F> using ResultOf = std::conditional_t<std::is_void_v<decltype(std::declval<F&>()())>,
                                                      int, decltype(std::declval<F&>()())>;
}

// toolkit(env, body): the toolkit frame; the failure value is 0, false, null or nothing.
template<class F> auto toolkit(JNIEnv* env, F&& body) noexcept
{
    auto guard = [env](auto&& b) { return toolkitGuard(env, 0, Callers::UiThread, b); };
    if constexpr (std::is_void_v<decltype(body())>) detail::framed(guard, body, 0);
    else return detail::framed(guard, body, detail::ResultOf<F>{});
}

// toolkit(env, failure, body): with a failure value of the method's own (-1 for some getters).
template<class R, class F> R toolkit(JNIEnv* env, R failure, F&& body) noexcept
{
    auto guard = [env](auto&& b) { return toolkitGuard(env, 0, Callers::UiThread, b); };
    return detail::framed(guard, body, failure);
}

// The list-widget methods that report one code of their own for any failure.
template<class F> auto toolkitWithCode(JNIEnv* env, int code, F&& body) noexcept
{
    auto guard = [env, code](auto&& b) { return toolkitGuard(env, code, Callers::UiThread, b); };
    if constexpr (std::is_void_v<decltype(body())>) detail::framed(guard, body, 0);
    else return detail::framed(guard, body, detail::ResultOf<F>{});
}

// The few natives that answer 0 without an application (and without an error).
template<class F> auto toolkitWithoutApplication(JNIEnv* env, F&& body) noexcept
{
    auto guard = [env](auto&& b) { return toolkitGuard(env, 0, Callers::UiThreadOrNoApplication, b); };
    return detail::framed(guard, body, detail::ResultOf<F>{});
}

// The natives that free what Java holds: objects may outlive the application.
template<class F> void toolkitRelease(JNIEnv* env, F&& body) noexcept
{
    toolkitGuard(env, 0, Callers::UiThreadOrAfterApplication, body);
}

// A native that any thread may call: its body must be safe on every thread.
template<class F> void toolkitFromAnyThread(JNIEnv* env, F&& body) noexcept
{
    toolkitGuard(env, 0, Callers::AnyThread, body);
}

}} // namespace Java::Arvel

#endif
