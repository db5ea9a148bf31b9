#pragma once

#include "BaseHandlers.h"
#include "IBrask.h"

#include <string>
#include <vector>

namespace QuorlFX
{
/// The part of an effect object that knows nothing of the chain: it keeps the host's formats, sends parameters and
/// commands down the handlers inside a transaction, and writes back what changed.
class CBraskBase : public IBrask
{
public:
    CBraskBase();

    bool BSK_Initialize(const BraskInitArgs& args) override;
    bool BSK_Dump(uint32_t nId) override;
    bool BSK_SetParameter(int nParameterIndex, double dValue) override;
    bool BSK_SetParametersArray(const int* pnIndices, const double* pdValues, uint32_t nCount) override;

    /// These give values as the host sent them, and fail for a parameter that it never set.
    bool BSK_GetParameter(int nParameterIndex, double* pdValue) override;
    bool BSK_GetParametersArray(const int* pnIndices, double* pdValues, uint32_t nCount) override;

    bool BSK_SetCommand(uint32_t nID, void* pData, uint32_t nSize) override;
    bool BSK_Coefficients_GetMaxSizes(uint32_t* pnMaxCount, uint32_t* pnMaxSize) override;
    bool BSK_Coefficients_SetParameter(int nParameterIndex, double dValue, uint32_t* pnCoefsIDList,
                                       uint32_t* pnCoefsReturnCount) override;
    bool BSK_Coefficients_SetParametersArray(const int* pnIndices, const double* pdValues, uint32_t nCount,
                                             uint32_t* pnCoefsIDList, uint32_t* pnCoefsReturnCount) override;
    bool BSK_Coefficients_SetCommand(uint32_t nID, void* pData, uint32_t nSize, uint32_t* pnCoefsIDList,
                                     uint32_t* pnCoefsReturnCount) override;

protected:
    virtual bool InitializeAlg(const BraskInitArgs& args) = 0;
    virtual void Dump() const;
    virtual bool QueryMaxCoefficientsCount(uint32_t* pnCount) const = 0;
    virtual bool QueryMaxCoefficientBufferSize(uint32_t* pnSize) const = 0;

    /// Whether the effect has coefficient limits and reports what changed.
    virtual bool SupportsCoefficients() const { return false; }
    virtual bool SupportsInitType3() const { return false; }

    /// For a derived constructor that fails: the object will refuse every initialisation.
    void FailConstruction();

    /// Wires the chain: the preset proxy first, then this handler.
    void SetBraskHandler(IBraskHandler& handler);

    static bool IsInterleaved(const BraskFormat& format)
    {
        return format.m_nIncrement == format.m_nSampleSize * format.m_nChannels;
    }

    BraskFormat m_afFormatIn = {};
    BraskFormat m_afFormatOut = {};
    bool m_bInitialized = false;
    bool m_bInterleaved = false;            ///< both formats
    AlgMetersHandle m_hAlgMeters = nullptr; ///< borrowed, may be null

private:
    void StoreArguments(const BraskInitArgs& args);
    bool FetchRecorded(int nParameterIndex, double* pdValue) const;
    bool SendCommand(CCoefTransaction& tr, uint32_t nID, void* pData);
    bool ReportChanges(const CCoefTransaction& tr, uint32_t* pnCoefsIDList, uint32_t* pnCoefsReturnCount) const;

    bool m_bConstructed = true;
    std::string m_strEffect;
    uint32_t m_nMaxFrameSize = 0;
    uint32_t m_nDataID = 0;
    void* m_pDataMemory = nullptr;
    std::vector<BraskFormat> m_vFormatSideChain;
    uint32_t m_nMaxCoefficientBufferSize = 0;
    uint32_t m_nMaxCoefficientsCount = 0;
    IBraskHandler* m_pHandlerChain = &GetNoopBraskHandler();
    CPresetProxy m_PresetProxy{"CPresetProxy"};
};
} // namespace QuorlFX
