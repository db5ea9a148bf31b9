/*
 * Implements fixed-point helpers on 32-bit fractions, where the integer 2^31 would stand for 1.0,
 * and on mantissa-exponent pairs. Much of it rests on NormalisingShift, which finds how far a
 * value can move up before it meets the sign bit: the conversion to float, the normalizing of
 * pairs and the logarithm shift by that amount and then account for it in the exponent or the
 * octave count. Values that could leave their range are either saturated or, in the NoSaturation
 * shift, cut to the low 32 bits.
 */
#include "ArithmeticsFixed_Generic.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
constexpr const char* LOG_TAG = ARITHMETIC_FIXED_LOG_TAG;
// The largest exponent magnitude that FractionalFloat_BinaryImage passes on unchanged when it
// writes a pair.
constexpr int32_t MAX_IMAGE_EXPONENT = 31;
// Logarithms carry 27 fraction bits, so one octave is 2^27 = 134217728, the first entry of the
// table below.
constexpr int32_t LOG2_FRACTION_BITS = 27;

/// round(-log2(0.5 + i / 512) * 2^27)
constexpr int32_t LOG2_TABLE[257] = {
    134217728, 133462814, 132710831, 131961758, 131215571, 130472249, 129731769, 128994110, 128259250, 127527169,
    126797845, 126071258, 125347387, 124626212, 123907713, 123191870, 122478664, 121768075, 121060085, 120354673,
    119651822, 118951513, 118253727, 117558448, 116865655, 116175333, 115487463, 114802027, 114119010, 113438393,
    112760160, 112084295, 111410780, 110739600, 110070739, 109404180, 108739907, 108077905, 107418160, 106760654,
    106105373, 105452303, 104801427, 104152732, 103506203, 102861826, 102219586, 101579468, 100941460, 100305548,
    99671717,  99039953,  98410245,  97782577,  97156938,  96533313,  95911691,  95292057,  94674400,  94058708,
    93444966,  92833164,  92223289,  91615328,  91009271,  90405104,  89802816,  89202397,  88603833,  88007113,
    87412227,  86819163,  86227910,  85638457,  85050793,  84464906,  83880788,  83298426,  82717810,  82138930,
    81561775,  80986335,  80412601,  79840561,  79270207,  78701527,  78134513,  77569154,  77005441,  76443365,
    75882915,  75324082,  74766858,  74211233,  73657198,  73104743,  72553860,  72004540,  71456773,  70910552,
    70365868,  69822711,  69281074,  68740947,  68202323,  67665193,  67129549,  66595382,  66062685,  65531450,
    65001667,  64473331,  63946432,  63420963,  62896916,  62374283,  61853057,  61333231,  60814796,  60297746,
    59782072,  59267769,  58754827,  58243241,  57733003,  57224106,  56716543,  56210306,  55705390,  55201787,
    54699491,  54198493,  53698789,  53200371,  52703233,  52207368,  51712769,  51219431,  50727346,  50236509,
    49746912,  49258551,  48771418,  48285507,  47800813,  47317329,  46835049,  46353968,  45874078,  45395375,
    44917853,  44441505,  43966326,  43492311,  43019453,  42547747,  42077187,  41607768,  41139484,  40672330,
    40206300,  39741390,  39277592,  38814903,  38353317,  37892829,  37433433,  36975125,  36517898,  36061749,
    35606672,  35152662,  34699714,  34247823,  33796984,  33347192,  32898443,  32450731,  32004052,  31558401,
    31113773,  30670164,  30227569,  29785983,  29345402,  28905822,  28467237,  28029643,  27593035,  27157410,
    26722763,  26289089,  25856385,  25424645,  24993865,  24564042,  24135171,  23707248,  23280268,  22854228,
    22429123,  22004949,  21581702,  21159379,  20737974,  20317485,  19897907,  19479236,  19061468,  18644600,
    18228627,  17813546,  17399353,  16986044,  16573615,  16162063,  15751383,  15341573,  14932628,  14524545,
    14117321,  13710951,  13305432,  12900760,  12496933,  12093946,  11691795,  11290479,  10889992,  10490332,
    10091495,  9693478,   9296277,   8899890,   8504312,   8109541,   7715572,   7322404,   6930033,   6538455,
    6147667,   5757667,   5368450,   4980014,   4592356,   4205472,   3819360,   3434016,   3049437,   2665621,
    2282564,   1900263,   1518716,   1137919,   757869,    378564,    0,
};

/// The largest left shift that keeps a nonzero x within 32 bits.
int32_t NormalisingShift(Fractional x)
{
    // Inverting a negative x turns its leading ones into zeros, so one count serves both signs;
    // the 1 taken off is the sign bit. For x = 2^28 there are 3 leading zeros and the shift is 2,
    // giving 2^30. For x = -2^30 the shift is 1, giving INT32_MIN.
    return std::countl_zero(static_cast<uint32_t>(x < 0 ? ~x : x)) - 1;
}

Fractional64 SaturatedProduct(Fractional a, Fractional b)
{
    // Doubling brings the 62 fraction bits of the product to 63. INT32_MIN squared is the one case
    // that does not fit, as it would give 2^63.
    return a == INT32_MIN && b == INT32_MIN ? INT64_MAX : 2 * (int64_t{a} * b);
}
} // namespace

float FractionalToFloat(Fractional x)
{
    // Zero has no leading bit to normalize by.
    if (x == 0)
        return 0.0f;
    const int32_t nShift = NormalisingShift(x);
    // The quotient fits the 24 significant bits of a float, so the conversion below is exact and
    // cannot round up. INT32_MAX gives 16777215 and thus a result just under 1.0. A right shift
    // instead of the division would round negative values downward.
    const int32_t nTop24Bits = FractionalLeftShiftNoSaturation(x, nShift) / (1 << 7); // cuts toward zero
    // The exponent undoes both steps: for x = 2^29 the shift is 1, the quotient 2^23, and 2^23 *
    // 2^-25 = 0.25.
    return std::ldexp(static_cast<float>(nTop24Bits), -24 - nShift);
}

FractionalFloat FractionalFloatFromDouble(double x)
{
    // NaN and infinity are handled before frexp, which leaves the exponent unspecified for them.
    if (std::isnan(x))
        return {FractionalFromDouble(x), 0};
    // An exponent one past the limit makes FractionalFloat_BinaryImage treat the value as too
    // large.
    if (std::isinf(x))
        return {FractionalFromDouble(x), MAX_IMAGE_EXPONENT + 1};
    int nExponent = 0;
    // The magnitude of a nonzero mantissa lies from 0.5 up to but not including 1: 6.0 becomes
    // 0.75 with exponent 3.
    const double mantissa = std::frexp(x, &nExponent);
    return {FractionalFromDouble(mantissa), nExponent};
}

// Keeps the value while using the full width of the mantissa: {2^28, 3} becomes {2^30, 1}, both
// standing for 1.0. A zero mantissa gets exponent 0, so zero has a single form.
FractionalFloat FractionalFloatNormalize(FractionalFloat x)
{
    if (x.mantissa == 0)
        return {0, 0};
    const int32_t nShift = NormalisingShift(x.mantissa);
    return {FractionalLeftShiftNoSaturation(x.mantissa, nShift), x.exponent - nShift};
}

Fractional64 Fractional64MulSubMul(Fractional a, Fractional b, Fractional c, Fractional d)
{
    const Fractional64 minuend = SaturatedProduct(a, b);
    const Fractional64 subtrahend = SaturatedProduct(c, d);
    // The bounds are moved to the other side of the comparison, because computing the difference
    // first could itself overflow.
    if (subtrahend < 0 && minuend > INT64_MAX + subtrahend)
        return INT64_MAX;
    if (subtrahend > 0 && minuend < INT64_MIN + subtrahend)
        return INT64_MIN;
    return minuend - subtrahend;
}

// A set flag picks b, a clear one picks a.
Fractional FractionalSelect(Fractional a, Fractional b, uint32_t flag)
{
    CE_ASSERT(LOG_TAG, (flag == 0 || flag == 1));
    return flag ? b : a;
}

Fractional FractionalLeftShift(Fractional x, int32_t n)
{
    CE_ASSERT(LOG_TAG, (n >= 0));
    CE_ASSERT(LOG_TAG, (n <= (32 - 1)));
    // The shift is done in 64 bits, where even 31 places cannot overflow, and then clamped: 2^30
    // shifted by 1 gives INT32_MAX.
    return static_cast<Fractional>(std::clamp<int64_t>(int64_t{x} << n, INT32_MIN, INT32_MAX));
}

Fractional FractionalLeftShiftNoSaturation(Fractional x, uint32_t n)
{
    CE_ASSERT(LOG_TAG, (n <= (32 - 1)));
    // Shifting as unsigned lets high bits drop out, so the value is kept only if n is no larger
    // than the normalizing shift.
    return static_cast<Fractional>(static_cast<uint32_t>(x) << n);
}

Fractional FractionalRightShift(Fractional x, int32_t n)
{
    CE_ASSERT(LOG_TAG, (n >= 0));
    CE_ASSERT(LOG_TAG, (n <= (32 - 1)));
    // Rounds toward minus infinity, so -3 shifted by 1 gives -2.
    return x >> n;
}

int32_t FractionalNormPositive(Fractional x)
{
    CE_ASSERT(LOG_TAG, (x >= 0));
    return x == 0 ? 0 : NormalisingShift(x);
}

// Returns -log2(x / 2^31) with 27 fraction bits, for positive x. For x = 2^29 there is one octave
// and table index 0, so the result is 2 * 2^27. The largest result, 31 * 2^27 for x = 1, still
// fits in 32 unsigned bits.
uint32_t FractionalLog2U(Fractional x)
{
    CE_ASSERT(LOG_TAG, (FractionalLessThan(FractionalZero(), x)));
    const auto nOctaves = static_cast<uint32_t>(FractionalNormPositive(x));
    const Fractional aboveHalf = FractionalLeftShiftNoSaturation(x, nOctaves) - (1 << 30);
    // Table points lie 2^22 apart, and adding half a step rounds to the nearest. The index can
    // reach 256, which is why the table has 257 entries.
    const int32_t nNearestPoint = (aboveHalf + (1 << 21)) >> 22;
    return static_cast<uint32_t>(LOG2_TABLE[nNearestPoint]) + (nOctaves << LOG2_FRACTION_BITS);
}

void FractionalFloat_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, FractionalFloat* pValue)
{
    // The limits apply to a copy, so writing or counting leaves the caller's value alone.
    FractionalFloat words = *pValue;
    if (words.exponent > MAX_IMAGE_EXPONENT)
        words = {FRACTIONAL_MAX, MAX_IMAGE_EXPONENT};
    else if (words.exponent < -MAX_IMAGE_EXPONENT)
        words = {0, MAX_IMAGE_EXPONENT};

    // Mantissa first, then exponent: this order is the image's layout, and reading depends on it
    // too.
    FractionalCompact_BinaryImage(pImage, pIndex, operation, &words.mantissa);
    FractionalCompact_BinaryImage(pImage, pIndex, operation, &words.exponent);
    // When reading, the words just fetched have replaced the copy. Normalizing turns a stored zero
    // with exponent 31 back into {0, 0}.
    if (pImage && operation == IMAGE_READ)
        *pValue = FractionalFloatNormalize(words);
}
