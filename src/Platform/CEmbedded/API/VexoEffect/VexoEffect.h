// The effect API: the only door from the host interface into the chain.
//
// It keeps no state and allocates nothing. The caller asks for the sizes of a scenario and of an effect block,
// allocates both, and initialises the one and then the other. One thread at a time may use an effect block.
#pragma once

#include "VexoIO.h"

struct VexoEffect_t;

struct VexoScenario_t
{
    uint32_t bFromParameters; ///< 0 asks for coefficients from built-in images, which this library does not carry
    uint32_t nReserved;
};

inline constexpr int32_t VEXO_STREAM_FORMAT_INT32 = 2;
inline constexpr int32_t VEXO_STREAM_FORMAT_FLOAT = 3;
inline constexpr int32_t VEXO_STREAM_LAYOUT_INTERLEAVED = 0;
inline constexpr int32_t VEXO_STREAM_LAYOUT_NON_INTERLEAVED = 1;

/// Only two interleaved channels of VEXO_STREAM_FORMAT_INT32 at 44100 or 48000 Hz initialise.
struct VexoStreamFormat
{
    uint32_t sampleRate;
    uint32_t channels;
    int32_t sampleFormat;
    int32_t sampleLayout;
    uint32_t frameSize; ///< samples; written by a successful initialisation
};

VALG_STATUS VexoScenario_GetScenarioSize(uint32_t* pnBytes);
VALG_STATUS VexoScenario_Initialize(VexoScenario_t* pScenario);
VALG_STATUS VexoEffect_GetEffectSizeFromScenario(const VexoScenario_t* pScenario, uint32_t* pnBytes);
VALG_STATUS VexoEffect_GetEffectSize(uint32_t* pnBytes);

/// Takes one input and one output format, which must agree. Everything returns to its default. After a failure the
/// block must be initialised again before any other use.
VALG_STATUS VexoEffect_InitializeFromScenario(VexoEffect_t* pVA_Effect, const VexoScenario_t* pScenario,
                                              VexoStreamFormat* const inputFormats[], uint32_t nInputs,
                                              VexoStreamFormat* const outputFormats[], uint32_t nOutputs);

VALG_STATUS VexoEffect_Control_Deferred_GetMaxNumCoefIDs(VexoEffect_t* pEffect, uint32_t* pnCount);
VALG_STATUS VexoEffect_Control_Deferred_ListAllCoefIDs(VexoEffect_t* pEffect, uint32_t* pIDs, uint32_t* pnCount);

/// Stores a parameter; its coefficients wait for the next update. An ID that nobody claims succeeds.
VALG_STATUS VexoEffect_Control_Deferred_Set(VexoEffect_t* pEffect, uint32_t id, float value);

/// Recomputes what is pending and, if both outputs are given, lists it in ascending order.
VALG_STATUS VexoEffect_Control_Deferred_Update(VexoEffect_t* pEffect, uint32_t* pIDs, uint32_t* pnCount);

/// Writes the image of one coefficient ID, header included, into a buffer that must have room for it.
VALG_STATUS VexoEffect_Control_Coefficient_Get(VexoEffect_t* pEffect, uint32_t id, uint32_t* pBuffer,
                                               uint32_t* pnBytes);

/// The same without null checks and without a log line. With a null buffer it only measures the image.
VALG_STATUS VexoEffect_Control_Coefficient_Build(VexoEffect_t* pEffect, uint32_t id, uint32_t* pBuffer,
                                                 uint32_t* pnBytes);

/// The size, if asked for, counts the terminating zero.
VALG_STATUS VexoEffect_GetRevision(const VexoEffect_t* pEffect, const char** pszText, uint32_t* pnSize);

VALG_STATUS VexoEffect_Meters_GetBufferSize(VexoEffect_t* pEffect, uint32_t* pnBytes);

/// Merges a meters image of exactly that size, at any alignment.
VALG_STATUS VexoEffect_Meters_SetBuffer(VexoEffect_t* pEffect, const void* pImage, uint32_t nBytes);

/// Reads the meters out and resets them. Flags are only ever set, so the caller clears them first.
VALG_STATUS VexoEffect_Meters_Readout(VexoEffect_t* pEffect, float* pValues, uint32_t* pFlags, uint32_t nCount);

/// Samples are the signal processor's business: always VALG_STATUS_NOT_HANDLED.
VALG_STATUS VexoEffect_Process(VexoEffect_t* pEffect, VexoIOStream* pInput, VexoIOStream* pOutput);
