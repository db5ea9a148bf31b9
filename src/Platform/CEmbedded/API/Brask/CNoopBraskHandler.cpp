#include "BraskLog.h"
#include "IBraskHandler.h"

namespace QuorlFX
{
namespace
{
class CNoopBraskHandler : public IBraskHandler
{
public:
    void BraskHandler_Dump() const override
    {
        BRASK_LOG(DEBUG_LOG_TRACE, "IBraskHandler [@ %p]: unassigned handler! (CNoopBraskHandler)", LogPointer(this));
    }
};

constinit CNoopBraskHandler g_noopHandler;
} // namespace

IBraskHandler& GetNoopBraskHandler()
{
    return g_noopHandler;
}
} // namespace QuorlFX
