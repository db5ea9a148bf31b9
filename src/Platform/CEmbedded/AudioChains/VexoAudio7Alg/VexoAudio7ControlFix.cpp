#include "VexoAudio7ControlFix.h"

#include "VexoAudio7Control.h"

namespace
{
VALG_STATUS VexoAudio7_Internal_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                            VexoAudio7_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    VexoAudio7_StereoPath_FixedCoefs_t& path = pCoefs->StereoPath;
    switch (internal_id)
    {
    case VEXOAUDIO7_COEF_ID_CONSTANTS: return image.Move(pCoefs->nSampleRateInternal, path.EnableCrossfade.Coef);
    case VEXOAUDIO7_COEF_ID_MODE: return image.Move(path.nMode);
    case VEXOAUDIO7_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive, path.bActive);
    case VEXOAUDIO7_COEF_ID_PARAMETER_2: return image.Move(pCoefs->nParameter2);
    case VEXOAUDIO7_COEF_ID_GAIN: return image.Move(pCoefs->Gain);
    case VEXOAUDIO7_COEF_ID_OUTPUT_GAINS: return image.Move(pCoefs->OutputGains);
    case VEXOAUDIO7_COEF_ID_PARAMETER_336: return image.Move(pCoefs->nParameter336);
    case VEXOAUDIO7_COEF_ID_CHANNELS: return image.Move(pCoefs->nInChannels, pCoefs->nOutChannels, pCoefs->nReserved);
    case VEXOAUDIO7_COEF_ID_PARAMETER_312: return image.Move(pCoefs->nParameter312);
    case VEXOAUDIO7_COEF_ID_PARAMETER_307: return image.Move(path.bParameter307);
    case VEXOAUDIO7_COEF_ID_SMOOTHING: return image.Move(pCoefs->SmoothingEnable, pCoefs->SmoothingCoef);
    case VEXOAUDIO7_COEF_ID_PARAMETER_2989: return image.Move(pCoefs->bParameter2989);
    case VEXOAUDIO7_COEF_ID_STEREO_ENABLE: return image.Move(path.bEnable, path.EnableCrossfade.Target);
    default: return VALG_STATUS_BAD_COEF_ID;
    }
}

VALG_STATUS BypassCrossfade_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                        BypassCrossfade_FixedCoefs_t* pCrossfade)
{
    if (internal_id != 0)
        return VALG_STATUS_BAD_COEF_ID;
    return ImageCursor(pImage, pIndex, operation).Move(pCrossfade->Target, pCrossfade->Coef);
}
} // namespace

VALG_STATUS VA_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID coefID,
                                        VexoAudio7_FixedCoefs_t* pCoefs)
{
    const auto [submod_id, submod_idx, internal_id] = CoefID_Split(&VEXOAUDIO7_DESCRIPTOR, coefID);
    VexoAudio7_StereoPath_FixedCoefs_t* pPath = &pCoefs->StereoPath;

#define MOVE_IMAGE(writer, record) CE_REPORT_STATUS(writer(pImage, pIndex, operation, internal_id, record))
    switch (submod_id)
    {
    case VEXOAUDIO7_COEF_ID_SUBMOD_SELF: return MOVE_IMAGE(VexoAudio7_Internal_BinaryImage, pCoefs);
    case VEXOAUDIO7_COEF_ID_SUBMOD_NOISEGATE: return MOVE_IMAGE(NoiseGate_ControlFixed_BinaryImage, &pCoefs->NoiseGate);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_VEXOBASS:
        return MOVE_IMAGE(VexoBassStereo_ControlFixed_BinaryImage, &pPath->VexoBass);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSOVER4:
        return MOVE_IMAGE(Crossover4_ControlFixed_BinaryImage, &pPath->Crossover4);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CENTERGAIN:
        return MOVE_IMAGE(CenterGain_ControlFixed_BinaryImage, &pPath->CenterDetector);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_STEREO:
        return MOVE_IMAGE(VexoStereo_ControlFixed_BinaryImage, &pPath->VexoStereo);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_DIAG:
        return MOVE_IMAGE(VexoDialog_ControlFixed_BinaryImage, &pPath->VexoDialog);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TREBLE:
        return MOVE_IMAGE(VexoTreble_ControlFixed_BinaryImage, &pPath->VexoTreble);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ1: return MOVE_IMAGE(VexoPEQ_ControlFixed_BinaryImage, &pPath->VexoPEQ1);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ2: return MOVE_IMAGE(VexoPEQ_ControlFixed_BinaryImage, &pPath->VexoPEQ2);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_XEQ: return MOVE_IMAGE(VexoXEQ_ControlFixed_BinaryImage, &pPath->VexoXEQ);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_FEQ: return MOVE_IMAGE(VexoFEQ_ControlFixed_BinaryImage, &pPath->VexoFEQ);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TEQ: return MOVE_IMAGE(VexoTEQ_ControlFixed_BinaryImage, &pPath->VexoTEQ);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTIBAND:
        return MOVE_IMAGE(MultiBand_ControlFixed_BinaryImage, &pPath->MultiBand);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTISHAPER:
        return MOVE_IMAGE(MultiShaper_ControlFixed_BinaryImage, &pPath->MultiShaper);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_EXCITER_LIGHT:
        return MOVE_IMAGE(VexoExciterLight_ControlFixed_BinaryImage, &pPath->VexoExciterLight);
    case VEXOAUDIO7_COEF_ID_SUBMOD_VOLUME_SURR: return MOVE_IMAGE(VVSurround_BinaryImage, &pCoefs->VVSurround);
    case VEXOAUDIO7_COEF_ID_SUBMOD_CROSSFADE: return MOVE_IMAGE(BypassCrossfade_BinaryImage, &pCoefs->Crossfade);
    case VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSFADE: return MOVE_IMAGE(BypassCrossfade_BinaryImage, &pPath->Crossfade);
    default: return VALG_STATUS_OK;
    }
#undef MOVE_IMAGE
}

VALG_STATUS VA_ControlFixed_InitIO(VexoAudio7_FixedCoefs_t* pCoefs, uint32_t nInChannels, uint32_t nOutChannels,
                                   int32_t ioDataFormat, int32_t ioInterleaving, uint32_t nIOSampleRate,
                                   uint32_t nInternalSampleRate)
{
    pCoefs->nOutChannels = nOutChannels;
    pCoefs->nInChannels = nInChannels;
    CE_Log(CE_LOG_INFO, VA7_LOG_TAG, nullptr, "IO config: inCh %d outCh %d format %d intl %d IOSR %d IntSR %d",
           nInChannels, nOutChannels, ioDataFormat, ioInterleaving, nIOSampleRate, nInternalSampleRate);

    if (nInChannels != 1 && nInChannels != 2)
    {
        CE_Log(CE_LOG_ERROR, VA7_LOG_TAG, nullptr, "Unsupported number of input channels: %d", nInChannels);
        return VALG_STATUS_ERROR;
    }
    const VexoIOScenario nInputScenario = nInChannels == 1 ? VEXO_IO_SCENARIO_MONO_INPUT : VEXO_IO_SCENARIO_STEREO;
    CE_Log(CE_LOG_INFO, "VEXOIO", nullptr, "Input scenario: %d", nInputScenario);

    if (nOutChannels != 1 && nOutChannels != 2)
    {
        CE_Log(CE_LOG_ERROR, VA7_LOG_TAG, nullptr, "Unsupported number of output channels: %d", nOutChannels);
        return VALG_STATUS_ERROR;
    }
    const VexoIOScenario nOutputScenario = nOutChannels == 1 ? VEXO_IO_SCENARIO_MONO_OUTPUT : VEXO_IO_SCENARIO_STEREO;
    CE_Log(CE_LOG_INFO, "VEXOIO", nullptr, "Output scenario: %d", nOutputScenario);

    const void* pInputSRCCoefs = nullptr;
    const void* pOutputSRCCoefs = nullptr;
    const uint32_t isIOProcessAllStreamData = 0;
    CE_CHECK_STATUS(VexoIO_Init_Coefs( &pCoefs->VexoIOInput, pInputSRCCoefs, isIOProcessAllStreamData, nInputScenario,
                                       ioDataFormat, ioInterleaving, VEXO_IO_HANDLER_INPUT, 0, nInternalSampleRate,
                                       nIOSampleRate ));
    CE_CHECK_STATUS(VexoIO_Init_Coefs( &pCoefs->VexoIOOutput, pOutputSRCCoefs, isIOProcessAllStreamData,
                                       nOutputScenario, ioDataFormat, ioInterleaving, VEXO_IO_HANDLER_OUTPUT, 0,
                                       nInternalSampleRate, nIOSampleRate ));
    return VALG_STATUS_OK;
}

VALG_STATUS VA_ControlFixed_InitStates(const VexoAudio7_FixedCoefs_t* pCoefs, VexoAudio7_States_t* pStates)
{
    ClearRecord(pStates);
    pStates->Gain = pCoefs->Gain;
    pStates->OutputGains = pCoefs->OutputGains;

    VexoIO_Init_States(&pCoefs->VexoIOInput, &pStates->VexoIOInput);
    VexoIO_Init_States(&pCoefs->VexoIOOutput, &pStates->VexoIOOutput);
    pStates->pInternalBuffers[0] = pStates->FrameBuffer;
    pStates->InternalStream = {.ppBuffers = pStates->pInternalBuffers,
                               .nBuffers = 1,
                               .nStride = VexoAudio7_States_t::FRAME_STRIDE,
                               .nWritePosition = 0,
                               .nReadPosition = 0,
                               .nCapacity = VEXO_IO_FRAME_SIZE};

    const VexoAudio7_StereoPath_FixedCoefs_t& path = pCoefs->StereoPath;
    Crossover4_ControlFixed_InitStates(&path.Crossover4, &pStates->Crossover4);
    CenterGain_ControlFixed_InitStates(&path.CenterDetector, &pStates->CenterDetector);
    VexoBassStereo_ControlFixed_InitStates(&path.VexoBass, &pStates->VexoBass);
    VexoStereo_ControlFixed_InitStates(&path.VexoStereo, &pStates->VexoStereo);
    VexoDialog_ControlFixed_InitStates(&path.VexoDialog, &pStates->VexoDialog);
    VexoTreble_ControlFixed_InitStates(&path.VexoTreble, &pStates->VexoTreble);
    VexoPEQ_ControlFixed_InitStates(&path.VexoPEQ1, &pStates->VexoPEQ1);
    VexoPEQ_ControlFixed_InitStates(&path.VexoPEQ2, &pStates->VexoPEQ2);
    VexoXEQ_ControlFixed_InitStates(&path.VexoXEQ, &pStates->VexoXEQ);
    VexoPEQ_ControlFixed_InitStates(&path.VexoFEQ, &pStates->VexoFEQ);
    VexoTEQ_ControlFixed_InitStates(&path.VexoTEQ, &pStates->VexoTEQ);
    MultiBand_ControlFixed_InitStates(&path.MultiBand, &pStates->MultiBand);
    MultiShaper_ControlFixed_InitStates(&path.MultiShaper, &pStates->MultiShaper);
    VexoExciterLight_ControlFixed_InitStates(&path.VexoExciterLight, &pStates->VexoExciterLight);
    pStates->EnableCrossfade.Target = path.EnableCrossfade.Target;
    pStates->StereoPathCrossfade.Target = path.Crossfade.Target;

    // The output crossfade starts at rest, whatever its target is.
    VVSurround_ControlFixed_InitStates(&pCoefs->VVSurround, &pStates->VVSurround);
    NoiseGate_ControlFixed_InitStates(&pCoefs->NoiseGate, &pStates->NoiseGate);
    return VALG_STATUS_OK;
}

VALG_STATUS VA_ControlFixed_InitCoefficients(VexoAudio7_FixedCoefs_t* pCoefs, uint32_t /*nInChannels*/,
                                             uint32_t /*nOutChannels*/, int32_t /*ioDataFormat*/,
                                             int32_t /*ioInterleaving*/, uint32_t nSampleRate)
{
    ClearRecord(pCoefs);
    CE_CHECK_STATUS(VA_GetInternalSampleRate(nSampleRate, &pCoefs->nSampleRateInternal));
    CE_BUG(VA7_LOG_TAG, "Requested coefficients init but TARGET_BINARY_IMAGE_INIT_IMAGES is not set");
    return VALG_STATUS_ERROR;
}
