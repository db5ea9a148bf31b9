/*
 * Turns designed coefficients into the fractional words of the fixed records and moves those
 * records through a binary image. BQ_ConvertFixed picks its own shift, while BQ_ConvertFixedShift
 * tests the caller's against BQ_NeededShift; both then let ScaleToWords fill the record. The
 * allpass converter gets by with constant factors.
 */
#include "FilterSections.h"

#include "ImageCursor.h"

#include <algorithm>
#include <cmath>

namespace
{
/// The right shift that brings a magnitude below 1. What is not finite saturates at any shift, so it needs none.
integer_t ShiftToFit(double magnitude)
{
    // frexp yields a mantissa from 0.5 to just below 1, so its exponent is the shift: 3.0 gives 2,
    // and exactly 1.0 gives 1.
    int nExponent = 0;
    if (magnitude >= 1.0 && std::isfinite(magnitude))
        std::frexp(magnitude, &nExponent);
    return nExponent;
}

// The shift is only recorded here; the caller must have worked it into the scales.
BQ_FixedCoefs_t ScaleToWords(const BQ_ModelCoefs_t& model, double numeratorScale, double feedbackScale,
                             integer_t nShift)
{
    return {.b0 = FractionalFromDouble(numeratorScale * model.b0),
            .b1 = FractionalFromDouble(numeratorScale * model.b1),
            .b2 = FractionalFromDouble(numeratorScale * model.b2),
            .a1 = FractionalFromDouble(feedbackScale * -model.a1),
            .a2 = FractionalFromDouble(feedbackScale * -model.a2),
            .shift = nShift};
}

double LargestNumerator(const BQ_ModelCoefs_t& model)
{
    return std::max({std::abs(model.b1), std::abs(model.b2), std::abs(model.b0)});
}
} // namespace

void BQ_ConvertFixed(const BQ_ModelCoefs_t& model, BQ_FixedCoefs_t* pFixed)
{
    // Half the numerator is measured because the record stands for word * 2^(shift + 1). If b0 = 3
    // is the largest, 1.5 needs shift 1, the scale is 0.25 and the word 0.75.
    const integer_t nShift = ShiftToFit(0.5 * LargestNumerator(model));
    *pFixed = ScaleToWords(model, std::ldexp(0.5, -nShift), 0.5, nShift);
}

integer_t BQ_NeededShift(const BQ_ModelCoefs_t& model)
{
    // A magnitude of 1.0 does not fit unshifted, so even BQ_IDENTITY needs a shift of 1.
    return ShiftToFit(std::max({LargestNumerator(model), std::abs(model.a1), std::abs(model.a2)}));
}

VALG_STATUS BQ_ConvertFixedShift(const BQ_ModelCoefs_t& model, integer_t nShift, BQ_FixedCoefs_t* pFixed)
{
    if (const integer_t nNeeded = BQ_NeededShift(model); nNeeded > nShift)
    {
        CE_Log(CE_LOG_ERROR, "FILCONT", nullptr, "Requested shift %d less then needed shift %d", nShift, nNeeded);
        return VALG_STATUS_ERROR;
    }
    // One shift serves numerator and feedback alike: at shift 2, a1 = -1.8 becomes the word 0.45.
    const double scale = 1.0 / (1 << nShift);
    *pFixed = ScaleToWords(model, scale, scale, nShift);
    return VALG_STATUS_OK;
}

void APF_ConvertFixed(const APF_ModelCoefs_t& model, APF_FixedCoefs_t* pFixed)
{
    *pFixed = {FractionalFromDouble(model.c0), FractionalFromDouble(0.5 * model.c1),
               FractionalFromDouble(0.5 * model.c2)};
}

void BQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, BQ_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    // The argument order is the image layout, so it must not be adapted to the order of the
    // record's fields.
    image.Move(pCoefs->b1, pCoefs->b2, pCoefs->a1, pCoefs->a2, pCoefs->b0, pCoefs->shift);
}

void BQ2_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, BQ2_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    image.Move(pCoefs->b1, pCoefs->b2, pCoefs->a1, pCoefs->a2, pCoefs->b0, pCoefs->shift);
}

void APF_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, APF_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    image.Move(pCoefs->c0, pCoefs->c1, pCoefs->c2);
}
