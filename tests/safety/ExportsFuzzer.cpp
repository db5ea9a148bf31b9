// Turns bytes into calls to all 21 exports. Every buffer is exactly as large as the call is told, so that the
// sanitizers see any access beyond it. Besides surviving, the library must keep every image header intact and report
// every module that a successful change alters.
#include "Host.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <string>

namespace
{
// Its one global instance lives until the process ends, so the destructor prints the total of all
// inputs. One count is one pass of the loop in Session::Run, which may make several calls.
struct CallCount
{
    ~CallCount() { std::printf("%llu fuzzed calls\n", n); }
    unsigned long long n = 0;
} g_calls;

void Require(bool bCondition)
{
    if (!bCondition)
        __builtin_trap();
}

// A module image is a chain of blocks, each with five header words followed by as many data words
// as the fifth one says. Header word 2 is the sample rate and may be either supported one; the
// others must match those of a fresh effect.
void RequireIntactHeaders(const Payload& payload)
{
    static const Payload defaults = Effect(48000).Modules();
    for (size_t nModule = 0; nModule < payload.size(); ++nModule)
    {
        const Words& words = payload[nModule];
        const Words& expected = defaults[nModule];
        Require(words.size() == expected.size());
        // The step uses the expected length, so a damaged length word cannot lead the walk astray.
        // A length of 7, for example, puts the next header 12 words on.
        for (size_t i = 0; i < words.size(); i += 5 + expected[i + 4])
        {
            for (const size_t nField : {0, 1, 3, 4})
                Require(words[i + nField] == expected[i + nField]);
            Require(words[i + 2] == 48000 || words[i + 2] == 44100);
        }
    }
}

class Session
{
public:
    Session(const uint8_t* pData, size_t nSize) : m_input(pData, nSize) {}

    // The effect was given the meters store when it was initialised, so it has to go first.
    ~Session()
    {
        ReleaseEffect();
        ALGMETERS_Uninitialize(m_hMeters);
    }

    void Run()
    {
        m_effect.Initialize(Stereo(Flip() ? 44100 : 48000), m_hMeters);
        // Stores the first payload, without which the first change would have nothing to be
        // compared with.
        Observe();
        for (; m_input.remaining_bytes() > 0; ++g_calls.n)
        {
            // Seven of the sixteen values pick a special action, and the other nine change a
            // parameter. The choice itself consumes input, so the loop ends.
            switch (UpTo(15))
            {
            case 0: Initialize(); break;
            case 1: SetArray(); break;
            case 2: Command(); break;
            case 3: Process(); break;
            case 4: Query(); break;
            case 5: UseMeters(); break;
            case 6: Release(); break;
            default: Change(BRASK_Coeficients_SetParameter, AnyParameter(), AnyValue()); break;
            }
        }
    }

private:
    bool Flip() { return m_input.ConsumeBool(); }
    // True for one value in sixteen. Once the input has run out, UpTo answers 0 and this is false,
    // so the rest of an action uses the usual arguments and non-null pointers.
    bool Rarely() { return UpTo(15) == 15; }
    uint32_t UpTo(uint32_t nMax) { return m_input.ConsumeIntegralInRange<uint32_t>(0, nMax); }
    uint32_t AnyWord() { return m_input.ConsumeIntegral<uint32_t>(); }
    uint32_t Usually(uint32_t nUsual) { return Rarely() ? AnyWord() : nUsual; }
    uint32_t AnyParameter() { return Usually(Flip() ? UpTo(440) : 2470 + UpTo(PARAM_ID_LIMIT - 2470)); }
    BraskHandle Handle() { return OrNull(m_effect.handle); }

    template <class T>
    T* OrNull(T* pointer)
    {
        return Rarely() ? nullptr : pointer;
    }

    // Mixes small whole numbers, steps of 1/256 between -128 and 128, whole 16-bit numbers, and
    // arbitrary float and double bit patterns, which include NaN and the infinities.
    double AnyValue()
    {
        switch (UpTo(4))
        {
        case 0: return UpTo(5);
        case 1: return m_input.ConsumeIntegral<int16_t>() / 256.0;
        case 2: return m_input.ConsumeIntegral<int16_t>();
        case 3: return std::bit_cast<float>(AnyWord());
        default: return std::bit_cast<double>(m_input.ConsumeIntegral<uint64_t>());
        }
    }

    // When less input is left than asked for, the remaining bytes stay zero and the size is still
    // exact.
    std::vector<char> AnyBytes(size_t nSize)
    {
        std::vector<char> bytes(nSize);
        if (nSize > 0)
            m_input.ConsumeData(bytes.data(), nSize);
        return bytes;
    }

    BraskFormat AnyFormat(uint32_t nRate)
    {
        const uint32_t nSampleSize = Usually(4 - UpTo(4));
        return {0, Usually(1), Usually(2), Usually(nRate), Usually(32), nSampleSize, Usually(2 * nSampleSize)};
    }

    const char* AnyName()
    {
        // Kept in a member, because the caller gets a bare pointer that must outlive this method.
        m_name = Rarely() ? m_input.ConsumeRandomLengthString(40) : BRASK_EFFECT_REDUCED;
        return OrNull(m_name.c_str());
    }

    /// Fetches the payload, which is empty while the effect refuses work, and answers the one before.
    Payload Observe()
    {
        Payload now = m_effect.Modules();
        if (!now[0].empty())
            RequireIntactHeaders(now);
        return std::exchange(m_payload, std::move(now));
    }

    /// Calls an export that ends in a list of changed modules and its count.
    void Change(auto function, auto... arguments)
    {
        Words list(BRASK_PAYLOAD_MODULE_COUNT);
        uint32_t nCount = 0;
        uint32_t* pList = OrNull(list.data());
        const bool bOk = function(Handle(), arguments..., pList, OrNull(&nCount));
        // Comes before the early return, so that the stored payload is current even after a failed
        // call and the next comparison does not blame a later one.
        const Payload before = Observe();
        if (!bOk || !pList)
            return;
        Require(nCount <= list.size());
        list.resize(nCount);
        // The list must rise strictly: 1, 3, 3 is refused as much as 3, 1. The binary search below
        // relies on this order.
        Require(std::adjacent_find(list.begin(), list.end(), std::greater_equal()) == list.end());
        // Works in one direction only: a listed module may be unchanged, but a changed one must be
        // listed.
        for (uint32_t nModule = 0; nModule < before.size(); ++nModule)
            Require(before[nModule] == m_payload[nModule] || std::binary_search(list.begin(), list.end(), nModule));
    }

    void Initialize()
    {
        const uint32_t nRate = Flip() ? 44100 : 48000;
        const uint32_t nType = Rarely() ? UpTo(4) : 0;
        const BraskFormat in = AnyFormat(nRate), out = AnyFormat(nRate);
        std::vector<BraskFormat> sideChains(UpTo(2), in);
        if (BRASK_Initialize(OrNull(&m_effect.handle), nType, AnyName(), OrNull(&in), OrNull(&out), OrNull(m_hMeters),
                             AnyWord(), 0, nullptr, OrNull(sideChains.data()), uint32_t(sideChains.size())) &&
            nType == 0)
        {
            // Process sizes its buffers by these. An increment of 0 counts as 8 bytes, and a
            // larger one is cut to 8. After a failed call the former sizes stay.
            m_nInFrameBytes = in.m_nIncrement == 0 ? 8 : std::min(in.m_nIncrement, 8u);
            m_nOutFrameBytes = out.m_nIncrement == 0 ? 8 : std::min(out.m_nIncrement, 8u);
        }
        Observe();
    }

    void SetArray()
    {
        std::vector<int> ids(UpTo(12));
        std::vector<double> values(ids.size());
        std::generate(ids.begin(), ids.end(), [this] { return AnyParameter(); });
        std::generate(values.begin(), values.end(), [this] { return AnyValue(); });
        Change(BRASK_Coeficients_SetParametersArray, OrNull(ids.data()), OrNull(values.data()), uint32_t(ids.size()));
    }

    void Send(uint32_t nID, auto record)
    {
        // A heap copy of exactly the record's size, so that a read past its end is noticed.
        const auto pRecord = std::make_unique<decltype(record)>(record);
        if (Flip())
            return Change(BRASK_Coeficients_SetCommand, nID, OrNull(pRecord.get()), AnyWord());
        BRASK_SetCommand(Handle(), nID, OrNull(pRecord.get()), AnyWord());
        // This variant yields no list of changes, so only the headers can be checked, and the
        // stored payload is brought up to date.
        Observe();
    }

    void Command()
    {
        uint32_t nSize = 0;
        switch (const uint32_t nID = Usually(UpTo(13)))
        {
        case BRASK_COMMAND_GLOBAL_ENABLE: return Send(nID, BraskCommandGlobalEnable{0, UpTo(2)});
        case BRASK_COMMAND_SMOOTHING: return Send(nID, BraskCommandSmoothing{0, UpTo(4), UpTo(2)});
        case BRASK_COMMAND_METERS_SIZE: return Send(nID, BraskCommandMetersSize{0, OrNull(&nSize)});
        case BRASK_COMMAND_METERS_IMAGE:
        {
            const uint32_t nOffset = UpTo(3);
            nSize = Rarely() ? UpTo(200) : 164;
            // The offset makes the destination misaligned, while the buffer still ends where the
            // announced size does. The temporary vector lives until the whole statement is done,
            // and so through the call.
            return Send(nID, BraskCommandMetersImage{0, OrNull(AnyBytes(nOffset + nSize).data() + nOffset), nSize});
        }
        case BRASK_COMMAND_FW_INFO:
            nSize = UpTo(20);
            return Send(nID, BraskCommandFWInfo{0, {}, OrNull(AnyBytes(nSize).data()), nSize});
        case BRASK_COMMAND_REVISION: return Send(nID, BraskCommandRevision{});
        default: return Send(nID, UpTo(3));
        }
    }

    void Process()
    {
        const uint32_t nFrames = UpTo(16);
        // The shared buffer has 8 spare bytes for the offsets below: with 16 frames it holds 136
        // bytes, and 128 bytes from offset 8 end exactly there. Input and output take separate
        // offsets and so may overlap partly.
        std::vector<char> from(nFrames * m_nInFrameBytes), to(nFrames * m_nOutFrameBytes), shared(8 * nFrames + 8);
        const bool bOverlap = Flip();
        const BraskChannelInfo input = {0, OrNull(bOverlap ? shared.data() + UpTo(8) : from.data()), nFrames};
        BraskChannelInfo output = {0, OrNull(bOverlap ? shared.data() + UpTo(8) : to.data()), 0};
        // The call must never answer with success, whatever the handle and buffers.
        Require(!BRASK_Process(Handle(), OrNull(&input), OrNull(&output)));
    }

    void Query()
    {
        uint32_t nFirst = 0, nSecond = 0;
        std::vector<char> buffer(UpTo(BRASK_PAYLOAD_MODULE_MAX_SIZE));
        Words list(BRASK_PAYLOAD_MODULE_COUNT);
        switch (UpTo(6))
        {
        case 0: BRASK_Dump(Handle(), AnyWord()); break;
        case 1: BRASK_Coeficients_GetMaxSizes(Handle(), OrNull(&nFirst), OrNull(&nSecond)); break;
        case 2: BRASK_Coeficients_GetAllIDs(Handle(), OrNull(list.data()), OrNull(&nFirst)); break;
        case 3: BRASK_GetFXInfo(Handle(), nullptr, nullptr, nullptr, AnyWord()); break;
        case 4:
            // At most 8 bytes, and often no whole number of words, so a write that ignores the
            // size in bytes runs past the end.
            buffer = std::vector<char>(UpTo(8));
            BRASK_GetInfo(AnyName(), Usually(0), OrNull(reinterpret_cast<uint32_t*>(buffer.data())),
                          uint32_t(buffer.size()));
            break;
        default:
            // The ID is usually 0 to 7, or 0, 1 or 2 in the bits from 28 up.
            BRASK_Coeficients_GetBuffer(Handle(), Usually(Flip() ? UpTo(7) : UpTo(2) << 28), OrNull(buffer.data()),
                                        uint32_t(buffer.size()), OrNull(&nFirst));
        }
    }

    void UseMeters()
    {
        const AlgMetersHandle hMeters = OrNull(m_hMeters);
        const uint32_t nMeter = Usually(UpTo(1800));
        const auto newValue = static_cast<float>(AnyValue());
        float value = 0;
        float* pValues = nullptr;
        uint32_t nSize = 0;
        switch (UpTo(5))
        {
        case 0: ALGMETERS_GetSize(OrNull(&nSize)); break;
        case 1: ALGMETERS_Float_GetBuffer(hMeters, OrNull(&pValues)); break;
        case 2: ALGMETERS_Float_GetAndSet(hMeters, nMeter, newValue, OrNull(&value)); break;
        case 3: ALGMETERS_Float_GetAndReset(hMeters, nMeter, OrNull(&value)); break;
        case 4: ALGMETERS_Float_Set(hMeters, nMeter, newValue); break;
        default: ALGMETERS_Float_Get(hMeters, nMeter, OrNull(&value)); break;
        }
    }

    // Clears the handle in the same step, so that a later release passes null and not a handle
    // already released.
    void ReleaseEffect() { BRASK_Uninitialize(std::exchange(m_effect.handle, nullptr)); }

    /// Releases the effect, perhaps replaces the store, and tries to create a new effect.
    void Release()
    {
        ReleaseEffect();
        if (Flip())
        {
            // The old store may still use the memory in m_external, so it is closed before that
            // memory is replaced.
            ALGMETERS_Uninitialize(m_hMeters);
            m_external = std::vector<char>(UpTo(1000));
            const int nSize = int(m_external.size());
            m_hMeters = ALGMETERS_Initialize(Rarely() ? AnyName() : nullptr, OrNull(m_external.data()),
                                             Rarely() ? -nSize : nSize);
        }
        Initialize();
    }

    FuzzedDataProvider m_input;
    std::vector<char> m_external;
    AlgMetersHandle m_hMeters = ALGMETERS_Initialize(nullptr, nullptr, 0);
    Effect m_effect;
    Payload m_payload;
    std::string m_name;
    uint32_t m_nInFrameBytes = 8;
    uint32_t m_nOutFrameBytes = 8;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // Each input gets a session of its own, whose destructor has released the effect and the store
    // before the return.
    Session(pData, nSize).Run();
    return 0;
}
