#pragma once

#include "AlignedHeap.h"
#include "CBraskBase.h"
#include "VexoEffect.h"

#include <span>

namespace QuorlFX
{
/// The effect object on top of the effect API, and the last link of its own handler chain. It reports coefficient IDs
/// and hands out single images.
class VexoEffect_BRASK : public CBraskBase, public CSingleParameterBraskHandler
{
public:
    VexoEffect_BRASK();
    ~VexoEffect_BRASK() override;

    bool BSK_Coefficients_GetAllIDs(uint32_t* pnIDList, uint32_t* pnReturnCount) override;

    /// The buffer must be aligned for 32-bit words.
    bool BSK_Coefficients_GetBuffer(uint32_t nID, void* pfBuffer, uint32_t nAllocSize, uint32_t* pnReturnSize) override;
    bool BSK_Process(const BraskChannelInfo* paChannelInfo_Input, BraskChannelInfo* paChannelInfo_Output) override;

    bool SetParameter(CCoefTransaction& tr, int nIndex, double dValue) override;
    bool SetParameterDeferred(CCoefTransaction& tr, int nIndex, double dValue) override;
    bool UpdateCoefficients(CCoefTransaction& tr) override;
    bool Command_Meters_GetBufferSize(const BraskCommandMetersSize& data) override;
    bool Command_Meters_SetBuffer(const BraskCommandMetersImage& data) override;
    bool Command_Meters_Update() override;
    bool Command_Revision_Get(BraskCommandRevision& data) override;
    void BraskHandler_Dump() const override;

protected:
    bool InitializeAlg(const BraskInitArgs& args) override;
    void Dump() const override;
    bool QueryMaxCoefficientsCount(uint32_t* pnCount) const override;
    bool QueryMaxCoefficientBufferSize(uint32_t* pnSize) const override;
    bool SupportsCoefficients() const override { return true; }

    /// What becomes of the coefficient IDs that an update has recomputed.
    virtual bool PublishCoefficients(CCoefTransaction& tr, std::span<const uint32_t> ids);

    /// How much of a block of samples fits both the input's and the output's buffer.
    size_t BlockBytes(uint32_t nFrames) const;

    VexoEffect_t* Effect() const { return m_pEffect.get(); }

private:
    static VexoStreamFormat ToStreamFormat(const BraskFormat& format);

    bool AllocateEffect();
    bool InitializeEffect(const BraskInitArgs& args);
    bool ProcessBlock(const BraskChannelInfo* pInput, BraskChannelInfo* pOutput);
    bool CheckInitialized(const char* szOperation, DebugLogLevel level = DEBUG_LOG_ERROR) const;

    template <class Replaces>
    void MergeMeter(uint32_t nMeter, Replaces replaces) const;
    void MergeMeterMax(uint32_t nMeter) const;
    void MergeMeterMin(uint32_t nMeter) const;

    AlignedPtr<VexoEffect_t> m_pEffect;
    std::unique_ptr<uint32_t[]> m_pnCoefIDs; ///< room for the m_nMaxCoefIDs that one update can report
    AlignedPtr<VexoScenario_t> m_pScenario;
    VexoStreamFormat m_StreamFormatIn = {};
    VexoStreamFormat m_StreamFormatOut = {};
    const uint32_t m_nMeters = METER_COUNT;
    std::unique_ptr<float[]> m_pfMeters;
    std::unique_ptr<uint32_t[]> m_pnMeterFlags; ///< nonzero where the last readout has a value
    uint32_t m_nMaxCoefIDs = 0;
    CGlobalEnableViaBypassProxy m_GlobalEnableProxy{"CGlobalEnableViaBypassProxy"};
    CSmoothingViaBypassProxy m_SmoothingProxy{"CSmoothingViaBypassProxy"};
};
} // namespace QuorlFX
