// Collecting the coefficient IDs that a change affects, and keeping them until they are recomputed.
//
// A module adds only its local IDs. Its owner brackets it between a start and an end mark, and the end mark puts the
// submodule's prefix on all that was added in between. Adding and marking do nothing, successfully, on a null set.
#pragma once

#include "CoefficientsID.h"

#include <optional>

inline constexpr int32_t COEF_ID_SET_CAPACITY = 512;
inline constexpr int32_t COEF_ID_SET_MAX_DEPTH = 16;
inline constexpr uint32_t COEF_ID_LIST_CAPACITY = 1000;

/// The IDs of one listing or one parameter change. It may hold duplicates until it is filled out or appended.
struct CoefIDSet
{
    struct Level
    {
        uint32_t start; ///< position of the level's first ID
        CoefID prefix;
        uint32_t mask; ///< the bits that the level's IDs may use
    };

    CoefID ids[COEF_ID_SET_CAPACITY];
    Level levels[COEF_ID_SET_MAX_DEPTH];
    int32_t count;
    int32_t depth;
};

/// The IDs that wait for the update pass, strictly ascending.
struct CoefIDList
{
    uint32_t count;
    uint32_t index; ///< position of the next ID to recompute
    CoefID ids[COEF_ID_LIST_CAPACITY];
};

VALG_STATUS CoefIDSet_Reset(const ModuleDescriptor* alg, CoefIDSet* pSet);
VALG_STATUS CoefIDSet_AddLocalCoefID(const ModuleDescriptor* alg, CoefIDSet* pSet, CoefID coefID);
VALG_STATUS CoefIDSet_MarkSubmoduleStart(const ModuleDescriptor* currentAlg, CoefIDSet* pSet, uint32_t submodID,
                                         uint32_t submodIdx);
VALG_STATUS CoefIDSet_MarkSubmoduleEnd(const ModuleDescriptor* alg, CoefIDSet* pSet);

/// Removes duplicates and hands out the count and, if an array is given, the IDs. An array without a count fails.
VALG_STATUS CoefIDSet_FillCoefIDArray(const ModuleDescriptor* alg, CoefIDSet* pSet, CoefID* pIDs, uint32_t* pCount);

/// Removes duplicates, sorts the set and merges it into the list.
VALG_STATUS CoefIDSet_AppendCoefIDList(const ModuleDescriptor* alg, CoefIDSet* pSet, CoefIDList* pList);

/// The ID at the list's index, if there is one and its masked bits equal the prefix.
inline std::optional<CoefID> CoefIDList_Peek(const CoefIDList* pList, uint32_t mask, CoefID prefix)
{
    if (pList->index >= pList->count || (pList->ids[pList->index] & mask) != prefix)
        return std::nullopt;
    return pList->ids[pList->index];
}

/// Takes the ID at the index out of the list, which leaves the index on its successor.
void CoefIDList_RemoveCurrent(CoefIDList* pList);

/// Keeps a submodule level open for a scope, for callers that do not look at the statuses of the marks.
class SubmoduleLevel
{
public:
    SubmoduleLevel(const ModuleDescriptor* alg, CoefIDSet* pSet, uint32_t submodID) : m_pAlg(alg), m_pSet(pSet)
    {
        CoefIDSet_MarkSubmoduleStart(alg, pSet, submodID, 0);
    }
    ~SubmoduleLevel() { CoefIDSet_MarkSubmoduleEnd(m_pAlg, m_pSet); }

    SubmoduleLevel(const SubmoduleLevel&) = delete;
    SubmoduleLevel& operator=(const SubmoduleLevel&) = delete;

private:
    const ModuleDescriptor* m_pAlg;
    CoefIDSet* m_pSet;
};
