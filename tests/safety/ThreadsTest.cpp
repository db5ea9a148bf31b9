// A program of its own, so that the threads race for the log's set-up and for the payload tables.
#include "Host.h"
#include "TestSystem.h"

#include <gtest/gtest.h>
#include <latch>
#include <thread>

// The threads make the library's first calls in this process, and a run made alone afterwards
// gives the payload that each of them must match.
TEST(Threads, SeparateEffectsAreIndependentFromTheFirstCall)
{
    constexpr int THREAD_COUNT = 8;
    const auto work = [] {
        const AlgMetersHandle hMeters = ALGMETERS_Initialize(nullptr, nullptr, 0);
        Payload payload;
        {
            // This scope ends the effect before the meters handle it was given is uninitialized.
            const Effect effect(44100, hMeters);
            for (uint32_t nID = 0; nID < 2700; ++nID)
                effect.Set(nID, 2);
            BRASK_SetCommand(effect.handle, BRASK_COMMAND_METERS_UPDATE, nullptr, 0);
            BRASK_Dump(nullptr, 0); // writes a line
            payload = effect.Modules();
        }
        ALGMETERS_Uninitialize(hMeters);
        return payload;
    };

    // Sized before any thread starts, so the references the threads write through stay valid.
    std::vector<Payload> payloads(THREAD_COUNT);
    {
        // Declared before the threads, so the latch outlives them: the vector joins them when this
        // block ends.
        std::latch start(THREAD_COUNT);
        std::vector<std::jthread> threads;
        for (Payload& payload : payloads)
            threads.emplace_back([&] {
                start.arrive_and_wait();
                payload = work();
            });
    }
    // Runs after the joins; earlier it would take the first calls away from the threads.
    const Payload alone = work();
    // Without this, payloads that are all empty would compare equal and pass.
    EXPECT_FALSE(alone[0].empty());
    for (const Payload& payload : payloads)
        EXPECT_TRUE(payload == alone);
}
