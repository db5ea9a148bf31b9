// The leveler inside the volume module: a slow gain control on a loudness-weighted level. Its owner recomputes all of
// it after every change, so it has no walk over the pending list.
#pragma once

#include "ModuleContract.h"
#include "VexoLeveler4Weighting.h"

struct VexoLeveler4Params
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float Active = 0.0f;
    uint32_t nHeadroomBits = 0;
    float Threshold = -21.3f; ///< dB, -40..0
    float GainScale = 1.0f;
    float Attack = 1000.0f;        ///< ms, 1..10000
    float Release = 1000.0f;       ///< ms, 1..10000
    float Q = 2.0f;                ///< 0.01..2
    float WeightFilterType = 0.0f; ///< a VexoLeveler4WeightType
    VexoLeveler4_WeightFilter_t WeightFilters[VEXO_LEVELER4_WEIGHT_TYPE_COUNT] = {};
};

struct VexoLeveler4_FixedCoefs_t
{
    uint32_t bActive;
    uint32_t nHeadroomBits;
    int32_t nGainShift;
    int32_t nWeightType;
    int32_t nWeightShift;
    BQ_FixedCoefs_t WeightSections[2];
    Fractional HalfAttackCoef;
    Fractional HalfReleaseCoef;
    Fractional ThresholdGain;
    Fractional InverseThreshold; ///< divided by 2^nInverseThresholdShift
    int32_t nInverseThresholdShift;
    int32_t nLawShift; ///< the three words below are divided by 2^nLawShift
    Fractional InverseQ;
    Fractional InverseRelease;
    Fractional LawSum;
    Fractional AttackCoef;
};
static_assert(WORD_COUNT<VexoLeveler4_FixedCoefs_t> == 27);

struct VexoLeveler4_States_t
{
    uint32_t Memory0[12];
    Fractional Gain;
    uint32_t Memory1[1];
};
static_assert(WORD_COUNT<VexoLeveler4_States_t> == 14);

Accessor<VexoLeveler4Params> VexoLeveler4_AccessParam_Active;
Accessor<VexoLeveler4Params> VexoLeveler4_AccessParam_Threshold;
Accessor<VexoLeveler4Params> VexoLeveler4_AccessParam_WeightFilterType;
Accessor<VexoLeveler4Params> VexoLeveler4_AccessParam_Attack;
Accessor<VexoLeveler4Params> VexoLeveler4_AccessParam_Release;
Accessor<VexoLeveler4Params> VexoLeveler4_AccessParam_Q;

/// Also designs the weighting filters for the sample rate.
VALG_STATUS VexoLeveler4_InitParams(VexoLeveler4Params* pParams, uint32_t nArithmetics, uint32_t nSampleRate,
                                    uint32_t nHeadroomBits);
VALG_STATUS VexoLeveler4_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoLeveler4_UpdateAllCoefs(const VexoLeveler4Params* pParams, VexoLeveler4_FixedCoefs_t* pCoefs);
VALG_STATUS VexoLeveler4_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                  CoefID internal_id, VexoLeveler4_FixedCoefs_t* pCoefs);
VALG_STATUS VexoLeveler4_ControlFixed_InitStates(const VexoLeveler4_FixedCoefs_t* pCoefs,
                                                 VexoLeveler4_States_t* pStates);
