/*
 * Maps the algorithm layer's levels to those of the debug log, formats its messages and passes
 * them to DebugLog_Printf. Failed statuses and assertions go through CE_Log as errors, and a
 * failed assertion then ends the process.
 */
#include "CE_Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr size_t MAX_MESSAGE_LENGTH = 1023;

DebugLogLevel MapLevel(int32_t nLevel)
{
    switch (nLevel)
    {
    case CE_LOG_ERROR: return DEBUG_LOG_ERROR;
    case CE_LOG_INFO: return DEBUG_LOG_TRACE;
    default: return DEBUG_LOG_WARNING;
    }
}
} // namespace

void CE_Log(int32_t nLevel, const char* szTag, const void* pObject, const char* szFormat, ...)
{
    const DebugLogLevel level = MapLevel(nLevel);
    // Testing here spares the formatting of a message that DebugLog_Printf would drop.
    if (!DebugLog_IsEnabled(level))
        return;

    char szMessage[MAX_MESSAGE_LENGTH + 1];
    va_list arguments;
    va_start(arguments, szFormat);
    std::vsnprintf(szMessage, sizeof szMessage, szFormat, arguments);
    va_end(arguments);
    // The message goes in as an argument, so a percent sign in it is not read as a format again.
    DebugLog_Printf("", -1, level, szTag, "[QUORL CE][@ %p]: %s\n", pObject, szMessage);
}

void CE_Abort()
{
    std::abort();
}

void CE_LogFailedStatus(const CE_Site& site, VALG_STATUS status, const char* szCall)
{
    CE_Log(CE_LOG_ERROR, "ALG_STATUS", nullptr, "Error in %s (%s:%d) : status %d, expression '%s'", site.szFunction,
           DebugLog_BaseName(site.szFile), site.nLine, status, szCall);
}

void CE_FailAssertion(const CE_Site& site, const char* szTag, const char* szCondition)
{
    CE_Log(CE_LOG_ERROR, szTag, nullptr, "Assertion '%s' failed in %s (%s:%d): Aborting.", szCondition, site.szFunction,
           DebugLog_BaseName(site.szFile), site.nLine);
    // Reached even when the threshold suppresses the message.
    CE_Abort();
}
