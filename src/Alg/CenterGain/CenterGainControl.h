// The center detector. Its settings are fixed at initialisation: it has no parameter IDs and is never listed.
#pragma once

#include "ModuleContract.h"

struct CenterGainParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    uint32_t nShift = 0; ///< bits by which the threshold is scaled down
    float fThresholdDb = -30.0f;
};

struct CenterGain_FixedCoefs_t
{
    FractionalVector FastCoef;   ///< 0.6 ms
    FractionalVector MediumCoef; ///< 10 ms
    Fractional ThresholdGain;
    uint32_t nReserved;  ///< always 0
    Fractional SlowCoef; ///< 200 ms
};
static_assert(WORD_COUNT<CenterGain_FixedCoefs_t> == 7);

/// The detector has no start values.
struct CenterGain_States_t
{
};

/// Also computes the coefficients.
VALG_STATUS CenterGain_InitControl(CenterGainParams* pParams, CenterGain_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                   uint32_t nSampleRate, uint32_t nShift);

/// Adds the module's one ID to the set and, if asked to, computes it.
VALG_STATUS CenterGain_UpdateInternal(const CenterGainParams* pParams, CenterGain_FixedCoefs_t* pCoefs, CoefIDSet* pSet,
                                      bool bCompute);

VALG_STATUS CenterGain_UpdateCoefs(const CenterGainParams* pParams, CenterGain_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS CenterGain_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, CenterGain_FixedCoefs_t* pCoefs);
VALG_STATUS CenterGain_ControlFixed_InitStates(const CenterGain_FixedCoefs_t* pCoefs, CenterGain_States_t* pStates);
