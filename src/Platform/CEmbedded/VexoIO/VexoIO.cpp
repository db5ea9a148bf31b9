/*
 * Matches a requested stream setup against a fixed table and moves sample frames between external
 * buffers and the frame buffer. VexoIO_Init_Coefs records the matching row's index in the
 * coefficients, and VexoIO_Init_States takes the frame size from them, so the coefficients have to
 * be filled first. The handlers named in the table are thin calls of MoveFrames, which advances
 * the positions kept in the two streams, so a further call on the same context carries on where
 * the last one stopped.
 */
#include "VexoIO.h"

#include "Numeric.h"

#include <initializer_list>
#include <iterator>

namespace
{
constexpr const char* LOG_TAG = "VEXOIO";

/// Every row is interleaved and has no rate converter.
struct Configuration
{
    VexoIOScenario scenario;
    VexoIOFormat format;
    VexoIOHandlerType handlerType;
    VexoIOHandler* handler;
};

// The order of the rows matters, because a row's index is what goes into nHandler: stereo compact
// output, for example, is 7. Stereo input and stereo output share one scenario, so the handler
// type is needed to tell them apart.
constexpr Configuration CONFIGURATIONS[] = {
    {VEXO_IO_SCENARIO_MONO_INPUT, VEXO_IO_FORMAT_INT32, VEXO_IO_HANDLER_INPUT, VexoIO_InputHandler_Mono},
    {VEXO_IO_SCENARIO_MONO_INPUT, VEXO_IO_FORMAT_COMPACT, VEXO_IO_HANDLER_INPUT, VexoIO_InputHandler_MonoCompact},
    {VEXO_IO_SCENARIO_STEREO, VEXO_IO_FORMAT_INT32, VEXO_IO_HANDLER_INPUT, VexoIO_InputHandler_Stereo},
    {VEXO_IO_SCENARIO_STEREO, VEXO_IO_FORMAT_COMPACT, VEXO_IO_HANDLER_INPUT, VexoIO_InputHandler_StereoCompact},
    {VEXO_IO_SCENARIO_MONO_OUTPUT, VEXO_IO_FORMAT_INT32, VEXO_IO_HANDLER_OUTPUT, VexoIO_OutputHandler_Left},
    {VEXO_IO_SCENARIO_MONO_OUTPUT, VEXO_IO_FORMAT_COMPACT, VEXO_IO_HANDLER_OUTPUT, VexoIO_OutputHandler_LeftCompact},
    {VEXO_IO_SCENARIO_STEREO, VEXO_IO_FORMAT_INT32, VEXO_IO_HANDLER_OUTPUT, VexoIO_OutputHandler_Stereo},
    {VEXO_IO_SCENARIO_STEREO, VEXO_IO_FORMAT_COMPACT, VEXO_IO_HANDLER_OUTPUT, VexoIO_OutputHandler_StereoCompact},
};

// The frame buffer holds FractionalCompact words; an external buffer holds those or plain ones.
struct PlainWords
{
    static Fractional Load(const int32_t* pWord) { return *pWord; }
    static void Store(int32_t* pWord, Fractional value) { *pWord = value; }
};

struct CompactWords
{
    static Fractional Load(const FractionalCompact* pWord) { return FractionalCompactLoad(pWord); }
    static void Store(FractionalCompact* pWord, Fractional value) { FractionalCompactStore(pWord, value); }
};

int32_t* FrameAt(const VexoIOStream& stream, uint32_t nPosition)
{
    // The position counts frames and the stride counts words, so position 3 with a stride of 2
    // starts at word 6. Widening to size_t comes before the multiplication, which keeps the
    // product from wrapping at 32 bits where size_t is wider.
    return static_cast<int32_t*>(stream.ppBuffers[0]) + size_t{nPosition} * stream.nStride;
}

/// sourceWords says, for each word of a destination frame, which word of the source frame it takes.
template <class Source, class Destination>
void MoveFrames(VexoIOStream& source, VexoIOStream& destination, int32_t nFrames,
                std::initializer_list<int> sourceWords)
{
    // A count of zero or less moves nothing. The caller picks a count for which both buffers hold
    // that many frames from their current positions on.
    for (int32_t i = 0; i < nFrames; ++i)
    {
        // The increments act on the caller's streams, so the positions outlast the call.
        const int32_t* pFrom = FrameAt(source, source.nReadPosition++);
        int32_t* pTo = FrameAt(destination, destination.nWritePosition++);
        // The list {0, 0} copies one source word into both lanes, {0, 1} keeps a pair as it is,
        // and {0} drops the second lane. Destination words beyond the list's length, where the
        // stride is larger, keep their old content.
        for (const int nWord : sourceWords)
            Destination::Store(pTo++, Source::Load(pFrom + nWord));
    }
}

uint32_t SaturateToUnsigned(double x)
{
    // Limiting has to come before the cast, since converting a double outside the target's range
    // is undefined. A NaN ends up as 0.
    return static_cast<uint32_t>(Limit(x, 0.0, UINT32_MAX));
}
} // namespace

// The record is written only when a row matches; on failure it keeps what it held.
VALG_STATUS VexoIO_Init_Coefs(VexoIO_FixedCoefs_t* pCoefs, const void* /*pSRCCoefs*/, uint32_t bProcessAllStreamData,
                              uint32_t nScenario, int32_t nFormat, int32_t nInterleaving, VexoIOHandlerType handlerType,
                              uint32_t nSRCType, uint32_t /*nInternalSampleRate*/, uint32_t /*nIOSampleRate*/)
{
    if (!pCoefs)
    {
        CE_BUG(LOG_TAG, "VexoIO_Init_Coefs(): null pointer");
        return VALG_STATUS_ERROR;
    }
    CE_Log(CE_LOG_INFO, LOG_TAG, nullptr, "Configuring: scenario %d format %d intl %d type %d SRC type %d", nScenario,
           nFormat, nInterleaving, handlerType, nSRCType);
    for (uint32_t nRow = 0; nRow < std::size(CONFIGURATIONS); ++nRow)
    {
        const Configuration& row = CONFIGURATIONS[nRow];
        // Layout and converter type are the same for the whole table, so they are compared with
        // constants here rather than stored in the rows.
        if (row.scenario == nScenario && row.format == nFormat && row.handlerType == handlerType &&
            nInterleaving == VEXO_IO_INTERLEAVED && nSRCType == 0)
        {
            *pCoefs = {.nScenario = nScenario,
                       .nHandler = nRow,
                       .bProcessAllStreamData = bProcessAllStreamData,
                       .nFrameSize = VEXO_IO_FRAME_SIZE,
                       .nReserved0 = 1,
                       .nSRCType = nSRCType,
                       .nReserved1 = 1};
            return VALG_STATUS_OK;
        }
    }
    CE_Log(CE_LOG_ERROR, LOG_TAG, nullptr, "Configuration not supported");
    return VALG_STATUS_ERROR;
}

// Clears the working memory along with setting the frame size, so calling it again restarts the
// states.
VALG_STATUS VexoIO_Init_States(const VexoIO_FixedCoefs_t* pCoefs, VexoIO_States_t* pStates)
{
    if (!pCoefs || !pStates)
    {
        CE_BUG(LOG_TAG, "VexoIO_Init_States(): VexoIO is null pCoefs=%p pStates=%p", LogPointer(pCoefs),
               LogPointer(pStates));
        return VALG_STATUS_ERROR;
    }
    *pStates = {.Memory = {}, .nFrameSize = pCoefs->nFrameSize};
    return VALG_STATUS_OK;
}

// A null pointer fails here without a log entry, unlike in the two functions above.
VALG_STATUS VexoIO_GetFrameSizeSamples(const VexoIO_FixedCoefs_t* pCoefs, uint32_t* pnFrameSize)
{
    if (!pCoefs || !pnFrameSize)
        return VALG_STATUS_ERROR;
    *pnFrameSize = pCoefs->nFrameSize;
    return VALG_STATUS_OK;
}

void VexoIO_GetLoadStats(uint32_t nSamples, const VexoIOLoadStats* pStats, uint32_t nSampleRate, uint32_t (&out)[3])
{
    // Working in double keeps the product with the sample rate from overflowing an integer. With
    // 480000 units in 200 blocks, 4800 samples and a rate of 48000, out[0] is 480 * 48000 / 4800 =
    // 4800 and out[1] is 2400.
    const auto accumulated = static_cast<double>(pStats->Accumulated);
    const bool bMeasured = pStats->nBlocks != 0;
    out[0] = bMeasured && nSamples != 0 ? SaturateToUnsigned(accumulated / 1000.0 * nSampleRate / nSamples) : 0;
    out[1] = bMeasured ? SaturateToUnsigned(accumulated / pStats->nBlocks) : 0;
    out[2] = pStats->nBlocks;
}

// Input handlers take External as the source and Internal as the destination; the template
// arguments follow the same order, so the two pairs must be swapped together.
void VexoIO_InputHandler_Mono(VexoIOHandlerContext* pContext)
{
    MoveFrames<PlainWords, CompactWords>(pContext->External, pContext->Internal, pContext->nFrames, {0, 0});
}

void VexoIO_InputHandler_MonoCompact(VexoIOHandlerContext* pContext)
{
    MoveFrames<CompactWords, CompactWords>(pContext->External, pContext->Internal, pContext->nFrames, {0, 0});
}

void VexoIO_InputHandler_Stereo(VexoIOHandlerContext* pContext)
{
    MoveFrames<PlainWords, CompactWords>(pContext->External, pContext->Internal, pContext->nFrames, {0, 1});
}

void VexoIO_InputHandler_StereoCompact(VexoIOHandlerContext* pContext)
{
    MoveFrames<CompactWords, CompactWords>(pContext->External, pContext->Internal, pContext->nFrames, {0, 1});
}

// Output handlers run the other way, from Internal to External. This one passes on lane A alone.
void VexoIO_OutputHandler_Left(VexoIOHandlerContext* pContext)
{
    MoveFrames<CompactWords, PlainWords>(pContext->Internal, pContext->External, pContext->nFrames, {0});
}

void VexoIO_OutputHandler_LeftCompact(VexoIOHandlerContext* pContext)
{
    MoveFrames<CompactWords, CompactWords>(pContext->Internal, pContext->External, pContext->nFrames, {0});
}

void VexoIO_OutputHandler_Stereo(VexoIOHandlerContext* pContext)
{
    MoveFrames<CompactWords, PlainWords>(pContext->Internal, pContext->External, pContext->nFrames, {0, 1});
}

void VexoIO_OutputHandler_StereoCompact(VexoIOHandlerContext* pContext)
{
    MoveFrames<CompactWords, CompactWords>(pContext->Internal, pContext->External, pContext->nFrames, {0, 1});
}
