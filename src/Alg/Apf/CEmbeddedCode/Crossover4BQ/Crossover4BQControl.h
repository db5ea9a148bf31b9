// The four-band biquad crossover inside the multiband shaper. Its owner opens its level before it calls an accessor.
#pragma once

#include "ModuleContract.h"

// Must equal the number of models listed in Crossover4BQ_CalcXOver. A smaller count fails to
// compile, but a larger one compiles and leaves the extra models all zero.
inline constexpr int CROSSOVER4BQ_SECTION_COUNT = 11;

struct Crossover4BQParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    uint32_t nSampleRate2 = 0;      ///< the rate of SmoothingCoef2
    float LowMid_Freq = 80.0f;      ///< Hz, 40..250
    float MidPrsnc_Freq = 500.0f;   ///< Hz, 100..6000, and not below LowMid_Freq
    float PrsncHigh_Freq = 4000.0f; ///< Hz, 1000..16000, and not below MidPrsnc_Freq
    float SmoothingEnable = 0.0f;
    float SmoothingTC = DEFAULT_SMOOTHING_TC_MS;
};

// The first member belongs to the cutoff ID and the other three to the smoothing ID, so an update
// of one ID leaves the words of the other as they were.
struct Crossover4BQ_FixedCoefs_t
{
    BQ2_FixedCoefs_t Sections[CROSSOVER4BQ_SECTION_COUNT]; ///< scaled as by BQ_ConvertFixedShift
    uint32_t bSmoothing;
    Fractional SmoothingCoef;
    FractionalVector SmoothingCoef2;
};

struct Crossover4BQ_States_t
{
    uint32_t Memory0[110];
    BQ2_FixedCoefs_t Sections[CROSSOVER4BQ_SECTION_COUNT];
    uint32_t Memory1[56];
};
// The memories take 110 + 56 = 166 words, which leaves 132 for the eleven sections, 12 words each.
static_assert(WORD_COUNT<Crossover4BQ_States_t> == 298);

// Accessor names a function type, so these lines declare functions, not objects. The definitions
// spell the parameters out and must match it.
Accessor<Crossover4BQParams> Crossover4BQ_AccessParam_LowMid_Freq;
Accessor<Crossover4BQParams> Crossover4BQ_AccessParam_MidPrsnc_Freq;
Accessor<Crossover4BQParams> Crossover4BQ_AccessParam_PrsncHigh_Freq;
Accessor<Crossover4BQParams> Crossover4BQ_AccessParam_SmoothingEnable;
Accessor<Crossover4BQParams> Crossover4BQ_AccessParam_SmoothingTC;

VALG_STATUS Crossover4BQ_InitControl(Crossover4BQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS Crossover4BQ_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS Crossover4BQ_UpdateAllCoefs(const Crossover4BQParams* pParams, Crossover4BQ_FixedCoefs_t* pCoefs);
VALG_STATUS Crossover4BQ_UpdateCoefs(const Crossover4BQParams* pParams, Crossover4BQ_FixedCoefs_t* pCoefs,
                                     uint32_t alg_mask, CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS Crossover4BQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                  CoefID internal_id, Crossover4BQ_FixedCoefs_t* pCoefs);
VALG_STATUS Crossover4BQ_ControlFixed_InitStates(const Crossover4BQ_FixedCoefs_t* pCoefs,
                                                 Crossover4BQ_States_t* pStates);
