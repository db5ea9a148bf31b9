// The crossover and tilt equalizer: four bands of two stages, each a lowpass, a highpass or a tilt around a pivot.
#pragma once

#include "_VexoEQCommonControl.h"

inline constexpr uint32_t VEXO_XEQ_BAND_COUNT = 4;

enum VexoXEQBandType : int32_t
{
    VEXO_XEQ_BUTTERWORTH_LOWPASS = 0,
    VEXO_XEQ_LINKWITZ_RILEY_LOWPASS = 1,
    VEXO_XEQ_BUTTERWORTH_HIGHPASS = 2,
    VEXO_XEQ_LINKWITZ_RILEY_HIGHPASS = 3,
    VEXO_XEQ_TILT = 4,
};

struct VexoXEQBand
{
    float BandActive = 0.0f;
    float BandFrequency = 1000.0f; ///< Hz, from 20 (40 at rates above 48 kHz) to 0.49 of the sample rate
    float BandType = 0.0f;         ///< a VexoXEQBandType
    float BandSlope = 0.0f;        ///< 0..3, the order minus 1
    float TiltBandGain = 0.0f;     ///< dB, -18..18
    float TiltBandQ = 0.71f;       ///< 0.3..1
    float BandChannelMode = 0.0f;
};

struct VexoXEQParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float Active = 0.0f;
    VexoXEQBand Bands[VEXO_XEQ_BAND_COUNT] = {};
    float SmoothingEnable = 1.0f;
    float SmoothingTC = DEFAULT_SMOOTHING_TC_MS;
};

struct VexoXEQ_FixedCoefs_t
{
    struct Band
    {
        BQ2_FixedCoefs_t Stage1;
        BQ2_FixedCoefs_t Stage2;
        integer2 Shifts; ///< of the two stages together
        uint32_t bTilt;
    };

    uint32_t bActive;
    Band Bands[VEXO_XEQ_BAND_COUNT];
    uint32_t bSmoothing;
    Fractional SmoothingCoef;
    BQ_FixedCoefs_t NeutralBiquad;
    Fractional ActiveTarget;
    Fractional FadeCoef;
};

struct VexoXEQ_States_t
{
    uint32_t Memory0[80];
    Fractional ActiveGain0;
    uint32_t Memory1[1];
    Fractional ActiveGain1;
    uint32_t Memory2[5];
    BQ2_FixedCoefs_t Stages[VEXO_XEQ_BAND_COUNT][2];
};
static_assert(WORD_COUNT<VexoXEQ_States_t> == 184);

Accessor<VexoXEQParams> VexoXEQ_AccessParam_Active;
Accessor<VexoXEQParams> VexoXEQ_AccessParam_SmoothingEnable;
Accessor<VexoXEQParams> VexoXEQ_AccessParam_SmoothingTC;

/// The caller keeps the band within 0..3. A value that the band's current type does not use is stored but adds no ID.
using VexoXEQ_BandAccessor = VALG_STATUS(ParamOp op, VexoXEQParams* pParams, uint32_t nBandIndex, float* pValue,
                                         CoefIDSet* coefIDSet);
VexoXEQ_BandAccessor VexoXEQ_AccessParam_BandActive;
VexoXEQ_BandAccessor VexoXEQ_AccessParam_BandFrequency;
VexoXEQ_BandAccessor VexoXEQ_AccessParam_BandType;
VexoXEQ_BandAccessor VexoXEQ_AccessParam_BandSlope;
VexoXEQ_BandAccessor VexoXEQ_AccessParam_TiltBandGain;
VexoXEQ_BandAccessor VexoXEQ_AccessParam_TiltBandQ;
VexoXEQ_BandAccessor VexoXEQ_AccessParam_BandChannelMode;

VALG_STATUS VexoXEQ_InitControl(VexoXEQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS VexoXEQ_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoXEQ_UpdateAllCoefs(const VexoXEQParams* pParams, VexoXEQ_FixedCoefs_t* pCoefs);
VALG_STATUS VexoXEQ_UpdateCoefs(const VexoXEQParams* pParams, VexoXEQ_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS VexoXEQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                             VexoXEQ_FixedCoefs_t* pCoefs);
VALG_STATUS VexoXEQ_ControlFixed_InitStates(const VexoXEQ_FixedCoefs_t* pCoefs, VexoXEQ_States_t* pStates);
