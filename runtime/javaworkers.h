#ifndef ARVEL_JAVAWORKERS_H
#define ARVEL_JAVAWORKERS_H

// A few threads of the library's own that share large jobs of JNI work with the thread that
// calls: reading the elements of a big Java array costs three JNI calls an element, and no
// single call reads many. Qt's pool will not do: a thread that calls into the JVM must be
// attached to it, and must detach before it exits, which a pool thread that expires does
// not. These are attached once, as daemons, and never exit; they wait between jobs.

#include <jni.h>
#include <functional>

namespace Java { namespace Arvel { namespace javaworkers {

// One part of a job, on whichever thread takes it, with that thread's env.
using Part = std::function<void(JNIEnv* env, int part)>;
// The caller's own use of a finished part, in order of the parts.
using Use = std::function<void(int part)>;

// Runs work(env, p) for every p in [0, parts) on the calling thread and on up to `helpers`
// workers idle at the moment (none on one processor, or while another caller has them), and
// use(p) on the calling thread for each part in order as soon as it and those before it are
// done. Returns when every part that began has ended: the parts may write into the caller's
// memory. The parts must be independent and safe on any thread.
// Failures: a part that throws ends the job (parts not yet begun are skipped, use is called
// no more) and the first failure is rethrown here. A worker's part that leaves a Java
// exception pending (its OutOfMemoryError) or throws JavaExceptionPending has that exception
// cleared on the worker and fails as std::bad_alloc, the only way the JNI calls that read an
// array fail; the caller's own parts keep theirs pending for Java.
void run(JNIEnv* env, int parts, int helpers, const Part& work, const Use& use = nullptr);

// Workers a job may use on this machine: one fewer than the processors this process may run
// on, and at most a few.
int available();

// The threads that took part in the last job this thread ran (1 when it ran alone), for tests.
int lastCrew();

}}} // namespace Java::Arvel::javaworkers

#endif
