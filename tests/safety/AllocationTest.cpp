// Fails each allocation in turn and counts what stays allocated. The library is linked in, so that this program's
// operator new is the library's on Windows too.
#include "Host.h"
#include "PayloadTables.h"
#include "TestSystem.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace
{
constexpr size_t HEADER_BYTES = 16; // keeps malloc's alignment, which is the most that the library asks for

size_t g_nLiveBytes = 0;
int g_nUntilFailure = -1;

void* Allocate(size_t nBytes) noexcept
{
    if (g_nUntilFailure >= 0 && g_nUntilFailure-- == 0)
        return nullptr;
    auto* pHeader = static_cast<size_t*>(std::malloc(HEADER_BYTES + nBytes));
    g_nLiveBytes += * pHeader = nBytes;
    return pHeader + HEADER_BYTES / sizeof(size_t);
}

void* AllocateOrThrow(size_t nBytes)
{
    void* pBlock = Allocate(nBytes);
    return pBlock ? pBlock : throw std::bad_alloc();
}

void Release(void* pBlock) noexcept
{
    if (!pBlock)
        return;
    size_t* pHeader = static_cast<size_t*>(pBlock) - HEADER_BYTES / sizeof(size_t);
    g_nLiveBytes -= *pHeader;
    std::free(pHeader);
}

/// Makes the call with its nth allocation failing, expects it to answer accordingly, and says whether there was one.
bool FailsAtAllocation(int n, const auto& call)
{
    g_nUntilFailure = n;
    const bool bAnswer = call();
    const bool bFailed = std::exchange(g_nUntilFailure, -1) < 0;
    EXPECT_NE(bAnswer, bFailed) << "allocation " << n;
    return bFailed;
}

/// For every allocation of a call on a fresh effect: the call fails, and then works as if nothing had happened.
void FailEachAllocation(bool bCreated, const auto& call)
{
    Effect reference(48000);
    ASSERT_TRUE(call(reference));
    const Payload expected = reference.Modules();

    int n = 0;
    for (bool bFailed = true; bFailed; ++n)
    {
        const size_t nLiveBefore = g_nLiveBytes;
        {
            Effect effect;
            if (bCreated)
                effect.Initialize(Stereo());
            bFailed = FailsAtAllocation(n, [&] { return call(effect); });
            EXPECT_TRUE(call(effect)) << "after allocation " << n;
            EXPECT_TRUE(effect.Modules() == expected) << "after allocation " << n;
        }
        EXPECT_EQ(g_nLiveBytes, nLiveBefore) << "allocation " << n;
    }
    EXPECT_GT(n, 1);
}

/// For every allocation of a call on an audible effect: checks the effect that the failed call leaves behind.
void CheckAfterEachFailure(const auto& call, const auto& check)
{
    for (int n = 0;; ++n)
    {
        Effect effect(48000);
        effect.Set(PARAM_BYPASS, 0);
        if (!FailsAtAllocation(n, [&] { return call(effect); }))
            return;
        EXPECT_TRUE(check(effect)) << "after allocation " << n;
    }
}

bool InitializeWithSideChain(Effect& effect)
{
    const BraskFormat format = Stereo(44100);
    return BRASK_Initialize(&effect.handle, 0, BRASK_EFFECT_REDUCED, &format, &format, nullptr, 0, 0, nullptr, &format,
                            1);
}

struct Allocation : testing::Test
{
    Allocation() { SetLogThreshold(-1); }
};
} // namespace

// clang-format off
void* operator new(size_t n) { return AllocateOrThrow(n); }
void* operator new[](size_t n) { return AllocateOrThrow(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new(size_t n, std::align_val_t, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
// clang-format on

TEST(AllocationDeathTest, ThePayloadTablesAreBuiltWhollyOrNotAtAll)
{
    const auto buildTables = [] {
        try
        {
            return !QuorlFX::GetPayloadTables().ModulePayloadTable.empty();
        }
        catch (const std::bad_alloc&) // as the exports do
        {
            return false;
        }
    };

    // In a process of its own, where the tables do not exist yet.
    const auto tryUntilItWorks = [&] {
        SetLogThreshold(-1);
        const size_t nLiveBefore = g_nLiveBytes;
        int n = 0;
        for (; FailsAtAllocation(n, buildTables); ++n)
            EXPECT_EQ(g_nLiveBytes, nLiveBefore);
        EXPECT_GT(n, 226);
        EXPECT_EQ(Effect(48000).Module(6).size(), 988u / 4);
        std::_Exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(tryUntilItWorks(), testing::ExitedWithCode(0), "");
}

TEST_F(Allocation, FailsCleanlyInCreationAndInitialisation)
{
    FailEachAllocation(false, InitializeWithSideChain);
    FailEachAllocation(true, InitializeWithSideChain);
}

TEST_F(Allocation, FailsCleanlyInAParameterArrayAndACommand)
{
    FailEachAllocation(true, [](Effect& effect) {
        const int ids[] = {PARAM_BYPASS, PARAM_EXCITER_PRESET, PARAM_MULTIBAND_MONITOR_FREQ_FACTOR};
        const double values[] = {0, 3, 2};
        return BRASK_Coeficients_SetParametersArray(effect.handle, ids, values, 3, nullptr, nullptr);
    });
    FailEachAllocation(true, [](Effect& effect) {
        BraskCommandGlobalEnable disable = {0, 0}, enable = {0, 1};
        return BRASK_SetCommand(effect.handle, BRASK_COMMAND_GLOBAL_ENABLE, &disable, 0) &&
               BRASK_SetCommand(effect.handle, BRASK_COMMAND_GLOBAL_ENABLE, &enable, 0);
    });
}

TEST_F(Allocation, AFailedCallLeavesNothingHalfDone)
{
    const Payload bypassed = Effect(48000).Modules();
    const Effect reference(48000);
    reference.Set(PARAM_BYPASS, 0);
    const Payload audible = reference.Modules();

    // A change that spans two modules reaches both or neither.
    CheckAfterEachFailure(
        [](Effect& effect) { return BRASK_Coeficients_SetParameter(effect.handle, PARAM_BYPASS, 1, nullptr, nullptr); },
        [&](Effect& effect) { return effect.Modules() == bypassed || effect.Modules() == audible; });

    // A bypass that a failed command may have begun can still be ended.
    const auto checkHold = [&](uint32_t nID, auto begin, auto end) {
        CheckAfterEachFailure([&](Effect& effect) { return BRASK_SetCommand(effect.handle, nID, &begin, 0); },
                              [&](Effect& effect) { return effect.Command(nID, end) && effect.Modules() == audible; });
    };
    checkHold(BRASK_COMMAND_GLOBAL_ENABLE, BraskCommandGlobalEnable{0, 0}, BraskCommandGlobalEnable{0, 1});
    checkHold(BRASK_COMMAND_SMOOTHING, BraskCommandSmoothing{0, 0, 1}, BraskCommandSmoothing{0, 0, 0});

    // After a failed initialisation the effect refuses work.
    CheckAfterEachFailure(InitializeWithSideChain, [](Effect& effect) { return effect.Module(0).empty(); });
}

TEST_F(Allocation, FailsCleanlyInTheMetersStore)
{
    FailEachAllocation(true, [](Effect&) { return ALGMETERS_Uninitialize(ALGMETERS_Initialize(nullptr, nullptr, 0)); });
    FailEachAllocation(true, [](Effect&) {
        float memory[METER_COUNT];
        return ALGMETERS_Uninitialize(ALGMETERS_Initialize(nullptr, memory, sizeof memory));
    });
}

TEST_F(Allocation, AnEffectIsSmallAndDoesNotGrowWithChanges)
{
    const Effect first(48000); // builds the tables that all effects share
    const size_t nLiveBefore = g_nLiveBytes;
    const Effect effect(48000);
    EXPECT_LE(g_nLiveBytes - nLiveBefore, 64u * 1024);

    const auto change = [&](int i) {
        return effect.Set(PARAM_EQ_BAND(PARAM_PEQ1_BANDS, i % 10, EQ_BAND_GAIN), i % 37 - 18);
    };
    for (int i = 0; i < 10; ++i)
        change(i);
    const size_t nLiveAfterFirstChanges = g_nLiveBytes;
    for (int i = 0; i < 1'000'000; ++i)
        change(i);
    EXPECT_EQ(g_nLiveBytes, nLiveAfterFirstChanges);
}
