// The filters that weight the level which the leveler measures.
#pragma once

#include "FilterSections.h"

enum VexoLeveler4WeightType : int32_t
{
    VEXO_LEVELER4_WEIGHT_NONE = 0,
    VEXO_LEVELER4_WEIGHT_SHELVES = 1, ///< -18 dB at DC and -6 dB at Nyquist
    VEXO_LEVELER4_WEIGHT_K = 2,       ///< the K-weighting of ITU-R BS.1770
    VEXO_LEVELER4_WEIGHT_TYPE_COUNT = 3,
};

struct VexoLeveler4_WeightFilter_t
{
    BQ_ModelCoefs_t Sections[2];
};

VexoLeveler4_WeightFilter_t VexoLeveler4_DesignWeighting(VexoLeveler4WeightType type, double sampleRate);
