/*
 * Wraps one effect for the tests and turns its results into vectors that matchers can compare. The
 * constructor initialises the effect, Set stores a value and runs the pending update at once, and
 * Image and AllIDs read back what the effect then holds.
 */
#pragma once

#include "VA_Effect.h"

#include <gmock/gmock.h>
#include <memory>
#include <vector>

using Words = std::vector<uint32_t>;

/// An effect block, driven through the effect API.
struct Chain
{
    explicit Chain(uint32_t nSampleRate = 48000) { EXPECT_EQ(Initialize({nSampleRate, 2, 2, 0, 0}), VALG_STATUS_OK); }

    VALG_STATUS Initialize(VexoStreamFormat format, VexoScenario_t scenario = {1, 0})
    {
        input = output = format;
        VexoStreamFormat* const inputs[] = {&input};
        VexoStreamFormat* const outputs[] = {&output};
        return VexoEffect_InitializeFromScenario(effect.get(), &scenario, inputs, 1, outputs, 1);
    }

    /// The reported IDs; nothing if the update failed.
    std::optional<Words> Set(uint32_t id, float value)
    {
        EXPECT_EQ(VexoEffect_Control_Deferred_Set(effect.get(), id, value), VALG_STATUS_OK);
        uint32_t ids[COEF_ID_LIST_CAPACITY];
        uint32_t nCount = 0;
        if (VexoEffect_Control_Deferred_Update(effect.get(), ids, &nCount) != VALG_STATUS_OK)
            return std::nullopt;
        return Words(ids, ids + nCount);
    }

    /// The words after the header.
    Words Image(uint32_t id) const
    {
        uint32_t image[256];
        // Starts at the size of the five header words, so a failed call that leaves it alone
        // yields an empty range, not a reversed one.
        uint32_t nBytes = 20;
        EXPECT_EQ(VexoEffect_Control_Coefficient_Get(effect.get(), id, image, &nBytes), VALG_STATUS_OK);
        return {image + 5, image + nBytes / 4};
    }

    Words AllIDs() const
    {
        uint32_t ids[COEF_ID_SET_CAPACITY];
        uint32_t nCount = 0;
        EXPECT_EQ(VexoEffect_Control_Deferred_ListAllCoefIDs(effect.get(), ids, &nCount), VALG_STATUS_OK);
        return {ids, ids + nCount};
    }

    std::unique_ptr<VexoEffect_t> effect = std::make_unique<VexoEffect_t>();
    // Initialize overwrites both and passes their addresses on, so a test can read the frame sizes
    // afterwards.
    VexoStreamFormat input, output;
};
