// The layout of the multiband shaper's coefficient IDs, for its two sources.
#pragma once

#include "CoefficientsID.h"

inline constexpr ModuleDescriptor MULTISHAPER_DESCRIPTOR = {
    .szName = "MultiShaper", .nCoefIDs = 1, .coef_id_submod_id_width = 2, .coef_id_internal_id_width = 6};

enum : uint32_t
{
    MULTISHAPER_COEF_ID_SUBMOD_SELF,
    MULTISHAPER_COEF_ID_SUBMOD_CROSSOVER4BQ,
    MULTISHAPER_COEF_ID_SUBMOD_ZARVO,
};

inline constexpr CoefID MULTISHAPER_COEF_ID_ALL = 0;
