#include "CCoefTransaction.h"

#include "BraskLog.h"

#include <algorithm>

namespace QuorlFX
{
void CCoefTransaction::addCoefficients(const uint32_t* pnIDs, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        addCoefficient(pnIDs[i]);
}

bool CCoefTransaction::dumpCoefficients(uint32_t* pnList, uint32_t* pnCount, uint32_t nMaxCount) const
{
    if (!pnCount)
        return !pnList;
    const auto nCount = static_cast<uint32_t>(m_setIDs.size());
    if (nCount > nMaxCount)
    {
        BRASK_LOG(DEBUG_LOG_ERROR, "BUG: CCoefTransaction::dumpCoefficients(): set size > nMaxCount (%d, max %d)",
                  nCount, nMaxCount);
        return false;
    }
    *pnCount = nCount;
    if (pnList)
        std::copy(m_setIDs.begin(), m_setIDs.end(), pnList);
    return true;
}
} // namespace QuorlFX
