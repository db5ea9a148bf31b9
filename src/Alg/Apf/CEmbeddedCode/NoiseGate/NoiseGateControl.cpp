/*
 * Computes the fixed-point words of a noise gate: three time constants, a threshold and a floor,
 * each group under its own coefficient ID. Only the threshold can be set through an accessor,
 * which marks its ID for a later update; the other settings keep their defaults and reach the
 * coefficients when all IDs are listed or updated. Initialization has to come first, since the
 * update reads the arithmetic and the sample rate from the parameters.
 */
#include "NoiseGateControl.h"

namespace
{
constexpr ModuleDescriptor ModuleSelf = {.szName = "NoiseGate", .nCoefIDs = 3, .coef_id_internal_id_width = 2};

// The values run from 0 without gaps, because the full update is given only their count and the
// listing only the first and the last.
enum : CoefID
{
    COEF_ID_NOISEGATE_TIME_CONSTANTS,
    COEF_ID_NOISEGATE_THR,
    COEF_ID_NOISEGATE_FLOOR,
};

void NoiseGate_UpdateTimeConstants(const NoiseGateParams* pParams, NoiseGate_FixedCoefs_t* pCoefs)
{
    pCoefs->TimeCoefs[0] = OnePoleWordSingle(pParams->fTimeConstant1, pParams->nSampleRate);
    pCoefs->TimeCoefs[1] = OnePoleWordSingle(pParams->fTimeConstant2, pParams->nSampleRate);
    pCoefs->TimeCoefs[2] = OnePoleWordSingle(pParams->fTimeConstant3, pParams->nSampleRate);
}

VALG_STATUS NoiseGate_UpdateInternal(const NoiseGateParams* pParams, NoiseGate_FixedCoefs_t* pCoefs, CoefID coefID)
{
    // Outside fixed point there are no words to compute, so just the ID is checked and pCoefs is
    // left alone.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case COEF_ID_NOISEGATE_TIME_CONSTANTS: NoiseGate_UpdateTimeConstants(pParams, pCoefs); break;
    case COEF_ID_NOISEGATE_THR:
        pCoefs->Threshold = FractionalFromDouble(DbToFactorSingle(pParams->fThresholdDb));
        break;
    case COEF_ID_NOISEGATE_FLOOR: pCoefs->Floor = FractionalFromDouble(DbToFactorSingle(pParams->fFloorDb)); break;
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS NoiseGate_AccessParam_Threshold(ParamOp op, NoiseGateParams* pParams, float* pValue, CoefIDSet* pSet)
{
    // Keeps the threshold as set beside the limited one that the update converts: a setting of 6
    // dB is stored raw and used as 0 dB.
    if (AccessLimitedParam(op, pParams->fRawThreshold, pParams->fThresholdDb, -180.0f, 0.0f, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_NOISEGATE_THR));
    return VALG_STATUS_OK;
}

// The raw threshold survives, so pParams must already hold a valid one. The new value is built in
// full before it is assigned, which makes reading the old field here sound.
VALG_STATUS NoiseGate_InitControl(NoiseGateParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.fRawThreshold = pParams->fRawThreshold, .nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    return VALG_STATUS_OK;
}

VALG_STATUS NoiseGate_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    return AddCoefIDRun(&ModuleSelf, coefIDSet, COEF_ID_NOISEGATE_TIME_CONSTANTS, COEF_ID_NOISEGATE_FLOOR);
}

VALG_STATUS NoiseGate_UpdateAllCoefs(const NoiseGateParams* pParams, NoiseGate_FixedCoefs_t* pCoefs)
{
    return UpdateEveryCoefID(NoiseGate_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS NoiseGate_UpdateCoefs(const NoiseGateParams* pParams, NoiseGate_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                  CoefID alg_id, CoefIDList* pCoefIDList)
{
    return UpdatePendingRun(NoiseGate_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList,
                            OnFailure::PassID);
}

VALG_STATUS NoiseGate_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                               NoiseGate_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    switch (internal_id)
    {
    case COEF_ID_NOISEGATE_TIME_CONSTANTS: return image.Move(pCoefs->TimeCoefs);
    case COEF_ID_NOISEGATE_THR: return image.Move(pCoefs->Threshold);
    case COEF_ID_NOISEGATE_FLOOR: return image.Move(pCoefs->Floor);
    // An unknown ID is answered with a different status here than in the update, so callers should
    // not compare the two.
    default: return VALG_STATUS_BAD_COEF_ID;
    }
}

VALG_STATUS NoiseGate_ControlFixed_InitStates(const NoiseGate_FixedCoefs_t* /*pCoefs*/, NoiseGate_States_t* pStates)
{
    // Level and gain start at the top of their range, not at zero, and do not depend on the
    // coefficients.
    pStates->Level = pStates->Gain = FRACTIONAL_MAX;
    return VALG_STATUS_OK;
}
