// Sets every parameter to many values at both rates and writes down each answer and each payload word that changes.
// scripts/test compares the files that different builds write. The values use no function that could differ.
//
//   payload_sweep FILE [ROUNDS]
#include "Host.h"
#include "TestSystem.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace
{
constexpr double SPECIAL_VALUES[] = {1,    0,     2,    -1,    0.5,      4,         12000, 11025,
                                     1e-5, -1e-5, 1e10, -1e30, HUGE_VAL, -HUGE_VAL, NAN,   1};

/// Three significant digits from 0.1 to 99900, a quarter of them negative; or a small integer, for switches and modes.
double RandomValue(std::mt19937& random)
{
    constexpr double SCALES[] = {0.001, 0.01, 0.01, 0.1, 0.1, 1, 10, 100};
    if (random() % 4 == 0)
        return static_cast<double>(random() % 4);
    const auto digits = static_cast<double>(100 + random() % 900);
    const double magnitude = digits * SCALES[random() % std::size(SCALES)];
    return random() % 4 == 0 ? -magnitude : magnitude;
}

/// The IDs that a host can reach, found by trying. An equalizer's tilt values count only under a tilt type.
Words ReachableIDs()
{
    const Effect effect(48000);
    const Effect tilted(48000);
    tilted.Set({PARAM_XEQ_0_TYPE, PARAM_XEQ_1_TYPE, PARAM_XEQ_2_TYPE, PARAM_XEQ_3_TYPE}, {4, 4, 4, 4});
    Words ids;
    for (uint32_t nID = PARAM_ID_LIMIT; nID-- > 0;)
        if (!effect.Set(nID, 1).value().empty() || !tilted.Set(nID, 4).value_or(Words()).empty())
            ids.insert(ids.begin(), nID);
    return ids;
}

void WriteChanges(std::FILE* pFile, const Payload& now, Payload& before)
{
    for (uint32_t nModule = 0; nModule < now.size(); ++nModule)
    {
        before[nModule].resize(now[nModule].size());
        for (uint32_t i = 0; i < now[nModule].size(); ++i)
            if (std::exchange(before[nModule][i], now[nModule][i]) != now[nModule][i])
                std::fprintf(pFile, " %u.%u=%08X", nModule, i, now[nModule][i]);
    }
    std::fputc('\n', pFile);
}
} // namespace

int main(int argc, char** argv)
{
    SetLogThreshold(-1);
    std::FILE* pFile = argc >= 2 ? std::fopen(argv[1], "wb") : nullptr;
    if (!pFile)
        return EXIT_FAILURE;
    const uint32_t nRounds = argc >= 3 ? std::atoi(argv[2]) : 100;

    const Words ids = ReachableIDs();
    std::mt19937 random(1);
    for (const uint32_t nRate : {48000, 44100})
    {
        const Effect effect(nRate);
        Payload payload;
        WriteChanges(pFile, effect.Modules(), payload);
        for (uint32_t nRound = 0; nRound < nRounds; ++nRound)
            for (const uint32_t nID : ids)
            {
                const double value = nRound < std::size(SPECIAL_VALUES) ? SPECIAL_VALUES[nRound] : RandomValue(random);
                const std::optional<Words> changed = effect.Set(nID, value);
                std::fprintf(pFile, "%u Hz, round %u, parameter %u: %d", nRate, nRound, nID,
                             changed ? int(changed->size()) : -1);
                WriteChanges(pFile, effect.Modules(), payload);
                if (!changed) // a refused channel mode would keep its band out of the rest of the sweep
                    effect.Set(nID, nRound % 3);
            }
    }
    std::printf("%u parameters, %u values each at both rates\n", uint32_t(ids.size()), nRounds);
    return std::fclose(pFile) == 0 && !ids.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
