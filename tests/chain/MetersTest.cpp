/*
 * Feeds hand-made meter images to the effect and checks what the readout makes of them. Merge
 * writes the given words into an otherwise zero image and passes it on, and Readout returns only
 * the meters whose flag is set. Reading also resets the meters, so a test must merge everything
 * before its first readout.
 */
#include "Chain.h"

#include <map>

using testing::Contains;
using testing::FloatNear;
using testing::IsSupersetOf;
using testing::Pair;

namespace
{
using MetersImage = std::map<int, uint32_t>; // the words that are not 0

constexpr int BANDS = 16, RATIO_B = 26, RATIO_A = 28, GAIN_A = 32, STATE_A = 33, SAMPLES = 35, WORK_LOW = 38,
              WORK_HIGH = 39, BLOCKS = 40;

struct Meters : testing::Test
{
    /// From an odd address.
    VALG_STATUS Merge(const MetersImage& image, uint32_t nBytes = 164)
    {
        // 164 bytes are the 41 words up to BLOCKS. The extra byte in front makes the address odd,
        // which is why the words go in by memcpy.
        alignas(4) char buffer[1 + 164] = {};
        for (const auto& [nIndex, word] : image)
            std::memcpy(buffer + 1 + 4 * nIndex, &word, 4);
        return VexoEffect_Meters_SetBuffer(chain.effect.get(), buffer + 1, nBytes);
    }

    std::map<int, float> Readout(uint32_t nCount = METER_COUNT)
    {
        std::vector<float> values(nCount);
        Words flags(nCount);
        EXPECT_EQ(VexoEffect_Meters_Readout(chain.effect.get(), values.data(), flags.data(), nCount), VALG_STATUS_OK);
        std::map<int, float> meters;
        for (uint32_t i = 0; i < nCount; ++i)
            if (flags[i])
                meters[i] = values[i];
        return meters;
    }

    Chain chain;
};
} // namespace

TEST_F(Meters, KeepTheExtremesUntilTheyAreReadOut)
{
    // The larger or the smaller value may come in either merge, so neither the first nor the last
    // image alone gives the expected result. Meter 2 keeps the maximum, 0.5, while meter 9 keeps
    // the minimum, 0.25.
    Merge({{3, 0x10000000},
           {8, 0x20000000},
           {BANDS, 0x02000000},
           {BANDS + 1, 0x7FFFFFFF},
           {GAIN_A, 0x04000000},
           {STATE_A, 0x10000000},
           {RATIO_A, 0x20000000},
           {RATIO_A + 1, 0x40000000},
           {RATIO_B, 0x30000000},
           {RATIO_B + 1, 0x40000000}});
    Merge({{3, 0x08000000},
           {8, 0x40000000},
           {BANDS, 0x04000000},
           {BANDS + 1, 0x7FFFFFFF},
           {GAIN_A, 0x06000000},
           {STATE_A, 0x20000000},
           {RATIO_A, 0x10000000},
           {RATIO_A + 1, 0x10000000},
           {RATIO_B, 0x10000000},
           {RATIO_B + 1, 0x40000000}});
    // Four bytes short, so the call is refused and its full-scale word 3 must not show: meter 23
    // stays at 0.125.
    EXPECT_EQ(Merge({{3, 0x7FFFFFFF}}, 160), VALG_STATUS_ERROR);

    const auto meters = Readout();
    EXPECT_EQ(meters.size(), 31u);
    for (const auto& [nMeter, value] :
         {std::pair(23, 0.125f), {2, 0.5f}, {9, 0.25f}, {10, 1.0f}, {4, 0.5f}, {173, 0.25f}, {6, 0.5f}, {7, 0.25f}})
        EXPECT_NEAR(meters.at(nMeter), value, 1e-6) << nMeter;

    // The first readout has reset the meters: a maximum restarts from 0 and a minimum from 1.
    const auto afterReset = Readout(20);
    EXPECT_EQ(afterReset.size(), 19u); // there is no meter 8
    EXPECT_EQ(afterReset.at(2), 0.0f);
    EXPECT_NEAR(afterReset.at(9), 1.0f, 1e-6);
}

TEST_F(Meters, LoadIsDefinedForEveryImage)
{
    // In the first case 24000 samples at 48000 Hz last half a second, so 48000000 units of work
    // make 96 million a second, read as 96. The next two have no blocks or no samples and must
    // give 0.
    const struct
    {
        MetersImage image;
        float load;
    } cases[] = {{{{SAMPLES, 24000}, {WORK_LOW, 48000000}, {BLOCKS, 1}}, 96.0f},
                 {{{SAMPLES, 24000}, {WORK_LOW, 48000000}}, 0.0f},
                 {{{WORK_LOW, 48000000}, {BLOCKS, 1}}, 0.0f},
                 {{{SAMPLES, 1}, {WORK_HIGH, 0x7FFFFFFF}, {BLOCKS, 0x7FFFFFFF}}, 4294967.296f},
                 {{{SAMPLES, 0x80000018}, {WORK_LOW, 500}, {WORK_HIGH, 0x80000000}, {BLOCKS, 1}}, 1.0f}};
    for (const auto& c : cases)
    {
        Merge(c.image);
        Merge(c.image);
        EXPECT_EQ(Readout().at(METER_LOAD), c.load) << "case " << &c - cases;
    }
}
