// The chain of handlers down which parameters and commands travel to an effect.
#pragma once

#include "CCoefTransaction.h"
#include "VexoAudio7.h"

#include <map>
#include <string>

namespace QuorlFX
{
/// Values by parameter ID. Every link may change them on the way.
using ParameterMap = std::map<int, double>;

/// One link of the chain. What a link does not replace fails.
class IBraskHandler
{
public:
    IBraskHandler() = default;
    IBraskHandler(const IBraskHandler&) = delete;
    IBraskHandler& operator=(const IBraskHandler&) = delete;
    virtual ~IBraskHandler() = default;

    virtual bool SetParameters(CCoefTransaction&, ParameterMap&) { return false; }
    virtual bool Command_GlobalEnable(CCoefTransaction&, const BraskCommandGlobalEnable&) { return false; }
    virtual bool Command_Smoothing(CCoefTransaction&, const BraskCommandSmoothing&) { return false; }
    virtual bool Command_Id2_Type2(CCoefTransaction&, const void*) { return false; }
    virtual bool Command_Id2(CCoefTransaction&, const void*) { return false; }
    virtual bool Command_Id3(CCoefTransaction&, const void*) { return false; }
    virtual bool Command_Id4(CCoefTransaction&, const void*) { return false; }
    virtual bool Command_Id5(CCoefTransaction&, const void*) { return false; }
    virtual bool Command_Id6_Type2(CCoefTransaction&, const void*) { return false; }
    virtual bool Command_Id6(CCoefTransaction&, const void*) { return false; }
    virtual bool Command_Id7(CCoefTransaction&) { return false; }
    virtual bool Command_Meters_GetBufferSize(const BraskCommandMetersSize&) { return false; }
    virtual bool Command_Meters_SetBuffer(const BraskCommandMetersImage&) { return false; }
    virtual bool Command_Meters_Update() { return false; }
    virtual bool Command_FWInfo_Load(const BraskCommandFWInfo&) { return false; }
    virtual bool Command_Revision_Get(BraskCommandRevision&) { return false; }

    /// Logs this link and all after it.
    virtual void BraskHandler_Dump() const = 0;
};

/// A last link that takes the parameters of a map one by one.
class CSingleParameterBraskHandler : public IBraskHandler
{
public:
    /// SetParameterDeferred for each entry, up to the first that fails, and then UpdateCoefficients.
    bool SetParameters(CCoefTransaction& tr, ParameterMap& params) override;

    virtual bool SetParameter(CCoefTransaction& tr, int nIndex, double dValue) = 0;
    virtual bool SetParameterDeferred(CCoefTransaction& tr, int nIndex, double dValue) = 0;
    virtual bool UpdateCoefficients(CCoefTransaction& tr) = 0;
};

/// A link that passes everything on; a derived proxy replaces what it cares about.
class CBraskProxy : public IBraskHandler
{
public:
    explicit CBraskProxy(std::string strName);

    /// The next link is borrowed. Until it is set, everything fails.
    void SetNext(IBraskHandler& next) { m_pNext = &next; }

    bool SetParameters(CCoefTransaction& tr, ParameterMap& params) override
    {
        return m_pNext->SetParameters(tr, params);
    }
    bool Command_GlobalEnable(CCoefTransaction& tr, const BraskCommandGlobalEnable& data) override
    {
        return m_pNext->Command_GlobalEnable(tr, data);
    }
    bool Command_Smoothing(CCoefTransaction& tr, const BraskCommandSmoothing& data) override
    {
        return m_pNext->Command_Smoothing(tr, data);
    }
    bool Command_Id2_Type2(CCoefTransaction& tr, const void* pData) override
    {
        return m_pNext->Command_Id2_Type2(tr, pData);
    }
    bool Command_Id2(CCoefTransaction& tr, const void* pData) override { return m_pNext->Command_Id2(tr, pData); }
    bool Command_Id3(CCoefTransaction& tr, const void* pData) override { return m_pNext->Command_Id3(tr, pData); }
    bool Command_Id4(CCoefTransaction& tr, const void* pData) override { return m_pNext->Command_Id4(tr, pData); }
    bool Command_Id5(CCoefTransaction& tr, const void* pData) override { return m_pNext->Command_Id5(tr, pData); }
    bool Command_Id6_Type2(CCoefTransaction& tr, const void* pData) override
    {
        return m_pNext->Command_Id6_Type2(tr, pData);
    }
    bool Command_Id6(CCoefTransaction& tr, const void* pData) override { return m_pNext->Command_Id6(tr, pData); }
    bool Command_Id7(CCoefTransaction& tr) override { return m_pNext->Command_Id7(tr); }
    bool Command_Meters_GetBufferSize(const BraskCommandMetersSize& data) override
    {
        return m_pNext->Command_Meters_GetBufferSize(data);
    }
    bool Command_Meters_SetBuffer(const BraskCommandMetersImage& data) override
    {
        return m_pNext->Command_Meters_SetBuffer(data);
    }
    bool Command_Meters_Update() override { return m_pNext->Command_Meters_Update(); }
    bool Command_FWInfo_Load(const BraskCommandFWInfo& data) override { return m_pNext->Command_FWInfo_Load(data); }
    bool Command_Revision_Get(BraskCommandRevision& data) override { return m_pNext->Command_Revision_Get(data); }
    void BraskHandler_Dump() const override;

private:
    std::string m_strName;
    IBraskHandler* m_pNext;
};

/// The end of a chain that was never wired.
IBraskHandler& GetNoopBraskHandler();
} // namespace QuorlFX
