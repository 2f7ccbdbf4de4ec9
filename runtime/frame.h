#ifndef ARVEL_FRAME_H
#define ARVEL_FRAME_H

// The one shape of every native method: the body runs inside the frame, which turns every
// native failure into a pending Java exception and returns the method's failure value.
// Nothing thrown in a body ever reaches the JVM.

#include <jni.h>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "runtime/deliveries.h"
#include "runtime/handles.h"
#include "runtime/jniutils.h"
#include "graphics/gfxexception.h"

#define OS_NATIVE(name) JNICALL Java_org_vantor_nuv_internal_qt_OS_##name
#define GFX_NATIVE(name) JNICALL Java_org_vantor_nuv_internal_qt_graphics_OS_##name

namespace Java { namespace Arvel {

// Runs a toolkit body; allocation failures report code 2, everything else code 1, or the
// single code of the list-widget methods that have one (code > 0). False when it failed.
template<class F> bool toolkitGuard(JNIEnv* env, int singleCode, F&& body) noexcept
{
    Deliveries::Frame frame;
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

// Runs a graphics body: a GfxException by its code and message; a bad handle is an
// IllegalArgumentException, a failed allocation an OutOfMemoryError, anything else an
// IllegalStateException.
template<class F> bool graphicsGuard(JNIEnv* env, F&& body) noexcept
{
    Deliveries::Frame frame;
    try {
        body();
        return true;
    } catch (const JavaExceptionPending&) {
    } catch (Java::GFX::GfxException& e) {
        Java::GFX::GfxException copy(e);
        JniUtils::Throw(env, copy);
    } catch (const HandleError&) {
        reportGraphicsFailure(env, 3, "Invalid handle");
    } catch (const std::bad_alloc&) {
        reportGraphicsFailure(env, 1, "Out of memory");
    } catch (...) {
        reportGraphicsFailure(env, 5, "Native failure");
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
    auto guard = [env](auto&& b) { return toolkitGuard(env, 0, b); };
    if constexpr (std::is_void_v<decltype(body())>) detail::framed(guard, body, 0);
    else return detail::framed(guard, body, detail::ResultOf<F>{});
}

// toolkit(env, failure, body): with a failure value of the method's own (-1 for some getters).
template<class R, class F> R toolkit(JNIEnv* env, R failure, F&& body) noexcept
{
    auto guard = [env](auto&& b) { return toolkitGuard(env, 0, b); };
    return detail::framed(guard, body, failure);
}

// The list-widget methods that report one code of their own for any failure.
template<class F> auto toolkitWithCode(JNIEnv* env, int code, F&& body) noexcept
{
    auto guard = [env, code](auto&& b) { return toolkitGuard(env, code, b); };
    if constexpr (std::is_void_v<decltype(body())>) detail::framed(guard, body, 0);
    else return detail::framed(guard, body, detail::ResultOf<F>{});
}

// graphics(env, body): the graphics frame; the failure value is 0, false, null or nothing.
template<class F> auto graphics(JNIEnv* env, F&& body) noexcept
{
    auto guard = [env](auto&& b) { return graphicsGuard(env, b); };
    if constexpr (std::is_void_v<decltype(body())>) detail::framed(guard, body, 0);
    else return detail::framed(guard, body, detail::ResultOf<F>{});
}

}} // namespace Java::Arvel

#endif
