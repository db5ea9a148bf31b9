// The surround stage: the volume module, and the weights with which the channels are mixed for its level detector.
//
// Unlike the other modules it recomputes its words as soon as a parameter is set; the update pass steps over its IDs.
#pragma once

#include "VexoVolumeSC6Meters.h"

enum VVSurroundWeight
{
    VVSURROUND_WEIGHT_FRONT,
    VVSURROUND_WEIGHT_SINGLE_1, ///< the third of six or eight outputs
    VVSURROUND_WEIGHT_SINGLE_2, ///< the fourth of six or eight outputs, the third of three
    VVSURROUND_WEIGHT_REAR,
    VVSURROUND_WEIGHT_COUNT,
};

struct VVSurroundParams
{
    double Weights[VVSURROUND_WEIGHT_COUNT];
    VexoVolumeSC6Params Volume;
};

struct VVSurround_FixedCoefs_t
{
    uint32_t nOutChannels;
    uint32_t nModeHead; ///< always 0
    uint32_t bFlag;
    Fractional MixGains[8]; ///< by output channel; they add up to 1
    Fractional ModeGains[4];
    uint32_t nModeTail; ///< always 0
    uint32_t nBlockMask;
    VexoVolumeSC6_FixedCoefs_t Volume;
};
static_assert(WORD_COUNT<VVSurround_FixedCoefs_t> == 94);

using VVSurround_States_t = VexoVolumeSC6_States_t;

/// Sets the defaults and computes everything. An output count other than 2, 3, 4, 6 or 8 leaves the mix gains at 0.
VALG_STATUS VVSurround_Coefficients_Init(VVSurroundParams* pParams, VVSurround_FixedCoefs_t* pCoefs, double sampleRate,
                                         uint32_t nOutChannels);
VALG_STATUS VVSurround_SetParameter(VVSurroundParams* pParams, VVSurround_FixedCoefs_t* pCoefs, CoefIDSet* pSet,
                                    uint32_t id, double value);
VALG_STATUS VVSurround_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VVSurround_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                   VVSurround_FixedCoefs_t* pCoefs);
VALG_STATUS VVSurround_ControlFixed_InitStates(const VVSurround_FixedCoefs_t* pCoefs, VVSurround_States_t* pStates);

/// The stage has one volume module, instance 0; any other reads 0.
float VVSurround_GetMeter(const VVSurroundParams* pParams, const VexoVolumeSC6_FixedMeters_t* pMeters,
                          uint32_t nInstance, uint32_t nMeterID);
