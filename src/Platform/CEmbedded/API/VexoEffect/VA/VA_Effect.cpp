/*
 * Carries calls of the effect API to the control and meters code, handing over the records of the
 * effect block that they concern. Parameters go in through Set, which leaves their coefficients
 * pending; Update recomputes those and lists their IDs; Coefficient_Get then packs one ID at a
 * time into an image with a header. Meters travel the other way: received images are merged inside
 * the block until a readout takes the result and starts afresh.
 */
#include "VA_Effect.h"

#include "VexoAudio7Control.h"
#include "VexoAudio7ControlFix.h"

#include <bit>

namespace
{
// On a big-endian machine the words of an image would come out with their bytes reversed, so the
// build stops there instead.
static_assert(std::endian::native == std::endian::little, "images are little-endian and are written as whole words");

// Written as a little-endian word, this puts the bytes V, A, 7 and 0 at the start of the image.
constexpr uint32_t IMAGE_MAGIC = 'V' | 'A' << 8 | '7' << 16;
constexpr uint32_t IMAGE_VERSION = 0x000D0000;
// The header words are magic, version, internal sample rate, coefficient ID and payload length.
// The payload starts right behind them, so this must change together with the header written in
// VexoEffect_Control_Coefficient_Build.
constexpr int32_t IMAGE_HEADER_WORDS = 5;
constexpr uint32_t MAX_IMAGE_BYTES = 4096;

constexpr char REVISION[] =
    "Revision: VA 13.0.1447085 Jul 19 2023 12:50:36 KRYN_VA_Full (0xd54511) Win32_KRYN_Brask (0x6314b4) Garvelt 0";
} // namespace

/// Logs the arguments of the current function, one of which is null, and yields the failure.
#define NULL_POINTER(arguments, ...)                                                                                   \
    (CE_Log(CE_LOG_ERROR, VA7_LOG_TAG, nullptr, "NULL ptr: %s(" arguments ")", __func__, __VA_ARGS__),                 \
     VALG_STATUS_ERROR)

VALG_STATUS VexoScenario_GetScenarioSize(uint32_t* pnBytes)
{
    if (!pnBytes)
        return NULL_POINTER("bytes=%p", LogPointer(pnBytes));
    *pnBytes = sizeof(VexoScenario_t);
    CE_Log(CE_LOG_INFO, VA7_LOG_TAG, nullptr, "Scenario size: %u B", *pnBytes);
    return VALG_STATUS_OK;
}

VALG_STATUS VexoScenario_Initialize(VexoScenario_t* pScenario)
{
    if (!pScenario)
        return NULL_POINTER("scenario=%p", LogPointer(pScenario));
    pScenario->bFromParameters = 1;
    return VALG_STATUS_OK;
}

VALG_STATUS VexoEffect_GetEffectSizeFromScenario(const VexoScenario_t* pScenario, uint32_t* pnBytes)
{
    if (!pScenario || !pnBytes)
        return NULL_POINTER("scenario=%p, bytes=%p", LogPointer(pScenario), LogPointer(pnBytes));
    *pnBytes = sizeof(VexoEffect_t);
    CE_Log(CE_LOG_INFO, VA7_LOG_TAG, nullptr, "Effect size: %u B", *pnBytes);
    return VALG_STATUS_OK;
}

VALG_STATUS VexoEffect_GetEffectSize(uint32_t* pnBytes)
{
    // The size is the same for whatever scenario is passed, so a default one on the stack will do.
    // A null pnBytes is caught in the call below.
    VexoScenario_t scenario{};
    VexoScenario_Initialize(&scenario);
    return VexoEffect_GetEffectSizeFromScenario(&scenario, pnBytes);
}

VALG_STATUS VexoEffect_Control_Deferred_GetMaxNumCoefIDs(VexoEffect_t* pEffect, uint32_t* pnCount)
{
    if (!pEffect || !pnCount)
        return NULL_POINTER("effect=%p, count=%p", LogPointer(pEffect), LogPointer(pnCount));
    // Without a list to fill, the walk over all IDs serves only for its count.
    return VA_ListAllCoefIDs(&pEffect->params, nullptr, pnCount);
}

VALG_STATUS VexoEffect_Control_Deferred_ListAllCoefIDs(VexoEffect_t* pEffect, uint32_t* pIDs, uint32_t* pnCount)
{
    if (!pEffect)
        return NULL_POINTER("effect=%p, listIDs=%p, count=%p", LogPointer(pEffect), LogPointer(pIDs),
                            LogPointer(pnCount));
    return VA_ListAllCoefIDs(&pEffect->params, pIDs, pnCount);
}

VALG_STATUS VexoEffect_Control_Deferred_Set(VexoEffect_t* pEffect, uint32_t id, float value)
{
    if (!pEffect)
        return NULL_POINTER("effect=%p, id=%d, value=%f", LogPointer(pEffect), id, value);
    const ParamValue param = {id, value};
    const VALG_STATUS status = VA_SetParameter(&pEffect->params, &pEffect->coeffs, false, &param, nullptr, nullptr);
    // Only the unclaimed ID is turned into success; other failures reach the caller unchanged.
    return status == VALG_STATUS_NOT_HANDLED ? VALG_STATUS_OK : status;
}

VALG_STATUS VexoEffect_Control_Deferred_Update(VexoEffect_t* pEffect, uint32_t* pIDs, uint32_t* pnCount)
{
    if (!pEffect)
        return NULL_POINTER("effect=%p, listIDs=%p, count=%p", LogPointer(pEffect), LogPointer(pIDs),
                            LogPointer(pnCount));
    return VA_UpdateCoefs(&pEffect->params, &pEffect->coeffs, pIDs, pnCount);
}

VALG_STATUS VexoEffect_Control_Coefficient_Build(VexoEffect_t* pEffect, uint32_t id, uint32_t* pBuffer,
                                                 uint32_t* pnBytes)
{
    // The payload is written first, from word 5 on, and nEnd moves to the word after it. A payload
    // of 3 words leaves nEnd at 8, so the header records a length of 3 and the size comes to 32
    // bytes. The header has to wait because its length is known only then.
    int32_t nEnd = IMAGE_HEADER_WORDS;
    CE_RETURN_IF_FAILED(VA_ControlFixed_BinaryImage(pBuffer, &nEnd, IMAGE_WRITE, id, &pEffect->coeffs));
    if (pBuffer)
    {
        pBuffer[0] = IMAGE_MAGIC;
        pBuffer[1] = IMAGE_VERSION;
        pBuffer[2] = pEffect->coeffs.nSampleRateInternal;
        pBuffer[3] = id;
        pBuffer[4] = nEnd - IMAGE_HEADER_WORDS;
    }
    *pnBytes = nEnd * uint32_t{sizeof(uint32_t)};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoEffect_Control_Coefficient_Get(VexoEffect_t* pEffect, uint32_t id, uint32_t* pBuffer, uint32_t* pnBytes)
{
    if (!pEffect || !pBuffer || !pnBytes)
        return NULL_POINTER("effect=%p, id=%d, buffer=%p, bytes=%p", LogPointer(pEffect), id, LogPointer(pBuffer),
                            LogPointer(pnBytes));
    CE_RETURN_IF_FAILED(VexoEffect_Control_Coefficient_Build(pEffect, id, pBuffer, pnBytes));
    CE_Log(CE_LOG_INFO, VA7_LOG_TAG, nullptr, "GetCoef %08x -> %8d B", id, *pnBytes);
    if (*pnBytes > MAX_IMAGE_BYTES)
        CE_Log(CE_LOG_ERROR, VA7_LOG_TAG, nullptr, "Coefficients buffer overflow: actual size %d; maximum %d!",
               *pnBytes, MAX_IMAGE_BYTES);
    return VALG_STATUS_OK;
}

VALG_STATUS VexoEffect_GetRevision(const VexoEffect_t* pEffect, const char** pszText, uint32_t* pnSize)
{
    if (!pEffect || !pszText)
        return VALG_STATUS_ERROR;
    *pszText = REVISION;
    if (pnSize)
        *pnSize = sizeof REVISION;
    return VALG_STATUS_OK;
}

VALG_STATUS VexoEffect_Meters_GetBufferSize(VexoEffect_t* pEffect, uint32_t* pnBytes)
{
    if (!pEffect || !pnBytes)
        return VALG_STATUS_ERROR;
    // With no image and a start at word 0, the pass only counts, and nWords ends as the length of
    // the image.
    int32_t nWords = 0;
    VA_ControlFixed_MetersBinaryImage(nullptr, &nWords, IMAGE_WRITE, &pEffect->meters);
    *pnBytes = nWords * uint32_t{sizeof(uint32_t)};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoEffect_Meters_SetBuffer(VexoEffect_t* pEffect, const void* pImage, uint32_t nBytes)
{
    // The host's image may lie at any address, so it is copied into an array of words before it is
    // read as words. An image of another size is refused before anything in the block changes.
    uint32_t alignedImage[VA_METERS_IMAGE_WORDS];
    if (!pEffect || !pImage || nBytes != sizeof alignedImage)
        return VALG_STATUS_ERROR;
    std::memcpy(alignedImage, pImage, sizeof alignedImage);
    int32_t nIndex = 0;
    // The image is unpacked beside the running meters and then merged into them, so several images
    // can arrive between two readouts without the later one replacing the earlier.
    VA_ControlFixed_MetersBinaryImage(alignedImage, &nIndex, IMAGE_READ, &pEffect->_tmp_meters);
    return VA_MetersMerge(&pEffect->_tmp_meters, &pEffect->meters);
}

VALG_STATUS VexoEffect_Meters_Readout(VexoEffect_t* pEffect, float* pValues, uint32_t* pFlags, uint32_t nCount)
{
    if (!pEffect || !pValues || !pFlags)
        return VALG_STATUS_ERROR;
    const VALG_STATUS status =
        VA_MetersReadout(&pEffect->params, &pEffect->coeffs, &pEffect->meters, nCount, pValues, pFlags);
    // The meters are reset even if the readout failed, so the next readout covers only images
    // received after this one.
    VA_MetersReset(&pEffect->meters);
    return status;
}

VALG_STATUS VexoEffect_Process(VexoEffect_t* /*pEffect*/, VexoIOStream* /*pInput*/, VexoIOStream* /*pOutput*/)
{
    return VALG_STATUS_NOT_HANDLED;
}
