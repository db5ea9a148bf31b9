// The transient shaper inside the multiband shaper, on the four bands of its crossover.
#pragma once

#include "ModuleContract.h"

// The enumerators index the Band arrays of the parameters, the coefficients and the states alike,
// so one band number picks matching entries in all three structs.
enum ZarvoBand : uint32_t
{
    ZARVO_BAND_LOW,
    ZARVO_BAND_MID,
    ZARVO_BAND_PRSC,
    ZARVO_BAND_HIGH,
    // Stays last, since it sizes those arrays; a band added before it enlarges every struct that
    // holds one.
    ZARVO_BAND_COUNT,
};

struct ZarvoBandParams
{
    float Active = 1.0f;
    float ChannelMode = 0.0f;
    float Sensitivity = 0.0f; ///< dB, -10..10, around a threshold of -15 dB
    float Range = 0.0f;       ///< dB, -24..18
};

// Switches are floats here because the accessors pass every value through a float pointer; the
// coefficients hold them as integer words.
struct ZarvoParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    uint32_t nSampleRate2 = 0; ///< the rate of every time constant
    float Active = 0.0f;
    float ExpanderMode = 0.0f;
    float SmoothingEnable = 0.0f;
    float SmoothingTC = DEFAULT_SMOOTHING_TC_MS;
    float Duration = 4.98f; ///< ms, 0.01..500
    float Release = 10.02f; ///< ms, 0.5..500
    float Attack = 0.5f;    ///< ms, 0..50
    ZarvoBandParams Band[ZARVO_BAND_COUNT] = {};
};

struct ZarvoBand_FixedCoefs_t
{
    uint32_t bActive;
    Fractional Threshold;
    // Wet and Dry share the divisor 8 so that they can be summed. A Range of 0 dB gives 0.125 and
    // 0; 18 dB gives a gain of about 7.94, so Wet is about 0.993 and Dry about -0.868, still
    // inside the fractional range.
    FractionalVector Wet; ///< the range's gain, divided by 8
    FractionalVector Dry; ///< 1 minus that gain, divided by 8
};

struct Zarvo_FixedCoefs_t
{
    uint32_t bActive;
    uint32_t bExpanderMode;
    Fractional Coef50ms;
    Fractional DurationCoef;
    Fractional ReleaseCoef;
    Fractional AttackCoef;
    uint32_t bSmoothing;
    FractionalVector SmoothingCoef;
    ZarvoBand_FixedCoefs_t Band[ZARVO_BAND_COUNT];
    int32_t LevelFloor;
};

struct ZarvoBand_States_t
{
    uint32_t Memory0[1];
    FractionalVector Wet;
    FractionalVector Dry;
    uint32_t Memory1[4];
    int32_t Level;
    uint32_t Memory2[1];
    Fractional Gain;
};
// The Memory arrays count towards the 12 words, so adding, removing or resizing a field stops the
// build until the number is changed too.
static_assert(WORD_COUNT<ZarvoBand_States_t> == 12);

struct Zarvo_States_t
{
    ZarvoBand_States_t Band[ZARVO_BAND_COUNT];
};

Accessor<ZarvoParams> Zarvo_AccessParam_Active;
Accessor<ZarvoParams> Zarvo_AccessParam_ExpanderMode;
Accessor<ZarvoParams> Zarvo_AccessParam_SmoothingEnable;
Accessor<ZarvoParams> Zarvo_AccessParam_SmoothingTC;
Accessor<ZarvoParams> Zarvo_AccessParam_Duration;
Accessor<ZarvoParams> Zarvo_AccessParam_Release;
Accessor<ZarvoParams> Zarvo_AccessParam_Attack;

/// Fails for a band of ZARVO_BAND_COUNT or more.
using Zarvo_BandAccessor = VALG_STATUS(ParamOp op, ZarvoParams* pParams, uint32_t nBand, float* pValue,
                                       CoefIDSet* pSet);
Zarvo_BandAccessor Zarvo_AccessParam_Band_Active;
Zarvo_BandAccessor Zarvo_AccessParam_Band_Sensitivity;
Zarvo_BandAccessor Zarvo_AccessParam_Band_Range;
Zarvo_BandAccessor Zarvo_AccessParam_Band_ChannelMode;

// Receives no coefficients, so they have to be computed afterwards with Zarvo_UpdateAllCoefs.
VALG_STATUS Zarvo_InitControl(ZarvoParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS Zarvo_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS Zarvo_UpdateAllCoefs(const ZarvoParams* pParams, Zarvo_FixedCoefs_t* pCoefs);
VALG_STATUS Zarvo_UpdateCoefs(const ZarvoParams* pParams, Zarvo_FixedCoefs_t* pCoefs, uint32_t ownMask,
                              CoefID ownPrefix, CoefIDList* pCoefIDList);
VALG_STATUS Zarvo_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                           Zarvo_FixedCoefs_t* pCoefs);
// Takes the coefficients as input, so they must be computed first.
VALG_STATUS Zarvo_ControlFixed_InitStates(const Zarvo_FixedCoefs_t* pCoefs, Zarvo_States_t* pStates);
