/*
 * Brings an effect block to its starting state for one stereo input and one matching stereo
 * output. The formats are checked and converted before the block is touched, so a refused format
 * leaves it as it was. Then the coefficients are filled, by way of default parameters or directly,
 * and the states, stream descriptors and meters follow. The frame sizes go back to the caller
 * last, because they are read from the finished coefficients.
 */
#include "VA_Effect.h"
#include "VexoAudio7Control.h"
#include "VexoAudio7ControlFix.h"

namespace
{
constexpr int32_t LAST_STREAM_FORMAT = 5;

// The API takes arrays, but the chain has one stream each way: a null array, a count other than 1
// or a null entry is refused.
bool IsOneStream(VexoStreamFormat* const formats[], uint32_t nFormats)
{
    return formats && nFormats == 1 && formats[0];
}

// The frame size is left out of the comparison because initialisation writes it.
bool AreMatchingStereo(const VexoStreamFormat& input, const VexoStreamFormat& output)
{
    return input.channels == 2 && output.channels == 2 && input.sampleRate == output.sampleRate &&
           input.sampleFormat == output.sampleFormat && input.sampleLayout == output.sampleLayout;
}

// The effect API and VexoIO number their formats and layouts alike, as far as the effect API's go.

std::optional<int32_t> SampleFormatConvert_VexoStream_to_VexoIO(int32_t nFormat)
{
    if (nFormat >= 0 && nFormat <= LAST_STREAM_FORMAT)
        return nFormat;
    CE_BUG(VA7_LOG_TAG, "format %d not supported", nFormat);
    return std::nullopt;
}

std::optional<int32_t> SampleLayoutConvert_VexoStream_to_VexoIO(int32_t nLayout)
{
    if (nLayout == VEXO_STREAM_LAYOUT_INTERLEAVED || nLayout == VEXO_STREAM_LAYOUT_NON_INTERLEAVED)
        return nLayout;
    CE_BUG(VA7_LOG_TAG, "layout %d not supported", nLayout);
    return std::nullopt;
}

void DescribeStream(const VexoStreamFormat& format, VexoEffect_t::StreamDescriptor* pDescriptor)
{
    // Interleaved stereo is one buffer with a stride of 2; otherwise it is two buffers with a
    // stride of 1. The caller has checked that there are 2 channels, so pBuffers has an entry for
    // each.
    const bool bInterleaved = format.sampleLayout == VEXO_STREAM_LAYOUT_INTERLEAVED;
    // This points into the descriptor itself, so an effect block must stay at its address once
    // initialised.
    pDescriptor->stream.ppBuffers = pDescriptor->pBuffers;
    pDescriptor->stream.nBuffers = bInterleaved ? 1 : format.channels;
    pDescriptor->stream.nStride = bInterleaved ? format.channels : 1;
}
} // namespace

VALG_STATUS VexoEffect_InitializeFromScenario(VexoEffect_t* pVA_Effect, const VexoScenario_t* pScenario,
                                              VexoStreamFormat* const inputFormats[], uint32_t nInputs,
                                              VexoStreamFormat* const outputFormats[], uint32_t nOutputs)
{
    if (!pVA_Effect || !pScenario || !IsOneStream(inputFormats, nInputs) || !IsOneStream(outputFormats, nOutputs) ||
        !AreMatchingStereo(*inputFormats[0], *outputFormats[0]))
        return VALG_STATUS_ERROR;

    // The input's format and layout stand for both streams, which have just been found equal.
    const auto ioFormat = SampleFormatConvert_VexoStream_to_VexoIO(inputFormats[0]->sampleFormat);
    const auto ioLayout = SampleLayoutConvert_VexoStream_to_VexoIO(inputFormats[0]->sampleLayout);
    if (!ioFormat || !ioLayout)
        return VALG_STATUS_ERROR;

    // Named, and spelled, as the status reports quote them.
    const int32_t sample_format = *ioFormat;
    const int32_t sample_layout = *ioLayout;
    const uint32_t samle_rate = inputFormats[0]->sampleRate;
    const uint32_t in_channels = inputFormats[0]->channels;
    const uint32_t out_channels = outputFormats[0]->channels;
    if (pScenario->bFromParameters)
    {
        // Nothing of an earlier initialisation may survive here, such as coefficient IDs still
        // waiting for an update.
        ClearRecord(&pVA_Effect->params);
        ClearRecord(&pVA_Effect->coeffs);
        CE_CHECK_STATUS(VA_InitControl( &pVA_Effect->params, &pVA_Effect->coeffs, ArithmeticsFormat_FixedPoint,
                                        samle_rate, in_channels, out_channels));
        // Takes channels and rates from params, where VA_InitControl has just stored them, so the
        // two calls can't be swapped.
        CE_CHECK_STATUS(VA_ControlFixed_InitIO(
            &pVA_Effect->coeffs, pVA_Effect->params.nInChannels, pVA_Effect->params.nOutChannels, sample_format,
            sample_layout, pVA_Effect->params.nSampleRateExternal, pVA_Effect->params.nSampleRateInternal));
    }
    else
        CE_CHECK_STATUS(VA_ControlFixed_InitCoefficients( &pVA_Effect->coeffs, in_channels, out_channels, sample_format,
                                                          sample_layout, samle_rate));

    CE_CHECK_STATUS(VA_ControlFixed_InitStates(&pVA_Effect->coeffs, &pVA_Effect->states));
    pVA_Effect->states.bInitialized = 1;
    DescribeStream(*inputFormats[0], &pVA_Effect->input);
    DescribeStream(*outputFormats[0], &pVA_Effect->output);
    CE_CHECK_STATUS(VA_MetersReset(&pVA_Effect->meters));
    CE_CHECK_STATUS(VA_MetersReset(&pVA_Effect->_tmp_meters));
    CE_CHECK_STATUS(VexoIO_GetFrameSizeSamples(&pVA_Effect->coeffs.VexoIOInput, &inputFormats[0]->frameSize));
    CE_CHECK_STATUS(VexoIO_GetFrameSizeSamples(&pVA_Effect->coeffs.VexoIOOutput, &outputFormats[0]->frameSize));
    return VALG_STATUS_OK;
}
