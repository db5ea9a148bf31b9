// The treble enhancer: splits off the band above a first-order crossover and compresses it.
#pragma once

#include "ModuleContract.h"

struct VexoTrebleParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    uint32_t nHeadroomBits = 0; ///< at most 26
    float Intensity = 0.0f;     ///< 0..100, for a threshold of 0 to -20 dB
    float Active = 0.0f;
    float Frequency = 5000.0f;    ///< Hz, 500..20000
    float SmoothingActive = 0.0f; ///< on only at exactly 1
    float SmoothingTc = DEFAULT_SMOOTHING_TC_MS;
    float RangeFactor = 1.0f; ///< scales Intensity
    float MakeUp[2] = {};     ///< dB, -30..10
    float OutGain[2] = {};    ///< dB, -30..0
};

struct VexoTreble_FixedCoefs_t
{
    uint32_t bActive;
    Fractional ThresholdGain;       ///< scaled down by the headroom
    Fractional ThresholdComplement; ///< 1 minus the unscaled threshold
    Fractional HeadroomScale;
    int32_t nLevelShift;
    Fractional FastCoef; ///< 0.5 ms
    Fractional SlowCoef; ///< 10 ms
    int32_t nAuxShift;
    Fractional CrossoverCoef;
    FractionalVector MakeUpGains; ///< divided by 4
    FractionalVector OutGains;
    Fractional ActiveGain; ///< the Active parameter itself
    Fractional FadeCoef;
    uint32_t bSmoothActive;
    Fractional SmoothCoef;
};

struct VexoTreble_States_t
{
    Fractional Level;
    uint32_t Memory0[4];
    Fractional CurrentActive;
    uint32_t Memory1[2];
    Fractional CrossoverCoef;
    FractionalVector MakeUpGains;
    FractionalVector OutGains;
    uint32_t Memory2[5];
};
static_assert(WORD_COUNT<VexoTreble_States_t> == 18);

// The index is a channel, 0 or 1.
IndexedAccessor<VexoTrebleParams> VexoTreble_AccessParam_MakeUp;
IndexedAccessor<VexoTrebleParams> VexoTreble_AccessParam_OutGain;

VALG_STATUS VexoTreble_InitControl(VexoTrebleParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate,
                                   uint32_t nHeadroomBits);
VALG_STATUS VexoTreble_SetParameter(VexoTrebleParams* pParams, CoefIDSet* pSet, const ParamValue* pParam);
VALG_STATUS VexoTreble_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoTreble_UpdateAllCoefs(const VexoTrebleParams* pParams, VexoTreble_FixedCoefs_t* pCoefs);
VALG_STATUS VexoTreble_UpdateCoefs(const VexoTrebleParams* pParams, VexoTreble_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS VexoTreble_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, VexoTreble_FixedCoefs_t* pCoefs);
VALG_STATUS VexoTreble_ControlFixed_InitStates(const VexoTreble_FixedCoefs_t* pCoefs, VexoTreble_States_t* pStates);
