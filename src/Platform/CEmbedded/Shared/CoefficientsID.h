// Coefficient IDs: the names of the groups of words that are recomputed and imaged together.
#pragma once

#include "CE_Log.h"

#include <cstdint>

/// From high bits to low: submodule ID, submodule index, internal ID. The IDs of a nested module fill the internal
/// field of its owner, so one number names one group anywhere in the chain. Always below 2^23.
using CoefID = uint32_t;

/// How a module lays out its coefficient IDs. Every module has one, named ModuleSelf, in its source.
struct ModuleDescriptor
{
    const char* szName;
    uint32_t nCoefIDs;
    // The widths are in bits. A module without submodules needs only the last.
    uint32_t coef_id_submod_id_width = 0;
    uint32_t coef_id_submod_idx_width = 0;
    uint32_t coef_id_internal_id_width;
};

struct CoefIDFields
{
    uint32_t submod_id;
    uint32_t submod_idx;
    CoefID internal_id;
};

/// Composes an ID. A field that does not fit its width is reported and fails.
VALG_STATUS CoefID_Make(uint32_t submod_id_width, uint32_t submod_idx_width, uint32_t internal_id_width,
                        uint32_t submod_id, uint32_t submod_idx, uint32_t internal_id, CoefID* pID);

/// Takes an ID apart at one module's level; the bits of the enclosing levels are ignored.
constexpr CoefIDFields CoefID_Split(const ModuleDescriptor* alg, CoefID id)
{
    const auto takeLowBits = [&id](uint32_t nWidth) {
        const uint32_t field = id & ((1u << nWidth) - 1);
        id >>= nWidth;
        return field;
    };
    const CoefID internal_id = takeLowBits(alg->coef_id_internal_id_width);
    const uint32_t submod_idx = takeLowBits(alg->coef_id_submod_idx_width);
    return {takeLowBits(alg->coef_id_submod_id_width), submod_idx, internal_id};
}

/// The bits that all IDs of one of the module's submodules have in common.
constexpr uint32_t CoefID_SubmoduleMask(const ModuleDescriptor* alg)
{
    return ~0u << alg->coef_id_internal_id_width;
}
