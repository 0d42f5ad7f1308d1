// Times a piece of work and its floor (the same work done with the libraries alone) in turn, pair by
// pair inside one benchmark, so that both see the same machine, and reports both and their ratio.
#pragma once
#include <chrono>
#include <ctime>
#include <string>

#include <benchmark/benchmark.h>

namespace Bench {

/// Wall and process CPU seconds since an arbitrary start.
struct Clock {
    double wall = 0;
    double cpu = 0;
    /// The CPU clock is a system call: only asked for when `cpu`.
    static Clock Now(bool cpu) {
        double cpuSeconds = 0;
        if (cpu) {
            timespec ts{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
            cpuSeconds = static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        return {wall, cpuSeconds};
    }
};

class Paired {
public:
    /// With `cpu` the process CPU time of both is kept too.
    explicit Paired(bool cpu = false) : cpu_(cpu) {}

    /// Runs `figure`, then `floor` (the order turns every pair), timing each; the iteration's time is
    /// the figure's (register the benchmark with UseManualTime).
    template <class F, class G>
    void Pair(benchmark::State& state, F&& figure, G&& floor) {
        if (turn_++ % 2 == 0) {
            Time(figure, figureWall_, figureCpu_);
            Time(floor, floorWall_, floorCpu_);
        } else {
            Time(floor, floorWall_, floorCpu_);
            Time(figure, figureWall_, figureCpu_);
        }
        state.SetIterationTime(lastFigure_);
    }

    /// Sets the benchmark's time to the figure's (manual time) and prints figure, floor and ratio per
    /// piece in `unit` ("us" or "ms"), an iteration doing `piecesPerIteration` pieces.
    void Report(benchmark::State& state, const std::string& unit = "us", double piecesPerIteration = 1) const {
        const double scale = unit == "ms" ? 1e3 : 1e6;
        const double n = static_cast<double>(state.iterations()) * piecesPerIteration;
        if (n == 0) return;
        state.counters["figure_" + unit] = figureWall_ / n * scale;
        state.counters["floor_" + unit] = floorWall_ / n * scale;
        state.counters["ratio"] = floorWall_ > 0 ? figureWall_ / floorWall_ : 0;
        if (cpu_) {
            state.counters["figure_cpu_" + unit] = figureCpu_ / n * scale;
            state.counters["floor_cpu_" + unit] = floorCpu_ / n * scale;
            state.counters["cpu_ratio"] = floorCpu_ > 0 ? figureCpu_ / floorCpu_ : 0;
        }
    }

private:
    template <class F>
    void Time(F& f, double& wall, double& cpu) {
        Clock a = Clock::Now(cpu_);
        f();
        Clock b = Clock::Now(cpu_);
        wall += b.wall - a.wall;
        cpu += b.cpu - a.cpu;
        if (&wall == &figureWall_) lastFigure_ = b.wall - a.wall;
    }

    bool cpu_;
    long turn_ = 0;
    double figureWall_ = 0, floorWall_ = 0, figureCpu_ = 0, floorCpu_ = 0;
    double lastFigure_ = 0;
};

} // namespace Bench
