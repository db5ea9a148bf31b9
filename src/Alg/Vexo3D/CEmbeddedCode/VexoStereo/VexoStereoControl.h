// The stereo widener. It models how much later a loudspeaker's sound reaches the far ear, and derives from that delay
// its filters and the two upper points of the stereo path's crossover.
#pragma once

#include "ModuleContract.h"

struct VexoStereoParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float Effect = 67.0f;   ///< percent
    float Span = 1.0f;      ///< angle between the loudspeakers: 0 is 10 degrees, 2 is 20, all else 15
    float Tolerance = 0.0f; ///< lowers the LowMid point by a sixth of an octave for each unit
    float Active = 0.0f;
    float SmoothingActive = 0.0f;
    float SmoothingTc = DEFAULT_SMOOTHING_TC_MS;
    float CenterDisable = 0.0f;
    float RangeFactor = 1.0f; ///< scales Effect; 0 counts as 1

    // The model, which follows Span and Tolerance at once.
    double PathDiff = 0.0;    ///< m
    int32_t nDelay = 0;       ///< samples
    double LowMidFreq = 0.0;  ///< Hz
    double MidHighFreq = 0.0; ///< Hz
};

/// The words that the processor glides toward.
struct VexoStereo_Smoothed_t
{
    Fractional GainSquared;
    Fractional NegGain;
    Fractional EffectGain;
    BQ_FixedCoefs_t BQ[2];
};

struct VexoStereo_FixedCoefs_t
{
    uint32_t bActive;
    uint32_t bCenterDisable;
    APF_FixedCoefs_t LowMidAllpass;
    APF_FixedCoefs_t MidHighAllpass;
    uint32_t nBufferSize;
    uint32_t nBufferMask;
    int32_t nDelayTwice;
    int32_t nDelayNeg;
    Fractional ActiveGain; ///< the Active parameter itself
    Fractional FadeCoef;
    VexoStereo_Smoothed_t SmoothTarget;
    uint32_t bSmoothActive;
    Fractional SmoothCoef;
};

struct VexoStereo_States_t
{
    uint32_t Memory0[43];
    Fractional CurrentActive;
    uint32_t Memory1[2];
    VexoStereo_Smoothed_t SmoothCurrent;
    uint32_t Memory2[13];
};
static_assert(WORD_COUNT<VexoStereo_States_t> == 74);

Accessor<VexoStereoParams> VexoStereo_AccessParam_Active;

// The two points that the widener wants of the crossover; its own two allpasses are the same sections.
double VexoStereo_GetLowMidFreq(const VexoStereoParams* pParams);
int32_t VexoStereo_GetLowMidBilinear(const VexoStereoParams* pParams);
double VexoStereo_GetLowMidQ(const VexoStereoParams* pParams);
double VexoStereo_GetMidHighFreq(const VexoStereoParams* pParams);
int32_t VexoStereo_GetMidHighBilinear(const VexoStereoParams* pParams);
double VexoStereo_GetMidHighQ(const VexoStereoParams* pParams);

VALG_STATUS VexoStereo_InitControl(VexoStereoParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS VexoStereo_SetParameter(VexoStereoParams* pParams, CoefIDSet* pSet, const ParamValue* pParam);
VALG_STATUS VexoStereo_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoStereo_UpdateAllCoefs(const VexoStereoParams* pParams, VexoStereo_FixedCoefs_t* pCoefs);
VALG_STATUS VexoStereo_UpdateCoefs(const VexoStereoParams* pParams, VexoStereo_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS VexoStereo_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, VexoStereo_FixedCoefs_t* pCoefs);
VALG_STATUS VexoStereo_ControlFixed_InitStates(const VexoStereo_FixedCoefs_t* pCoefs, VexoStereo_States_t* pStates);
