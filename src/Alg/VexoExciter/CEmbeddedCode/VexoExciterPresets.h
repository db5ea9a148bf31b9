// The exciter's presets.
#pragma once

#include <cstdint>

inline constexpr int VEXO_EXCITER_BAND_COUNT = 4;

/// At this level or below, UpperLevelDb is switched off and a band's gain is as good as silent.
inline constexpr double VEXO_EXCITER_SILENT_DB = -140.0;

struct VexoExciterPreset
{
    double EdgeFrequency[VEXO_EXCITER_BAND_COUNT]; ///< Hz
    double EdgeQ[VEXO_EXCITER_BAND_COUNT];
    bool bCascade; ///< whether allpasses of the other edges keep the bands in phase

    double MixLevelDb[VEXO_EXCITER_BAND_COUNT];
    double BandGainDb[VEXO_EXCITER_BAND_COUNT];
    int32_t BandInt[VEXO_EXCITER_BAND_COUNT];
    double BandLevelADb[VEXO_EXCITER_BAND_COUNT];
    double BandLevelBDb[VEXO_EXCITER_BAND_COUNT];
    double BandTcAMs;
    double BandTcBMs;

    double RefLevelDb;
    double UpperLevelDb;
    double LevelOffsetDb; ///< lowers the reference level and raises the upper level

    bool bAllpass;
    double AllpassFrequency; ///< Hz
    double AllpassQ;

    bool bOutLowpass;
    double OutLowpassFrequency; ///< Hz
    double OutTcAMs;
    double OutTcBMs;

    double WetLevelDb;
    double DryLevelDb;
};

/// The index, 0 to 7, that a value of the Preset parameter selects.
int32_t VexoExciter_PresetIndex(float preset);

const VexoExciterPreset& VexoExciter_GetPreset(float preset);
