#pragma once

#include "PayloadTables.h"
#include "VexoEffect_Brask.h"

namespace QuorlFX
{
/// The effect that hosts get. It keeps every image in one payload, cut into modules, and reports and hands out whole
/// modules in the place of coefficient IDs and single images.
class VexoEffect_BRASK_ZDW : public VexoEffect_BRASK
{
public:
    VexoEffect_BRASK_ZDW();
    ~VexoEffect_BRASK_ZDW() override;

    bool BSK_Coefficients_GetMaxSizes(uint32_t* pnMaxCount, uint32_t* pnMaxSize) override;
    bool BSK_Coefficients_GetAllIDs(uint32_t* pnIDList, uint32_t* pnReturnCount) override;
    bool BSK_Coefficients_GetBuffer(uint32_t nID, void* pfBuffer, uint32_t nAllocSize, uint32_t* pnReturnSize) override;

    /// Defers nothing: every parameter of a map is applied and packed at once.
    bool SetParameterDeferred(CCoefTransaction& tr, int nIndex, double dValue) override;
    bool Command_FWInfo_Load(const BraskCommandFWInfo& data) override;

protected:
    bool InitializeAlg(const BraskInitArgs& args) override;

    /// Writes the fresh images over the old ones and reports their modules.
    bool PublishCoefficients(CCoefTransaction& tr, std::span<const uint32_t> ids) override;

private:
    uint32_t ModuleCount() const { return static_cast<uint32_t>(m_tables.ModulePayloadTable.size()); }
    uint32_t* PayloadAt(uint32_t nModule, uint64_t nOffset = 0) const;
    bool CopyRevision(void* pBuffer, uint32_t nAllocSize) const;
    bool CopyModule(uint32_t nModule, void* pBuffer, uint32_t nAllocSize, uint32_t* pnReturnSize) const;

    const PayloadTables& m_tables = GetPayloadTables();
    AlignedPtr<uint32_t> ZdwPayload; ///< all modules, back to back
};
} // namespace QuorlFX
