// The multiband dynamics: up to ten DynamicBands, and the rules that concern them together: solo, reference mode and
// the feedback of their gains to the volume module.
#pragma once

#include "DynamicBandControl.h"

inline constexpr int32_t MULTIBAND_MAX_BANDS = 10;

/// PARAM_MULTIBAND_BANDS has room for eight bands. Four more have their IDs from here on, with the same stride.
inline constexpr uint32_t PARAM_MULTIBAND_UPPER_BANDS = 2900;
inline constexpr int32_t MULTIBAND_LOWER_BAND_COUNT = 8;
inline constexpr int32_t MULTIBAND_UPPER_BAND_COUNT = 4;

struct MultiBandParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    int32_t nBands = MULTIBAND_MAX_BANDS;
    float Active = 0.0f;
    float ThresholdReference = 0.0f; ///< dB, taken off the threshold of a band in reference mode; nothing sets it
    float VVGainFBEnable = 1.0f;
    float VVGainFBSmoothingTc = 2.5f; ///< ms, not limited
    float bBandActive[MULTIBAND_MAX_BANDS] = {};
    float BandRefMode[MULTIBAND_MAX_BANDS] = {};
    float fBandRawThreshold[MULTIBAND_MAX_BANDS] = {}; ///< dB
    DynamicBand_Params_t DynamicBandsParams[MULTIBAND_MAX_BANDS] = {};
};

struct MultiBand_FixedCoefs_t
{
    uint32_t Active;
    uint32_t VVFeedbackEnable;
    FractionalFloat VVFeedbackSmoothing;
    uint32_t VVFeedbackBand[MULTIBAND_MAX_BANDS];
    uint32_t nBands;

    // Every band is in one of the two lists. Beyond its count a list keeps its earlier entries.
    uint32_t NonRefBandList[MULTIBAND_MAX_BANDS];
    uint32_t NonRefBandCount;
    uint32_t RefBandList[MULTIBAND_MAX_BANDS];
    uint32_t RefBandCount;

    DynamicBand_FixedCoefs_t DynamicBands[MULTIBAND_MAX_BANDS];
    Fractional ActiveTarget;
    Fractional SmoothingCoef;
};

struct MultiBand_States_t
{
    DynamicBand_States_t DynamicBands[MULTIBAND_MAX_BANDS];
    uint32_t Memory0[2];
    Fractional ActiveGain0;
    uint32_t Memory1[1];
    Fractional ActiveGain1;
};
static_assert(WORD_COUNT<MultiBand_States_t> == MULTIBAND_MAX_BANDS * WORD_COUNT<DynamicBand_States_t> + 5);

/// Reads or sets the VexoMultibandField nField of a band. A band that is not in use is reported and fails.
VALG_STATUS MultiBand_AccessBandParam(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                      int32_t band, int32_t nField);
IndexedAccessor<MultiBandParams> MultiBand_AccessParam_MBandZActive;

// These set every band, and read the first.
Accessor<MultiBandParams> MultiBand_AccessParam_Amount;
Accessor<MultiBandParams> MultiBand_AccessParam_CoefSmoothingEnable;
Accessor<MultiBandParams> MultiBand_AccessParam_CoefSmoothingTc;
Accessor<MultiBandParams> MultiBand_AccessParam_LiteMode;
Accessor<MultiBandParams> MultiBand_AccessParam_MBandZHiLoRatioSeparation;
Accessor<MultiBandParams> MultiBand_AccessParam_MBandZMonitorFreqFactor;
Accessor<MultiBandParams> MultiBand_AccessParam_MBandZThresholdOffset;

/// Also computes the coefficients. A band count outside 1..10 fails.
VALG_STATUS MultiBand_InitControl(MultiBandParams* pParams, MultiBand_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                  uint32_t nSampleRate, int32_t nBands, uint32_t bLiteMode, int32_t nMaxDecimation,
                                  uint32_t bMonoMode);
VALG_STATUS MultiBand_SetParameter(MultiBandParams* pParams, CoefIDSet* pSet, const ParamValue* pParam);
VALG_STATUS MultiBand_ListAllCoefIDs(CoefIDSet* coefIDSet, int32_t nBands);
VALG_STATUS MultiBand_UpdateAllCoefs(const MultiBandParams* pParams, MultiBand_FixedCoefs_t* pCoefs);
VALG_STATUS MultiBand_UpdateCoefs(const MultiBandParams* pParams, MultiBand_FixedCoefs_t* pCoefs, uint32_t ownMask,
                                  CoefID ownPrefix, CoefIDList* pCoefIDList);
VALG_STATUS MultiBand_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                               MultiBand_FixedCoefs_t* pCoefs);
VALG_STATUS MultiBand_ControlFixed_InitStates(const MultiBand_FixedCoefs_t* pCoefs, MultiBand_States_t* pStates);

/// The gain of a band, from the processor's meter words of all bands; 0 for a band that is not in use.
float MultiBand_GetMeter(const MultiBandParams* pParams, const Fractional* pBandWords, int32_t band);
