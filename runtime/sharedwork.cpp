#include "runtime/sharedwork.h"

#include <dlfcn.h>
#include <sched.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <immintrin.h>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "runtime/jniguards.h"

namespace Java { namespace Arvel { namespace sharedwork {

namespace {

// Beyond a few helpers the caller's share of the work is no longer what it waits for: each
// more thread to wake and to wait for costs about what it saves.
constexpr int MaxWorkers = 4;

thread_local int crewOfLastJob = 1;

struct Job;

struct Worker
{
    std::mutex lock;
    std::condition_variable wake;
    std::shared_ptr<Job> job;   // handed over under lock
    JNIEnv* env = nullptr;      // when attached to a JVM
    // the pool's lock guards these two
    bool busy = true;           // until started, and while it has a job or lingers
    bool usable = true;         // false when it could not attach

    void give(std::shared_ptr<Job> next)
    {
        {
            const std::lock_guard<std::mutex> held(lock);
            job = std::move(next);
        }
        wake.notify_one();
    }
};

// Never destroyed, like its workers: they wait in it until the process ends, after every
// static destructor has run.
struct Pool
{
    std::mutex lock;
    std::vector<Worker*> workers;
    JavaVM* vm = nullptr;
    int slots = -1;   // workers there may be; known at the first job
};

Pool& pool()
{
    static Pool* const instance = new Pool;
    return *instance;
}

// The threads wait in this library's code for as long as the process runs, so the library
// must stay mapped even if the JVM unloads it (its class loader collected).
void pinLibrary()
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void*>(&pinLibrary), &info) || !info.dli_fname) return;
    if (void* self = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(self);
}

// The process's JVM: the caller's, or the one the launcher loaded (a call without an env),
// or none (the C++ tests), whose workers are plain threads.
JavaVM* processVm(JNIEnv* env)
{
    JavaVM* vm = nullptr;
    if (env) return env->GetJavaVM(&vm) == JNI_OK ? vm : nullptr;
    using Created = jint (*)(JavaVM**, jsize, jsize*);
    const auto created = reinterpret_cast<Created>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    jsize count = 0;
    return created && created(&vm, 1, &count) == JNI_OK && count > 0 ? vm : nullptr;
}

void release(Worker* worker)
{
    const std::lock_guard<std::mutex> held(pool().lock);
    worker->busy = false;
}

// The parts of one call, shared with the workers it woke and those lingering that joined it.
// A worker that comes after the parts ran out finds none and touches nothing of the caller's.
struct Job : std::enable_shared_from_this<Job>
{
    int parts = 0;
    const Part* work = nullptr;
    bool java = false;   // its parts call JNI
    std::atomic<int> next{0}, done{0};
    std::unique_ptr<std::atomic<bool>[]> ready;
    std::atomic<bool> failed{false};
    std::exception_ptr failure;   // the first; under lock

    // Waking a thread costs its waker several microseconds (a futex wake in a virtual
    // machine): the caller wakes the first worker, and each the next before it starts.
    std::vector<Worker*> crew;
    std::atomic<int> nextToWake{0};
    // lingering workers that may still join, and those that did
    std::atomic<int> places{0}, joined{0};

    std::mutex lock;
    std::condition_variable progress;
    std::atomic<int> waiting{0};

    void wakeNext()
    {
        if (next.load(std::memory_order_relaxed) >= parts) return;
        const int w = nextToWake.fetch_add(1);
        if (w < int(crew.size())) crew[size_t(w)]->give(shared_from_this());
    }

    bool join(const Worker& worker)
    {
        if (java && !worker.env) return false;
        if (places.fetch_sub(1) <= 0 || next.load() >= parts) return false;
        joined.fetch_add(1);
        return true;
    }

    void fail(std::exception_ptr error)
    {
        {
            const std::lock_guard<std::mutex> held(lock);
            if (!failure) failure = std::move(error);
        }
        failed.store(true);
    }

    // Runs the next part not yet taken; false when there is none.
    bool runOne(JNIEnv* env, bool onWorker)
    {
        const int p = next.fetch_add(1);
        if (p >= parts) return false;
        if (!java) {
            try {
                (*work)(nullptr, p);
            } catch (...) {
                fail(std::current_exception());
            }
        } else if (!failed.load(std::memory_order_relaxed)) {
            try {
                (*work)(env, p);
                if (onWorker && env->ExceptionCheck()) {
                    env->ExceptionClear();
                    fail(std::make_exception_ptr(std::bad_alloc()));
                }
            } catch (const JavaExceptionPending&) {
                if (!onWorker) fail(std::current_exception());
                else {
                    env->ExceptionClear();
                    fail(std::make_exception_ptr(std::bad_alloc()));
                }
            } catch (...) {
                if (onWorker && env->ExceptionCheck()) env->ExceptionClear();
                fail(std::current_exception());
            }
        }
        // Dekker's pattern with await's: either the waiter sees the part ready, or this sees
        // the waiter and wakes it.
        ready[size_t(p)].store(true);
        done.fetch_add(1);
        if (waiting.load() > 0) {
            const std::lock_guard<std::mutex> held(lock);
            progress.notify_all();
        }
        return true;
    }

    void take(JNIEnv* env)
    {
        while (runOne(env, true)) {}
    }

    template<class Condition> void await(JNIEnv* env, Condition met, bool mayWork)
    {
        for (int spins = 0; !met(); ) {
            if (mayWork && runOne(env, false)) continue;
            if (++spins < 4000) {
                _mm_pause();
                continue;
            }
            waiting.fetch_add(1);
            {
                std::unique_lock<std::mutex> held(lock);
                progress.wait(held, met);
            }
            waiting.fetch_sub(1);
        }
    }

    // Stops further parts from beginning and waits for those that began.
    void finish(JNIEnv* env)
    {
        const int began = std::min(next.exchange(parts), parts);
        await(env, [this, began] { return done.load() >= began; }, false);
        // the workers never woken are free again; the woken ones free themselves
        const int woken = std::min<int>(nextToWake.exchange(int(crew.size())), int(crew.size()));
        for (size_t w = size_t(woken); w < crew.size(); ++w) release(crew[w]);
    }
};

// While calls come close together (the read-backs of a series of images, a draw after a
// read-back), a worker stays a moment after its job's last part, watching for the next job,
// which then finds it running and starts at once: a sleeping thread takes 20 to 30 µs to
// start here, and its wake costs the waker 8 to 10 µs, against 75 µs for a whole 1024x1024
// read-back on one thread. It spins, then goes back to sleep. A call that comes alone leaves
// no worker spinning after it.
constexpr std::chrono::nanoseconds Linger = std::chrono::microseconds(200);
constexpr std::chrono::nanoseconds CloseTogether = std::chrono::milliseconds(1);

// The job that wants helpers now, where lingering workers look for it.
struct Board
{
    std::mutex lock;
    std::shared_ptr<Job> job;
    std::atomic<unsigned> posted{0};   // changes with each job
    std::atomic<int> watching{0};      // lingering workers not in a job
    std::atomic<long long> lastEnd{0};    // when the last job's call returned (steady clock)
    std::atomic<bool> closeTogether{false};

    static long long now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

    // Shows the job to the lingering workers; returns how many are watching, which need no wake.
    int post(const std::shared_ptr<Job>& j)
    {
        closeTogether = now() - lastEnd.load() < std::chrono::steady_clock::duration(CloseTogether).count();
        {
            const std::lock_guard<std::mutex> held(lock);
            job = j;
        }
        posted.fetch_add(1);
        return watching.load();
    }

    void withdraw(const Job* j)
    {
        {
            const std::lock_guard<std::mutex> held(lock);
            if (job.get() == j) job.reset();
        }
        lastEnd = now();
    }

    // The posted job, if it still has a place for this worker.
    std::shared_ptr<Job> joinable(unsigned& seen, const Worker& worker)
    {
        std::shared_ptr<Job> j;
        {
            const std::lock_guard<std::mutex> held(lock);
            j = job;
            seen = posted.load();
        }
        return j && j->join(worker) ? j : nullptr;
    }

    void linger(const Worker& worker)
    {
        if (!closeTogether.load()) return;
        unsigned seen = posted.load();
        watching.fetch_add(1);
        auto until = std::chrono::steady_clock::now() + Linger;
        for (unsigned spin = 0;; ++spin) {
            if (posted.load() != seen) {
                if (const auto j = joinable(seen, worker)) {
                    watching.fetch_sub(1);
                    j->take(worker.env);
                    watching.fetch_add(1);
                    until = std::chrono::steady_clock::now() + Linger;
                    continue;
                }
            }
            if (spin % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
            // a thread that wants this processor (on a loaded machine, the caller itself) gets it
            if (spin % 16 == 15) std::this_thread::yield();
            else _mm_pause();
        }
        watching.fetch_sub(1);
        // a job posted as this worker left may have counted it as watching
        if (posted.load() != seen) {
            if (const auto j = joinable(seen, worker)) j->take(worker.env);
        }
    }
};

// never destroyed: a worker may still be lingering while the process exits
Board& board()
{
    static Board* const b = new Board;
    return *b;
}

void serve(Worker* worker, JavaVM* vm, int number)
{
    bool attached = true;
    if (vm) {
        std::string name = "arvel-worker-" + std::to_string(number);
        JavaVMAttachArgs args{JNI_VERSION_1_6, name.data(), nullptr};
        attached = vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&worker->env), &args) == JNI_OK;
    }
    {
        const std::lock_guard<std::mutex> held(pool().lock);
        worker->usable = attached;
        worker->busy = !attached;
    }
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> held(worker->lock);
            worker->wake.wait(held, [worker] { return worker->job != nullptr; });
            job = std::move(worker->job);
        }
        job->wakeNext();
        if (attached) job->take(worker->env);
        job.reset();
        if (attached) board().linger(*worker);
        release(worker);
    }
}

// Starts another worker while there is room; it is free once started, so the job that
// starts it does not wait for it.
void grow(Pool& p, JNIEnv* env)
{
    if (int(p.workers.size()) >= p.slots) return;
    if (!p.vm) p.vm = processVm(env);
    if (env && !p.vm) return;
    if (p.workers.empty()) pinLibrary();
    auto* worker = new Worker;
    try {
        std::thread(serve, worker, p.vm, int(p.workers.size()) + 1).detach();
    } catch (const std::system_error&) {
        delete worker;
        p.slots = int(p.workers.size());   // no threads to be had: stop asking
        return;
    }
    p.workers.push_back(worker);
}

// Up to `wanted` idle workers, marked busy.
std::vector<Worker*> hire(JNIEnv* env, int wanted)
{
    std::vector<Worker*> crew;
    if (wanted <= 0) return crew;
    Pool& p = pool();
    const std::lock_guard<std::mutex> held(p.lock);
    if (p.slots < 0) p.slots = available();
    for (Worker* worker : p.workers) {
        if (int(crew.size()) >= wanted) break;
        if (worker->busy || !worker->usable || (env && !worker->env)) continue;
        worker->busy = true;
        crew.push_back(worker);
    }
    if (int(crew.size()) < wanted) grow(p, env);
    return crew;
}

} // namespace

int processors()
{
    static const int count = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
        return std::max(1, CPU_COUNT(&set));
    }();
    return count;
}

int available() { return std::min(MaxWorkers, processors() - 1); }

int lastCrew() { return crewOfLastJob; }

void run(JNIEnv* env, int parts, int helpers, const Part& work, const Use& use)
{
    crewOfLastJob = 1;
    if (parts <= 0) return;
    helpers = std::min(helpers, parts - 1);
    std::shared_ptr<Job> job;
    if (helpers > 0) {
        job = std::make_shared<Job>();
        job->parts = parts;
        job->work = &work;
        job->java = env != nullptr;
        job->ready.reset(new std::atomic<bool>[size_t(parts)]);
        for (int p = 0; p < parts; ++p) job->ready[size_t(p)].store(false, std::memory_order_relaxed);
        // those lingering join it; sleeping workers are woken for the rest
        job->places = std::min(helpers, board().post(job));
        job->crew = hire(env, helpers - job->places.load());
        if (job->crew.empty() && job->places.load() == 0) {
            board().withdraw(job.get());
            job.reset();
        }
    }
    if (!job) {
        for (int p = 0; p < parts; ++p) {
            work(env, p);
            if (use) use(p);
        }
        return;
    }
    {
        // However the caller leaves (a failure, or use throwing), no part runs on after it.
        struct Finish
        {
            Job& job;
            JNIEnv* env;
            ~Finish()
            {
                job.finish(env);
                board().withdraw(&job);
                crewOfLastJob = 1 + int(job.crew.size()) + job.joined.load();
            }
        } finish{*job, env};
        job->wakeNext();
        if (!use) job->await(env, [&job] { return job->done.load() >= job->parts; }, true);
        for (int p = 0; use && p < parts; ++p) {
            // until part p is done, the caller takes later ones
            job->await(env, [&job, p] { return job->ready[size_t(p)].load(); }, true);
            if (job->failed.load()) break;
            use(p);
        }
    }
    if (job->failed.load()) std::rethrow_exception(job->failure);
}

}}} // namespace Java::Arvel::sharedwork
