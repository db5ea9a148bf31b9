// What the signal processor reports of the volume module, and how that reads as meter values.
#pragma once

#include "VexoVolumeSC6Control.h"

struct VexoVolumeSC6_FixedMeters_t
{
    struct Ratio
    {
        Fractional Numerator;
        Fractional Denominator;
    };

    Ratio RatioB;
    Ratio RatioA;
    Fractional GainB; ///< with headroom
    Fractional GainC;
    Fractional GainA; ///< with headroom
    FractionalCompact StateA;
    FractionalCompact StateB;
};
static_assert(WORD_COUNT<VexoVolumeSC6_FixedMeters_t> == 9);

// The module's meters beyond those of VexoMeterID; no reading of these reaches a host.
inline constexpr uint32_t METER_VOLUME_GAIN_C = 8;
inline constexpr uint32_t METER_VOLUME_STATE_A = 173;
inline constexpr uint32_t METER_VOLUME_STATE_B = 174;

void VexoVolumeSC6_FixedMeters_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                           VexoVolumeSC6_FixedMeters_t* pMeters);

/// 0 for an unknown meter, which is reported, and under an arithmetics format without words.
float VexoVolumeSC6_GetMeterSelf(const VexoVolumeSC6Params* pParams, const VexoVolumeSC6_FixedMeters_t* pMeters,
                                 uint32_t nMeterID);
