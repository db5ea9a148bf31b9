/*
 * Checks filter design in floating point and the conversion of the results to fixed-point words
 * and images. Designs are judged by the gain or phase of their response at chosen frequencies and
 * by their stability, not by their coefficients, so a different but equivalent formula still
 * passes. Conversions are compared word by word, because the words themselves are what is sent on.
 */
#include "FilterDesign.h"
#include "FilterResponse.h"
#include "ImageCursor.h"
#include "TestSystem.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace
{
constexpr double HALF_POWER_DB = -3.0103;

BQ_ModelCoefs_t DesignBand(const VexoEQBand& band, bool bSmoothing = false)
{
    // The sevens show whether the design wrote anything: a band of an unknown type must leave them
    // as they are.
    BQ_ModelCoefs_t model = {7, 7, 7, 7, 7};
    BQ_DesignEQBand(band, 48000, bSmoothing, &model);
    return model;
}
} // namespace

TEST(FilterConversion, AutomaticShiftFitsTheNumerator)
{
    BQ_FixedCoefs_t words;
    // Coefficients are halved, and the numerator is divided by a further 2^shift. Here 2 / 2 = 1.0
    // would not fit, so the shift is 1 and the word is 0.5. The feedback terms change sign and do
    // not affect the shift: 2.5 / 2 simply saturates.
    BQ_ConvertFixed({1, 2, 1, -1.5, 0.75}, &words);
    EXPECT_THAT(words, FieldsAre(0x20000000, 0x40000000, 0x20000000, 0x60000000, -0x30000000, 1));
    BQ_ConvertFixed({1.5, 0, 0, -2.5, 0}, &words);
    EXPECT_THAT(words, FieldsAre(0x60000000, 0, 0, FRACTIONAL_MAX, 0, 0));
}

TEST(FilterConversion, ARequestedShiftThatIsTooSmallChangesNothing)
{
    LogCapture log;
    BQ_FixedCoefs_t words;
    // This variant scales all five coefficients by 2^-shift without the extra halving, so 1.5 / 16
    // gives 0x0C000000. The 1.5 needs a shift of at least 1, and the refused call leaves the
    // earlier words in place.
    EXPECT_EQ(BQ_ConvertFixedShift({0.5, 0, 0, -1.5, 0.5}, 4, &words), VALG_STATUS_OK);
    EXPECT_EQ(BQ_ConvertFixedShift({0.5, 0, 0, -1.5, 0.5}, 0, &words), VALG_STATUS_ERROR);
    EXPECT_THAT(words, FieldsAre(0x04000000, 0, 0, 0x0C000000, -0x04000000, 4));
    EXPECT_THAT(log.Take(), HasSubstr("Requested shift 0 less then needed shift 1"));
}

TEST(FilterImage, HasItsWireOrderAndCountsUnderAnUnknownOperation)
{
    BQ_FixedCoefs_t single = {10, 11, 12, 21, 22, 1};
    BQ2_FixedCoefs_t both = BQ2_FromLanes(single, {30, 31, 32, 41, 42, 2});
    uint32_t image[18] = {};
    int32_t nIndex = 0;
    ImageCursor(image, &nIndex, IMAGE_WRITE).Move(single, both);
    // An operation that is neither read nor write only advances the index. That takes it to 24,
    // past the 18 words of the array, without touching memory.
    ImageCursor(image, &nIndex, static_cast<ImageOp>(7)).Move(single);
    EXPECT_THAT(image, ElementsAre(11, 12, 21, 22, 10, 1, 11, 31, 12, 32, 21, 41, 22, 42, 10, 30, 1, 2));
    EXPECT_EQ(nIndex, 24);
}

TEST(FilterDesign, AllpassesTurnAtTheirFrequency)
{
    for (const double frequency : {80.0, 4000.0, 15000.0})
        for (const APF_ModelCoefs_t& apf :
             {APF_Design(frequency, 1.5, 48000), APF_DesignBilinear(DesignAngle(frequency, 48000), 1.5)})
        {
            // The numerator is the denominator reversed, which makes the gain flat. Only the phase
            // turns: by 90 degrees for the first order section at its frequency, and by 180 for
            // the second order one.
            const BQ_ModelCoefs_t secondOrder = {apf.c2, apf.c1, 1, apf.c1, apf.c2};
            EXPECT_NEAR(Response({apf.c0, 1, 0, apf.c0, 0}, frequency).imag(), -1.0, 1e-9) << frequency;
            EXPECT_NEAR(Response(secondOrder, frequency).real(), -1.0, 1e-9) << frequency;
            EXPECT_TRUE(IsStable(secondOrder)) << frequency;
        }
}

TEST(FilterDesign, LowpassIsThreeDbDownAtItsFrequencyForEveryQ)
{
    for (const double q : {0.283, 0.6, 2.0})
    {
        // In the common second order lowpass the gain at the corner equals Q, about +6 dB for 2.0.
        // This design holds -3 dB there instead.
        const BQ_ModelCoefs_t lowpass = BQ_DesignLowpass(3000, q, 48000);
        EXPECT_NEAR(GainDb(lowpass, 0), 0.0, 1e-9) << q;
        EXPECT_NEAR(GainDb(lowpass, 3000), HALF_POWER_DB, 1e-4) << q;
        EXPECT_TRUE(IsStable(lowpass)) << q;
    }
}

TEST(FilterDesign, EqualizerBandsHaveTheirGainsWithinTheirLimits)
{
    constexpr double SILENT = -200;
    const struct
    {
        VexoEQBand band;
        // The limits show in the expected values: 5 Hz becomes 16, 30000 Hz becomes 0.49 * 48000 =
        // 23520, 25 dB becomes 18 and a NaN gain becomes -18. The type 2.9f is cut to 2. A shelf
        // has half its gain in dB at its frequency, and the pass types ignore gain and Q.
        double centre, atDcDb, atCentreDb, atNyquistDb;
    } cases[] = {{{1, VEXO_EQ_PEAK, 1000, 6, 2}, 1000, 0, 6, 0},
                 {{1, VEXO_EQ_PEAK, 5, 25, 10}, 16, 0, 18, 0},
                 {{1, VEXO_EQ_PEAK, 30000, NAN, NAN}, 23520, 0, -18, 0},
                 {{1, VEXO_EQ_LOW_SHELF, 300, -8, 0.7f}, 300, -8, -4, 0},
                 {{1, 2.9f, 5000, 12, 0.7f}, 5000, 0, 6, 12},
                 {{1, VEXO_EQ_LOWPASS, 2000, 9, 4}, 2000, 0, HALF_POWER_DB, SILENT},
                 {{1, VEXO_EQ_HIGHPASS, 2000, 9, 4}, 2000, SILENT, HALF_POWER_DB, 0},
                 {{0, VEXO_EQ_HIGHPASS, 2000, 9, 4}, 2000, 0, 0, 0}};
    for (const auto& c : cases)
        for (const bool bSmoothing : {false, true})
        {
            SCOPED_TRACE(&c - cases);
            const BQ_ModelCoefs_t section = DesignBand(c.band, bSmoothing);
            // A zero of the filter at DC or Nyquist gives minus infinity or a huge negative
            // number, so the gain is raised to SILENT before comparing.
            EXPECT_NEAR(std::max(GainDb(section, 0), SILENT), c.atDcDb, 1e-4);
            EXPECT_NEAR(GainDb(section, c.centre), c.atCentreDb, 1e-4);
            EXPECT_NEAR(std::max(GainDb(section, 24000), SILENT), c.atNyquistDb, 1e-4);
            EXPECT_TRUE(IsStable(section));
        }
}

TEST(FilterDesign, AFlatBandKeepsItsPolesOnlyForSmoothing)
{
    for (const VexoEQBand& flat : {VexoEQBand{.Active = 1}, VexoEQBand{.Gain = 6}})
    {
        EXPECT_THAT(DesignBand(flat), FieldsAre(1, 0, 0, 0, 0));
        EXPECT_GT(DesignBand(flat, true).a2, 0.9);
    }
    EXPECT_THAT(DesignBand({.Active = 1, .Type = 7}), FieldsAre(7, 7, 7, 7, 7));
}

TEST(FilterDesign, ButterworthCornerIsNotPrewarped)
{
    constexpr double CORNER = 8853.3; // 48000 / pi * atan(pi * 10000 / 48000)
    for (const BQ_PassType type : {BQ_LOWPASS, BQ_HIGHPASS})
        for (const int32_t nOrder : {1, 2, 3, 4, 8})
        {
            // Two orders share a section, and an odd order needs one more: order 3 takes 2
            // sections.
            std::vector<BQ_ModelCoefs_t> sections((nOrder + 1) / 2);
            BQ_DesignButterworth(type, nOrder, 10000, 48000, sections.data());
            double atCornerDb = 0;
            for (const BQ_ModelCoefs_t& section : sections)
            {
                EXPECT_NEAR(GainDb(section, type == BQ_LOWPASS ? 0 : 24000), 0.0, 1e-9);
                EXPECT_TRUE(IsStable(section));
                // Sections in series multiply their gains, so the decibels add up. Only the sum
                // has to be 3 dB down, not each section.
                atCornerDb += GainDb(section, CORNER);
            }
            EXPECT_NEAR(atCornerDb, HALF_POWER_DB, 0.02) << type << " of order " << nOrder;
        }
}
