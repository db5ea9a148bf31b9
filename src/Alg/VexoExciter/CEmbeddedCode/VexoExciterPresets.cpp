/*
 * Holds the exciter's preset tables and maps the float Preset parameter to one of them. The value
 * is truncated and limited to an index, which then picks a pointer from PRESETS, so each lookup
 * ends at a valid table. The numbers are in dB, Hz and milliseconds; the design code turns them
 * into scaled words, and those scales limit how far some of the values can be raised or lowered.
 */
#include "VexoExciterPresets.h"

#include "Numeric.h"

#include <iterator>

namespace
{
// The fourth band's levels add up to 0.1 - 48.2 = -48.1 dB, and no preset has a lower sum. Its
// inverse is a factor of about 254, which only just fits the word that is divided by 256.
constexpr VexoExciterPreset PRESET_0 = {
    .EdgeFrequency = {782, 788, 4305, 5867},
    .EdgeQ = {0.61, 0.568, 0.283, 0.724},
    .bCascade = true,
    .MixLevelDb = {0, 0, -0.9, 3.1},
    .BandGainDb = {-140, -44.4, 14.6, 4.1},
    .BandInt = {2, 4, 2, 1},
    .BandLevelADb = {61.5, 25.5, 13.5, 0.1},
    .BandLevelBDb = {-30, -44.4, -37.8, -48.2},
    .BandTcAMs = 9,
    .BandTcBMs = 100.8,
    .RefLevelDb = -33,
    .UpperLevelDb = 2.7,
    .LevelOffsetDb = 0,
    .bAllpass = true,
    .AllpassFrequency = 2630.27,
    .AllpassQ = 1.101,
    .bOutLowpass = true,
    .OutLowpassFrequency = 11372.9,
    .OutTcAMs = 0,
    .OutTcBMs = 0,
    .WetLevelDb = 2.7,
    .DryLevelDb = 0,
};

// Edges, edge Qs and bCascade equal those of presets 0 and 5, so at one sample rate all three
// produce the same filter sections.
constexpr VexoExciterPreset PRESET_1 = {
    .EdgeFrequency = {782, 788, 4305, 5867},
    .EdgeQ = {0.61, 0.568, 0.283, 0.724},
    .bCascade = true,
    .MixLevelDb = {0, 0, -0.9, 4.7},
    .BandGainDb = {-140, -44.4, 16.4, 8.5},
    .BandInt = {3, 4, 2, 1},
    .BandLevelADb = {61.5, 25.5, 10.9, 22.2},
    .BandLevelBDb = {-30, -44.4, -37.8, -48.2},
    .BandTcAMs = 9,
    .BandTcBMs = 100.8,
    .RefLevelDb = -38.6,
    .UpperLevelDb = 2.7,
    .LevelOffsetDb = 1.5,
    .bAllpass = true,
    .AllpassFrequency = 2128.14,
    .AllpassQ = 1.101,
    .bOutLowpass = true,
    .OutLowpassFrequency = 17239.1,
    .OutTcAMs = 0,
    .OutTcBMs = 615.7,
    .WetLevelDb = 2.6,
    .DryLevelDb = 0,
};

// Two entries of PRESETS point here, so an edit changes both index 2 and index 7.
constexpr VexoExciterPreset PRESET_2 = {
    .EdgeFrequency = {206, 788, 3423, 6038},
    .EdgeQ = {0.61, 0.568, 0.685, 0.625},
    .bCascade = true,
    .MixLevelDb = {0, 0, 0, 0},
    .BandGainDb = {8, 11.8, 1.8, -2.4},
    .BandInt = {2, 4, 1, 1},
    .BandLevelADb = {12, 22, 16.2, 22},
    .BandLevelBDb = {-30, -44.4, -37.8, -48.2},
    .BandTcAMs = 9,
    .BandTcBMs = 1.5,
    .RefLevelDb = -28.9,
    .UpperLevelDb = 2.7,
    .LevelOffsetDb = 2,
    .bAllpass = true,
    .AllpassFrequency = 4325.15,
    .AllpassQ = 1.101,
    .bOutLowpass = true,
    .OutLowpassFrequency = 12310.6,
    .OutTcAMs = 9,
    .OutTcBMs = 10,
    .WetLevelDb = 3.5,
    .DryLevelDb = 0,
};

// Upper level and offset add up to 4.9 dB, the highest of the presets. That is a factor of about
// 1.76, or 0.88 once halved; a sum above about 6 dB would no longer fit.
constexpr VexoExciterPreset PRESET_3 = {
    .EdgeFrequency = {206, 782, 4094, 5042},
    .EdgeQ = {0.61, 0.736, 0.997, 0.824},
    .bCascade = true,
    .MixLevelDb = {0, 0, 6, 3},
    .BandGainDb = {-140, 0.7, 1.9, 9.3},
    .BandInt = {2, 2, 2, 1},
    .BandLevelADb = {12, 24.6, 26.9, 40.1},
    .BandLevelBDb = {-30, -33.1, -37.8, -49.7},
    .BandTcAMs = 2.7,
    .BandTcBMs = 184.8,
    .RefLevelDb = -32.1,
    .UpperLevelDb = 2.7,
    .LevelOffsetDb = 2.2,
    .bAllpass = true,
    .AllpassFrequency = 4168.7,
    .AllpassQ = 1.198,
    .bOutLowpass = true,
    .OutLowpassFrequency = 12069.1,
    .OutTcAMs = 2.8,
    .OutTcBMs = 254,
    .WetLevelDb = 0,
    .DryLevelDb = 0,
};

// Shares its band and output time constants, mix levels and BandInt values with preset 2.
constexpr VexoExciterPreset PRESET_4 = {
    .EdgeFrequency = {206, 788, 2200, 6038},
    .EdgeQ = {0.61, 0.568, 0.565, 0.625},
    .bCascade = true,
    .MixLevelDb = {0, 0, 0, 0},
    .BandGainDb = {8, 2.5, 1.5, 1},
    .BandInt = {2, 4, 1, 1},
    .BandLevelADb = {12, 22, 12, 22},
    .BandLevelBDb = {-30, -44.4, -37.8, -48.2},
    .BandTcAMs = 9,
    .BandTcBMs = 1.5,
    .RefLevelDb = -25.5,
    .UpperLevelDb = 2.7,
    .LevelOffsetDb = 1.5,
    .bAllpass = true,
    .AllpassFrequency = 5011.88,
    .AllpassQ = 1.101,
    .bOutLowpass = true,
    .OutLowpassFrequency = 12069.1,
    .OutTcAMs = 9,
    .OutTcBMs = 10,
    .WetLevelDb = -2.5,
    .DryLevelDb = 0,
};

// Differs from preset 0 only in the mix levels of the last two bands, both 1.2 dB lower, in the
// output lowpass frequency and in the wet level.
constexpr VexoExciterPreset PRESET_5 = {
    .EdgeFrequency = {782, 788, 4305, 5867},
    .EdgeQ = {0.61, 0.568, 0.283, 0.724},
    .bCascade = true,
    .MixLevelDb = {0, 0, -2.1, 1.9},
    .BandGainDb = {-140, -44.4, 14.6, 4.1},
    .BandInt = {2, 4, 2, 1},
    .BandLevelADb = {61.5, 25.5, 13.5, 0.1},
    .BandLevelBDb = {-30, -44.4, -37.8, -48.2},
    .BandTcAMs = 9,
    .BandTcBMs = 100.8,
    .RefLevelDb = -33,
    .UpperLevelDb = 2.7,
    .LevelOffsetDb = 0,
    .bAllpass = true,
    .AllpassFrequency = 2630.27,
    .AllpassQ = 1.101,
    .bOutLowpass = true,
    .OutLowpassFrequency = 13727.5,
    .OutTcAMs = 0,
    .OutTcBMs = 0,
    .WetLevelDb = -3.5,
    .DryLevelDb = 0,
};

// The fourth band has the highest mix level and band gain of the presets. 11.7 dB is a factor of
// about 3.85, or 0.96 after the division by 4, so the mix level has almost no room left.
constexpr VexoExciterPreset PRESET_6 = {
    .EdgeFrequency = {206, 788, 3972, 4001},
    .EdgeQ = {0.61, 0.568, 1.013, 0.435},
    .bCascade = true,
    .MixLevelDb = {0, 0.8, 2, 11.7},
    .BandGainDb = {12.8, -11.6, -1, 18.3},
    .BandInt = {2, 2, 2, 1},
    .BandLevelADb = {46, 22, 42.5, 48.3},
    .BandLevelBDb = {-40.2, -33.1, -39, -49.9},
    .BandTcAMs = 3.3,
    .BandTcBMs = 184.8,
    .RefLevelDb = -56.3,
    .UpperLevelDb = 1.2,
    .LevelOffsetDb = 1.8,
    .bAllpass = true,
    .AllpassFrequency = 3908.41,
    .AllpassQ = 2.304,
    .bOutLowpass = true,
    .OutLowpassFrequency = 12069.1,
    .OutTcAMs = 2.5,
    .OutTcBMs = 608,
    .WetLevelDb = -1.3,
    .DryLevelDb = 0,
};

/// The last preset repeats preset 2.
constexpr const VexoExciterPreset* PRESETS[] = {&PRESET_0, &PRESET_1, &PRESET_2, &PRESET_3,
                                                &PRESET_4, &PRESET_5, &PRESET_6, &PRESET_2};
} // namespace

// A value of 2.9 selects 2, -0.5 selects 0 and 9 selects 7. The upper bound follows the length of
// PRESETS, and std::ssize keeps the arithmetic signed.
int32_t VexoExciter_PresetIndex(float preset)
{
    return Limit(Truncate(preset), 0, std::ssize(PRESETS) - 1);
}

// The reference is to a constant of static lifetime, so callers may keep it. Indices 2 and 7
// return the same object.
const VexoExciterPreset& VexoExciter_GetPreset(float preset)
{
    return *PRESETS[VexoExciter_PresetIndex(preset)];
}
