#include "CBraskBase.h"

#include "BraskLog.h"

#include <cstdio>

namespace QuorlFX
{
namespace
{
/// Commands that the chain carries although no handler of this library serves them.
enum : uint32_t
{
    COMMAND_ID_2 = 2,
    COMMAND_ID_3,
    COMMAND_ID_4,
    COMMAND_ID_5,
    COMMAND_ID_6,
    COMMAND_ID_7,
};

/// A host may pass just the command's own record, so the data is never taken as the whole union.
template <class Record>
Record& RecordAt(void* pData)
{
    return *static_cast<Record*>(pData);
}

bool IsType2(void* pData)
{
    return RecordAt<uint32_t>(pData) == 2;
}

void DumpFormat(const char* szName, const BraskFormat& format)
{
    BRASK_LOG(DEBUG_LOG_DUMP,
              "%s m_nType %d m_nChannels %d m_nSampleRate %d m_nBitsPerSample %d m_nSampleSize %d m_nIncrement %d",
              szName, format.m_nType, format.m_nChannels, format.m_nSampleRate, format.m_nBitsPerSample,
              format.m_nSampleSize, format.m_nIncrement);
}
} // namespace

CBraskBase::CBraskBase()
{
    BRASK_LOG(DEBUG_LOG_TRACE, "CBraskBase::CBraskBase [@ %p]", LogPointer(this));
}

void CBraskBase::FailConstruction()
{
    BRASK_LOG(DEBUG_LOG_ERROR, "CBraskBase::FailConstruction() [@ %p]: object construction has failed",
              LogPointer(this));
    m_bConstructed = false;
}

void CBraskBase::SetBraskHandler(IBraskHandler& handler)
{
    m_PresetProxy.SetNext(handler);
    m_pHandlerChain = &m_PresetProxy;
}

bool CBraskBase::BSK_Initialize(const BraskInitArgs& args)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "CBraskBase::BSK_Initialize [@ %p]", LogPointer(this));
    if (!m_bConstructed)
        return false;
    if (args.nInitType == BraskInit_Type3 && !SupportsInitType3())
        return true;
    if (args.pFormatIn && args.pFormatOut)
        m_bInterleaved = IsInterleaved(*args.pFormatIn) && IsInterleaved(*args.pFormatOut);

    m_bInitialized = false; // and stays so if an allocation below throws
    bool bOk = InitializeAlg(args);
    StoreArguments(args);
    if (bOk && args.nInitType <= BraskInit_Streams && SupportsCoefficients())
        bOk = QueryMaxCoefficientBufferSize(&m_nMaxCoefficientBufferSize) &&
              QueryMaxCoefficientsCount(&m_nMaxCoefficientsCount);
    m_bInitialized = bOk;
    return bOk;
}

/// Each init type stores what the next higher one does, and more; also when the initialisation has failed.
void CBraskBase::StoreArguments(const BraskInitArgs& args)
{
    switch (args.nInitType)
    {
    case BraskInit_Full:
        if (args.szEffect)
            m_strEffect = args.szEffect;
        [[fallthrough]];
    case BraskInit_Streams:
        m_hAlgMeters = args.hAlgMeters;
        m_vFormatSideChain.assign(args.paSideChain, args.paSideChain + (args.paSideChain ? args.nSideChains : 0));
        m_nMaxFrameSize = args.nMaxFrameSize;
        m_nDataID = args.nDataID;
        m_pDataMemory = args.pDataMemory;
        [[fallthrough]];
    case BraskInit_Formats:
        if (args.pFormatIn)
            m_afFormatIn = *args.pFormatIn;
        if (args.pFormatOut)
            m_afFormatOut = *args.pFormatOut;
        break;
    default: break;
    }
}

bool CBraskBase::BSK_Coefficients_GetMaxSizes(uint32_t* pnMaxCount, uint32_t* pnMaxSize)
{
    if (!m_bInitialized || !SupportsCoefficients())
        return false;
    if (pnMaxCount)
        *pnMaxCount = m_nMaxCoefficientsCount;
    if (pnMaxSize)
        *pnMaxSize = m_nMaxCoefficientBufferSize;
    return pnMaxCount || pnMaxSize;
}

bool CBraskBase::ReportChanges(const CCoefTransaction& tr, uint32_t* pnCoefsIDList, uint32_t* pnCoefsReturnCount) const
{
    return !SupportsCoefficients() || tr.dumpCoefficients(pnCoefsIDList, pnCoefsReturnCount, m_nMaxCoefficientsCount);
}

bool CBraskBase::BSK_Coefficients_SetParametersArray(const int* pnIndices, const double* pdValues, uint32_t nCount,
                                                     uint32_t* pnCoefsIDList, uint32_t* pnCoefsReturnCount)
{
    BRASK_LOG(DEBUG_LOG_TRACE,
              "CBraskBase::BSK_Coefficients_SetParametersArray [@ %p] nCount %d pnCoefsIDList %p pnCoefsReturnCount %p",
              LogPointer(this), nCount, LogPointer(pnCoefsIDList), LogPointer(pnCoefsReturnCount));
    if (!m_bInitialized)
        return false;
    if (nCount == 0)
        return true;
    if (!pnIndices || !pdValues)
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "CBraskBase::BSK_Coefficients_SetParametersArray: an array is NULL");
        return false;
    }

    ParameterMap params;
    for (uint32_t i = 0; i < nCount; ++i)
        params[pnIndices[i]] = pdValues[i];
    CCoefTransaction tr;
    return m_pHandlerChain->SetParameters(tr, params) && ReportChanges(tr, pnCoefsIDList, pnCoefsReturnCount);
}

bool CBraskBase::BSK_Coefficients_SetParameter(int nParameterIndex, double dValue, uint32_t* pnCoefsIDList,
                                               uint32_t* pnCoefsReturnCount)
{
    BRASK_LOG(DEBUG_LOG_TRACE,
              "CBraskBase::BSK_Coefficients_SetParameter [@ %p] nParameterIndex %d dValue %f pnCoefsIDList %p "
              "pnCoefsReturnCount %p",
              LogPointer(this), nParameterIndex, dValue, LogPointer(pnCoefsIDList), LogPointer(pnCoefsReturnCount));
    return BSK_Coefficients_SetParametersArray(&nParameterIndex, &dValue, 1, pnCoefsIDList, pnCoefsReturnCount);
}

bool CBraskBase::BSK_SetParameter(int nParameterIndex, double dValue)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "CBraskBase::BSK_SetParameter [@ %p] nParameterIndex %d dValue %f", LogPointer(this),
              nParameterIndex, dValue);
    return BSK_Coefficients_SetParametersArray(&nParameterIndex, &dValue, 1, nullptr, nullptr);
}

bool CBraskBase::BSK_SetParametersArray(const int* pnIndices, const double* pdValues, uint32_t nCount)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "CBraskBase::BSK_SetParametersArray [@ %p] nCount %d", LogPointer(this), nCount);
    return BSK_Coefficients_SetParametersArray(pnIndices, pdValues, nCount, nullptr, nullptr);
}

bool CBraskBase::FetchRecorded(int nParameterIndex, double* pdValue) const
{
    const std::optional<double> value = m_PresetProxy.GetParameter(nParameterIndex);
    if (value)
        *pdValue = *value;
    return value.has_value();
}

bool CBraskBase::BSK_GetParameter(int nParameterIndex, double* pdValue)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "CBraskBase::BSK_GetParameter [@ %p] nParameterIndex %d", LogPointer(this),
              nParameterIndex);
    return m_bInitialized && FetchRecorded(nParameterIndex, pdValue);
}

bool CBraskBase::BSK_GetParametersArray(const int* pnIndices, double* pdValues, uint32_t nCount)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "CBraskBase::BSK_GetParametersArray [@ %p] nCount %d", LogPointer(this), nCount);
    if (!m_bInitialized)
        return false;
    bool bAllFound = true;
    for (uint32_t i = 0; i < nCount; ++i)
        bAllFound &= FetchRecorded(pnIndices[i], &pdValues[i]);
    return bAllFound;
}

bool CBraskBase::SendCommand(CCoefTransaction& tr, uint32_t nID, void* pData)
{
    if (!pData && nID != COMMAND_ID_7 && nID != BRASK_COMMAND_METERS_UPDATE)
        return false;

    IBraskHandler& chain = *m_pHandlerChain;
    switch (nID)
    {
    case BRASK_COMMAND_GLOBAL_ENABLE: return chain.Command_GlobalEnable(tr, RecordAt<BraskCommandGlobalEnable>(pData));
    case BRASK_COMMAND_SMOOTHING: return chain.Command_Smoothing(tr, RecordAt<BraskCommandSmoothing>(pData));
    case COMMAND_ID_2: return IsType2(pData) ? chain.Command_Id2_Type2(tr, pData) : chain.Command_Id2(tr, pData);
    case COMMAND_ID_3: return chain.Command_Id3(tr, pData);
    case COMMAND_ID_4: return chain.Command_Id4(tr, pData);
    case COMMAND_ID_5: return chain.Command_Id5(tr, pData);
    case COMMAND_ID_6: return IsType2(pData) ? chain.Command_Id6_Type2(tr, pData) : chain.Command_Id6(tr, pData);
    case COMMAND_ID_7: return chain.Command_Id7(tr);
    case BRASK_COMMAND_METERS_SIZE: return chain.Command_Meters_GetBufferSize(RecordAt<BraskCommandMetersSize>(pData));
    case BRASK_COMMAND_METERS_IMAGE: return chain.Command_Meters_SetBuffer(RecordAt<BraskCommandMetersImage>(pData));
    case BRASK_COMMAND_METERS_UPDATE: return chain.Command_Meters_Update();
    case BRASK_COMMAND_FW_INFO: return chain.Command_FWInfo_Load(RecordAt<BraskCommandFWInfo>(pData));
    case BRASK_COMMAND_REVISION: return chain.Command_Revision_Get(RecordAt<BraskCommandRevision>(pData));
    default: return false;
    }
}

bool CBraskBase::BSK_Coefficients_SetCommand(uint32_t nID, void* pData, uint32_t nSize, uint32_t* pnCoefsIDList,
                                             uint32_t* pnCoefsReturnCount)
{
    if (nID != COMMAND_ID_6 && nID != BRASK_COMMAND_METERS_UPDATE)
        BRASK_LOG(DEBUG_LOG_TRACE,
                  "CBraskBase::BSK_Coefficients_SetCommand [@ %p] nID %d pData %p nSize %d pnCoefsIDList %p "
                  "pnCoefsReturnCount %p",
                  LogPointer(this), nID, pData, nSize, LogPointer(pnCoefsIDList), LogPointer(pnCoefsReturnCount));
    CCoefTransaction tr;
    return m_bInitialized && SendCommand(tr, nID, pData) && ReportChanges(tr, pnCoefsIDList, pnCoefsReturnCount);
}

bool CBraskBase::BSK_SetCommand(uint32_t nID, void* pData, uint32_t nSize)
{
    return BSK_Coefficients_SetCommand(nID, pData, nSize, nullptr, nullptr);
}

bool CBraskBase::BSK_Dump(uint32_t nId)
{
    BRASK_LOG(DEBUG_LOG_DUMP, "CCBraskBase::BSK_Dump [@ %p] nId %d", LogPointer(this), nId);
    BRASK_LOG(DEBUG_LOG_DUMP, "========================== DUMP START ==========================");
    BRASK_LOG(DEBUG_LOG_DUMP, "-- CBraskBase and derived --");
    Dump();
    BRASK_LOG(DEBUG_LOG_DUMP, "-- BraskHandler chain --");
    m_pHandlerChain->BraskHandler_Dump();
    BRASK_LOG(DEBUG_LOG_DUMP, "==========================  DUMP END  ==========================");
    return true;
}

void CBraskBase::Dump() const
{
    BRASK_LOG(DEBUG_LOG_DUMP, "CBraskBase::Dump()");
    BRASK_LOG(DEBUG_LOG_DUMP, "@%p", LogPointer(this));
    BRASK_LOG(DEBUG_LOG_DUMP, "m_strEffect %s", m_strEffect.c_str());
    BRASK_LOG(DEBUG_LOG_DUMP, "Initialized: %s", m_bInitialized ? "yes" : "no");
    DumpFormat("m_afFormatIn", m_afFormatIn);
    DumpFormat("m_afFormatOut", m_afFormatOut);
    const auto nSideChains = static_cast<uint32_t>(m_vFormatSideChain.size());
    BRASK_LOG(DEBUG_LOG_DUMP, "m_vFormatSideChain.size() %d", nSideChains);
    for (uint32_t i = 0; i < nSideChains; ++i)
    {
        char szName[40];
        std::snprintf(szName, sizeof szName, "m_vFormatSideChain num %d", i);
        DumpFormat(szName, m_vFormatSideChain[i]);
    }
    BRASK_LOG(DEBUG_LOG_DUMP, "m_nMaxFrameSize %d m_nDataID %d m_pDataMemory %p", m_nMaxFrameSize, m_nDataID,
              m_pDataMemory);
}
} // namespace QuorlFX
