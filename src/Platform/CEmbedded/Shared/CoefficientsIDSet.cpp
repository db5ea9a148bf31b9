/*
 * Gathers coefficient IDs in a set and hands them out as an array or merges them into the waiting
 * list. Open levels form a stack: CoefIDSet_MarkSubmoduleStart notes where a submodule's IDs
 * begin, and CoefIDSet_MarkSubmoduleEnd prefixes all from there on, so nested IDs gain their outer
 * fields from the inside out. A set must be reset before use, and its levels closed before it is
 * read.
 */
#include "CoefficientsIDSet.h"

#include <algorithm>

namespace
{
constexpr const char* LOG_TAG = "CoefIDSet";

/// The first occurrence of an ID keeps its place; the last ID of the set takes the place of a duplicate.
void RemoveDuplicates(CoefIDSet* pSet)
{
    CoefID* pEnd = pSet->ids + pSet->count;
    for (CoefID* pFirst = pSet->ids; pFirst != pEnd; ++pFirst)
    {
        CoefID* pDuplicate = pFirst + 1;
        // The search resumes at the same place because the ID moved in from the end may be a
        // duplicate too: {5, 7, 5, 5} shrinks to {5, 7}.
        while ((pDuplicate = std::find(pDuplicate, pEnd, *pFirst)) != pEnd)
            *pDuplicate = *--pEnd;
    }
    pSet->count = static_cast<int32_t>(pEnd - pSet->ids);
}

void MergeSorted(const CoefIDSet* pSet, CoefIDList* pList)
{
    // Both sides must be strictly ascending, and the list must have room. The cursor need not go
    // back, since the next ID is larger: merging {2, 4} into {2, 6} skips 2 and inserts 4 before
    // 6.
    uint32_t nCursor = 0;
    for (int32_t i = 0; i < pSet->count; ++i, ++nCursor)
    {
        const CoefID id = pSet->ids[i];
        while (nCursor < pList->count && pList->ids[nCursor] < id)
            ++nCursor;
        if (nCursor < pList->count && pList->ids[nCursor] == id)
            continue;
        std::copy_backward(pList->ids + nCursor, pList->ids + pList->count, pList->ids + pList->count + 1);
        pList->ids[nCursor] = id;
        ++pList->count;
    }
}
} // namespace

VALG_STATUS CoefIDSet_Reset(const ModuleDescriptor* /*alg*/, CoefIDSet* pSet)
{
    if (!pSet)
        return VALG_STATUS_ERROR;
    pSet->count = 0;
    pSet->depth = 0;
    return VALG_STATUS_OK;
}

VALG_STATUS CoefIDSet_AddLocalCoefID(const ModuleDescriptor* alg, CoefIDSet* pSet, CoefID coefID)
{
    if (!pSet)
        return VALG_STATUS_OK;
    if (pSet->count >= COEF_ID_SET_CAPACITY)
    {
        CE_BUG(LOG_TAG, "set overflow");
        return VALG_STATUS_ERROR;
    }
    // The submodule fields stay 0 until the enclosing levels close.
    CoefID id = 0;
    CE_CHECK_STATUS(CoefID_Make(alg->coef_id_submod_id_width, alg->coef_id_submod_idx_width,
                                alg->coef_id_internal_id_width, 0, 0, coefID, &id));
    pSet->ids[pSet->count++] = id;
    return VALG_STATUS_OK;
}

VALG_STATUS CoefIDSet_MarkSubmoduleStart(const ModuleDescriptor* currentAlg, CoefIDSet* pSet, uint32_t submodID,
                                         uint32_t submodIdx)
{
    if (!pSet)
        return VALG_STATUS_OK;
    if (pSet->depth >= COEF_ID_SET_MAX_DEPTH)
    {
        CE_BUG(LOG_TAG, "set overflow");
        return VALG_STATUS_ERROR;
    }
    CoefID id = 0;
    CE_CHECK_STATUS(CoefID_Make(currentAlg->coef_id_submod_id_width, currentAlg->coef_id_submod_idx_width,
                                currentAlg->coef_id_internal_id_width, submodID, submodIdx, 0, &id));
    // For an index width of 3 and an internal width of 4, submodule 1 at index 2 gets the prefix
    // 0xA0 and the mask 0xF.
    pSet->levels[pSet->depth++] = {static_cast<uint32_t>(pSet->count), id, ~CoefID_SubmoduleMask(currentAlg)};
    return VALG_STATUS_OK;
}

VALG_STATUS CoefIDSet_MarkSubmoduleEnd(const ModuleDescriptor* /*alg*/, CoefIDSet* pSet)
{
    if (!pSet)
        return VALG_STATUS_OK;
    if (pSet->depth == 0)
        return VALG_STATUS_ERROR;

    const CoefIDSet::Level level = pSet->levels[pSet->depth - 1];
    for (CoefID* pID = pSet->ids + level.start; pID < pSet->ids + pSet->count; ++pID)
    {
        // An ID that reaches into the prefix bits would name another group once combined. Failing
        // leaves the level open, so the set cannot be filled out or appended until it is reset.
        if (*pID & ~level.mask)
        {
            CE_BUG(LOG_TAG, "%08x | %08x - doesn't fit", level.prefix, *pID);
            return VALG_STATUS_ERROR;
        }
        *pID |= level.prefix;
    }
    --pSet->depth;
    return VALG_STATUS_OK;
}

VALG_STATUS CoefIDSet_FillCoefIDArray(const ModuleDescriptor* /*alg*/, CoefIDSet* pSet, CoefID* pIDs, uint32_t* pCount)
{
    if (!pSet)
        return VALG_STATUS_ERROR;
    if (!pCount)
        return pIDs ? VALG_STATUS_ERROR : VALG_STATUS_OK;
    if (pSet->depth != 0)
    {
        CE_BUG(LOG_TAG, "unfinished module detected");
        return VALG_STATUS_ERROR;
    }
    // Repeating this changes nothing, so one call without an array can ask for the count and a
    // second can fetch the IDs.
    RemoveDuplicates(pSet);
    *pCount = static_cast<uint32_t>(pSet->count);
    if (pIDs)
        std::copy_n(pSet->ids, pSet->count, pIDs);
    return VALG_STATUS_OK;
}

VALG_STATUS CoefIDSet_AppendCoefIDList(const ModuleDescriptor* /*alg*/, CoefIDSet* pSet, CoefIDList* pList)
{
    if (!pSet)
        return VALG_STATUS_ERROR;
    if (!pList)
        return VALG_STATUS_OK;
    if (pSet->depth != 0)
    {
        CE_BUG(LOG_TAG, "unfinished module detected");
        return VALG_STATUS_ERROR;
    }
    RemoveDuplicates(pSet);
    // IDs that already wait in the list count as new here: with 990 waiting, a set of 11 is
    // refused even if they overlap.
    if (static_cast<uint32_t>(pSet->count) > COEF_ID_LIST_CAPACITY - pList->count)
    {
        CE_BUG(LOG_TAG, "not enough memory to store coefIDs at coefIDList. Increase size.");
        return VALG_STATUS_ERROR;
    }
    // MergeSorted relies on this order.
    std::sort(pSet->ids, pSet->ids + pSet->count);
    MergeSorted(pSet, pList);
    return VALG_STATUS_OK;
}

void CoefIDList_RemoveCurrent(CoefIDList* pList)
{
    // The index must be below the count. Removing at index 1 from {2, 4, 6} leaves {2, 6}, with 6
    // next.
    std::copy(pList->ids + pList->index + 1, pList->ids + pList->count, pList->ids + pList->index);
    --pList->count;
}
