/*
 * Computes the fixed-point words of a leveler: its threshold, weighting filter, control law and
 * gain shift. Accessors store a value and queue one ID, but VexoLeveler4_UpdateAllCoefs recomputes
 * all the words and takes no ID, so here the IDs serve to pick words for the image.
 * VexoLeveler4_InitParams has to run first, as it designs the weighting filters that the update
 * later only selects and converts. Values beyond the range of a fraction are stored scaled down,
 * with a shift beside them.
 */
#include "VexoLeveler4Control.h"

#include <algorithm>

namespace
{
constexpr ModuleDescriptor ModuleSelf = {
    .szName = "VexoLeveler4", .nCoefIDs = 6, .coef_id_submod_id_width = 1, .coef_id_internal_id_width = 3};

enum : CoefID
{
    // Still has a word in the image, but VexoLeveler4_ListAllCoefIDs starts at the next ID.
    COEF_ID_VEXOLEVELER4_HEADROOM, // not listed
    COEF_ID_VEXOLEVELER4_ACTIVE,
    COEF_ID_VEXOLEVELER4_THRESHOLD,
    COEF_ID_VEXOLEVELER4_WEIGHT_FILTER,
    COEF_ID_VEXOLEVELER4_CONTROL_LAW,
    COEF_ID_VEXOLEVELER4_GAIN_SHIFT,
};

struct ControlLawModel
{
    double halfAttackCoef;
    double halfReleaseCoef;
    double inverseQ;
    double inverseRelease;
    double sum;
    double attackCoef;
};

void UpdateThreshold(const VexoLeveler4Params* pParams, VexoLeveler4_FixedCoefs_t* pCoefs)
{
    const float threshold = DbToFactorSingle(Limit(pParams->Threshold, -40.0f, 0.0f));
    // A threshold of at most 0 dB has an inverse of 1 or more, which does not fit a fraction. It
    // is halved until it does and the halvings are counted: 10 becomes 0.625 with a shift of 4.
    const ScaledValue inverse = HalveToUnity(1.0f / threshold);
    pCoefs->ThresholdGain = FractionalFromDouble(threshold);
    pCoefs->InverseThreshold = FractionalFromDouble(inverse.value);
    pCoefs->nInverseThresholdShift = inverse.nShift;
}

void UpdateWeightFilter(const VexoLeveler4Params* pParams, VexoLeveler4_FixedCoefs_t* pCoefs)
{
    // The type indexes WeightFilters, so it is limited to the table: -1 selects the first entry
    // and a value past the end the last.
    const int32_t nType = Limit(Truncate(pParams->WeightFilterType), 0, VEXO_LEVELER4_WEIGHT_TYPE_COUNT - 1);
    pCoefs->nWeightType = nType;
    pCoefs->nWeightShift = nType == VEXO_LEVELER4_WEIGHT_K ? 2 : 1; // the K-weighting has coefficients of 2 and more
    for (int i = 0; i < 2; ++i)
        BQ_ConvertFixedShift(pParams->WeightFilters[nType].Sections[i], pCoefs->nWeightShift,
                             &pCoefs->WeightSections[i]);
}

// The three coefficients are stored unscaled. The other three terms can be far above 1 and share
// one shift, so they keep their proportions and can be added to one another.
VALG_STATUS VexoLeveler4_ConvertFixed_ControlLaw(const ControlLawModel& model, VexoLeveler4_FixedCoefs_t* pCoefs)
{
    pCoefs->HalfAttackCoef = FractionalFromDouble(model.halfAttackCoef);
    pCoefs->HalfReleaseCoef = FractionalFromDouble(model.halfReleaseCoef);
    pCoefs->AttackCoef = FractionalFromDouble(model.attackCoef);

    // The largest term sets the shift: an inverse release of 4800 gives 13, since 4800 / 8192 =
    // 0.586, and an inverseQ of 0.5 then becomes about 0.00006. No absolute value is needed for
    // the sum. When negative it is smaller in size than inverseRelease, as long as attackCoef
    // stays below inverseQ + 2.
    pCoefs->nLawShift = HalveToUnity(std::max({model.inverseQ, model.inverseRelease, model.sum})).nShift;
    const double scale = std::ldexp(1.0, -pCoefs->nLawShift);
    pCoefs->InverseQ = FractionalFromDouble(scale * model.inverseQ);
    pCoefs->InverseRelease = FractionalFromDouble(scale * model.inverseRelease);
    pCoefs->LawSum = FractionalFromDouble(scale * model.sum);
    return VALG_STATUS_OK;
}

// Attack, Release and Q meet in the sum and in the shared shift, so a change of one can alter
// words of the others. That is why their three accessors queue the same ID.
VALG_STATUS VexoLeveler4_UpdateControlLaw(const VexoLeveler4Params* pParams, VexoLeveler4_FixedCoefs_t* pCoefs)
{
    const double attackMs = Limit(pParams->Attack, 1.0f, 10000.0f);
    const double releaseMs = Limit(pParams->Release, 1.0f, 10000.0f);
    // The limits keep the divisor away from zero and hold inverseQ between 0.5 and about 100.
    const double inverseQ = 1.0 / Limit(pParams->Q, 0.01f, 2.0f);
    const double attackCoef = OnePoleCoef(attackMs, pParams->nSampleRate);
    const double inverseRelease = 1.0 / OnePoleCoef(releaseMs, pParams->nSampleRate);
    // The half coefficients come from half the time, which is not the same as half the
    // coefficient. The sum keeps its grouping, because adding doubles in another order can change
    // the last bits of the result.
    const ControlLawModel modelCoefs = {.halfAttackCoef = OnePoleCoef(attackMs / 2.0, pParams->nSampleRate),
                                        .halfReleaseCoef = OnePoleCoef(releaseMs / 2.0, pParams->nSampleRate),
                                        .inverseQ = inverseQ,
                                        .inverseRelease = inverseRelease,
                                        .sum = ((inverseQ + 2.0) - attackCoef) - inverseRelease,
                                        .attackCoef = attackCoef};
    return CE_REPORT_STATUS_AS(
        VexoLeveler4_ConvertFixed_ControlLaw(modelCoefs, pCoefs),
        "EVAL(VexoLeveler4_ConvertFixed_ControlLaw)(&modelCoefs, (EVAL(VexoLeveler4_FixedCoefs_t)*)pCoefs)");
}
} // namespace

VALG_STATUS VexoLeveler4_AccessParam_Active(ParamOp op, VexoLeveler4Params* pParams, float* pValue,
                                            CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Active, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOLEVELER4_ACTIVE));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoLeveler4_AccessParam_Threshold(ParamOp op, VexoLeveler4Params* pParams, float* pValue,
                                               CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Threshold, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOLEVELER4_THRESHOLD));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoLeveler4_AccessParam_WeightFilterType(ParamOp op, VexoLeveler4Params* pParams, float* pValue,
                                                      CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->WeightFilterType, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOLEVELER4_WEIGHT_FILTER));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoLeveler4_AccessParam_Attack(ParamOp op, VexoLeveler4Params* pParams, float* pValue,
                                            CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Attack, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOLEVELER4_CONTROL_LAW));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoLeveler4_AccessParam_Release(ParamOp op, VexoLeveler4Params* pParams, float* pValue,
                                             CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Release, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOLEVELER4_CONTROL_LAW));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoLeveler4_AccessParam_Q(ParamOp op, VexoLeveler4Params* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Q, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOLEVELER4_CONTROL_LAW));
    return VALG_STATUS_OK;
}

// Designs every weighting for the given rate up front, so a later change of type only picks
// another entry. A new sample rate needs this call again, which also resets the other parameters
// to their defaults.
VALG_STATUS VexoLeveler4_InitParams(VexoLeveler4Params* pParams, uint32_t nArithmetics, uint32_t nSampleRate,
                                    uint32_t nHeadroomBits)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate, .nHeadroomBits = nHeadroomBits};
    for (const auto type : {VEXO_LEVELER4_WEIGHT_NONE, VEXO_LEVELER4_WEIGHT_SHELVES, VEXO_LEVELER4_WEIGHT_K})
        pParams->WeightFilters[type] = VexoLeveler4_DesignWeighting(type, nSampleRate);
    return VALG_STATUS_OK;
}

// Runs from ACTIVE, 1, to GAIN_SHIFT, 5, and so leaves out the headroom ID.
VALG_STATUS VexoLeveler4_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    return AddCoefIDRun(CE_HERE, &ModuleSelf, coefIDSet, COEF_ID_VEXOLEVELER4_ACTIVE, COEF_ID_VEXOLEVELER4_GAIN_SHIFT);
}

VALG_STATUS VexoLeveler4_UpdateAllCoefs(const VexoLeveler4Params* pParams, VexoLeveler4_FixedCoefs_t* pCoefs)
{
    // Without fixed-point arithmetic this succeeds and leaves pCoefs untouched.
    if (!IsFixedPoint(pParams->nArithmetics))
        return VALG_STATUS_OK;

    pCoefs->nHeadroomBits = pParams->nHeadroomBits;
    pCoefs->bActive = IsNonzero(pParams->Active);
    UpdateThreshold(pParams, pCoefs);
    UpdateWeightFilter(pParams, pCoefs);
    VexoLeveler4_UpdateControlLaw(pParams, pCoefs);
    // Only the count of halvings is kept, not the scaled value. It is capped at 31, the greatest
    // shift that a 32-bit word allows.
    pCoefs->nGainShift = std::min(HalveToUnity(pParams->GainScale).nShift, 31);
    return VALG_STATUS_OK;
}

// Works on one ID at a time. The order of the arguments to Move fixes the layout of the image and
// need not follow the order in which the words are computed.
VALG_STATUS VexoLeveler4_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                  CoefID internal_id, VexoLeveler4_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    switch (internal_id)
    {
    case COEF_ID_VEXOLEVELER4_HEADROOM: return image.Move(pCoefs->nHeadroomBits);
    case COEF_ID_VEXOLEVELER4_ACTIVE: return image.Move(pCoefs->bActive);
    case COEF_ID_VEXOLEVELER4_THRESHOLD:
        return image.Move(pCoefs->ThresholdGain, pCoefs->InverseThreshold, pCoefs->nInverseThresholdShift);
    case COEF_ID_VEXOLEVELER4_WEIGHT_FILTER:
        // The second section goes before the first, so the image order is the reverse of the
        // array's.
        return image.Move(pCoefs->nWeightType, pCoefs->nWeightShift, pCoefs->WeightSections[1],
                          pCoefs->WeightSections[0]);
    case COEF_ID_VEXOLEVELER4_CONTROL_LAW:
        // The common shift travels with the three terms scaled by it, so they cannot come apart in
        // the image.
        return image.Move(pCoefs->nLawShift, pCoefs->HalfAttackCoef, pCoefs->HalfReleaseCoef, pCoefs->InverseRelease,
                          pCoefs->LawSum, pCoefs->AttackCoef, pCoefs->InverseQ);
    case COEF_ID_VEXOLEVELER4_GAIN_SHIFT: return image.Move(pCoefs->nGainShift);
    default: return VALG_STATUS_BAD_COEF_ID;
    }
}

// The gain starts at the largest fraction, just about 1, so the leveler begins without attenuation
// whatever the coefficients are. No other state is written here.
VALG_STATUS VexoLeveler4_ControlFixed_InitStates(const VexoLeveler4_FixedCoefs_t* /*pCoefs*/,
                                                 VexoLeveler4_States_t* pStates)
{
    pStates->Gain = FRACTIONAL_MAX;
    return VALG_STATUS_OK;
}
