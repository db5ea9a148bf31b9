// What the exports cost, as multiples of a floor that is measured in the same run: the bare work of one change.
#include "Host.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>

namespace
{
constexpr uint32_t EQ_GAIN = PARAM_EQ_BAND(PARAM_PEQ1_BANDS, 0, EQ_BAND_GAIN);

// Forms the unit of work that the timings count: one change, then a fetch of each module it
// reported. Any refusal aborts the run, because a failed call would otherwise be timed as if it
// had done the work.
void ChangeAndFetch(const Effect& effect, uint32_t nID, double value)
{
    uint32_t modules[BRASK_PAYLOAD_MODULE_COUNT];
    // Starts at 0 because a refused change leaves the count unwritten; the fetch loop then runs
    // zero times and the abort below follows.
    uint32_t nModules = 0;
    alignas(16) char buffer[BRASK_PAYLOAD_MODULE_MAX_SIZE];
    bool bOk = BRASK_Coeficients_SetParameter(effect.handle, nID, value, modules, &nModules);
    // The comparison with 0 matters: success is any nonzero integer, and a value such as 2 in a
    // bitwise and with true would give false.
    for (uint32_t i = 0, nBytes = 0; i < nModules; ++i)
        bOk &= BRASK_Coeficients_GetBuffer(effect.handle, modules[i], buffer, sizeof buffer, &nBytes) != 0;
    if (!bOk)
        std::abort();
}

/// Values that every parameter accepts.
double NextValue(uint32_t& nStep)
{
    // Yields 1, 2, 1, 2 and so on (step 0 gives 1 + 0 % 2 = 1), so no two successive changes carry
    // the same value.
    return 1 + nStep++ % 2;
}

// NextValue advances nStep by reference, which is why the loop has no increment. An even nChanges
// ends on 2 and the next call starts on 1, so the alternation holds across calls. nChanges must
// not be 0, as it is the divisor.
double NanosecondsPerChange(const Effect& effect, uint32_t nID, uint32_t nChanges)
{
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t nStep = 0; nStep < nChanges;)
        ChangeAndFetch(effect, nID, NextValue(nStep));
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / nChanges;
}

uint32_t FindSlowestParameter()
{
    // Starts as {0, 0}, so ID 0 is the answer if every ID is skipped.
    std::pair<double, uint32_t> slowest;
    for (uint32_t nID = 0; nID < PARAM_ID_LIMIT; ++nID)
    {
        // A fresh effect per ID keeps the settings of earlier IDs out of the measurement.
        const Effect effect(48000);
        if (effect.Set(nID, 1).value().empty())
            continue;
        // The best of several, so that an interruption does not pick the parameter.
        double best = HUGE_VAL;
        for (int i = 0; i < 5; ++i)
            best = std::min(best, NanosecondsPerChange(effect, nID, 10));
        // Pairs compare by time first and by ID second, so equal times select the higher ID.
        slowest = std::max(slowest, {best, nID});
    }
    return slowest.second;
}

/// One peak design, its ten Q31 words and one copy of its module.
void Floor(benchmark::State& state)
{
    alignas(16) static int32_t module[1972 / 4], copy[1972 / 4];
    size_t nBytes = sizeof module;
    double frequency = 1000, q = 3;
    uint32_t nStep = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(frequency);
        benchmark::DoNotOptimize(q);
        // Hiding the size from the optimiser keeps the copy a general memcpy instead of one
        // specialised for a constant length.
        benchmark::DoNotOptimize(nBytes);
        const double t = std::tan(frequency / 48000 * M_PI);
        const double root = std::sqrt(std::pow(10.0, NextValue(nStep) / 20));
        const double a0 = t / root + t * t * q + q;
        const double a1 = 2 * (t * t * q - q) / a0;
        const double coefs[] = {(root * t + t * t * q + q) / a0, a1, (t * t * q - root * t + q) / a0, -a1,
                                (t / root - t * t * q - q) / a0};
        // Halving i stores each coefficient twice: words 5 and 6 take coefs[0], words 13 and 14
        // take coefs[4]. The scale of 2^27 turns 1.0 into 0x08000000 and leaves room for
        // magnitudes below 16, which a1 near -2 needs.
        for (int i = 0; i < 10; ++i)
            module[5 + i] = static_cast<int32_t>(coefs[i / 2] * 0x1p27 + 0.5);
        std::memcpy(copy, module, nBytes);
        benchmark::DoNotOptimize(copy);
    }
}

void Change(benchmark::State& state, uint32_t nID)
{
    const Effect effect(48000);
    effect.Set(PARAM_EQ_BAND(PARAM_PEQ1_BANDS, 0, EQ_BAND_ACTIVE), 1);
    uint32_t nStep = 0;
    for (auto _ : state)
        ChangeAndFetch(effect, nID, NextValue(nStep));
}

double HeapInUse()
{
    // Converted to double so that a shrinking heap gives a negative difference rather than a
    // wrapped unsigned one.
    return static_cast<double>(mallinfo2().uordblks);
}

void CreateAndRelease(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Effect(48000).handle);

    // Measured after the timed loop, on an effect that stays alive until the second reading.
    const double heapBefore = HeapInUse();
    const Effect effect(48000);
    state.counters["heap_KiB"] = (HeapInUse() - heapBefore) / 1024;
}

void MillionChanges(benchmark::State& state)
{
    for (auto _ : state)
    {
        const Effect effect(48000);
        const double first = NanosecondsPerChange(effect, EQ_GAIN, 100'000);
        // The baseline follows the first 100,000 changes, so growth covers only the remaining
        // 900,000 and leaves out memory taken while warming up.
        const double heapBefore = HeapInUse();
        NanosecondsPerChange(effect, EQ_GAIN, 800'000);
        const double last = NanosecondsPerChange(effect, EQ_GAIN, 100'000);
        const double growth = HeapInUse() - heapBefore;
        state.counters = {{"first_tenth_ns", first}, {"last_tenth_ns", last}, {"heap_growth", growth}};
    }
}

/// Labels each result with its multiple of the floor, which runs first.
class FloorReporter : public benchmark::ConsoleReporter
{
public:
    FloorReporter() : ConsoleReporter(OO_None) {}

    // Works on a copy because the reports are const. Only nanosecond runs get a label, since the
    // ratio needs both times in one unit; aggregates are passed through unlabelled.
    void ReportRuns(const std::vector<Run>& reports) override
    {
        std::vector<Run> runs = reports;
        for (Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.run_name.function_name == "Floor")
                m_floor = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Iteration && run.time_unit == benchmark::kNanosecond && m_floor > 0)
                run.report_label = Multiple(run.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::string Multiple(double time) const
    {
        char szText[32];
        std::snprintf(szText, sizeof szText, "%.1f x floor", time / m_floor);
        return szText;
    }

    // Stays 0 until Floor has been reported, and the check for that keeps Multiple from dividing
    // by zero.
    double m_floor = 0;
};
} // namespace

int main(int argc, char** argv)
{
    setenv("VexoAudio_Debug", "0", 1);
    benchmark::Initialize(&argc, argv);
    const uint32_t nSlowest = FindSlowestParameter();
    benchmark::RegisterBenchmark("Floor", Floor);
    benchmark::RegisterBenchmark("EqualizerGain", Change, EQ_GAIN);
    benchmark::RegisterBenchmark(("SlowestParameter/" + std::to_string(nSlowest)).c_str(), Change, nSlowest);
    benchmark::RegisterBenchmark("CreateAndRelease", CreateAndRelease);
    // One iteration already makes a million changes, and the millisecond unit keeps this result
    // out of the floor labels.
    benchmark::RegisterBenchmark("MillionChanges", MillionChanges)->Iterations(1)->Unit(benchmark::kMillisecond);
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
