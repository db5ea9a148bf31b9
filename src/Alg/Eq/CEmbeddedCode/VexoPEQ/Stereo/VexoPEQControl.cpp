/*
 * Controls the parametric equalizer, whose bands hold settings for two channels. Accessors store a
 * value and queue the IDs that depend on it, VexoPEQ_UpdateInternal computes one ID per call, and
 * the image function moves the words of one ID. Discrete mode and smoothing both enter the band
 * design, so a change of either queues every band. The shift sum reads the finished bands and must
 * follow them. The start states are taken from computed coefficients, so they come last.
 */
#include "VexoPEQControl.h"

namespace
{
// Ten bands and the six IDs below use all 16 values of a 4-bit internal ID. One more ID would need
// a wider field.
constexpr ModuleDescriptor ModuleSelf = {.szName = "VexoPEQ", .nCoefIDs = 16, .coef_id_internal_id_width = 4};

enum : CoefID
{
    VEXO_PEQ_COEF_ID_ACTIVE = VEXO_EQ_COEF_ID_BAND_0 + VEXO_EQ_BAND_COUNT,
    VEXO_PEQ_COEF_ID_MODE,
    VEXO_PEQ_COEF_ID_CONSTANTS,
    VEXO_PEQ_COEF_ID_ACTIVE_BANDS_POOL,
    VEXO_PEQ_COEF_ID_SMOOTHING,
    // Has to keep the highest ID: the sum needs the bands first, and VexoPEQ_ListAllCoefIDs ends
    // its run here.
    VEXO_PEQ_COEF_ID_TOTAL_SHIFTS,
};

struct BandModel
{
    BQ_ModelCoefs_t laneA;
    BQ_ModelCoefs_t laneB; ///< only in discrete mode
    uint32_t nBand;
    bool bDiscrete;
    bool bSmoothing;
};

// Takes the calling accessor's place in the code, so that a failure is reported there and not in
// this loop.
VALG_STATUS QueueAllBands(const CE_Site& accessor, CoefIDSet* coefIDSet)
{
    for (uint32_t i = 0; i < VEXO_EQ_BAND_COUNT; ++i)
        CE_CHECK_STATUS_AT(accessor, CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_EQ_COEF_ID_BAND_0 + i));
    return VALG_STATUS_OK;
}

void VexoPEQ_ConvertFixed_Band(const BandModel& modelCoefs, VexoPEQ_FixedCoefs_t* pCoefs)
{
    // Outside discrete mode one conversion serves both lanes, which keeps them identical.
    pCoefs->Bands[modelCoefs.nBand] =
        modelCoefs.bDiscrete ? VexoEQ_ConvertLanes(modelCoefs.laneA, modelCoefs.laneB, modelCoefs.bSmoothing)
                             : InBothLanes(VexoEQ_ConvertLane(modelCoefs.laneA, modelCoefs.bSmoothing));
}

void VexoPEQ_UpdateBand(const VexoPEQParams* pParams, VexoPEQ_FixedCoefs_t* pCoefs, uint32_t nBand)
{
    // Only a value of exactly 1 turns these switches on, so 0.5 counts as off. The bands' Active
    // fields are tested for nonzero instead.
    const bool bDiscrete = IsExactlyOne(pParams->DiscreteMode);
    const bool bSmoothing = IsExactlyOne(pParams->SmoothingEnable);
    const BQ_ModelCoefs_t laneA = VexoEQ_DesignBand(pParams->Bands[nBand][0], pParams->nSampleRate, bSmoothing);
    // Outside discrete mode the second channel's settings are not read for the design.
    const BQ_ModelCoefs_t laneB =
        bDiscrete ? VexoEQ_DesignBand(pParams->Bands[nBand][1], pParams->nSampleRate, bSmoothing) : laneA;
    VexoPEQ_ConvertFixed_Band({laneA, laneB, nBand, bDiscrete, bSmoothing}, pCoefs);
}

/// Over all bands, active or not.
void VexoPEQ_UpdateTotalShifts(VexoPEQ_FixedCoefs_t* pCoefs)
{
    pCoefs->TotalShifts = VexoEQ_SumShifts(pCoefs->Bands);
}

VALG_STATUS VexoPEQ_UpdateInternal(const VexoPEQParams* pParams, VexoPEQ_FixedCoefs_t* pCoefs, CoefID coefID)
{
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case VEXO_PEQ_COEF_ID_ACTIVE:
        pCoefs->bActive = IsExactlyOne(pParams->Active);
        pCoefs->ActiveTarget = ActiveTargetWord(pCoefs->bActive);
        break;
    case VEXO_PEQ_COEF_ID_MODE: pCoefs->bDiscreteMode = IsExactlyOne(pParams->DiscreteMode); break;
    case VEXO_PEQ_COEF_ID_CONSTANTS:
        pCoefs->FadeCoef = FadeWord(pParams->nSampleRate);
        // Converted in the smoothing format, whatever the current setting of SmoothingEnable.
        pCoefs->NeutralBiquad = VexoEQ_ConvertLane(VEXO_EQ_NEUTRAL_BIQUAD, true);
        break;
    case VEXO_PEQ_COEF_ID_ACTIVE_BANDS_POOL:
        // The second channel counts outside discrete mode too.
        pCoefs->nActiveBands = VexoEQ_FillPool(pCoefs->ActiveBandsPool, [pParams](uint32_t nBand) {
            // A band switched on only in the second channel therefore enters the pool even when
            // its design comes from the first.
            return IsNonzero(pParams->Bands[nBand][0].Active) || IsNonzero(pParams->Bands[nBand][1].Active);
        });
        break;
    case VEXO_PEQ_COEF_ID_SMOOTHING:
        pCoefs->bSmoothing = IsExactlyOne(pParams->SmoothingEnable);
        // Computed even while smoothing is off, so the word always follows the time constant.
        pCoefs->SmoothingCoef = SmoothingWord(pParams->SmoothingTC, pParams->nSampleRate);
        break;
    case VEXO_PEQ_COEF_ID_TOTAL_SHIFTS: VexoPEQ_UpdateTotalShifts(pCoefs); break;
    default:
        if (!VexoEQ_IsBandCoefID(coefID))
            return VALG_STATUS_ERROR;
        VexoPEQ_UpdateBand(pParams, pCoefs, coefID - VEXO_EQ_COEF_ID_BAND_0);
    }
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS VexoPEQ_AccessParam_Active(ParamOp op, VexoPEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Active, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_PEQ_COEF_ID_ACTIVE));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoPEQ_AccessParam_DiscreteMode(ParamOp op, VexoPEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (!AccessParam(op, pParams->DiscreteMode, pValue))
        return VALG_STATUS_OK;
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_PEQ_COEF_ID_MODE));
    // The mode decides which settings feed the second lane, so each band has to be converted
    // again, and the sum follows.
    CE_RETURN_IF_FAILED(QueueAllBands(CE_HERE, coefIDSet));
    return CE_REPORT_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_PEQ_COEF_ID_TOTAL_SHIFTS));
}

VALG_STATUS VexoPEQ_AccessParam_SmoothingEnable(ParamOp op, VexoPEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (!AccessParam(op, pParams->SmoothingEnable, pValue))
        return VALG_STATUS_OK;
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_PEQ_COEF_ID_SMOOTHING));
    // Smoothing changes both the design and the conversion of a band, so none of the present band
    // words can stay.
    CE_RETURN_IF_FAILED(QueueAllBands(CE_HERE, coefIDSet));
    if (IsFixedPoint(pParams->nArithmetics))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_PEQ_COEF_ID_TOTAL_SHIFTS));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoPEQ_AccessParam_SmoothingTC(ParamOp op, VexoPEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    // The time constant enters only the smoothing word, so the bands and the sum stay valid.
    if (AccessParam(op, pParams->SmoothingTC, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_PEQ_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoPEQ_AccessBandParam(ParamOp op, VexoPEQParams* pParams, float* pValue, CoefIDSet* coefIDSet,
                                    uint32_t nBandIndex, uint32_t nField, uint32_t nChannel)
{
    // Neither index is checked here: the caller must keep the band within 0..9 and the channel
    // within 0..1.
    if (!VexoEQBand_AccessParam(op, &pParams->Bands[nBandIndex][nChannel], nField, pValue))
        return VALG_STATUS_OK;
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_EQ_COEF_ID_BAND_0 + nBandIndex));
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_PEQ_COEF_ID_TOTAL_SHIFTS));
    // Only the Active field can change which bands are in the pool.
    if (nField == EQ_BAND_ACTIVE)
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_PEQ_COEF_ID_ACTIVE_BANDS_POOL));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoPEQ_InitControl(VexoPEQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoPEQ_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    return AddCoefIDRun(&ModuleSelf, coefIDSet, VEXO_EQ_COEF_ID_BAND_0, VEXO_PEQ_COEF_ID_TOTAL_SHIFTS);
}

VALG_STATUS VexoPEQ_UpdateAllCoefs(const VexoPEQParams* pParams, VexoPEQ_FixedCoefs_t* pCoefs)
{
    return UpdateEveryCoefID(VexoPEQ_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS VexoPEQ_UpdateCoefs(const VexoPEQParams* pParams, VexoPEQ_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                CoefID alg_id, CoefIDList* pCoefIDList)
{
    return UpdatePendingRun(VexoPEQ_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList, OnFailure::PassID);
}

VALG_STATUS VexoPEQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                             VexoPEQ_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    if (VexoEQ_IsBandCoefID(internal_id))
        return image.Move(pCoefs->Bands[internal_id - VEXO_EQ_COEF_ID_BAND_0]);
    switch (internal_id)
    {
    case VEXO_PEQ_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive, pCoefs->ActiveTarget);
    case VEXO_PEQ_COEF_ID_MODE: return image.Move(pCoefs->bDiscreteMode);
    // The neutral biquad travels with the fade coefficient, since both are computed under this ID.
    case VEXO_PEQ_COEF_ID_CONSTANTS: return image.Move(pCoefs->FadeCoef, pCoefs->NeutralBiquad);
    case VEXO_PEQ_COEF_ID_ACTIVE_BANDS_POOL: return image.Move(pCoefs->nActiveBands, pCoefs->ActiveBandsPool);
    case VEXO_PEQ_COEF_ID_SMOOTHING: return image.Move(pCoefs->bSmoothing, pCoefs->SmoothingCoef);
    case VEXO_PEQ_COEF_ID_TOTAL_SHIFTS: return image.Move(pCoefs->TotalShifts);
    default: return VALG_STATUS_ERROR;
    }
}

VALG_STATUS VexoPEQ_ControlFixed_InitStates(const VexoPEQ_FixedCoefs_t* pCoefs, VexoPEQ_States_t* pStates)
{
    // With smoothing, each band starts at its target, so there is no glide from neutral at the
    // start. Without it, both lanes start from the neutral biquad. The coefficients must be
    // complete before this call.
    for (uint32_t nBand = 0; nBand < VEXO_EQ_BAND_COUNT; ++nBand)
        pStates->Bands[nBand] = pCoefs->bSmoothing ? pCoefs->Bands[nBand] : InBothLanes(pCoefs->NeutralBiquad);
    // Starting at the target means that an equalizer that is already on does not fade in.
    pStates->CurrentActive = pCoefs->ActiveTarget;
    return VALG_STATUS_OK;
}
