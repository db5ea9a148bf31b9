/*
 * Turns the settings of one band's monitor into fixed-point coefficients and moves these to or
 * from a word image. Each update function fills its own fields of a shared MBandZ_FixedCoefs_t
 * and, on other arithmetics, leaves them alone and still succeeds. The image functions move those
 * fields in the same three groups.
 */
#include "MBandZControl.h"

#include "FilterDesign.h"

VALG_STATUS MBandZ_InitParams(MBandZ_Params_t* pParams)
{
    *pParams = {};
    return VALG_STATUS_OK;
}

VALG_STATUS MBandZ_UpdateFilter(const MBandZ_Params_t* pParams, MBandZ_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                int32_t nSampleRate, float bandFrequency)
{
    if (!IsFixedPoint(nArithmetics))
        return VALG_STATUS_OK;

    // At 0 Hz the design would divide 0 by 0, and below that it would be unstable.
    const float frequency = Limit(pParams->MonitorFreqFactor * bandFrequency, 1.0f, 20000.0f);
    BQ_ModelCoefs_t sections[MBANDZ_FILTER_ORDER / 2];
    BQ_DesignButterworth(BQ_HIGHPASS, MBANDZ_FILTER_ORDER, frequency, nSampleRate, sections);

    // The loop adds to the total, so it must start at 0 on each update: section shifts of 1, 0, 2
    // and 1 give 4.
    pCoefs->TotalShift = 0;
    for (size_t i = 0; i < std::size(sections); ++i)
    {
        BQ_ConvertFixed(sections[i], &pCoefs->Sections[i]);
        pCoefs->TotalShift += pCoefs->Sections[i].shift;
    }
    return VALG_STATUS_OK;
}

VALG_STATUS MBandZ_UpdateSmoothing(MBandZ_FixedCoefs_t* pCoefs, uint32_t nArithmetics, int32_t nSampleRate)
{
    if (IsFixedPoint(nArithmetics))
    {
        pCoefs->SmoothingCoef = OnePoleWord(50.0, nSampleRate);
        pCoefs->SmoothingAux = 256;
    }
    return VALG_STATUS_OK;
}

VALG_STATUS MBandZ_UpdateThreshold(const MBandZ_Params_t* pParams, MBandZ_FixedCoefs_t* pCoefs, uint32_t nArithmetics)
{
    if (IsFixedPoint(nArithmetics))
    {
        const double separation = Limit(pParams->HiLoRatioSeparation, 0.0f, 10.0f);
        // A separation can reach 10, so it is divided by HEADROOM_FACTOR before it becomes a
        // fractional word.
        pCoefs->RatioSeparation = FractionalFromDouble(separation / HEADROOM_FACTOR);
        // The limit comes before the change of sign: 90 becomes 77 and then -77 dB, and a negative
        // setting becomes 0 dB, a factor of 1.
        pCoefs->ThresholdGain = FractionalFromDouble(DbToFactor(-Limit(pParams->Threshold, 0.0f, 77.0f)));
    }
    return VALG_STATUS_OK;
}

VALG_STATUS MBandZ_ControlFixed_FilterBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                  MBandZ_FixedCoefs_t* pCoefs)
{
    return ImageCursor(pImage, pIndex, operation).Move(pCoefs->Sections, pCoefs->TotalShift);
}

VALG_STATUS MBandZ_ControlFixed_SmoothingBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                     MBandZ_FixedCoefs_t* pCoefs)
{
    return ImageCursor(pImage, pIndex, operation).Move(pCoefs->SmoothingCoef, pCoefs->SmoothingAux);
}

VALG_STATUS MBandZ_ControlFixed_ThresholdBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                     MBandZ_FixedCoefs_t* pCoefs)
{
    return ImageCursor(pImage, pIndex, operation).Move(pCoefs->ThresholdGain, pCoefs->RatioSeparation);
}
