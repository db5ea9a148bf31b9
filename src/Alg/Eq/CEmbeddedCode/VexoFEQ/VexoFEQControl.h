// The fixed-band equalizer. Group 0, bands 0 to 2, is a tone control whose shapes ignore Q; group 1, bands 3 to 9, is
// parametric. Each group has its own switch. There is no smoothing.
#pragma once

#include "VexoPEQControl.h"

inline constexpr int32_t VEXO_FEQ_GROUP_COUNT = 2;

struct VexoFEQBand : VexoEQBand
{
    float ChannelMode = 0.0f;
};

struct VexoFEQParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float GroupActive[VEXO_FEQ_GROUP_COUNT] = {};
    VexoFEQBand Bands[VEXO_EQ_BAND_COUNT] = {{{.Type = VEXO_EQ_LOW_SHELF, .Frequency = 456.0f}},
                                             {{.Type = VEXO_EQ_PEAK, .Frequency = 1500.0f}},
                                             {{.Type = VEXO_EQ_HIGH_SHELF, .Frequency = 1390.0f}}};
};

/// The processor runs it as a parametric equalizer, so VexoPEQ_ControlFixed_InitStates serves it too.
using VexoFEQ_FixedCoefs_t = VexoPEQ_FixedCoefs_t;

/// The index is a group; it is limited to 0..1.
IndexedAccessor<VexoFEQParams> VexoFEQ_AccessParam_GroupActive;

// The caller keeps the band within 0..9.
VALG_STATUS VexoFEQ_AccessParam_BandChannelMode(ParamOp op, VexoFEQParams* pParams, float* pValue, CoefIDSet* coefIDSet,
                                                uint32_t nBandIndex);
VALG_STATUS VexoFEQ_AccessBandParam(ParamOp op, VexoFEQParams* pParams, float* pValue, CoefIDSet* coefIDSet,
                                    uint32_t nBandIndex, uint32_t nField);

VALG_STATUS VexoFEQ_InitControl(VexoFEQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS VexoFEQ_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoFEQ_UpdateAllCoefs(const VexoFEQParams* pParams, VexoFEQ_FixedCoefs_t* pCoefs);
VALG_STATUS VexoFEQ_UpdateCoefs(const VexoFEQParams* pParams, VexoFEQ_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS VexoFEQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                             VexoFEQ_FixedCoefs_t* pCoefs);
