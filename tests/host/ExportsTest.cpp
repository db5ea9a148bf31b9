// The built shared library, through its exports.
#include "Host.h"
#include "TestSystem.h"

#include <cstring>
#include <gmock/gmock.h>
#include <numeric>

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

namespace
{
// With its terminator this takes 109 bytes, a size that the buffer and command tests rely on.
constexpr const char* REVISION =
    "Revision: VA 13.0.1447085 Jul 19 2023 12:50:36 KRYN_VA_Full (0xd54511) Win32_KRYN_Brask (0x6314b4) Garvelt 0";

/// FNV-1a, word by word.
uint32_t Checksum(const Words& words)
{
    // The product wraps modulo 2^32, which the unsigned type of the sum guarantees.
    return std::accumulate(words.begin(), words.end(), 2166136261u,
                           [](uint32_t sum, uint32_t word) { return (sum ^ word) * 16777619u; });
}

// Gives each test a running 48000 Hz effect and a log capture, with short forms for the two
// commands that act on the bypass. The commands return the changed modules, or nothing when the
// call fails.
struct Exports : testing::Test
{
    // An image here starts with the rate, the ID and the number of values, so index 3 is the first
    // value.
    bool IsAudible() const { return effect.Image(2).at(3) != 0; }
    auto Enable(bool bEnable) const
    {
        return effect.Command(BRASK_COMMAND_GLOBAL_ENABLE, BraskCommandGlobalEnable{0, bEnable});
    }
    auto Smooth(uint32_t nKind, bool bStart) const
    {
        return effect.Command(BRASK_COMMAND_SMOOTHING, BraskCommandSmoothing{0, nKind, bStart});
    }

    // Declared before the effect, so that the capture is already there when the effect is created
    // and outlives its destruction.
    LogCapture log;
    Effect effect{48000};
};
} // namespace

TEST_F(Exports, ANewEffectHoldsTheKnownDefaultPayloadAtEitherRate)
{
    // The sizes and checksums of the defaults as they were computed apart from this library.
    const std::pair<size_t, uint32_t> expected[] = {
        {2008, 0x58EA4F4E}, {1972, 0xF085D29B}, {2036, 0xA8805E59}, {1968, 0x9D36A480},
        {2028, 0x979E80AD}, {1720, 0x2FA01811}, {988, 0x7DAF2E7B},
    };
    // Both rates give the same sums: the default images are not recomputed for the stream's rate.
    // Only a later change brings in the rate of the stream.
    for (const Payload& payload : {effect.Modules(), Effect(44100).Modules()})
        for (size_t i = 0; i < payload.size(); ++i)
            EXPECT_EQ(std::pair(4 * payload[i].size(), Checksum(payload[i])), expected[i]) << "module " << i;

    uint32_t modules[7] = {}, nCount = 0, nMaxCount = 0, nMaxSize = 0;
    EXPECT_TRUE(BRASK_Coeficients_GetAllIDs(effect.handle, modules, &nCount));
    EXPECT_TRUE(BRASK_Coeficients_GetMaxSizes(effect.handle, &nMaxCount, &nMaxSize));
    EXPECT_THAT(modules, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    // The maximum size is an upper bound and exceeds the largest default module, which has 2036
    // bytes.
    EXPECT_THAT(std::tuple(nCount, nMaxCount, nMaxSize), FieldsAre(7, 7, 2040));

    // The threshold was set after the library had been loaded, and still holds.
    EXPECT_EQ(log.Take(), "");
}

TEST_F(Exports, AChangeReachesItsModulesAtTheStreamsRate)
{
    ASSERT_TRUE(effect.Initialize(Stereo(44100)));
    // The ID -5 is passed over without failing the call. Of the two values for the same parameter
    // the last one counts: 0x7988E39B is about 0.9495, which is exp(-16 / (0.007 * 44100)) and so
    // belongs to 7, not to 50.
    EXPECT_THAT(effect.Set({PARAM_MULTIBAND_ACTIVE, PARAM_PEQ_SMOOTHING_TC, PARAM_PEQ_SMOOTHING_TC, -5}, {1, 50, 7, 1}),
                Optional(ElementsAre(1, 3)));
    EXPECT_THAT(effect.Image(0x180E), ElementsAre(44100, 0x180E, 2, 1, 0x7988E39B));
    // The neighbouring image was not changed and therefore still carries the default rate.
    EXPECT_EQ(effect.Image(0x180F).at(0), 48000u);
    EXPECT_THAT(effect.Set(18, 1), Optional(IsEmpty()));
}

TEST_F(Exports, AnArrayAppliesInAscendingOrderUpToTheFirstFailure)
{
    const int nChannelMode = PARAM_MULTIBAND_BAND(0, MULTIBAND_CHANNEL_MODE);
    // Sorted by ID, the bypass comes first, then the channel mode, whose value 3 is refused, and
    // the exciter is never reached. What was applied before the failure stays applied.
    EXPECT_EQ(effect.Set({PARAM_EXCITER_ACTIVE, nChannelMode, PARAM_BYPASS}, {1, 3, 0}), std::nullopt);
    EXPECT_TRUE(IsAudible());
    EXPECT_EQ(effect.Image(0x2400).at(3), 0u);
    // Only module 3 is reported. Modules touched by the failed call before are not carried over
    // into this list.
    EXPECT_THAT(effect.Set(nChannelMode, 1), Optional(ElementsAre(3)));
}

TEST_F(Exports, ParameterCallsCheckTheirArrays)
{
    const int nID = PARAM_BYPASS;
    const double dValue = 0;
    uint32_t modules[7], nCount = 99;
    EXPECT_FALSE(BRASK_Coeficients_SetParametersArray(effect.handle, nullptr, &dValue, 1, modules, &nCount));
    EXPECT_FALSE(BRASK_Coeficients_SetParametersArray(effect.handle, &nID, nullptr, 1, modules, &nCount));
    // With a count of 0 the null arrays are not an error, and the module count is not written
    // either.
    EXPECT_TRUE(BRASK_Coeficients_SetParametersArray(effect.handle, nullptr, nullptr, 0, modules, &nCount));
    EXPECT_EQ(nCount, 99u);

    EXPECT_FALSE(BRASK_Coeficients_SetParameter(effect.handle, nID, dValue, modules, nullptr));
    EXPECT_TRUE(IsAudible());
    // The module array may be left out but the count may not. Two is right for the bypass, which
    // concerns modules 0 and 6.
    EXPECT_TRUE(BRASK_Coeficients_SetParameter(effect.handle, nID, dValue, nullptr, &nCount));
    EXPECT_EQ(nCount, 2u);
}

TEST_F(Exports, GlobalEnableAndSmoothingEachHoldTheBypass)
{
    // Enabling an effect that was never disabled changes nothing, so the call succeeds with an
    // empty list.
    EXPECT_THAT(Enable(true), Optional(IsEmpty()));
    EXPECT_THAT(Enable(false), Optional(ElementsAre(0, 6)));
    // The host's value is remembered but does not take effect while the global disable holds.
    effect.Set(PARAM_BYPASS, 0);
    EXPECT_FALSE(IsAudible());

    // Smoothing now holds the bypass as well, so lifting the global disable alone is not enough.
    // The end mark of kind 2 is refused, and that of kind 0 ends the period even though it was
    // started with kind 3.
    Smooth(3, true);
    Enable(true);
    EXPECT_FALSE(IsAudible());
    EXPECT_EQ(Smooth(2, false), std::nullopt);
    EXPECT_THAT(Smooth(0, false), Optional(ElementsAre(0, 6)));
    EXPECT_TRUE(IsAudible());

    // What the host sets during a period is what its end restores.
    Smooth(0, true);
    effect.Set(PARAM_BYPASS, 1);
    Smooth(0, false);
    EXPECT_FALSE(IsAudible());
}

TEST_F(Exports, InitialisingAgainResetsTheChainButNotTheProxies)
{
    const Payload defaults = effect.Modules();
    const BraskHandle handle = effect.handle;
    effect.Set(PARAM_TREBLE_ACTIVE, 1);
    Enable(false);

    // A failed initialisation on an existing handle keeps the handle but leaves an effect that
    // takes no parameters and gives no modules until a later one succeeds.
    EXPECT_FALSE(effect.Initialize(Stereo(96000)));
    EXPECT_EQ(effect.Set(PARAM_BYPASS, 0), std::nullopt);
    EXPECT_THAT(effect.Module(0), IsEmpty());

    EXPECT_TRUE(effect.Initialize(Stereo(), nullptr, BraskInit_Full, nullptr));
    EXPECT_EQ(effect.handle, handle);
    // The treble setting is gone, so the chain itself starts afresh under the same handle.
    EXPECT_EQ(effect.Modules(), defaults);
    effect.Set(PARAM_BYPASS, 0);
    // The global disable sent before still holds: a bypass of 0 passes through the surviving proxy
    // and is overruled there.
    EXPECT_FALSE(IsAudible());
}

TEST_F(Exports, AFailedCreationLeavesNoEffect)
{
    const struct
    {
        const char* szName;
        BraskFormat format;
        uint32_t nInitType;
        // Effect names are case sensitive. The formats fail for one channel, for the type 0 and
        // for a frame size of 4, where two channels of 32 bits need 8 bytes. The last case has a
        // valid format but an init type that this effect does not take.
        const char* szReport;
    } cases[] = {{"vexoaudio8full", Stereo(), 0, "effect 'vexoaudio8full' not supported"},
                 {nullptr, Stereo(), 0, "unable to create Brask for effect '(null)'"},
                 {BRASK_EFFECT_FULL, {0, 1, 1, 48000, 32, 4, 4}, 0, "szEffect VexoAudio8Full releasing now"},
                 {BRASK_EFFECT_FULL, {0, 0, 2, 48000, 32, 4, 8}, 0, "effect initialize failed (1)!"},
                 {BRASK_EFFECT_FULL, {0, 1, 2, 48000, 32, 4, 4}, 0, "Configuration not supported"},
                 {BRASK_EFFECT_REDUCED, Stereo(), 1, "unsupported init type"}};
    for (const auto& c : cases)
    {
        Effect refused;
        EXPECT_FALSE(refused.Initialize(c.format, nullptr, c.nInitType, c.szName));
        EXPECT_EQ(refused.handle, nullptr);
        EXPECT_THAT(log.Take(), HasSubstr(c.szReport));
    }

    Effect idle;
    // This init type succeeds and yields a handle, yet parameters are refused afterwards.
    EXPECT_TRUE(idle.Initialize(Stereo(), nullptr, BraskInit_Type3));
    EXPECT_EQ(idle.Set(PARAM_BYPASS, 0), std::nullopt);

    EXPECT_FALSE(BRASK_Coeficients_GetAllIDs(nullptr, nullptr, nullptr));
    EXPECT_THAT(log.Take(), AllOf(HasSubstr("{KRYN_VA_Full} EmbeddedBrask_C_Wrapper.cpp("),
                                  HasSubstr("BRASK_Coefficients_GetAllIDs: hWfx is NULL")));
}

TEST_F(Exports, BuffersThatDoNotFitAreRefusedUntouched)
{
    std::vector<char> buffer(2040, '-');
    uint32_t nSize = 99;
    const auto get = [&](uint32_t nID, uint32_t nRoom) {
        return BRASK_Coeficients_GetBuffer(effect.handle, nID, buffer.data(), nRoom, &nSize);
    };
    // Module 6 has 988 bytes, so 987 is one short, and 7 is one past the last module. The empty
    // buffer asks for room for one byte but writes nothing, as the check on the fill characters
    // shows after its success.
    EXPECT_FALSE(get(6, 987));
    EXPECT_FALSE(get(7, 2040));
    EXPECT_FALSE(get(ZdwBufferID_Revision, 108));
    EXPECT_FALSE(get(ZdwBufferID_Empty, 0));
    EXPECT_TRUE(get(ZdwBufferID_Empty, 1));
    EXPECT_THAT(buffer, Each('-'));

    EXPECT_TRUE(get(ZdwBufferID_Revision, 109));
    EXPECT_STREQ(buffer.data(), REVISION);
    // The size argument is not written in any of these calls, not even in the successful ones.
    EXPECT_EQ(nSize, 99u);
}

TEST_F(Exports, CommandsNeedTheirRecordAndAHandler)
{
    for (uint32_t nID = 0; nID <= 13; ++nID)
        EXPECT_EQ(BRASK_SetCommand(effect.handle, nID, nullptr, 0) != 0, nID == BRASK_COMMAND_METERS_UPDATE) << nID;
    // These fail even with a record, as nothing handles them. The type of the record does not
    // matter here.
    for (const uint32_t nID : {2, 3, 4, 5, 6, 7, 8, 9, 13})
        EXPECT_EQ(effect.Command(nID, BraskCommandFWInfo{}), std::nullopt) << nID;

    BraskCommandRevision revision{};
    EXPECT_TRUE(BRASK_SetCommand(effect.handle, BRASK_COMMAND_REVISION, &revision, 0));
    EXPECT_THAT(revision, FieldsAre(0, testing::StrEq(REVISION), 109));
}

TEST_F(Exports, FirmwareInfoIsReadOnlyAsFarAsItsLength)
{
    // The text has no terminator, so reading must stop at the given length and not at a zero byte.
    // The command fails in each case and only its log output differs.
    const std::vector<char> text = {'a', 'b', 'c'};
    EXPECT_EQ(effect.Command(BRASK_COMMAND_FW_INFO, BraskCommandFWInfo{0, {}, text.data(), 3}), std::nullopt);
    EXPECT_THAT(log.Take(), HasSubstr("Buffer contains: abc.\n"));
    effect.Command(BRASK_COMMAND_FW_INFO, BraskCommandFWInfo{0, {}, text.data(), 2});
    EXPECT_THAT(log.Take(), HasSubstr("Buffer contains: ab.\n"));
    EXPECT_EQ(effect.Command(BRASK_COMMAND_FW_INFO, BraskCommandFWInfo{0, {}, nullptr, 3}), std::nullopt);
    EXPECT_THAT(log.Take(), AllOf(HasSubstr("not implemented."), Not(HasSubstr("Buffer contains"))));
}

TEST_F(Exports, ProcessCopiesWithinTheBuffersAndFails)
{
    // The call is expected to report failure each time, even when it has copied samples, so the
    // tests look at the buffers.
    const auto process = [&](void* pFrom, void* pTo, uint32_t nFrames) {
        const BraskChannelInfo input = {0, pFrom, nFrames};
        BraskChannelInfo output = {0, pTo, 0};
        EXPECT_FALSE(BRASK_Process(effect.handle, &input, &output));
    };
    Words samples = {1, 2, 3, 4, 5, 6};
    process(nullptr, samples.data(), 3);
    process(samples.data(), nullptr, 3);
    // Two stereo frames are four words, and source and target overlap by two. Copying forward word
    // by word would give 1 2 1 2 1 2, so the copy has to cope with overlap.
    process(samples.data(), samples.data() + 2, 2);
    EXPECT_THAT(samples, ElementsAre(1, 2, 1, 2, 3, 4));

    const BraskFormat wide = Stereo(), narrow = Stereo(48000, 2);
    // A frame has 8 bytes in the wide format and 4 in the narrow one. Two frames are therefore 16
    // and 8 bytes, and in both directions only the smaller amount may be copied, which is two
    // words.
    for (const auto& [pIn, pOut] : {std::pair(&wide, &narrow), {&narrow, &wide}})
    {
        ASSERT_TRUE(BRASK_Initialize(&effect.handle, 0, nullptr, pIn, pOut, nullptr, 0, 0, nullptr, nullptr, 0));
        Words copy(4);
        process(samples.data(), copy.data(), 2);
        EXPECT_THAT(copy, ElementsAre(1, 2, 0, 0));
    }
}

TEST_F(Exports, InfoGivesTheEffectSizeToABufferThatHoldsIt)
{
    uint32_t nSize = 0;
    // The size is a 32 bit value, so 3 bytes are too few. The effect name is not checked: null and
    // an arbitrary text are treated alike.
    EXPECT_FALSE(BRASK_GetInfo(nullptr, BraskInfo_EffectSize, &nSize, 3));
    EXPECT_FALSE(BRASK_GetInfo(nullptr, 1, &nSize, 4));
    EXPECT_EQ(nSize, 0u);
    EXPECT_TRUE(BRASK_GetInfo("anything", BraskInfo_EffectSize, &nSize, 4));
    EXPECT_GT(nSize, 0u);
    EXPECT_FALSE(BRASK_GetFXInfo(effect.handle, nullptr, nullptr, nullptr, 0));
}

TEST_F(Exports, DumpShowsTheFormatsAndTheChainInOrder)
{
    const BraskFormat format = Stereo(), sideChain = Stereo(8000);
    BRASK_Initialize(&effect.handle, 0, nullptr, &format, &format, nullptr, 0, 0, nullptr, &sideChain, 1);
    EXPECT_TRUE(BRASK_Dump(effect.handle, 0));
    const std::string dump = log.Take();
    size_t nPosition = 0;
    for (const char* szText :
         {"sidechains are ignored!", "m_strEffect VexoAudio8Full", "Initialized: yes",
          "m_vFormatSideChain num 0 m_nType 1 m_nChannels 2 m_nSampleRate 8000", ": CPresetProxy",
          ": CGlobalEnableViaBypassProxy", ": CSmoothingViaBypassProxy", "] VexoEffect_BRASK", "DUMP END"})
        ASSERT_NE(nPosition = dump.find(szText, nPosition), dump.npos) << szText;

    // A null side chain pointer counts as no side chains, whatever number comes with it.
    EXPECT_TRUE(BRASK_Initialize(&effect.handle, 0, nullptr, &format, &format, nullptr, 0, 0, nullptr, nullptr, 5));
    BRASK_Dump(effect.handle, 0);
    EXPECT_THAT(log.Take(), HasSubstr("m_vFormatSideChain.size() 0"));
}

TEST(ExportsDeathTest, ANullNameIsLoggedAsSuch)
{
    const auto traceGetInfo = [] {
        // Runs in the child process before its first log line, since the threshold is read only
        // once. The exit code is the result of the call, so 0 also shows that the null arguments
        // were refused.
        SetLogThreshold(3);
        std::_Exit(BRASK_GetInfo(nullptr, 0, nullptr, 0));
    };
    EXPECT_EXIT(traceGetInfo(), testing::ExitedWithCode(0), HasSubstr("BRASK_GetInfo szEffect (null) eInfoID 0"));
}
