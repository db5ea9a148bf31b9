/*
 * Checks the fixed-point words of the volume chain, mostly through the surround stage that
 * contains it, and some of the noise gate. Tests set parameters on a Module and compare its
 * coefficient images, or decode gains back to dB. The settings of one Module add up over a test,
 * so the order of its steps matters. Initial states, meter reading and the surround weights are
 * tested by calling the library directly.
 */
#include "FilterResponse.h"
#include "Modules.h"
#include "TestSystem.h"

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace
{
// The surround stage's IDs for the volume module.
constexpr CoefID BLOCK = 64, CURVES = 66, GATE = 67, COMPRESSOR_LAW = 68, SMOOTHING = 70, NOISE_RIDER = 71;
constexpr CoefID LEVELER_ACTIVE = 81;
constexpr uint32_t FULL = 0x7FFFFFFF;

// Joins mantissa and exponent before the conversion to dB: 0.625 with exponent 4 is 10, which is
// 20 dB.
double GainMaxDb(const VVSurround_FixedCoefs_t& coefs)
{
    return 20 * std::log10(std::ldexp(Decode(coefs.Volume.GainMax.mantissa), coefs.Volume.GainMax.exponent));
}
} // namespace

TEST(Dynamics, RoundTheirTimeConstantsToFloats)
{
    // A float has 24 significant bits, so a word between 2^30 and 2^31 that went through one ends
    // in seven zero bits, as 0x7D215280 does.
    EXPECT_THAT(Module(NOISE_GATE, 44100).Image(0), ElementsAre(0x7FF89200, 0x7D215280, 0x7FF89200));
    EXPECT_THAT(Module(SURROUND, 44100).Image(BLOCK),
                ElementsAre(63, 127, 27, 11, 0x001FF008, 0x7FF12480, 0x7FFD0700, 511, 0x7D215280, 0x07FFFFFF));
}

TEST(Volume, CurveHasItsKnownValuesOnlyWhileActive)
{
    Module stage(SURROUND);
    const Words inactive = stage.Image(CURVES);
    stage.Set({{PARAM_VOLUME_GAIN, 10},
               {PARAM_VOLUME_DYNAMIC_RANGE, -40},
               {PARAM_VOLUME_CEILING, -3},
               {PARAM_VOLUME_LOW_LEVEL_GAIN, 20},
               {PARAM_VOLUME_KNEE, 0},
               {PARAM_VOLUME_ACTIVE, 0.7f}});
    EXPECT_EQ(stage.Image(CURVES), inactive);

    // Set answers the IDs of the changed coefficients. An active value of 0.7 changed no curve
    // word, so the settings made before show up only now.
    EXPECT_THAT(stage.Set(PARAM_VOLUME_ACTIVE, 1), ElementsAre(CURVES, GATE, LEVELER_ACTIVE));
    const VexoVolumeSC6_FixedCoefs_t& words = stage.coefs.Volume;
    EXPECT_NEAR(Decode(words.S) * 16, 0.22234, 1e-5);
    EXPECT_NEAR(Decode(words.R) * 16, 0.000708, 1e-6);
    EXPECT_NEAR(Decode(words.SShare) * 32, 0.07031, 1e-5);
    EXPECT_NEAR(Decode(words.RShare) * 32, 0.000484, 1e-6);
    EXPECT_EQ(words.SKnee, words.S);
    EXPECT_THAT(std::tuple(words.GainMaxMantissa, words.nGainMaxShift, words.nXScaleShift),
                FieldsAre(0x50000000, 4, 17));
}

TEST(Volume, MakeupsAndBoostsCountOnlyWhenSwitchedOn)
{
    Module stage(SURROUND);
    stage.Set({{PARAM_LEVELER_MAKEUP, 1},
               {PARAM_COMPRESSOR_MAKEUP, 2},
               {PARAM_NOISE_RIDER_LEVELER_BOOST, 4},
               {PARAM_NOISE_RIDER_COMPRESSOR_BOOST, 8},
               {PARAM_LEVELER_ACTIVE, 1},
               {PARAM_NOISE_RIDER_MODE, 2.9f}});
    EXPECT_EQ(stage.coefs.Volume.LevelerCoefs.bActive, 0u);

    // The steps build on each other. The leveler makeup gives 1, the compressor adds 2, the noise
    // rider adds 8, and its mode 3 adds the leveler boost of 4, which makes 15. Switching the
    // leveler off removes 1 and 4. The last two totals fit a volume gain limited to 20: 20 + 10 =
    // 30, then 20 x 0.25 + 10 = 15.
    const struct
    {
        ParamValue setting;
        double totalDb;
    } steps[] = {{{PARAM_VOLUME_ACTIVE, 1}, 1},
                 {{PARAM_COMPRESSOR_ACTIVE, 1}, 3},
                 {{PARAM_NOISE_RIDER_ENABLE, 1}, 11},
                 {{PARAM_NOISE_RIDER_MODE, 3}, 15},
                 {{PARAM_LEVELER_ACTIVE, 0}, 10},
                 {{PARAM_VOLUME_GAIN, 35}, 30},
                 {{33, 0.25f}, 15}}; // 33 is the range factor
    for (const auto& step : steps)
    {
        stage.Set({step.setting});
        EXPECT_NEAR(GainMaxDb(stage.coefs), step.totalDb, 1e-4) << step.setting.id;
    }
}

TEST(Volume, GateAndCompressorHaveTheirKnownWords)
{
    Module stage(SURROUND);
    stage.Set({{PARAM_VOLUME_GATE_LEVEL, -10},
               {PARAM_COMPRESSOR_RATIO, 2},
               {PARAM_COMPRESSOR_THRESHOLD, -20},
               {PARAM_COMPRESSOR_HARD_KNEE, 1}});
    EXPECT_THAT(stage.Image(GATE), ElementsAre(0, 1, 0, 0x7FFA5000, 0x08138550, 0x7E7DB900, 9));
    // The threshold of -20 dB is a factor of 0.1. Rounded to a float first, it becomes 0x0CCCCCD0,
    // where the exact value would give 0x0CCCCCCD.
    EXPECT_THAT(stage.Image(COMPRESSOR_LAW), ElementsAre(0x40000000, 0x0CCCCCD0, 0, 0x0287A26D));
    EXPECT_EQ(ReadParam(VexoVolumeSC6_AccessParam_GateLevel, &stage.params.Volume), -10.0f);
}

TEST(Volume, AnInfiniteReciprocalSaturates)
{
    Module stage(SURROUND);
    stage.Set({{PARAM_VOLUME_SMOOTHING_TC, 0.0035f}, {PARAM_NOISE_RIDER_BOOST_TIME, 0.00022f}});
    EXPECT_THAT(stage.Image(SMOOTHING), ElementsAre(0, 0, 31, FULL, 31));
    EXPECT_THAT(stage.Image(NOISE_RIDER), ElementsAre(0x7FFF5100, 0, FULL, 31));

    stage.Set(PARAM_VOLUME_SMOOTHING_TC, 0);
    // Read against 2^31, 0x7D000000 is 0.9765625, and shifted by 10 bits that is 1000. A time of
    // zero thus ends lower than the tiny time above, which saturates.
    EXPECT_THAT(stage.Image(SMOOTHING), ElementsAre(0, 0, 0, 0x7D000000, 10)); // 1000 stands in for 1/0
}

TEST(Volume, StatesHaveTheirPlacesAndALongBlockStaysInsideThem)
{
    const Module volume(VOLUME, 192000);
    VexoVolumeSC6_States_t states{};
    VexoVolumeSC6_ControlFixed_InitStates(&volume.coefs, &states);
    // The cast compiles only while the states are exactly 231 words, so a resized struct is
    // noticed before the places below are compared.
    const auto words = std::bit_cast<std::array<Fractional, 231>>(states);
    constexpr Fractional H = 0x3FFFFFFF, U = 0x07FFFFFF;
    EXPECT_THAT(std::vector(&words[0], &words[14]),
                ElementsAre(0, 0, 0, 0, H, 0, H, 0, volume.coefs.Coef1ms, 0, 0, H, 0, H));
    EXPECT_THAT(std::vector(&words[14], &words[78]), Each(FRACTIONAL_MAX));
    EXPECT_THAT(std::vector(&words[78], &words[206]), Each(H));
    EXPECT_THAT(std::vector(words.begin() + 218, words.end()),
                ElementsAre(FULL, 0, 0, 0, U, 0, 0, 0x40000000, 1, 0x40000000, 1, U, U / 2));
}

TEST(Volume, AnUnknownMeterIsReportedAndReadsZero)
{
    const Module volume(VOLUME);
    VexoVolumeSC6_FixedMeters_t meters{};
    meters.GainA = 0x08000000;
    EXPECT_EQ(VexoVolumeSC6_GetMeterSelf(&volume.params, &meters, 38), 1.0f); // an alias of that gain
    LogCapture log;
    EXPECT_EQ(VexoVolumeSC6_GetMeterSelf(&volume.params, &meters, 9), 0.0f);
    EXPECT_THAT(log.Take(), HasSubstr("status 2"));
}

TEST(Leveler, WeightsLoudnessAlikeAtBothRates)
{
    for (const uint32_t nRate : {44100u, 48000u})
    {
        Module stage(SURROUND, nRate);
        // Sets the curve before it reads the two sections, which run in series, so their gains in
        // dB add up.
        const auto gainDb = [&](float type, double frequency) {
            stage.Set(PARAM_LEVELER_CURVE, type);
            const auto& sections = stage.coefs.Volume.LevelerCoefs.WeightSections;
            return GainDb(DecodeRequested(sections[0]), frequency, nRate) +
                   GainDb(DecodeRequested(sections[1]), frequency, nRate);
        };
        EXPECT_NEAR(gainDb(5, 1000), 0.70, 0.005);
        EXPECT_NEAR(gainDb(1, 0), -18, 0.001);
        EXPECT_NEAR(gainDb(1, nRate / 2), -6, 0.001);
        EXPECT_EQ(gainDb(NAN, 1000), 0);
    }
}

TEST(Surround, SharesItsWeightsByLayoutAndMode)
{
    // Each row but the empty one for 5 outputs adds up to 1, as in 4 x 1/8 + 2 x 1/4 for 6
    // outputs. The same stage serves all rows, so the initialisation must also clear the gains
    // that the row before left behind.
    const struct
    {
        uint32_t nOutputs;
        std::array<Fractional, 8> gains;
    } cases[] = {{3, {0x20000000, 0x20000000, 0x40000000}},
                 {4, {0x20000000, 0x20000000, 0x20000000, 0x20000000}},
                 {5, {}},
                 {6, {0x10000000, 0x10000000, 0x20000000, 0x20000000, 0x10000000, 0x10000000}},
                 {8, {0x0CCCCCCD, 0x0CCCCCCD, 0x1999999A, 0x1999999A, 0x0CCCCCCD, 0x0CCCCCCD, 0x0CCCCCCD, 0x0CCCCCCD}}};
    Module stage(SURROUND);
    for (const auto& c : cases)
    {
        VVSurround_Coefficients_Init(&stage.params, &stage.coefs, 48000, c.nOutputs);
        EXPECT_THAT(stage.coefs.MixGains, testing::ElementsAreArray(c.gains)) << c.nOutputs;
    }

    stage.Set({{PARAM_SURROUND_MODE, 1}, {PARAM_SURROUND_MODE, 4}, {PARAM_SURROUND_FRONT_WEIGHT + 3, 0}});
    // With the last weight at zero, the shares are 1/6 for each of the first two outputs and 1/3
    // for each of the next two, which again makes 1.
    EXPECT_THAT(stage.coefs.ModeGains, ElementsAre(0x15555555, 0x2AAAAAAB, 0, 0x15555555));
    EXPECT_THAT(stage.coefs.MixGains, ElementsAre(0x15555555, 0x15555555, 0x2AAAAAAB, 0x2AAAAAAB, 0, 0, 0, 0));
}
