// The ten-band parametric equalizer. Its three flags are on only at exactly 1.
#pragma once

#include "_VexoEQCommonControl.h"

// Holds the parameters, fixed-point words and processor states of a stereo equalizer, with the
// functions that lead from one to the next. The accessors take one value and a set of coefficient
// IDs, the update functions take the parameters and the words to fill, and the image function
// addresses those words by ID. The initial states take the coefficients as input, so these have to
// be filled first.
struct VexoPEQParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float Active = 0.0f;
    VexoEQBand Bands[VEXO_EQ_BAND_COUNT][2] = {}; ///< by band, then by channel
    float DiscreteMode = 0.0f;                    ///< off: the first channel's bands serve both channels
    float SmoothingEnable = 1.0f;
    float SmoothingTC = DEFAULT_SMOOTHING_TC_MS;
};

struct VexoPEQ_FixedCoefs_t
{
    uint32_t bActive;
    uint32_t bDiscreteMode;
    uint32_t bSmoothing;
    Fractional SmoothingCoef;
    BQ_FixedCoefs_t NeutralBiquad;
    BQ2_FixedCoefs_t Bands[VEXO_EQ_BAND_COUNT];
    integer2 TotalShifts;
    // Has the form that VexoEQ_FillPool fills: with bands 2 and 5 active it writes 2 and 5 at the
    // head and answers 2, so entries past the count mean nothing.
    uint32_t ActiveBandsPool[VEXO_EQ_BAND_COUNT];
    uint32_t nActiveBands;
    Fractional ActiveTarget;
    Fractional FadeCoef;
};

struct VexoPEQ_States_t
{
    uint32_t Memory0[101];
    BQ2_FixedCoefs_t Bands[VEXO_EQ_BAND_COUNT];
    uint32_t Memory1[100];
    Fractional CurrentActive;
};
// Pins the layout in words: 101 + 10 * 12 + 100 + 1 = 322, at 12 words for a BQ2_FixedCoefs_t. A
// change of the total stops the build.
static_assert(WORD_COUNT<VexoPEQ_States_t> == 322);

Accessor<VexoPEQParams> VexoPEQ_AccessParam_Active;
Accessor<VexoPEQParams> VexoPEQ_AccessParam_DiscreteMode;
Accessor<VexoPEQParams> VexoPEQ_AccessParam_SmoothingEnable;
Accessor<VexoPEQParams> VexoPEQ_AccessParam_SmoothingTC;

/// The caller keeps the band within 0..9 and the channel within 0..1.
VALG_STATUS VexoPEQ_AccessBandParam(ParamOp op, VexoPEQParams* pParams, float* pValue, CoefIDSet* coefIDSet,
                                    uint32_t nBandIndex, uint32_t nField, uint32_t nChannel);

VALG_STATUS VexoPEQ_InitControl(VexoPEQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS VexoPEQ_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoPEQ_UpdateAllCoefs(const VexoPEQParams* pParams, VexoPEQ_FixedCoefs_t* pCoefs);
VALG_STATUS VexoPEQ_UpdateCoefs(const VexoPEQParams* pParams, VexoPEQ_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS VexoPEQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                             VexoPEQ_FixedCoefs_t* pCoefs);
VALG_STATUS VexoPEQ_ControlFixed_InitStates(const VexoPEQ_FixedCoefs_t* pCoefs, VexoPEQ_States_t* pStates);
