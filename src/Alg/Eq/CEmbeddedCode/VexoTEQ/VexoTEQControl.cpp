/*
 * Turns the parameters of an equalizer with two switchable band sets into fixed-point words and
 * moves those words to or from an image. An accessor that stores a value adds the IDs of the words
 * that depend on it to a set. VexoTEQ_UpdateInternal recomputes the words of one ID, and both
 * update functions go through it. The parameters have to be initialized before the accessors run,
 * and the coefficients updated before the image or the states are made from them.
 */
#include "VexoTEQControl.h"

namespace
{
// The IDs run from 0 to 15 and fill the four bits completely, so another ID needs a greater width
// as well as a greater count.
constexpr ModuleDescriptor ModuleSelf = {.szName = "VexoTEQ", .nCoefIDs = 16, .coef_id_internal_id_width = 4};

enum : CoefID
{
    VEXO_TEQ_COEF_ID_ACTIVE = VEXO_EQ_COEF_ID_BAND_0 + VEXO_EQ_BAND_COUNT,
    VEXO_TEQ_COEF_ID_CONSTANTS,
    VEXO_TEQ_COEF_ID_SWITCH_A_B,
    VEXO_TEQ_COEF_ID_TRANSITION_TIME,
    // The two sums read the shifts of converted bands, so a changed band has to be updated before
    // the sum of its set. Their IDs, 14 and 15, lie above the band IDs 0 to 9, which gives that
    // order in an ascending pass.
    VEXO_TEQ_COEF_ID_SHIFTS_A,
    VEXO_TEQ_COEF_ID_SHIFTS_B,
};

constexpr uint32_t BANDS_PER_SET = VEXO_EQ_BAND_COUNT / 2;

// At 48000 Hz and 5 s the way from 0 to 1 takes 240000 samples, so the step is 1/240000. Below a
// millisecond the whole way is one step, which also keeps a time of 0 from dividing by zero.
double TransitionStep(const VexoTEQParams* pParams)
{
    const float seconds = Limit(pParams->TransitionTime, 0.0f, 10.0f);
    const float samples = static_cast<float>(pParams->nSampleRate) * seconds;
    return seconds < 0.001f ? 1.0 : 1.0 / samples;
}

// Depends on the sample rate alone, which VexoTEQ_InitControl sets, so no accessor here queues
// this ID.
void VexoTEQ_UpdateConstants(const VexoTEQParams* pParams, VexoTEQ_FixedCoefs_t* pCoefs)
{
    pCoefs->FadeCoef = FadeWord(pParams->nSampleRate);
}

// Designed without smoothing, so each section gets its own shift. Both lanes receive the same
// words, as a band here has no channel choice.
void UpdateBand(const VexoTEQParams* pParams, VexoTEQ_FixedCoefs_t* pCoefs, uint32_t nBand)
{
    const BQ_ModelCoefs_t model = VexoEQ_DesignBand(pParams->Bands[nBand], pParams->nSampleRate, false);
    pCoefs->Bands[nBand] = InBothLanes(VexoEQ_ConvertLane(model, false));
}

VALG_STATUS VexoTEQ_UpdateInternal(const VexoTEQParams* pParams, VexoTEQ_FixedCoefs_t* pCoefs, CoefID coefID)
{
    // Without fixed-point arithmetic the ID is still checked, but pCoefs is left as it was.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    const std::span bands = pCoefs->Bands;
    switch (coefID)
    {
    case VEXO_TEQ_COEF_ID_ACTIVE:
        pCoefs->bActive = IsExactlyOne(pParams->Active);
        pCoefs->ActiveTarget = ActiveTargetWord(pCoefs->bActive);
        break;
    case VEXO_TEQ_COEF_ID_CONSTANTS: VexoTEQ_UpdateConstants(pParams, pCoefs); break;
    case VEXO_TEQ_COEF_ID_SWITCH_A_B:
        pCoefs->SwitchPosition = FractionalFromDouble(Limit(pParams->SwitchAB, 0.0f, 1.0f));
        break;
    case VEXO_TEQ_COEF_ID_TRANSITION_TIME:
        pCoefs->TransitionStep = FractionalFromDouble(TransitionStep(pParams));
        break;
    case VEXO_TEQ_COEF_ID_SHIFTS_A: pCoefs->ShiftsA = VexoEQ_SumShifts(bands.first(BANDS_PER_SET)); break;
    case VEXO_TEQ_COEF_ID_SHIFTS_B: pCoefs->ShiftsB = VexoEQ_SumShifts(bands.last(BANDS_PER_SET)); break;
    default:
        if (!VexoEQ_IsBandCoefID(coefID))
            return VALG_STATUS_ERROR;
        UpdateBand(pParams, pCoefs, coefID - VEXO_EQ_COEF_ID_BAND_0);
    }
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS VexoTEQ_AccessParam_Active(ParamOp op, VexoTEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Active, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_TEQ_COEF_ID_ACTIVE));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoTEQ_AccessParam_SwitchAB(ParamOp op, VexoTEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->SwitchAB, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_TEQ_COEF_ID_SWITCH_A_B));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoTEQ_AccessParam_TransitionTime(ParamOp op, VexoTEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->TransitionTime, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_TEQ_COEF_ID_TRANSITION_TIME));
    return VALG_STATUS_OK;
}

// A stored value touches two IDs, the band and the shift sum of its set: band 3 adds 3 and 14,
// band 7 adds 7 and 15. A read or an unknown field adds none.
VALG_STATUS VexoTEQ_AccessBandParam(ParamOp op, VexoTEQParams* pParams, float* pValue, CoefIDSet* coefIDSet,
                                    uint32_t nBandIndex, uint32_t nField)
{
    if (!VexoEQBand_AccessParam(op, &pParams->Bands[nBandIndex], nField, pValue))
        return VALG_STATUS_OK;
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_EQ_COEF_ID_BAND_0 + nBandIndex));
    if (nBandIndex < BANDS_PER_SET)
        return CE_REPORT_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_TEQ_COEF_ID_SHIFTS_A));
    return CE_REPORT_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_TEQ_COEF_ID_SHIFTS_B));
}

// Replaces the whole struct, so values stored earlier fall back to their defaults, such as a
// transition time of 5 s. No ID is queued.
VALG_STATUS VexoTEQ_InitControl(VexoTEQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoTEQ_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    return AddCoefIDRun(&ModuleSelf, coefIDSet, VEXO_EQ_COEF_ID_BAND_0, VEXO_TEQ_COEF_ID_SHIFTS_B);
}

VALG_STATUS VexoTEQ_UpdateAllCoefs(const VexoTEQParams* pParams, VexoTEQ_FixedCoefs_t* pCoefs)
{
    return UpdateEveryCoefID(VexoTEQ_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS VexoTEQ_UpdateCoefs(const VexoTEQParams* pParams, VexoTEQ_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                CoefID alg_id, CoefIDList* pCoefIDList)
{
    return UpdatePendingRun(VexoTEQ_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList, OnFailure::PassID);
}

VALG_STATUS VexoTEQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                             VexoTEQ_FixedCoefs_t* pCoefs)
{
    // The order of the arguments to Move is the order of the words in the image, for every
    // operation alike.
    const ImageCursor image(pImage, pIndex, operation);
    if (VexoEQ_IsBandCoefID(internal_id))
        return image.Move(pCoefs->Bands[internal_id - VEXO_EQ_COEF_ID_BAND_0]);
    switch (internal_id)
    {
    case VEXO_TEQ_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive, pCoefs->ActiveTarget);
    case VEXO_TEQ_COEF_ID_CONSTANTS: return image.Move(pCoefs->FadeCoef);
    case VEXO_TEQ_COEF_ID_SWITCH_A_B: return image.Move(pCoefs->SwitchPosition);
    case VEXO_TEQ_COEF_ID_TRANSITION_TIME: return image.Move(pCoefs->TransitionStep);
    case VEXO_TEQ_COEF_ID_SHIFTS_A: return image.Move(pCoefs->ShiftsA);
    case VEXO_TEQ_COEF_ID_SHIFTS_B: return image.Move(pCoefs->ShiftsB);
    default: return VALG_STATUS_ERROR;
    }
}

VALG_STATUS VexoTEQ_ControlFixed_InitStates(const VexoTEQ_FixedCoefs_t* pCoefs, VexoTEQ_States_t* pStates)
{
    // Starting at the target position means that no crossfade runs at the start. Memory is not
    // written here.
    pStates->SwitchPosition = pCoefs->SwitchPosition;
    return VALG_STATUS_OK;
}
