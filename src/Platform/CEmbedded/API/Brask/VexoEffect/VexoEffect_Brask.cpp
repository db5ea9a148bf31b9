/*
 * Drives an audio effect chain for the host: it initialises the chain, applies parameters, reports
 * changed coefficients, merges meters and processes samples. The constructor obtains memory for a
 * scenario and an effect, and links two proxies in front of this object, which is the last link.
 * InitializeEffect then sets the effect up for the stream formats and allocates m_pnCoefIDs, the
 * list that each parameter update fills. Every update ends in PublishCoefficients, a virtual step
 * in which a derived class can store the images itself. Meter commands and BSK_Process are refused
 * until m_bInitialized is set.
 */
#include "VexoEffect_Brask.h"

#include "BraskLog.h"

#include <algorithm>
#include <cstring>
#include <functional>

/// Whether a call of the effect API succeeds; if not, its status is logged as the format's one argument.
#define SUCCEEDS(call, level, format)                                                                                  \
    [](VALG_STATUS status) {                                                                                           \
        if (status != VALG_STATUS_OK)                                                                                  \
            BRASK_LOG(level, format, status);                                                                          \
        return status == VALG_STATUS_OK;                                                                               \
    }(call)

namespace QuorlFX
{
namespace
{
// Shared by InitializeAlg and InitializeEffect, so that the messages of both carry the same
// prefix.
constexpr const char* INITIALIZE_ALG = "QuorlFX::VexoEffect_BRASK::InitializeAlg";
constexpr uint32_t MAX_COEFFICIENTS_COUNT = 1000;
constexpr uint32_t MAX_COEFFICIENT_BUFFER_SIZE = 16384;
// Two channels of 4 bytes, so 8 bytes a frame.
constexpr uint32_t STEREO_FRAME_BYTES = 2 * sizeof(int32_t);

// The meters that go into the store. The chain has no readings for 8, 146 and 147 at present.
constexpr uint32_t LEVEL_METERS[] = {METER_LEVEL_0, METER_LEVEL_1, METER_LEVEL_8, METER_LEVEL_9};
constexpr uint32_t BAND_METER_COUNT = 8;
constexpr uint32_t OTHER_MINIMUM_METERS[] = {
    146, 147, METER_VOLUME_GAIN_A, METER_VOLUME_GAIN_B, METER_VOLUME_RATIO_A, METER_VOLUME_RATIO_B, 8};

/// Initialisation accepts samples of fewer than 32 bits, whose buffers are shorter.
uint32_t FrameBytes(const BraskFormat& format)
{
    // An increment of 4, as for packed 16-bit stereo, gives 4 bytes. An increment of 0 counts as
    // not given and yields 8, and a larger one than 8 is cut to 8.
    return format.m_nIncrement != 0 ? std::min(format.m_nIncrement, STEREO_FRAME_BYTES) : STEREO_FRAME_BYTES;
}
} // namespace

VexoEffect_BRASK::VexoEffect_BRASK()
{
    constexpr const char* NAME = "QuorlFX::VexoEffect_BRASK::VexoEffect_BRASK";
    BRASK_LOG(DEBUG_LOG_TRACE, "%s enter", NAME);
    if (AllocateEffect())
    {
        // Allocation without exceptions lets a shortage of memory end in FailConstruction, like
        // the other failures here, and not in a throw out of the constructor.
        m_pfMeters.reset(new (std::nothrow) float[m_nMeters]);
        m_pnMeterFlags.reset(new (std::nothrow) uint32_t[m_nMeters]);
        if (!m_pfMeters || !m_pnMeterFlags)
        {
            BRASK_LOG(DEBUG_LOG_ERROR, "Memory allocation error");
            FailConstruction();
            return;
        }
        // Wired only once all memory is there. What enters at m_GlobalEnableProxy passes
        // m_SmoothingProxy and then reaches this object. The links are borrowed pointers to
        // members and to this object itself, which is one reason why the effect must not be moved.
        SetBraskHandler(m_GlobalEnableProxy);
        m_GlobalEnableProxy.SetNext(m_SmoothingProxy);
        m_SmoothingProxy.SetNext(*this);
    }
    else
        FailConstruction();
    BRASK_LOG(DEBUG_LOG_LEAVE, "%s leave", NAME);
}

VexoEffect_BRASK::~VexoEffect_BRASK()
{
    constexpr const char* NAME = "QuorlFX::VexoEffect_BRASK::~VexoEffect_BRASK";
    BRASK_LOG(DEBUG_LOG_TRACE, "%s enter", NAME);
    BRASK_LOG(DEBUG_LOG_LEAVE, "%s leave", NAME);
}

// Each size depends on the step before: the scenario's size, then an initialised scenario, and
// from that the effect's size. The effect's memory is only reserved here; InitializeEffect makes
// an effect of it once the formats are known.
bool VexoEffect_BRASK::AllocateEffect()
{
    uint32_t nSize = 0;
    if (!SUCCEEDS(VexoScenario_GetScenarioSize(&nSize), DEBUG_LOG_ERROR, "VexoScenario_GetScenarioSize() error %d"))
        return false;
    m_pScenario = AlignedAlloc<VexoScenario_t>(nSize);
    if (!m_pScenario)
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "VexoScenario_t allocation (%u bytes) error", nSize);
        return false;
    }
    if (!SUCCEEDS(VexoScenario_Initialize(m_pScenario.get()), DEBUG_LOG_ERROR, "VexoScenario_Initialize() error %d") ||
        !SUCCEEDS(VexoEffect_GetEffectSizeFromScenario(m_pScenario.get(), &nSize), DEBUG_LOG_ERROR,
                  "VexoEffect_GetEffectSizeFromScenario() error %d"))
        return false;
    m_pEffect = AlignedAlloc<VexoEffect_t>(nSize);
    if (!m_pEffect)
        BRASK_LOG(DEBUG_LOG_ERROR, "VexoEffect_t allocation (%u bytes) error", nSize);
    return m_pEffect != nullptr;
}

// Callers put this on the left of && or return on false, so the effect API is not reached with
// memory that holds no effect yet. The level lets a caller log the refusal as a mere warning.
bool VexoEffect_BRASK::CheckInitialized(const char* szOperation, DebugLogLevel level) const
{
    if (!m_bInitialized)
        BRASK_LOG(level, "VexoEffect_BRASK::%s() Brask not initialized", szOperation);
    return m_bInitialized;
}

// Initialisation and limits

VexoStreamFormat VexoEffect_BRASK::ToStreamFormat(const BraskFormat& format)
{
    // The type decides only between float, for 0, and 32-bit integer, for anything else.
    return {.sampleRate = format.m_nSampleRate,
            .channels = format.m_nChannels,
            .sampleFormat = format.m_nType != 0 ? VEXO_STREAM_FORMAT_INT32 : VEXO_STREAM_FORMAT_FLOAT,
            .sampleLayout = IsInterleaved(format) ? VEXO_STREAM_LAYOUT_INTERLEAVED : VEXO_STREAM_LAYOUT_NON_INTERLEAVED,
            .frameSize = 0};
}

bool VexoEffect_BRASK::InitializeAlg(const BraskInitArgs& args)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "%s enter", INITIALIZE_ALG);
    bool bOk = false;
    // The pointers are tested first because InitializeEffect dereferences both. The branches share
    // one exit, so the leave message reports the result of each.
    if (!args.pFormatIn || !args.pFormatOut)
        BRASK_LOG(DEBUG_LOG_ERROR, "%s format nullptr", INITIALIZE_ALG);
    else if (args.nInitType != BraskInit_Full)
        BRASK_LOG(DEBUG_LOG_ERROR, "%s unsupported init type", INITIALIZE_ALG);
    else
        bOk = InitializeEffect(args);
    BRASK_LOG(DEBUG_LOG_LEAVE, "%s leave bOk=%d", INITIALIZE_ALG, bOk);
    return bOk;
}

bool VexoEffect_BRASK::InitializeEffect(const BraskInitArgs& args)
{
    if (args.nSideChains != 0)
        BRASK_LOG(DEBUG_LOG_WARNING, "%s sidechains are ignored!", INITIALIZE_ALG);

    // The formats live in members because ProcessBlock later takes its stride from
    // m_StreamFormatOut; the pointer arrays are local to this call.
    m_StreamFormatIn = ToStreamFormat(*args.pFormatIn);
    m_StreamFormatOut = ToStreamFormat(*args.pFormatOut);
    VexoStreamFormat* const inputs[] = {&m_StreamFormatIn};
    VexoStreamFormat* const outputs[] = {&m_StreamFormatOut};
    if (const auto status = VexoEffect_InitializeFromScenario(Effect(), m_pScenario.get(), inputs, 1, outputs, 1))
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "%s effect initialize failed (%d)!", INITIALIZE_ALG, status);
        return false;
    }
    // This can be asked only of an initialised effect. The answer sizes the list that
    // VexoEffect_Control_Deferred_Update writes into, so the two must come from the same
    // initialisation.
    if (const auto status = VexoEffect_Control_Deferred_GetMaxNumCoefIDs(Effect(), &m_nMaxCoefIDs))
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "%s failed to get max coef ID count (%d)!", INITIALIZE_ALG, status);
        return false;
    }
    // A repeated initialisation frees the old list and allocates one for the new count.
    m_pnCoefIDs.reset(new (std::nothrow) uint32_t[m_nMaxCoefIDs]);
    if (!m_pnCoefIDs)
        BRASK_LOG(DEBUG_LOG_ERROR, "%s failed to allocate %u integers coef ID buffer (%d)!", INITIALIZE_ALG,
                  m_nMaxCoefIDs, 0);
    return m_pnCoefIDs != nullptr;
}

// Answers with a fixed ceiling, not with m_nMaxCoefIDs, and so works without an initialised
// effect. The pointer must not be null.
bool VexoEffect_BRASK::QueryMaxCoefficientsCount(uint32_t* pnCount) const
{
    constexpr const char* NAME = "QuorlFX::VexoEffect_BRASK::QueryMaxCoefficientsCount";
    BRASK_LOG(DEBUG_LOG_TRACE, "%s enter", NAME);
    *pnCount = MAX_COEFFICIENTS_COUNT;
    BRASK_LOG(DEBUG_LOG_LEAVE, "%s leave", NAME);
    return true;
}

// Another fixed ceiling; it does not look at the actual images.
bool VexoEffect_BRASK::QueryMaxCoefficientBufferSize(uint32_t* pnSize) const
{
    *pnSize = MAX_COEFFICIENT_BUFFER_SIZE;
    BRASK_LOG(DEBUG_LOG_LEAVE, "VexoEffect_BRASK::QueryMaxCoefficientBufferSize() leave");
    return true;
}

// Parameters and images

bool VexoEffect_BRASK::SetParameter(CCoefTransaction& tr, int nIndex, double dValue)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK::SetParameter() nParam=%d dValue=%f", nIndex, dValue);
    uint32_t nCount = 0;
    // The three steps run in order and the first failure stops the rest: set the value, let the
    // effect list the coefficients that this changes, and publish them. The value is narrowed to
    // float on the way, so digits beyond about seven are lost.
    const bool bOk = SUCCEEDS(VexoEffect_Control_Deferred_Set(Effect(), nIndex, static_cast<float>(dValue)),
                              DEBUG_LOG_ERROR, "VexoEffect_BRASK::SetParameter() Error %d") &&
                     SUCCEEDS(VexoEffect_Control_Deferred_Update(Effect(), m_pnCoefIDs.get(), &nCount), DEBUG_LOG_ERROR,
                              "VexoEffect_BRASK::SetParameter() Coefficients update error %d") &&
                     PublishCoefficients(tr, {m_pnCoefIDs.get(), nCount});
    BRASK_LOG(DEBUG_LOG_LEAVE, "VexoEffect_BRASK::SetParameter leave bOk=%d", bOk);
    return bOk;
}

// Reports the chain's own coefficient IDs and leaves the images in the effect. The span looks into
// m_pnCoefIDs, which the next update overwrites, so an override must not keep it.
bool VexoEffect_BRASK::PublishCoefficients(CCoefTransaction& tr, std::span<const uint32_t> ids)
{
    tr.addCoefficients(ids.data(), static_cast<int>(ids.size()));
    return true;
}

// Only sets the value; the transaction learns nothing until UpdateCoefficients. A map of three
// entries thus costs three sets and a single update.
bool VexoEffect_BRASK::SetParameterDeferred(CCoefTransaction& /*tr*/, int nIndex, double dValue)
{
    const bool bOk =
        SUCCEEDS(VexoEffect_Control_Deferred_Set(Effect(), nIndex, static_cast<float>(dValue)), DEBUG_LOG_ERROR,
                 "VexoEffect_BRASK::SetParameterDeferred() VexoEffect_Control_Deferred_Set returned %d");
    BRASK_LOG(DEBUG_LOG_LEAVE, "VexoEffect_BRASK::SetParameterDeferred leave bOk=%d", bOk);
    return bOk;
}

bool VexoEffect_BRASK::UpdateCoefficients(CCoefTransaction& tr)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK::UpdateCoefficients()");
    uint32_t nCount = 0;
    // Collects in one go what the deferred calls before it have changed. With nothing pending, an
    // nCount of 0 would publish an empty span.
    const bool bOk =
        SUCCEEDS(VexoEffect_Control_Deferred_Update(Effect(), m_pnCoefIDs.get(), &nCount), DEBUG_LOG_ERROR,
                 "VexoEffect_BRASK::UpdateCoefficients() VexoEffect_Control_Deferred_Update returned %d") &&
        PublishCoefficients(tr, {m_pnCoefIDs.get(), nCount});
    BRASK_LOG(DEBUG_LOG_LEAVE, "VexoEffect_BRASK::UpdateCoefficients leave bOk=%d", bOk);
    return bOk;
}

bool VexoEffect_BRASK::BSK_Coefficients_GetAllIDs(uint32_t* pnIDList, uint32_t* pnReturnCount)
{
    if (!CheckInitialized(__func__, DEBUG_LOG_WARNING))
        return false;
    if (!pnReturnCount)
    {
        BRASK_LOG(DEBUG_LOG_WARNING, "VexoEffect_BRASK::BSK_Coefficients_GetAllIDs() pnReturnCount is NULL");
        return false;
    }
    // These are the IDs of single coefficients, whereas VexoEffect_BRASK_ZDW replaces this method
    // to return module numbers.
    return SUCCEEDS(VexoEffect_Control_Deferred_ListAllCoefIDs(Effect(), pnIDList, pnReturnCount), DEBUG_LOG_WARNING,
                    "VexoEffect_Control_Deferred_ListAllCoefIDs() failed: %d");
}

bool VexoEffect_BRASK::BSK_Coefficients_GetBuffer(uint32_t nID, void* pfBuffer, uint32_t nAllocSize,
                                                  uint32_t* pnReturnSize)
{
    uint32_t nSize = 0;
    // Without a buffer the call yields just the size. Asking first means that a buffer that is too
    // small is refused before anything is written, and that the message can say what is needed:
    // for an image of 80 bytes and a buffer of 64 it names 80.
    if (!CheckInitialized(__func__, DEBUG_LOG_WARNING) ||
        !SUCCEEDS(VexoEffect_Control_Coefficient_Build(Effect(), nID, nullptr, &nSize), DEBUG_LOG_WARNING,
                  "VexoEffect_Control_Coefficient_Build() failed: %d"))
        return false;
    if (!pfBuffer || !pnReturnSize || nSize > nAllocSize)
    {
        BRASK_LOG(
            DEBUG_LOG_WARNING,
            "VexoEffect_BRASK::BSK_Coefficients_GetBuffer() needs %u bytes: pfBuffer %p nAllocSize %u pnReturnSize %p",
            nSize, pfBuffer, nAllocSize, LogPointer(pnReturnSize));
        return false;
    }
    return SUCCEEDS(VexoEffect_Control_Coefficient_Get(Effect(), nID, static_cast<uint32_t*>(pfBuffer), pnReturnSize),
                    DEBUG_LOG_WARNING, "VexoEffect_Control_Coefficient_Get() failed: %d");
}

// Meters and revision

bool VexoEffect_BRASK::Command_Meters_GetBufferSize(const BraskCommandMetersSize& data)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK::Command_Meters_GetBufferSize()");
    if (!data.m_pnMaxBufferSize)
    {
        BRASK_LOG(DEBUG_LOG_ERROR,
                  "VexoEffect_BRASK::Command_Meters_GetBufferSize() NULL pointer arg.m_pnMaxBufferSize=%p",
                  LogPointer(nullptr));
        return false;
    }
    // The effect writes the size straight through the host's pointer, which is why null was
    // refused above.
    return CheckInitialized(__func__) && SUCCEEDS(VexoEffect_Meters_GetBufferSize(Effect(), data.m_pnMaxBufferSize),
                                                  DEBUG_LOG_ERROR, "VexoEffect_Meters_GetBufferSize() failed: %d");
}

bool VexoEffect_BRASK::Command_Meters_SetBuffer(const BraskCommandMetersImage& data)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK::Command_Meters_SetBuffer()");
    if (!data.m_pBuffer)
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "VexoEffect_BRASK::Command_Meters_SetBuffer() NULL pointer arg.m_pBuffer=%p",
                  LogPointer(nullptr));
        return false;
    }
    return CheckInitialized(__func__) && SUCCEEDS(VexoEffect_Meters_SetBuffer(Effect(), data.m_pBuffer, data.m_nSize),
                                                  DEBUG_LOG_ERROR, "VexoEffect_Meters_SetBuffer failed: %d");
}

template <class Replaces>
void VexoEffect_BRASK::MergeMeter(uint32_t nMeter, Replaces replaces) const
{
    float fStored = 0.0f;
    if (nMeter < m_nMeters && m_pnMeterFlags[nMeter] && m_hAlgMeters &&
        ALGMETERS_Float_Get(m_hAlgMeters, nMeter, &fStored))
        ALGMETERS_Float_Set(m_hAlgMeters, nMeter, replaces(m_pfMeters[nMeter], fStored) ? m_pfMeters[nMeter] : fStored);
}

void VexoEffect_BRASK::MergeMeterMax(uint32_t nMeter) const
{
    MergeMeter(nMeter, std::greater());
}

// Keeps the lowest value: a reading of -6 replaces a stored -3, but -1 does not.
void VexoEffect_BRASK::MergeMeterMin(uint32_t nMeter) const
{
    MergeMeter(nMeter, std::less());
}

bool VexoEffect_BRASK::Command_Meters_Update()
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK::Command_Meters_Update()");
    if (!CheckInitialized(__func__))
        return false;
    // A flag left from the previous readout would let an old reading be merged again as if it were
    // fresh.
    std::fill_n(m_pnMeterFlags.get(), m_nMeters, 0);
    if (!SUCCEEDS(VexoEffect_Meters_Readout(Effect(), m_pfMeters.get(), m_pnMeterFlags.get(), m_nMeters),
                  DEBUG_LOG_ERROR, "VexoEffect_Meters_Readout() failed: %d"))
        return false;

    // Nothing is merged until the whole readout has succeeded, so a failure leaves the store as it
    // was.
    for (const uint32_t nMeter : LEVEL_METERS)
        MergeMeterMax(nMeter);
    // The band meters have consecutive numbers, so the offsets 0 to 7 reach all eight.
    for (uint32_t nBand = 0; nBand < BAND_METER_COUNT; ++nBand)
        MergeMeterMin(METER_BAND_GAIN + nBand);
    // Entries without a reading keep a flag of 0, and MergeMeter passes over them.
    for (const uint32_t nMeter : OTHER_MINIMUM_METERS)
        MergeMeterMin(nMeter);
    MergeMeterMax(METER_LOAD);
    return true;
}

bool VexoEffect_BRASK::Command_Revision_Get(BraskCommandRevision& data)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK::Command_Revision_Get()");
    // The host receives a pointer to the text and its size; no copy is made here.
    return CheckInitialized(__func__) && SUCCEEDS(VexoEffect_GetRevision(Effect(), &data.m_szText, &data.m_nSize),
                                                  DEBUG_LOG_ERROR, "Command_Revision_Get failed: %d");
}

// Samples

bool VexoEffect_BRASK::BSK_Process(const BraskChannelInfo* paChannelInfo_Input, BraskChannelInfo* paChannelInfo_Output)
{
    BRASK_LOG(DEBUG_LOG_PROCESS, "VexoEffect_BRASK::BSK_Process()");
    bool bOk = false;
    // The null test comes before the test for initialisation because ProcessBlock reads both
    // structures at once.
    if (!paChannelInfo_Input || !paChannelInfo_Output)
        BRASK_LOG(DEBUG_LOG_ERROR,
                  "VexoEffect_BRASK::BSK_Process() NULL pointer paChannelInfo_Input=%p, paChannelInfo_Output=%p",
                  LogPointer(paChannelInfo_Input), LogPointer(paChannelInfo_Output));
    else if (CheckInitialized(__func__))
        bOk = ProcessBlock(paChannelInfo_Input, paChannelInfo_Output);
    BRASK_LOG(DEBUG_LOG_PROCESS, "VexoEffect_BRASK::BSK_Process() leave bOk=%d", bOk);
    return bOk;
}

size_t VexoEffect_BRASK::BlockBytes(uint32_t nFrames) const
{
    // The smaller frame of the two sides bounds the copy, so it neither reads past the input nor
    // writes past the output. With 256 frames, 4 bytes in and 8 out, it is 1024 bytes. The count
    // is widened to size_t before the multiplication, which keeps a large one from wrapping at 32
    // bits where size_t is wider.
    return size_t{nFrames} * std::min(FrameBytes(m_afFormatIn), FrameBytes(m_afFormatOut));
}

bool VexoEffect_BRASK::ProcessBlock(const BraskChannelInfo* pInput, BraskChannelInfo* pOutput)
{
    // The stream below describes a single buffer with a stride over the channels, which fits
    // interleaved samples only.
    if (!m_bInterleaved)
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "VexoEffect_BRASK::BSK_Process() Noninterleaved is not supported\n");
        return false;
    }

    // The effect works in place on the output, so the input has to be there first. The host may
    // pass the same buffer for both, or overlapping ones, which memmove allows and memcpy does
    // not.
    if (pInput->m_pData && pOutput->m_pData)
        std::memmove(pOutput->m_pData, pInput->m_pData, BlockBytes(pInput->m_nFrames));

    // One description serves as input and output. Stride is counted in channels, and the capacity
    // is the input's frame count, so the output buffer must hold at least that many frames.
    VexoIOStream inPlace = {.ppBuffers = &pOutput->m_pData,
                            .nBuffers = 1,
                            .nStride = m_StreamFormatOut.channels,
                            .nWritePosition = 0,
                            .nReadPosition = 0,
                            .nCapacity = pInput->m_nFrames};
    // On failure the output's frame count is left alone, though the copied input may already lie
    // in its buffer.
    if (VexoEffect_Process(Effect(), &inPlace, &inPlace) != VALG_STATUS_OK)
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "VexoEffect_BRASK::BSK_Process() VexoEffect_Process() error");
        return false;
    }
    pOutput->m_nFrames = pInput->m_nFrames;
    return true;
}

// Dumps

void VexoEffect_BRASK::Dump() const
{
    BRASK_LOG(DEBUG_LOG_DUMP, "VexoEffect_BRASK::Dump()");
    BRASK_LOG(DEBUG_LOG_DUMP, "@%p", LogPointer(this));
    // The qualified name calls the base version directly; a plain call would come back to this
    // override without end.
    CBraskBase::Dump();
    BRASK_LOG(DEBUG_LOG_LEAVE, "VexoEffect_BRASK::Dump() leave");
}

// Ends the dump of the chain: each proxy logs itself and passes the call on, while this last link
// has no next one to call.
void VexoEffect_BRASK::BraskHandler_Dump() const
{
    BRASK_LOG(DEBUG_LOG_DUMP, "VexoEffect_BRASK::BraskHandler_Dump: [%p] VexoEffect_BRASK", LogPointer(this));
}
} // namespace QuorlFX
