// The dialog enhancer: weights the center and the side of the stereo signal and pans the center.
#pragma once

#include "ModuleContract.h"

// Values in the caller's units. VexoDialog_UpdateInternal is where they become words.
struct VexoDialogParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float Active = 0.0f;          ///< on only at exactly 1
    float CenterGain = 50.0f;     ///< percent
    float SideGain = 50.0f;       ///< percent
    float CenterPan = 0.0f;       ///< -100..100
    float SmoothingEnable = 0.0f; ///< on only at exactly 1
    float SmoothingTc = DEFAULT_SMOOTHING_TC_MS;
};

// The words for the processor. Each belongs to one coefficient ID and is refreshed only when that
// ID is updated.
struct VexoDialog_FixedCoefs_t
{
    uint32_t bActive;
    Fractional CenterGain;
    Fractional SideGain;
    FractionalVector PanGains; ///< halved
    // Computed together with SmoothingCoef under one ID.
    uint32_t bSmoothing;
    Fractional SmoothingCoef;
    Fractional ActiveTarget; ///< the Active parameter itself
    Fractional FadeCoef;
};
// Seven single words and a vector of two make nine, so padding or a new field stops the build.
static_assert(WORD_COUNT<VexoDialog_FixedCoefs_t> == 9);

// Filled by position in VexoDialog_ControlFixed_InitStates, so reordering the fields would swap
// the gains without any error from the compiler.
struct VexoDialog_States_t
{
    Fractional CenterGain;
    Fractional SideGain;
    FractionalVector PanGains;
};
static_assert(WORD_COUNT<VexoDialog_States_t> == 4);

Accessor<VexoDialogParams> VexoDialog_AccessParam_Active;

VALG_STATUS VexoDialog_InitControl(VexoDialogParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
// Returns VALG_STATUS_NOT_HANDLED for a parameter ID that is not one of the six dialog ones.
VALG_STATUS VexoDialog_SetParameter(VexoDialogParams* pParams, CoefIDSet* pSet, const ParamValue* pParam);
VALG_STATUS VexoDialog_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoDialog_UpdateAllCoefs(const VexoDialogParams* pParams, VexoDialog_FixedCoefs_t* pCoefs);
VALG_STATUS VexoDialog_UpdateCoefs(const VexoDialogParams* pParams, VexoDialog_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS VexoDialog_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, VexoDialog_FixedCoefs_t* pCoefs);
// Expects words that have already been updated.
VALG_STATUS VexoDialog_ControlFixed_InitStates(const VexoDialog_FixedCoefs_t* pCoefs, VexoDialog_States_t* pStates);
