/*
 * Makes the same effect class for either of two names, and logs and refuses any other.
 */
#include "BraskLog.h"
#include "VexoEffect_Brask_ZDW.h"

namespace QuorlFX
{
namespace
{
class VexoEffect_BRASK_ZDW_Factory : public IBraskFactory
{
public:
    std::unique_ptr<IBrask> CreateBrask(const std::string& strName) const override
    {
        if (strName == BRASK_EFFECT_FULL || strName == BRASK_EFFECT_REDUCED)
            return std::make_unique<VexoEffect_BRASK_ZDW>();
        BRASK_LOG(DEBUG_LOG_ERROR, "CEmbeddedBraskFactory: effect '%s' not supported", strName.c_str());
        return nullptr;
    }
};

// Initialised at compile time, so that static initialisers elsewhere can already call
// GetBraskFactory.
constinit const VexoEffect_BRASK_ZDW_Factory g_factory;
} // namespace

const IBraskFactory& GetBraskFactory()
{
    return g_factory;
}
} // namespace QuorlFX
