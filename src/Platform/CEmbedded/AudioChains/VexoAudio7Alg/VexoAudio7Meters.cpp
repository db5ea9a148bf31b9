#include "VexoAudio7Meters.h"

#include <algorithm>

namespace
{
using Ratio = VexoVolumeSC6_FixedMeters_t::Ratio;

/// The meter ID of each level.
constexpr uint32_t LEVEL_METERS[] = {METER_LEVEL_0, METER_LEVEL_1, 24, 23, 25, 26, 27, 28,
                                     METER_LEVEL_8, METER_LEVEL_9, 18, 17, 19, 20, 21, 22};

constexpr uint32_t VOLUME_METERS[] = {METER_VOLUME_GAIN_A,  METER_VOLUME_GAIN_B,  METER_VOLUME_RATIO_A,
                                      METER_VOLUME_RATIO_B, METER_VOLUME_STATE_A, METER_VOLUME_STATE_B};

/// Compares without dividing; a tie keeps the accumulated pair.
Ratio SmallerRatio(const Ratio& accumulated, const Ratio& incoming)
{
    const bool bSmaller = Fractional64MulSubMul(incoming.Numerator, accumulated.Denominator, incoming.Denominator,
                                                accumulated.Numerator) < 0;
    return {FractionalSelect(accumulated.Numerator, incoming.Numerator, bSmaller),
            FractionalSelect(accumulated.Denominator, incoming.Denominator, bSmaller)};
}

void MergeVolume(const VexoVolumeSC6_FixedMeters_t& incoming, VexoVolumeSC6_FixedMeters_t* pMeters)
{
    *pMeters = {.RatioB = SmallerRatio(pMeters->RatioB, incoming.RatioB),
                .RatioA = SmallerRatio(pMeters->RatioA, incoming.RatioA),
                .GainB = std::min(pMeters->GainB, incoming.GainB),
                .GainC = std::min(pMeters->GainC, incoming.GainC),
                .GainA = std::min(pMeters->GainA, incoming.GainA),
                .StateA = incoming.StateA,
                .StateB = incoming.StateB};
}

void VA_Meters_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, VexoAudio7_FixedMeters_t* pMeters)
{
    const ImageCursor image(pImage, pIndex, operation);
    image.Move(pMeters->Levels, pMeters->BandGains);
    VexoVolumeSC6_FixedMeters_BinaryImage(pImage, pIndex, operation, &pMeters->Volume);
    image.Move(pMeters->nSamples, pMeters->Load.First, pMeters->Load.Accumulated, pMeters->Load.nBlocks);
}

void VA_MetersConvertToFloat(const VexoAudio7_Params_t* pParams, const VexoAudio7_FixedCoefs_t* pCoefs,
                             const VexoAudio7_FixedMeters_t* pMeters, const VexoAudio7_FloatMeters_t& output)
{
    const auto produce = [&output](uint32_t nMeterID, float value) {
        if (nMeterID < output.nCount)
        {
            output.pFlags[nMeterID] = 1;
            output.pValues[nMeterID] = value;
        }
    };
    for (size_t i = 0; i < std::size(LEVEL_METERS); ++i)
        produce(LEVEL_METERS[i], FractionalToFloat(pMeters->Levels[i]));
    for (int32_t nBand = 0; nBand < CONFIG_VA7_STEREO_MULTIBAND_BANDS_NUMBER; ++nBand)
        produce(METER_BAND_GAIN + nBand,
                MultiBand_GetMeter(&pParams->StereoPathParams.MultiBandParams, pMeters->BandGains, nBand));
    for (const uint32_t nMeterID : VOLUME_METERS)
        produce(nMeterID, VVSurround_GetMeter(&pParams->VVSurroundParams, &pMeters->Volume, 0, nMeterID));

    uint32_t load[3];
    VexoIO_GetLoadStats(pMeters->nSamples, &pMeters->Load, pCoefs->nSampleRateInternal, load);
    produce(METER_LOAD, static_cast<float>(load[0]) / 1000.0f);
}
} // namespace

VALG_STATUS VA_MetersReset(VexoAudio7_FixedMeters_t* pMeters)
{
    ClearRecord(pMeters);
    std::ranges::fill(pMeters->BandGains, UNITY_WITH_HEADROOM);
    pMeters->Volume.RatioA = pMeters->Volume.RatioB = {FRACTIONAL_MAX, FRACTIONAL_MAX};
    pMeters->Volume.GainA = pMeters->Volume.GainB = UNITY_WITH_HEADROOM;
    pMeters->Volume.GainC = FRACTIONAL_MAX;
    return VALG_STATUS_OK;
}

VALG_STATUS VA_MetersMerge(const VexoAudio7_FixedMeters_t* pIncoming, VexoAudio7_FixedMeters_t* pMeters)
{
    std::ranges::transform(pMeters->Levels, pIncoming->Levels, pMeters->Levels, std::ranges::max);
    std::ranges::transform(pMeters->BandGains, pIncoming->BandGains, pMeters->BandGains, std::ranges::min);
    MergeVolume(pIncoming->Volume, &pMeters->Volume);

    // The sums wrap, the signed one too.
    pMeters->Load.nBlocks = static_cast<int32_t>(int64_t{pMeters->Load.nBlocks} + pIncoming->Load.nBlocks);
    pMeters->Load.Accumulated += pIncoming->Load.Accumulated;
    pMeters->nSamples += pIncoming->nSamples;
    return VALG_STATUS_OK;
}

VALG_STATUS VA_ControlFixed_MetersBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                              VexoAudio7_FixedMeters_t* pMeters)
{
    VA_Meters_BinaryImage(pImage, pIndex, operation, pMeters);
    return VALG_STATUS_OK;
}

VALG_STATUS VA_MetersReadout(const VexoAudio7_Params_t* pParams, const VexoAudio7_FixedCoefs_t* pCoefs,
                             const VexoAudio7_FixedMeters_t* pMeters, uint32_t nCount, float* pValues, uint32_t* pFlags)
{
    VA_MetersConvertToFloat(pParams, pCoefs, pMeters, {pValues, pFlags, nCount});
    return VALG_STATUS_OK;
}
