/*
 * Checks the numbers that the tone modules derive from their parameters. Each test builds a
 * Module, changes parameters through Set or a direct library call, and then reads either named
 * fields of coefs or a word list from Image. Words are compared exactly where every bit counts,
 * decoded gains and centre frequencies within a tolerance. Inputs beyond the limits and NaN are
 * mixed in, so that the limits are tested along with the conversions.
 */
#include "FilterResponse.h"
#include "Modules.h"
#include "TestSystem.h"
#include "VexoExciterLightDesign.h"

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace
{
constexpr uint32_t FULL = 0x7FFFFFFF;
constexpr uint32_t HALF = 0x40000000;
} // namespace

TEST(Dialog, PansAtConstantPowerAndCountsItsFlagOnlyAtOne)
{
    Module dialog(DIALOG);
    // The position -250 must still give a pair of constant power. At 0.05 the right gain may not
    // exceed the left one, although the position is positive.
    for (const float position : {-250.0f, -40.0f, 0.05f, 75.0f, 100.0f})
    {
        dialog.Set(PARAM_DIALOG_CENTER_PAN, position);
        const auto [left, right] = dialog.coefs.PanGains;
        EXPECT_NEAR(Square(Decode(left)) + Square(Decode(right)), 0.5, 1e-7) << position;
        EXPECT_EQ(right > left, position > 0.1f) << position;
    }
    // At 0.5 the flag stays 0 while the second word is already HALF.
    dialog.Set(PARAM_DIALOG_ACTIVE, 0.5f);
    EXPECT_THAT(dialog.Image(0), ElementsAre(0, HALF));
    dialog.Set(PARAM_DIALOG_ACTIVE, 1.0f);
    EXPECT_THAT(dialog.Image(0), ElementsAre(1, FULL));
}

TEST(UnlistedConstants, HaveTheirKnownWords)
{
    EXPECT_THAT(Module(CENTER_DETECTOR, 44100).Image(0),
                ElementsAre(0x7B40B632, 0x7B40B632, 0x7FB5C7C3, 0x7FB5C7C3, 0x02061B8A, 0, 0x7FFC48F7));
    EXPECT_THAT(Module(WIDENER).Image(0), ElementsAre(16, 15, 0x7F9E9F05));
    EXPECT_THAT(Module(BASS, 44100).Image(0), ElementsAre(0x7F9605FC, 2));
    EXPECT_THAT(Module(TREBLE).Image(0), ElementsAre(0x7AC6B85A, 0x7FBBCDED, 0x08000000, 4, 6, 0x7F9E9F05));
}

TEST(Crossover, LimitsItsPointsAndKeepsThemInOrder)
{
    // In the second case the low-mid point of 200 lies below the left sub point and is raised to
    // 300, and the right sub point comes down from 500 to the same 300. The last two cases show
    // the limits: 20 to 650 for the sub points, 100 to 1000 for the low-mid point, with NaN ending
    // at the lower one.
    const struct
    {
        double sub, subRight, lowMid, expectedSub, expectedSubRight, expectedLowMid;
    } cases[] = {{100, 60, 400, 100, 60, 400},
                 {300, 500, 200, 300, 300, 300},
                 {5, NAN, 50, 20, 20, 100},
                 {1000, 1000, 5000, 650, 650, 1000}};
    for (const auto& c : cases)
    {
        Module crossover(CROSSOVER);
        Crossover4_SetSubLow_Freq(&crossover.params, &crossover.set, c.sub);
        Crossover4_SetSubLow_FreqRight(&crossover.params, &crossover.set, c.subRight);
        Crossover4_SetLowMid_Freq(&crossover.params, &crossover.set, c.lowMid);
        // The setters are not given the coefficients, so the sections follow the new points only
        // after this call.
        crossover.Update();
        EXPECT_NEAR(CentreOf(crossover.coefs.Sections.SubLow), c.expectedSub, 0.01);
        EXPECT_NEAR(CentreOf(crossover.coefs.Sections.SubLowRight), c.expectedSubRight, 0.01);
        EXPECT_NEAR(CentreOf(crossover.coefs.Sections.LowMid), c.expectedLowMid, 0.01);
    }
}

TEST(Widener, ModelsTheSpan)
{
    // Spans 0, 1 and 2 give delays of 2, 3 and 4 samples, and NaN counts as 1. The low-mid centre
    // is inversely proportional to the delay: 688.28 x 2 and 344.14 x 4 are both 1376.56. The
    // mid-high centre is not, since half of 7597.57 would be 3798.79.
    const struct
    {
        uint32_t nRate;
        float span;
        int32_t nDelay;
        double lowMid, midHigh;
    } cases[] = {{44100, 0, 2, 688.28, 7597.57},
                 {44100, 2, 4, 344.14, 3425.50},
                 {48000, 1, 3, 499.44, 5103.83},
                 {48000, NAN, 3, 499.44, 5103.83}};
    for (const auto& c : cases)
    {
        Module widener(WIDENER, c.nRate);
        widener.Set({{PARAM_WIDENER_SPAN, c.span}, {PARAM_WIDENER_TOLERANCE, -20}});
        EXPECT_EQ(widener.coefs.nDelayNeg, -c.nDelay);
        EXPECT_NEAR(CentreOf(widener.coefs.LowMidAllpass, c.nRate), c.lowMid, 0.01);
        EXPECT_NEAR(CentreOf(widener.coefs.MidHighAllpass, c.nRate), c.midHigh, 0.01);
    }
}

TEST(Widener, CutsByItsGainAndNeverNeedsAShift)
{
    Module widener(WIDENER);
    const VexoStereo_Smoothed_t& words = widener.coefs.SmoothTarget;
    EXPECT_NEAR(GainDb(DecodeAutomatic(words.BQ[0]), 230), -18 * Decode(words.GainSquared), 1e-3);
    EXPECT_NEAR(GainDb(DecodeAutomatic(words.BQ[1]), 16000), -36 * Decode(words.GainSquared), 1e-3);

    widener.Set({{PARAM_WIDENER_EFFECT, 100}, {36, 0.25f}, {2478, 1}}); // the range factor and the center switch
    // An effect of 100 with a range factor of 0.25 ends at a quarter of 2^31.
    EXPECT_EQ(words.EffectGain, 0x20000000);
    EXPECT_EQ(widener.coefs.bCenterDisable, 1u);

    // With smoothing on, a shift would be a failed assertion.
    for (const float effect : {-INFINITY, -1e30f, -200.0f, INFINITY, NAN})
        widener.Set({{PARAM_WIDENER_EFFECT, effect}, {PARAM_WIDENER_SMOOTHING_ENABLE, 1}});
}

TEST(Bass, PlacesItsSectionsByMode)
{
    Module bass(BASS);
    const VexoBassStereo_Smoothed_t& words = bass.coefs.SmoothTarget;
    bass.Set({{PARAM_BASS_FREQUENCY, 200},
              {PARAM_BASS_FREQUENCY_RATIO, 0.25f},
              {PARAM_BASS_LP_RATIO_BAND_0, 3},
              {PARAM_BASS_LP_RATIO_BAND_1, 20}});
    EXPECT_EQ(bass.coefs.nType, 2);
    // The ratio 0.25 gives 200 x 0.25 = 50 Hz and the band ratio 3 gives 600 Hz. A ratio of 20
    // would ask for 4000 Hz, but 2000 Hz is expected.
    EXPECT_NEAR(CentreOf(words.BlockA.Sections[2], 24000), 50, 0.01);
    EXPECT_NEAR(CentreOf(words.BlockA.Sections[3], 24000), 600, 0.01);
    EXPECT_NEAR(CentreOf(words.BlockB.Sections[3], 24000), 2000, 0.01);

    bass.Set(
        {{PARAM_BASS_MODE, 2.5f}, {PARAM_BASS_FREQUENCY_2, 120}, {PARAM_BASS_LITE, 0}, {PARAM_BASS_AMOUNT_2, 0.5f}});
    EXPECT_EQ(bass.coefs.nType, 4);
    // In this mode the section sits at the frequency itself, without the ratio of 0.25, and its
    // partner in the second block follows the second frequency.
    EXPECT_NEAR(CentreOf(words.BlockA.Sections[2]), 200, 0.01);
    EXPECT_NEAR(CentreOf(words.BlockB.Sections[2]), 120, 0.01);
    EXPECT_THAT(words.FullRateAllpass, Each(FieldsAre(-FRACTIONAL_MAX, -FRACTIONAL_MAX, HALF)));
    EXPECT_THAT(words.LanePairs[14], FieldsAre(0x20000000, HALF));
}

TEST(Bass, RebuildsItsLanePairsFromAnImage)
{
    Module bass(BASS);
    Words image = bass.Image(3);
    VexoBassStereo_FixedCoefs_t read{};
    int32_t nIndex = 0;
    VexoBassStereo_ControlFixed_BinaryImage(image.data(), &nIndex, IMAGE_READ, 3, &read);
    EXPECT_THAT(read.ScalePair1, FieldsAre(0x00800000, 0x00400000));
    EXPECT_THAT(read.SmoothTarget.LanePairs[13], FieldsAre(0x0002DC96, 0x0002DC96));
}

TEST(Bass, GivesTheCrossoverItsSubPoints)
{
    Module bass(BASS);
    const auto cutoffs = [&] {
        return std::pair(VexoBassStereo_GetCutoffFreq(&bass.params, 0), VexoBassStereo_GetCutoffFreq(&bass.params, 1));
    };
    // While the bass is inactive both channels answer 80, whatever was set. Once it is active, 700
    // is limited to 650. The second frequency of 10 counts only from mode 2.5 on, where it is
    // limited to 20.
    bass.Set({{1800, 700}, {PARAM_BASS_FREQUENCY_2, 10}}); // 1800 is an alias of the frequency
    EXPECT_THAT(cutoffs(), FieldsAre(80, 80));
    bass.Set(PARAM_BASS_ACTIVE, 1);
    EXPECT_THAT(cutoffs(), FieldsAre(650, 80));
    bass.Set(PARAM_BASS_MODE, 2.5f);
    EXPECT_THAT(cutoffs(), FieldsAre(650, 20));
    EXPECT_FALSE(VexoBassStereo_IsDualBandMode(&bass.params));

    LogCapture log;
    float value = 0;
    EXPECT_EQ(VexoBassStereo_AccessParam_Amount(GET_PARAM, &bass.params, &value, nullptr, 2), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("Unsupported channel ID 2"));
}

TEST(Treble, TurnsIntensityIntoAThresholdAndLimitsItsGains)
{
    Module treble(TREBLE);
    treble.Set({{962, 150}, {35, 0.5f}}); // an alias of the intensity, and the range factor
    EXPECT_NEAR(Decode(treble.coefs.ThresholdGain), DbToFactor(-10), 1e-9);
    EXPECT_NEAR(Decode(treble.coefs.ThresholdComplement), 1 - DbToFactor(-10), 1e-9);

    treble.Set({{PARAM_TREBLE_MAKEUP_RIGHT, 20}, {PARAM_TREBLE_OUT_GAIN_LEFT, -20}, {PARAM_TREBLE_OUT_GAIN_RIGHT, 3}});
    // The right makeup word is 3.162 times the untouched left one, so the requested 20 dB end as
    // 10 dB. The output gain of -20 dB is a tenth of 2^31, and +3 dB stops at FULL.
    EXPECT_THAT(treble.Image(5), ElementsAre(0x20000000, 0x653160EB, 0x0CCCCCCD, FULL));
}

TEST(Exciter, SelectsPresetsAndFollowsTheirLevels)
{
    Module exciter(EXCITER);
    EXPECT_THAT(exciter.Set(PARAM_EXCITER_PRESET, 4), ElementsAre(2, 3, 4));
    EXPECT_NEAR(Decode(exciter.coefs.SmoothTarget.WetCoef) * 8, DbToFactor(-2.5), 1e-8);

    // Fractions are cut off, so 3.7 selects 3, while -2 and 9 end at the nearest preset. A value
    // as large as 1e10 falls back to 0 as NaN does, and not to 7.
    for (const auto& [value, nPreset] : {std::pair(3.7f, 3), {-2.0f, 0}, {9.0f, 7}, {NAN, 0}, {1e10f, 0}})
    {
        exciter.Set(PARAM_EXCITER_PRESET, value);
        EXPECT_EQ(exciter.coefs.SmoothTarget.nPreset, nPreset) << value;
    }
    exciter.Set(PARAM_EXCITER_SMOOTHING_TC, 40);
    EXPECT_THAT(exciter.Image(5), ElementsAre(0, 0x7EF01166, 0x7E95ED26));
}

TEST(Exciter, HasNeutralWordsForWhatAPresetSwitchesOff)
{
    VexoExciterPreset preset = VexoExciter_GetPreset(0);
    preset.bCascade = preset.bAllpass = preset.bOutLowpass = false;
    preset.UpperLevelDb = -140;
    Module exciter(EXCITER);
    VexoExciterLight_UpdatePreset(&exciter.params, &exciter.coefs, preset);

    const VexoExciterLight_Smoothed_t& words = exciter.coefs.SmoothTarget;
    // The comparison works both ways: sections 2, 3, 8 and 11 must be neutral, and a neutral
    // section anywhere else fails as well.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(testing::Value(words.Sections[i], FieldsAre(0, 0, HALF, 0, 0)), i == 2 || i == 3 || i == 8 || i == 11)
            << i;
    EXPECT_THAT(words.Allpass, FieldsAre(0, 0x20000000, 0x20000000));
    EXPECT_THAT(words.OutLowpass, FieldsAre(HALF, 0, 0, 0, 0, 1));
    EXPECT_EQ(words.UpperLevel, 0);
}
