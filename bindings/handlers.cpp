// Event handlers (event filters that report to Java) and signal handlers (slots that do).

#include "org_vantor_nuv_internal_qt_OS.h"
#include "callbacks/eventcallback.h"
#include "callbacks/slotcallback.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

extern "C" {

JNIEXPORT jint OS_NATIVE(EventHandler_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [] { return handles::adopt(static_cast<QObject*>(new EventCallback)); });
}

JNIEXPORT void OS_NATIVE(EventHandler_destroy)(JNIEnv* env, jclass, jint handler)
{
    toolkitRelease(env, [&] { handles::get<EventCallback>(handler)->Destroy(); });
}

JNIEXPORT jint OS_NATIVE(SignalHandler_new)(JNIEnv* env, jclass, jint object, jobject peer, jint signalId)
{
    return toolkit(env, [&] {
        return handles::of(new SlotCallback(env, peer, handles::get<QObject>(object), signalId));
    });
}

} // extern "C"
