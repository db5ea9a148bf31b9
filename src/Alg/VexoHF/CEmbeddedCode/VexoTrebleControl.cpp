/*
 * Keeps the treble enhancer's parameters and derives its fixed-point coefficients from them.
 * Coefficients are grouped under IDs: a setter stores a value and marks the ID that depends on it,
 * an update recomputes the words of that ID, and the binary image moves the same words in a set
 * order. A parameter therefore has no effect on the coefficients until one of the update functions
 * has run. The states are to be initialised last, as they copy finished coefficients.
 */
#include "VexoTrebleControl.h"

#include "FilterDesign.h"

namespace
{
// nCoefIDs has to equal the number of enumerators below, since UpdateAllCoefs passes it on as its
// bound. Three bits hold the IDs 0 to 7, which leaves room for two more.
constexpr ModuleDescriptor ModuleSelf = {.szName = "VexoTreble", .nCoefIDs = 6, .coef_id_internal_id_width = 3};
constexpr const char* LOG_TAG = ModuleSelf.szName;

enum : CoefID
{
    // Depends only on the sample rate and the headroom, which VexoTreble_InitControl sets and no
    // parameter changes.
    VEXOTREBLE_COEF_ID_STATIC, // not listed
    // ACTIVE to GAINS must stay contiguous, because VexoTreble_ListAllCoefIDs adds them as one run
    // with these two as its ends.
    VEXOTREBLE_COEF_ID_ACTIVE,
    VEXOTREBLE_COEF_ID_CROSSOVER,
    VEXOTREBLE_COEF_ID_THRESHOLD,
    VEXOTREBLE_COEF_ID_SMOOTHING,
    VEXOTREBLE_COEF_ID_GAINS,
};

// IDs that the chain does not route here.
constexpr uint32_t PARAM_TREBLE_RANGE_FACTOR = 35;
// Three groups of IDs lead to the same three parameters: 936, 951 and 960, for example, all act as
// PARAM_TREBLE_ACTIVE.
constexpr ParamAlias ALIASES[] = {
    {936, PARAM_TREBLE_ACTIVE}, {937, PARAM_TREBLE_FREQUENCY}, {938, PARAM_TREBLE_INTENSITY},
    {951, PARAM_TREBLE_ACTIVE}, {952, PARAM_TREBLE_FREQUENCY}, {953, PARAM_TREBLE_INTENSITY},
    {960, PARAM_TREBLE_ACTIVE}, {961, PARAM_TREBLE_FREQUENCY}, {962, PARAM_TREBLE_INTENSITY},
};

// No range is applied at this point; UpdateThreshold limits the intensity when it uses it.
VALG_STATUS VexoTreble_AccessParam_Intensity(ParamOp op, VexoTrebleParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->Intensity, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOTREBLE_COEF_ID_THRESHOLD));
    return VALG_STATUS_OK;
}

// Marks the same ID as the intensity, because both enter one threshold formula.
VALG_STATUS VexoTreble_AccessParam_RangeFactor(ParamOp op, VexoTrebleParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->RangeFactor, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOTREBLE_COEF_ID_THRESHOLD));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoTreble_AccessParam_Active(ParamOp op, VexoTrebleParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->Active, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOTREBLE_COEF_ID_ACTIVE));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoTreble_AccessParam_Frequency(ParamOp op, VexoTrebleParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->Frequency, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOTREBLE_COEF_ID_CROSSOVER));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoTreble_AccessParam_SmoothingActive(ParamOp op, VexoTrebleParams* pParams, float* pValue,
                                                   CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->SmoothingActive, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOTREBLE_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

// The time constant and the on/off switch share one ID, so a change to either recomputes both
// words.
VALG_STATUS VexoTreble_AccessParam_SmoothingTc(ParamOp op, VexoTrebleParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->SmoothingTc, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOTREBLE_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

void VexoTreble_UpdateStaticCoefs(const VexoTrebleParams* pParams, VexoTreble_FixedCoefs_t* pCoefs)
{
    pCoefs->FastCoef = OnePoleWord(0.5, pParams->nSampleRate);
    pCoefs->SlowCoef = OnePoleWord(10.0, pParams->nSampleRate);
    pCoefs->FadeCoef = FadeWord(pParams->nSampleRate);
    // Must be set before HeadroomScale, which reads it back from pCoefs.
    pCoefs->nLevelShift = 4;
    pCoefs->nAuxShift = 6;
    // With no headroom this is 1/16. The limit of 26 headroom bits comes from here: 26 + 4 = 30 is
    // the largest shift of 1 that an int can hold.
    pCoefs->HeadroomScale = FractionalFromDouble(1.0 / (1 << (pParams->nHeadroomBits + pCoefs->nLevelShift)));
}

// An intensity of 50 with a range factor of 1 gives -10 dB, a threshold of about 0.316 and a
// complement of about 0.684. Only ThresholdGain is scaled down by the headroom; the complement is
// taken from the unscaled threshold.
void UpdateThreshold(const VexoTrebleParams* pParams, VexoTreble_FixedCoefs_t* pCoefs)
{
    const double intensity = Limit(pParams->Intensity, 0.0f, 100.0f);
    const double threshold = DbToFactor(intensity * -20.0 * ProperFractionOrOne(pParams->RangeFactor) / 100.0);
    pCoefs->ThresholdGain = FractionalFromDouble(threshold / (1 << pParams->nHeadroomBits));
    pCoefs->ThresholdComplement = FractionalFromDouble(1.0 - threshold);
}

void VexoTreble_UpdateGains(const VexoTrebleParams* pParams, VexoTreble_FixedCoefs_t* pCoefs)
{
    const auto makeUp = [&](int nChannel) { return DbToFactor(Limit(pParams->MakeUp[nChannel], -30.0f, 10.0f)); };
    const auto outGain = [&](int nChannel) { return DbToFactor(Limit(pParams->OutGain[nChannel], -30.0f, 0.0f)); };
    // The upper limit of 10 dB is a factor of about 3.16, which would not fit a fractional word; a
    // quarter of it, 0.79, does. The output gains stop at 0 dB and so need no such scaling.
    pCoefs->MakeUpGains = FractionalVectorFromDoubles(makeUp(0) * 0.25, makeUp(1) * 0.25);
    pCoefs->OutGains = FractionalVectorFromDoubles(outGain(0), outGain(1));
}

// Recomputes the words of one ID. Each case reads only pParams, apart from the shift that the
// static case sets for itself, so the IDs can be updated in any order.
VALG_STATUS VexoTreble_UpdateInternal(const VexoTrebleParams* pParams, VexoTreble_FixedCoefs_t* pCoefs, CoefID coefID)
{
    // Without fixed-point arithmetic the ID is still checked, but pCoefs is not written.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case VEXOTREBLE_COEF_ID_STATIC: VexoTreble_UpdateStaticCoefs(pParams, pCoefs); break;
    case VEXOTREBLE_COEF_ID_ACTIVE:
        // Any nonzero value sets the flag, while the gain keeps the value itself: 0.5 means active
        // with a gain of 0.5.
        pCoefs->bActive = IsNonzero(pParams->Active);
        pCoefs->ActiveGain = FractionalFromDouble(pParams->Active);
        break;
    case VEXOTREBLE_COEF_ID_CROSSOVER:
    {
        // The limit comes before the angle is computed, so a stored frequency of 100 Hz is
        // designed as 500 Hz.
        const double w = DesignAngle(Limit(pParams->Frequency, 500.0f, 20000.0f), pParams->nSampleRate);
        pCoefs->CrossoverCoef = FractionalFromDouble(APF_DesignFirstOrder(w));
        break;
    }
    case VEXOTREBLE_COEF_ID_THRESHOLD: UpdateThreshold(pParams, pCoefs); break;
    case VEXOTREBLE_COEF_ID_SMOOTHING:
        // Unlike Active, a value such as 0.5 counts as off here. The coefficient is computed in
        // either case, so the word is valid when smoothing is switched on.
        pCoefs->bSmoothActive = IsExactlyOne(pParams->SmoothingActive);
        pCoefs->SmoothCoef = SmoothingWord(pParams->SmoothingTc, pParams->nSampleRate);
        break;
    case VEXOTREBLE_COEF_ID_GAINS: VexoTreble_UpdateGains(pParams, pCoefs); break;
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}
} // namespace

// The index is checked before MakeUp is touched, so a wrong channel leaves the parameters and the
// set unchanged. One ID covers both channels and the output gains as well.
VALG_STATUS VexoTreble_AccessParam_MakeUp(ParamOp op, VexoTrebleParams* pParams, float* pValue, CoefIDSet* pSet,
                                          int32_t nIndex)
{
    if (!CE_CHANNEL_IS_SUPPORTED(LOG_TAG, nIndex))
        return VALG_STATUS_ERROR;
    if (AccessParam(op, pParams->MakeUp[nIndex], pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOTREBLE_COEF_ID_GAINS));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoTreble_AccessParam_OutGain(ParamOp op, VexoTrebleParams* pParams, float* pValue, CoefIDSet* pSet,
                                           int32_t nIndex)
{
    if (!CE_CHANNEL_IS_SUPPORTED(LOG_TAG, nIndex))
        return VALG_STATUS_ERROR;
    if (AccessParam(op, pParams->OutGain[nIndex], pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOTREBLE_COEF_ID_GAINS));
    return VALG_STATUS_OK;
}

// The assignment replaces the whole struct, so fields not named here return to their defaults,
// such as 5000 Hz and a range factor of 1. No coefficients are computed.
VALG_STATUS VexoTreble_InitControl(VexoTrebleParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate,
                                   uint32_t nHeadroomBits)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate, .nHeadroomBits = nHeadroomBits};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoTreble_SetParameter(VexoTrebleParams* pParams, CoefIDSet* pSet, const ParamValue* pParam)
{
    // A local copy, because the accessors take a pointer to a writable float and pParam is const.
    float value = pParam->value;
    switch (ResolveAlias(ALIASES, pParam->id))
    {
    case PARAM_TREBLE_INTENSITY: return VexoTreble_AccessParam_Intensity(SET_PARAM, pParams, &value, pSet);
    case PARAM_TREBLE_ACTIVE: return VexoTreble_AccessParam_Active(SET_PARAM, pParams, &value, pSet);
    case PARAM_TREBLE_FREQUENCY: return VexoTreble_AccessParam_Frequency(SET_PARAM, pParams, &value, pSet);
    case PARAM_TREBLE_SMOOTHING_ENABLE: return VexoTreble_AccessParam_SmoothingActive(SET_PARAM, pParams, &value, pSet);
    case PARAM_TREBLE_SMOOTHING_TC: return VexoTreble_AccessParam_SmoothingTc(SET_PARAM, pParams, &value, pSet);
    case PARAM_TREBLE_RANGE_FACTOR: return VexoTreble_AccessParam_RangeFactor(SET_PARAM, pParams, &value, pSet);
    case PARAM_TREBLE_MAKEUP_LEFT: return VexoTreble_AccessParam_MakeUp(SET_PARAM, pParams, &value, pSet, 0);
    case PARAM_TREBLE_MAKEUP_RIGHT: return VexoTreble_AccessParam_MakeUp(SET_PARAM, pParams, &value, pSet, 1);
    case PARAM_TREBLE_OUT_GAIN_LEFT: return VexoTreble_AccessParam_OutGain(SET_PARAM, pParams, &value, pSet, 0);
    case PARAM_TREBLE_OUT_GAIN_RIGHT: return VexoTreble_AccessParam_OutGain(SET_PARAM, pParams, &value, pSet, 1);
    // Kept apart from an error, so that the caller can tell a foreign ID from a failed setting.
    default: return VALG_STATUS_NOT_HANDLED;
    }
}

VALG_STATUS VexoTreble_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    return AddCoefIDRun(&ModuleSelf, coefIDSet, VEXOTREBLE_COEF_ID_ACTIVE, VEXOTREBLE_COEF_ID_GAINS);
}

// Passes the full ID count instead of the listed run, so that the static words are computed too.
// Run this before relying on any coefficient.
VALG_STATUS VexoTreble_UpdateAllCoefs(const VexoTrebleParams* pParams, VexoTreble_FixedCoefs_t* pCoefs)
{
    return UpdateEveryCoefID(VexoTreble_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS VexoTreble_UpdateCoefs(const VexoTrebleParams* pParams, VexoTreble_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList)
{
    return UpdatePendingRun(VexoTreble_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList,
                            OnFailure::PassID);
}

// The order of the arguments in each Move call is the layout of the image, whichever operation is
// chosen. It need not follow the struct, as the static case shows, but it can't change without
// changing the image.
VALG_STATUS VexoTreble_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, VexoTreble_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    switch (internal_id)
    {
    case VEXOTREBLE_COEF_ID_STATIC:
        return image.Move(pCoefs->FastCoef, pCoefs->SlowCoef, pCoefs->HeadroomScale, pCoefs->nLevelShift,
                          pCoefs->nAuxShift, pCoefs->FadeCoef);
    case VEXOTREBLE_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive, pCoefs->ActiveGain);
    case VEXOTREBLE_COEF_ID_CROSSOVER: return image.Move(pCoefs->CrossoverCoef);
    case VEXOTREBLE_COEF_ID_THRESHOLD: return image.Move(pCoefs->ThresholdGain, pCoefs->ThresholdComplement);
    case VEXOTREBLE_COEF_ID_SMOOTHING: return image.Move(pCoefs->bSmoothActive, pCoefs->SmoothCoef);
    case VEXOTREBLE_COEF_ID_GAINS: return image.Move(pCoefs->MakeUpGains, pCoefs->OutGains);
    default: return VALG_STATUS_ERROR;
    }
}

// Needs up-to-date coefficients. The level starts at full scale shifted down by nLevelShift, about
// 1/16 for a shift of 4. The other values start at their targets, so there is no difference to
// glide over at first.
VALG_STATUS VexoTreble_ControlFixed_InitStates(const VexoTreble_FixedCoefs_t* pCoefs, VexoTreble_States_t* pStates)
{
    pStates->Level = FractionalRightShift(FRACTIONAL_MAX, pCoefs->nLevelShift);
    pStates->CurrentActive = pCoefs->ActiveGain;
    pStates->CrossoverCoef = pCoefs->CrossoverCoef;
    pStates->MakeUpGains = pCoefs->MakeUpGains;
    pStates->OutGains = pCoefs->OutGains;
    return VALG_STATUS_OK;
}
