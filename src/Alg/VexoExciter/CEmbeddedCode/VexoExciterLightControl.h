// The exciter: a bank of four bands whose whole design comes from one of eight presets.
#pragma once

#include "ModuleContract.h"
#include "VexoExciterPresets.h"

struct VexoExciterLightParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float Active = 0.0f;
    float Preset = 0.0f;  ///< 0..7
    float DryGain = 0.0f; ///< dB, -60..12, on top of the preset's level
    float WetGain = 0.0f; ///< dB, -60..12, on top of the preset's level
    float SmoothingActive = 0.0f;
    float SmoothingTc = DEFAULT_SMOOTHING_TC_MS;
};

/// A section of the filter bank: every coefficient halved, the feedback negated.
struct VexoExciterLight_Section_t
{
    Fractional b2, b1, b0, a2, a1;
};

/// The words that the processor glides toward.
struct VexoExciterLight_Smoothed_t
{
    using PerBand = Fractional[VEXO_EXCITER_BAND_COUNT];

    Fractional WetCoef;       ///< divided by 8
    FractionalVector DryCoef; ///< divided by 8
    int32_t nPreset;
    VexoExciterLight_Section_t Sections[4 * VEXO_EXCITER_BAND_COUNT];
    PerBand MixGain; ///< divided by 4
    PerBand TcA;
    PerBand TcB;
    PerBand InvLevelAB; ///< divided by 256
    PerBand InvLevelA;  ///< saturated at 1, then divided by 16
    PerBand LevelB;     ///< saturated at 1, then divided by 16
    int32_t BandInt[VEXO_EXCITER_BAND_COUNT];
    PerBand BandGain; ///< divided by 16
    Fractional OutTcA;
    Fractional OutTcB;
    Fractional RefLevel;   ///< halved
    Fractional UpperLevel; ///< halved
    BQ_FixedCoefs_t OutLowpass;
    APF_FixedCoefs_t Allpass;
    BQ2_FixedCoefs_t EdgeAllpass[VEXO_EXCITER_BAND_COUNT];
};
static_assert(WORD_COUNT<VexoExciterLight_Smoothed_t> == 177);

struct VexoExciterLight_FixedCoefs_t
{
    uint32_t bActive;
    VexoExciterLight_Smoothed_t SmoothTarget;
    Fractional ActiveTarget;
    Fractional ActiveTc;
    uint32_t bSmoothing;
    Fractional SmoothingCoef;
    Fractional SmoothingCoefShort; ///< of a time constant of at most 30 ms
};

struct VexoExciterLight_States_t
{
    VexoExciterLight_Smoothed_t SmoothCurrent;
    uint32_t Memory[188];
    Fractional CurrentActive;
};
static_assert(WORD_COUNT<VexoExciterLight_States_t> == 366);

VALG_STATUS VexoExciterLight_InitControl(VexoExciterLightParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS VexoExciterLight_SetParameter(VexoExciterLightParams* pParams, CoefIDSet* pSet, const ParamValue* pParam);
VALG_STATUS VexoExciterLight_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoExciterLight_UpdateAllCoefs(const VexoExciterLightParams* pParams,
                                            VexoExciterLight_FixedCoefs_t* pCoefs);
VALG_STATUS VexoExciterLight_UpdateCoefs(const VexoExciterLightParams* pParams, VexoExciterLight_FixedCoefs_t* pCoefs,
                                         uint32_t alg_mask, CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS VexoExciterLight_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                      CoefID internal_id, VexoExciterLight_FixedCoefs_t* pCoefs);
VALG_STATUS VexoExciterLight_ControlFixed_InitStates(const VexoExciterLight_FixedCoefs_t* pCoefs,
                                                     VexoExciterLight_States_t* pStates);
