// The chain's images, its stream configuration and the start values of its states.
#pragma once

#include "VexoAudio7Records.h"

/// Moves the words of one chain coefficient ID. A submodule without a writer has no words, and that is no failure.
VALG_STATUS VA_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID coefID,
                                        VexoAudio7_FixedCoefs_t* pCoefs);

/// Records the channel counts, one or two each way, and configures the two streams.
VALG_STATUS VA_ControlFixed_InitIO(VexoAudio7_FixedCoefs_t* pCoefs, uint32_t nInChannels, uint32_t nOutChannels,
                                   int32_t ioDataFormat, int32_t ioInterleaving, uint32_t nIOSampleRate,
                                   uint32_t nInternalSampleRate);

/// Clears the states and fills in their start values from the coefficients.
VALG_STATUS VA_ControlFixed_InitStates(const VexoAudio7_FixedCoefs_t* pCoefs, VexoAudio7_States_t* pStates);

/// Initialisation from built-in images. This library carries none, so it clears the coefficients and always fails.
VALG_STATUS VA_ControlFixed_InitCoefficients(VexoAudio7_FixedCoefs_t* pCoefs, uint32_t nInChannels,
                                             uint32_t nOutChannels, int32_t ioDataFormat, int32_t ioInterleaving,
                                             uint32_t nSampleRate);
