// Filter sections as they are designed (models) and as the signal processor runs them (fixed records).
#pragma once

#include "ArithmeticsFixedVector_Generic.h"
#include "ArithmeticsInteger2Base_Generic.h"

/// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2)
struct BQ_ModelCoefs_t
{
    double b0, b1, b2, a1, a2;
};

inline constexpr BQ_ModelCoefs_t BQ_IDENTITY = {1.0, 0.0, 0.0, 0.0, 0.0};

/// A biquad as the signal processor runs it. The feedback words are negated so that it only adds. The scaling depends
/// on the converter that filled the record:
///
///   BQ_ConvertFixed       b = word * 2^(shift + 1)   a = -word * 2
///   BQ_ConvertFixedShift  b = word * 2^shift         a = -word * 2^shift
struct BQ_FixedCoefs_t
{
    Fractional b0, b1, b2, a1, a2;
    integer_t shift;
};

/// A BQ_FixedCoefs_t for each channel.
struct BQ2_FixedCoefs_t
{
    FractionalVector b0, b1, b2, a1, a2;
    integer2 shift;
};

/// Two allpasses at one frequency: (c0 + z^-1) / (1 + c0 z^-1) and (c2 + c1 z^-1 + z^-2) / (1 + c1 z^-1 + c2 z^-2).
struct APF_ModelCoefs_t
{
    double c0, c1, c2;
};

/// c0 whole, c1 and c2 halved.
struct APF_FixedCoefs_t
{
    Fractional c0, c1, c2;
};

/// Picks the smallest shift that fits the numerator. Feedback coefficients of magnitude 2 or more saturate.
void BQ_ConvertFixed(const BQ_ModelCoefs_t& model, BQ_FixedCoefs_t* pFixed);

/// The smallest shift that BQ_ConvertFixedShift accepts for the model.
integer_t BQ_NeededShift(const BQ_ModelCoefs_t& model);

/// Uses the requested shift, 0 to 30. If that is too small it logs, fails and leaves the record alone.
VALG_STATUS BQ_ConvertFixedShift(const BQ_ModelCoefs_t& model, integer_t nShift, BQ_FixedCoefs_t* pFixed);

void APF_ConvertFixed(const APF_ModelCoefs_t& model, APF_FixedCoefs_t* pFixed);

constexpr BQ2_FixedCoefs_t BQ2_FromLanes(const BQ_FixedCoefs_t& a, const BQ_FixedCoefs_t& b)
{
    return {{a.b0, b.b0}, {a.b1, b.b1}, {a.b2, b.b2}, {a.a1, b.a1}, {a.a2, b.a2}, {a.shift, b.shift}};
}

constexpr BQ2_FixedCoefs_t InBothLanes(const BQ_FixedCoefs_t& section)
{
    return BQ2_FromLanes(section, section);
}

// A biquad's image order is b1, b2, a1, a2, b0, shift; with two lanes, each of these is lane A, then lane B.
void BQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, BQ_FixedCoefs_t* pCoefs);
void BQ2_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, BQ2_FixedCoefs_t* pCoefs);
void APF_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, APF_FixedCoefs_t* pCoefs);
