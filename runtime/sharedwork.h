#ifndef ARVEL_SHAREDWORK_H
#define ARVEL_SHAREDWORK_H

// A few threads of the library's own that share a large call's work with the thread that
// calls: the rows of a large image, the elements of a big Java array (three JNI calls an
// element, and no single call reads many). Qt's pool will not do for the second: a thread that
// calls into the JVM must be attached to it, and must detach before it exits, which a pool
// thread that expires does not. These are attached once, as daemons, where the process has a
// JVM (plain threads where it has none), and never exit; they wait between calls.

#include <jni.h>
#include <functional>

namespace Java { namespace Arvel { namespace sharedwork {

// One part of a call, on whichever thread takes it, with that thread's env (nullptr for a
// call that makes no JNI call).
using Part = std::function<void(JNIEnv* env, int part)>;
// The caller's own use of a finished part, in order of the parts.
using Use = std::function<void(int part)>;

// Runs work(e, p) for every p in [0, parts) on the calling thread and on up to `helpers` of
// the threads idle at the moment (none while other callers have them), and use(p) on the
// calling thread for each part in order as soon as it and those before it are done. Returns
// when every part that began has ended: the parts may write into the caller's memory. The
// parts must be independent and safe on any thread. While such calls come within a
// millisecond of each other, the helpers of one spin a moment (200 µs) for the next, which
// then starts at once; a call that comes alone leaves none spinning.
// `env` is the caller's for parts that call JNI, nullptr for parts that make no JNI call.
// Failures: the first is rethrown here and use is called no more. With an env, the failure
// ends the call (parts not yet begun are skipped: a Java exception pending forbids further
// JNI calls), and a helper's part that leaves a Java exception pending (its OutOfMemoryError)
// or throws JavaExceptionPending has that exception cleared on the helper and fails as
// std::bad_alloc, the only way the JNI calls that read an array fail; the caller's own parts
// keep theirs pending for Java. Without one, a failure skips no part, except those not begun
// when the caller stops at it (with `use`).
void run(JNIEnv* env, int parts, int helpers, const Part& work, const Use& use = nullptr);

// The processors this process may run on (what taskset or a container's cpuset allows).
int processors();
// Helpers a call may have on this machine: one fewer than processors(), and at most a few.
int available();

// The threads that took part in the last call this thread made (1 when it ran alone), for tests.
int lastCrew();

}}} // namespace Java::Arvel::sharedwork

#endif
