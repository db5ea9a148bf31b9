// The exported effect functions. Their log lines spell "Coefficients" in full.
#include "BraskLog.h"
#include "IBrask.h"
#include "VexoEffect.h"

#include <exception>

using QuorlFX::IBrask;

namespace
{
/// Running out of memory is the only thing that throws.
template <class Operation>
bool WithoutExceptions(const char* szName, const Operation& operation) noexcept
{
    try
    {
        return operation();
    }
    catch (const std::exception& exception)
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "%s: %s", szName, exception.what());
        return false;
    }
}

IBrask* EffectOf(BraskHandle hWfx)
{
    return reinterpret_cast<IBrask*>(hWfx);
}

bool CheckHandle(const char* szName, BraskHandle hWfx)
{
    if (!hWfx)
        BRASK_LOG(DEBUG_LOG_ERROR, "%s: hWfx is NULL", szName);
    return hWfx != nullptr;
}

bool Enter(const char* szName, BraskHandle hWfx)
{
    if (!CheckHandle(szName, hWfx))
        return false;
    BRASK_LOG(DEBUG_LOG_TRACE, "%s", szName);
    return true;
}

/// Checks the handle and calls one operation of the effect.
bool CallSilently(const char* szName, BraskHandle hWfx, auto operation, auto... arguments)
{
    return CheckHandle(szName, hWfx) &&
           WithoutExceptions(szName, [&] { return (EffectOf(hWfx)->*operation)(arguments...); });
}

/// The same, with the entry line.
bool Call(const char* szName, BraskHandle hWfx, auto operation, auto... arguments)
{
    return Enter(szName, hWfx) && CallSilently(szName, hWfx, operation, arguments...);
}

bool CreateEffect(BraskHandle* phWfx, const QuorlFX::BraskInitArgs& args)
{
    std::unique_ptr<IBrask> pEffect = args.szEffect ? QuorlFX::GetBraskFactory().CreateBrask(args.szEffect) : nullptr;
    if (!pEffect)
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "BRASK_Initialize: unable to create Brask for effect '%s'", LogText(args.szEffect));
        BRASK_LOG(DEBUG_LOG_ERROR, "BRASK_Initialize: *phWfx is NULL");
        return false;
    }
    if (!pEffect->BSK_Initialize(args))
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "BRASK_Initialize: szEffect %s releasing now", LogText(args.szEffect));
        return false;
    }
    *phWfx = reinterpret_cast<BraskHandle>(pEffect.release());
    return true;
}
} // namespace

BraskBool BRASK_Initialize(BraskHandle* phWfx, uint32_t nInitType, const char* szEffect, const BraskFormat* pFormatIn,
                           const BraskFormat* pFormatOut, AlgMetersHandle hAlgMeters, uint32_t nMaxFrameSize,
                           uint32_t nDataID, void* pDataMemory, const BraskFormat* paSideChain, uint32_t nSideChains)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "BRASK_Initialize");
    if (!phWfx)
    {
        BRASK_LOG(DEBUG_LOG_TRACE, "BRASK_Initialize phWfx is NULL");
        return false;
    }
    const QuorlFX::BraskInitArgs args = {nInitType,     szEffect, pFormatIn,   pFormatOut,  hAlgMeters,
                                         nMaxFrameSize, nDataID,  pDataMemory, paSideChain, nSideChains};
    return WithoutExceptions("BRASK_Initialize", [&] {
        return *phWfx ? EffectOf(*phWfx)->BSK_Initialize(args) : CreateEffect(phWfx, args);
    });
}

BraskBool BRASK_Uninitialize(BraskHandle hWfx)
{
    if (!Enter("BRASK_Uninitialize", hWfx))
        return false;
    delete EffectOf(hWfx);
    return true;
}

BraskBool BRASK_Dump(BraskHandle hWfx, uint32_t nId)
{
    return Call("BRASK_Dump", hWfx, &IBrask::BSK_Dump, nId);
}

BraskBool BRASK_SetCommand(BraskHandle hWfx, uint32_t nID, void* pData, uint32_t nSize)
{
    return CallSilently("BRASK_SetCommand", hWfx, &IBrask::BSK_SetCommand, nID, pData, nSize);
}

BraskBool BRASK_Process(BraskHandle hWfx, const BraskChannelInfo* paChannelInfo_Input,
                        BraskChannelInfo* paChannelInfo_Output)
{
    return CallSilently("BRASK_Process", hWfx, &IBrask::BSK_Process, paChannelInfo_Input, paChannelInfo_Output);
}

BraskBool BRASK_Coeficients_GetMaxSizes(BraskHandle hWfx, uint32_t* pnMaxCount, uint32_t* pnMaxSize)
{
    return Call("BRASK_Coefficients_GetMaxSizes", hWfx, &IBrask::BSK_Coefficients_GetMaxSizes, pnMaxCount, pnMaxSize);
}

BraskBool BRASK_Coeficients_GetBuffer(BraskHandle hWfx, uint32_t nID, void* pfBuffer, uint32_t nAllocSize,
                                      uint32_t* pnReturnSize)
{
    return Call("BRASK_Coefficients_GetBuffer", hWfx, &IBrask::BSK_Coefficients_GetBuffer, nID, pfBuffer, nAllocSize,
                pnReturnSize);
}

BraskBool BRASK_Coeficients_SetParameter(BraskHandle hWfx, uint32_t nParameterIndex, double dValue,
                                         uint32_t* pnCoefsIDList, uint32_t* pnCoefsReturnCount)
{
    return Call("BRASK_Coefficients_SetParameter", hWfx, &IBrask::BSK_Coefficients_SetParameter,
                static_cast<int>(nParameterIndex), dValue, pnCoefsIDList, pnCoefsReturnCount);
}

BraskBool BRASK_Coeficients_SetParametersArray(BraskHandle hWfx, const int* pnIndices, const double* pdValues,
                                               uint32_t nCount, uint32_t* pnCoefsIDList, uint32_t* pnCoefsReturnCount)
{
    return Call("BRASK_Coefficients_SetParametersArray", hWfx, &IBrask::BSK_Coefficients_SetParametersArray, pnIndices,
                pdValues, nCount, pnCoefsIDList, pnCoefsReturnCount);
}

BraskBool BRASK_Coeficients_GetAllIDs(BraskHandle hWfx, uint32_t* pnIDList, uint32_t* pnReturnCount)
{
    return Call("BRASK_Coefficients_GetAllIDs", hWfx, &IBrask::BSK_Coefficients_GetAllIDs, pnIDList, pnReturnCount);
}

BraskBool BRASK_Coeficients_SetCommand(BraskHandle hWfx, uint32_t nID, void* pData, uint32_t nSize,
                                       uint32_t* pnCoefsIDList, uint32_t* pnCoefsReturnCount)
{
    return Call("BRASK_Coefficients_SetCommand", hWfx, &IBrask::BSK_Coefficients_SetCommand, nID, pData, nSize,
                pnCoefsIDList, pnCoefsReturnCount);
}

BraskBool BRASK_GetInfo(const char* szEffect, uint32_t eInfoID, uint32_t* pInfoBuffer, uint32_t nBufferSize)
{
    BRASK_LOG(DEBUG_LOG_TRACE, "BRASK_GetInfo szEffect %s eInfoID %d pInfoBuffer %p nBufferSize %d", LogText(szEffect),
              eInfoID, LogPointer(pInfoBuffer), nBufferSize);
    if (!pInfoBuffer)
        BRASK_LOG(DEBUG_LOG_ERROR, "CBrask_VexoEffect::BRASK_GetInfo pInfoBuffer NULL pointer");
    else if (eInfoID != BraskInfo_EffectSize)
        BRASK_LOG(DEBUG_LOG_ERROR, "CBrask_VexoEffect::BRASK_GetInfo failed to decode eInfoID %d", eInfoID);
    else if (nBufferSize < sizeof *pInfoBuffer)
        BRASK_LOG(DEBUG_LOG_ERROR, "CBrask_VexoEffect::BRASK_GetInfo nBufferSize %d is too small", nBufferSize);
    else
        return VexoEffect_GetEffectSize(pInfoBuffer) == VALG_STATUS_OK;
    return false;
}

BraskBool BRASK_GetFXInfo(BraskHandle hWfx, void* pArg1, void* pArg2, void* pArg3, uint32_t nArg4)
{
    return Call("BRASK_GetFXInfo", hWfx, &IBrask::BSK_GetFXInfo, pArg1, pArg2, pArg3, nArg4);
}
