// What the signal processor measures: merging its reports, and reading them out as floats.
#pragma once

#include "VexoAudio7Records.h"

inline constexpr uint32_t VA_METERS_IMAGE_WORDS = 41;

struct VexoAudio7_FixedMeters_t
{
    Fractional Levels[16];
    Fractional BandGains[MULTIBAND_MAX_BANDS]; ///< with headroom
    VexoIOLoadStats Load;
    uint32_t nSamples;
    VexoVolumeSC6_FixedMeters_t Volume;
};

/// Two arrays of nCount entries, indexed by meter ID. A flag is set to 1 where a value is written.
struct VexoAudio7_FloatMeters_t
{
    float* pValues;
    uint32_t* pFlags;
    uint32_t nCount;
};

/// Levels to silence, gains and ratios to unity, the load to nothing.
VALG_STATUS VA_MetersReset(VexoAudio7_FixedMeters_t* pMeters);

/// Keeps the highest levels and the lowest gains and ratios, and adds up the load.
VALG_STATUS VA_MetersMerge(const VexoAudio7_FixedMeters_t* pIncoming, VexoAudio7_FixedMeters_t* pMeters);

VALG_STATUS VA_ControlFixed_MetersBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                              VexoAudio7_FixedMeters_t* pMeters);

/// Writes the meters that the chain has, as far as nCount reaches, and leaves all other entries alone.
VALG_STATUS VA_MetersReadout(const VexoAudio7_Params_t* pParams, const VexoAudio7_FixedCoefs_t* pCoefs,
                             const VexoAudio7_FixedMeters_t* pMeters, uint32_t nCount, float* pValues,
                             uint32_t* pFlags);
