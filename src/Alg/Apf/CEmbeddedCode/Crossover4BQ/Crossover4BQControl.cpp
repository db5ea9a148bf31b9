/*
 * Turns three crossover frequencies and a smoothing time into the fixed-point words of eleven
 * biquad sections. An accessor only stores a setting and marks one of two coefficient IDs in the
 * caller's set; a later update designs in floating point and converts to words for the marked IDs.
 * The image function moves those words under the same IDs. The parameters must be initialized
 * first, as they carry the sample rates and the arithmetic, and the coefficients must be updated
 * before the states copy them.
 */
#include "Crossover4BQControl.h"

#include "FilterDesign.h"

#include <algorithm>
#include <array>

namespace
{
// The two IDs, 0 and 1, fit an internal ID of width 1. A third would need a width of 2 as well as
// a higher count.
constexpr ModuleDescriptor ModuleSelf = {.szName = "Crossover4BQ", .nCoefIDs = 2, .coef_id_internal_id_width = 1};

enum : CoefID
{
    CROSSOVER4BQ_COEF_ID_CUTTOFFS,
    CROSSOVER4BQ_COEF_ID_SMOOTHING,
};

// A second-order lowpass has a magnitude equal to its Q at its corner, so one pass gives 0.6 there
// and the two passes 0.36, about -8.9 dB.
constexpr double LOWPASS_Q = 0.6;

using SectionModels = std::array<BQ_ModelCoefs_t, CROSSOVER4BQ_SECTION_COUNT>;

/// Each point is a lowpass, run twice; allpasses with the same poles keep the other bands in phase with it.
SectionModels Crossover4BQ_CalcXOver(const Crossover4BQParams* pParams)
{
    const float belowNyquist = 0.499f * static_cast<float>(pParams->nSampleRate);
    const float lowHz = Limit(pParams->LowMid_Freq, 40.0f, 250.0f);
    // Raising each point to the one below keeps the bands in order: with 200 Hz for the low point,
    // a setting of 100 Hz here becomes 200. The stored parameters stay as they were set, since the
    // limits are applied only to these locals.
    const float midHz = AtLeast(Limit(pParams->MidPrsnc_Freq, 100.0f, 6000.0f), lowHz);
    const float highHz = AtLeast(AtMost(Limit(pParams->PrsncHigh_Freq, 1000.0f, 16000.0f), belowNyquist), midHz);

    const BQ_ModelCoefs_t low = BQ_DesignLowpass(lowHz, LOWPASS_Q, pParams->nSampleRate);
    const BQ_ModelCoefs_t mid = BQ_DesignLowpass(midHz, LOWPASS_Q, pParams->nSampleRate);
    const BQ_ModelCoefs_t high = BQ_DesignLowpass(highHz, LOWPASS_Q, pParams->nSampleRate);
    const auto allpass = BQ_AllpassWithPolesOf;
    // The conversion copies index for index, so this order is the order of the sections in the
    // coefficients, the states and the image. Six lowpasses and five allpasses make the eleven,
    // all from three designs.
    return {mid, mid, low, low, high, high, allpass(mid), allpass(high), allpass(low), allpass(low), allpass(high)};
}

/// The smallest shift that fits all five coefficients.
BQ_FixedCoefs_t BQ_ConvertFixedAutoShift(const BQ_ModelCoefs_t& model)
{
    BQ_FixedCoefs_t words{};
    BQ_ConvertFixedShift(model, BQ_NeededShift(model), &words);
    return words;
}

VALG_STATUS Crossover4BQ_ConvertFixed_XOver(const SectionModels& model, Crossover4BQ_FixedCoefs_t* pCoefs)
{
    // Each section gets a shift of its own, so a large coefficient in one does not cost the others
    // precision. Both lanes receive the same words.
    for (size_t i = 0; i < model.size(); ++i)
        pCoefs->Sections[i] = InBothLanes(BQ_ConvertFixedAutoShift(model[i]));
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4BQ_UpdateCutoffs(const Crossover4BQParams* pParams, Crossover4BQ_FixedCoefs_t* pCoefs)
{
    const SectionModels modelCoefs = Crossover4BQ_CalcXOver(pParams);
    return CE_REPORT_STATUS_AS(
        Crossover4BQ_ConvertFixed_XOver(modelCoefs, pCoefs),
        "EVAL(Crossover4BQ_ConvertFixed_XOver)(&modelCoefs, (EVAL(Crossover4BQ_FixedCoefs_t)*)pCoefs)");
}

VALG_STATUS Crossover4BQ_UpdateInternal(const Crossover4BQParams* pParams, Crossover4BQ_FixedCoefs_t* pCoefs,
                                        CoefID coefID)
{
    // In any other arithmetic no words are written and pCoefs stays untouched; just the ID is
    // checked.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case CROSSOVER4BQ_COEF_ID_CUTTOFFS: return Crossover4BQ_UpdateCutoffs(pParams, pCoefs);
    case CROSSOVER4BQ_COEF_ID_SMOOTHING:
        pCoefs->bSmoothing = IsNonzero(pParams->SmoothingEnable);
        pCoefs->SmoothingCoef = SmoothingWord(pParams->SmoothingTC, pParams->nSampleRate);
        // This word follows the second rate, which InitControl sets equal to the first. If the
        // owner changes nSampleRate2, the smoothing ID has to be updated again before the change
        // shows here.
        pCoefs->SmoothingCoef2 = InBothLanes(SmoothingWord(pParams->SmoothingTC, pParams->nSampleRate2));
        return VALG_STATUS_OK;
    default: return VALG_STATUS_ERROR;
    }
}
} // namespace

VALG_STATUS Crossover4BQ_AccessParam_LowMid_Freq(ParamOp op, Crossover4BQParams* pParams, float* pValue,
                                                 CoefIDSet* pCoefIDSet)
{
    // All three frequencies share one ID, because the limits of a point depend on its neighbour
    // and the sections are designed together.
    if (AccessParam(op, pParams->LowMid_Freq, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pCoefIDSet, CROSSOVER4BQ_COEF_ID_CUTTOFFS));
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4BQ_AccessParam_MidPrsnc_Freq(ParamOp op, Crossover4BQParams* pParams, float* pValue,
                                                   CoefIDSet* pCoefIDSet)
{
    if (AccessParam(op, pParams->MidPrsnc_Freq, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pCoefIDSet, CROSSOVER4BQ_COEF_ID_CUTTOFFS));
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4BQ_AccessParam_PrsncHigh_Freq(ParamOp op, Crossover4BQParams* pParams, float* pValue,
                                                    CoefIDSet* pCoefIDSet)
{
    if (AccessParam(op, pParams->PrsncHigh_Freq, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pCoefIDSet, CROSSOVER4BQ_COEF_ID_CUTTOFFS));
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4BQ_AccessParam_SmoothingEnable(ParamOp op, Crossover4BQParams* pParams, float* pValue,
                                                     CoefIDSet* pCoefIDSet)
{
    // Smoothing has its own ID, so changing it does not redesign the sections.
    if (AccessParam(op, pParams->SmoothingEnable, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pCoefIDSet, CROSSOVER4BQ_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4BQ_AccessParam_SmoothingTC(ParamOp op, Crossover4BQParams* pParams, float* pValue,
                                                 CoefIDSet* pCoefIDSet)
{
    if (AccessParam(op, pParams->SmoothingTC, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pCoefIDSet, CROSSOVER4BQ_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

// Whatever the initializer does not name falls back to its default, so frequencies set earlier are
// lost: the points return to 80, 500 and 4000 Hz and smoothing is off. No coefficients are
// computed here.
VALG_STATUS Crossover4BQ_InitControl(Crossover4BQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate, .nSampleRate2 = nSampleRate};
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4BQ_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    return AddCoefIDRun(&ModuleSelf, coefIDSet, CROSSOVER4BQ_COEF_ID_CUTTOFFS, CROSSOVER4BQ_COEF_ID_SMOOTHING);
}

VALG_STATUS Crossover4BQ_UpdateAllCoefs(const Crossover4BQParams* pParams, Crossover4BQ_FixedCoefs_t* pCoefs)
{
    return UpdateEveryCoefID(Crossover4BQ_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS Crossover4BQ_UpdateCoefs(const Crossover4BQParams* pParams, Crossover4BQ_FixedCoefs_t* pCoefs,
                                     uint32_t alg_mask, CoefID alg_id, CoefIDList* pCoefIDList)
{
    return UpdatePendingRun(Crossover4BQ_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList,
                            OnFailure::PassID);
}

VALG_STATUS Crossover4BQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                  CoefID internal_id, Crossover4BQ_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    switch (internal_id)
    {
    case CROSSOVER4BQ_COEF_ID_CUTTOFFS: return image.Move(pCoefs->Sections);
    case CROSSOVER4BQ_COEF_ID_SMOOTHING:
        // The order of the arguments is the order of the words in the image, so swapping them
        // changes its layout.
        return image.Move(pCoefs->bSmoothing, pCoefs->SmoothingCoef, pCoefs->SmoothingCoef2);
    default: return VALG_STATUS_ERROR;
    }
}

VALG_STATUS Crossover4BQ_ControlFixed_InitStates(const Crossover4BQ_FixedCoefs_t* pCoefs,
                                                 Crossover4BQ_States_t* pStates)
{
    // The states begin at the designed coefficients, which must therefore be up to date. The two
    // memories are not touched here.
    std::ranges::copy(pCoefs->Sections, pStates->Sections);
    return VALG_STATUS_OK;
}
