/*
 * Builds one effect at its defaults and packs the images of its coefficients into modules, noting
 * where each image lies. The first GetPayloadTables call runs BuildTables, which creates the
 * effect, lists its IDs and hands each image to AppendImage. The order of that list fixes the
 * layout, so every later offset into the payload rests on it.
 */
#include "PayloadTables.h"

#include "AlignedHeap.h"
#include "VexoEffect.h"

#include <span>

namespace QuorlFX
{
namespace
{
constexpr uint32_t DEFAULT_SAMPLE_RATE = 48000;

/// A module takes as many of the next images as fit in this; hosts are told to expect four bytes more.
constexpr size_t MODULE_CAPACITY = 2036;

AlignedPtr<VexoEffect_t> CreateDefaultEffect()
{
    VexoScenario_t scenario{};
    uint32_t nSize = 0;
    if (VexoScenario_Initialize(&scenario) || VexoEffect_GetEffectSizeFromScenario(&scenario, &nSize))
        return nullptr;
    AlignedPtr<VexoEffect_t> pEffect = AlignedAlloc<VexoEffect_t>(nSize);
    if (!pEffect)
        throw std::bad_alloc();

    VexoStreamFormat format = {DEFAULT_SAMPLE_RATE, 2, VEXO_STREAM_FORMAT_INT32, VEXO_STREAM_LAYOUT_INTERLEAVED, 0};
    VexoStreamFormat* const formats[] = {&format};
    if (VexoEffect_InitializeFromScenario(pEffect.get(), &scenario, formats, 1, formats, 1))
        return nullptr;
    return pEffect;
}

void AppendImage(PayloadTables& tables, uint32_t nID, std::span<const std::byte> image)
{
    auto& modules = tables.ModulePayloadTable;
    // An image is never split. With 2000 bytes in the last module, one of 40 would make 2040, over
    // 2036, so it opens the next module. The key is the count so far, which numbers modules from 0
    // without gaps.
    if (modules.empty() || modules.rbegin()->second.defaultImages.size() + image.size() > MODULE_CAPACITY)
        modules[static_cast<uint32_t>(modules.size())].defaultImages.reserve(MODULE_CAPACITY);

    auto& [nModule, module] = *modules.rbegin();
    // Taken before the insert, the size is this image's offset.
    tables.CoefPayloadLocationTable[nID] = {nModule, module.defaultImages.size()};
    module.coefIDs.push_back(nID);
    module.defaultImages.insert(module.defaultImages.end(), image.begin(), image.end());
}

PayloadTables BuildTables()
{
    const AlignedPtr<VexoEffect_t> pEffect = CreateDefaultEffect();
    uint32_t nCount = 0;
    if (!pEffect || VexoEffect_Control_Deferred_GetMaxNumCoefIDs(pEffect.get(), &nCount))
        return {};
    std::vector<uint32_t> ids(nCount);
    if (VexoEffect_Control_Deferred_ListAllCoefIDs(pEffect.get(), ids.data(), &nCount))
        return {};

    PayloadTables tables;
    for (const uint32_t nID : ids)
    {
        uint32_t image[MODULE_CAPACITY / sizeof(uint32_t)];
        uint32_t nBytes = 0;
        // The call without a buffer asks for the size alone. The limit protects the local array
        // and also means that an image fits into an empty module.
        if (VexoEffect_Control_Coefficient_Build(pEffect.get(), nID, nullptr, &nBytes) || nBytes > sizeof image ||
            VexoEffect_Control_Coefficient_Build(pEffect.get(), nID, image, &nBytes))
            return {};
        AppendImage(tables, nID, std::as_bytes(std::span(image)).first(nBytes));
    }
    return tables;
}
} // namespace

size_t PayloadTables::GetModulePayloadSize(size_t nModules) const
{
    size_t nSize = 0;
    // Asking for more modules than exist gives the size of the whole payload.
    for (auto entry = ModulePayloadTable.begin(); nModules > 0 && entry != ModulePayloadTable.end();
         ++entry, --nModules)
        nSize += entry->second.defaultImages.size();
    return nSize;
}

const PayloadTables& GetPayloadTables()
{
    // Empty tables from a failed chain are a normal result and are kept; only an exception leaves
    // the static unset.
    static const PayloadTables tables = BuildTables();
    return tables;
}
} // namespace QuorlFX
