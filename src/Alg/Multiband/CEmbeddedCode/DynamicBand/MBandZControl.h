// The monitor of one band of the multiband dynamics: a steep highpass above the band, with a threshold. It runs at
// the rate of the band's side chain and has no IDs of its own.
#pragma once

#include "ModuleContract.h"

inline constexpr int32_t MBANDZ_FILTER_ORDER = 8;

struct MBandZ_Params_t
{
    float MonitorFreqFactor = 3.0f;   ///< times the band's frequency, which gives 1..20000 Hz
    float HiLoRatioSeparation = 3.0f; ///< 0..10
    float Threshold = 0.0f;           ///< dB below full scale, 0..77
};

struct MBandZ_FixedCoefs_t
{
    BQ_FixedCoefs_t Sections[MBANDZ_FILTER_ORDER / 2];
    int32_t TotalShift;
    Fractional SmoothingCoef; ///< 50 ms
    Fractional ThresholdGain;
    Fractional RatioSeparation; ///< with headroom
    uint32_t SmoothingAux;      ///< always 256
};

VALG_STATUS MBandZ_InitParams(MBandZ_Params_t* pParams);
VALG_STATUS MBandZ_UpdateFilter(const MBandZ_Params_t* pParams, MBandZ_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                int32_t nSampleRate, float bandFrequency);
VALG_STATUS MBandZ_UpdateSmoothing(MBandZ_FixedCoefs_t* pCoefs, uint32_t nArithmetics, int32_t nSampleRate);
VALG_STATUS MBandZ_UpdateThreshold(const MBandZ_Params_t* pParams, MBandZ_FixedCoefs_t* pCoefs, uint32_t nArithmetics);

VALG_STATUS MBandZ_ControlFixed_FilterBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                  MBandZ_FixedCoefs_t* pCoefs);
VALG_STATUS MBandZ_ControlFixed_SmoothingBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                     MBandZ_FixedCoefs_t* pCoefs);
VALG_STATUS MBandZ_ControlFixed_ThresholdBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                     MBandZ_FixedCoefs_t* pCoefs);
