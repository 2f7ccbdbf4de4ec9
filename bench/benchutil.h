#ifndef ARVEL_BENCHUTIL_H
#define ARVEL_BENCHUTIL_H

// The C++ side of the benchmarks' method (see Bench.java): subject and baselines sampled in
// turn until the ratio of the last rounds is stable; the median is printed as a "ROW|" line
// that tools/run-bench.sh collects into bench/README.md.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
using Sample = std::function<double()>;   // nanoseconds of one unit of work

struct Result {
    double ratio = 0, spread = 0, subject = 0;
    std::vector<double> baselines;
    int rounds = 0;
};

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double spreadOf(const std::vector<double>& v)
{
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return (*hi - *lo) / median(v);
}

template<class F> double nanosPer(long count, F&& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / double(count);
}

// Each figure of a round is the best of `bestOf` samples: a shared machine preempts.
inline Result compare(const char* label, const Sample& subject, const std::vector<Sample>& baselines, int bestOf = 3)
{
    auto best = [bestOf](const Sample& s) {
        double b = s();
        for (int i = 1; i < bestOf; ++i) b = std::min(b, s());
        return b;
    };
    constexpr size_t MinRounds = 5, MaxRounds = 21;
    constexpr double Stable = 0.05;
    for (int warm = 0; warm < 2; ++warm) {
        subject();
        for (const Sample& b : baselines) b();
    }
    std::vector<std::vector<double>> rounds;   // subject, baselines..., ratio
    auto column = [&](size_t c, size_t count) {
        std::vector<double> out;
        for (size_t i = rounds.size() - count; i < rounds.size(); ++i) out.push_back(rounds[i][c]);
        return out;
    };
    const size_t ratioColumn = baselines.size() + 1;
    for (;;) {
        std::vector<double> r{best(subject)};
        double sum = 0;
        for (const Sample& b : baselines) { r.push_back(best(b)); sum += r.back(); }
        r.push_back(r[0] / sum);
        rounds.push_back(r);
        const size_t w = std::min(rounds.size(), MinRounds);
        const std::vector<double> window = column(ratioColumn, w);
        std::fprintf(stderr, "\r  %-60s round %2zu  x%.2f  spread %4.1f%%   ", label, rounds.size(), median(window),
                     100 * spreadOf(window));
        if ((rounds.size() >= MinRounds && spreadOf(window) <= Stable) || rounds.size() >= MaxRounds) break;
    }
    std::fprintf(stderr, "\r%100s\r", "");
    const size_t w = std::min(rounds.size(), MinRounds);
    Result result;
    result.rounds = int(rounds.size());
    result.ratio = median(column(ratioColumn, w));
    result.spread = spreadOf(column(ratioColumn, w));
    result.subject = median(column(0, w));
    for (size_t i = 0; i < baselines.size(); ++i) result.baselines.push_back(median(column(i + 1, w)));
    return result;
}

inline std::string time(double ns)
{
    char text[32];
    if (ns < 1e3) std::snprintf(text, sizeof text, "%.2f ns", ns);
    else if (ns < 1e6) std::snprintf(text, sizeof text, "%.1f µs", ns / 1e3);
    else std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    return text;
}

// goal > 0 is an upper bound on the ratio; 0 reports the figure only.
inline void row(const char* key, const std::string& path, const std::string& figure, const std::string& baseline,
                const Result& r, double goal, const char* goalText)
{
    const char* status = goal <= 0 ? "info" : r.ratio <= goal ? "met" : "missed";
    std::printf("ROW|%s|%s|%s|%s|x%.2f|±%.1f%% (%d rounds)|%s|%s\n", key, path.c_str(), figure.c_str(),
                baseline.c_str(), r.ratio, 100 * r.spread / 2, r.rounds, goal <= 0 ? "—" : goalText, status);
    std::fflush(stdout);
}

} // namespace bench

#endif
