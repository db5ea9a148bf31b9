// An effect as a host holds it, through the exports alone.
#pragma once

#include <VexoAudio7.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

using Words = std::vector<uint32_t>;
using Payload = std::array<Words, BRASK_PAYLOAD_MODULE_COUNT>;

/// No parameter has this ID or a higher one.
inline constexpr uint32_t PARAM_ID_LIMIT = 3000;

// The last three fields are bits per sample, bytes per sample and bytes per two-channel frame: 32,
// 4 and 8 by default.
constexpr BraskFormat Stereo(uint32_t nRate = 48000, uint32_t nSampleSize = 4)
{
    return {0, 1, 2, nRate, 8 * nSampleSize, nSampleSize, 2 * nSampleSize};
}

// Owns one effect handle and releases it on destruction, so copying is deleted: two owners would
// release it twice. Both Set overloads and Command go through Changes, which turns the exports'
// module list into an optional.
class Effect
{
public:
    // Leaves the handle null, so that a test can call Initialize itself and look at the result,
    // which the other constructor drops.
    Effect() = default;
    explicit Effect(uint32_t nRate, AlgMetersHandle hMeters = nullptr) { Initialize(Stereo(nRate), hMeters); }
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    ~Effect()
    {
        if (handle)
            BRASK_Uninitialize(handle);
    }

    // Input and output share one format. The destructor releases only the handle stored last.
    bool Initialize(const BraskFormat& format, AlgMetersHandle hMeters = nullptr, uint32_t nInitType = BraskInit_Full,
                    const char* szName = BRASK_EFFECT_FULL)
    {
        return BRASK_Initialize(&handle, nInitType, szName, &format, &format, hMeters, 480, 0, nullptr, nullptr, 0);
    }

    /// The changed modules; nothing if the call failed.
    std::optional<Words> Set(uint32_t nID, double dValue) const
    {
        return Changes(BRASK_Coeficients_SetParameter, nID, dValue);
    }

    // The count passed on comes from ids, so values must hold at least as many entries.
    std::optional<Words> Set(const std::vector<int>& ids, const std::vector<double>& values) const
    {
        return Changes(BRASK_Coeficients_SetParametersArray, ids.data(), values.data(),
                       static_cast<uint32_t>(ids.size()));
    }

    // The record is taken by value, and its address is good only until the export returns.
    std::optional<Words> Command(uint32_t nID, auto record) const
    {
        return Changes(BRASK_Coeficients_SetCommand, nID, &record, 0u);
    }

    /// Empty if the call failed.
    Words Module(uint32_t nModule) const
    {
        uint32_t words[BRASK_PAYLOAD_MODULE_MAX_SIZE / 4];
        // Stays 0 unless the export writes a size, which makes the result empty.
        uint32_t nBytes = 0;
        BRASK_Coeficients_GetBuffer(handle, nModule, words, sizeof words, &nBytes);
        return {words, words + nBytes / 4};
    }

    Payload Modules() const
    {
        Payload payload;
        for (uint32_t nModule = 0; nModule < payload.size(); ++nModule)
            payload[nModule] = Module(nModule);
        return payload;
    }

    /// An image from its rate word on: the rate, the ID, the word count and the words.
    Words Image(uint32_t nID) const
    {
        // A module is a run of images, each with a five-word header: word 3 is the ID and word 4
        // the count of words that follow. A count of 3 moves the walk on by 8 words, and a match
        // returns words 2 to 7. The walk relies on correct counts to land on the next header.
        for (const Words& module : Modules())
            for (auto image = module.begin(); image < module.end(); image += 5 + image[4])
                if (image[3] == nID)
                    return {image + 2, image + 5 + image[4]};
        // No module holds the ID.
        return {};
    }

    BraskHandle handle = nullptr;

private:
    // The arguments go between the handle and the two outputs, so this fits any export with that
    // order. An empty list means success without a change, unlike nullopt.
    template <class Function, class... Arguments>
    std::optional<Words> Changes(Function function, Arguments... arguments) const
    {
        uint32_t modules[BRASK_PAYLOAD_MODULE_COUNT];
        uint32_t nCount = 0;
        if (!function(handle, arguments..., modules, &nCount))
            return std::nullopt;
        return Words(modules, modules + nCount);
    }
};
