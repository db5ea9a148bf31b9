// The volume module's parameters, listing, images and states.
#include "VexoVolumeSC6Control.h"

#include <algorithm>

namespace
{
// Serves the volume module's parameters, its list of coefficient IDs, its binary images and its
// starting states. An accessor reads a value back or stores it, as given and mostly also in a
// limited form, and then adds to the CoefIDSet the ID of the image that the value ends up in.
// Values of the leveler go through ForwardToLeveler, which works on a submodule with IDs of its
// own, while the compressor's images belong to the module's own level. InitControl has to come
// first: it sets the limits that accessors use, and the coefficients that InitStates copies.
constexpr ModuleDescriptor ModuleSelf = {
    .szName = "VexoVolumeS6C", .nCoefIDs = 2, .coef_id_submod_id_width = 1, .coef_id_internal_id_width = 4};
// The submodule number of the leveler. The descriptor gives submodules one bit, so this is the
// highest number there is room for; the module's own IDs, up to 7, fit in its four bits for
// internal IDs.
constexpr uint32_t COEF_ID_VEXOVOLUME_SC6_GLOBAL_LEVELER = 1;

// Both the leveler's makeup and its boost end here, so the two together can ask for up to 60 dB.
constexpr float MAX_LEVELER_MAKEUP_DB = 30.0f;
// Used with both signs, as the compressor's makeup may also lower the level.
constexpr float MAX_COMPRESSOR_MAKEUP_DB = 40.0f;
constexpr float MAX_TRANSITION_TIME_MS = 10000.0f;

// Queues the image of the gain curve. It computes nothing: the coefficients stay as they are until
// VexoVolumeSC6_UpdateAllCoefs runs.
VALG_STATUS VexoVolumeSC6_SetCurves(VexoVolumeSC6Params* /*pParams*/, CoefIDSet* coefIDSet)
{
    return CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_CURVES);
}

// The common end of the accessors whose value enters the curve. A read passes false and leaves the
// set alone. The accessor hands in its own site, so that a failure is reported there and not in
// this helper.
VALG_STATUS QueueCurvesIf(bool bChanged, const CE_Site& accessor, VexoVolumeSC6Params* pParams, CoefIDSet* coefIDSet)
{
    if (bChanged)
        CE_CHECK_STATUS_AT(accessor, VexoVolumeSC6_SetCurves(pParams, coefIDSet));
    return VALG_STATUS_OK;
}

/// AccessParam for a flag that is kept as set and as 0 or 1.
bool AccessFlag(ParamOp op, float& raw, uint32_t& bFlag, float* pValue)
{
    // The flag follows raw only on a set; a read fills pValue from raw and leaves both as they
    // are. Setting 0.5, for example, makes the flag 1 but still reads back as 0.5.
    const bool bSet = AccessParam(op, raw, pValue);
    if (bSet)
        bFlag = IsNonzero(raw);
    return bSet;
}

// Runs the call with the set placed in the leveler's submodule, so that the IDs the leveler adds
// are marked as its own. VexoVolumeSC6_ControlFixed_BinaryImage undoes this by splitting the ID
// again. Reads take this way too.
template <class Call>
VALG_STATUS ForwardToLeveler(CoefIDSet* coefIDSet, const Call& call)
{
    return CallInSubmodule(&ModuleSelf, coefIDSet, COEF_ID_VEXOVOLUME_SC6_GLOBAL_LEVELER, 0, call);
}

/// The compressor's accessors succeed whatever the set answers.
VALG_STATUS QueueCompressorIf(bool bChanged, CoefIDSet* coefIDSet, CoefID coefID)
{
    if (bChanged)
        CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, coefID);
    return VALG_STATUS_OK;
}

// Gives the leveler its effective switch, which is on only if both the module and the leveler are
// on. Whoever changes one of the two must store it first and then call this.
VALG_STATUS SwitchLeveler(const CE_Site& caller, VexoVolumeSC6Params* pParams, CoefIDSet* coefIDSet)
{
    // With LevelerActive at 1 and the module off, the leveler is given 0; switching the module on
    // later gives it the remembered 1. The value needs a variable of its own because the accessor
    // takes a pointer, and writing through to LevelerActive would lose the user's choice.
    float active = pParams->bActive ? pParams->LevelerActive : 0.0f;
    auto call = CE_DEFERRED(VexoLeveler4_AccessParam_Active(SET_PARAM, &pParams->LevelerParams, &active, coefIDSet));
    // Both callers share this line, so the site is replaced by theirs to tell them apart in a
    // report.
    call.site = caller;
    return ForwardToLeveler(coefIDSet, call);
}

// Passes on a change of the module's switch, which must already be in bActive. The gate's image is
// queued here as well, which a change of the leveler's switch alone does not do.
VALG_STATUS VexoVolumeSC6_SetSubmodulesActive(VexoVolumeSC6Params* pParams, CoefIDSet* coefIDSet)
{
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_GATE));
    return SwitchLeveler(CE_HERE, pParams, coefIDSet);
}

// Doubles the block with the rate family, so that its duration stays the same: 64 samples at 48
// kHz, 128 at 96 kHz and 256 at 192 kHz all last 1.33 ms. Any rate that is not named here gets 64,
// so 32 kHz has blocks of 2 ms.
uint32_t BlockSizeAt(uint32_t nSampleRate)
{
    if (nSampleRate == 176400 || nSampleRate == 192000)
        return 256;
    return nSampleRate == 88200 || nSampleRate == 96000 ? 128 : 64;
}

// Puts every parameter back to its default except Raw, which is read into the new value before the
// old one is overwritten. The maximum volume gain has to be set here, since the accessor of
// VolumeGain uses it as its upper limit and its default is 0.
VALG_STATUS VexoVolumeSC6_InitParams(VexoVolumeSC6Params* pParams, uint32_t nArithmetics, uint32_t nChainType,
                                     uint32_t nSampleRate)
{
    *pParams = {.Raw = pParams->Raw,
                .nArithmetics = nArithmetics,
                .nSampleRate = nSampleRate,
                .nHeadroomBits = HeadroomBitsFor(nArithmetics),
                .nBlockSize = BlockSizeAt(nSampleRate),
                .CurveParams = {.MaxVolumeGain = nChainType == 0 ? 20.0f : 40.0f}};
    // Must follow the assignment above, which would otherwise wipe the leveler's parameters again
    // and which supplies the sample rate and headroom passed here.
    CE_CHECK_STATUS(VexoLeveler4_InitParams(&pParams->LevelerParams, nArithmetics, pParams->nSampleRate,
                                            pParams->nHeadroomBits));
    return CE_REPORT_STATUS(ClassicCompressor_InitParams(&pParams->CompressorParams));
}

// Moves one group of coefficients between the struct and the image, in the direction that
// operation gives. The order of the arguments is the order of the words in the image, and it
// differs from the order in the struct, so neither can be rearranged to match the other without
// changing the format.
VALG_STATUS VexoVolumeSC6_ControlFixed_SelfBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                       CoefID internal_id, VexoVolumeSC6_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    switch (internal_id)
    {
    // This group still has an image although VexoVolumeSC6_ListAllCoefIDs starts after it, so a
    // caller must ask for it by its ID.
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_BLOCK:
        return image.Move(pCoefs->nBlockMask, pCoefs->nDoubleBlockMask, pCoefs->nShortWindow, pCoefs->nWindowDifference,
                          pCoefs->WindowNorm, pCoefs->Coef50ms, pCoefs->Coef250ms, pCoefs->nXScaleBase, pCoefs->Coef1ms,
                          pCoefs->UnityGain);
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_FLAG: return image.Move(pCoefs->bFlag);
    // Holds the switches of the compressor and the noise rider besides the curve itself, which is
    // why the accessors of those switches queue this ID.
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_CURVES:
        return image.Move(pCoefs->SShare, pCoefs->S, pCoefs->SKnee, pCoefs->RShare, pCoefs->R,
                          pCoefs->bCompressorActive, pCoefs->GainMaxMantissa, pCoefs->nGainMaxShift, pCoefs->GainMax,
                          pCoefs->XScale, pCoefs->nXScaleShift, pCoefs->bNoiseRider, pCoefs->nNoiseRiderMode);
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_GATE:
        return image.Move(pCoefs->bGateOn, pCoefs->nGateWord, pCoefs->GateFastCoef, pCoefs->GateSlowCoef,
                          pCoefs->GateGain, pCoefs->GateInverseLevel, pCoefs->nGateShift);
    // The compressor writes its own two images. It gets the plain image and index instead of the
    // cursor, and nothing else is moved in these cases.
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_LAW:
        return ClassicCompressor_ControlFixed_BinaryImageCurve(pImage, pIndex, operation, &pCoefs->Compressor);
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_TIME_CONSTANTS:
        return ClassicCompressor_ControlFixed_BinaryImageTimeConstants(pImage, pIndex, operation, &pCoefs->Compressor);
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_SMOOTHING:
        return image.Move(pCoefs->bSmoothing, pCoefs->SmoothingCoef, pCoefs->InverseSmoothingCoef);
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_NOISE_RIDER: return image.Move(pCoefs->UnboostCoef, pCoefs->InverseBoostCoef);
    // Reached by COEF_ID_VEXOVOLUME_SC6_INTERNAL_COUNT and anything above it, which four bits
    // still allow.
    default: return VALG_STATUS_BAD_COEF_ID;
    }
}
} // namespace

// The switches.

VALG_STATUS VexoVolumeSC6_AccessParam_Active(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                             CoefIDSet* coefIDSet)
{
    // A read ends here, with fValue filled in. On a set bActive is already new at this point, as
    // SwitchLeveler needs it to be.
    if (!AccessFlag(op, pParams->Raw.Active, pParams->bActive, fValue))
        return VALG_STATUS_OK;
    CE_CHECK_STATUS(VexoVolumeSC6_SetSubmodulesActive(pParams, coefIDSet));
    return CE_REPORT_STATUS(VexoVolumeSC6_SetCurves(pParams, coefIDSet));
}

// Remembers the leveler's switch in the module, whether or not the module is active, and lets
// SwitchLeveler work out what the leveler is told. The curve is queued too, even if the effective
// switch stays off.
VALG_STATUS VexoVolumeSC6_AccessParam_LevelerActive(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                    CoefIDSet* coefIDSet)
{
    if (!AccessParam(op, pParams->Raw.LevelerActive, fValue))
        return VALG_STATUS_OK;
    // Has to come before SwitchLeveler, which takes the value from here and not from fValue.
    pParams->LevelerActive = *fValue;
    CE_RETURN_IF_FAILED(SwitchLeveler(CE_HERE, pParams, coefIDSet));
    return CE_REPORT_STATUS(VexoVolumeSC6_SetCurves(pParams, coefIDSet));
}

// The compressor's switch is a word of the curve's image, so neither of the compressor's own
// images is queued.
VALG_STATUS VexoVolumeSC6_AccessParam_CompressorActive(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                       CoefIDSet* coefIDSet)
{
    const bool bSet = AccessFlag(op, pParams->Raw.CompressorActive, pParams->CompressorActive, fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

// The inputs of the gain curve.

VALG_STATUS VexoVolumeSC6_AccessParam_VolumeGain(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                 CoefIDSet* coefIDSet)
{
    // The limit depends on the type of chain. With type 0, a gain of 25 dB is used as 20 dB but
    // reads back as 25; with any other type it is used as set, since the limit is 40 dB.
    const bool bSet = AccessLimitedParam(op, pParams->Raw.VolumeGain, pParams->CurveParams.VolumeGain, 0.0f,
                                         pParams->CurveParams.MaxVolumeGain, fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

VALG_STATUS VexoVolumeSC6_AccessParam_DynamicRange(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                   CoefIDSet* coefIDSet)
{
    // Limits both ends below zero: a range of 0 dB is used as -20 dB, while the raw value keeps
    // the 0 for reading back.
    const bool bSet =
        AccessLimitedParam(op, pParams->Raw.DynamicRange, pParams->CurveParams.DynamicRange, -80.0f, -20.0f, fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

VALG_STATUS VexoVolumeSC6_AccessParam_LowLevelGain(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                   CoefIDSet* coefIDSet)
{
    const bool bSet =
        AccessLimitedParam(op, pParams->Raw.LowLevelGain, pParams->CurveParams.LowLevelGain, 0.0f, 40.0f, fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

VALG_STATUS VexoVolumeSC6_AccessParam_Ceiling(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                              CoefIDSet* coefIDSet)
{
    const bool bSet = AccessLimitedParam(op, pParams->Raw.Ceiling, pParams->CurveParams.Ceiling, -40.0f, 0.0f, fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

// The makeup is an input of the curve and not a parameter of the leveler, so it queues the curve
// and leaves the leveler's images alone.
VALG_STATUS VexoVolumeSC6_AccessParam_LevelerMakeup(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                    CoefIDSet* coefIDSet)
{
    const bool bSet = AccessLimitedParam(op, pParams->Raw.LevelerMakeup, pParams->CurveParams.LevelerMakeup, 0.0f,
                                         MAX_LEVELER_MAKEUP_DB, fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

// Kept apart from LevelerMakeup and limited separately, so setting one never moves the other. It
// matters in the noise rider's volume modes 1 and 3.
VALG_STATUS VexoVolumeSC6_AccessParam_LevelerMakeupBoost(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                         CoefIDSet* coefIDSet)
{
    const bool bSet = AccessLimitedParam(op, pParams->Raw.LevelerMakeupBoost, pParams->CurveParams.LevelerMakeupBoost,
                                         0.0f, MAX_LEVELER_MAKEUP_DB, fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

VALG_STATUS VexoVolumeSC6_AccessParam_CompressorMakeup(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                       CoefIDSet* coefIDSet)
{
    const bool bSet = AccessLimitedParam(op, pParams->Raw.CompressorMakeup, pParams->CurveParams.CompressorMakeup,
                                         -MAX_COMPRESSOR_MAKEUP_DB, MAX_COMPRESSOR_MAKEUP_DB, fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

// The counterpart for the compressor, for volume modes 2 and 3. A negative boost is allowed and
// lowers the makeup.
VALG_STATUS VexoVolumeSC6_AccessParam_CompressorMakeupBoost(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                            CoefIDSet* coefIDSet)
{
    const bool bSet =
        AccessLimitedParam(op, pParams->Raw.CompressorMakeupBoost, pParams->CurveParams.CompressorMakeupBoost,
                           -MAX_COMPRESSOR_MAKEUP_DB, MAX_COMPRESSOR_MAKEUP_DB, fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

VALG_STATUS VexoVolumeSC6_AccessParam_RangeFactor(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                  CoefIDSet* coefIDSet)
{
    const bool bSet = AccessParam(op, pParams->Raw.RangeFactor, fValue);
    // Raw keeps the factor as given and the curve gets the converted one. The check for a set
    // matters: on a read, fValue holds the raw value, which is 0 before the first set, while the
    // factor in use is 1.
    if (bSet)
        pParams->CurveParams.RangeFactor = ProperFractionOrOne(*fValue);
    return QueueCurvesIf(bSet, CE_HERE, pParams, coefIDSet);
}

// The knee has no raw copy and no limits here: what is set is what the curve uses, and before the
// first set it reads back as its default of 1 and not as 0. The two noise rider accessors below
// work the same way.
VALG_STATUS VexoVolumeSC6_AccessParam_Knee(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                           CoefIDSet* coefIDSet)
{
    return QueueCurvesIf(AccessParam(op, pParams->CurveParams.Knee, fValue), CE_HERE, pParams, coefIDSet);
}

VALG_STATUS VexoVolumeSC6_AccessParam_NoiseRiderEnable(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                       CoefIDSet* coefIDSet)
{
    return QueueCurvesIf(AccessParam(op, pParams->CurveParams.NoiseRiderEnable, fValue), CE_HERE, pParams, coefIDSet);
}

// The mode is stored as a float and becomes the integer nNoiseRiderMode of the curve's image, so
// this queues the curve and not the image of the noise rider's times.
VALG_STATUS VexoVolumeSC6_AccessParam_NoiseRiderVolumeMode(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                           CoefIDSet* coefIDSet)
{
    return QueueCurvesIf(AccessParam(op, pParams->CurveParams.NoiseRiderVolumeMode, fValue), CE_HERE, pParams,
                         coefIDSet);
}

// The gate, the smoothing and the noise rider's times.

VALG_STATUS VexoVolumeSC6_AccessParam_CoefsSmoothingEnable(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                           CoefIDSet* coefIDSet)
{
    // The switch and the time constant share one image, so each of the two accessors queues the
    // same ID.
    if (AccessFlag(op, pParams->Raw.CoefsSmoothingEnable, pParams->CoefsSmoothingEnable, fValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoVolumeSC6_AccessParam_CoefsSmoothingTc(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                       CoefIDSet* coefIDSet)
{
    if (AccessLimitedParam(op, pParams->Raw.CoefsSmoothingTc, pParams->CoefsSmoothingTc, 0.0f, MAX_SMOOTHING_TC_MS,
                           fValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_SMOOTHING));
    return VALG_STATUS_OK;
}

// Queues the gate's image alone, as the gate level is not among the inputs of the curve.
VALG_STATUS VexoVolumeSC6_AccessParam_GateLevel(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                CoefIDSet* coefIDSet)
{
    if (AccessLimitedParam(op, pParams->Raw.GateLevel, pParams->GateLevel, -140.0f, -30.0f, fValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_GATE));
    return VALG_STATUS_OK;
}

// The boost and unboost times have separate limits and raw values, but their coefficients lie in
// one image, so a change of either sends both.
VALG_STATUS VexoVolumeSC6_AccessParam_NoiseRiderTransitionTimeBoost(ParamOp op, VexoVolumeSC6Params* pParams,
                                                                    float* fValue, CoefIDSet* coefIDSet)
{
    if (AccessLimitedParam(op, pParams->Raw.NoiseRiderTransitionTimeBoost, pParams->NoiseRiderTransitionTimeBoost, 0.0f,
                           MAX_TRANSITION_TIME_MS, fValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_NOISE_RIDER));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoVolumeSC6_AccessParam_NoiseRiderTransitionTimeUnboost(ParamOp op, VexoVolumeSC6Params* pParams,
                                                                      float* fValue, CoefIDSet* coefIDSet)
{
    if (AccessLimitedParam(op, pParams->Raw.NoiseRiderTransitionTimeUnboost, pParams->NoiseRiderTransitionTimeUnboost,
                           0.0f, MAX_TRANSITION_TIME_MS, fValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_NOISE_RIDER));
    return VALG_STATUS_OK;
}

// The parameters that the leveler and the compressor keep.

VALG_STATUS VexoVolumeSC6_AccessParam_LevelerCurve(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                   CoefIDSet* coefIDSet)
{
    // Binds the access without running it; ForwardToLeveler runs it once the set is in the
    // leveler's submodule. Calling the leveler directly would add its IDs as if they were the
    // module's own. The four accessors below depend on the same order.
    const auto access =
        CE_DEFERRED(VexoLeveler4_AccessParam_WeightFilterType(op, &pParams->LevelerParams, fValue, coefIDSet));
    return ForwardToLeveler(coefIDSet, access);
}

VALG_STATUS VexoVolumeSC6_AccessParam_LevelerAttack(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                    CoefIDSet* coefIDSet)
{
    const auto access = CE_DEFERRED(VexoLeveler4_AccessParam_Attack(op, &pParams->LevelerParams, fValue, coefIDSet));
    return ForwardToLeveler(coefIDSet, access);
}

VALG_STATUS VexoVolumeSC6_AccessParam_LevelerRelease(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                     CoefIDSet* coefIDSet)
{
    const auto access = CE_DEFERRED(VexoLeveler4_AccessParam_Release(op, &pParams->LevelerParams, fValue, coefIDSet));
    return ForwardToLeveler(coefIDSet, access);
}

VALG_STATUS VexoVolumeSC6_AccessParam_LevelerQ(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                               CoefIDSet* coefIDSet)
{
    const auto access = CE_DEFERRED(VexoLeveler4_AccessParam_Q(op, &pParams->LevelerParams, fValue, coefIDSet));
    return ForwardToLeveler(coefIDSet, access);
}

VALG_STATUS VexoVolumeSC6_AccessParam_LevelerThreshold(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                       CoefIDSet* coefIDSet)
{
    const auto access = CE_DEFERRED(VexoLeveler4_AccessParam_Threshold(op, &pParams->LevelerParams, fValue, coefIDSet));
    return ForwardToLeveler(coefIDSet, access);
}

// The compressor's accessors take no CoefIDSet and only answer whether a value was set, so the
// module queues the image itself. Ratio, threshold and hard knee shape the law; attack and release
// go to the time constants.
VALG_STATUS VexoVolumeSC6_AccessParam_CompressorRatio(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                      CoefIDSet* coefIDSet)
{
    const bool bSet = ClassicCompressor_AccessParam_Ratio(op, &pParams->CompressorParams, fValue);
    return QueueCompressorIf(bSet, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_LAW);
}

VALG_STATUS VexoVolumeSC6_AccessParam_CompressorThreshold(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                          CoefIDSet* coefIDSet)
{
    const bool bSet = ClassicCompressor_AccessParam_Threshold(op, &pParams->CompressorParams, fValue);
    return QueueCompressorIf(bSet, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_LAW);
}

VALG_STATUS VexoVolumeSC6_AccessParam_CompressorHardKnee(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                         CoefIDSet* coefIDSet)
{
    const bool bSet = ClassicCompressor_AccessParam_HardKnee(op, &pParams->CompressorParams, fValue);
    return QueueCompressorIf(bSet, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_LAW);
}

// From here on the other image is queued, since attack and release leave the law unchanged.
VALG_STATUS VexoVolumeSC6_AccessParam_CompressorAttack(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                       CoefIDSet* coefIDSet)
{
    const bool bSet = ClassicCompressor_AccessParam_TcAttackMs(op, &pParams->CompressorParams, fValue);
    return QueueCompressorIf(bSet, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_TIME_CONSTANTS);
}

VALG_STATUS VexoVolumeSC6_AccessParam_CompressorRelease(ParamOp op, VexoVolumeSC6Params* pParams, float* fValue,
                                                        CoefIDSet* coefIDSet)
{
    const bool bSet = ClassicCompressor_AccessParam_TcRelMs(op, &pParams->CompressorParams, fValue);
    return QueueCompressorIf(bSet, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_TIME_CONSTANTS);
}

// The parameters come first because the coefficients are computed from them. Calling it again
// resets the parameters in use but not the raw values.
VALG_STATUS VexoVolumeSC6_InitControl(VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs,
                                      uint32_t nArithmetics, uint32_t nChainType, uint32_t nSampleRate)
{
    CE_CHECK_STATUS(VexoVolumeSC6_InitParams(pParams, nArithmetics, nChainType, nSampleRate));
    return CE_REPORT_STATUS(VexoVolumeSC6_UpdateAllCoefs(pParams, pCoefs));
}

// Lists what a host needs to fetch everything after the start: the module's own IDs from the flag
// to the noise rider, and then the leveler's, added inside its submodule so that they carry its
// number.
VALG_STATUS VexoVolumeSC6_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    CE_RETURN_IF_FAILED(AddCoefIDRun(CE_HERE, &ModuleSelf, coefIDSet, COEF_ID_VEXOVOLUME_SC6_INTERNAL_FLAG,
                                     COEF_ID_VEXOVOLUME_SC6_INTERNAL_NOISE_RIDER));
    CE_CHECK_IN_SUBMODULE(COEF_ID_VEXOVOLUME_SC6_GLOBAL_LEVELER, 0,
                          CE_REPORT_STATUS(VexoLeveler4_ListAllCoefIDs(coefIDSet)));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoVolumeSC6_ControlFixed_BinaryImage(uint32_t* image, int32_t* index, ImageOp operation,
                                                   CoefID internal_id, VexoVolumeSC6_FixedCoefs_t* pCoefs)
{
    // Splits off the submodule number. What remains is an ID on the leveler's level or on the
    // module's own, and both use the same small numbers, so the submodule has to be looked at
    // first. The index is not needed because there is one leveler.
    const auto [submodule, unusedIndex, internalID] = CoefID_Split(&ModuleSelf, internal_id);
    if (submodule == COEF_ID_VEXOVOLUME_SC6_GLOBAL_LEVELER)
        return CE_REPORT_STATUS(
            VexoLeveler4_ControlFixed_BinaryImage( image, index, operation, internalID, &pCoefs->LevelerCoefs ));
    return CE_REPORT_STATUS(VexoVolumeSC6_ControlFixed_SelfBinaryImage(image, index, operation, internalID, pCoefs ));
}

// Sets the states from finished coefficients, so VexoVolumeSC6_InitControl has to run before it.
// The Memory words of the module's own struct are not written here.
VALG_STATUS VexoVolumeSC6_ControlFixed_InitStates(const VexoVolumeSC6_FixedCoefs_t* pCoefs,
                                                  VexoVolumeSC6_States_t* pStates)
{
    constexpr Fractional HALF_SCALE = FRACTIONAL_MAX >> 1;
    VexoLeveler4_ControlFixed_InitStates(&pCoefs->LevelerCoefs, &pStates->Leveler);
    ClassicCompressor_ControlFixed_InitStates(&pCoefs->Compressor, &pStates->Compressor);
    std::ranges::fill(pStates->GainHistory, HALF_SCALE);
    for (int i = 0; i < 2; ++i)
    {
        pStates->InputFollowers[i].Level = pStates->OutputFollowers[i].Level = HALF_SCALE;
        // Both entries begin at the present maximum gain, which makes the states depend on the
        // curve that was set when they were initialised.
        pStates->CurrentGainMax[i] = pCoefs->GainMax;
    }
    pStates->FollowerCoef = pCoefs->Coef1ms;
    pStates->UnityGain = UNITY_WITH_HEADROOM;
    // Kept at exactly half of UnityGain, so the two must change together.
    pStates->HalfGain = UNITY_WITH_HEADROOM >> 1;

    // The longer blocks of rates above 48 kHz would not fit.
    const size_t nBlockWords = std::min<size_t>(pCoefs->nBlockMask + 1, std::size(pStates->BlockGains));
    std::fill_n(pStates->BlockGains, nBlockWords, FRACTIONAL_MAX);
    return VALG_STATUS_OK;
}
