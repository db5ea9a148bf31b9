/*
 * Checks the step that moves samples between external streams and the internal one. The tests
 * cover which handler is picked for a channel count and format, which words each handler moves and
 * how far it advances the positions, and the limits of the work reported for one block.
 */
#include "TestSystem.h"
#include "VexoAudio7ControlFix.h"

#include <gmock/gmock.h>
#include <numeric>

using testing::ElementsAreArray;
using testing::FieldsAre;
using testing::HasSubstr;

TEST(VexoIO, PicksItsHandlersByChannelsAndFormat)
{
    // The rows follow a pattern: two for each channel count, the odd one for format 6, with the
    // outputs starting at 4. One input channel in format 6 gives row 1, two output channels in
    // format 6 give 4 + 2 + 1 = 7.
    const struct
    {
        uint32_t nIn, nOut;
        int32_t nFormat;
        uint32_t nInputRow, nOutputRow;
    } cases[] = {{2, 2, 2, 2, 6}, {1, 2, 2, 0, 6}, {2, 1, 2, 2, 4}, {1, 1, 6, 1, 5}, {2, 2, 6, 3, 7}};
    const auto coefs = std::make_unique<VexoAudio7_FixedCoefs_t>();
    for (const auto& c : cases)
    {
        EXPECT_EQ(VA_ControlFixed_InitIO(coefs.get(), c.nIn, c.nOut, c.nFormat, 0, 48000, 48000), VALG_STATUS_OK);
        EXPECT_THAT(coefs->VexoIOInput, FieldsAre(c.nIn - 1, c.nInputRow, 0, 4, 1, 0, 1));
        EXPECT_EQ(coefs->VexoIOOutput.nHandler, c.nOutputRow);
    }

    LogCapture log;
    EXPECT_EQ(VA_ControlFixed_InitIO(coefs.get(), 3, 2, 2, 0, 48000, 48000), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("Unsupported number of input channels: 3"));
    EXPECT_EQ(VexoIO_Init_States(&coefs->VexoIOInput, nullptr), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("VexoIO is null"));
}

TEST(VexoIO, HandlersMoveWordsUnchanged)
{
    const struct
    {
        VexoIOHandler *plain, *compact;
        bool bInput;
        std::array<int32_t, 10> moved;
    } cases[] = {
        {VexoIO_InputHandler_Mono, VexoIO_InputHandler_MonoCompact, true, {0, 0, 1, 1, 4, 4, 7, 7, 10, 10}},
        {VexoIO_InputHandler_Stereo, VexoIO_InputHandler_StereoCompact, true, {0, 0, 1, 2, 4, 5, 7, 8, 10, 11}},
        {VexoIO_OutputHandler_Left, VexoIO_OutputHandler_LeftCompact, false, {0, 0, 1, 0, 4, 0, 7, 0, 10, 0}},
        {VexoIO_OutputHandler_Stereo, VexoIO_OutputHandler_StereoCompact, false, {0, 0, 1, 2, 4, 5, 7, 8, 10, 11}}};
    for (const auto& c : cases)
        for (VexoIOHandler* handler : {c.plain, c.compact})
        {
            int32_t from[12], to[10] = {};
            std::iota(from, from + 12, 1);
            void *pFrom = from, *pTo = to;
            // The source has three words in a frame and is read from frame 0; the destination has
            // two and is written from frame 1. So its first two words stay 0, and stereo takes 1,
            // 2, then 4, 5, skipping every third word.
            const VexoIOStream source = {&pFrom, 1, 3, 0, 0, 4}, destination = {&pTo, 1, 2, 1, 0, 5};
            VexoIOHandlerContext context = {c.bInput ? source : destination, c.bInput ? destination : source, 4};
            handler(&context);
            EXPECT_THAT(to, ElementsAreArray(c.moved));
            // Four frames on from the starts, 0 for reading and 1 for writing.
            EXPECT_EQ((c.bInput ? context.External : context.Internal).nReadPosition, 4u);
            EXPECT_EQ((c.bInput ? context.Internal : context.External).nWritePosition, 5u);
        }
}

TEST(VexoIO, WorkForOneBlockSaturatesAtBothEnds)
{
    // The work is 2^40. One block exceeds 32 bits and gives the maximum, a negative count gives 0,
    // and 2^20 blocks give exactly 2^20.
    for (const auto& [nBlocks, nExpected] : {std::pair(1, UINT32_MAX), {-1, 0u}, {1 << 20, 1u << 20}})
    {
        const VexoIOLoadStats stats = {0, uint64_t{1} << 40, nBlocks};
        uint32_t load[3];
        VexoIO_GetLoadStats(48000, &stats, 48000, load);
        EXPECT_EQ(load[1], nExpected) << nBlocks;
    }
}
