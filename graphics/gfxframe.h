#ifndef GFX_GFXFRAME_H
#define GFX_GFXFRAME_H

// The call frame of the graphics natives: the toolkit's frame (runtime/frame.h) with the
// graphics side's reporting, where every failure is the standard Java exception its code
// selects.

#include <jni.h>

#include "graphics/gfxexception.h"
#include "runtime/frame.h"

// A graphics native by its Java name, as OS_NATIVE (runtime/frame.h).
#define GFX_NATIVE(name) JNICALL ARVEL_JNI_GFX_##name

namespace Java { namespace GFX {

// The Java exception of that code, with the message; an exception already pending is
// cleared first, since JNI forbids the call while one is.
void throwGraphicsException(JNIEnv* env, int code, const char* message);
inline void throwGraphicsException(JNIEnv* env, const GfxException& e) { throwGraphicsException(env, e.code, e.getMsg()); }

// The class that code selects, or null for code 0 (no exception).
const char* graphicsExceptionClass(int code);

}} // namespace Java::GFX

namespace Java { namespace Arvel {

// Runs a graphics body: a GfxException by its code and message; a bad handle is an
// IllegalArgumentException, a failed allocation an OutOfMemoryError, anything else an
// IllegalStateException; a caller that is not the UI thread of a live application an
// IllegalStateException with the reason.
template<class F> bool graphicsGuard(JNIEnv* env, Callers callers, F&& body) noexcept
{
    using Java::GFX::throwGraphicsException;
    if (!detail::admitted(env, callers)) {
        throwGraphicsException(env, 5, uithread::noApplication() ? "No application" : "Not the UI thread");
        return false;
    }
    Deliveries::Frame frame;   // after the thread check: it is the UI thread's
    try {
        body();
        return true;
    } catch (const JavaExceptionPending&) {
    } catch (const Java::GFX::GfxException& e) {
        throwGraphicsException(env, e);
    } catch (const HandleError&) {
        throwGraphicsException(env, 3, "Invalid handle");
    } catch (const std::bad_alloc&) {
        throwGraphicsException(env, 1, "Out of memory");
    } catch (...) {
        throwGraphicsException(env, 5, "Native failure");
    }
    return false;
}

// graphics(env, body): the graphics frame; the failure value is 0, false, null or nothing.
template<class F> auto graphics(JNIEnv* env, F&& body) noexcept
{
    auto guard = [env](auto&& b) { return graphicsGuard(env, Callers::UiThread, b); };
    if constexpr (std::is_void_v<decltype(body())>) detail::framed(guard, body, 0);
    else return detail::framed(guard, body, detail::ResultOf<F>{});
}

// The natives that free what Java holds: images may outlive the application.
template<class F> void graphicsRelease(JNIEnv* env, F&& body) noexcept
{
    graphicsGuard(env, Callers::UiThreadOrAfterApplication, body);
}

}} // namespace Java::Arvel

#endif
