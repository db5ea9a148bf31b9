/*
 * Stores parameter changes for the multiband shaper and turns them into fixed-point coefficients.
 * A change enters through MultiShaper_SetParameter, which picks an accessor; the accessor stores
 * the value and adds a coefficient ID to the CoefIDSet, either the shaper's own or, through the
 * forwarding helpers, one of the crossover's or of Zarvo's. MultiShaper_UpdateCoefs then walks a
 * list of such IDs and recomputes just the words behind them, while MultiShaper_UpdateAllCoefs
 * fills the struct without a list. MultiShaper_InitControl has to run first, since the arithmetic
 * and sample rate it stores steer these calculations.
 */
#include "MultiShaperControl.h"

#include "MultiShaperCoefIDs.h"

// The first argument must be spelled like the struct member, because the macro puts it straight
// after the arrow.
#define MULTISHAPER_SUBMODULE_COEFS(submodule, pCoefs) (&(pCoefs)->submodule)

namespace
{
// A reference to the shared descriptor, so that IDs are built here with the same field widths that
// the image code uses to split them.
constexpr const ModuleDescriptor& ModuleSelf = MULTISHAPER_DESCRIPTOR;

// Runs an accessor of the crossover under the crossover's submodule ID, so that what it adds to
// pSet can't be mistaken for an ID of the shaper itself. The accessor comes as a deferred call
// because it has to run inside that scope, not before it.
template <class Call>
VALG_STATUS ForwardToCrossover(CoefIDSet* pSet, const Call& access)
{
    return CallInSubmodule(&ModuleSelf, pSet, MULTISHAPER_COEF_ID_SUBMOD_CROSSOVER4BQ, 0, access);
}

// The same for Zarvo, whose descriptor divides the six internal bits once more, into three for a
// submodule and three for an ID.
template <class Call>
VALG_STATUS ForwardToZarvo(CoefIDSet* pSet, const Call& access)
{
    return CallInSubmodule(&ModuleSelf, pSet, MULTISHAPER_COEF_ID_SUBMOD_ZARVO, 0, access);
}

VALG_STATUS MultiShaper_AccessParam_Active(ParamOp op, MultiShaperParams* pParams, float* fValue, CoefIDSet* pSet)
{
    // When AccessParam returns false, the call ends with OK and adds no ID, so no coefficient is
    // recomputed on its account.
    if (!AccessParam(op, pParams->Active, fValue))
        return VALG_STATUS_OK;
    // One ID stands for the three words that go with the switch, so the flag, its target and its
    // time coefficient are refreshed together.
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, MULTISHAPER_COEF_ID_ALL));
    return CallInSubmodule(&ModuleSelf, pSet, MULTISHAPER_COEF_ID_SUBMOD_SELF, 0, add);
}

// The three cutoffs are the borders between the four bands: low maps to LowMid, mid to MidPrsnc
// and high to PrsncHigh.
VALG_STATUS MultiShaper_AccessParam_CutoffLow(ParamOp op, MultiShaperParams* pParams, float* fValue, CoefIDSet* pSet)
{
    const auto access = CE_DEFERRED(Crossover4BQ_AccessParam_LowMid_Freq(op, &pParams->Crossover4BQ, fValue, pSet));
    return ForwardToCrossover(pSet, access);
}

VALG_STATUS MultiShaper_AccessParam_CutoffMid(ParamOp op, MultiShaperParams* pParams, float* fValue, CoefIDSet* pSet)
{
    const auto access = CE_DEFERRED(Crossover4BQ_AccessParam_MidPrsnc_Freq(op, &pParams->Crossover4BQ, fValue, pSet));
    return ForwardToCrossover(pSet, access);
}

VALG_STATUS MultiShaper_AccessParam_CutoffHigh(ParamOp op, MultiShaperParams* pParams, float* fValue, CoefIDSet* pSet)
{
    const auto access = CE_DEFERRED(Crossover4BQ_AccessParam_PrsncHigh_Freq(op, &pParams->Crossover4BQ, fValue, pSet));
    return ForwardToCrossover(pSet, access);
}

// This and the Zarvo accessors below just forward. The value is stored, and the ID chosen, in
// Zarvo's own accessors, where several parameters can share one ID.
VALG_STATUS MultiShaper_AccessParam_Zarvo_Active(ParamOp op, MultiShaperParams* pParams, float* fValue, CoefIDSet* pSet)
{
    return ForwardToZarvo(pSet, CE_DEFERRED(Zarvo_AccessParam_Active(op, &pParams->Zarvo, fValue, pSet)));
}

VALG_STATUS MultiShaper_AccessParam_Zarvo_ExpanderMode(ParamOp op, MultiShaperParams* pParams, float* fValue,
                                                       CoefIDSet* pSet)
{
    return ForwardToZarvo(pSet, CE_DEFERRED(Zarvo_AccessParam_ExpanderMode(op, &pParams->Zarvo, fValue, pSet)));
}

VALG_STATUS MultiShaper_AccessParam_Zarvo_Duration(ParamOp op, MultiShaperParams* pParams, float* fValue,
                                                   CoefIDSet* pSet)
{
    return ForwardToZarvo(pSet, CE_DEFERRED(Zarvo_AccessParam_Duration(op, &pParams->Zarvo, fValue, pSet)));
}

VALG_STATUS MultiShaper_AccessParam_Zarvo_Release(ParamOp op, MultiShaperParams* pParams, float* fValue,
                                                  CoefIDSet* pSet)
{
    return ForwardToZarvo(pSet, CE_DEFERRED(Zarvo_AccessParam_Release(op, &pParams->Zarvo, fValue, pSet)));
}

VALG_STATUS MultiShaper_AccessParam_Zarvo_Attack(ParamOp op, MultiShaperParams* pParams, float* fValue, CoefIDSet* pSet)
{
    return ForwardToZarvo(pSet, CE_DEFERRED(Zarvo_AccessParam_Attack(op, &pParams->Zarvo, fValue, pSet)));
}

// nBand is passed on unchecked; Zarvo answers an index of ZARVO_BAND_COUNT or above with
// VALG_STATUS_ERROR before it touches a band.
VALG_STATUS MultiShaper_AccessParam_Zarvo_Band_Active(ParamOp op, MultiShaperParams* pParams, uint32_t nBand,
                                                      float* fValue, CoefIDSet* pSet)
{
    const auto access = CE_DEFERRED(Zarvo_AccessParam_Band_Active(op, &pParams->Zarvo, nBand, fValue, pSet));
    return ForwardToZarvo(pSet, access);
}

VALG_STATUS MultiShaper_AccessParam_Zarvo_Band_Sensitivity(ParamOp op, MultiShaperParams* pParams, uint32_t nBand,
                                                           float* fValue, CoefIDSet* pSet)
{
    const auto access = CE_DEFERRED(Zarvo_AccessParam_Band_Sensitivity(op, &pParams->Zarvo, nBand, fValue, pSet));
    return ForwardToZarvo(pSet, access);
}

VALG_STATUS MultiShaper_AccessParam_Zarvo_Band_Range(ParamOp op, MultiShaperParams* pParams, uint32_t nBand,
                                                     float* fValue, CoefIDSet* pSet)
{
    const auto access = CE_DEFERRED(Zarvo_AccessParam_Band_Range(op, &pParams->Zarvo, nBand, fValue, pSet));
    return ForwardToZarvo(pSet, access);
}

VALG_STATUS MultiShaper_AccessParam_Zarvo_Band_ChannelMode(ParamOp op, MultiShaperParams* pParams, uint32_t nBand,
                                                           float* fValue, CoefIDSet* pSet)
{
    const auto access = CE_DEFERRED(Zarvo_AccessParam_Band_ChannelMode(op, &pParams->Zarvo, nBand, fValue, pSet));
    return ForwardToZarvo(pSet, access);
}

VALG_STATUS MultiShaper_Internal_UpdateCoefs(const MultiShaperParams* pParams, MultiShaper_FixedCoefs_t* pCoefs,
                                             CoefID coefID)
{
    // The ID is checked for either kind of arithmetic, so a wrong one fails even where no
    // coefficient would be written.
    CE_RETURN_IF_FAILED(CheckOwnCoefID(&ModuleSelf, coefID));
    // With other arithmetic pCoefs stays as it was and the result is still OK.
    if (IsFixedPoint(pParams->nArithmetics))
    {
        pCoefs->bActive = IsNonzero(pParams->Active);
        // Built from the flag set on the line above, so the order of the two matters.
        pCoefs->ActiveTarget = ActiveTargetWord(pCoefs->bActive);
        pCoefs->ActiveTc = OnePoleWord(SLOW_FADE_TIME_MS, pParams->nSampleRate);
    }
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS MultiShaper_AccessParam_SmoothingEnable(ParamOp op, MultiShaperParams* pParams, float* fValue,
                                                    CoefIDSet* pSet)
{
    const auto inCrossover =
        CE_DEFERRED(Crossover4BQ_AccessParam_SmoothingEnable(op, &pParams->Crossover4BQ, fValue, pSet));
    const auto inZarvo = CE_DEFERRED(Zarvo_AccessParam_SmoothingEnable(op, &pParams->Zarvo, fValue, pSet));
    // The crossover goes first, and a failure there ends the call with Zarvo's value unchanged.
    CE_RETURN_IF_FAILED(ForwardToCrossover(pSet, inCrossover));
    // A read stops after the crossover, because Zarvo would write its own value over the one
    // already in fValue.
    return op == GET_PARAM ? VALG_STATUS_OK : ForwardToZarvo(pSet, inZarvo);
}

// Each submodule keeps its own copy of the time constant, so a write has to reach both or they
// would smooth at different speeds. Order and early exit are as for the enable switch.
VALG_STATUS MultiShaper_AccessParam_SmoothingTC(ParamOp op, MultiShaperParams* pParams, float* fValue, CoefIDSet* pSet)
{
    const auto inCrossover =
        CE_DEFERRED(Crossover4BQ_AccessParam_SmoothingTC(op, &pParams->Crossover4BQ, fValue, pSet));
    const auto inZarvo = CE_DEFERRED(Zarvo_AccessParam_SmoothingTC(op, &pParams->Zarvo, fValue, pSet));
    CE_RETURN_IF_FAILED(ForwardToCrossover(pSet, inCrossover));
    return op == GET_PARAM ? VALG_STATUS_OK : ForwardToZarvo(pSet, inZarvo);
}

VALG_STATUS MultiShaper_InitControl(MultiShaperParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    // The assignment above also puts the nested structs back to their defaults, so the submodules
    // must be initialised after it or their settings would be lost.
    CE_CHECK_STATUS(Crossover4BQ_InitControl(&pParams->Crossover4BQ, nArithmetics, nSampleRate));
    return CE_REPORT_STATUS(Zarvo_InitControl(&pParams->Zarvo, nArithmetics, nSampleRate));
}

VALG_STATUS MultiShaper_SetParameter(MultiShaperParams* pParams, CoefIDSet* pSet, const ParamValue* pParam)
{
    // A local copy, because the accessors take a pointer to a writable float and pParam is const.
    float value = pParam->value;
    // A per-band parameter occupies ZARVO_BAND_COUNT consecutive IDs, and the offset within that
    // run is the band: PARAM_TRANSIENT_BAND_ACTIVE + 2 gives nBand 2. Testing the runs before the
    // switch saves a case for each band.
    if (const auto nBand = IndexInRun(pParam->id, PARAM_TRANSIENT_BAND_ACTIVE, ZARVO_BAND_COUNT))
        return MultiShaper_AccessParam_Zarvo_Band_Active(SET_PARAM, pParams, *nBand, &value, pSet);
    if (const auto nBand = IndexInRun(pParam->id, PARAM_TRANSIENT_BAND_SENSITIVITY, ZARVO_BAND_COUNT))
        return MultiShaper_AccessParam_Zarvo_Band_Sensitivity(SET_PARAM, pParams, *nBand, &value, pSet);
    if (const auto nBand = IndexInRun(pParam->id, PARAM_TRANSIENT_BAND_RANGE, ZARVO_BAND_COUNT))
        return MultiShaper_AccessParam_Zarvo_Band_Range(SET_PARAM, pParams, *nBand, &value, pSet);
    if (const auto nBand = IndexInRun(pParam->id, PARAM_TRANSIENT_BAND_CHANNEL_MODE, ZARVO_BAND_COUNT))
        return MultiShaper_AccessParam_Zarvo_Band_ChannelMode(SET_PARAM, pParams, *nBand, &value, pSet);

    switch (pParam->id)
    {
    case PARAM_SHAPER_ACTIVE: return MultiShaper_AccessParam_Active(SET_PARAM, pParams, &value, pSet);
    case PARAM_SHAPER_SMOOTHING_ENABLE:
        return MultiShaper_AccessParam_SmoothingEnable(SET_PARAM, pParams, &value, pSet);
    case PARAM_SHAPER_SMOOTHING_TC: return MultiShaper_AccessParam_SmoothingTC(SET_PARAM, pParams, &value, pSet);
    case PARAM_SHAPER_CUTOFF_LOW: return MultiShaper_AccessParam_CutoffLow(SET_PARAM, pParams, &value, pSet);
    case PARAM_SHAPER_CUTOFF_MID: return MultiShaper_AccessParam_CutoffMid(SET_PARAM, pParams, &value, pSet);
    case PARAM_SHAPER_CUTOFF_HIGH: return MultiShaper_AccessParam_CutoffHigh(SET_PARAM, pParams, &value, pSet);
    case PARAM_TRANSIENT_ACTIVE: return MultiShaper_AccessParam_Zarvo_Active(SET_PARAM, pParams, &value, pSet);
    case PARAM_TRANSIENT_EXPANDER_MODE:
        return MultiShaper_AccessParam_Zarvo_ExpanderMode(SET_PARAM, pParams, &value, pSet);
    case PARAM_TRANSIENT_DURATION: return MultiShaper_AccessParam_Zarvo_Duration(SET_PARAM, pParams, &value, pSet);
    case PARAM_TRANSIENT_RELEASE: return MultiShaper_AccessParam_Zarvo_Release(SET_PARAM, pParams, &value, pSet);
    case PARAM_TRANSIENT_ATTACK: return MultiShaper_AccessParam_Zarvo_Attack(SET_PARAM, pParams, &value, pSet);
    // An ID outside the runs and the cases changes nothing and has a status of its own, so a
    // caller can tell it from a set that failed.
    default: return VALG_STATUS_NOT_HANDLED;
    }
}

VALG_STATUS MultiShaper_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    // Both ends of a run are included, so naming the same ID twice adds exactly one.
    CE_CHECK_IN_SUBMODULE(
        MULTISHAPER_COEF_ID_SUBMOD_SELF, 0,
        AddCoefIDRun(CE_HERE, &ModuleSelf, coefIDSet, MULTISHAPER_COEF_ID_ALL, MULTISHAPER_COEF_ID_ALL));
    CE_CHECK_IN_SUBMODULE(MULTISHAPER_COEF_ID_SUBMOD_CROSSOVER4BQ, 0,
                          CE_REPORT_STATUS(Crossover4BQ_ListAllCoefIDs(coefIDSet)));
    CE_CHECK_IN_SUBMODULE(MULTISHAPER_COEF_ID_SUBMOD_ZARVO, 0, CE_REPORT_STATUS(Zarvo_ListAllCoefIDs(coefIDSet)));
    return VALG_STATUS_OK;
}

// Works from the parameters alone, so it can do the first fill before any ID has been added. It
// also reaches words that no listed ID covers, such as Zarvo's constants.
VALG_STATUS MultiShaper_UpdateAllCoefs(const MultiShaperParams* pParams, MultiShaper_FixedCoefs_t* pCoefs)
{
    MultiShaper_Internal_UpdateCoefs(pParams, pCoefs, MULTISHAPER_COEF_ID_ALL);
    CE_CHECK_STATUS(
        Crossover4BQ_UpdateAllCoefs(&pParams->Crossover4BQ, MULTISHAPER_SUBMODULE_COEFS(Crossover4BQ, pCoefs)));
    return CE_REPORT_STATUS(Zarvo_UpdateAllCoefs(&pParams->Zarvo, MULTISHAPER_SUBMODULE_COEFS(Zarvo, pCoefs)));
}

// Handles entries from the current index on for as long as their bits under ownMask equal
// ownPrefix, and on success leaves the index at the first entry that belongs elsewhere.
VALG_STATUS MultiShaper_UpdateCoefs(const MultiShaperParams* pParams, MultiShaper_FixedCoefs_t* pCoefs,
                                    uint32_t ownMask, CoefID ownPrefix, CoefIDList* pCoefIDList)
{
    while (const auto id = CoefIDList_Peek(pCoefIDList, ownMask, ownPrefix))
    {
        // The mask covers the bits above the internal ID, so alg_id is the full prefix of one
        // submodule, which uses the pair to recognise its own entries.
        const uint32_t alg_mask = CoefID_SubmoduleMask(&ModuleSelf);
        const CoefID alg_id = *id & alg_mask;
        // Needed for the shaper's own ID: its submodule field is 0, so removing the prefix leaves
        // the bare internal ID.
        const CoefID coefID = *id - ownPrefix;
        switch (CoefID_Split(&ModuleSelf, *id).submod_id)
        {
        case MULTISHAPER_COEF_ID_SUBMOD_SELF:
            CE_CHECK_STATUS(MultiShaper_Internal_UpdateCoefs(pParams, pCoefs, coefID));
            // The list moves on here only for the shaper's own ID. The submodule cases don't step
            // it, because the submodule advances the shared index itself; a further step would
            // skip an entry.
            ++pCoefIDList->index;
            break;
        case MULTISHAPER_COEF_ID_SUBMOD_CROSSOVER4BQ:
            CE_CHECK_STATUS(Crossover4BQ_UpdateCoefs(&pParams->Crossover4BQ,
                                                     MULTISHAPER_SUBMODULE_COEFS(Crossover4BQ, pCoefs), alg_mask,
                                                     alg_id, pCoefIDList));
            break;
        case MULTISHAPER_COEF_ID_SUBMOD_ZARVO:
            CE_CHECK_STATUS(Zarvo_UpdateCoefs(&pParams->Zarvo, MULTISHAPER_SUBMODULE_COEFS(Zarvo, pCoefs), alg_mask,
                                              alg_id, pCoefIDList));
            break;
        // The two-bit field can also hold 3, which no submodule uses. Leaving is necessary, as the
        // index hasn't moved and the loop would meet the same entry again.
        default: return VALG_STATUS_ERROR;
        }
    }
    return VALG_STATUS_OK;
}
