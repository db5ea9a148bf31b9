/*
 * Turns the parameters of one dynamics band into fixed-point coefficients and keeps track of which
 * groups of them are out of date. An accessor reads or writes a parameter and, when the access
 * reports a set, queues the local ID of the group that parameter feeds. DynamicBand_UpdateCoefs
 * later recomputes the queued groups through DynamicBand_UpdateInternal, and the binary image
 * moves the same groups under the same IDs. A coefficient must therefore sit under one ID in the
 * accessor, the update and the image. Initialisation fills the parameters first, then the
 * coefficients, and the states are started from finished coefficients.
 */
#include "DynamicBandControl.h"

// The first argument is a member name, not a value: with Compressor it expands to
// &(pCoefs)->Compressor, the same pointer that other calls here write out directly.
#define DYNAMIC_BAND_SUBMODULE_COEFS(submodule, pCoefs) (&(pCoefs)->submodule)

namespace
{
// The count must equal the number of enumerators below, as DynamicBand_UpdateAllCoefs runs on it.
// A width of 3 bits holds IDs 0 to 7, so a ninth ID needs a width of 4 as well as a new count.
constexpr ModuleDescriptor ModuleSelf = {.szName = "DynamicBand", .nCoefIDs = 8, .coef_id_internal_id_width = 3};

// The values run from 0 without gaps. DynamicBand_ListAllCoefIDs names the first and last of them
// as its bounds, so a new ID belongs between these two, or the bounds must move with it.
enum : CoefID
{
    COEF_ID_DYNAMICBAND_INTERNAL_ACTIVE,
    COEF_ID_DYNAMICBAND_INTERNAL_MAKEUP,
    COEF_ID_DYNAMICBAND_INTERNAL_SIDE_CHAIN,
    COEF_ID_DYNAMICBAND_INTERNAL_MBANDZ,
    COEF_ID_DYNAMICBAND_INTERNAL_COMPRESSOR_ACTIVE,
    COEF_ID_DYNAMICBAND_INTERNAL_COMPRESSOR_LAW,
    COEF_ID_DYNAMICBAND_INTERNAL_AMOUNT,
    COEF_ID_DYNAMICBAND_INTERNAL_SMOOTHING,
};

// The accessor passes its own CE_HERE, so a failure to queue is reported at the accessor and not
// in this shared helper. When nothing was set, the ID set is left untouched and the result is OK.
VALG_STATUS QueueSideChainIf(bool bChanged, const CE_Site& accessor, CoefIDSet* coefIDSet)
{
    if (bChanged)
        CE_CHECK_STATUS_AT(accessor,
                           CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_SIDE_CHAIN));
    return VALG_STATUS_OK;
}

// Serves hard knee, ratio and threshold, which together shape one static curve and so share one
// ID.
VALG_STATUS QueueLawIf(bool bChanged, const CE_Site& accessor, CoefIDSet* coefIDSet)
{
    if (bChanged)
        CE_CHECK_STATUS_AT(accessor, CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet,
                                                              COEF_ID_DYNAMICBAND_INTERNAL_COMPRESSOR_LAW));
    return VALG_STATUS_OK;
}

// Accepts only whole numbers within the enumeration's range. The value is truncated and compared
// with itself: 1.5 becomes 1, and 1.0 differs from 1.5, so it is refused rather than rounded. On
// failure *pMode is not written.
VALG_STATUS FloatToChannelMode(float value, uint32_t* pMode)
{
    const int32_t nMode = Truncate(value);
    if (nMode < CHANNEL_MODE_BOTH || nMode > CHANNEL_MODE_RIGHT || static_cast<float>(nMode) != value)
    {
        CE_Log(CE_LOG_ERROR, ModuleSelf.szName, nullptr, "Value %f cant be converted to channel mode", value);
        return VALG_STATUS_ERROR;
    }
    *pMode = nMode;
    return VALG_STATUS_OK;
}

// Recomputes all that depends on the side chain's sample rate. The filter goes first because it
// settles the decimation, and the compressor's time constants and the MBandZ smoothing and filter
// are then computed for the reduced rate. This is why a change to one filter parameter queues the
// whole group and not the filter alone.
VALG_STATUS DynamicBand_UpdateSideChain(const DynamicBand_Params_t* pParams, DynamicBand_FixedCoefs_t* pCoefs)
{
    // A soloed band's side chain is listened to, so it runs at the full rate.
    const bool bMayDecimate = IsNonzero(pParams->LiteMode) && !IsNonzero(pParams->Solo);
    // A limit of 1 keeps the filter at the full rate, whatever nMaxDecimation the owner gave.
    const int32_t nMaxDecimation = bMayDecimate ? pParams->nMaxDecimation : 1;
    // Starting at 1 keeps the division below valid, and at the full rate, unless the filter update
    // writes another factor.
    int32_t nSCDecimation = 1;
    CE_CHECK_STATUS(DynamicFilter_UpdateFilter(
        &pParams->DynamicFilterParams, DYNAMIC_BAND_SUBMODULE_COEFS(DynamicFilter, pCoefs), pParams->nArithmetics,
        pParams->nSampleRate, nMaxDecimation, &nSCDecimation));

    // Integer division drops any remainder: 48000 with a decimation of 4 gives 12000, and 44100
    // with 8 gives 5512.
    const int32_t nDecimatedSampleRate = pParams->nSampleRate / nSCDecimation;
    CE_CHECK_STATUS(ClassicCompressor_UpdateTimeConstants(
        &pParams->CompressorParams, DYNAMIC_BAND_SUBMODULE_COEFS(Compressor, pCoefs), pParams->nArithmetics,
        nDecimatedSampleRate));
    MBandZ_UpdateSmoothing(&pCoefs->MBandZ, pParams->nArithmetics, nDecimatedSampleRate);
    // The MBandZ filter follows the band filter's frequency, so it has to be recomputed when that
    // frequency moves, even if the decimation stays the same.
    CE_CHECK_STATUS(MBandZ_UpdateFilter(
        &pParams->MBandZParams, DYNAMIC_BAND_SUBMODULE_COEFS(MBandZ, pCoefs), pParams->nArithmetics,
        nDecimatedSampleRate, DynamicFilter_GetFrequency(&pParams->DynamicFilterParams)));

    uint32_t channelMode = 0;
    // Comes before the arithmetics test below, so a bad mode fails the update in every format. The
    // four words below then keep their former values.
    CE_CHECK_STATUS(FloatToChannelMode(pParams->nChannelMode, &channelMode));
    if (IsFixedPoint(pParams->nArithmetics))
    {
        pCoefs->nSCDecimation = nSCDecimation;
        pCoefs->Solo = IsNonzero(pParams->Solo);
        // Mono mode overrides the mode only after the conversion has checked it, so an invalid
        // mode fails in mono as well.
        pCoefs->ChannelMode = pParams->bMonoMode ? uint32_t{CHANNEL_MODE_LEFT} : channelMode;
        pCoefs->MBandZActive = IsNonzero(pParams->MBandZActive);
    }
    return VALG_STATUS_OK;
}

// Uses the full sample rate, unlike the MBandZ smoothing in the side chain, so a change of
// decimation does not make this group stale. It is reached only with fixed-point arithmetics,
// because DynamicBand_UpdateInternal returns earlier for the other formats.
VALG_STATUS DynamicBand_UpdateSmoothing(const DynamicBand_Params_t* pParams, DynamicBand_FixedCoefs_t* pCoefs)
{
    pCoefs->SmoothingEnable = IsNonzero(pParams->CoefSmoothingEnable);
    pCoefs->SmoothingCoef = SmoothingWord(pParams->CoefSmoothingTc, pParams->nSampleRate);
    return CE_REPORT_STATUS(DynamicFilter_UpdateCoefSmoothing(&pParams->DynamicFilterParams,
                                                              DYNAMIC_BAND_SUBMODULE_COEFS(DynamicFilter, pCoefs),
                                                              pParams->nArithmetics, pParams->nSampleRate));
}

// Computes the group of one ID, and is the callback of both the full and the pending update, so
// the two cannot differ in their results. In other formats than fixed point, IDs other than the
// side chain's are merely checked for belonging to this module, and no coefficient is written.
VALG_STATUS DynamicBand_UpdateInternal(const DynamicBand_Params_t* pParams, DynamicBand_FixedCoefs_t* pCoefs,
                                       CoefID coefID)
{
    // The side chain checks the channel mode under every arithmetics format.
    if (!IsFixedPoint(pParams->nArithmetics) && coefID != COEF_ID_DYNAMICBAND_INTERNAL_SIDE_CHAIN)
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case COEF_ID_DYNAMICBAND_INTERNAL_ACTIVE: pCoefs->Active = pParams->bActive; break;
    case COEF_ID_DYNAMICBAND_INTERNAL_MAKEUP:
        // The limit is applied in dB before the conversion. 0 dB is stored as 0.125, and 6 dB, a
        // factor of about 1.995, as about 0.249.
        pCoefs->Makeup = FractionalFromDouble(DbToFactor(Limit(pParams->Makeup, -40.0f, 40.0f)) / 8.0);
        break;
    case COEF_ID_DYNAMICBAND_INTERNAL_SIDE_CHAIN: return DynamicBand_UpdateSideChain(pParams, pCoefs);
    case COEF_ID_DYNAMICBAND_INTERNAL_MBANDZ:
        // Takes no sample rate, which lets threshold and separation have an ID of their own and
        // spare the side chain's recomputation.
        return MBandZ_UpdateThreshold(&pParams->MBandZParams, &pCoefs->MBandZ, pParams->nArithmetics);
    case COEF_ID_DYNAMICBAND_INTERNAL_COMPRESSOR_ACTIVE:
        pCoefs->CompressorActive = IsNonzero(pParams->CompressorActive);
        break;
    case COEF_ID_DYNAMICBAND_INTERNAL_COMPRESSOR_LAW:
        // The static curve does not depend on the rate either; the compressor's time constants do,
        // and are computed with the side chain.
        return ClassicCompressor_UpdateStaticCurve(&pParams->CompressorParams, &pCoefs->Compressor,
                                                   pParams->nArithmetics);
    case COEF_ID_DYNAMICBAND_INTERNAL_AMOUNT:
        // An Amount of 0.25 stores 0.25 here and 0.75 / HEADROOM_FACTOR as the dry share. Both
        // words come from one parameter, so they are updated and moved together.
        pCoefs->Amount = FractionalFromDouble(pParams->Amount);
        pCoefs->DryAmount = FractionalFromDouble((1.0 - pParams->Amount) / HEADROOM_FACTOR);
        break;
    case COEF_ID_DYNAMICBAND_INTERNAL_SMOOTHING: return DynamicBand_UpdateSmoothing(pParams, pCoefs);
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS DynamicBand_AccesParam_ChannelMode(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                               CoefIDSet* coefIDSet)
{
    // The filter keeps its own copy of the mode and has to receive the same value. Its result is
    // dropped because the band's own access, which follows, decides whether to queue.
    DynamicFilter_AccessParam_ChannelMode(op, &pParams->DynamicFilterParams, pValue);
    return QueueSideChainIf(AccessParam(op, pParams->nChannelMode, pValue), CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_Solo(ParamOp op, DynamicBand_Params_t* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    // Solo is more than a flag: it rules out decimation, so switching it can change the rate and
    // with it every time constant of the side chain.
    return QueueSideChainIf(AccessParam(op, pParams->Solo, pValue), CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_LiteMode(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                             CoefIDSet* coefIDSet)
{
    // Lite mode decides whether decimation is allowed, so the whole side chain is recomputed.
    return QueueSideChainIf(AccessParam(op, pParams->LiteMode, pValue), CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_MBandZActive(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                 CoefIDSet* coefIDSet)
{
    // The flag is stored and moved with the side chain group, so it has no ID of its own.
    return QueueSideChainIf(AccessParam(op, pParams->MBandZActive, pValue), CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_MBandZMonitorFreqFactor(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                            CoefIDSet* coefIDSet)
{
    // Unlike the other two MBandZ values, this one feeds MBandZ_UpdateFilter, which needs the
    // decimated rate, so it queues the side chain and not the MBandZ ID.
    return QueueSideChainIf(AccessParam(op, pParams->MBandZParams.MonitorFreqFactor, pValue), CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_Type(ParamOp op, DynamicBand_Params_t* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    // The filter owns the parameter but not the IDs: its accessor just reports the set, and the
    // band does the queueing. Frequency and Q work the same way.
    const bool bSet = DynamicFilter_AccessParam_Type(op, &pParams->DynamicFilterParams, pValue);
    return QueueSideChainIf(bSet, CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_Frequency(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                              CoefIDSet* coefIDSet)
{
    const bool bSet = DynamicFilter_AccessParam_Frequency(op, &pParams->DynamicFilterParams, pValue);
    return QueueSideChainIf(bSet, CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_Q(ParamOp op, DynamicBand_Params_t* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    const bool bSet = DynamicFilter_AccessParam_Q(op, &pParams->DynamicFilterParams, pValue);
    return QueueSideChainIf(bSet, CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_CompressorTcAttackMs(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                         CoefIDSet* coefIDSet)
{
    // Time constants are computed for the decimated rate, which only the side chain update knows,
    // so attack and release queue that group and not the compressor's law.
    const bool bSet = ClassicCompressor_AccessParam_TcAttackMs(op, &pParams->CompressorParams, pValue);
    return QueueSideChainIf(bSet, CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_CompressorTcRelMs(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                      CoefIDSet* coefIDSet)
{
    const bool bSet = ClassicCompressor_AccessParam_TcRelMs(op, &pParams->CompressorParams, pValue);
    return QueueSideChainIf(bSet, CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_CompressorHardKnee(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                       CoefIDSet* coefIDSet)
{
    // The knee alters the curve alone, so the cheaper law group is enough and the filter is left
    // as it is.
    const bool bSet = ClassicCompressor_AccessParam_HardKnee(op, &pParams->CompressorParams, pValue);
    return QueueLawIf(bSet, CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_CompressorRatio(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                    CoefIDSet* coefIDSet)
{
    const bool bSet = ClassicCompressor_AccessParam_Ratio(op, &pParams->CompressorParams, pValue);
    return QueueLawIf(bSet, CE_HERE, coefIDSet);
}

VALG_STATUS DynamicBand_AccessParam_Makeup(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                           CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Makeup, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_MAKEUP));
    return VALG_STATUS_OK;
}

VALG_STATUS DynamicBand_AccessParam_Amount(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                           CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Amount, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_AMOUNT));
    return VALG_STATUS_OK;
}

VALG_STATUS DynamicBand_AccessParam_CompressorActive(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                     CoefIDSet* coefIDSet)
{
    // Affects one word only. The compressor's curve and time constants are updated under their own
    // IDs whether it is on or off, so nothing else has to be recomputed when it is switched on.
    if (AccessParam(op, pParams->CompressorActive, pValue))
        CE_CHECK_STATUS(
            CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_COMPRESSOR_ACTIVE));
    return VALG_STATUS_OK;
}

VALG_STATUS DynamicBand_AccessParam_MBandZHiLoRatioSeparation(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                              CoefIDSet* coefIDSet)
{
    // Separation and threshold queue the same ID, since MBandZ_UpdateThreshold computes their
    // coefficients together.
    if (AccessParam(op, pParams->MBandZParams.HiLoRatioSeparation, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_MBANDZ));
    return VALG_STATUS_OK;
}

VALG_STATUS DynamicBand_AccessParam_MBandZThreshold(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                    CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->MBandZParams.Threshold, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_MBANDZ));
    return VALG_STATUS_OK;
}

VALG_STATUS DynamicBand_AccessParam_CoefSmoothingEnable(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                        CoefIDSet* coefIDSet)
{
    // The filter has its own copy of the switch, which must follow the band's. Its result can be
    // ignored because the ID queued below makes DynamicBand_UpdateSmoothing refresh both the
    // band's words and the filter's.
    DynamicFilter_AccessParam_CoefSmoothingEnable(op, &pParams->DynamicFilterParams, pValue);
    if (AccessParam(op, pParams->CoefSmoothingEnable, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS DynamicBand_AccessParam_CoefSmoothingTc(ParamOp op, DynamicBand_Params_t* pParams, float* pValue,
                                                    CoefIDSet* coefIDSet)
{
    // Kept in step with the band's time constant in the same way as the enable switch above.
    DynamicFilter_AccessParam_CoefSmoothingTc(op, &pParams->DynamicFilterParams, pValue);
    if (AccessParam(op, pParams->CoefSmoothingTc, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_SMOOTHING));
    return VALG_STATUS_OK;
}

// Queues the ID on every call, even if the value is the same as before, since no comparison is
// made here.
VALG_STATUS DynamicBand_SetActive(DynamicBand_Params_t* pParams, CoefIDSet* coefIDSet, uint32_t bActive)
{
    pParams->bActive = bActive;
    return CE_REPORT_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_ACTIVE));
}

// Write-only, unlike the accessors: the operation is fixed to SET_PARAM, and the pointer leads to
// this function's own copy of the threshold, so the caller gets nothing back.
VALG_STATUS DynamicBand_SetCompressorThreshold(DynamicBand_Params_t* pParams, CoefIDSet* coefIDSet, float thresholdDb)
{
    const bool bSet = ClassicCompressor_AccessParam_Threshold(SET_PARAM, &pParams->CompressorParams, &thresholdDb);
    return QueueLawIf(bSet, CE_HERE, coefIDSet);
}

// The order matters. Assigning *pParams resets each field that is not named to its default, so it
// must precede the submodules' own initialisation, and the full update comes last because it reads
// all of these parameters. The returned status is that of the update.
VALG_STATUS DynamicBand_InitControl(DynamicBand_Params_t* pParams, DynamicBand_FixedCoefs_t* pCoefs,
                                    uint32_t nArithmetics, uint32_t nSampleRate, uint32_t bLiteMode,
                                    int32_t nMaxDecimation, uint32_t bMonoMode)
{
    *pParams = {.nArithmetics = nArithmetics,
                .nSampleRate = nSampleRate,
                .bMonoMode = bMonoMode,
                .LiteMode = static_cast<float>(bLiteMode),
                .nMaxDecimation = nMaxDecimation};
    DynamicFilter_InitParams(&pParams->DynamicFilterParams);
    ClassicCompressor_InitParams(&pParams->CompressorParams);
    // Writes coefficients directly, outside the ID scheme. DynamicBand_UpdateAllCoefs does not
    // make this call, so a coefficient struct has to pass through here once before updates alone
    // can maintain it.
    ClassicCompressor_InitConstants(&pCoefs->Compressor, nArithmetics, HeadroomBitsFor(nArithmetics));
    MBandZ_InitParams(&pParams->MBandZParams);
    return DynamicBand_UpdateAllCoefs(pParams, pCoefs);
}

VALG_STATUS DynamicBand_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    // Adds the IDs from the first to the last enumerator, which relies on their being consecutive.
    return AddCoefIDRun(CE_HERE, &ModuleSelf, coefIDSet, COEF_ID_DYNAMICBAND_INTERNAL_ACTIVE,
                        COEF_ID_DYNAMICBAND_INTERNAL_SMOOTHING);
}

VALG_STATUS DynamicBand_UpdateAllCoefs(const DynamicBand_Params_t* pParams, DynamicBand_FixedCoefs_t* pCoefs)
{
    // Needs no ID set: it goes by the descriptor's count and leaves anything already queued in
    // place.
    return UpdateEveryCoefID(DynamicBand_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS DynamicBand_UpdateCoefs(const DynamicBand_Params_t* pParams, DynamicBand_FixedCoefs_t* pCoefs,
                                    uint32_t alg_mask, CoefID alg_id, CoefIDList* pCoefIDList)
{
    // The mask and ID identify this band's entries in the list, and the callback then receives
    // only the local part, as in the full update.
    return UpdatePendingRun(DynamicBand_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList,
                            OnFailure::RemoveID);
}

// Moves one group between the coefficients and the image. The cursor and the submodule calls share
// pImage and pIndex, so the sequence of calls is the layout of the group, and reordering them
// changes the image.
VALG_STATUS DynamicBand_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                 CoefID internal_id, DynamicBand_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    switch (internal_id)
    {
    case COEF_ID_DYNAMICBAND_INTERNAL_ACTIVE: return image.Move(pCoefs->Active);
    case COEF_ID_DYNAMICBAND_INTERNAL_MAKEUP: return image.Move(pCoefs->Makeup);
    case COEF_ID_DYNAMICBAND_INTERNAL_SIDE_CHAIN:
        // Three band words come first, then the filter, the MBandZ flag, the MBandZ smoothing and
        // filter, and finally the compressor's time constants. This order is independent of the
        // one in which DynamicBand_UpdateSideChain computes them.
        image.Move(pCoefs->nSCDecimation, pCoefs->Solo, pCoefs->ChannelMode);
        DynamicFilter_ControlFixed_BinaryImageFilter(pImage, pIndex, operation, &pCoefs->DynamicFilter);
        image.Move(pCoefs->MBandZActive);
        MBandZ_ControlFixed_SmoothingBinaryImage(pImage, pIndex, operation, &pCoefs->MBandZ);
        MBandZ_ControlFixed_FilterBinaryImage(pImage, pIndex, operation, &pCoefs->MBandZ);
        return ClassicCompressor_ControlFixed_BinaryImageTimeConstants(pImage, pIndex, operation, &pCoefs->Compressor);
    case COEF_ID_DYNAMICBAND_INTERNAL_MBANDZ:
        return MBandZ_ControlFixed_ThresholdBinaryImage(pImage, pIndex, operation, &pCoefs->MBandZ);
    case COEF_ID_DYNAMICBAND_INTERNAL_COMPRESSOR_ACTIVE: return image.Move(pCoefs->CompressorActive);
    case COEF_ID_DYNAMICBAND_INTERNAL_COMPRESSOR_LAW:
        // The compressor's coefficients are split over two groups: the curve moves here, the time
        // constants with the side chain.
        return ClassicCompressor_ControlFixed_BinaryImageCurve(pImage, pIndex, operation, &pCoefs->Compressor);
    case COEF_ID_DYNAMICBAND_INTERNAL_AMOUNT: return image.Move(pCoefs->Amount, pCoefs->DryAmount);
    case COEF_ID_DYNAMICBAND_INTERNAL_SMOOTHING:
        // The band's two words precede the filter's smoothing words, which belong to the same ID
        // because one accessor call changes both.
        image.Move(pCoefs->SmoothingEnable, pCoefs->SmoothingCoef);
        return DynamicFilter_ControlFixed_BinaryImageSmoothing(pImage, pIndex, operation, &pCoefs->DynamicFilter);
    default: return VALG_STATUS_ERROR;
    }
}

// Needs computed coefficients, as the submodule states and the copies below are taken from them.
VALG_STATUS DynamicBand_ControlFixed_InitStates(const DynamicBand_FixedCoefs_t* pCoefs, DynamicBand_States_t* pStates)
{
    ClassicCompressor_ControlFixed_InitStates(&pCoefs->Compressor, &pStates->Compressor);
    DynamicFilter_ControlFixed_InitStates(&pCoefs->DynamicFilter, &pStates->DynamicFilter);
    // The gain starts at unity, in the scaled form that DynamicBand_GetMeterValue undoes.
    pStates->Gain = UNITY_WITH_HEADROOM;
    // Channel mode and makeup start equal to their coefficients, so the states agree with the
    // settings from the outset.
    pStates->ChannelMode = pCoefs->ChannelMode;
    pStates->Makeup = pCoefs->Makeup;
    return VALG_STATUS_OK;
}

float DynamicBand_GetMeterValue(const DynamicBand_Params_t* pParams, const Fractional* pWord)
{
    // Multiplying by HEADROOM_FACTOR takes the headroom out again, so a word of
    // UNITY_WITH_HEADROOM reads as a gain of 1. In other formats the result is 0 and pWord is not
    // read.
    return IsFixedPoint(pParams->nArithmetics) ? FractionalToFloat(*pWord) * HEADROOM_FACTOR : 0.0f;
}
