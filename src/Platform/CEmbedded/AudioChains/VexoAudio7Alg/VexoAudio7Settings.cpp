/*
 * Derives the chain's own words from its settings: the bypass targets, the output gains, the
 * stereo path's enable and the crossover's upper points. Each operation reads settings that its
 * caller has already stored, writes the words and records their IDs in the set. Enable and
 * crossover points are not settings in themselves but are read back from the modules they depend
 * on, so those must be up to date first. The crossover's words are the exception to writing at
 * once, as they depend on bUpdate.
 */
#include "VexoAudio7Settings.h"

namespace
{
constexpr const ModuleDescriptor& ModuleSelf = VEXOAUDIO7_DESCRIPTOR;

// Stores the target and records it as the crossfade's local ID 0; the level turns that into the ID
// of the given submodule, so it must be open before the add.
void SetCrossfadeTarget(BypassCrossfade_FixedCoefs_t* pCrossfade, bool bActive, CoefIDSet* pSet, uint32_t nSubmodule)
{
    pCrossfade->Target = ActiveTargetWord(bActive);
    const SubmoduleLevel level(&ModuleSelf, pSet, nSubmodule);
    CoefIDSet_AddLocalCoefID(&ModuleCrossfade, pSet, 0);
}

/// In a stereo stream the stereo path is all there is, so it follows the chain's switch and not its own.
void VA_UpdateStereoPathCrossfade(const VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, CoefIDSet* pSet)
{
    // Either side is enough: 2 channels in and 6 out count as multichannel.
    const bool bMultichannel = pCoefs->nOutChannels > 2 || pCoefs->nInChannels > 2;
    pCoefs->StereoPath.bActive = bMultichannel ? pParams->StereoPathParams.bActive : pParams->bActive;
    CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOAUDIO7_COEF_ID_ACTIVE);
    SetCrossfadeTarget(&pCoefs->StereoPath.Crossfade, pCoefs->StereoPath.bActive, pSet,
                       VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSFADE);
}

/// Each step of the balance away from a channel takes 0.4 dB off it, and the last silences it.
double BalanceFactor(double stepsAway)
{
    if (stepsAway <= 0.0)
        return 1.0;
    // 50 steps give 10^-1, a factor of 0.1 or 20 dB. 100 steps would still leave 0.01, so that end
    // is set to 0.
    return stepsAway < 100.0 ? std::pow(10.0, -stepsAway / 50.0) : 0.0;
}
} // namespace

VALG_STATUS VA7_Set_Active(VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, CoefIDSet* pSet, uint32_t id,
                           int32_t nValue)
{
    switch (id)
    {
    case PARAM_BYPASS:
        // The parameter says bypass and the field says active, hence the inversion.
        pParams->bActive = pCoefs->bActive = nValue == 0;
        // Needs the new bActive, which a stereo stream uses for its stereo path as well.
        VA_UpdateStereoPathCrossfade(pParams, pCoefs, pSet);
        SetCrossfadeTarget(&pCoefs->Crossfade, pCoefs->bActive, pSet, VEXOAUDIO7_COEF_ID_SUBMOD_CROSSFADE);
        return VALG_STATUS_OK;
    case PARAM_STEREO_PATH_ACTIVE:
        // Kept in a stereo stream too, although the word then follows the chain's switch.
        pParams->StereoPathParams.bActive = nValue;
        VA_UpdateStereoPathCrossfade(pParams, pCoefs, pSet);
        return VALG_STATUS_OK;
    default: CE_BUG(VA7_LOG_TAG, "VA7_Set_Active() unexpected parameter %d", id); return VALG_STATUS_ERROR;
    }
}

void VA_UpdateOutputGainCoefs(const VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, CoefIDSet* pSet)
{
    const double balance = Limit(pParams->fBalance, -100.0, 100.0);
    const double gain = DbToFactor(Limit(pParams->fGainDb, -60.0, 0.0));
    // Only the channel that the balance moves away from is reduced. At balance 50 and gain -20 dB,
    // the first factor is 0.1 * 0.1 = 0.01 and the second 0.1 * 1.0 = 0.1; an inversion flips the
    // sign alone.
    pCoefs->OutputGains =
        FractionalVectorFromDoubles(gain * BalanceFactor(balance) * (pParams->bInvertA ? -1.0 : 1.0),
                                    gain * BalanceFactor(-balance) * (pParams->bInvertB ? -1.0 : 1.0));
    CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOAUDIO7_COEF_ID_OUTPUT_GAINS);
}

Fractional VA_GainWord(double gainDb)
{
    // The shift halves the converted factor, so 0 dB ends up at about one half.
    return FractionalRightShift(FractionalFromDouble(DbToFactor(gainDb)), 1);
}

void VA_StereoPath_UpdateActive(VexoAudio7_StereoPathParams_t* pParams, VexoAudio7_StereoPath_FixedCoefs_t* pCoefs,
                                CoefIDSet* pSet)
{
    const float bass = ReadParam(VexoBassStereo_AccessParam_Active, &pParams->VexoBassParams);
    const float widener = ReadParam(VexoStereo_AccessParam_Active, &pParams->VexoStereoParams);
    const float dialog = ReadParam(VexoDialog_AccessParam_Active, &pParams->VexoDialogParams);
    // One active module is enough, so switching one off must not clear the enable while another is
    // on.
    pParams->bEnable = IsNonzero(bass) || IsNonzero(widener) || IsNonzero(dialog);
    CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOAUDIO7_COEF_ID_STEREO_ENABLE);
    VA_StereoPath_StoreEnable(pParams, pCoefs);
}

void VA_StereoPath_StoreEnable(const VexoAudio7_StereoPathParams_t* pParams, VexoAudio7_StereoPath_FixedCoefs_t* pCoefs)
{
    pCoefs->bEnable = pParams->bEnable;
    pCoefs->EnableCrossfade.Target = ActiveTargetWord(pParams->bEnable);
}

void VA_StereoPath_UpdateCrossover(VexoAudio7_StereoPathParams_t* pParams, VexoAudio7_StereoPath_FixedCoefs_t* pCoefs,
                                   uint32_t bUpdate, CoefIDSet* pSet)
{
    // One level covers all the setters below, which add their IDs themselves.
    const SubmoduleLevel level(&ModuleSelf, pSet, VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSOVER4);
    Crossover4Params* pCrossover = &pParams->Crossover4Params;
    // Any mode but 0 ignores the widener and uses the crossover's defaults.
    if (pParams->nMode != 0)
    {
        Crossover4_SetLowMid_Default(pCrossover, pSet);
        Crossover4_SetMidHigh_Default(pCrossover, pSet);
    }
    else
    {
        const VexoStereoParams* pWidener = &pParams->VexoStereoParams;
        Crossover4_SetLowMid_Freq(pCrossover, pSet, VexoStereo_GetLowMidFreq(pWidener));
        Crossover4_SetLowMid_Bilinear(pCrossover, pSet, VexoStereo_GetLowMidBilinear(pWidener));
        Crossover4_SetLowMid_Q(pCrossover, pSet, VexoStereo_GetLowMidQ(pWidener));
        Crossover4_SetMidHigh_Freq(pCrossover, pSet, VexoStereo_GetMidHighFreq(pWidener));
        Crossover4_SetMidHigh_Bilinear(pCrossover, pSet, VexoStereo_GetMidHighBilinear(pWidener));
        Crossover4_SetMidHigh_Q(pCrossover, pSet, VexoStereo_GetMidHighQ(pWidener));
    }
    if (bUpdate)
        Crossover4_UpdateAllCoefs(pCrossover, &pCoefs->Crossover4);
}
