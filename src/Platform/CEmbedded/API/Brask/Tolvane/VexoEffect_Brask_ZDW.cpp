/*
 * Keeps the current images of the chain in one block of memory and serves it to the host module by
 * module. The constructor sizes the block from the shared tables, InitializeAlg fills it with the
 * default images, and PublishCoefficients overwrites single images as parameters change, adding
 * the touched module numbers to the transaction. The host then fetches those modules through
 * BSK_Coefficients_GetBuffer. The payload has no content before initialisation, so the coefficient
 * queries refuse until then.
 */
#include "VexoEffect_Brask_ZDW.h"

#include "BraskLog.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <numeric>

namespace QuorlFX
{
VexoEffect_BRASK_ZDW::VexoEffect_BRASK_ZDW()
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK_ZDW::VexoEffect_BRASK_ZDW()");
    const auto nSize = static_cast<uint32_t>(m_tables.GetModulePayloadSize(ModuleCount()));
    // PublishCoefficients indexes a bitset of BRASK_PAYLOAD_MODULE_COUNT bits by module number, so
    // the tables must have exactly that many modules. Tables left empty by a failed chain are
    // caught here too.
    if (ModuleCount() != BRASK_PAYLOAD_MODULE_COUNT)
        BRASK_LOG(DEBUG_LOG_ERROR, "GetModulePayloadSize() error");
    else if (ZdwPayload = AlignedAlloc<uint32_t>(nSize); !ZdwPayload)
        BRASK_LOG(DEBUG_LOG_ERROR, "VexoEffect_t allocation (%u bytes) error", nSize);
    if (!ZdwPayload)
        FailConstruction();
    BRASK_LOG(DEBUG_LOG_LEAVE, "%s leave", "QuorlFX::VexoEffect_BRASK_ZDW::VexoEffect_BRASK_ZDW");
}

VexoEffect_BRASK_ZDW::~VexoEffect_BRASK_ZDW()
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK_ZDW::~VexoEffect_BRASK_ZDW");
}

uint32_t* VexoEffect_BRASK_ZDW::PayloadAt(uint32_t nModule, uint64_t nOffset) const
{
    // Modules follow each other without padding, so a start is the sum of the sizes before it. If
    // module 0 holds 2000 bytes, offset 16 in module 1 is byte 2016, which is word 504. The sum
    // has to be a multiple of 4.
    return ZdwPayload.get() + (m_tables.GetModulePayloadSize(nModule) + nOffset) / sizeof(uint32_t);
}

bool VexoEffect_BRASK_ZDW::InitializeAlg(const BraskInitArgs& args)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK_ZDW::InitializeAlg() for effect:%s", LogText(args.szEffect));
    if (!VexoEffect_BRASK::InitializeAlg(args))
        return false;
    // Each successful initialisation puts the defaults back over images that earlier parameters
    // left.
    for (const auto& [nModule, module] : m_tables.ModulePayloadTable)
        std::memcpy(PayloadAt(nModule), module.defaultImages.data(), module.defaultImages.size());
    return true;
}

bool VexoEffect_BRASK_ZDW::SetParameterDeferred(CCoefTransaction& tr, int nIndex, double dValue)
{
    // If a later entry of the map fails, the images of the earlier ones are already in the
    // payload.
    return SetParameter(tr, nIndex, dValue);
}

bool VexoEffect_BRASK_ZDW::PublishCoefficients(CCoefTransaction& tr, std::span<const uint32_t> ids)
{
    // The chain has already forgotten these IDs, so every image is written before the transaction can run out of
    // memory.
    std::bitset<BRASK_PAYLOAD_MODULE_COUNT> changed;
    for (const uint32_t nID : ids)
    {
        const auto entry = m_tables.CoefPayloadLocationTable.find(nID);
        if (entry == m_tables.CoefPayloadLocationTable.end())
        {
            BRASK_LOG(DEBUG_LOG_ERROR, "VexoEffect_BRASK_ZDW: coefficient ID %08x has no place in the payload", nID);
            return false;
        }
        const auto [nModule, nOffset] = entry->second;
        uint32_t nBytes = 0;
        // The image goes straight into its slot. The default images fixed the slots, so an image
        // has to keep its size whatever the parameters are.
        if (VexoEffect_Control_Coefficient_Get(Effect(), nID, PayloadAt(nModule, nOffset), &nBytes) != VALG_STATUS_OK)
        {
            BRASK_LOG(DEBUG_LOG_ERROR, " VexoEffect_Control_Coefficient_Get() error");
            return false;
        }
        changed[nModule] = true;
    }
    // A module is reported once however many of its images changed: IDs in modules 2, 0 and 2 add
    // 0 and then 2.
    for (uint32_t nModule = 0; nModule < changed.size(); ++nModule)
        if (changed[nModule])
            tr.addCoefficient(nModule);
    return true;
}

bool VexoEffect_BRASK_ZDW::BSK_Coefficients_GetMaxSizes(uint32_t* pnMaxCount, uint32_t* pnMaxSize)
{
    if (!m_bInitialized || !SupportsCoefficients())
        return false;
    if (pnMaxCount)
        *pnMaxCount = ModuleCount();
    if (pnMaxSize)
        *pnMaxSize = BRASK_PAYLOAD_MODULE_MAX_SIZE;
    return true;
}

bool VexoEffect_BRASK_ZDW::BSK_Coefficients_GetAllIDs(uint32_t* pnIDList, uint32_t* pnReturnCount)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "VexoEffect_BRASK_ZDW::BSK_Coefficients_GetAllIDs pnIDList %p pnReturnCount %p",
              LogPointer(pnIDList), LogPointer(pnReturnCount));
    if (!m_bInitialized || !pnReturnCount)
        return false;
    *pnReturnCount = ModuleCount();
    // A call without a list returns the count alone. The incoming count is not read as a capacity,
    // so a list needs room for ModuleCount() entries, which become 0, 1, 2 and so on.
    if (pnIDList)
        std::iota(pnIDList, pnIDList + ModuleCount(), 0);
    return true;
}

bool VexoEffect_BRASK_ZDW::BSK_Coefficients_GetBuffer(uint32_t nID, void* pfBuffer, uint32_t nAllocSize,
                                                      uint32_t* pnReturnSize)
{
    BRASK_LOG(DEBUG_LOG_TRACE,
              "VexoEffect_BRASK_ZDW::BSK_Coefficients_GetBuffer nID %d pfBuffer %p nAllocSize %d pnReturnSize %p", nID,
              pfBuffer, nAllocSize, LogPointer(pnReturnSize));
    if (!m_bInitialized)
        return false;
    if (!pfBuffer || !pnReturnSize || nAllocSize == 0)
    {
        BRASK_LOG(DEBUG_LOG_ERROR,
                  "VexoEffect_BRASK_ZDW::BSK_Coefficients_GetBuffer invalid: pfBuffer %p nAllocSize %d pnReturnSize %p",
                  pfBuffer, nAllocSize, LogPointer(pnReturnSize));
        return false;
    }
    switch (nID)
    {
    case ZdwBufferID_Revision: return CopyRevision(pfBuffer, nAllocSize);
    case ZdwBufferID_Empty: return true;
    default: return CopyModule(nID, pfBuffer, nAllocSize, pnReturnSize);
    }
}

bool VexoEffect_BRASK_ZDW::CopyRevision(void* pBuffer, uint32_t nAllocSize) const
{
    const char* szText = nullptr;
    uint32_t nSize = 0;
    // A text that does not fit is refused, not cut short.
    if (VexoEffect_GetRevision(Effect(), &szText, &nSize) != VALG_STATUS_OK || nSize > nAllocSize)
        return false;
    std::memcpy(pBuffer, szText, nSize);
    return true;
}

bool VexoEffect_BRASK_ZDW::CopyModule(uint32_t nModule, void* pBuffer, uint32_t nAllocSize,
                                      uint32_t* pnReturnSize) const
{
    const auto entry = m_tables.ModulePayloadTable.find(nModule);
    if (entry == m_tables.ModulePayloadTable.end())
        return false;
    // Only the size comes from the defaults, since it never changes; the bytes copied below are
    // the current ones in the payload.
    const auto nSize = static_cast<uint32_t>(entry->second.defaultImages.size());
    if (nSize > nAllocSize)
        return false;
    std::memcpy(pBuffer, PayloadAt(nModule), nSize);
    *pnReturnSize = nSize;
    return true;
}

bool VexoEffect_BRASK_ZDW::Command_FWInfo_Load(const BraskCommandFWInfo& data)
{
    BRASK_LOG(DEBUG_LOG_ERROR, "VexoEffect_BRASK_ZDW::Command_FWInfo_Load not implemented.");
    if (data.m_szText)
    {
        // The text may fill its m_nLength bytes without a terminator, so the length is bounded and
        // the copy supplies the terminator that %s needs.
        const std::string text(data.m_szText, strnlen(data.m_szText, data.m_nLength));
        BRASK_LOG(DEBUG_LOG_ERROR, "Buffer contains: %s.", text.c_str());
    }
    return false;
}
} // namespace QuorlFX
