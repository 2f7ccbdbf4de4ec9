// The handle table: a lookup against a plain pointer-array read, and how lookup and insertion
// grow with the number of live handles.
#include <QObject>
#include <QTimer>
#include <memory>
#include <random>
#include <vector>

#include "bench/benchutil.h"
#include "runtime/handles.h"

using namespace Java::Arvel;

namespace { struct Value { int n; }; struct Filler { int n; }; }

// Registers 1024 plain values and 1024 timers, then times lookups of those handles against reading
// the same number of raw pointers. The sample lambdas capture the tables by reference and add what
// they read to one shared sink. A second part fills the handle table with 10,000 or 1,000,000
// further entries to see how lookup and insertion scale. Each comparison goes through
// bench::compare and ends as one printed row.
int main()
{
    constexpr int N = 1024, Rounds = 4000;
    // Sized once and not grown afterwards: the handles and raw pointers refer to the elements'
    // addresses, which a reallocation would leave dangling.
    std::vector<Value> values(N);
    std::vector<std::unique_ptr<QTimer>> timers;
    std::vector<jint> valueIds, timerIds;
    std::vector<void*> pointers;
    for (auto& v : values) { valueIds.push_back(handles::of(&v)); pointers.push_back(&v); }
    for (int i = 0; i < N; ++i) {
        timers.emplace_back(new QTimer);
        timerIds.push_back(handles::of(timers.back().get()));
    }

    // Volatile, so the compiler has to perform the stores and cannot drop the loops feeding them.
    // It is written once per 1024 reads, which keeps the cost of the store out of the per-read
    // figure.
    volatile long long sink = 0;
    const bench::Sample arrayRead = [&] {
        return bench::nanosPer(long(Rounds) * N, [&] {
            void* const* from = pointers.data();
            for (int r = 0; r < Rounds; ++r) {
                long long s = 0;
                for (int i = 0; i < N; ++i) s += static_cast<Value*>(from[i])->n;
                sink += s;
            }
        });
    };
    const bench::Sample valueLookup = [&] {
        return bench::nanosPer(long(Rounds) * N, [&] {
            const jint* ids = valueIds.data();   // in registers, as a native has its handle
            for (int r = 0; r < Rounds; ++r) {
                long long s = 0;
                for (int i = 0; i < N; ++i) s += handles::get<Value>(ids[i])->n;
                sink += s;
            }
        });
    };
    const bench::Sample objectCall = [&] {
        // A quarter of the rounds still makes 1000 * 1024 = 1,024,000 calls. nanosPer divides by
        // that count, so the figure compares directly with the array read's 4,096,000.
        return bench::nanosPer(long(Rounds / 4) * N, [&] {
            const jint* ids = timerIds.data();
            for (int r = 0; r < Rounds / 4; ++r) {
                long long s = 0;
                for (int i = 0; i < N; ++i) s += handles::get<QTimer>(ids[i])->isSingleShot();
                sink += s;
            }
        });
    };
    const bench::Result value = bench::compare("value handle to pointer", valueLookup, {arrayRead});
    bench::row("01", "value handle to pointer (inside)", bench::time(value.subject),
               "a plain pointer-array read, " + bench::time(value.baselines[0]), value, 2.5, "≤ x2.5");
    const bench::Result object = bench::compare("QObject handle, checked cast, one call", objectCall, {arrayRead});
    // With a goal of 0 the row's status is "info" and the goal text is not used, hence the empty
    // string.
    bench::row("02", "QObject handle with its checked cast and one call (inside)", bench::time(object.subject),
               "a plain pointer-array read, " + bench::time(object.baselines[0]), object, 0, "");

    // Growth: the same 1024 handles looked up, and add/remove cycles, among 10k and 1M live handles.
    auto lookupsAmong = [&](int live) {
        std::vector<Filler> fillers(static_cast<size_t>(live));
        std::vector<jint> ids;
        for (auto& f : fillers) ids.push_back(handles::of(&f));
        // The constant seed repeats the same draw order in each call. Picks are scattered over the
        // registration order and may contain duplicates.
        std::mt19937 random(7);
        std::vector<jint> sample;
        for (int i = 0; i < N; ++i) sample.push_back(ids[random() % ids.size()]);
        const double lookup = [&] {
            std::vector<double> runs;
            for (int k = 0; k < 5; ++k)
                runs.push_back(bench::nanosPer(long(Rounds / 4) * N, [&] {
                    for (int r = 0; r < Rounds / 4; ++r) {
                        long long s = 0;
                        for (jint id : sample) s += handles::get<Filler>(id)->n;
                        sink += s;
                    }
                }));
            return bench::median(runs);
        }();
        // Separate objects from the fillers. They leave the table at the end of each pass, so each
        // of the 16 passes registers 1024 values anew; the figure is per insert and remove pair,
        // over 16,384 pairs.
        std::vector<Value> extra(N);
        const double insert = [&] {
            std::vector<double> runs;
            for (int k = 0; k < 5; ++k)
                runs.push_back(bench::nanosPer(long(N) * 16, [&] {
                    for (int r = 0; r < 16; ++r) {
                        std::vector<jint> added;
                        added.reserve(N);
                        for (auto& v : extra) added.push_back(handles::of(&v));
                        for (jint id : added) handles::table().remove(id);
                    }
                }));
            return bench::median(runs);
        }();
        // The fillers die with this call, so their entries must go first. Otherwise the table
        // would keep dangling pointers and the next call would start with more live handles than
        // it claims.
        for (jint id : ids) handles::table().remove(id);
        return std::pair<double, double>(lookup, insert);
    };
    const bench::Sample lookupLarge = [&] { return lookupsAmong(1'000'000).first; };
    const bench::Sample lookupSmall = [&] { return lookupsAmong(10'000).first; };
    // bestOf is 1 because a sample is already the median of five runs and has to refill the table.
    // compare still calls each sample 7 to 23 times: two warm-ups plus 5 to 21 rounds.
    const bench::Result lookup = bench::compare("lookup among 1M vs 10k live handles", lookupLarge, {lookupSmall}, 1);
    bench::row("G1", "growth: handle lookup among 1M live handles", bench::time(lookup.subject),
               "among 10k, " + bench::time(lookup.baselines[0]), lookup, 1.5, "≤ x1.5 (flat)");
    const bench::Sample insertLarge = [&] { return lookupsAmong(1'000'000).second; };
    const bench::Sample insertSmall = [&] { return lookupsAmong(10'000).second; };
    const bench::Result insert = bench::compare("insert+remove among 1M vs 10k", insertLarge, {insertSmall}, 1);
    bench::row("G2", "growth: handle insert and remove among 1M live handles", bench::time(insert.subject),
               "among 10k, " + bench::time(insert.baselines[0]), insert, 1.5, "≤ x1.5 (flat)");
    // Reads the sink a last time. The values and fillers are zero-initialized and the timers are
    // not single-shot, so the sums are 0 and the exit code is 0.
    return sink == 42 ? 1 : 0;
}
