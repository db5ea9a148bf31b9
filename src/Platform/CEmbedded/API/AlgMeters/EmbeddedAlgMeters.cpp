// The meters store and its exported functions. Nothing here throws.
#include "DebugLog.h"
#include "VexoAudio7.h"

#include <memory>
#include <new>

#define METERS_LOG(level, ...) DEBUG_LOG(level, "EmbeddedAlgMeters", __VA_ARGS__)

// The store owns its reset values and, without external memory, the meter values too. Host memory
// is only pointed to: it is not freed with the store and has to outlive it.
struct AlgMetersStore
{
    bool bExternal = false;
    uint32_t nCount = 0;
    float* pValues = nullptr; ///< the host's memory, or pOwnValues
    // What GetAndReset puts back. These start at zero, and only GetAndSet changes them.
    std::unique_ptr<float[]> pResetValues;
    std::unique_ptr<float[]> pOwnValues;
};

namespace
{
constexpr uint32_t OWN_METER_COUNT = 1790;

// Also the deleter of the unique_ptr in ALGMETERS_Initialize, so an abandoned store is logged and
// freed in the same way.
void FreeMeters(AlgMetersStore* pStore)
{
    METERS_LOG(DEBUG_LOG_TRACE, "FreeMeters(): cleaning up");
    delete pStore;
}

std::unique_ptr<float[]> AllocateZeros(uint32_t nCount)
{
    // The empty parentheses zero the array, and nothrow turns a failed allocation into a null
    // pointer.
    return std::unique_ptr<float[]>(new (std::nothrow) float[nCount]());
}

bool AllocateArrays(AlgMetersStore& store)
{
    if (!store.bExternal)
    {
        store.pOwnValues = AllocateZeros(store.nCount);
        store.pValues = store.pOwnValues.get();
    }
    // One result covers both allocations: if the store's own values could not be allocated,
    // pValues is null, the reset values are not tried and the function returns false. Host memory
    // keeps its contents.
    if (store.pValues)
        store.pResetValues = AllocateZeros(store.nCount);
    return store.pResetValues != nullptr;
}

bool CheckPointers(const char* szFunction, const auto*... pointers)
{
    const bool bGiven = (pointers && ...);
    if (!bGiven)
        METERS_LOG(DEBUG_LOG_ERROR, "%s(): null pointer", szFunction);
    return bGiven;
}

bool CheckMeter(const char* szFunction, AlgMetersHandle hAlgMeters, uint32_t nMeter, const auto*... outputs)
{
    // Has to come first, because the range check reads nCount through the handle.
    if (!CheckPointers(szFunction, hAlgMeters, outputs...))
        return false;
    if (nMeter >= hAlgMeters->nCount)
        METERS_LOG(DEBUG_LOG_ERROR, "%s(): meter id %u out of range", szFunction, nMeter);
    return nMeter < hAlgMeters->nCount;
}
} // namespace

AlgMetersHandle ALGMETERS_Initialize(const char* szSharedMemString, void* pExternalMemory, int nExternalMemorySize)
{
    METERS_LOG(DEBUG_LOG_TRACE,
               "ALGMETERS_Initialize(): szSharedMemString %p [%s] pExternalMemory %p nExternalMemorySize %u",
               LogPointer(szSharedMemString), szSharedMemString ? szSharedMemString : "n/a", pExternalMemory,
               nExternalMemorySize);
    if (szSharedMemString)
    {
        METERS_LOG(DEBUG_LOG_ERROR, "ALGMETERS_Initialize(): SHM not supported");
        return nullptr;
    }

    // A partial float at the end is dropped: with 4-byte floats, 7163 bytes make 1790 meters. The
    // signed divisor keeps a negative size from turning into a huge count.
    const int nCount = pExternalMemory ? nExternalMemorySize / int{sizeof(float)} : int{OWN_METER_COUNT};
    std::unique_ptr<AlgMetersStore, decltype(&FreeMeters)> pStore(new (std::nothrow) AlgMetersStore, FreeMeters);
    // A failed store allocation skips this test and ends at the allocation error below, not at the
    // message about size.
    if (pStore && nCount < METER_COUNT)
    {
        METERS_LOG(DEBUG_LOG_ERROR, "ALGMETERS_Initialize(): too small ext. memory chunk (have %d meters, need %d)",
                   nCount, METER_COUNT);
        return nullptr;
    }
    if (pStore)
    {
        pStore->bExternal = pExternalMemory != nullptr;
        pStore->nCount = nCount;
        pStore->pValues = static_cast<float*>(pExternalMemory);
        if (AllocateArrays(*pStore))
            return pStore.release();
    }
    METERS_LOG(DEBUG_LOG_ERROR, "ALGMETERS_Initialize(): allocation error");
    return nullptr;
}

// Needs no handle: the size is that of a store with its own memory, not of one made on host
// memory.
BraskBool ALGMETERS_GetSize(uint32_t* pnSize)
{
    if (pnSize)
        *pnSize = OWN_METER_COUNT * sizeof(float);
    return pnSize != nullptr;
}

BraskBool ALGMETERS_Uninitialize(AlgMetersHandle hAlgMeters)
{
    METERS_LOG(DEBUG_LOG_TRACE, "ALGMETERS_Uninitialize()");
    if (!CheckPointers(__func__, hAlgMeters))
        return false;
    FreeMeters(hAlgMeters);
    return true;
}

// Hands out the live array without its length. Writes through it leave the reset values alone, and
// for the store's own memory the pointer ends with ALGMETERS_Uninitialize.
BraskBool ALGMETERS_Float_GetBuffer(AlgMetersHandle hAlgMeters, float** ppfValues)
{
    METERS_LOG(DEBUG_LOG_TRACE, "ALGMETERS_Float_GetBuffer()");
    if (!CheckPointers(__func__, hAlgMeters, ppfValues))
        return false;
    *ppfValues = hAlgMeters->pValues;
    return true;
}

BraskBool ALGMETERS_Float_GetAndSet(AlgMetersHandle hAlgMeters, uint32_t nMeter, float fNewValue, float* pfOldValue)
{
    if (!CheckMeter(__func__, hAlgMeters, nMeter, pfOldValue))
        return false;
    *pfOldValue = hAlgMeters->pValues[nMeter];
    // The new value also becomes the reset value. After GetAndSet with 5 and Set with 9,
    // GetAndReset returns 9 and leaves 5.
    hAlgMeters->pValues[nMeter] = hAlgMeters->pResetValues[nMeter] = fNewValue;
    return true;
}

BraskBool ALGMETERS_Float_GetAndReset(AlgMetersHandle hAlgMeters, uint32_t nMeter, float* pfValue)
{
    if (!CheckMeter(__func__, hAlgMeters, nMeter, pfValue))
        return false;
    *pfValue = hAlgMeters->pValues[nMeter];
    hAlgMeters->pValues[nMeter] = hAlgMeters->pResetValues[nMeter];
    return true;
}

BraskBool ALGMETERS_Float_Set(AlgMetersHandle hAlgMeters, uint32_t nMeter, float fValue)
{
    if (!CheckMeter(__func__, hAlgMeters, nMeter))
        return false;
    // The reset value stays as it was, so the next GetAndReset undoes this.
    hAlgMeters->pValues[nMeter] = fValue;
    return true;
}

BraskBool ALGMETERS_Float_Get(AlgMetersHandle hAlgMeters, uint32_t nMeter, float* pfValue)
{
    if (!CheckMeter(__func__, hAlgMeters, nMeter, pfValue))
        return false;
    *pfValue = hAlgMeters->pValues[nMeter];
    return true;
}
