/*
 * Runs the control side of the chain: it sets parameters and coefficients to their defaults, lists
 * the coefficient IDs and recomputes the coefficients that parameter changes have left pending.
 * The link between setting and updating is the ID list in the parameters, with count as its length
 * and index as the position the update has reached. An update hands runs of IDs to the modules
 * that own them, then reports the list and empties it. VA_InitControl has to come first, since it
 * settles the internal sample rate and the defaults that the modules build on.
 */
#include "VexoAudio7Control.h"

#include "VexoAudio7Settings.h"

#include <algorithm>

namespace
{
// The top-level descriptor, which says how an ID divides into a submodule and the submodule's own
// part. Listing and updating both use it, so they agree on that division.
constexpr const ModuleDescriptor& ModuleSelf = VEXOAUDIO7_DESCRIPTOR;
// These small modules have a single ID each. They exist here so that their IDs can be listed; the
// update pass has no words to compute for them.
constexpr ModuleDescriptor ModuleCrossover2 = {.szName = "Crossover2", .nCoefIDs = 1, .coef_id_internal_id_width = 1};
constexpr ModuleDescriptor ModuleCenterPath = {.szName = "CenterPath", .nCoefIDs = 1, .coef_id_internal_id_width = 1};
constexpr ModuleDescriptor ModuleLfePath = {.szName = "LfePath", .nCoefIDs = 1, .coef_id_internal_id_width = 1};
constexpr ModuleDescriptor ModuleRearPath = {.szName = "RearPath", .nCoefIDs = 1, .coef_id_internal_id_width = 1};
constexpr ModuleDescriptor ModuleSidesPath = {.szName = "SidesPath", .nCoefIDs = 1, .coef_id_internal_id_width = 1};

// Gives the modules of the stereo path their default parameters and computes the coefficients that
// follow from them, so that no update is needed before the first use. It expects the internal
// rate, not the external one.
VALG_STATUS VA_StereoPath_InitControl(VexoAudio7_StereoPathParams_t* pParams,
                                      VexoAudio7_StereoPath_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                      uint32_t nSampleRate)
{
    constexpr uint32_t CENTER_DETECTOR_SHIFT = 1;
    constexpr uint32_t TREBLE_HEADROOM_BITS = 0;
    constexpr uint32_t MULTIBAND_LITE_MODE = 1;
    constexpr int32_t MULTIBAND_MAX_DECIMATION = 4;
    constexpr uint32_t MULTIBAND_MONO_MODE = 0;

    // The common start of a module: defaults first, then all coefficients from them. The order
    // matters because the second call reads what the first has stored. Extra arguments go to the
    // first call only, as with the headroom bits of VexoTreble.
    const auto start = [=](auto initControl, auto updateAllCoefs, auto& params, auto& coefs, auto... extras) {
        initControl(&params, nArithmetics, nSampleRate, extras...);
        updateAllCoefs(&params, &coefs);
    };
    start(Crossover4_InitControl, Crossover4_UpdateAllCoefs, pParams->Crossover4Params, pCoefs->Crossover4);
    // This module takes its coefficients in the init call itself, so it does not fit the two-step
    // helper. MultiBand below is started the same way.
    CenterGain_InitControl(&pParams->CenterGainParams, &pCoefs->CenterDetector, nArithmetics, nSampleRate,
                           CENTER_DETECTOR_SHIFT);
    start(VexoBassStereo_InitControl, VexoBassStereo_UpdateAllCoefs, pParams->VexoBassParams, pCoefs->VexoBass);
    start(VexoStereo_InitControl, VexoStereo_UpdateAllCoefs, pParams->VexoStereoParams, pCoefs->VexoStereo);
    start(VexoDialog_InitControl, VexoDialog_UpdateAllCoefs, pParams->VexoDialogParams, pCoefs->VexoDialog);
    start(VexoTreble_InitControl, VexoTreble_UpdateAllCoefs, pParams->VexoTrebleParams, pCoefs->VexoTreble,
          TREBLE_HEADROOM_BITS);
    // Both equalisers run the same code on separate records, so a change to one leaves the other
    // alone.
    start(VexoPEQ_InitControl, VexoPEQ_UpdateAllCoefs, pParams->VexoPEQ1Params, pCoefs->VexoPEQ1);
    start(VexoPEQ_InitControl, VexoPEQ_UpdateAllCoefs, pParams->VexoPEQ2Params, pCoefs->VexoPEQ2);
    start(VexoFEQ_InitControl, VexoFEQ_UpdateAllCoefs, pParams->VexoFEQParams, pCoefs->VexoFEQ);
    start(VexoXEQ_InitControl, VexoXEQ_UpdateAllCoefs, pParams->VexoXEQParams, pCoefs->VexoXEQ);
    start(VexoTEQ_InitControl, VexoTEQ_UpdateAllCoefs, pParams->VexoTEQParams, pCoefs->VexoTEQ);
    // The number of bands has to match the one in VA_ListAllCoefIDs. Otherwise the listed IDs
    // would not fit the bands set up here.
    MultiBand_InitControl(&pParams->MultiBandParams, &pCoefs->MultiBand, nArithmetics, nSampleRate,
                          CONFIG_VA7_STEREO_MULTIBAND_BANDS_NUMBER, MULTIBAND_LITE_MODE, MULTIBAND_MAX_DECIMATION,
                          MULTIBAND_MONO_MODE);
    start(MultiShaper_InitControl, MultiShaper_UpdateAllCoefs, pParams->MultiShaperParams, pCoefs->MultiShaper);
    start(VexoExciterLight_InitControl, VexoExciterLight_UpdateAllCoefs, pParams->VexoExciterLightParams,
          pCoefs->VexoExciterLight);

    pCoefs->bParameter307 = 0;
    // Both fades start with the same word, derived from the sample rate.
    pCoefs->Crossfade.Coef = pCoefs->EnableCrossfade.Coef = FadeWord(nSampleRate);
    // The path-wide state is worked out last, when the modules it spans have their defaults.
    VA_StereoPath_UpdateActive(pParams, pCoefs, nullptr);
    VA_StereoPath_UpdateCrossover(pParams, pCoefs, true, nullptr);
    return VALG_STATUS_OK;
}

/// Whether the update pass steps over a submodule: its words are written when they are set, or it has none.
bool NeedsNoUpdate(uint32_t nSubmodule)
{
    constexpr uint32_t WRITTEN_WHEN_SET[] = {VEXOAUDIO7_COEF_ID_SUBMOD_SELF, VEXOAUDIO7_COEF_ID_SUBMOD_VOLUME_SURR,
                                             VEXOAUDIO7_COEF_ID_SUBMOD_CROSSFADE,
                                             VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSFADE};
    constexpr uint32_t WITHOUT_WORDS[] = {
        VEXOAUDIO7_COEF_ID_SUBMOD_CENTER_SELF, VEXOAUDIO7_COEF_ID_SUBMOD_CENTER_CROSSOVER,
        VEXOAUDIO7_COEF_ID_SUBMOD_LFE_SELF,    VEXOAUDIO7_COEF_ID_SUBMOD_LFE_CROSSOVER,
        VEXOAUDIO7_COEF_ID_SUBMOD_REAR_SELF,   VEXOAUDIO7_COEF_ID_SUBMOD_REAR_CROSSOVER,
        VEXOAUDIO7_COEF_ID_SUBMOD_SIDES_SELF,  VEXOAUDIO7_COEF_ID_SUBMOD_SIDES_CROSSOVER};
    // Submodule numbers that may turn up in an ID but have no case in UpdateNextRun. A module
    // added to the chain under one of them needs its case there and its number removed here;
    // without a case, its IDs would be stepped over and reported as updated without being
    // computed.
    constexpr uint32_t NOT_IN_THIS_CHAIN[] = {2, 3, 8, 17, 38, 40, 41, 43, 45, 47, 48, 49, 50};

    const auto isIn = [nSubmodule](const auto& list) { return std::ranges::find(list, nSubmodule) != std::end(list); };
    return isIn(WRITTEN_WHEN_SET) || isIn(WITHOUT_WORDS) || isIn(NOT_IN_THIS_CHAIN);
}

/// Hands the run of pending IDs at the list's index to the module that owns it.
VALG_STATUS UpdateNextRun(const CE_Site& pass, VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs)
{
    // The list is shared with the modules: each one called below is given it and has to move index
    // past the IDs it has handled. If none did, the loop in VA_UpdateCoefs would come back to the
    // same ID.
    CoefIDList* pCoefIDList = &pParams->coefIDList;
    // The mask keeps the submodule part of an ID, and alg_id is that part of the first pending ID.
    // A module gets both, so it can tell which of the following IDs are still its own by masking
    // them and comparing.
    const uint32_t alg_mask = CoefID_SubmoduleMask(&ModuleSelf);
    const CoefID alg_id = pCoefIDList->ids[pCoefIDList->index] & alg_mask;
    // The site passed in belongs to VA_UpdateCoefs, and the checks below report a failure against
    // it rather than against this helper.
    switch (const uint32_t nSubmodule = CoefID_Split(&ModuleSelf, alg_id).submod_id)
    {
    case VEXOAUDIO7_COEF_ID_SUBMOD_NOISEGATE:
        CE_CHECK_STATUS_AT(pass, NoiseGate_UpdateCoefs(
            &pParams->NoiseGateParams, &pCoefs->NoiseGate, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_VEXOBASS:
        CE_CHECK_STATUS_AT(pass, VexoBassStereo_UpdateCoefs( &pParams->StereoPathParams.VexoBassParams,
                                 &pCoefs->StereoPath.VexoBass, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSOVER4:
        // The enable word of the stereo path is stored along with the crossover's coefficients, so
        // a pending crossover ID also brings that word up to date.
        VA_StereoPath_StoreEnable(&pParams->StereoPathParams, &pCoefs->StereoPath);
        CE_CHECK_STATUS_AT(pass, Crossover4_UpdateCoefs( &pParams->StereoPathParams.Crossover4Params,
                                 &pCoefs->StereoPath.Crossover4, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CENTERGAIN:
        CE_CHECK_STATUS_AT(pass, CenterGain_UpdateCoefs( &pParams->StereoPathParams.CenterGainParams,
                                 &pCoefs->StereoPath.CenterDetector, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_STEREO:
        CE_CHECK_STATUS_AT(pass, VexoStereo_UpdateCoefs( &pParams->StereoPathParams.VexoStereoParams,
                                 &pCoefs->StereoPath.VexoStereo, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_DIAG:
        CE_CHECK_STATUS_AT(pass, VexoDialog_UpdateCoefs( &pParams->StereoPathParams.VexoDialogParams,
                                 &pCoefs->StereoPath.VexoDialog, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TREBLE:
        CE_CHECK_STATUS_AT(pass, VexoTreble_UpdateCoefs( &pParams->StereoPathParams.VexoTrebleParams,
                                 &pCoefs->StereoPath.VexoTreble, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ1:
        CE_CHECK_STATUS_AT(pass, VexoPEQ_UpdateCoefs( &pParams->StereoPathParams.VexoPEQ1Params,
                                                      &pCoefs->StereoPath.VexoPEQ1, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ2:
        CE_CHECK_STATUS_AT(pass, VexoPEQ_UpdateCoefs( &pParams->StereoPathParams.VexoPEQ2Params,
                                                      &pCoefs->StereoPath.VexoPEQ2, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_XEQ:
        CE_CHECK_STATUS_AT(pass, VexoXEQ_UpdateCoefs( &pParams->StereoPathParams.VexoXEQParams,
                                                      &pCoefs->StereoPath.VexoXEQ, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_FEQ:
        CE_CHECK_STATUS_AT(pass, VexoFEQ_UpdateCoefs( &pParams->StereoPathParams.VexoFEQParams,
                                                      &pCoefs->StereoPath.VexoFEQ, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TEQ:
        CE_CHECK_STATUS_AT(pass, VexoTEQ_UpdateCoefs( &pParams->StereoPathParams.VexoTEQParams,
                                                      &pCoefs->StereoPath.VexoTEQ, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTIBAND:
        CE_CHECK_STATUS_AT(pass, MultiBand_UpdateCoefs( &pParams->StereoPathParams.MultiBandParams,
                                                        &pCoefs->StereoPath.MultiBand, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTISHAPER:
        CE_CHECK_STATUS_AT(pass, MultiShaper_UpdateCoefs( &pParams->StereoPathParams.MultiShaperParams,
                                 &pCoefs->StereoPath.MultiShaper, alg_mask, alg_id, pCoefIDList));
        break;
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_EXCITER_LIGHT:
        CE_CHECK_STATUS_AT(pass, VexoExciterLight_UpdateCoefs( &pParams->StereoPathParams.VexoExciterLightParams,
                                 &pCoefs->StereoPath.VexoExciterLight, alg_mask, alg_id, pCoefIDList));
        break;
    default:
        // An unknown submodule fails with index and count unchanged, which is how VA_UpdateCoefs
        // recognises a failure that it can't step over.
        if (!NeedsNoUpdate(nSubmodule))
            return VALG_STATUS_ERROR;
        // Steps over one ID, not a whole run, so two such IDs in a row take two passes. The ID
        // stays in the list and is still reported to the caller, who has to fetch its words
        // although nothing was computed here.
        ++pCoefIDList->index;
    }
    return VALG_STATUS_OK;
}
} // namespace

// The chain runs at the rate of its streams: 48000 gives 48000 and 44100 gives 44100. For any
// other rate the output is left unwritten, so the caller must not go on with it.
VALG_STATUS VA_GetInternalSampleRate(uint32_t nExternalRate, uint32_t* pnInternalRate)
{
    if (nExternalRate != 44100 && nExternalRate != 48000)
    {
        CE_Log(CE_LOG_ERROR, VA7_LOG_TAG, nullptr, "Unsupported external sample rate: %d", nExternalRate);
        return VALG_STATUS_ERROR;
    }
    *pnInternalRate = nExternalRate;
    CE_Log(CE_LOG_INFO, VA7_LOG_TAG, nullptr, "Using internal sample rate %d for external %d", *pnInternalRate,
           nExternalRate);
    return VALG_STATUS_OK;
}

// Fills parameters and coefficients with defaults for the given rate and channels. The caller
// clears both records first, because not every field is written here.
VALG_STATUS VA_InitControl(VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                           uint32_t nSampleRate, uint32_t nInChannels, uint32_t nOutChannels)
{
    pParams->nSampleRateExternal = nSampleRate;
    pParams->nInChannels = pCoefs->nInChannels = nInChannels;
    pParams->nOutChannels = pCoefs->nOutChannels = nOutChannels;
    // Everything below is computed from the internal rate, so an unsupported rate has to be found
    // before the first module starts.
    CE_CHECK_STATUS(VA_GetInternalSampleRate(pParams->nSampleRateExternal, &pParams->nSampleRateInternal));
    CE_CHECK_STATUS(VA_StereoPath_InitControl(&pParams->StereoPathParams, &pCoefs->StereoPath, nArithmetics,
                                              pParams->nSampleRateInternal));
    // The coefficients keep their own copy of the rate, and the header of each coefficient image
    // is filled from it.
    pCoefs->nSampleRateInternal = pParams->nSampleRateInternal;
    CE_CHECK_STATUS(VVSurround_Coefficients_Init(&pParams->VVSurroundParams, &pCoefs->VVSurround,
                                                 pParams->nSampleRateInternal, pParams->nOutChannels));
    // The noise gate starts in the same two steps as the modules of the stereo path: defaults,
    // then coefficients from them.
    CE_CHECK_STATUS(
        NoiseGate_InitControl(&pParams->NoiseGateParams, nArithmetics, (integer_t)pParams->nSampleRateInternal));
    CE_CHECK_STATUS(NoiseGate_UpdateAllCoefs(&pParams->NoiseGateParams, &pCoefs->NoiseGate));

    pCoefs->Gain = VA_GainWord(0.0);
    pCoefs->OutputGains = InBothLanes(FRACTIONAL_MAX);
    pCoefs->Crossfade.Coef = FadeWord(pParams->nSampleRateInternal);
    // The stereo path is marked active before the final call sets the state of the chain as a
    // whole, and the status of that call is the result.
    pParams->StereoPathParams.bActive = 1;
    return VA7_Set_Active(pParams, pCoefs, nullptr, PARAM_BYPASS, 1);
}

// Collects the IDs in a set and then writes them out. The set lives in the parameters and is only
// working storage, rebuilt on each call, so listing changes pParams but leaves the pending updates
// in coefIDList alone.
VALG_STATUS VA_ListAllCoefIDs(VexoAudio7_Params_t* pParams, CoefID* pCoefIDArray, uint32_t* pNumCoefIDs)
{
    CoefIDSet* coefIDSet = &pParams->coefIDSet;
    CoefIDSet_Reset(&ModuleSelf, coefIDSet);
    // The chain's own IDs form one unbroken run from VEXOAUDIO7_COEF_ID_CONSTANTS to
    // VEXOAUDIO7_COEF_ID_STEREO_ENABLE. An ID added between the two is listed without a change
    // here.
    CE_RETURN_IF_FAILED(
        AddCoefIDRun(CE_HERE, &ModuleSelf, coefIDSet, VEXOAUDIO7_COEF_ID_CONSTANTS, VEXOAUDIO7_COEF_ID_STEREO_ENABLE));

// Enters a submodule for the length of one call, so that the module can add its local IDs without
// knowing where it sits. The call is also passed on as text, which lets a failure report name it.
#define LIST_SUBMODULE(submodule, call) CE_CHECK_IN_SUBMODULE(submodule, 0, CE_REPORT_STATUS_AS(call, #call))
    const CoefID cID = 0; // the only ID of a crossfade or a path
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_NOISEGATE, NoiseGate_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_VOLUME_SURR, VVSurround_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_CROSSFADE, CoefIDSet_AddLocalCoefID(&ModuleCrossfade, coefIDSet, cID));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSOVER4, Crossover4_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_VEXOBASS, VexoBassStereo_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_STEREO, VexoStereo_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_DIAG, VexoDialog_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TREBLE, VexoTreble_ListAllCoefIDs(coefIDSet));
    // The same lister serves both equalisers. Only the surrounding submodule makes their IDs
    // differ.
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ1, VexoPEQ_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ2, VexoPEQ_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_FEQ, VexoFEQ_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_XEQ, VexoXEQ_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TEQ, VexoTEQ_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTIBAND,
                   MultiBand_ListAllCoefIDs(coefIDSet, CONFIG_VA7_STEREO_MULTIBAND_BANDS_NUMBER));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTISHAPER, MultiShaper_ListAllCoefIDs(coefIDSet));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_EXCITER_LIGHT, VexoExciterLight_ListAllCoefIDs(coefIDSet));
    // The eight entries from here to the sides crossover are listed although they have no words:
    // NeedsNoUpdate names the same eight as WITHOUT_WORDS. An entry that gains words needs a
    // change in both places.
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_CENTER_SELF, CoefIDSet_AddLocalCoefID(&ModuleCenterPath, coefIDSet, cID));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_CENTER_CROSSOVER,
                   CoefIDSet_AddLocalCoefID(&ModuleCrossover2, coefIDSet, cID));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_LFE_SELF, CoefIDSet_AddLocalCoefID(&ModuleLfePath, coefIDSet, cID));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_LFE_CROSSOVER,
                   CoefIDSet_AddLocalCoefID(&ModuleCrossover2, coefIDSet, cID));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_REAR_SELF, CoefIDSet_AddLocalCoefID(&ModuleRearPath, coefIDSet, cID));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_REAR_CROSSOVER,
                   CoefIDSet_AddLocalCoefID(&ModuleCrossover2, coefIDSet, cID));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_SIDES_SELF, CoefIDSet_AddLocalCoefID(&ModuleSidesPath, coefIDSet, cID));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_SIDES_CROSSOVER,
                   CoefIDSet_AddLocalCoefID(&ModuleCrossover2, coefIDSet, cID));
    LIST_SUBMODULE(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSFADE,
                   CoefIDSet_AddLocalCoefID(&ModuleCrossfade, coefIDSet, cID));
#undef LIST_SUBMODULE

    // VexoEffect_Control_Deferred_GetMaxNumCoefIDs comes through here with a null array to learn
    // the count, before there is any room for the IDs.
    return CE_REPORT_STATUS(CoefIDSet_FillCoefIDArray(&ModuleSelf, coefIDSet, pCoefIDArray, pNumCoefIDs));
}

// Recomputes the pending coefficients and reports their IDs. With nothing pending it succeeds and,
// if both outputs are given, writes a count of 0.
VALG_STATUS VA_UpdateCoefs(VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, CoefID* pCoefIDArray,
                           uint32_t* pNumCoefIDs)
{
    CoefIDList& list = pParams->coefIDList;
    VALG_STATUS failure = VALG_STATUS_OK;
    // Each pass handles one run. With five IDs pending, three of one module and then two others,
    // index goes from 0 to 3, 4 and 5, and the loop ends.
    while (list.index < list.count)
    {
        // The count is noted because its change is the only sign that a failing ID was taken off
        // the list.
        const uint32_t nCountBefore = list.count;
        const VALG_STATUS status = UpdateNextRun(CE_HERE, pParams, pCoefs);
        if (status == VALG_STATUS_OK)
            continue;
        // A failing band takes its ID off the list, and the pass goes on to find any others. Any other failure comes
        // from an ID that no parameter queues.
        if (list.count == nCountBefore)
            return status;
        // If several bands fail, the status of the last one is returned.
        failure = status;
    }
    // A module that moves index past the end has claimed more IDs than were queued, so the list
    // can no longer be relied on to match what was computed.
    if (list.index > list.count)
    {
        CE_BUG(VA7_LOG_TAG, "UpdateCoefs(): updated %d coefIDs, present %d", list.index, list.count);
        return VALG_STATUS_ERROR;
    }

    // The index goes back before a failure is returned, while count stays. If one of four IDs
    // fails and is removed, the other three remain queued: the caller gets no IDs this time, and
    // the next update computes those three again and reports them.
    list.index = 0;
    CE_RETURN_IF_FAILED(failure);

    CE_Log(CE_LOG_INFO, VA7_LOG_TAG, pCoefs, "UpdateCoefs() %d coefsIDs updated", list.count);
    if (pCoefIDArray && pNumCoefIDs)
    {
        // No capacity is passed in, so the array must have room for as many IDs as can be pending
        // at once.
        std::copy_n(list.ids, list.count, pCoefIDArray);
        *pNumCoefIDs = list.count;
    }
    // The list is emptied even if the caller did not ask for the IDs, so they can't be had from a
    // later update.
    list.count = 0;
    return VALG_STATUS_OK;
}
