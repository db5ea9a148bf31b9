/*
 * Checks saturating fixed-point arithmetic, a mantissa and exponent type built on it, and small
 * float helpers against exact expected results. A word w stands for w * 2^-31, so 0x40000000 is
 * 0.5. The tests call the functions directly with edge inputs such as NaN, infinities and the
 * extreme words, and share no state. Only the image test sends its values through a cursor, out to
 * words and back again.
 */
#include "ArithmeticsFixedVector_Generic.h"
#include "ImageCursor.h"
#include "Numeric.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace
{
constexpr Fractional MAX = FRACTIONAL_MAX;
constexpr double STEP = 0x1p-31;
} // namespace

TEST(Fractional, RoundsAndSaturates)
{
    // Halves go away from zero here: 0.5 steps give 1 and -2.5 steps give -3. Saturation is
    // symmetric, so -1.0 and everything below it give -MAX rather than INT32_MIN, and NaN ends
    // there too.
    const struct
    {
        double x;
        Fractional word;
    } cases[] = {{0.5, 0x40000000}, {1.0, MAX},        {1e12, MAX},       {INFINITY, MAX},   {-1.0, -MAX},
                 {-1e12, -MAX},     {-INFINITY, -MAX}, {NAN, -MAX},       {0.5 * STEP, 1},   {0.49 * STEP, 0},
                 {-0.4 * STEP, 0},  {-1.0 * STEP, 0},  {-1.5 * STEP, -2}, {-2.5 * STEP, -3}, {-0.25, -0x20000000}};
    for (const auto& c : cases)
        EXPECT_EQ(FractionalFromDouble(c.x), c.word) << c.x;
}

TEST(Fractional, ReadsOutAsAFloatCutTowardZero)
{
    // A float has 24 significant bits and cannot hold MAX. Rounding would give 1.0f, while cutting
    // keeps 0x7FFFFF80, which is 1 - 2^-24.
    const struct
    {
        Fractional word;
        float x;
    } cases[] = {{0, 0.0f},          {1, 0x1p-31f},          {-1, -0x1p-31f},        {0x40000000, 0.5f},
                 {INT32_MIN, -1.0f}, {MAX, 1.0f - 0x1p-24f}, {-MAX, 0x1p-24f - 1.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(FractionalToFloat(c.word), c.x) << c.word;
}

TEST(Fractional, ShiftsAndProductsSaturate)
{
    EXPECT_EQ(FractionalLeftShift(0x30000000, 1), 0x60000000);
    EXPECT_EQ(FractionalLeftShift(0x30000000, 2), MAX);
    EXPECT_EQ(FractionalLeftShift(-3, 31), INT32_MIN);
    // 0x30000000 shifted by 3 is 0x180000000, whose low 32 bits are 0x80000000.
    EXPECT_EQ(FractionalLeftShiftNoSaturation(0x30000000, 3), INT32_MIN);
    EXPECT_EQ(FractionalRightShift(-MAX, 1), -0x40000000);

    // The difference is doubled: 2 * (3 * 5 - 2 * 4) = 14. INT32_MIN squared and doubled is 2^63,
    // one more than INT64_MAX.
    EXPECT_EQ(Fractional64MulSubMul(3, 5, 2, 4), 14);
    EXPECT_EQ(Fractional64MulSubMul(INT32_MIN, INT32_MIN, 0, 0), INT64_MAX);
    EXPECT_EQ(Fractional64MulSubMul(MAX, MAX, -MAX, MAX), INT64_MAX);
    EXPECT_EQ(Fractional64MulSubMul(-MAX, MAX, MAX, MAX), INT64_MIN);
}

TEST(Fractional, LogarithmIsExactAtEveryTablePointAndRoundsToTheNearest)
{
    for (int32_t i = 0; i < 256; ++i)
    {
        // The points run from 0.5 upward in steps of 1 << 22, and results count in units of 2^-27.
        // An offset of (1 << 21) - 1 stays just short of halfway to the next point, so the result
        // must not move. Shifting right by 20 loses no set bit and adds exactly 20 to the
        // logarithm.
        const Fractional x = (256 + i) << 22;
        const auto expected = static_cast<uint32_t>(std::lround(-std::log2(x * STEP) * 0x1p27));
        EXPECT_EQ(FractionalLog2U(x), expected) << i;
        EXPECT_EQ(FractionalLog2U(x + (1 << 21) - 1), expected) << i;
        EXPECT_EQ(FractionalLog2U(x >> 20), expected + (20u << 27)) << i;
    }
    EXPECT_EQ(FractionalLog2U(MAX), 0u);
    EXPECT_EQ(FractionalLog2U(1), 31u << 27);
}

TEST(FractionalDeathTest, AViolatedPreconditionIsReportedAndEndsTheProcess)
{
    EXPECT_DEATH(
        FractionalSelect(0, 1, 2),
        HasSubstr("Assertion '(flag == 0 || flag == 1)' failed in FractionalSelect (ArithmeticsFixed_Generic.cpp:"));
    EXPECT_DEATH(FractionalLeftShift(1, 32), HasSubstr("'(n <= (32 - 1))'"));
    EXPECT_DEATH(FractionalRightShift(1, -1), HasSubstr("'(n >= 0)'"));
    EXPECT_DEATH(FractionalLog2U(0), HasSubstr("'(FractionalLessThan(FractionalZero(), x))'"));
    EXPECT_DEATH(FractionalVectorGetBPtr(nullptr), HasSubstr("'(vec != ((void *)0))'"));
    EXPECT_DEATH(integer2SetAPtr(nullptr, 0), HasSubstr("'(((void *)0) != vec)'"));
}

TEST(FractionalFloat, IsNormalisedAndAlwaysReturns)
{
    EXPECT_THAT(FractionalFloatFromDouble(0.0), FieldsAre(0, 0));
    EXPECT_THAT(FractionalFloatFromDouble(1.0), FieldsAre(0x40000000, 1));
    EXPECT_THAT(FractionalFloatFromDouble(-0.25), FieldsAre(-0x40000000, -1));
    EXPECT_THAT(FractionalFloatFromDouble(NAN), FieldsAre(-MAX, 0));
    EXPECT_THAT(FractionalFloatFromDouble(INFINITY), FieldsAre(MAX, 32));
    EXPECT_THAT(FractionalFloatFromDouble(-INFINITY), FieldsAre(-MAX, 32));

    // All spare sign bits are shifted out: -1 moves left by 31 to INT32_MIN and the exponent drops
    // from 5 to -26.
    EXPECT_THAT(FractionalFloatNormalize({-1, 5}), FieldsAre(INT32_MIN, -26));
    EXPECT_THAT(FractionalFloatNormalize({0, 7}), FieldsAre(0, 0));
}

TEST(FractionalFloat, ImageLimitsTheExponentAndReadingNormalises)
{
    // Writing limits the exponent 32 to 31, and turns a value with exponent -32 into a zero
    // mantissa with exponent 31. Reading then normalises: {1, -31} shifts by 30 and becomes
    // {0x40000000, -61}.
    FractionalFloat values[] = {FractionalFloatFromDouble(INFINITY), {0x40000000, -32}, {1, -31}};
    uint32_t image[6];
    int32_t nIndex = 0;
    ImageCursor(image, &nIndex, IMAGE_WRITE).Move(values);
    EXPECT_THAT(image, ElementsAre(0x7FFFFFFF, 31, 0, 31, 1, uint32_t(-31)));

    nIndex = 0;
    ImageCursor(image, &nIndex, IMAGE_READ).Move(values);
    EXPECT_THAT(values, ElementsAre(FieldsAre(MAX, 31), FieldsAre(0, 0), FieldsAre(0x40000000, -61)));
}

TEST(Numeric, EveryValueHasADefinedLimitAndCut)
{
    EXPECT_EQ(Limit(NAN, -3.0f, 5.0f), -3.0f);
    EXPECT_EQ(AtMost(NAN, 5.0f), 5.0f);

    // The cut comes before the range check, so 2147483647.5 still fits. Values out of range on
    // either side and NaN all give INT32_MIN.
    const struct
    {
        double x;
        int32_t n;
    } cases[] = {{1.9, 1},           {-1.9, -1},      {2147483647.5, INT32_MAX}, {2147483648.0, INT32_MIN},
                 {-1e10, INT32_MIN}, {NAN, INT32_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(Truncate(c.x), c.n) << c.x;
}
