// The four-band allpass crossover of the stereo path. A host sets only its smoothing: the chain takes the sub points
// from the bass enhancer and the other two from the widener.
#pragma once

#include "ModuleContract.h"

// Each default lies inside the range its limiter below allows: 80 Hz in 20..650, 400 Hz in
// 100..1000 and 4000 Hz in 1000..15000. Limiting a default therefore leaves it unchanged; keep
// that true when either side is edited.
inline constexpr double CROSSOVER4_DEFAULT_SUBLOW_FREQ = 80.0;
inline constexpr double CROSSOVER4_DEFAULT_LOWMID_FREQ = 400.0;
inline constexpr int32_t CROSSOVER4_DEFAULT_LOWMID_BILINEAR = 0;
inline constexpr double CROSSOVER4_DEFAULT_LOWMID_Q = 1.0;
inline constexpr double CROSSOVER4_DEFAULT_MIDHIGH_FREQ = 4000.0;
inline constexpr int32_t CROSSOVER4_DEFAULT_MIDHIGH_BILINEAR = 0;
inline constexpr double CROSSOVER4_DEFAULT_MIDHIGH_Q = 1.0;

// The ranges of the three points, in Hz.
constexpr double Crossover4_LimitSubLow(double frequency)
{
    // This range overlaps that of the low-mid point, so limiting alone does not order the two: 650
    // Hz here and 100 Hz there both pass.
    return Limit(frequency, 20.0, 650.0);
}

constexpr double Crossover4_LimitLowMid(double frequency)
{
    return Limit(frequency, 100.0, 1000.0);
}

constexpr double Crossover4_LimitMidHigh(double frequency)
{
    // The lower bound equals the upper bound of the low-mid point, so once limited those two can
    // meet at 1000 Hz but cannot cross.
    return Limit(frequency, 1000.0, 15000.0);
}

/// The frequencies are stored already limited.
struct Crossover4Params
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    float SmoothActive = 0.0f;
    float SmoothTc = DEFAULT_SMOOTHING_TC_MS;
    uint32_t SplitSubActive = 0;
    // The zeros are not usable points: 0 Hz lies below all three ranges above, so a limited
    // frequency has to be stored here before coefficients are designed.
    double SubLow_Freq = 0.0;
    double SubLow_FreqRight = 0.0;
    double LowMid_Freq = 0.0;
    uint32_t LowMid_Bilinear = 0;
    double LowMid_Q = 0.0;
    double MidHigh_Freq = 0.0;
    uint32_t MidHigh_Bilinear = 0;
    double MidHigh_Q = 0.0;
};

// The coefficients and the states both hold this struct, so the order of its members fixes the
// word layout in both.
struct Crossover4_Sections_t
{
    APF_FixedCoefs_t LowMid;
    APF_FixedCoefs_t SubLow;
    APF_FixedCoefs_t SubLowRight;
    APF_FixedCoefs_t MidHigh;
};

struct Crossover4_FixedCoefs_t
{
    Crossover4_Sections_t Sections;
    uint32_t SplitSubActive;
    uint32_t bSmoothActive;
    Fractional SmoothCoef;
};

struct Crossover4_States_t
{
    uint32_t Memory0[64];
    Crossover4_Sections_t Sections;
    uint32_t Memory1[12];
};
// The two memories take 64 and 12 words, which leaves 12 for the four sections, 3 words each. A
// change of size stops the build here until the count is brought into line.
static_assert(WORD_COUNT<Crossover4_States_t> == 88);

Accessor<Crossover4Params> Crossover4_AccessParam_SmoothActive;
Accessor<Crossover4Params> Crossover4_AccessParam_SmoothTc;

// The setters take the new value directly, with no ParamOp, so they can store a point but not read
// one back.
VALG_STATUS Crossover4_SetSubLow_Freq(Crossover4Params* pParams, CoefIDSet* pSet, double frequency);
VALG_STATUS Crossover4_SetSubLow_FreqRight(Crossover4Params* pParams, CoefIDSet* pSet, double frequency);
VALG_STATUS Crossover4_SetSplitSubActive(Crossover4Params* pParams, CoefIDSet* pSet, uint32_t bActive);
VALG_STATUS Crossover4_SetSubLow_Default(Crossover4Params* pParams, CoefIDSet* pSet);

VALG_STATUS Crossover4_SetLowMid_Freq(Crossover4Params* pParams, CoefIDSet* pSet, double frequency);
VALG_STATUS Crossover4_SetLowMid_Bilinear(Crossover4Params* pParams, CoefIDSet* pSet, int32_t bBilinear);
VALG_STATUS Crossover4_SetLowMid_Q(Crossover4Params* pParams, CoefIDSet* pSet, double q);
VALG_STATUS Crossover4_SetLowMid_Default(Crossover4Params* pParams, CoefIDSet* pSet);

VALG_STATUS Crossover4_SetMidHigh_Freq(Crossover4Params* pParams, CoefIDSet* pSet, double frequency);
VALG_STATUS Crossover4_SetMidHigh_Bilinear(Crossover4Params* pParams, CoefIDSet* pSet, int32_t bBilinear);
VALG_STATUS Crossover4_SetMidHigh_Q(Crossover4Params* pParams, CoefIDSet* pSet, double q);
VALG_STATUS Crossover4_SetMidHigh_Default(Crossover4Params* pParams, CoefIDSet* pSet);

/// The section of a point whose bilinear flag is set.
APF_ModelCoefs_t Crossover4_DesignBilinear(double frequency, double q, double sampleRate);

VALG_STATUS Crossover4_InitControl(Crossover4Params* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS Crossover4_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS Crossover4_UpdateAllCoefs(const Crossover4Params* pParams, Crossover4_FixedCoefs_t* pCoefs);
VALG_STATUS Crossover4_UpdateCoefs(const Crossover4Params* pParams, Crossover4_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList);
VALG_STATUS Crossover4_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, Crossover4_FixedCoefs_t* pCoefs);
VALG_STATUS Crossover4_ControlFixed_InitStates(const Crossover4_FixedCoefs_t* pCoefs, Crossover4_States_t* pStates);
