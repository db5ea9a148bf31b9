#include "Host.h"
#include "TestSystem.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(MetersStore, KeepsTheExtremesOfAnEffectsReadingsSinceTheLastReset)
{
    const AlgMetersHandle hMeters = ALGMETERS_Initialize(nullptr, nullptr, 0);
    float value = 0;
    for (const auto& [nMeter, baseline] : {std::pair(+METER_LEVEL_0, 0.125f),
                                           {METER_LEVEL_1, 0.75f},
                                           {METER_BAND_GAIN, 1.0f},
                                           {METER_BAND_GAIN + 1, 0.1f},
                                           {8, 9.0f}})
        EXPECT_TRUE(ALGMETERS_Float_GetAndSet(hMeters, nMeter, baseline, &value));
    {
        const Effect effect(48000, hMeters);
        uint32_t nBytes = 0;
        EXPECT_TRUE(effect.Command(BRASK_COMMAND_METERS_SIZE, BraskCommandMetersSize{0, &nBytes}));
        Words image(nBytes / 4);
        image.at(0) = image.at(1) = image.at(3) = 0x40000000;
        image.at(16) = image.at(17) = 0x02000000;
        EXPECT_TRUE(effect.Command(BRASK_COMMAND_METERS_IMAGE, BraskCommandMetersImage{0, image.data(), nBytes}));
        for (int i = 0; i < 2; ++i) // the second readout is of reset meters
            EXPECT_TRUE(BRASK_SetCommand(effect.handle, BRASK_COMMAND_METERS_UPDATE, nullptr, 0));
    }

    // Meter 8 has no reading, and level 3, meter 23, is not one that goes into the store.
    for (const auto& [nMeter, expected] :
         {std::pair(0, 0.5f), {1, 0.75f}, {9, 0.25f}, {10, 0.1f}, {8, 9.0f}, {23, 0.0f}, {0, 0.125f}})
    {
        EXPECT_TRUE(ALGMETERS_Float_GetAndReset(hMeters, nMeter, &value));
        EXPECT_EQ(value, expected) << nMeter;
    }
    EXPECT_TRUE(ALGMETERS_Float_Get(hMeters, 1789, &value));
    EXPECT_TRUE(ALGMETERS_Uninitialize(hMeters));
}

TEST(MetersStore, LivesInTheHostsMemoryWithoutClearingIt)
{
    LogCapture log;
    std::vector<float> memory(METER_COUNT, 3.0f);
    const AlgMetersHandle hMeters = ALGMETERS_Initialize(nullptr, memory.data(), 4 * METER_COUNT + 3);
    float* pValues = nullptr;
    EXPECT_TRUE(ALGMETERS_Float_GetBuffer(hMeters, &pValues));
    EXPECT_EQ(pValues, memory.data());

    float value = 0;
    EXPECT_TRUE(ALGMETERS_Float_GetAndReset(hMeters, 178, &value));
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(memory[178], 0.0f);
    EXPECT_FALSE(ALGMETERS_Float_Set(hMeters, 179, 1.0f));
    EXPECT_THAT(log.Take(), HasSubstr("ALGMETERS_Float_Set(): meter id 179 out of range"));
    EXPECT_TRUE(ALGMETERS_Uninitialize(hMeters));
}

TEST(MetersStoreDeathTest, ReleasingNullFailsAfterItsEntryLine)
{
    const auto traceRelease = [] {
        SetLogThreshold(3);
        std::_Exit(ALGMETERS_Uninitialize(nullptr));
    };
    EXPECT_EXIT(traceRelease(), testing::ExitedWithCode(0),
                testing::AnyOf(HasSubstr("Uninitialize()\n"), HasSubstr("Uninitialize()\r\n")));
}

TEST(MetersStore, SaysWhyItRefuses)
{
    LogCapture log;
    float memory[METER_COUNT];
    EXPECT_EQ(ALGMETERS_Initialize(nullptr, memory, sizeof memory - 4), nullptr);
    EXPECT_THAT(log.Take(), HasSubstr("(have 178 meters, need 179)"));
    EXPECT_EQ(ALGMETERS_Initialize(nullptr, memory, -716), nullptr);
    EXPECT_EQ(ALGMETERS_Initialize("shared", memory, sizeof memory), nullptr);
    EXPECT_THAT(log.Take(), HasSubstr("SHM not supported"));
    EXPECT_FALSE(ALGMETERS_Uninitialize(nullptr));
    EXPECT_THAT(log.Take(), HasSubstr("ALGMETERS_Uninitialize(): null pointer"));
}
