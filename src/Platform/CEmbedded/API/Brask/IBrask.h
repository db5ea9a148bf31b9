// The interface behind an effect handle, and the factory that makes one.
#pragma once

#include "VexoAudio7.h"

#include <memory>
#include <string>

namespace QuorlFX
{
/// The arguments of BRASK_Initialize that follow the handle.
struct BraskInitArgs
{
    uint32_t nInitType;
    const char* szEffect;
    const BraskFormat* pFormatIn;
    const BraskFormat* pFormatOut;
    AlgMetersHandle hAlgMeters;
    uint32_t nMaxFrameSize;
    uint32_t nDataID;
    void* pDataMemory;
    const BraskFormat* paSideChain;
    uint32_t nSideChains;
};

/// The operations behind the exports of the same names. What a class does not replace fails.
class IBrask
{
public:
    IBrask() = default;
    IBrask(const IBrask&) = delete;
    IBrask& operator=(const IBrask&) = delete;
    virtual ~IBrask() = default;

    virtual bool BSK_Initialize(const BraskInitArgs&) { return false; }
    virtual bool BSK_GetFXInfo(void*, void*, void*, uint32_t) { return false; }
    virtual bool BSK_Reserved3() { return false; }
    virtual bool BSK_Dump(uint32_t) { return false; }
    virtual bool BSK_SetParameter(int, double) { return false; }
    virtual bool BSK_GetParameter(int, double*) { return false; }
    virtual bool BSK_Reserved7() { return false; }
    virtual bool BSK_SetParametersArray(const int*, const double*, uint32_t) { return false; }
    virtual bool BSK_GetParametersArray(const int*, double*, uint32_t) { return false; }
    virtual bool BSK_SetCommand(uint32_t, void*, uint32_t) { return false; }
    virtual bool BSK_Reserved11() { return false; }
    virtual bool BSK_Coefficients_GetMaxSizes(uint32_t*, uint32_t*) { return false; }
    virtual bool BSK_Coefficients_SetParameter(int, double, uint32_t*, uint32_t*) { return false; }
    virtual bool BSK_Coefficients_SetParametersArray(const int*, const double*, uint32_t, uint32_t*, uint32_t*)
    {
        return false;
    }
    virtual bool BSK_Coefficients_SetCommand(uint32_t, void*, uint32_t, uint32_t*, uint32_t*) { return false; }
    virtual bool BSK_Coefficients_GetAllIDs(uint32_t*, uint32_t*) { return false; }
    virtual bool BSK_Coefficients_GetBuffer(uint32_t, void*, uint32_t, uint32_t*) { return false; }
    virtual bool BSK_Process(const BraskChannelInfo*, BraskChannelInfo*) { return false; }
};

class IBraskFactory
{
public:
    virtual ~IBraskFactory() = default;

    /// Null for a name that it does not know. An effect whose construction failed refuses its initialisation.
    virtual std::unique_ptr<IBrask> CreateBrask(const std::string& strName) const = 0;
};

const IBraskFactory& GetBraskFactory();
} // namespace QuorlFX
