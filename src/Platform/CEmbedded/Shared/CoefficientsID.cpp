/*
 * Packs three fields into one coefficient ID and stores it only if each field fits its width and
 * the whole fits 23 bits; otherwise it logs the first violation and leaves the output alone.
 */
#include "CoefficientsID.h"

namespace
{
constexpr const char* LOG_TAG = "CoefID";
constexpr uint32_t MAX_BITS = 23;

bool Fits(uint64_t value, uint32_t nWidth)
{
    // A width of 0 lets only the value 0 pass.
    return value >> nWidth == 0;
}
} // namespace

VALG_STATUS CoefID_Make(uint32_t submod_id_width, uint32_t submod_idx_width, uint32_t internal_id_width,
                        uint32_t submod_id, uint32_t submod_idx, uint32_t internal_id, CoefID* pID)
{
    // Widths 2, 3 and 4 with fields 1, 2 and 5 give (((1 << 3) + 2) << 4) + 5 = 165. A field that
    // is too wide would carry into its neighbour, so the sum counts only after the field checks.
    const uint64_t id = (((uint64_t{submod_id} << submod_idx_width) + submod_idx) << internal_id_width) + internal_id;
    if (!Fits(submod_id, submod_id_width))
        CE_BUG(LOG_TAG, "%08x:%08x:%08x - submod_id doesn't fit into %d bits", submod_id, submod_idx, internal_id,
               submod_id_width);
    else if (!Fits(submod_idx, submod_idx_width))
        CE_BUG(LOG_TAG, "%08x:%08x:%08x - submod_idx doesn't fit into %d bits", submod_id, submod_idx, internal_id,
               submod_idx_width);
    else if (!Fits(internal_id, internal_id_width))
        CE_BUG(LOG_TAG, "%08x:%08x:%08x - internal_id doesn't fit into %d bits", submod_id, submod_idx, internal_id,
               internal_id_width);
    else if (!Fits(id, MAX_BITS))
        CE_BUG(LOG_TAG, "%08x:%08x:%08x - doesn't fit into max bits", submod_id, submod_idx, internal_id);
    else
    {
        *pID = static_cast<CoefID>(id);
        return VALG_STATUS_OK;
    }
    return VALG_STATUS_ERROR;
}
