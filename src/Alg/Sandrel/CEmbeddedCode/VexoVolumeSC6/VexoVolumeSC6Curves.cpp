// The curve is the sum of two limited gains that together just reach the ceiling: the volume gain, which holds up to
// the input level S, and an extra gain for quiet signals, which holds up to the input level R.
//
// Every step is in single precision, in the order written.
#include "VexoVolumeSC6Curves.h"

namespace
{
enum NoiseRiderMode : int32_t
{
    BOOST_LEVELER = 1,
    BOOST_COMPRESSOR = 2,
    BOOST_BOTH = 3,
};

struct Curve
{
    float S;       ///< the input level at which the volume gain starts to limit
    float R;       ///< the input level at which the extra gain starts to limit
    float SKnee;   ///< S, or 0 when Knee is set
    float RShare;  ///< R weighted by the extra gain's share of GainMax
    float SShare;  ///< S weighted by the volume gain's share of GainMax
    float GainMax; ///< the gain of the quietest signals
    float XScale;  ///< the low-level gain, in the processor's steps of 1/511
};

struct CurveModel
{
    Curve curve;
    uint32_t bCompressorActive;
    uint32_t bNoiseRider;
    int32_t nNoiseRiderMode;
};

float MakeupDb(const VexoVolumeSC6_CurveParams_t* pInputs, bool bLeveler, bool bCompressor)
{
    const int32_t nMode = IsNonzero(pInputs->NoiseRiderEnable) ? Truncate(pInputs->NoiseRiderVolumeMode) : 0;
    float levelerDb = pInputs->LevelerMakeup;
    float compressorDb = pInputs->CompressorMakeup;
    if (nMode == BOOST_LEVELER || nMode == BOOST_BOTH)
        levelerDb += pInputs->LevelerMakeupBoost;
    if (nMode == BOOST_COMPRESSOR || nMode == BOOST_BOTH)
        compressorDb += pInputs->CompressorMakeupBoost;
    return (bCompressor ? compressorDb : 0.0f) + (bLeveler ? levelerDb : 0.0f);
}

VALG_STATUS VexoVolumeSC6_CalculateCurveFull(const VexoVolumeSC6_CurveParams_t* pInputs, Curve* pCurve,
                                             float levelerActive, uint32_t bCompressorActive)
{
    const float lowLevelGain = DbToFactorSingle(pInputs->LowLevelGain);
    const float lowLevelGainDb = 20.0f * Log10Single(lowLevelGain);
    const float makeupDb = MakeupDb(pInputs, IsNonzero(levelerActive), bCompressorActive);
    const float volumeGain = DbToFactorSingle(makeupDb + pInputs->RangeFactor * pInputs->VolumeGain);
    const float extraGain = AtLeast(lowLevelGain - volumeGain, 0.0f);
    const float gainMax = extraGain + volumeGain;

    // The extra gain may use up 99% of the ceiling at most; the volume gain gets the rest.
    const float ceiling = DbToFactorSingle(pInputs->Ceiling);
    const float quietLevel = DbToFactorSingle((pInputs->DynamicRange + pInputs->Ceiling) - lowLevelGainDb);
    const float extraLimit = extraGain == 0.0f ? quietLevel : AtMost(quietLevel, (ceiling * 0.99f) / extraGain);
    const float volumeLimit = (ceiling - extraLimit * extraGain) / volumeGain;

    constexpr float XSCALE_BASE = VEXO_VOLUME_SC6_XSCALE_BASE;
    *pCurve = {.S = volumeLimit,
               .R = extraLimit,
               .SKnee = IsNonzero(pInputs->Knee) ? 0.0f : volumeLimit,
               .RShare = ((1.0f / gainMax) * extraGain) * extraLimit,
               .SShare = ((1.0f / gainMax) * volumeGain) * volumeLimit,
               .GainMax = gainMax,
               .XScale = AtLeast(lowLevelGain * XSCALE_BASE, XSCALE_BASE)};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoVolumeSC6_CalculateCurves(const VexoVolumeSC6Params* pParams, Curve* pCurve)
{
    static constexpr VexoVolumeSC6_CurveParams_t INACTIVE_CURVE;
    const VexoVolumeSC6_CurveParams_t* pCurveParams = pParams->bActive ? &pParams->CurveParams : &INACTIVE_CURVE;

    VexoLeveler4Params levelerParams = pParams->LevelerParams;
    float levelerActive = 0.0f;
    CE_CHECK_STATUS_AS(VexoLeveler4_AccessParam_Active(GET_PARAM, &levelerParams, &levelerActive, nullptr),
                       "VexoLeveler4_AccessParam_Active(GET_PARAM, &levelerParams, &levelerActive, 0)");
    return CE_REPORT_STATUS(
        VexoVolumeSC6_CalculateCurveFull( pCurveParams, pCurve, levelerActive, pParams->CompressorActive ));
}

/// Brings a positive gain into 0.5 to 1, both ends included.
ScaledValue ScaleToUpperOctave(double gain)
{
    if (gain >= 0.5)
        return HalveToUnity(gain);
    int nShift = 0;
    const double value = std::frexp(gain, &nShift);
    return {value, nShift};
}

VALG_STATUS VexoVolumeSC6_ConvertFixed_Curves(const CurveModel& model, VexoVolumeSC6_FixedCoefs_t* pCoefs)
{
    const Curve& curve = model.curve;
    const auto withHeadroom = [](float level) { return FractionalFromDouble(level / HEADROOM_FACTOR); };
    pCoefs->S = withHeadroom(curve.S);
    pCoefs->R = withHeadroom(curve.R);
    pCoefs->SKnee = withHeadroom(curve.SKnee);
    pCoefs->SShare = FractionalRightShift(withHeadroom(curve.SShare), 1);
    pCoefs->RShare = FractionalRightShift(withHeadroom(curve.RShare), 1);

    const ScaledValue gainMax = ScaleToUpperOctave(curve.GainMax);
    pCoefs->GainMaxMantissa = FractionalFromDouble(gainMax.value);
    pCoefs->nGainMaxShift = gainMax.nShift;
    pCoefs->GainMax = FractionalFloatFromDouble(curve.GainMax);

    const ScaledValue xScale = HalveToUnity(curve.XScale / 512.0f);
    pCoefs->XScale = FractionalFromDouble(xScale.value);
    pCoefs->nXScaleShift = 21 - xScale.nShift;

    pCoefs->bCompressorActive = model.bCompressorActive;
    pCoefs->bNoiseRider = model.bNoiseRider;
    pCoefs->nNoiseRiderMode = model.nNoiseRiderMode;
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS VexoVolumeSC6_UpdateCurves(const VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs)
{
    // The noise rider's two words follow its parameters even while the module is inactive.
    CurveModel modelCoefs = {.curve = {},
                             .bCompressorActive = pParams->bActive ? pParams->CompressorActive : 0,
                             .bNoiseRider = IsNonzero(pParams->CurveParams.NoiseRiderEnable),
                             .nNoiseRiderMode = Truncate(pParams->CurveParams.NoiseRiderVolumeMode)};
    CE_RETURN_IF_FAILED(VexoVolumeSC6_CalculateCurves(pParams, &modelCoefs.curve));
    return CE_REPORT_STATUS_AS(
        VexoVolumeSC6_ConvertFixed_Curves(modelCoefs, pCoefs),
        "EVAL(VexoVolumeSC6_ConvertFixed_Curves)(&modelCoefs, (EVAL(VexoVolumeSC6_FixedCoefs_t)*)pCoefs)");
}
