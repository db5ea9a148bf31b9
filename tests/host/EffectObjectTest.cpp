// The operations of the effect objects that no export reaches.
#include "BraskLog.h"
#include "Host.h"
#include "TestSystem.h"
#include "VexoEffect_Brask_ZDW.h"

#include <gmock/gmock.h>

using namespace QuorlFX;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
// Runs the initialisation in the constructor, so each test starts with a working stereo effect,
// and makes two operations of the base callable from the tests. EXPECT_TRUE is used because the
// ASSERT macros cannot be used in a constructor: a failure is recorded and the test goes on.
template <class Object>
struct Initialized : Object
{
    Initialized()
    {
        const BraskFormat format = Stereo();
        EXPECT_TRUE(this->BSK_Initialize({0, nullptr, &format, &format, nullptr, 0, 0, nullptr, nullptr, 0}));
    }

    using Object::BlockBytes;
    using Object::PublishCoefficients;
};
} // namespace

TEST(ChainEffect, ReportsCoefficientIDsAndHandsOutSingleImages)
{
    const LogCapture log;
    Initialized<VexoEffect_BRASK> effect;
    const int ids[] = {PARAM_TREBLE_ACTIVE, PARAM_NOISE_GATE_THRESHOLD};
    const double values[] = {1, 0};
    uint32_t changed[2], nCount = 0;
    EXPECT_TRUE(effect.BSK_Coefficients_SetParametersArray(ids, values, 2, changed, &nCount));
    EXPECT_THAT(changed, ElementsAre(0x0201, 0x1401));
    EXPECT_TRUE(effect.BSK_Coefficients_GetAllIDs(nullptr, &nCount));
    EXPECT_EQ(nCount, 226u);

    // The image is measured before a word of it is written.
    uint32_t image[7] = {}, nBytes = 0;
    // The image has 7 words, or 28 bytes, so 27 is one byte short. In the full image the 2 after
    // the ID counts the value words that follow.
    EXPECT_FALSE(effect.BSK_Coefficients_GetBuffer(0x1401, image, 27, &nBytes));
    EXPECT_THAT(image, Each(0u));
    EXPECT_TRUE(effect.BSK_Coefficients_GetBuffer(0x1401, image, 28, &nBytes));
    EXPECT_THAT(image, ElementsAre(0x00374156, 0x000D0000, 48000, 0x1401, 2, 1, 0x7FFFFFFF));
}

TEST(ChainEffect, RemembersValuesAsTheHostSentThem)
{
    Initialized<VexoEffect_BRASK> effect;
    BraskCommandGlobalEnable disable = {0, 0};
    EXPECT_TRUE(effect.BSK_SetCommand(BRASK_COMMAND_GLOBAL_ENABLE, &disable, 0));
    EXPECT_TRUE(effect.BSK_SetParameter(PARAM_BYPASS, 0.1));

    const int ids[] = {PARAM_GAIN, PARAM_BYPASS};
    double values[] = {7, 7};
    // The call fails because of PARAM_GAIN, whose slot keeps its 7, yet the bypass is still
    // delivered. It reads 0.1 exactly as sent, although the global disable is in force.
    EXPECT_FALSE(effect.BSK_GetParametersArray(ids, values, 2));
    EXPECT_THAT(values, ElementsAre(7, 0.1));
}

TEST(ChainEffect, MeasuresABlockBeyond32Bits)
{
    // A stereo frame of 32 bit samples takes 8 bytes: 0x20000001 * 8 = 0x100000008, which would
    // wrap to 8 in 32 bits.
    EXPECT_EQ(Initialized<VexoEffect_BRASK>().BlockBytes(0x20000001), 0x100000008u);
}

// A log line cannot show this, since the usual runtimes print the same for a null %s.
TEST(LogText, StandsInForANullText)
{
    EXPECT_STREQ(LogText(nullptr), "(null)");
}

TEST(PayloadEffect, RefusesAnIDWithoutAPlace)
{
    LogCapture log;
    CCoefTransaction tr;
    const uint32_t centerDetector[] = {0x0C00};
    EXPECT_FALSE(Initialized<VexoEffect_BRASK_ZDW>().PublishCoefficients(tr, centerDetector));
    EXPECT_THAT(log.Take(), HasSubstr("00000c00 has no place in the payload"));
}

TEST(Transaction, SortsItsIDsAndRefusesMoreThanFit)
{
    LogCapture log;
    CCoefTransaction tr;
    const uint32_t ids[] = {5, 3, 5, 1};
    tr.addCoefficients(ids, 4);
    uint32_t list[3] = {}, nCount = 0;
    // The duplicate 5 counts once, so three IDs meet room for two. The refusal leaves the count
    // and the collected IDs alone, and the next call with enough room delivers them all.
    EXPECT_FALSE(tr.dumpCoefficients(list, &nCount, 2));
    EXPECT_THAT(log.Take(), HasSubstr("set size > nMaxCount (3, max 2)"));
    EXPECT_EQ(nCount, 0u);
    EXPECT_TRUE(tr.dumpCoefficients(list, &nCount, 3));
    EXPECT_THAT(list, ElementsAre(1, 3, 5));
}
