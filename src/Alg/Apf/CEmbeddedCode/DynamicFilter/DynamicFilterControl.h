// The filter of one band of the multiband dynamics: a peak, or a single section, whose gain the processor moves, and
// the side-chain filter that listens to the same band. It has no IDs of its own.
#pragma once

#include "ModuleContract.h"

/// The number of gains at which the peak's true height is tabled.
inline constexpr int DYNAMIC_FILTER_GRID_SIZE = 10;

struct DynamicFilterParams
{
    float Frequency = 1000.0f;        ///< Hz, as set
    float Type = 0.0f;                ///< 0 is a peak of three sections, any other integer a single section
    float ChannelMode = 0.0f;         ///< only stored
    float FrequencyClamped = 1000.0f; ///< Hz, 30..21000
    float Q = 1.0f;                   ///< 0.35..60; at least 0.55 above 4 kHz
    float CoefSmoothingTc = DEFAULT_SMOOTHING_TC_MS;
    float CoefSmoothingEnable = 0.0f;
};

struct DynamicFilter_FixedCoefs_t
{
    int32_t nType;

    // By these tables the processor finds the section gain for a wanted height. A single section leaves them alone.
    uint32_t Levels[DYNAMIC_FILTER_GRID_SIZE];   ///< -log2(height / 32), with 26 fractional bits
    Fractional Gains[DYNAMIC_FILTER_GRID_SIZE];  ///< with headroom
    Fractional Slopes[DYNAMIC_FILTER_GRID_SIZE]; ///< 1/32 of the reciprocal step to the next level

    // Allpass coefficients, halved; only the first-order coefficient of a single section is whole.
    Fractional Sections[6];
    Fractional SideChain[6];

    uint32_t bSmoothing;
    Fractional SmoothingCoef;
    Fractional SmoothingCoefSlow; ///< of 60 times the time
};

struct DynamicFilter_States_t
{
    int32_t nType;
    uint32_t Memory[68];
    Fractional Sections[6];
};
static_assert(WORD_COUNT<DynamicFilter_States_t> == 75);

PlainAccessor<DynamicFilterParams> DynamicFilter_AccessParam_Frequency;
PlainAccessor<DynamicFilterParams> DynamicFilter_AccessParam_Type;
PlainAccessor<DynamicFilterParams> DynamicFilter_AccessParam_ChannelMode;
PlainAccessor<DynamicFilterParams> DynamicFilter_AccessParam_Q;
PlainAccessor<DynamicFilterParams> DynamicFilter_AccessParam_CoefSmoothingTc;
PlainAccessor<DynamicFilterParams> DynamicFilter_AccessParam_CoefSmoothingEnable;

void DynamicFilter_InitParams(DynamicFilterParams* pParams);

/// The limited frequency.
float DynamicFilter_GetFrequency(const DynamicFilterParams* pParams);

/// Also chooses by how much the side chain is decimated: at least 1, and otherwise nMaxDecimation, halved until the
/// frequency fits below the side chain's Nyquist.
VALG_STATUS DynamicFilter_UpdateFilter(const DynamicFilterParams* pParams, DynamicFilter_FixedCoefs_t* pCoefs,
                                       uint32_t nArithmetics, uint32_t nSampleRate, int32_t nMaxDecimation,
                                       int32_t* pnSCDecimation);
VALG_STATUS DynamicFilter_UpdateCoefSmoothing(const DynamicFilterParams* pParams, DynamicFilter_FixedCoefs_t* pCoefs,
                                              uint32_t nArithmetics, uint32_t nSampleRate);

VALG_STATUS DynamicFilter_ControlFixed_BinaryImageFilter(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                         DynamicFilter_FixedCoefs_t* pCoefs);
VALG_STATUS DynamicFilter_ControlFixed_BinaryImageSmoothing(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                            DynamicFilter_FixedCoefs_t* pCoefs);
VALG_STATUS DynamicFilter_ControlFixed_InitStates(const DynamicFilter_FixedCoefs_t* pCoefs,
                                                  DynamicFilter_States_t* pStates);

/// The word of Levels for a height. A height that rounds to 0 counts as the smallest positive word.
uint32_t DynamicFilter_LevelWord(double height);
