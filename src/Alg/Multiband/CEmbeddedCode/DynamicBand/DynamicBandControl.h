// One band of the multiband dynamics: a side chain (band filter, compressor, monitor) that may run decimated, and a
// gain stage. Its owner opens the band's level before it calls an accessor.
#pragma once

#include "ClassicCompressorControl.h"
#include "DynamicFilterControl.h"
#include "MBandZControl.h"

struct DynamicBand_Params_t
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    uint32_t bActive = 0;   ///< the outcome of the owner's solo rule
    uint32_t bMonoMode = 0; ///< forces CHANNEL_MODE_LEFT
    float Solo = 0.0f;
    float LiteMode = 0.0f;     ///< lets the side chain run decimated while the band is not soloed
    float nChannelMode = 0.0f; ///< exactly a VexoChannelMode; with any other value the side chain's update fails
    float Makeup = 0.0f;       ///< dB, -40..40
    float CompressorActive = 0.0f;
    ClassicCompressor_Params_t CompressorParams = {};
    ::DynamicFilterParams DynamicFilterParams = {};
    float MBandZActive = 0.0f;
    MBandZ_Params_t MBandZParams = {};
    float CoefSmoothingEnable = 0.0f;
    float CoefSmoothingTc = DEFAULT_SMOOTHING_TC_MS;
    float Amount = 1.0f; ///< the wet share, not limited
    int32_t nMaxDecimation = 0;
};

struct DynamicBand_FixedCoefs_t
{
    uint32_t Active;
    uint32_t Solo;
    uint32_t ChannelMode;
    uint32_t nSCDecimation;
    Fractional Makeup; ///< divided by 8, so it saturates above 18 dB
    uint32_t CompressorActive;
    ClassicCompressor_FixedCoefs_t Compressor;
    DynamicFilter_FixedCoefs_t DynamicFilter;
    uint32_t MBandZActive;
    MBandZ_FixedCoefs_t MBandZ;
    Fractional Amount;
    Fractional DryAmount; ///< with headroom
    uint32_t SmoothingEnable;
    Fractional SmoothingCoef;
};

struct DynamicBand_States_t
{
    uint32_t Memory0[1];
    Fractional Gain;
    uint32_t ChannelMode;
    uint32_t Memory1[4];
    ClassicCompressor_States_t Compressor;
    DynamicFilter_States_t DynamicFilter;
    Fractional Makeup;
    uint32_t Memory2[1];
};
static_assert(WORD_COUNT<DynamicBand_States_t> == 88);

Accessor<DynamicBand_Params_t> DynamicBand_AccesParam_ChannelMode; // spelled as the log has it
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_Solo;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_Type;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_Frequency;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_Q;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_Makeup;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_Amount;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_LiteMode;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_CoefSmoothingEnable;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_CoefSmoothingTc;

Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_CompressorActive;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_CompressorHardKnee;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_CompressorRatio;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_CompressorTcAttackMs;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_CompressorTcRelMs;

Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_MBandZActive;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_MBandZHiLoRatioSeparation;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_MBandZMonitorFreqFactor;
Accessor<DynamicBand_Params_t> DynamicBand_AccessParam_MBandZThreshold;

VALG_STATUS DynamicBand_SetActive(DynamicBand_Params_t* pParams, CoefIDSet* coefIDSet, uint32_t bActive);
VALG_STATUS DynamicBand_SetCompressorThreshold(DynamicBand_Params_t* pParams, CoefIDSet* coefIDSet, float thresholdDb);

/// Also computes the coefficients.
VALG_STATUS DynamicBand_InitControl(DynamicBand_Params_t* pParams, DynamicBand_FixedCoefs_t* pCoefs,
                                    uint32_t nArithmetics, uint32_t nSampleRate, uint32_t bLiteMode,
                                    int32_t nMaxDecimation, uint32_t bMonoMode);
VALG_STATUS DynamicBand_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS DynamicBand_UpdateAllCoefs(const DynamicBand_Params_t* pParams, DynamicBand_FixedCoefs_t* pCoefs);

/// An ID whose update fails leaves the list, since it would fail again until one of its parameters changes.
VALG_STATUS DynamicBand_UpdateCoefs(const DynamicBand_Params_t* pParams, DynamicBand_FixedCoefs_t* pCoefs,
                                    uint32_t alg_mask, CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS DynamicBand_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                 CoefID internal_id, DynamicBand_FixedCoefs_t* pCoefs);
VALG_STATUS DynamicBand_ControlFixed_InitStates(const DynamicBand_FixedCoefs_t* pCoefs, DynamicBand_States_t* pStates);

/// The band's gain from its word of the processor's meters.
float DynamicBand_GetMeterValue(const DynamicBand_Params_t* pParams, const Fractional* pWord);
