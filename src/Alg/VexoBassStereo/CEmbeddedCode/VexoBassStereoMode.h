// The design of the bass enhancer's mode image: its processing type, level sets and allpass sections.
#pragma once

#include "VexoBassStereoControl.h"

/// The power term that the processor needs beside a compressor level.
inline double VexoBassStereo_PowerOfLevel(double level)
{
    return std::pow(2.0, -4.0 / level);
}

VALG_STATUS VexoBassStereo_UpdateMode(const VexoBassParams* pParams, VexoBassStereo_FixedCoefs_t* pCoefs);

/// Rebuilds the two-lane copies of the scales and the blocks, which no image carries.
void VexoBassStereo_InterleaveChannelCoefs(VexoBassStereo_FixedCoefs_t* pCoefs);
