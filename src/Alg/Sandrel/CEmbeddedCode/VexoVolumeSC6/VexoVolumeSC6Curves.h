// The volume module's gain curve.
#pragma once

#include "VexoVolumeSC6Control.h"

/// The least that XScale can be.
inline constexpr int32_t VEXO_VOLUME_SC6_XSCALE_BASE = 511;

VALG_STATUS VexoVolumeSC6_UpdateCurves(const VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs);
