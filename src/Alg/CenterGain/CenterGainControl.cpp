/*
 * Computes the detector's coefficient words from the sample rate, the threshold and its shift, and
 * moves them through a binary image. CenterGain_UpdateInternal does the computing, both at
 * initialisation and for a pending ID. CenterGain_InitControl has to come first, because it fills
 * the parameters that later updates read. Everything belongs to the single ID 0, and any other ID
 * is refused.
 */
#include "CenterGainControl.h"

namespace
{
// An internal ID takes no bits, since 2^0 = 1 value is enough for the one ID.
constexpr ModuleDescriptor ModuleSelf = {
    .szName = "CenterGain", .nCoefIDs = 1, .coef_id_submod_id_width = 1, .coef_id_internal_id_width = 0};
constexpr CoefID COEF_ID_CENTERGAIN_DETECTOR = 0;

VALG_STATUS UpdatePendingID(const CenterGainParams* pParams, CenterGain_FixedCoefs_t* pCoefs, CoefID coefID)
{
    if (coefID != COEF_ID_CENTERGAIN_DETECTOR)
        return VALG_STATUS_ERROR;
    return CenterGain_UpdateInternal(pParams, pCoefs, nullptr, true);
}
} // namespace

VALG_STATUS CenterGain_InitControl(CenterGainParams* pParams, CenterGain_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                   uint32_t nSampleRate, uint32_t nShift)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate, .nShift = nShift};
    // The parameters must be filled before this call, which reads them. The threshold keeps its
    // default of -30 dB, as the initialiser above does not name it.
    return CenterGain_UpdateInternal(pParams, pCoefs, nullptr, true);
}

VALG_STATUS CenterGain_UpdateInternal(const CenterGainParams* pParams, CenterGain_FixedCoefs_t* pCoefs, CoefIDSet* pSet,
                                      bool bCompute)
{
    CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_CENTERGAIN_DETECTOR);
    // In other arithmetics the coefficients stay untouched and the status is still OK. For the
    // threshold, -30 dB is a factor of about 0.0316, and a shift of 3 divides it by 8 to about
    // 0.004. The shift must stay below 31, because the 1 is a signed int.
    if (bCompute && IsFixedPoint(pParams->nArithmetics))
        *pCoefs = {.FastCoef = InBothLanes(OnePoleWord(0.6, pParams->nSampleRate)),
                   .MediumCoef = InBothLanes(OnePoleWord(10.0, pParams->nSampleRate)),
                   .ThresholdGain = FractionalFromDouble(DbToFactor(pParams->fThresholdDb) / (1 << pParams->nShift)),
                   .nReserved = 0,
                   .SlowCoef = OnePoleWord(200.0, pParams->nSampleRate)};
    return VALG_STATUS_OK;
}

VALG_STATUS CenterGain_UpdateCoefs(const CenterGainParams* pParams, CenterGain_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList)
{
    return UpdatePendingRun(UpdatePendingID, pParams, pCoefs, alg_mask, alg_id, pCoefIDList, OnFailure::PassID);
}

VALG_STATUS CenterGain_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, CenterGain_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    if (internal_id != COEF_ID_CENTERGAIN_DETECTOR)
        return VALG_STATUS_ERROR;
    // The words move in the order of the struct, 2 + 2 + 1 + 1 + 1 = 7. The reserved word takes
    // its place too, so leaving it out would shift SlowCoef.
    return image.Move(pCoefs->FastCoef, pCoefs->MediumCoef, pCoefs->ThresholdGain, pCoefs->nReserved, pCoefs->SlowCoef);
}

VALG_STATUS CenterGain_ControlFixed_InitStates(const CenterGain_FixedCoefs_t* /*pCoefs*/,
                                               CenterGain_States_t* /*pStates*/)
{
    return VALG_STATUS_OK;
}
