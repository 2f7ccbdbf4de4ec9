/*
 * Keeps which thread runs the application, answers other threads' questions about it, and wakes
 * its event loop for them. The env and thread are atomics read without a lock, while the wake
 * handle and dispatcher change together under a mutex. The env is cleared when the application
 * goes, but the thread ids stay for later questions.
 */
#include "runtime/uithread.h"

#include <QAbstractEventDispatcher>
#include <mutex>
#include <pthread.h>

#include "runtime/jniutils.h"

namespace Java { namespace Arvel { namespace uithread {

std::atomic<JNIEnv*> uiEnv{nullptr};

namespace {
std::atomic<pthread_t> uiThread{};
std::atomic<bool> firstMade{false};
pthread_t firstThread{};          // written once, before firstMade

std::mutex wakeLock;              // guards the wake target against the application's end
jint wakeHandle = 0;
QAbstractEventDispatcher* wakeDispatcher = nullptr;
}

void refuseToolkitCall(JNIEnv* env)
{
    throwToolkitError(env, 1);
}

bool onUiThread()
{
    return uiEnv.load(std::memory_order_acquire)
        && pthread_equal(pthread_self(), uiThread.load(std::memory_order_relaxed));
}

bool onLastUiThread()
{
    return firstMade.load(std::memory_order_acquire)
        && pthread_equal(pthread_self(), uiThread.load(std::memory_order_relaxed));
}

void applicationMade(JNIEnv* env)
{
    if (!firstMade.load(std::memory_order_acquire)) {
        firstThread = pthread_self();
        firstMade.store(true, std::memory_order_release);
    }
    // Stored before uiEnv's release, so a thread whose acquire load in onUiThread() sees the env
    // also sees this id.
    uiThread.store(pthread_self(), std::memory_order_relaxed);
    uiEnv.store(env, std::memory_order_release);
}

void applicationGone()
{
    uiEnv.store(nullptr, std::memory_order_release);
    std::lock_guard<std::mutex> lock(wakeLock);
    wakeHandle = 0;
    wakeDispatcher = nullptr;
}

bool mayMakeApplication()
{
    return !firstMade.load(std::memory_order_acquire) || pthread_equal(pthread_self(), firstThread);
}

void setWakeTarget(jint handle, QAbstractEventDispatcher* dispatcher)
{
    std::lock_guard<std::mutex> lock(wakeLock);
    wakeHandle = handle;
    wakeDispatcher = dispatcher;
}

bool wakeUp(jint handle)
{
    std::lock_guard<std::mutex> lock(wakeLock);
    // The handle is 0 after applicationGone(), so without the zero test a caller's 0 would match
    // and reach a null dispatcher.
    if (!handle || handle != wakeHandle) return false;
    wakeDispatcher->wakeUp();
    return true;
}

}}} // namespace Java::Arvel::uithread
