/*
 * Turns the compressor's ratio, threshold, knee and times into fixed-point words, in two
 * independent groups: the static curve and the time constants. Each group has its own update and
 * its own image function. The accessors only reach the stored parameters and recompute nothing, so
 * the embedding module has to run the matching update after a change. In other arithmetics the
 * updates succeed without touching the coefficients.
 */
#include "ClassicCompressorControl.h"

namespace
{
double SlopeOfRatio(float ratio)
{
    // Ratio 4 gives 1 - 1/4 = 0.75. Returning early for 1 or less keeps the slope from going
    // negative and a ratio of 0 out of the division. From 20 on the slope jumps from about 0.95 to
    // exactly 1.
    if (ratio <= 1.0f)
        return 0.0;
    return ratio >= 20.0f ? 1.0 : 1.0 - 1.0 / ratio;
}
} // namespace

bool ClassicCompressor_AccessParam_HardKnee(ParamOp op, ClassicCompressor_Params_t* pParams, float* pValue)
{
    // The result tells the caller whether dependent coefficients need an update; no ID is queued
    // here. Ranges are applied later, when the value is used, and not to the stored value.
    return AccessParam(op, pParams->HardKnee, pValue);
}

bool ClassicCompressor_AccessParam_Ratio(ParamOp op, ClassicCompressor_Params_t* pParams, float* pValue)
{
    return AccessParam(op, pParams->Ratio, pValue);
}

bool ClassicCompressor_AccessParam_Threshold(ParamOp op, ClassicCompressor_Params_t* pParams, float* pValue)
{
    return AccessParam(op, pParams->Threshold, pValue);
}

bool ClassicCompressor_AccessParam_TcRelMs(ParamOp op, ClassicCompressor_Params_t* pParams, float* pValue)
{
    return AccessParam(op, pParams->TcRelMs, pValue);
}

bool ClassicCompressor_AccessParam_TcAttackMs(ParamOp op, ClassicCompressor_Params_t* pParams, float* pValue)
{
    return AccessParam(op, pParams->TcAttackMs, pValue);
}

VALG_STATUS ClassicCompressor_InitParams(ClassicCompressor_Params_t* pParams)
{
    *pParams = {};
    return VALG_STATUS_OK;
}

VALG_STATUS ClassicCompressor_InitConstants(ClassicCompressor_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                            uint32_t nHeadroomBits)
{
    if (IsFixedPoint(nArithmetics))
        pCoefs->nHeadroomBits = nHeadroomBits;
    return VALG_STATUS_OK;
}

VALG_STATUS ClassicCompressor_UpdateStaticCurve(const ClassicCompressor_Params_t* pParams,
                                                ClassicCompressor_FixedCoefs_t* pCoefs, uint32_t nArithmetics)
{
    if (!IsFixedPoint(nArithmetics))
        return VALG_STATUS_OK;

    // The threshold is computed in double precision but used as a float.
    const double threshold = static_cast<float>(DbToFactor(Limit(pParams->Threshold, -70.0f, 0.0f)));
    const double slope = SlopeOfRatio(pParams->Ratio);
    pCoefs->Slope = FractionalFromDouble(slope);
    pCoefs->ThresholdGain = FractionalFromDouble(threshold);
    // Copies the converted word, so ThresholdGain must be set first.
    pCoefs->KneeThreshold = IsNonzero(pParams->HardKnee) ? 0 : pCoefs->ThresholdGain;
    // A threshold of -20 dB with ratio 4 gives 0.1^0.75, about 0.178, before the headroom
    // division. The lower limit of -70 dB keeps the base above zero.
    pCoefs->ThresholdPowSlope = FractionalFromDouble(std::pow(threshold, slope) / HEADROOM_FACTOR);
    return VALG_STATUS_OK;
}

VALG_STATUS ClassicCompressor_UpdateTimeConstants(const ClassicCompressor_Params_t* pParams,
                                                  ClassicCompressor_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                                  int32_t nSampleRate)
{
    if (!IsFixedPoint(nArithmetics))
        return VALG_STATUS_OK;

    // The default attack of 0.5 ms therefore counts as 1 ms.
    const double attackMs = Limit(pParams->TcAttackMs, 1.0f, 3000.0f);
    const double releaseMs = Limit(pParams->TcRelMs, 10.0f, 3000.0f);
    pCoefs->AttackCoef = OnePoleWord(attackMs, nSampleRate);
    pCoefs->ReleaseCoef = OnePoleWord(releaseMs, nSampleRate);
    // The factors apply after the limits, so the long attack can reach 3300 ms and the short
    // release can fall to 5 ms.
    pCoefs->AttackCoefLong = OnePoleWord(1.1 * attackMs, nSampleRate);
    pCoefs->ReleaseCoefShort = OnePoleWord(0.5 * releaseMs, nSampleRate);
    return VALG_STATUS_OK;
}

VALG_STATUS ClassicCompressor_ControlFixed_BinaryImageCurve(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                            ClassicCompressor_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    return image.Move(pCoefs->Slope, pCoefs->ThresholdGain, pCoefs->KneeThreshold, pCoefs->ThresholdPowSlope);
}

VALG_STATUS ClassicCompressor_ControlFixed_BinaryImageTimeConstants(uint32_t* pImage, int32_t* pIndex,
                                                                    ImageOp operation,
                                                                    ClassicCompressor_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    // The image pairs each time constant with its variant, while the struct puts AttackCoef and
    // ReleaseCoef first. The two orders are not interchangeable.
    return image.Move(pCoefs->AttackCoef, pCoefs->AttackCoefLong, pCoefs->ReleaseCoef, pCoefs->ReleaseCoefShort);
}

VALG_STATUS ClassicCompressor_ControlFixed_InitStates(const ClassicCompressor_FixedCoefs_t* /*pCoefs*/,
                                                      ClassicCompressor_States_t* pStates)
{
    // Starts at unity, so no gain reduction is in force before the first samples.
    pStates->Gain = UNITY_WITH_HEADROOM;
    return VALG_STATUS_OK;
}
