/*
 * Keeps the parameters of the light exciter and derives its fixed-point words from them. A setter
 * stores a value and marks the groups that depend on it, and an update recomputes those groups
 * with the help of the chosen preset. The preset feeds three groups: its own filter and level
 * words, and the dry and wet gains, which combine a preset level with a user gain. All three land
 * in SmoothTarget, from which the states take their starting values, so the words have to be
 * updated before the states are set up.
 */
#include "VexoExciterLightControl.h"

#include "VexoExciterLightDesign.h"

namespace
{
constexpr ModuleDescriptor ModuleSelf = {.szName = "VexoExciterLight", .nCoefIDs = 6, .coef_id_internal_id_width = 3};

// Gapless from 0, as nCoefIDs and the run in VexoExciterLight_ListAllCoefIDs expect. Each ID has
// one case in the update switch and one in the image switch, and the two have to cover the same
// words.
enum : CoefID
{
    VEXO_EXCITER_LIGHT_COEF_ID_ACTIVE,
    VEXO_EXCITER_LIGHT_COEF_ID_ACTIVE_TC,
    VEXO_EXCITER_LIGHT_COEF_ID_PRESET,
    VEXO_EXCITER_LIGHT_COEF_ID_DRY_GAIN,
    VEXO_EXCITER_LIGHT_COEF_ID_WET_GAIN,
    VEXO_EXCITER_LIGHT_COEF_ID_SMOOTHING,
};

// Upper limit for the second, quicker smoothing coefficient.
constexpr float MAX_SHORT_SMOOTHING_TC_MS = 30.0f;

VALG_STATUS VexoExciterLight_AccessParam_Active(ParamOp op, VexoExciterLightParams* pParams, float* pValue,
                                                CoefIDSet* pSet)
{
    // Marks the switch group only; the fade coefficient has an ID of its own that does not depend
    // on this value.
    if (AccessParam(op, pParams->Active, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXO_EXCITER_LIGHT_COEF_ID_ACTIVE));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoExciterLight_AccessParam_Preset(ParamOp op, VexoExciterLightParams* pParams, float* pValue,
                                                CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->Preset, pValue))
    {
        // Both gain words contain a level from the preset. Marking the preset alone would leave
        // the gains at the levels of the former one.
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXO_EXCITER_LIGHT_COEF_ID_PRESET));
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXO_EXCITER_LIGHT_COEF_ID_WET_GAIN));
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXO_EXCITER_LIGHT_COEF_ID_DRY_GAIN));
    }
    return VALG_STATUS_OK;
}

VALG_STATUS VexoExciterLight_AccessParam_DryGain(ParamOp op, VexoExciterLightParams* pParams, float* pValue,
                                                 CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->DryGain, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXO_EXCITER_LIGHT_COEF_ID_DRY_GAIN));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoExciterLight_AccessParam_WetGain(ParamOp op, VexoExciterLightParams* pParams, float* pValue,
                                                 CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->WetGain, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXO_EXCITER_LIGHT_COEF_ID_WET_GAIN));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoExciterLight_AccessParam_SmoothingActive(ParamOp op, VexoExciterLightParams* pParams, float* pValue,
                                                         CoefIDSet* pSet)
{
    // Shares its ID with the time constant, because all smoothing words are computed in one case.
    if (AccessParam(op, pParams->SmoothingActive, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXO_EXCITER_LIGHT_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoExciterLight_AccessParam_SmoothingTc(ParamOp op, VexoExciterLightParams* pParams, float* pValue,
                                                     CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->SmoothingTc, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXO_EXCITER_LIGHT_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

// Joins the preset level and the user gain, both in dB, into one factor stored at an eighth of its
// size. Two levels of 0 dB give 0.125. A gain above 12 dB is cut to 12, about 3.98, which with a
// preset level of 0 dB is stored as about 0.498. The word stays below 1 as long as the two add up
// to less than about 18 dB.
Fractional GainWord(double presetLevelDb, float gainDb)
{
    return FractionalFromDouble(DbToFactor(presetLevelDb) * DbToFactorSingle(Limit(gainDb, -60.0f, 12.0f)) / 8.0);
}

VALG_STATUS VexoExciterLight_UpdateInternal(const VexoExciterLightParams* pParams,
                                            VexoExciterLight_FixedCoefs_t* pCoefs, CoefID coefID)
{
    // In other arithmetics nothing is designed; the call only checks that the ID is one of this
    // module's.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    // Fetched ahead of the switch because the preset, dry and wet cases all need it.
    const VexoExciterPreset& preset = VexoExciter_GetPreset(pParams->Preset);
    switch (coefID)
    {
    case VEXO_EXCITER_LIGHT_COEF_ID_ACTIVE:
        pCoefs->bActive = IsNonzero(pParams->Active);
        // Built from the switch and not from the raw parameter, so 0.3 and 1 give the same target.
        pCoefs->ActiveTarget = ActiveTargetWord(pCoefs->bActive);
        break;
    case VEXO_EXCITER_LIGHT_COEF_ID_ACTIVE_TC:
        // Rests on a constant time and the sample rate. No accessor marks this ID, so it relies on
        // a full listing or a full update to be computed.
        pCoefs->ActiveTc = OnePoleWord(SLOW_FADE_TIME_MS, pParams->nSampleRate);
        break;
    case VEXO_EXCITER_LIGHT_COEF_ID_PRESET:
        return CE_REPORT_STATUS_AS(VexoExciterLight_UpdatePreset(pParams, pCoefs, preset),
                                   "VexoExciterLight_UpdatePreset(pParams, pCoefs)");
    case VEXO_EXCITER_LIGHT_COEF_ID_DRY_GAIN:
        // The dry gain is duplicated for both lanes, whereas the wet gain is a single word.
        pCoefs->SmoothTarget.DryCoef = InBothLanes(GainWord(preset.DryLevelDb, pParams->DryGain));
        break;
    case VEXO_EXCITER_LIGHT_COEF_ID_WET_GAIN:
        pCoefs->SmoothTarget.WetCoef = GainWord(preset.WetLevelDb, pParams->WetGain);
        break;
    case VEXO_EXCITER_LIGHT_COEF_ID_SMOOTHING:
        pCoefs->bSmoothing = IsNonzero(pParams->SmoothingActive);
        pCoefs->SmoothingCoef = SmoothingWord(pParams->SmoothingTc, pParams->nSampleRate);
        // The same time constant held to 0 to 30 ms. A setting of 100 ms gives a short coefficient
        // for 30 ms, while one of 10 ms gives two equal coefficients.
        pCoefs->SmoothingCoefShort =
            SmoothingWord(Limit(pParams->SmoothingTc, 0.0f, MAX_SHORT_SMOOTHING_TC_MS), pParams->nSampleRate);
        break;
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}

// Moves the preset words one by one, so the sequence of calls defines the image layout. DryCoef
// and WetCoef are left out although they share the struct, since they travel under their own IDs.
VALG_STATUS MovePreset(const ImageCursor& image, VexoExciterLight_Smoothed_t& words)
{
    image.Move(words.nPreset, words.RefLevel, words.UpperLevel);
    // Within a section the b words go from the highest index down and the a words after them,
    // whatever the order in the struct. Changing this order would put coefficients in the wrong
    // places of an existing image.
    for (VexoExciterLight_Section_t& section : words.Sections)
        image.Move(section.b2, section.b1, section.b0, section.a2, section.a1);
    image.Move(words.TcA, words.TcB, words.LevelB, words.InvLevelA, words.InvLevelAB);
    image.Move(words.BandGain, words.BandInt, words.MixGain);
    return image.Move(words.Allpass, words.OutLowpass, words.EdgeAllpass, words.OutTcA, words.OutTcB);
}
} // namespace

// Replaces the whole parameter set, so anything set before returns to its default. No ID is
// marked; the caller has to list or update all of them.
VALG_STATUS VexoExciterLight_InitControl(VexoExciterLightParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoExciterLight_SetParameter(VexoExciterLightParams* pParams, CoefIDSet* pSet, const ParamValue* pParam)
{
    // An accessor reports its own failure; a claimed ID succeeds regardless.
    float value = pParam->value;
    switch (pParam->id)
    {
    case PARAM_EXCITER_ACTIVE: VexoExciterLight_AccessParam_Active(SET_PARAM, pParams, &value, pSet); break;
    case PARAM_EXCITER_DRY_GAIN: VexoExciterLight_AccessParam_DryGain(SET_PARAM, pParams, &value, pSet); break;
    case PARAM_EXCITER_WET_GAIN: VexoExciterLight_AccessParam_WetGain(SET_PARAM, pParams, &value, pSet); break;
    case PARAM_EXCITER_PRESET: VexoExciterLight_AccessParam_Preset(SET_PARAM, pParams, &value, pSet); break;
    case PARAM_EXCITER_SMOOTHING_ENABLE:
        VexoExciterLight_AccessParam_SmoothingActive(SET_PARAM, pParams, &value, pSet);
        break;
    case PARAM_EXCITER_SMOOTHING_TC: VexoExciterLight_AccessParam_SmoothingTc(SET_PARAM, pParams, &value, pSet); break;
    // An ID outside the six above leaves the parameters and the set alone, and the caller can
    // offer it elsewhere.
    default: return VALG_STATUS_NOT_HANDLED;
    }
    return VALG_STATUS_OK;
}

VALG_STATUS VexoExciterLight_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    // Includes the fade coefficient, which no setter would ever mark.
    return AddCoefIDRun(&ModuleSelf, coefIDSet, VEXO_EXCITER_LIGHT_COEF_ID_ACTIVE,
                        VEXO_EXCITER_LIGHT_COEF_ID_SMOOTHING);
}

VALG_STATUS VexoExciterLight_UpdateAllCoefs(const VexoExciterLightParams* pParams,
                                            VexoExciterLight_FixedCoefs_t* pCoefs)
{
    // Passes the count of IDs instead of a set, so nothing needs to be marked beforehand.
    return UpdateEveryCoefID(VexoExciterLight_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS VexoExciterLight_UpdateCoefs(const VexoExciterLightParams* pParams, VexoExciterLight_FixedCoefs_t* pCoefs,
                                         uint32_t alg_mask, CoefID alg_id, CoefIDList* pCoefIDList)
{
    // Only IDs pending in the list are worked through, each by the function that the full update
    // uses as well.
    const VALG_STATUS status = UpdatePendingRun(VexoExciterLight_UpdateInternal, pParams, pCoefs, alg_mask, alg_id,
                                                pCoefIDList, OnFailure::StayAtID);
    return CE_REPORT_STATUS_AS(status, "VexoExciterLight_UpdateInternal(pParams, pCoefs, coefID)");
}

VALG_STATUS VexoExciterLight_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                      CoefID internal_id, VexoExciterLight_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    switch (internal_id)
    {
    case VEXO_EXCITER_LIGHT_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive, pCoefs->ActiveTarget);
    case VEXO_EXCITER_LIGHT_COEF_ID_ACTIVE_TC: return image.Move(pCoefs->ActiveTc);
    // Preset, dry and wet each move their own part of SmoothTarget, so one of them can be
    // refreshed in the image without the other two.
    case VEXO_EXCITER_LIGHT_COEF_ID_PRESET: return MovePreset(image, pCoefs->SmoothTarget);
    case VEXO_EXCITER_LIGHT_COEF_ID_DRY_GAIN: return image.Move(pCoefs->SmoothTarget.DryCoef);
    case VEXO_EXCITER_LIGHT_COEF_ID_WET_GAIN: return image.Move(pCoefs->SmoothTarget.WetCoef);
    case VEXO_EXCITER_LIGHT_COEF_ID_SMOOTHING:
        return image.Move(pCoefs->bSmoothing, pCoefs->SmoothingCoef, pCoefs->SmoothingCoefShort);
    default: return VALG_STATUS_ERROR;
    }
}

VALG_STATUS VexoExciterLight_ControlFixed_InitStates(const VexoExciterLight_FixedCoefs_t* pCoefs,
                                                     VexoExciterLight_States_t* pStates)
{
    // Starting at the targets means that neither the smoothed words nor the fade has any distance
    // to cover at first. Copying SmoothTarget whole takes in the two gains along with the preset
    // words.
    pStates->SmoothCurrent = pCoefs->SmoothTarget;
    pStates->CurrentActive = pCoefs->ActiveTarget;
    return VALG_STATUS_OK;
}
