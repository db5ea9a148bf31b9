// The bass enhancer. Its two lanes are two bands of one bass, or in the two-band mode two basses of their own.
#pragma once

#include "ModuleContract.h"

enum VexoBassMode : int32_t
{
    VEXO_BASS_MODE_FIXED_RATIO = 0, ///< ignores FrequencyRatio
    VEXO_BASS_MODE_FREE_RATIO = 1,
    VEXO_BASS_MODE_DUAL_BAND = 2,
};

struct VexoBassParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float Active = 0.0f;
    float LiteActive = 1.0f; ///< designs for half the sample rate
    float Mode = 1.0f;       ///< a VexoBassMode
    float StereoActive = 0.0f;
    float OriginalBass = 0.0f;
    float Frequency[2] = {80.0f, 80.0f};  ///< Hz, 20..650
    float Intensity[2] = {32.0f, 32.0f};  ///< 0..100
    float Amount[2] = {0.25f, 0.25f};     ///< 0..1
    float PrecompressorIntensity = 50.0f; ///< 0..100
    float Range = 1.0f;                   ///< 0..1, scales the intensities; 0 counts as 1
    float IntensityRatio = 1.0f;          ///< 0..10
    float FrequencyRatio = 0.5f;          ///< 0..1
    float LPRatio[2] = {2.0f, 2.0f};      ///< 0..20; band 1 first, then band 0
    float HPRatio = 0.0f;                 ///< 0..1
    float CenterPan = 0.0f;               ///< -100..100
    float Solo = 0.0f;
    float SmoothActive = 0.0f;
    float SmoothTc = DEFAULT_SMOOTHING_TC_MS;
};

/// The words of one lane.
struct VexoBassStereo_Block_t
{
    APF_FixedCoefs_t Sections[4];
    Fractional Level;
    Fractional Power; ///< 2^(-4 / Level)
    Fractional Gain;
};

/// The words that the processor glides toward.
struct VexoBassStereo_Smoothed_t
{
    FractionalVector LanePairs[WORD_COUNT<VexoBassStereo_Block_t>]; ///< the two blocks, interleaved word by word
    VexoBassStereo_Block_t BlockA;
    VexoBassStereo_Block_t BlockB;
    APF_FixedCoefs_t FullRateAllpass[3];
    Fractional PrecompLevel;
    Fractional PrecompGain; ///< 2^(-4 / PrecompLevel)
};
static_assert(WORD_COUNT<VexoBassStereo_Smoothed_t> == 71);

struct VexoBassStereo_FixedCoefs_t
{
    uint32_t bActive;
    int32_t nLite;
    uint32_t bSolo;
    int32_t nType;
    FractionalVector ScalePair0; ///< the first of ScalesA and of ScalesB
    FractionalVector ScalePair1; ///< the second of each
    Fractional ScalesA[2];
    Fractional ScalesB[2];
    Fractional FastCoef; ///< 5 ms at the design rate
    Fractional SlowCoef; ///< 10 ms at the design rate
    Fractional Mix;
    FractionalVector CenterPanGains;
    int32_t nRateShift;
    Fractional ActiveTarget;
    Fractional FadeCoef;
    uint32_t bSmoothActive;
    Fractional SmoothCoef;
    VexoBassStereo_Smoothed_t SmoothTarget;
};

struct VexoBassStereo_States_t
{
    struct Follower
    {
        Fractional Gain;
        FractionalVector LaneLevels;
        Fractional Level;
    };

    uint32_t Memory0[102];
    Follower Follower0;
    uint32_t Memory1[75];
    Follower Follower1;
    uint32_t Memory2[35];
    FractionalVector LaneGains;
    FractionalVector LaneLevels;
    uint32_t Memory3[19];
    Fractional CurrentActive;
    uint32_t Memory4[1];
    VexoBassStereo_Smoothed_t SmoothCurrent;
    uint32_t Memory5[42];
};
static_assert(WORD_COUNT<VexoBassStereo_States_t> == 358);

Accessor<VexoBassParams> VexoBassStereo_AccessParam_Active;

// The index is a channel, or for LPRatio a band: 0 or 1.
IndexedAccessor<VexoBassParams> VexoBassStereo_AccessParam_Frequency;
IndexedAccessor<VexoBassParams> VexoBassStereo_AccessParam_Intensity;
IndexedAccessor<VexoBassParams> VexoBassStereo_AccessParam_Amount;
IndexedAccessor<VexoBassParams> VexoBassStereo_AccessParam_LPRatio;

/// The sub point, in Hz, that the enhancer wants of the crossover for channel 0 or 1.
double VexoBassStereo_GetCutoffFreq(const VexoBassParams* pParams, int32_t nChannel);

/// Whether Mode is exactly 2. The designs cut Mode to an integer instead, so they take 2.5 for 2.
bool VexoBassStereo_IsDualBandMode(const VexoBassParams* pParams);

VALG_STATUS VexoBassStereo_InitControl(VexoBassParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS VexoBassStereo_SetParameter(VexoBassParams* pParams, CoefIDSet* pSet, const ParamValue* pParam);
VALG_STATUS VexoBassStereo_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoBassStereo_UpdateAllCoefs(const VexoBassParams* pParams, VexoBassStereo_FixedCoefs_t* pCoefs);
VALG_STATUS VexoBassStereo_UpdateCoefs(const VexoBassParams* pParams, VexoBassStereo_FixedCoefs_t* pCoefs,
                                       uint32_t alg_mask, CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS VexoBassStereo_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                    CoefID internal_id, VexoBassStereo_FixedCoefs_t* pCoefs);
VALG_STATUS VexoBassStereo_ControlFixed_InitStates(const VexoBassStereo_FixedCoefs_t* pCoefs,
                                                   VexoBassStereo_States_t* pStates);
