// How samples get between the external streams and the chain's frame buffer. The library chooses and records the
// configuration; running the handlers is the signal processor's business.
#pragma once

#include "ArithmeticsFixed_Generic.h"

inline constexpr uint32_t VEXO_IO_FRAME_SIZE = 4;

enum VexoIOScenario : uint32_t
{
    VEXO_IO_SCENARIO_MONO_INPUT = 0,
    VEXO_IO_SCENARIO_STEREO = 1,
    VEXO_IO_SCENARIO_MONO_OUTPUT = 2,
};

/// The sample formats that have handlers.
enum VexoIOFormat : int32_t
{
    VEXO_IO_FORMAT_INT32 = 2,
    VEXO_IO_FORMAT_COMPACT = 6,
};

enum VexoIOLayout : int32_t
{
    VEXO_IO_INTERLEAVED = 0,
    VEXO_IO_NON_INTERLEAVED = 1,
};

enum VexoIOHandlerType : uint32_t
{
    VEXO_IO_HANDLER_INPUT = 0,
    VEXO_IO_HANDLER_OUTPUT = 1,
};

struct VexoIO_FixedCoefs_t
{
    uint32_t nScenario;
    uint32_t nHandler; ///< the row of the configuration table
    uint32_t bProcessAllStreamData;
    uint32_t nFrameSize; ///< samples
    uint32_t nReserved0; ///< always 1
    uint32_t nSRCType;
    uint32_t nReserved1; ///< always 1
};

struct VexoIO_States_t
{
    uint32_t Memory[5];
    uint32_t nFrameSize;
};

struct VexoIOStream
{
    void** ppBuffers; ///< the handlers use only the first
    uint32_t nBuffers;
    uint32_t nStride;        ///< words from one frame to the next
    uint32_t nWritePosition; ///< frames
    uint32_t nReadPosition;  ///< frames
    uint32_t nCapacity;      ///< frames
};

struct VexoIOHandlerContext
{
    VexoIOStream External;
    VexoIOStream Internal;
    int32_t nFrames; ///< as a rule a multiple of VEXO_IO_FRAME_SIZE; exactly this many are moved
};

/// The processor's account of its own work.
struct VexoIOLoadStats
{
    uint64_t First; ///< not used
    uint64_t Accumulated;
    int32_t nBlocks;
};

/// Looks the configuration up. There is no rate converter, so its coefficients and the two rates are not read.
VALG_STATUS VexoIO_Init_Coefs(VexoIO_FixedCoefs_t* pCoefs, const void* pSRCCoefs, uint32_t bProcessAllStreamData,
                              uint32_t nScenario, int32_t nFormat, int32_t nInterleaving, VexoIOHandlerType handlerType,
                              uint32_t nSRCType, uint32_t nInternalSampleRate, uint32_t nIOSampleRate);
VALG_STATUS VexoIO_Init_States(const VexoIO_FixedCoefs_t* pCoefs, VexoIO_States_t* pStates);
VALG_STATUS VexoIO_GetFrameSizeSamples(const VexoIO_FixedCoefs_t* pCoefs, uint32_t* pnFrameSize);

/// Gives thousands of work units for a second of audio, the units for one block, and the block count. The first two
/// saturate at the ends of 32 unsigned bits; without blocks all three are 0, and without samples the first is.
void VexoIO_GetLoadStats(uint32_t nSamples, const VexoIOLoadStats* pStats, uint32_t nSampleRate, uint32_t (&out)[3]);

using VexoIOHandler = void(VexoIOHandlerContext* pContext);
VexoIOHandler VexoIO_InputHandler_Mono;
VexoIOHandler VexoIO_InputHandler_MonoCompact;
VexoIOHandler VexoIO_InputHandler_Stereo;
VexoIOHandler VexoIO_InputHandler_StereoCompact;
VexoIOHandler VexoIO_OutputHandler_Left;
VexoIOHandler VexoIO_OutputHandler_LeftCompact;
VexoIOHandler VexoIO_OutputHandler_Stereo;
VexoIOHandler VexoIO_OutputHandler_StereoCompact;
