/*
 * Checks an effect from outside: which coefficient images it lists, which of them a parameter
 * reports and what words they then hold. Most tests set parameters through a Chain and compare the
 * reported IDs or the words of an image. Settings persist within a test, so the order of its calls
 * matters. The last tests look at image headers, refused formats and the states derived from the
 * coefficients. A LogCapture collects the messages along the way, and Take hands them over and
 * empties it for the next case.
 */
#include "Chain.h"
#include "FilterResponse.h"
#include "TestSystem.h"
#include "VexoAudio7Control.h"
#include "VexoAudio7ControlFix.h"

#include <map>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

namespace
{
// Full scale in Q31, the same bits as FRACTIONAL_MAX but unsigned, to compare directly with image
// words.
constexpr uint32_t FULL = 0x7FFFFFFF;

// The third image in a band's run of eight IDs, the one with 78 words. Band 7 gives 0x1E82 + 56 =
// 0x1EBA.
constexpr uint32_t SideChainOf(int nBand)
{
    return 0x1E82 + 8 * nBand;
}

constexpr uint32_t ChannelModeOf(int nBand)
{
    return PARAM_MULTIBAND_BAND(nBand, MULTIBAND_CHANNEL_MODE);
}
} // namespace

// The effect's list must equal the concatenated runs, in this order, and each image must have the
// size given here. A new image or a changed size therefore needs an edit in the table as well as
// in the total below.
TEST(Chain, ListsItsIDsInPayloadOrder)
{
    // The first ID of a run, and the word count of each of its images.
    const auto bandsThen = [](Words rest) { return rest.insert(rest.begin(), 10, 12), rest; };
    // IDs within a run are consecutive, so 0x0200 with {3, 1, 1} stands for 0x0200, 0x0201 and
    // 0x0202. bandsThen puts ten images of 12 words in front of the rest, so the run at 0x1600 has
    // 16 IDs and ends at 0x160F.
    std::vector<std::pair<uint32_t, Words>> runs = {{0x0000, {2, 1, 2, 1, 1, 2, 1, 4, 1, 1, 2, 1, 2}},
                                                    {0x0200, {3, 1, 1}},
                                                    {0x4E00, {2, 1, 9, 6}},
                                                    {0x4E41, {1, 14, 7, 4, 4, 5, 4}},
                                                    {0x4E51, {1, 3, 14, 7, 1}},
                                                    {0x5400, {2}},
                                                    {0x0A00, {13, 2}},
                                                    {0x0801, {2, 2, 47, 1, 2, 1, 2}},
                                                    {0x0E01, {2, 24, 2}},
                                                    {0x1200, {2, 1, 1, 2, 1, 2}},
                                                    {0x1401, {2, 1, 2, 2, 4}},
                                                    {0x1600, bandsThen({2, 1, 7, 11, 2, 2})},
                                                    {0x1800, bandsThen({2, 1, 7, 11, 2, 2})},
                                                    {0x1C00, bandsThen({2, 11, 1, 2})},
                                                    {0x1A00, {2, 7, 27, 27, 27, 27, 2}},
                                                    {0x6600, bandsThen({2, 1, 1, 1, 2, 2})},
                                                    {0x1E01, {2, 22, 13}}};
    for (uint32_t nFirst = 0x1E80; nFirst < 0x1EC0; nFirst += 8)
        runs.push_back({nFirst, {1, 1, 78, 2, 1, 4, 2, 5}});
    runs.insert(runs.end(), {{0x2000, {3}}, {0x2040, {132, 4}}, {0x2081, {1, 1, 3, 3}}});
    for (const uint32_t nFirst : {0x2088, 0x2090, 0x2098, 0x20A0})
        runs.push_back({nFirst, {1, 1, 4}});
    runs.push_back({0x2400, {2, 1, 174, 2, 1, 3}});
    // These IDs are listed although their images have no words after the header.
    for (const uint32_t nPath : {0x2600, 0x2800, 0x3000, 0x3200, 0x3800, 0x3A00, 0x4200, 0x4400})
        runs.push_back({nPath, {0}});
    runs.push_back({0x5C00, {2}});

    const Chain chain;
    Words expected;
    // Taken by value, because id counts up through the run while the table stays as it is.
    for (auto [id, counts] : runs)
        for (const uint32_t nWords : counts)
        {
            EXPECT_EQ(chain.Image(id).size(), nWords) << std::hex << id;
            expected.push_back(id++);
        }
    EXPECT_EQ(expected.size(), 226u);
    EXPECT_EQ(chain.AllIDs(), expected);
}

// Sweeps the parameter IDs and compares all listed images before and after each change. An image
// that changed without being reported fails the test; one reported without a change does not.
TEST(Chain, ReportsEveryImageThatAParameterChanges)
{
    // The sweep passes IDs such as 2900 that name a band out of range, and each of those logs a
    // message.
    const LogCapture refusedBands;
    Chain chain(44100);
    std::map<uint32_t, Words> images;
    for (const uint32_t id : chain.AllIDs())
        images[id] = chain.Image(id);

    // Counts a parameter once, by its first value, if the update reported at least one image.
    int nEffective = 0;
    for (uint32_t nParam = 0; nParam < 3100; ++nParam)
        for (const float value : {1.0f, -37.5f, 2.0f})
        {
            // A channel mode that cannot be converted makes the update fail, and value() would
            // then throw on the empty optional. So at these IDs, one in every 15, the value -37.5
            // is replaced by 0, which leaves the modes 1, 0 and 2.
            const bool bChannelMode =
                nParam >= ChannelModeOf(0) && nParam <= ChannelModeOf(7) && (nParam - ChannelModeOf(0)) % 15 == 0;
            const VexoAudio7_FixedCoefs_t before = chain.effect->coeffs;
            const Words reported = chain.Set(nParam, bChannelMode && value < 0 ? 0 : value).value();
            nEffective += value == 1 && !reported.empty();
            for (const uint32_t id : reported)
                EXPECT_TRUE(images.contains(id)) << nParam;
            // With identical coefficients no image can differ, and skipping them here saves
            // reading every image for each of the many values that change nothing.
            if (std::memcmp(&before, &chain.effect->coeffs, sizeof before) == 0)
                continue;
            // exchange returns the old words and stores the new ones, and the right-hand side
            // refers to the map entry, so this compares old with new. It also leaves the map
            // current for the next value.
            for (auto& [id, words] : images)
                if (std::exchange(words, chain.Image(id)) != words && !(nParam == PARAM_SURROUND_FLAG && id == 0x4E00))
                {
                    EXPECT_THAT(reported, Contains(id)) << "parameter " << nParam;
                }
        }
    EXPECT_EQ(nEffective, 553 - 8); // all that a host can reach, but for the tilt values of four crossover bands
}

TEST(Chain, RoutesByTheTable)
{
    // Each list must match exactly, in ascending ID order. An empty list means that the update
    // succeeded with nothing to report, which differs from the nullopt of a failed update.
    const std::pair<uint32_t, Words> cases[] = {{PARAM_BYPASS, {2, 0x5400, 0x5C00}},
                                                {PARAM_STEREO_PATH_ACTIVE, {2, 0x5C00}},
                                                {PARAM_MODE, {1, 0x0A00}},
                                                {PARAM_BASS_ACTIVE, {12, 0x0801, 0x0A00}},
                                                {PARAM_WIDENER_ACTIVE, {12, 0x0E01}},
                                                {PARAM_WIDENER_SPAN, {0x0A00, 0x0E02}},
                                                {149, {0x1203}},
                                                {307, {9}},
                                                {49, {0x1800, 0x180D, 0x180F}},
                                                {50, {0x1601, 0x160F}},
                                                {352, {0x1601, 0x160F}},
                                                {437, {0x1C09, 0x1C0D}},
                                                {2654, {0x6605, 0x660F}},
                                                {PARAM_PEQ_SMOOTHING_TC, {0x160E, 0x180E}},
                                                {PARAM_XEQ_2_FREQUENCY, {0x1A04}},
                                                {2720, {0x1E02, 0x1E03, 0x1EBA}},
                                                {PARAM_SURROUND_FLAG, {0x4E01}},
                                                {18, {}},
                                                {28, {}},
                                                {34, {}},
                                                {195, {}},
                                                {972, {}},
                                                {2605, {}},
                                                {2865, {}},
                                                {0xFFFFFFFF, {}}};
    Chain chain;
    for (const auto& [id, reported] : cases)
        EXPECT_EQ(chain.Set(id, 1), reported) << id;

    // A band out of range is logged and ignored, and the update still succeeds. A refused channel
    // mode, by contrast, makes it fail.
    LogCapture log;
    EXPECT_THAT(chain.Set(2900, 1), Optional(IsEmpty()));
    EXPECT_THAT(log.Take(), HasSubstr("Band 8 is out of range"));
}

TEST(Chain, WritesItsOwnWords)
{
    // Gains are Q31 words: -20 dB is a factor of 0.1, so the inverted right channel becomes -0.1.
    // Scaled and rounded as in FractionalFromDouble, that is -214748365, or 0xF3333333. Inverted
    // full scale is 0x80000001, as saturation is symmetric. The two processor words are plain
    // integers: -1.5 is cut to -1, and 1e10, which does not fit in 32 bits, gives 0x80000000.
    const struct
    {
        ParamValue setting;
        uint32_t id;
        Words words;
    } steps[] = {{{PARAM_BYPASS, 0.5f}, 2, {1, 1}},
                 {{PARAM_STEREO_PATH_ACTIVE, 0}, 0x5C00, {FULL, 0x7F9E9F05}},
                 {{PARAM_BYPASS, NAN}, 0x5400, {0, 0x7F9E9F05}},
                 {{PARAM_BALANCE, -50}, 5, {FULL, 0x0CCCCCCD}},
                 {{PARAM_BALANCE, 150}, 5, {0, FULL}},
                 {{PARAM_INVERT_RIGHT, 1}, 5, {0, 0x80000001}},
                 {{PARAM_OUTPUT_GAIN, -20}, 5, {0, 0xF3333333}},
                 {{PARAM_GAIN, 6}, 4, {0x3FFFFFFF}},
                 {{PARAM_SMOOTHING_TC, 112}, 10, {0, 0x7F9E9F05}},
                 {{PARAM_PROCESSOR_WORD_2, -1.5f}, 3, {0xFFFFFFFF}},
                 {{PARAM_PROCESSOR_WORD_312, 1e10f}, 8, {0x80000000}},
                 {{PARAM_DIALOG_ACTIVE, 0.5f}, 12, {1, FULL}}};
    // One chain serves all steps, so later words build on earlier settings. The output gain step,
    // for instance, expects a zero and a negative word only because the balance of 150 and the
    // inversion still apply.
    Chain chain;
    for (const auto& step : steps)
    {
        chain.Set(step.setting.id, step.setting.value);
        EXPECT_EQ(chain.Image(step.id), step.words) << step.setting.id;
    }
}

TEST(Chain, FeedsTheCrossoverFromTheBassEnhancerAndTheWidener)
{
    Chain chain;
    // A reference into the effect's own coefficients, so each check below sees the latest update
    // without fetching it again.
    const Crossover4_Sections_t& sections = chain.effect->coeffs.StereoPath.Crossover4.Sections;
    EXPECT_NEAR(CentreOf(sections.MidHigh), 5103.83, 0.01);
    chain.Set(PARAM_MODE, 1);
    EXPECT_NEAR(CentreOf(sections.MidHigh), 4000, 0.01);

    // The order is the point: the mode comes after the activation, so the crossover was last
    // computed before the mode became 2. The second frequency of 50 therefore has no effect yet,
    // and SubLowRight is still at 80.
    for (const auto& [id, value] : {ParamValue{PARAM_BASS_FREQUENCY, 150},
                                    {PARAM_BASS_FREQUENCY_2, 50},
                                    {PARAM_BASS_ACTIVE, 1},
                                    {PARAM_BASS_MODE, 2}})
        chain.Set(id, value);
    EXPECT_NEAR(CentreOf(sections.SubLow), 150, 0.01);
    EXPECT_NEAR(CentreOf(sections.SubLowRight), 80, 0.01); // the mode alone does not move it
    // The value is already 1, yet setting it again recomputes the crossover, whose image 0x0A00 is
    // among those that this parameter reports. Only now does it pick up mode 2 and the 50 Hz.
    chain.Set(PARAM_BASS_ACTIVE, 1);
    EXPECT_NEAR(CentreOf(sections.SubLowRight), 50, 0.01);
}

TEST(Chain, ARefusedChannelModeLosesNoOtherChange)
{
    LogCapture log;
    Chain chain;
    // The refused value stays stored as band 0's setting, so every later update that touches this
    // side chain fails too, until a valid mode replaces it.
    EXPECT_EQ(chain.Set(ChannelModeOf(0), 3), std::nullopt);
    EXPECT_THAT(log.Take(), AllOf(HasSubstr("Value 3.000000 cant be converted to channel mode"),
                                  HasSubstr("Error in VA_UpdateCoefs")));
    // The next update succeeds and reports only its own image, so the refused ID is no longer
    // pending.
    EXPECT_THAT(chain.Set(PARAM_NOISE_GATE_THRESHOLD, 0), Optional(ElementsAre(0x0201)));
    EXPECT_THAT(chain.Image(0x0201), ElementsAre(FULL));

    // Two refused bands in one pass over all eight side chains.
    EXPECT_EQ(chain.Set(ChannelModeOf(5), 1.5f), std::nullopt);
    const Words stale = chain.Image(SideChainOf(7));
    // The factor concerns all eight side chains, so this pass meets both refused bands and returns
    // no IDs, even though the other six bands can be updated.
    EXPECT_EQ(chain.Set(PARAM_MULTIBAND_MONITOR_FREQ_FACTOR, 2), std::nullopt);
    // The next successful update hands out what the failed one could not: its own image 4 together
    // with the six side chains that have a valid mode. Bands 0 and 5 are missing from the list.
    EXPECT_THAT(chain.Set(PARAM_GAIN, -6), Optional(ElementsAre(4, SideChainOf(1), SideChainOf(2), SideChainOf(3),
                                                                SideChainOf(4), SideChainOf(6), SideChainOf(7))));
    EXPECT_NE(chain.Image(SideChainOf(7)), stale);

    // Any other parameter of band 0 fails as well while the stored mode is still 3. The valid mode
    // on the next line then brings the side chain up to date and reports it.
    EXPECT_EQ(chain.Set(PARAM_MULTIBAND_BAND(0, MULTIBAND_Q), 2), std::nullopt);
    EXPECT_THAT(chain.Set(ChannelModeOf(0), 1), Optional(ElementsAre(SideChainOf(0))));
    EXPECT_EQ(chain.Image(SideChainOf(0))[2], 1u);
}

TEST(Chain, AnIDOfAnUnservedSubmoduleEndsThePass)
{
    Chain chain;
    // The submodule number sits above the low nine bits of an ID, so 21 gives 0x2A00, which does
    // not occur in the list of the first test.
    for (const uint32_t nSubmodule : {21u, 44u, 52u})
    {
        // Fills the pending list by hand with two IDs: 2, which has an image, and one that belongs
        // to no listed run.
        chain.effect->params.coefIDList = {2, 0, {2, nSubmodule << 9}};
        EXPECT_EQ(VexoEffect_Control_Deferred_Update(chain.effect.get(), nullptr, nullptr), VALG_STATUS_ERROR);
        // The failed pass keeps both entries pending, including the ID that does have an image.
        EXPECT_EQ(chain.effect->params.coefIDList.count, 2u);
    }
}

TEST(Chain, CanUpdateAtOnceAndThenHandsOutAllThatWasPending)
{
    Chain chain;
    VexoEffect_t& effect = *chain.effect;
    // Calls VA_SetParameter directly, because only here does the caller see that ID 18 was not
    // handled; the deferred update in the routing test just reports an empty list for it.
    const ParamValue first = {PARAM_TREBLE_ACTIVE, 1}, second = {PARAM_NOISE_GATE_THRESHOLD, 0}, unclaimed = {18, 0};
    uint32_t ids[2] = {}, nCount = 0;
    EXPECT_EQ(VA_SetParameter(&effect.params, &effect.coeffs, 0, &unclaimed, ids, &nCount), VALG_STATUS_NOT_HANDLED);
    // With 0 as the third argument the ID is reported and stays pending, but the image keeps its
    // old words, as the check of 0x1401 shows.
    EXPECT_EQ(VA_SetParameter(&effect.params, &effect.coeffs, 0, &first, ids, &nCount), VALG_STATUS_OK);
    EXPECT_THAT(ids, ElementsAre(0x1401, 0));
    EXPECT_THAT(chain.Image(0x1401), ElementsAre(0, 0));
    // With 1 the update runs at once and covers the earlier change too. The IDs come back in
    // ascending order, not in the order of the calls, so 0x0201 precedes 0x1401.
    EXPECT_EQ(VA_SetParameter(&effect.params, &effect.coeffs, 1, &second, ids, &nCount), VALG_STATUS_OK);
    EXPECT_THAT(ids, ElementsAre(0x0201, 0x1401));
    EXPECT_THAT(chain.Image(0x1401), ElementsAre(1, FULL));
}

TEST(EffectAPI, PutsAHeaderOnEveryImageThatExists)
{
    LogCapture log;
    const Chain chain(44100);
    uint32_t image[7] = {}, nBytes = 0;
    // Each is the first ID past the end of its run: the run at 0 has 13 images, up to 0x000C, and
    // the one at 0x5400 has a single image.
    for (const uint32_t id : {0x000Du, 0x5401u})
        EXPECT_EQ(VexoEffect_Control_Coefficient_Get(chain.effect.get(), id, image, &nBytes), VALG_STATUS_BAD_COEF_ID);
    EXPECT_THAT(log.Take(),
                HasSubstr("'VexoAudio7_Internal_BinaryImage(pImage, pIndex, operation, internal_id, pCoefs)'"));
    // Both are still 0, so a refused ID writes neither a header nor a size.
    EXPECT_EQ(image[0] + nBytes, 0u);

    EXPECT_EQ(VexoEffect_Control_Coefficient_Get(chain.effect.get(), 0, image, &nBytes), VALG_STATUS_OK);
    // Five header words, then the two words of image 0. The sample rate appears in both parts.
    EXPECT_THAT(image, ElementsAre(0x00374156, 0x000D0000, 44100, 0, 2, 44100, 0x7F9605FC));
    // This ID is accepted, since Image expects an OK status, but nothing follows its header.
    EXPECT_THAT(chain.Image(0xC000), IsEmpty());
    EXPECT_EQ(chain.Image(0x0C00).size(), 7u); // the center detector, which is not listed

    EXPECT_EQ(VexoEffect_Control_Coefficient_Get(chain.effect.get(), 0, nullptr, &nBytes), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("NULL ptr: VexoEffect_Control_Coefficient_Get(effect="));
}

TEST(EffectAPI, SaysWhyAFormatIsRefused)
{
    // Some reports quote the source text of the call that failed, so these strings must match it
    // letter for letter, spelling included.
    const std::pair<VexoStreamFormat, const char*> cases[] = {
        {{32000, 2, 2, 0, 0}, "Unsupported external sample rate: 32000"},
        {{96000, 2, 2, 0, 0},
         "'VA_InitControl( &pVA_Effect->params, &pVA_Effect->coeffs, ArithmeticsFormat_FixedPoint, samle_rate, "
         "in_channels, out_channels)'"},
        {{48000, 2, 3, 0, 0}, "Configuration not supported"},
        {{48000, 2, 2, 1, 0}, "Configuration not supported"},
        {{48000, 2, 6, 0, 0}, "format 6 not supported"},
        {{48000, 2, 6, 2, 0}, "layout 2 not supported"}};
    LogCapture log;
    Chain chain;
    for (const auto& [format, szReport] : cases)
    {
        EXPECT_EQ(chain.Initialize(format), VALG_STATUS_ERROR);
        EXPECT_THAT(log.Take(), HasSubstr(szReport));
        // Initialize has just copied the format with a frame size of 0, so this shows that a
        // refused call does not fill it in.
        EXPECT_EQ(chain.input.frameSize, 0u);
    }
    // A single input channel is refused as well, but without any message.
    EXPECT_EQ(chain.Initialize({48000, 1, 2, 0, 0}), VALG_STATUS_ERROR);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(chain.Initialize({48000, 2, 2, 0, 0}, {0, 0}), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("TARGET_BINARY_IMAGE_INIT_IMAGES is not set"));
}

TEST(EffectAPI, StartsTheStatesFromTheCoefficients)
{
    Chain chain;
    const VexoAudio7_States_t& states = chain.effect->states;
    EXPECT_EQ(states.bInitialized, 1u);
    EXPECT_EQ(chain.output.frameSize, 4u);
    EXPECT_THAT(states.InternalStream, FieldsAre(testing::Pointee(LogPointer(states.FrameBuffer)), 1, 8, 0, 0, 4));

    // Switches the stages on first, so that the words checked below come from active settings and
    // not from the defaults.
    for (const uint32_t id : {PARAM_BASS_ACTIVE, PARAM_TREBLE_ACTIVE, PARAM_XEQ_ACTIVE, PARAM_TEQ_SWITCH_A_B,
                              PARAM_MULTIBAND_ACTIVE, PARAM_SHAPER_ACTIVE})
        chain.Set(id, 1);
    chain.Set(PARAM_BYPASS, 0);
    // Derives the states again from the coefficients as the settings above have left them.
    VA_ControlFixed_InitStates(&chain.effect->coeffs, &chain.effect->states);

    // Words at the places where the processor expects them.
    const auto word = [](const auto& record, size_t nIndex) {
        // bit_cast compiles only if the record is trivially copyable and exactly as large as the
        // array. The index counts 32-bit words from the start of the record, so a field added or
        // moved in front shifts every index after it.
        return std::bit_cast<std::array<uint32_t, WORD_COUNT<std::remove_cvref_t<decltype(record)>>>>(record)[nIndex];
    };
    // The pairs copy the words when the table is built, so it has to come after the
    // initialisation. An index such as 7 * 88 + 86 is word 86 in the eighth block of 88 words, and
    // the case after it looks at the same word one block further on.
    const std::pair<uint32_t, uint32_t> cases[] = {{states.Gain, 0x3FFFFFFF},
                                                   {states.StereoPathCrossfade.Target, FULL},
                                                   {states.Crossfade.Target, 0},
                                                   {word(states.NoiseGate, 2), FULL},
                                                   {word(states.Crossover4, 67), 0x81555C88},
                                                   {word(states.VexoBass, 182), 0x20000000},
                                                   {word(states.VexoBass, 243), FULL},
                                                   {word(states.VexoBass, 315), 0x00800000},
                                                   {word(states.VexoStereo, 48), 0x55C28F5C},
                                                   {word(states.VexoDialog, 3), 0x40000000},
                                                   {word(states.VexoTreble, 0), 0x07FFFFFF},
                                                   {word(states.VexoTreble, 5), FULL},
                                                   {word(states.VexoTreble, 8), 0xC0E09C56},
                                                   {word(states.VexoPEQ2, 101), 0x08000000},
                                                   {word(states.VexoFEQ, 101), 0},
                                                   {word(states.VexoFEQ, 220), 4},
                                                   {word(states.VexoXEQ, 82), FULL},
                                                   {word(states.VexoXEQ, 88), 0x08000000},
                                                   {word(states.VexoTEQ, 100), FULL},
                                                   {word(states.VexoExciterLight, 0), 0x15D55521},
                                                   {word(states.MultiBand, 7 * 88 + 86), 0x10000000},
                                                   {word(states.MultiBand, 8 * 88 + 86), 0},
                                                   {word(states.MultiBand, 884), FULL},
                                                   {word(states.MultiShaper, 0), FULL},
                                                   {word(states.MultiShaper, 111), 0x00180B43},
                                                   {word(states.MultiShaper.Zarvo, 36 + 9), 3865}};
    for (const auto& c : cases)
        EXPECT_EQ(c.first, c.second) << "case " << &c - cases;
}
