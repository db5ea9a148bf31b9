/*
 * Turns the settings of a bass effect with two sets of frequency, intensity and amount into
 * fixed-point words, and moves those words through a binary image. VexoBassStereo_SetParameter
 * resolves an alias, lets an accessor store the value and notes the group of words that it makes
 * stale. What shapes the bass design shares the MODE group, computed by VexoBassStereo_UpdateMode;
 * switches, pan and smoothing have smaller groups of their own. IDs carry a submodule level that
 * is always 0 here, and setting, listing, updating and moving all have to respect it. The states
 * are started from finished words.
 */
#include "VexoBassStereoControl.h"

#include "Crossover4Control.h"
#include "VexoBassStereoMode.h"

namespace
{
// Three bits of internal ID hold 0 to 7, which the eight groups below use up. A ninth would need a
// wider field, and that would shift the submodule bit.
constexpr ModuleDescriptor ModuleSelf = {
    .szName = "VexoBassStereo", .nCoefIDs = 8, .coef_id_submod_id_width = 1, .coef_id_internal_id_width = 3};
constexpr const char* LOG_TAG = ModuleSelf.szName;

/// The module nests nothing, but keeps its IDs in a level of their own.
constexpr uint32_t VEXOBASSSTEREO_COEF_ID_SUBMOD_SELF = 0;

// The groups in which words are computed and moved. ACTIVE to SMOOTHING must stay consecutive, as
// VexoBassStereo_ListAllCoefIDs adds them as one run.
enum : CoefID
{
    VEXOBASSSTEREO_COEF_ID_CONSTANTS, // not listed
    VEXOBASSSTEREO_COEF_ID_ACTIVE,
    VEXOBASSSTEREO_COEF_ID_PRECOMPRESSOR,
    VEXOBASSSTEREO_COEF_ID_MODE,
    VEXOBASSSTEREO_COEF_ID_MIX,
    VEXOBASSSTEREO_COEF_ID_CENTER_PAN,
    VEXOBASSSTEREO_COEF_ID_SOLO,
    VEXOBASSSTEREO_COEF_ID_SMOOTHING,
};

// IDs that the chain does not route here.
constexpr uint32_t PARAM_BASS_RANGE = 34;
constexpr uint32_t PARAM_BASS_CENTER_PAN = 149;
constexpr uint32_t PARAM_BASS_SOLO = 307;
// Several IDs lead to one parameter, so the one set last wins. The aliases of frequency, intensity
// and amount reach index 0 only; index 1 has to be set through its own IDs.
constexpr ParamAlias ALIASES[] = {
    {933, PARAM_BASS_ACTIVE},         {934, PARAM_BASS_FREQUENCY},      {935, PARAM_BASS_INTENSITY},
    {942, PARAM_BASS_ACTIVE},         {943, PARAM_BASS_FREQUENCY},      {944, PARAM_BASS_INTENSITY},
    {948, PARAM_BASS_ACTIVE},         {949, PARAM_BASS_FREQUENCY},      {950, PARAM_BASS_INTENSITY},
    {957, PARAM_BASS_ACTIVE},         {958, PARAM_BASS_FREQUENCY},      {959, PARAM_BASS_INTENSITY},
    {1800, PARAM_BASS_FREQUENCY},     {1801, PARAM_BASS_INTENSITY},     {1802, PARAM_BASS_ACTIVE},
    {1806, PARAM_BASS_ORIGINAL_BASS}, {1807, PARAM_BASS_PRECOMPRESSOR}, {1813, PARAM_BASS_AMOUNT},
};

constexpr double PAN_SQRT2 = 1.41421356;

/// The body of the accessors whose parameter goes into the mode design.
VALG_STATUS AccessModeParam(const CE_Site& accessor, ParamOp op, float& field, float* pValue, CoefIDSet* pSet)
{
    // One ID stands for all these parameters, because VexoBassStereo_UpdateMode takes the whole
    // parameter struct and computes the group in one go. The caller's site ties a failed check to
    // the accessor.
    if (AccessParam(op, field, pValue))
        CE_CHECK_STATUS_AT(accessor, CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOBASSSTEREO_COEF_ID_MODE));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoBassStereo_AccessParam_LiteActive(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    return AccessModeParam(CE_HERE, op, pParams->LiteActive, pValue, pSet);
}

VALG_STATUS VexoBassStereo_AccessParam_Mode(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    return AccessModeParam(CE_HERE, op, pParams->Mode, pValue, pSet);
}

// This switch belongs to the mode design, so changing it makes the MODE group stale and leaves
// ACTIVE alone.
VALG_STATUS VexoBassStereo_AccessParam_StereoActive(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    return AccessModeParam(CE_HERE, op, pParams->StereoActive, pValue, pSet);
}

VALG_STATUS VexoBassStereo_AccessParam_Range(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    return AccessModeParam(CE_HERE, op, pParams->Range, pValue, pSet);
}

VALG_STATUS VexoBassStereo_AccessParam_IntensityRatio(ParamOp op, VexoBassParams* pParams, float* pValue,
                                                      CoefIDSet* pSet)
{
    return AccessModeParam(CE_HERE, op, pParams->IntensityRatio, pValue, pSet);
}

VALG_STATUS VexoBassStereo_AccessParam_FrequencyRatio(ParamOp op, VexoBassParams* pParams, float* pValue,
                                                      CoefIDSet* pSet)
{
    return AccessModeParam(CE_HERE, op, pParams->FrequencyRatio, pValue, pSet);
}

VALG_STATUS VexoBassStereo_AccessParam_HPRatio(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    return AccessModeParam(CE_HERE, op, pParams->HPRatio, pValue, pSet);
}

VALG_STATUS VexoBassStereo_AccessParam_OriginalBass(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    // Has a group of its own, so switching the original bass does not redesign the filters.
    if (AccessParam(op, pParams->OriginalBass, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOBASSSTEREO_COEF_ID_MIX));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoBassStereo_AccessParam_PrecompressorIntensity(ParamOp op, VexoBassParams* pParams, float* pValue,
                                                              CoefIDSet* pSet)
{
    // The value is stored as AccessParam leaves it; the range of 0 to 100 is enforced when the
    // words are computed.
    if (AccessParam(op, pParams->PrecompressorIntensity, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOBASSSTEREO_COEF_ID_PRECOMPRESSOR));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoBassStereo_AccessParam_CenterPan(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    // As with the precompressor, the range is enforced later: VexoBassStereo_UpdateInternal treats
    // a pan of 150 like 100.
    if (AccessParam(op, pParams->CenterPan, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOBASSSTEREO_COEF_ID_CENTER_PAN));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoBassStereo_AccessParam_Solo(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->Solo, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOBASSSTEREO_COEF_ID_SOLO));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoBassStereo_AccessParam_SmoothActive(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->SmoothActive, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOBASSSTEREO_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoBassStereo_AccessParam_SmoothTc(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->SmoothTc, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOBASSSTEREO_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

// Computes one group, given as a plain internal ID without the algorithm's part. Each case must
// write what VexoBassStereo_ControlFixed_BinaryImage moves for the same ID, or an image would
// carry stale words.
VALG_STATUS VexoBassStereo_UpdateInternal(const VexoBassParams* pParams, VexoBassStereo_FixedCoefs_t* pCoefs,
                                          CoefID coefID)
{
    // Without fixed-point arithmetic the ID is still checked, but pCoefs is not touched.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case VEXOBASSSTEREO_COEF_ID_CONSTANTS:
        pCoefs->FadeCoef = FadeWord(pParams->nSampleRate);
        pCoefs->nRateShift = 2; // a frame of four samples
        break;
    case VEXOBASSSTEREO_COEF_ID_ACTIVE:
        pCoefs->bActive = IsNonzero(pParams->Active);
        // Built from the flag and not from the parameter, so an Active of 0.3 gives the same
        // target as 1.
        pCoefs->ActiveTarget = ActiveTargetWord(pCoefs->bActive);
        break;
    case VEXOBASSSTEREO_COEF_ID_PRECOMPRESSOR:
    {
        // Maps 0 to 100 onto 0.25 to 0.75: an intensity of 50 gives 0.5 * 0.5 + 0.25 = 0.5. Values
        // outside the range count as its nearer end.
        const double level = Limit(pParams->PrecompressorIntensity, 0.0f, 100.0f) / 100.0 * 0.5 + 0.25;
        pCoefs->SmoothTarget.PrecompLevel = FractionalFromDouble(level);
        // Follows from the level, so the two words always have to be computed and moved as a pair.
        pCoefs->SmoothTarget.PrecompGain = FractionalFromDouble(VexoBassStereo_PowerOfLevel(level));
        break;
    }
    // The mode design can fail on its own account, so its status is handed on instead of the
    // common OK.
    case VEXOBASSSTEREO_COEF_ID_MODE: return VexoBassStereo_UpdateMode(pParams, pCoefs);
    // On or off only: any nonzero OriginalBass gives the same word.
    case VEXOBASSSTEREO_COEF_ID_MIX: pCoefs->Mix = ActiveTargetWord(IsNonzero(pParams->OriginalBass)); break;
    case VEXOBASSSTEREO_COEF_ID_CENTER_PAN:
    {
        // Not scaled down, so the lane that the pan points to saturates at full scale.
        const LaneGains pan = PanGains(Limit(pParams->CenterPan, -100.0f, 100.0f), PAN_SQRT2);
        pCoefs->CenterPanGains = FractionalVectorFromDoubles(pan.A, pan.B);
        break;
    }
    case VEXOBASSSTEREO_COEF_ID_SOLO: pCoefs->bSolo = IsNonzero(pParams->Solo); break;
    case VEXOBASSSTEREO_COEF_ID_SMOOTHING:
        pCoefs->bSmoothActive = IsNonzero(pParams->SmoothActive);
        // Computed even while smoothing is off, so the word is up to date whenever the flag is
        // set.
        pCoefs->SmoothCoef = SmoothingWord(pParams->SmoothTc, pParams->nSampleRate);
        break;
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}

// Moves the MODE group in the order of the image's layout. One sequence serves reading and
// writing, so a field added or moved here changes both, and images of the former layout no longer
// fit.
VALG_STATUS MoveMode(const ImageCursor& image, VexoBassStereo_FixedCoefs_t* pCoefs)
{
    VexoBassStereo_Smoothed_t& target = pCoefs->SmoothTarget;
    image.Move(pCoefs->nType, pCoefs->nLite, pCoefs->FastCoef, pCoefs->SlowCoef);
    // The order 1, 2, 0 is part of the layout. Sorting the indices would load each section with
    // another one's words.
    image.Move(target.FullRateAllpass[1], target.FullRateAllpass[2], target.FullRateAllpass[0]);
    image.Move(pCoefs->ScalesA, pCoefs->ScalesB);
    // The whole of block A precedes block B; within a block the sections come first, then level,
    // power and gain.
    for (VexoBassStereo_Block_t* pBlock : {&target.BlockA, &target.BlockB})
        image.Move(pBlock->Sections, pBlock->Level, pBlock->Power, pBlock->Gain);
    // The interleaved form is not moved, so it has to be rebuilt from the words just read. This
    // must stay behind the last move, or it would be built from old values. When writing, the
    // words have not changed and there is nothing to rebuild.
    if (image.IsReading())
        VexoBassStereo_InterleaveChannelCoefs(pCoefs);
    return VALG_STATUS_OK;
}
} // namespace

// Also affects the crossover: VexoBassStereo_GetCutoffFreq returns the default frequency as long
// as Active is 0.
VALG_STATUS VexoBassStereo_AccessParam_Active(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->Active, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOBASSSTEREO_COEF_ID_ACTIVE));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoBassStereo_AccessParam_Frequency(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet,
                                                 int32_t nIndex)
{
    // The index is checked before it selects an array element, since the reference to that element
    // is formed even if the operation only reads.
    if (!CE_CHANNEL_IS_SUPPORTED(LOG_TAG, nIndex))
        return VALG_STATUS_ERROR;
    return AccessModeParam(CE_HERE, op, pParams->Frequency[nIndex], pValue, pSet);
}

VALG_STATUS VexoBassStereo_AccessParam_Intensity(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet,
                                                 int32_t nIndex)
{
    if (!CE_CHANNEL_IS_SUPPORTED(LOG_TAG, nIndex))
        return VALG_STATUS_ERROR;
    return AccessModeParam(CE_HERE, op, pParams->Intensity[nIndex], pValue, pSet);
}

VALG_STATUS VexoBassStereo_AccessParam_Amount(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet,
                                              int32_t nIndex)
{
    if (!CE_CHANNEL_IS_SUPPORTED(LOG_TAG, nIndex))
        return VALG_STATUS_ERROR;
    return AccessModeParam(CE_HERE, op, pParams->Amount[nIndex], pValue, pSet);
}

VALG_STATUS VexoBassStereo_AccessParam_LPRatio(ParamOp op, VexoBassParams* pParams, float* pValue, CoefIDSet* pSet,
                                               int32_t nIndex)
{
    // The index is a band here and not a channel, so the range is tested directly and the message
    // names a band.
    if (nIndex != 0 && nIndex != 1)
    {
        CE_BUG(LOG_TAG, "Unsupported band ID %d", nIndex);
        return VALG_STATUS_ERROR;
    }
    // The array is in reverse order: band 0 is stored in LPRatio[1] and band 1 in LPRatio[0]. Code
    // that reads the array directly must allow for this.
    return AccessModeParam(CE_HERE, op, pParams->LPRatio[1 - nIndex], pValue, pSet);
}

// Gives the crossover its lowest point from the parameters themselves, so a new frequency shows
// before the words are recomputed. The default stands in for an unsupported channel, for an
// inactive effect, and for channel 1 outside dual-band mode.
double VexoBassStereo_GetCutoffFreq(const VexoBassParams* pParams, int32_t nChannel)
{
    if (!CE_CHANNEL_IS_SUPPORTED(LOG_TAG, nChannel))
        return CROSSOVER4_DEFAULT_SUBLOW_FREQ;
    const bool bInUse =
        IsNonzero(pParams->Active) && (nChannel == 0 || Truncate(pParams->Mode) == VEXO_BASS_MODE_DUAL_BAND);
    // Only a frequency in use goes through the limit; the default is returned as it is.
    return bInUse ? Crossover4_LimitSubLow(pParams->Frequency[nChannel]) : CROSSOVER4_DEFAULT_SUBLOW_FREQ;
}

// Compares the mode alone, so the answer does not depend on whether the effect is active. The
// comparison is exact: a Mode with a fraction is not dual band.
bool VexoBassStereo_IsDualBandMode(const VexoBassParams* pParams)
{
    return pParams->Mode == static_cast<float>(VEXO_BASS_MODE_DUAL_BAND);
}

// Replaces the whole struct, so earlier settings are lost and each field not named takes its
// default. No words are computed, so an update has to follow before the states are started.
VALG_STATUS VexoBassStereo_InitControl(VexoBassParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoBassStereo_SetParameter(VexoBassParams* pParams, CoefIDSet* pSet, const ParamValue* pParam)
{
    // Puts the IDs that the accessors add into the module's own level. It has to be a named
    // object: a temporary would be destroyed at the end of this statement, before an accessor
    // runs.
    const SubmoduleLevel level(&ModuleSelf, pSet, VEXOBASSSTEREO_COEF_ID_SUBMOD_SELF);
    float value = pParam->value;
    // For example, 1800, 934 and PARAM_BASS_FREQUENCY itself all end in the same case. The second
    // frequency, intensity and amount differ from the first only in the index passed on.
    switch (ResolveAlias(ALIASES, pParam->id))
    {
    case PARAM_BASS_ACTIVE: return VexoBassStereo_AccessParam_Active(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_LITE: return VexoBassStereo_AccessParam_LiteActive(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_MODE: return VexoBassStereo_AccessParam_Mode(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_STEREO: return VexoBassStereo_AccessParam_StereoActive(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_ORIGINAL_BASS: return VexoBassStereo_AccessParam_OriginalBass(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_FREQUENCY: return VexoBassStereo_AccessParam_Frequency(SET_PARAM, pParams, &value, pSet, 0);
    case PARAM_BASS_FREQUENCY_2: return VexoBassStereo_AccessParam_Frequency(SET_PARAM, pParams, &value, pSet, 1);
    case PARAM_BASS_INTENSITY: return VexoBassStereo_AccessParam_Intensity(SET_PARAM, pParams, &value, pSet, 0);
    case PARAM_BASS_INTENSITY_2: return VexoBassStereo_AccessParam_Intensity(SET_PARAM, pParams, &value, pSet, 1);
    case PARAM_BASS_AMOUNT: return VexoBassStereo_AccessParam_Amount(SET_PARAM, pParams, &value, pSet, 0);
    case PARAM_BASS_AMOUNT_2: return VexoBassStereo_AccessParam_Amount(SET_PARAM, pParams, &value, pSet, 1);
    case PARAM_BASS_PRECOMPRESSOR:
        return VexoBassStereo_AccessParam_PrecompressorIntensity(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_RANGE: return VexoBassStereo_AccessParam_Range(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_INTENSITY_RATIO: return VexoBassStereo_AccessParam_IntensityRatio(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_FREQUENCY_RATIO: return VexoBassStereo_AccessParam_FrequencyRatio(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_LP_RATIO_BAND_0: return VexoBassStereo_AccessParam_LPRatio(SET_PARAM, pParams, &value, pSet, 0);
    case PARAM_BASS_LP_RATIO_BAND_1: return VexoBassStereo_AccessParam_LPRatio(SET_PARAM, pParams, &value, pSet, 1);
    case PARAM_BASS_HP_RATIO: return VexoBassStereo_AccessParam_HPRatio(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_CENTER_PAN: return VexoBassStereo_AccessParam_CenterPan(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_SOLO: return VexoBassStereo_AccessParam_Solo(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_SMOOTHING_ENABLE: return VexoBassStereo_AccessParam_SmoothActive(SET_PARAM, pParams, &value, pSet);
    case PARAM_BASS_SMOOTHING_TC: return VexoBassStereo_AccessParam_SmoothTc(SET_PARAM, pParams, &value, pSet);
    // Leaves the parameters unchanged and reports the ID with a status of its own, so the caller
    // can tell it from a failed accessor.
    default: return VALG_STATUS_NOT_HANDLED;
    }
}

VALG_STATUS VexoBassStereo_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    CE_CHECK_STATUS(CoefIDSet_MarkSubmoduleStart(&ModuleSelf, coefIDSet, VEXOBASSSTEREO_COEF_ID_SUBMOD_SELF, 0));
    // The status is kept and not checked here, so the submodule level is closed even if adding the
    // run fails.
    const VALG_STATUS status =
        AddCoefIDRun(&ModuleSelf, coefIDSet, VEXOBASSSTEREO_COEF_ID_ACTIVE, VEXOBASSSTEREO_COEF_ID_SMOOTHING);
    CE_CHECK_STATUS(CoefIDSet_MarkSubmoduleEnd(&ModuleSelf, coefIDSet));
    return status;
}

VALG_STATUS VexoBassStereo_UpdateAllCoefs(const VexoBassParams* pParams, VexoBassStereo_FixedCoefs_t* pCoefs)
{
    // Covers CONSTANTS as well, which VexoBassStereo_ListAllCoefIDs leaves out because only the
    // sample rate determines it.
    return UpdateEveryCoefID(VexoBassStereo_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS VexoBassStereo_UpdateCoefs(const VexoBassParams* pParams, VexoBassStereo_FixedCoefs_t* pCoefs,
                                       uint32_t alg_mask, CoefID alg_id, CoefIDList* pCoefIDList)
{
    // The loop ends when the peek returns null. The index moves on only after a group has
    // succeeded, so after an error the list still points to the ID that caused it.
    for (; const auto id = CoefIDList_Peek(pCoefIDList, alg_mask, alg_id); ++pCoefIDList->index)
    {
        // IDs of submodule 1 can be expressed in the field but do not exist, so they are rejected
        // before anything is computed.
        if (CoefID_Split(&ModuleSelf, *id).submod_id != VEXOBASSSTEREO_COEF_ID_SUBMOD_SELF)
            return VALG_STATUS_ERROR;
        // Removes the algorithm's part. As the submodule is 0, what remains is the internal ID
        // itself: alg_id + 3 becomes 3, the MODE group.
        const CoefID coefID = *id - alg_id;
        CE_CHECK_STATUS(VexoBassStereo_UpdateInternal(pParams, pCoefs, coefID));
    }
    return VALG_STATUS_OK;
}

VALG_STATUS VexoBassStereo_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                    CoefID internal_id, VexoBassStereo_FixedCoefs_t* pCoefs)
{
    // Here the ID arrives without the algorithm's part, but the submodule bit still has to be
    // split off and checked.
    const CoefIDFields id = CoefID_Split(&ModuleSelf, internal_id);
    if (id.submod_id != VEXOBASSSTEREO_COEF_ID_SUBMOD_SELF)
        return VALG_STATUS_ERROR;

    const ImageCursor image(pImage, pIndex, operation);
    switch (id.internal_id)
    {
    case VEXOBASSSTEREO_COEF_ID_CONSTANTS: return image.Move(pCoefs->FadeCoef, pCoefs->nRateShift);
    case VEXOBASSSTEREO_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive, pCoefs->ActiveTarget);
    case VEXOBASSSTEREO_COEF_ID_PRECOMPRESSOR:
        return image.Move(pCoefs->SmoothTarget.PrecompLevel, pCoefs->SmoothTarget.PrecompGain);
    case VEXOBASSSTEREO_COEF_ID_MODE: return MoveMode(image, pCoefs);
    case VEXOBASSSTEREO_COEF_ID_MIX: return image.Move(pCoefs->Mix);
    case VEXOBASSSTEREO_COEF_ID_CENTER_PAN: return image.Move(pCoefs->CenterPanGains);
    case VEXOBASSSTEREO_COEF_ID_SOLO: return image.Move(pCoefs->bSolo);
    case VEXOBASSSTEREO_COEF_ID_SMOOTHING: return image.Move(pCoefs->bSmoothActive, pCoefs->SmoothCoef);
    default: return VALG_STATUS_ERROR;
    }
}

VALG_STATUS VexoBassStereo_ControlFixed_InitStates(const VexoBassStereo_FixedCoefs_t* pCoefs,
                                                   VexoBassStereo_States_t* pStates)
{
    // The same level that a precompressor intensity of 0 yields, the bottom of its range of 0.25
    // to 0.75.
    constexpr Fractional START_LEVEL = FractionalFromDouble(0.25);
    // Both followers start alike, at full gain and at the starting level in both lanes, in keeping
    // with the lane gains and levels set below.
    pStates->Follower0 = pStates->Follower1 = {FRACTIONAL_MAX, InBothLanes(START_LEVEL), START_LEVEL};
    pStates->LaneGains = InBothLanes(FRACTIONAL_MAX);
    pStates->LaneLevels = InBothLanes(START_LEVEL);
    // The fade and the smoothed words start on their targets, so nothing glides at first. This
    // copies pCoefs as it stands, so all groups must have been computed or read before.
    pStates->CurrentActive = pCoefs->ActiveTarget;
    pStates->SmoothCurrent = pCoefs->SmoothTarget;
    return VALG_STATUS_OK;
}
