// The three proxies ahead of every effect, in the order of the chain.
#pragma once

#include "IBraskHandler.h"

#include <optional>

namespace QuorlFX
{
/// Remembers the last value that the host sent for every parameter, whatever becomes of it further down.
class CPresetProxy : public CBraskProxy
{
public:
    using CBraskProxy::CBraskProxy;

    bool SetParameters(CCoefTransaction& tr, ParameterMap& params) override;
    std::optional<double> GetParameter(int nIndex) const;

private:
    ParameterMap m_mapValues;
};

/// Holds the effect in bypass while it is globally disabled, and restores the last bypass value afterwards.
class CGlobalEnableViaBypassProxy : public CBraskProxy
{
public:
    using CBraskProxy::CBraskProxy;

    bool SetParameters(CCoefTransaction& tr, ParameterMap& params) override;
    bool Command_GlobalEnable(CCoefTransaction& tr, const BraskCommandGlobalEnable& data) override;

private:
    const int m_nBypassIndex = PARAM_BYPASS;
    const double m_dDisabledValue = 1.0;
    double m_dLastValue = 0.0;
    bool m_bEnabled = true;
};

/// Holds the effect in bypass during a smoothing period, and restores the last bypass value afterwards.
class CSmoothingViaBypassProxy : public CBraskProxy
{
public:
    using CBraskProxy::CBraskProxy;

    bool SetParameters(CCoefTransaction& tr, ParameterMap& params) override;
    bool Command_Smoothing(CCoefTransaction& tr, const BraskCommandSmoothing& data) override;

private:
    const bool m_bHandleKind0 = true; ///< kind 3 is always handled
    const int m_nBypassIndex = PARAM_BYPASS;
    const double m_dActiveValue = 1.0;
    double m_dLastValue = 0.0;
    bool m_bActive = false;
};
} // namespace QuorlFX
