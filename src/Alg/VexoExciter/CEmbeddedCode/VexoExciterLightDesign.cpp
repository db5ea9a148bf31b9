/*
 * Turns one exciter preset into the fixed-point words of SmoothTarget, in two stages. The first
 * fills a double-precision PresetModel, filters and then gains; the second scales each value into
 * the fractional range and writes it to the coefficients. The edge lowpasses are the base of the
 * filter design: the section table and the edge allpasses are both derived from them, so they must
 * exist first. The preset's wet and dry levels are not read here, and WetCoef and DryCoef are left
 * untouched.
 */
#include "VexoExciterLightDesign.h"

#include "FilterDesign.h"

#include <array>

namespace
{
struct BandModel
{
    BQ_ModelCoefs_t edgeLowpass;
    double levelB;
    double inverseLevelA;
    double inverseLevelAB;
    double gain;
    double mixLevel;
    int32_t nInteger;
};

struct PresetModel
{
    int32_t nPreset;
    BandModel bands[VEXO_EXCITER_BAND_COUNT];
    std::array<BQ_ModelCoefs_t, 4 * VEXO_EXCITER_BAND_COUNT> sections;
    APF_ModelCoefs_t allpass;
    BQ_ModelCoefs_t outLowpass;
    double bandTcA, bandTcB;
    double outTcA, outTcB;
    double refLevel, upperLevel;
};

/// The Butterworth lowpass at a quarter of the sample rate, b = B0 (1, 2, 1) and a = (1, 0, A2), moved to the angle w.
BQ_ModelCoefs_t DesignOutLowpass(double w)
{
    // B1 is twice B0, and 2 * B1 equals 1 + A2. That keeps the gain at DC at exactly 1 for every
    // warp, so the four constants have to change together. A warp of 0 gives back the unmoved
    // filter.
    constexpr double B0 = 0.292893218813452;
    constexpr double B1 = 0.585786437626904;
    constexpr double A2 = 0.17157287525381;
    constexpr double TWICE_A2 = 0.34314575050762;

    const double warp = APF_WarpParameter(w);
    const double warp2 = Square(warp);
    // The reciprocal of the warped a0, which makes the leading denominator coefficient 1. As A2 is
    // positive, the divisor is at least 1 and can't vanish.
    const double norm = 1.0 / (1.0 + A2 * warp2);
    return {.b0 = (B1 * warp + B0 + B0 * warp2) * norm,
            .b1 = (B1 * (warp2 + 1.0) + 2.0 * B1 * warp) * norm,
            .b2 = (B0 * warp2 + B1 * warp + B0) * norm,
            .a1 = (2.0 * warp + TWICE_A2 * warp) * norm,
            .a2 = (warp2 + A2) * norm};
}

void VexoExciterLight_DesignPresetFilters(const VexoExciterLightParams* pParams, PresetModel* pModel,
                                          const VexoExciterPreset& preset)
{
    const double sampleRate = pParams->nSampleRate;
    // The design frequency is 15/16 of the preset's: 782 Hz becomes 733.125 Hz.
    for (int i = 0; i < VEXO_EXCITER_BAND_COUNT; ++i)
        pModel->bands[i].edgeLowpass = BQ_DesignLowpass(0.9375 * preset.EdgeFrequency[i], preset.EdgeQ[i], sampleRate);

    const auto lowpass = [&](int nEdge) { return pModel->bands[nEdge].edgeLowpass; };
    const auto allpass = [&](int nEdge) { return BQ_AllpassWithPolesOf(lowpass(nEdge)); };
    const auto cascade = [&](int nEdge) { return preset.bCascade ? allpass(nEdge) : BQ_IDENTITY; };
    // Four rows of four sections, each holding one edge's lowpass twice, for the edges 1, 0, 2 and
    // 3 in that order. Only the entries made by cascade() become identities when bCascade is
    // false; the direct allpass() entries stay. The position in this table is the position in the
    // image, so entries can't be reordered here alone.
    pModel->sections = {lowpass(1), lowpass(1), cascade(2), cascade(3), //
                        lowpass(0), lowpass(0), allpass(0), allpass(1), //
                        cascade(0), lowpass(2), lowpass(2), cascade(3), //
                        allpass(2), lowpass(3), lowpass(3), allpass(3)};

    constexpr APF_ModelCoefs_t ALLPASS_OFF = {0.0, 0.5, 0.5};
    pModel->allpass = preset.bAllpass ? APF_Design(preset.AllpassFrequency, preset.AllpassQ, sampleRate) : ALLPASS_OFF;
    pModel->outLowpass =
        preset.bOutLowpass ? DesignOutLowpass(DesignAngle(preset.OutLowpassFrequency, sampleRate)) : BQ_IDENTITY;
}

// Keeps the inverse finite: a level of 1e-6 or less, zero included, gives 1e6, which is also where
// 1 / level arrives at the limit.
double BoundedInverse(double level)
{
    return level > 1e-6 ? 1.0 / level : 1e6;
}

void VexoExciterLight_DesignPresetGains(const VexoExciterLightParams* pParams, PresetModel* pModel,
                                        const VexoExciterPreset& preset)
{
    for (int i = 0; i < VEXO_EXCITER_BAND_COUNT; ++i)
    {
        BandModel& band = pModel->bands[i];
        const double levelA = DbToFactor(preset.BandLevelADb[i]);
        band.levelB = DbToFactor(preset.BandLevelBDb[i]);
        band.inverseLevelA = BoundedInverse(levelA);
        band.inverseLevelAB = BoundedInverse(levelA * band.levelB);
        band.gain = DbToFactor(preset.BandGainDb[i]);
        band.mixLevel = DbToFactor(preset.MixLevelDb[i]);
        band.nInteger = preset.BandInt[i];
    }
    pModel->bandTcA = OnePoleCoef(preset.BandTcAMs, pParams->nSampleRate);
    pModel->bandTcB = OnePoleCoef(preset.BandTcBMs, pParams->nSampleRate);
    pModel->outTcA = OnePoleCoef(preset.OutTcAMs, pParams->nSampleRate);
    pModel->outTcB = OnePoleCoef(preset.OutTcBMs, pParams->nSampleRate);

    // The switch looks at the preset's own level, before the offset is added, and gives an exact 0
    // rather than a tiny factor. In preset 1 the offset of 1.5 dB moves the reference from -38.6
    // to -40.1 dB and the upper level from 2.7 to 4.2 dB.
    const bool bUpperLevel = preset.UpperLevelDb > VEXO_EXCITER_SILENT_DB;
    pModel->refLevel = DbToFactor(preset.RefLevelDb - preset.LevelOffsetDb);
    pModel->upperLevel = bUpperLevel ? DbToFactor(preset.UpperLevelDb + preset.LevelOffsetDb) : 0.0;
}

/// Every section of the exciter has shift 1, which fits any stable lowpass or allpass.
BQ_FixedCoefs_t ConvertHalved(const BQ_ModelCoefs_t& model)
{
    BQ_FixedCoefs_t words{};
    BQ_ConvertFixedShift(model, 1, &words);
    return words;
}

VALG_STATUS VexoExciterLight_ConvertFixed_Preset(const PresetModel& model, VexoExciterLight_FixedCoefs_t* pCoefs)
{
    VexoExciterLight_Smoothed_t& words = pCoefs->SmoothTarget;
    words.nPreset = model.nPreset;
    for (size_t i = 0; i < model.sections.size(); ++i)
    {
        const BQ_FixedCoefs_t section = ConvertHalved(model.sections[i]);
        // The target struct has no field for a shift, so each section relies on the constant shift
        // of ConvertHalved.
        words.Sections[i] = {section.b2, section.b1, section.b0, section.a2, section.a1};
    }
    for (int i = 0; i < VEXO_EXCITER_BAND_COUNT; ++i)
    {
        const BandModel& band = model.bands[i];
        words.MixGain[i] = FractionalFromDouble(band.mixLevel / 4.0);
        words.TcA[i] = FractionalFromDouble(model.bandTcA);
        words.TcB[i] = FractionalFromDouble(model.bandTcB);
        // The model's inverse may reach 1e6, but this word has room only up to 256, so a new
        // preset must keep the sum of its two band levels above about -48.16 dB.
        words.InvLevelAB[i] = FractionalFromDouble(band.inverseLevelAB / 256.0);
        // Converting before shifting is what makes the limit 1. Dividing by 16 first would let
        // inverses of up to 16 through. The same holds for LevelB below.
        words.InvLevelA[i] = FractionalRightShift(FractionalFromDouble(band.inverseLevelA), 4);
        words.LevelB[i] = FractionalRightShift(FractionalFromDouble(band.levelB), 4);
        words.BandInt[i] = band.nInteger;
        words.BandGain[i] = FractionalFromDouble(band.gain / 16.0);
        words.EdgeAllpass[i] = InBothLanes(ConvertHalved(BQ_AllpassWithPolesOf(band.edgeLowpass)));
    }
    words.OutTcA = FractionalFromDouble(model.outTcA);
    words.OutTcB = FractionalFromDouble(model.outTcB);
    words.RefLevel = FractionalFromDouble(model.refLevel / 2.0);
    words.UpperLevel = FractionalFromDouble(model.upperLevel / 2.0);
    words.OutLowpass = ConvertHalved(model.outLowpass);
    APF_ConvertFixed(model.allpass, &words.Allpass);
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS VexoExciterLight_UpdatePreset(const VexoExciterLightParams* pParams, VexoExciterLight_FixedCoefs_t* pCoefs,
                                          const VexoExciterPreset& preset)
{
    PresetModel modelCoefs{};
    // The index comes from pParams but the design from the preset argument, so the caller must
    // pass the preset that this same index selects.
    modelCoefs.nPreset = VexoExciter_PresetIndex(pParams->Preset);
    VexoExciterLight_DesignPresetFilters(pParams, &modelCoefs, preset);
    VexoExciterLight_DesignPresetGains(pParams, &modelCoefs, preset);
    return CE_REPORT_STATUS_AS(
        VexoExciterLight_ConvertFixed_Preset(modelCoefs, pCoefs),
        "EVAL(VexoExciterLight_ConvertFixed_Preset)(&modelCoefs, (EVAL(VexoExciterLight_FixedCoefs_t)*)pCoefs)");
}
