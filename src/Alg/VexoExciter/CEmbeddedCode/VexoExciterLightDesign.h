// From an exciter preset to the words of the preset image.
#pragma once

#include "VexoExciterLightControl.h"

VALG_STATUS VexoExciterLight_UpdatePreset(const VexoExciterLightParams* pParams, VexoExciterLight_FixedCoefs_t* pCoefs,
                                          const VexoExciterPreset& preset);
