// The two-set equalizer: the processor crossfades between set A, bands 0 to 4, and set B, bands 5 to 9.
#pragma once

#include "_VexoEQCommonControl.h"

struct VexoTEQParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float Active = 0.0f; ///< on only at exactly 1
    VexoEQBand Bands[VEXO_EQ_BAND_COUNT] = {};
    float SwitchAB = 0.0f;       ///< from 0, set A, to 1, set B
    float TransitionTime = 5.0f; ///< s, 0..10
};

struct VexoTEQ_FixedCoefs_t
{
    uint32_t bActive;
    Fractional SwitchPosition;
    Fractional TransitionStep; ///< how far the position moves in one sample
    BQ2_FixedCoefs_t Bands[VEXO_EQ_BAND_COUNT];
    integer2 ShiftsA;
    integer2 ShiftsB;
    Fractional ActiveTarget;
    Fractional FadeCoef;
};

struct VexoTEQ_States_t
{
    uint32_t Memory[100];
    Fractional SwitchPosition;
};
static_assert(WORD_COUNT<VexoTEQ_States_t> == 101);

Accessor<VexoTEQParams> VexoTEQ_AccessParam_Active;
Accessor<VexoTEQParams> VexoTEQ_AccessParam_SwitchAB;
Accessor<VexoTEQParams> VexoTEQ_AccessParam_TransitionTime;

/// The caller keeps the band within 0..9.
VALG_STATUS VexoTEQ_AccessBandParam(ParamOp op, VexoTEQParams* pParams, float* pValue, CoefIDSet* coefIDSet,
                                    uint32_t nBandIndex, uint32_t nField);

VALG_STATUS VexoTEQ_InitControl(VexoTEQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS VexoTEQ_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoTEQ_UpdateAllCoefs(const VexoTEQParams* pParams, VexoTEQ_FixedCoefs_t* pCoefs);
VALG_STATUS VexoTEQ_UpdateCoefs(const VexoTEQParams* pParams, VexoTEQ_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS VexoTEQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                             VexoTEQ_FixedCoefs_t* pCoefs);
VALG_STATUS VexoTEQ_ControlFixed_InitStates(const VexoTEQ_FixedCoefs_t* pCoefs, VexoTEQ_States_t* pStates);
