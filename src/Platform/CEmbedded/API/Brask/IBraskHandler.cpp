/*
 * Applies a map of parameters in ascending ID order through the virtual steps of a last link, and
 * starts a proxy on the link where everything fails.
 */
#include "IBraskHandler.h"

#include "BraskLog.h"

namespace QuorlFX
{
bool CSingleParameterBraskHandler::SetParameters(CCoefTransaction& tr, ParameterMap& params)
{
    // A failure skips UpdateCoefficients, though entries before it stay set.
    for (const auto& [nIndex, dValue] : params)
        if (!SetParameterDeferred(tr, nIndex, dValue))
            return false;
    return UpdateCoefficients(tr);
}

CBraskProxy::CBraskProxy(std::string strName) : m_strName(std::move(strName)), m_pNext(&GetNoopBraskHandler()) {}

void CBraskProxy::BraskHandler_Dump() const
{
    BRASK_LOG(DEBUG_LOG_DUMP, "CBraskProxy [@ %p]: %s", LogPointer(this), m_strName.c_str());
    m_pNext->BraskHandler_Dump();
}
} // namespace QuorlFX
