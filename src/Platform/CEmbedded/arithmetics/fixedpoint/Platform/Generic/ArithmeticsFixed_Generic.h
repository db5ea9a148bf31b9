// The fixed-point values that the signal processor computes with.
#pragma once

#include "CE_Log.h"

#include <cstdint>

/// Q31: the word times 2^-31, so from -1 to just below 1.
using Fractional = int32_t;

/// A Fractional as images and sample buffers store it, with the same bits.
using FractionalCompact = int32_t;

/// Q63: the product of two Fractionals.
using Fractional64 = int64_t;

/// mantissa * 2^exponent. When normalised, the mantissa has no redundant sign bit or the pair is {0, 0}.
struct FractionalFloat
{
    Fractional mantissa;
    int32_t exponent;
};

inline constexpr Fractional FRACTIONAL_MAX = 0x7FFFFFFF;
inline constexpr const char* ARITHMETIC_FIXED_LOG_TAG = "Arithmetic Fixed";

/// The one arithmetics format that has coefficient words. Under any other, updates leave every word as it is.
inline constexpr uint32_t ArithmeticsFormat_FixedPoint = 0;

constexpr bool IsFixedPoint(uint32_t nArithmetics)
{
    return nArithmetics == ArithmeticsFormat_FixedPoint;
}

constexpr Fractional FractionalZero()
{
    return 0;
}

constexpr bool FractionalLessThan(Fractional a, Fractional b)
{
    return a < b;
}

/// The library's only way from a double to Q31: adds half a step, cuts toward zero and lowers a negative result by
/// one. It saturates symmetrically, so it never gives 0x80000000; a NaN gives the negative limit.
constexpr Fractional FractionalFromDouble(double x)
{
    const double scaled = x * 0x1p31 + 0.5;
    if (scaled >= FRACTIONAL_MAX)
        return FRACTIONAL_MAX;
    if (!(scaled > -FRACTIONAL_MAX))
        return -FRACTIONAL_MAX;
    const auto word = static_cast<Fractional>(scaled);
    return word < 0 ? word - 1 : word;
}

/// The magnitude is cut, not rounded, to the 24 bits of a float.
float FractionalToFloat(Fractional x);

/// An infinity gives the saturated mantissa of its sign with exponent 32, a NaN the negative limit with exponent 0.
FractionalFloat FractionalFloatFromDouble(double x);
FractionalFloat FractionalFloatNormalize(FractionalFloat x);

/// a * b - c * d, each step saturated.
Fractional64 Fractional64MulSubMul(Fractional a, Fractional b, Fractional c, Fractional d);

/// a for flag 0, b for flag 1.
Fractional FractionalSelect(Fractional a, Fractional b, uint32_t flag);

// Shifts by 0 to 31 bits.
Fractional FractionalLeftShift(Fractional x, int32_t n);
Fractional FractionalLeftShiftNoSaturation(Fractional x, uint32_t n);
Fractional FractionalRightShift(Fractional x, int32_t n);

/// The left shift that brings a positive x to 0.5 or more; 0 for x = 0.
int32_t FractionalNormPositive(Fractional x);

/// -log2(x) of a positive x with 27 fractional bits, at the nearest of 256 points in each octave.
uint32_t FractionalLog2U(Fractional x);

inline Fractional FractionalCompactLoad(const FractionalCompact* pSrc)
{
    CE_ASSERT_AS(ARITHMETIC_FIXED_LOG_TAG, pSrc, "(pSrc != ((void *)0))");
    return *pSrc;
}

inline void FractionalCompactStore(FractionalCompact* pDst, Fractional value)
{
    CE_ASSERT_AS(ARITHMETIC_FIXED_LOG_TAG, pDst, "(pDst != ((void *)0))");
    *pDst = value;
}

/// What an image writer does with its words. Every writer advances the running index by its word count and never
/// checks the image's size; with a null image or any other operation it moves nothing, which counts the words.
enum ImageOp : int32_t
{
    IMAGE_WRITE = 0, ///< from the record to the image
    IMAGE_READ = 1,  ///< from the image to the record
};

inline void FractionalCompact_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                          FractionalCompact* pWord)
{
    const int32_t nIndex = (*pIndex)++;
    if (pImage && operation == IMAGE_WRITE)
        pImage[nIndex] = static_cast<uint32_t>(FractionalCompactLoad(pWord));
    else if (pImage && operation == IMAGE_READ)
        FractionalCompactStore(pWord, static_cast<Fractional>(pImage[nIndex]));
}

/// Mantissa, then exponent. An exponent beyond +-31 is written as full scale or as zero; reading normalises.
void FractionalFloat_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, FractionalFloat* pValue);
