// The noise gate at the chain's input. Only its threshold can be set.
#pragma once

#include "ModuleContract.h"

struct NoiseGateParams
{
    float fRawThreshold = 0.0f; ///< as last set
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float fTimeConstant1 = 100.0f; ///< ms
    float fTimeConstant2 = 1.0f;   ///< ms
    float fTimeConstant3 = 100.0f; ///< ms
    float fThresholdDb = -90.0f;   ///< -180..0
    float fFloorDb = -180.0f;
};

struct NoiseGate_FixedCoefs_t
{
    Fractional TimeCoefs[3];
    Fractional Threshold;
    Fractional Floor;
};
// The three time coefficients, the threshold and the floor make 3 + 1 + 1 = 5 words. The build
// stops here if a field is added, dropped or widened.
static_assert(WORD_COUNT<NoiseGate_FixedCoefs_t> == 5);

struct NoiseGate_States_t
{
    Fractional Level;
    uint32_t Memory0[1];
    Fractional Gain;
    uint32_t Memory1[1];
};
// The Memory arrays count towards the 4 words and fix the offsets: Level is word 0 and Gain is
// word 2. Without Memory0, Gain would move to word 1.
static_assert(WORD_COUNT<NoiseGate_States_t> == 4);

// Accessor is a function type, so this line declares a function and not a variable, as the other
// accessor aliases do.
Accessor<NoiseGateParams> NoiseGate_AccessParam_Threshold;

VALG_STATUS NoiseGate_InitControl(NoiseGateParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS NoiseGate_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS NoiseGate_UpdateAllCoefs(const NoiseGateParams* pParams, NoiseGate_FixedCoefs_t* pCoefs);
VALG_STATUS NoiseGate_UpdateCoefs(const NoiseGateParams* pParams, NoiseGate_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                  CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS NoiseGate_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                               NoiseGate_FixedCoefs_t* pCoefs);
VALG_STATUS NoiseGate_ControlFixed_InitStates(const NoiseGate_FixedCoefs_t* pCoefs, NoiseGate_States_t* pStates);
