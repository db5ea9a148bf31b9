#include "BaseHandlers.h"

#include "BraskLog.h"

namespace QuorlFX
{
bool CPresetProxy::SetParameters(CCoefTransaction& tr, ParameterMap& params)
{
    for (const auto& [nIndex, dValue] : params)
        m_mapValues[nIndex] = dValue;
    return CBraskProxy::SetParameters(tr, params);
}

std::optional<double> CPresetProxy::GetParameter(int nIndex) const
{
    const auto entry = m_mapValues.find(nIndex);
    return entry != m_mapValues.end() ? std::optional(entry->second) : std::nullopt;
}

bool CGlobalEnableViaBypassProxy::SetParameters(CCoefTransaction& tr, ParameterMap& params)
{
    if (const auto bypass = params.find(m_nBypassIndex); bypass != params.end())
    {
        m_dLastValue = bypass->second;
        BRASK_LOG(DEBUG_LOG_TRACE, "CGlobalEnableViaBypassProxy::SetParameters(): received bypass parameter: %d -> %f",
                  m_nBypassIndex, bypass->second);
        if (!m_bEnabled)
        {
            bypass->second = m_dDisabledValue;
            BRASK_LOG(DEBUG_LOG_TRACE,
                      "CGlobalEnableViaBypassProxy::SetParameters(): forcing bypass parameter: %d -> %f (effect is "
                      "global-disabled)",
                      m_nBypassIndex, bypass->second);
        }
    }
    return CBraskProxy::SetParameters(tr, params);
}

bool CGlobalEnableViaBypassProxy::Command_GlobalEnable(CCoefTransaction& tr, const BraskCommandGlobalEnable& data)
{
    const bool bEnable = data.m_bEnable != 0;
    BRASK_LOG(DEBUG_LOG_TRACE, "CGlobalEnableViaBypassProxy::Command_GlobalEnable(): effect global-%s",
              bEnable ? "enabled" : "disabled");
    if (bEnable == m_bEnabled)
        return true;

    const double dValue = bEnable ? m_dLastValue : m_dDisabledValue;
    ParameterMap params = {{m_nBypassIndex, dValue}};
    BRASK_LOG(DEBUG_LOG_TRACE,
              "CGlobalEnableViaBypassProxy::Command_GlobalEnable(): updating bypass parameter: %d -> %f",
              m_nBypassIndex, dValue);
    m_bEnabled = bEnable;
    return CBraskProxy::SetParameters(tr, params);
}

bool CSmoothingViaBypassProxy::SetParameters(CCoefTransaction& tr, ParameterMap& params)
{
    if (const auto bypass = params.find(m_nBypassIndex); bypass != params.end())
    {
        m_dLastValue = bypass->second;
        BRASK_LOG(DEBUG_LOG_TRACE, "CSmoothingViaBypassProxy::SetParameters(): received bypass parameter: %d -> %f",
                  m_nBypassIndex, bypass->second);
        if (m_bActive)
        {
            bypass->second = m_dActiveValue;
            BRASK_LOG(
                DEBUG_LOG_TRACE,
                "CSmoothingViaBypassProxy::SetParameters(): forcing bypass parameter: %d -> %f (smoothing is active)",
                m_nBypassIndex, bypass->second);
        }
    }
    return CBraskProxy::SetParameters(tr, params);
}

bool CSmoothingViaBypassProxy::Command_Smoothing(CCoefTransaction& tr, const BraskCommandSmoothing& data)
{
    const bool bHandled = data.m_nKind == 3 || (data.m_nKind == 0 && m_bHandleKind0);
    if (!bHandled)
    {
        BRASK_LOG(DEBUG_LOG_TRACE, "CSmoothingViaBypassProxy::Command_Smoothing(): forwarding to next handler "
                                   "(different kind of smoothing requested)");
        return CBraskProxy::Command_Smoothing(tr, data);
    }

    const bool bStarted = data.m_bStarted != 0;
    BRASK_LOG(DEBUG_LOG_TRACE, "CSmoothingViaBypassProxy::Command_Smoothing(): smoothing %s",
              bStarted ? "started" : "ended");
    if (bStarted == m_bActive)
        return true;

    const double dValue = bStarted ? m_dActiveValue : m_dLastValue;
    ParameterMap params = {{m_nBypassIndex, dValue}};
    BRASK_LOG(DEBUG_LOG_TRACE, "CSmoothingViaBypassProxy::Command_Smoothing(): updating bypass parameter: %d -> %f",
              m_nBypassIndex, dValue);
    m_bActive = bStarted;
    return CBraskProxy::SetParameters(tr, params);
}
} // namespace QuorlFX
