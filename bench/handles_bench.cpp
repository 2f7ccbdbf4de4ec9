// ns per handle conversion, and its ratio to a plain array read of the same pointers.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <vector>

#include "runtime/handles.h"

using namespace Java::Arvel;
using Clock = std::chrono::steady_clock;

namespace { struct Value { int n; }; }

template<class F> double nsPerCall(int rounds, int n, F&& f)
{
    const auto start = Clock::now();
    for (int r = 0; r < rounds; ++r) f();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    return ns / (double(rounds) * n);
}

int main()
{
    constexpr int N = 1024, Rounds = 20000;
    std::vector<Value> values(N);
    std::vector<QTimer*> timers;
    std::vector<jint> valueIds, timerIds;
    std::vector<void*> pointers;
    for (auto& v : values) { valueIds.push_back(handles::of(&v)); pointers.push_back(&v); }
    for (int i = 0; i < N; ++i) { timers.push_back(new QTimer); timerIds.push_back(handles::of(timers.back())); }

    volatile long long sink = 0;
    const double baseline = nsPerCall(Rounds, N, [&] {
        long long s = 0;
        for (int i = 0; i < N; ++i) s += static_cast<Value*>(pointers[i])->n;
        sink += s;
    });
    const double value = nsPerCall(Rounds, N, [&] {
        long long s = 0;
        for (int i = 0; i < N; ++i) s += handles::get<Value>(valueIds[i])->n;
        sink += s;
    });
    const double object = nsPerCall(Rounds / 4, N, [&] {
        long long s = 0;
        for (int i = 0; i < N; ++i) s += handles::get<QTimer>(timerIds[i])->isSingleShot();
        sink += s;
    });
    std::printf("pointer array read:          %6.2f ns\n", baseline);
    std::printf("value handle to pointer:     %6.2f ns  (x%.1f the array read)\n", value, value / baseline);
    std::printf("QObject handle, checked cast: %6.2f ns  (x%.1f the array read)\n", object, object / baseline);
    for (QTimer* t : timers) delete t;
    return sink == 42 ? 1 : 0;
}
