// The multiband shaper: a four-band crossover and a transient shaper behind one switch.
#pragma once

#include "Crossover4BQControl.h"
#include "ZarvoControl.h"

// Holds values as they were set, without limiting them. The arithmetic and sample rate are also
// handed to both submodules at initialisation, so changing them here alone would leave those
// behind.
struct MultiShaperParams
{
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    // Any nonzero value counts as on.
    float Active = 0.0f;
    Crossover4BQParams Crossover4BQ = {};
    ZarvoParams Zarvo = {};
};

// The first three words belong to one coefficient ID and travel together in an image; each nested
// struct is filled and moved by its own module.
struct MultiShaper_FixedCoefs_t
{
    uint32_t bActive;
    Fractional ActiveTarget;
    Fractional ActiveTc;
    Crossover4BQ_FixedCoefs_t Crossover4BQ;
    Zarvo_FixedCoefs_t Zarvo;
};

// Initialised from finished coefficients, so those have to be computed first.
struct MultiShaper_States_t
{
    Fractional CurrentActive;
    Crossover4BQ_States_t Crossover4BQ;
    Zarvo_States_t Zarvo;
};

// These set both submodules, and read the crossover.
Accessor<MultiShaperParams> MultiShaper_AccessParam_SmoothingEnable;
Accessor<MultiShaperParams> MultiShaper_AccessParam_SmoothingTC;

VALG_STATUS MultiShaper_InitControl(MultiShaperParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate);
VALG_STATUS MultiShaper_SetParameter(MultiShaperParams* pParams, CoefIDSet* pSet, const ParamValue* pParam);
VALG_STATUS MultiShaper_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS MultiShaper_UpdateAllCoefs(const MultiShaperParams* pParams, MultiShaper_FixedCoefs_t* pCoefs);
// Shares the list's index with the submodules, which advance it past the entries they handle.
VALG_STATUS MultiShaper_UpdateCoefs(const MultiShaperParams* pParams, MultiShaper_FixedCoefs_t* pCoefs,
                                    uint32_t ownMask, CoefID ownPrefix, CoefIDList* pCoefIDList);
VALG_STATUS MultiShaper_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                 CoefID internal_id, MultiShaper_FixedCoefs_t* pCoefs);
VALG_STATUS MultiShaper_ControlFixed_InitStates(const MultiShaper_FixedCoefs_t* pCoefs, MultiShaper_States_t* pStates);
