// The chain's own settings. These operations write their words at once and add the IDs to the set, which may be null.
#pragma once

#include "VexoAudio7Records.h"

/// Sets PARAM_BYPASS or PARAM_STEREO_PATH_ACTIVE, and the targets of the bypass crossfades that follow from it.
VALG_STATUS VA7_Set_Active(VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, CoefIDSet* pSet, uint32_t id,
                           int32_t nValue);

/// From the output gain, the balance and the two polarities.
void VA_UpdateOutputGainCoefs(const VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, CoefIDSet* pSet);

/// The word of PARAM_GAIN.
Fractional VA_GainWord(double gainDb);

/// Enables the stereo path's crossover while a module that needs it is active.
void VA_StereoPath_UpdateActive(VexoAudio7_StereoPathParams_t* pParams, VexoAudio7_StereoPath_FixedCoefs_t* pCoefs,
                                CoefIDSet* pSet);

/// Copies that enable into its two words.
void VA_StereoPath_StoreEnable(const VexoAudio7_StereoPathParams_t* pParams,
                               VexoAudio7_StereoPath_FixedCoefs_t* pCoefs);

/// Sets the crossover's two upper points. Unless bUpdate is set, their words wait for the update pass.
void VA_StereoPath_UpdateCrossover(VexoAudio7_StereoPathParams_t* pParams, VexoAudio7_StereoPath_FixedCoefs_t* pCoefs,
                                   uint32_t bUpdate, CoefIDSet* pSet);
