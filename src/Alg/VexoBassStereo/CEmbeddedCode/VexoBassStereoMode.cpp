/*
 * Turns the bass parameters into the fixed-point words of the mode image.
 * VexoBassStereo_UpdateMode first settles the mode, type and design rate in a ModeModel of
 * doubles, because the level and filter designs that follow read them from there. A single
 * conversion then writes the two lane blocks, the full-rate sections and the scales, and ends by
 * copying both lanes into interleaved pairs. Those pairs are copies: whoever changes a block or a
 * scale afterwards has to call VexoBassStereo_InterleaveChannelCoefs again.
 */
#include "VexoBassStereoMode.h"

#include "Crossover4Control.h"
#include "FilterDesign.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{
constexpr double LOWEST_FREQUENCY = 20.0;

// One lane's drive. With an intensity of 0 to 1 the level stays within 0.25 to 0.75, so the power
// term runs from 2^-16 to about 2^-5.3.
struct LevelSet
{
    double level;
    double power;
    double gain;
};

/// Where the sections lie, in Hz. A section at 0 Hz is one that the mode does not use.
struct SectionFrequencies
{
    // Index 0 is designed at the full rate and indices 1 to 3 at the design rate, so the position
    // of a frequency decides its rate as well as its section.
    double laneA[4];
    double laneB[4];
    double fullRate[3];
};

struct LaneModel
{
    APF_ModelCoefs_t sections[4];
    LevelSet levels;
};

struct ModeModel
{
    int32_t nMode;
    int32_t nType;
    int32_t nLite;
    // The input rate, or half of it in lite operation: 48000 Hz becomes 24000 Hz.
    double designRate;
    LaneModel laneA;
    LaneModel laneB;
    APF_ModelCoefs_t fullRate[3];
};

uint32_t Decimation(const VexoBassParams* pParams)
{
    return IsNonzero(pParams->LiteActive) ? 2 : 1;
}

/// The processor's numbering: 0 and 2 are mono, 1 and 3 their stereo forms, 4 is the two-band mode.
int32_t ProcessingType(int32_t nMode, bool bStereo)
{
    // The two-band mode has a single type, so the stereo switch has no effect on it.
    if (nMode == VEXO_BASS_MODE_DUAL_BAND)
        return 4;
    // Any mode other than 1 and 2 falls in with the fixed ratio. Mode 1 with stereo on gives 2 + 1
    // = 3.
    return (nMode == VEXO_BASS_MODE_FREE_RATIO ? 2 : 0) + (bStereo ? 1 : 0);
}

/// The first quarter of the intensity, 0 to 1, fades the effect in; the rest raises its level.
LevelSet VexoBassStereo_MapIntensity(double intensity)
{
    // The two ranges meet at 0.25 without a jump, both giving level 0.25 and gain 1. An intensity
    // of 0.1 gives level 0.25 and gain 0.4, and 0.7 gives level 0.25 + 0.45 / 1.5 = 0.55 and gain
    // 1. Holding the level at 0.25 or more also keeps the division in the power term away from
    // zero.
    const bool bFading = intensity < 0.25;
    const double level = bFading ? 0.25 : 0.25 + (intensity - 0.25) / 1.5;
    return {level, VexoBassStereo_PowerOfLevel(level), bFading ? 4.0 * intensity : 1.0};
}

void DesignLevelSets(const VexoBassParams* pParams, ModeModel* pModel)
{
    const float range = IsNonzero(pParams->Range) ? Limit(pParams->Range, 0.0f, 1.0f) : 1.0f;
    const auto percentOf = [&](int nChannel) { return range * Limit(pParams->Intensity[nChannel], 0.0f, 100.0f); };
    const auto levelsOf = [&](double intensity, int nChannel) {
        LevelSet levels = VexoBassStereo_MapIntensity(intensity);
        // The amount scales the gain alone, after the mapping, so it changes how much of the
        // effect is heard but not the compressor level.
        levels.gain *= Limit(pParams->Amount[nChannel], 0.0f, 1.0f);
        return levels;
    };

    if (pModel->nMode == VEXO_BASS_MODE_DUAL_BAND)
    {
        pModel->laneA.levels = levelsOf(percentOf(0) / 100.0, 0);
        pModel->laneB.levels = levelsOf(percentOf(1) / 100.0, 1);
    }
    else
    {
        // Both lanes follow channel 0 here, and the ratio drives lane A harder or softer against
        // lane B.
        const double ratio = Limit(pParams->IntensityRatio, 0.0f, 10.0f);
        // The ratio can reach 10, so the product is capped at full intensity: 32 percent at ratio
        // 5 would be 1.6 and becomes 1.
        pModel->laneA.levels = levelsOf(AtMost(ratio * percentOf(0) / 100.0, 1.0), 0);
        pModel->laneB.levels = levelsOf(percentOf(0) / 100.0, 0);
    }
}

SectionFrequencies DualBandFrequencies(const VexoBassParams* pParams)
{
    const double first = Crossover4_LimitSubLow(pParams->Frequency[0]);
    // The second bass never lies above the first. With limited frequencies of 80 and 120 Hz both
    // end up at 80 Hz.
    const double second = std::min(first, Crossover4_LimitSubLow(pParams->Frequency[1]));
    return {.laneA = {0.0, AtLeast(first * 0.5, LOWEST_FREQUENCY), first, 0.0},
            .laneB = {0.0, AtLeast(second * 0.5, LOWEST_FREQUENCY), second, 0.0},
            .fullRate = {0.0, 0.0, 0.0}};
}

/// One bass, split at a ratio of its cutoff: lane A takes the lower band and lane B the upper.
SectionFrequencies SingleBandFrequencies(const VexoBassParams* pParams, const ModeModel& model)
{
    const double cutoff = Crossover4_LimitSubLow(pParams->Frequency[0]);
    const double ratio = model.nMode == VEXO_BASS_MODE_FIXED_RATIO ? 0.5 : Limit(pParams->FrequencyRatio, 0.0f, 1.0f);
    const double split = AtLeast(cutoff * ratio, LOWEST_FREQUENCY);
    // The quarter point may go down to 10 Hz in lite operation but only to 20 Hz otherwise. A
    // cutoff of 80 Hz at ratio 0.5 gives 10 Hz, which lite keeps and the full rate raises to 20
    // Hz.
    const double bottom = AtLeast(ratio * 0.25 * cutoff, LOWEST_FREQUENCY / Decimation(pParams));
    const double highpass = AtLeast(Limit(pParams->HPRatio, 0.0f, 1.0f) * cutoff, LOWEST_FREQUENCY);

    // Four tenths of the design rate keeps the lowpass below half the rate. At 48000 Hz that is
    // 19200 Hz, so 13000 applies; in lite it is 9600 Hz, so 2000 applies.
    const double top = std::min(0.4 * model.designRate, IsNonzero(pParams->LiteActive) ? 2000.0 : 13000.0);
    const auto lowpass = [&](float lpRatio) {
        return Limit(Limit(lpRatio, 0.0f, 20.0f) * cutoff, LOWEST_FREQUENCY, top);
    };
    // The lowpass ratios are crossed: lane A takes index 1 and lane B index 0.
    return {.laneA = {highpass, bottom, split, lowpass(pParams->LPRatio[1])},
            .laneB = {split, split, cutoff, lowpass(pParams->LPRatio[0])},
            .fullRate = {cutoff, highpass, split}};
}

void VexoBassStereo_DesignFilters(const VexoBassParams* pParams, ModeModel* pModel)
{
    const SectionFrequencies frequencies = pModel->nMode == VEXO_BASS_MODE_DUAL_BAND
                                               ? DualBandFrequencies(pParams)
                                               : SingleBandFrequencies(pParams, *pModel);
    for (int i = 0; i < 4; ++i)
    {
        // A lane's first section is at the full rate in lite operation too.
        const double rate = i == 0 ? pParams->nSampleRate : pModel->designRate;
        pModel->laneA.sections[i] = APF_Design(frequencies.laneA[i], 1.0, rate);
        pModel->laneB.sections[i] = APF_Design(frequencies.laneB[i], 1.0, rate);
    }
    for (int i = 0; i < 3; ++i)
        pModel->fullRate[i] = APF_Design(frequencies.fullRate[i], 1.0, pParams->nSampleRate);
}

void ConvertLane(const LaneModel& lane, VexoBassStereo_Block_t* pBlock)
{
    for (int i = 0; i < 4; ++i)
        APF_ConvertFixed(lane.sections[i], &pBlock->Sections[i]);
    pBlock->Level = FractionalFromDouble(lane.levels.level);
    pBlock->Power = FractionalFromDouble(lane.levels.power);
    pBlock->Gain = FractionalFromDouble(lane.levels.gain);
}

VALG_STATUS VexoBassStereo_ConvertFixed_Mode(const ModeModel& model, VexoBassStereo_FixedCoefs_t* pCoefs)
{
    pCoefs->nLite = model.nLite;
    pCoefs->nType = model.nType;
    pCoefs->FastCoef = OnePoleWord(5.0, model.designRate);
    pCoefs->SlowCoef = OnePoleWord(10.0, model.designRate);

    ConvertLane(model.laneA, &pCoefs->SmoothTarget.BlockA);
    ConvertLane(model.laneB, &pCoefs->SmoothTarget.BlockB);
    for (int i = 0; i < 3; ++i)
        APF_ConvertFixed(model.fullRate[i], &pCoefs->SmoothTarget.FullRateAllpass[i]);

    // Lane B's second scale is always half of its first. Lane A's is halved only in the two-band
    // mode, where both lanes then carry the same scales.
    constexpr Fractional SCALE = FractionalFromDouble(0x1p-8);
    pCoefs->ScalesA[0] = SCALE;
    pCoefs->ScalesA[1] = model.nMode == VEXO_BASS_MODE_DUAL_BAND ? SCALE / 2 : SCALE;
    pCoefs->ScalesB[0] = SCALE;
    pCoefs->ScalesB[1] = SCALE / 2;
    VexoBassStereo_InterleaveChannelCoefs(pCoefs);
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS VexoBassStereo_UpdateMode(const VexoBassParams* pParams, VexoBassStereo_FixedCoefs_t* pCoefs)
{
    const uint32_t nDesignRate = pParams->nSampleRate / Decimation(pParams);
    ModeModel model{};
    model.nMode = Truncate(pParams->Mode);
    model.nType = ProcessingType(model.nMode, IsNonzero(pParams->StereoActive));
    model.nLite = Truncate(pParams->LiteActive);
    model.designRate = nDesignRate;
    DesignLevelSets(pParams, &model);
    VexoBassStereo_DesignFilters(pParams, &model);
    return CE_REPORT_STATUS_AS(
        VexoBassStereo_ConvertFixed_Mode(model, pCoefs),
        "EVAL(VexoBassStereo_ConvertFixed_Mode)(&model, (EVAL(VexoBassStereo_FixedCoefs_t)*)pCoefs)");
}

void VexoBassStereo_InterleaveChannelCoefs(VexoBassStereo_FixedCoefs_t* pCoefs)
{
    FractionalVectorMakePtr(&pCoefs->ScalePair0, pCoefs->ScalesA[0], pCoefs->ScalesB[0]);
    FractionalVectorMakePtr(&pCoefs->ScalePair1, pCoefs->ScalesA[1], pCoefs->ScalesB[1]);

    using BlockWords = std::array<Fractional, WORD_COUNT<VexoBassStereo_Block_t>>;
    // The cast views a block as a plain run of words, and compiles only while the block has the
    // size of that array and can be copied bytewise. Pair i then holds word i of block A beside
    // word i of block B.
    const auto wordsA = std::bit_cast<BlockWords>(pCoefs->SmoothTarget.BlockA);
    const auto wordsB = std::bit_cast<BlockWords>(pCoefs->SmoothTarget.BlockB);
    for (size_t i = 0; i < wordsA.size(); ++i)
        FractionalVectorMakePtr(&pCoefs->SmoothTarget.LanePairs[i], wordsA[i], wordsB[i]);
}
