#include "FilterResponse.h"
#include "Modules.h"
#include "TestSystem.h"

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace
{
constexpr uint32_t Band(int nBand, VexoMultibandField field)
{
    return PARAM_MULTIBAND_BAND(nBand, field);
}

Words RunningBands(const MultiBand_FixedCoefs_t& coefs)
{
    Words bands;
    for (uint32_t i = 0; i < coefs.nBands; ++i)
        if (coefs.DynamicBands[i].Active)
            bands.push_back(i);
    return bands;
}
} // namespace

TEST(MultiBand, ASoloCountsOnlyOnAnActiveBand)
{
    Module bands(MULTIBAND);
    bands.Set({{Band(1, MULTIBAND_ACTIVE), 1}, {Band(4, MULTIBAND_ACTIVE), 1}, {Band(6, MULTIBAND_SOLO), 1}});
    EXPECT_THAT(RunningBands(bands.coefs), ElementsAre(1, 4));
    bands.Set(Band(4, MULTIBAND_SOLO), 1);
    EXPECT_THAT(RunningBands(bands.coefs), ElementsAre(4));
    bands.Set(Band(4, MULTIBAND_SOLO), 0);
    EXPECT_THAT(RunningBands(bands.coefs), ElementsAre(1, 4));
}

TEST(MultiBand, AReferenceBandNeedsAWholeModeAndNoMonitor)
{
    Module bands(MULTIBAND);
    bands.Set({{Band(2, MULTIBAND_REFERENCE_MODE), 1},
               {Band(3, MULTIBAND_REFERENCE_MODE), 0.5f},
               {Band(5, MULTIBAND_REFERENCE_MODE), 1}});
    EXPECT_THAT(bands.Image(2), ElementsAre(0, 1, 3, 4, 6, 7, 6, 7, 0, 0, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 6, 2));
    bands.Set(PARAM_MULTIBAND_MONITOR_ACTIVE + 2, 1);
    EXPECT_THAT(bands.Image(2), ElementsAre(0, 1, 2, 3, 4, 6, 7, 7, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 7, 1));
    EXPECT_THAT(bands.coefs.VVFeedbackBand, ElementsAre(0, 0, 1, 0, 0, 0, 0, 0, 0, 0));

    bands.params.ThresholdReference = 10;
    bands.Set({{Band(3, MULTIBAND_COMPRESSOR_THRESHOLD), -10}, {Band(4, MULTIBAND_COMPRESSOR_THRESHOLD), -20}});
    EXPECT_EQ(bands.coefs.DynamicBands[3].Compressor.ThresholdGain, 0x0CCCCCD0);
    EXPECT_EQ(bands.coefs.DynamicBands[4].Compressor.ThresholdGain, 0x0CCCCCD0);
}

TEST(MultiBand, DecimatesTheSideChainAsFarAsTheBandAllows)
{
    const struct
    {
        ParamValue setting;
        uint32_t nDecimation;
    } cases[] = {{{Band(0, MULTIBAND_FREQUENCY), 5879}, 4},
                 {{Band(0, MULTIBAND_FREQUENCY), 5880}, 2},
                 {{Band(0, MULTIBAND_FREQUENCY), 15000}, 1},
                 {{Band(0, MULTIBAND_TYPE), 2}, 2},
                 {{Band(0, MULTIBAND_TYPE), 2.5f}, 4},
                 {{Band(0, MULTIBAND_SOLO), 1}, 1},
                 {{972, 0}, 1}}; // 972 is lite mode
    for (const auto& c : cases)
    {
        Module bands(MULTIBAND);
        bands.Set({c.setting});
        const DynamicBand_FixedCoefs_t& band = bands.coefs.DynamicBands[0];
        EXPECT_EQ(band.nSCDecimation, c.nDecimation) << c.setting.id << " = " << c.setting.value;
        EXPECT_NEAR(Decode(band.MBandZ.SmoothingCoef), std::exp(-20.0 * c.nDecimation / 48000), 1e-9);
    }
}

TEST(MultiBand, RefusesBandsThatItDoesNotHave)
{
    Module bands(MULTIBAND);
    for (const int32_t nBands : {0, 11})
        EXPECT_EQ(MultiBand_InitControl(&bands.params, &bands.coefs, 0, 48000, nBands, 1, 4, 0), VALG_STATUS_ERROR);

    LogCapture log;
    const ParamValue ninthBand = {PARAM_MULTIBAND_UPPER_BANDS, 1};
    EXPECT_EQ(MultiBand_SetParameter(&bands.params, &bands.set, &ninthBand), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("Band 8 is out of range. [0..8]"));

    // With ten bands the same ID is the ninth band's switch. A largest decimation of 0 counts as 1.
    EXPECT_EQ(MultiBand_InitControl(&bands.params, &bands.coefs, 0, 48000, 10, 1, 0, 1), VALG_STATUS_OK);
    bands.Set({ninthBand});
    EXPECT_THAT(RunningBands(bands.coefs), ElementsAre(8));
    EXPECT_THAT(std::pair(bands.coefs.DynamicBands[9].nSCDecimation, bands.coefs.DynamicBands[9].ChannelMode),
                FieldsAre(1, 1));
}

TEST(MultiBand, TheMonitorStaysAtOneHertzOrAbove)
{
    Module bands(MULTIBAND);
    const MBandZ_FixedCoefs_t& monitor = bands.coefs.DynamicBands[7].MBandZ;
    bands.Set(PARAM_MULTIBAND_MONITOR_FREQ_FACTOR, 0.001f);
    const Words atOneHertz = bands.Image(128 + 2);
    for (const float factor : {0.0f, -3.0f, NAN})
    {
        bands.Set(PARAM_MULTIBAND_MONITOR_FREQ_FACTOR, factor);
        EXPECT_EQ(bands.Image(128 + 2), atOneHertz) << factor;
    }
    for (const BQ_FixedCoefs_t& section : monitor.Sections)
    {
        EXPECT_TRUE(IsStable(DecodeAutomatic(section)));
        EXPECT_NEAR(GainDb(DecodeAutomatic(section), 1000, 12000), 0, 1e-3);
    }
}

TEST(MultiBand, TheMonitorStaysAtTwentyKilohertzOrBelow)
{
    Module bands(MULTIBAND);
    const auto sideChainAt = [&](float factor) {
        // Soloed, so that the side chain runs at the full rate, where 20 kHz lies below Nyquist.
        bands.Set({{Band(0, MULTIBAND_SOLO), 1}, {PARAM_MULTIBAND_MONITOR_FREQ_FACTOR, factor}});
        return bands.Image(128 + 2);
    };
    EXPECT_EQ(sideChainAt(22), sideChainAt(20));
    EXPECT_NE(sideChainAt(19.9f), sideChainAt(20));
}

TEST(MultiBand, AnInfiniteFeedbackCoefficientSaturates)
{
    Module bands(MULTIBAND);
    bands.Set(PARAM_MULTIBAND_FEEDBACK_TC, -0.00001f);
    const Words image = bands.Image(3);
    EXPECT_THAT(std::pair(image[1], image[2]), FieldsAre(0x7FFFFFFF, 31));
}

TEST(DynamicFilter, TablesItsHeightsAndKeepsThemAcrossAChangeOfType)
{
    Module bands(MULTIBAND);
    const DynamicFilter_FixedCoefs_t& filter = bands.coefs.DynamicBands[0].DynamicFilter;
    bands.Set({{Band(0, MULTIBAND_FREQUENCY), 3000}, {Band(0, MULTIBAND_Q), 100}});
    EXPECT_EQ(filter.Levels[7], 335544320u); // unity
    EXPECT_THAT(std::vector(filter.Slopes, filter.Slopes + 9), Each(testing::Lt(0)));

    const auto levels = std::to_array(filter.Levels);
    bands.Set({{Band(0, MULTIBAND_TYPE), 1}, {Band(0, MULTIBAND_FREQUENCY), 200}});
    EXPECT_THAT(filter.Levels, testing::ElementsAreArray(levels));
    EXPECT_NEAR(CentreOf({0, filter.Sections[0], filter.Sections[1]}), 200, 0.01);
    EXPECT_NEAR(CentreOf({0, filter.SideChain[0], filter.SideChain[1]}, 12000), 200, 0.01);

    EXPECT_EQ(DynamicFilter_LevelWord(0.0), 31u << 26);
}

TEST(Shaper, KeepsItsCrossoverPointsInOrder)
{
    const struct
    {
        uint32_t nRate;
        float asked[3];
        double expected[3];
    } cases[] = {{48000, {10, NAN, 500}, {40, 100, 1000}},
                 {48000, {200, 150, 20000}, {200, 200, 16000}},
                 {44100, {300, 5000, 3000}, {250, 5000, 5000}}};
    for (const auto& c : cases)
    {
        Module shaper(SHAPER, c.nRate);
        shaper.Set({{PARAM_SHAPER_CUTOFF_LOW, c.asked[0]},
                    {PARAM_SHAPER_CUTOFF_MID, c.asked[1]},
                    {PARAM_SHAPER_CUTOFF_HIGH, c.asked[2]}});
        for (const auto& [nPoint, nSection] : {std::pair(0, 2), {1, 0}, {2, 4}})
        {
            const BQ_ModelCoefs_t lowpass = DecodeRequested(LaneB(shaper.coefs.Crossover4BQ.Sections[nSection]));
            EXPECT_NEAR(GainDb(lowpass, c.expected[nPoint], c.nRate), -3.01, 0.01) << c.expected[nPoint];
        }
    }
}

TEST(Shaper, NestsItsSubmodulesIDsAndHasItsKnownWords)
{
    Module shaper(SHAPER);
    EXPECT_THAT(shaper.Set(PARAM_SHAPER_SMOOTHING_TC, 0), ElementsAre(65, 131));
    EXPECT_THAT(shaper.Set({{PARAM_TRANSIENT_BAND_RANGE + 3, -30}, {PARAM_TRANSIENT_BAND_CHANNEL_MODE + 3, 1.9f}}),
                ElementsAre(162));
    EXPECT_THAT(shaper.Image(162), ElementsAre(0x010270AC, 0x10000000, 0x0EFD8F54, 0));
    EXPECT_THAT(shaper.Set(PARAM_TRANSIENT_BAND_SENSITIVITY + 1, 20), ElementsAre(145));
    EXPECT_THAT(shaper.Image(145), ElementsAre(0x47FACCF0));
    EXPECT_THAT(shaper.Image(128), ElementsAre(0x7FF2597A, 3865));

    float value = 0;
    EXPECT_EQ(Zarvo_AccessParam_Band_Range(SET_PARAM, &shaper.params.Zarvo, 4, &value, nullptr), VALG_STATUS_ERROR);
}
