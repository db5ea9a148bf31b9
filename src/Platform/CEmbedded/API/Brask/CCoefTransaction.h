#pragma once

#include <cstdint>
#include <set>

namespace QuorlFX
{
/// What changed during one call of the host: coefficient IDs or payload modules, each once, in ascending order.
class CCoefTransaction
{
public:
    void addCoefficient(uint32_t nID) { m_setIDs.insert(nID); }
    void addCoefficients(const uint32_t* pnIDs, int nCount);

    /// Writes the count and, if a list is given, the IDs. A list without a count fails, as do more than nMaxCount IDs.
    bool dumpCoefficients(uint32_t* pnList, uint32_t* pnCount, uint32_t nMaxCount) const;

private:
    std::set<uint32_t> m_setIDs;
};
} // namespace QuorlFX
