/*
 * Writes lines to the system's diagnostic output if their level passes a threshold that is read
 * once and kept. SetUp also copies it to the shared ceiling, so that DebugLog_IsEnabled can turn
 * down later lines with one comparison.
 */
#include "DebugLog.h"

#include "LogSystem.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* LIBRARY_NAME = "KRYN_VA_Full";
constexpr int32_t DEFAULT_THRESHOLD = DEBUG_LOG_TRACE;
constexpr size_t MAX_LINE_LENGTH = 2047;

int32_t SetUp()
{
    const int32_t nThreshold = LogSystem_ReadThreshold().value_or(DEFAULT_THRESHOLD);
    // Relaxed order is enough: a thread that still sees the old ceiling goes on to ask
    // DebugLog_GetThreshold.
    g_nDebugLogCeiling.store(nThreshold, std::memory_order_relaxed);
    return nThreshold;
}
} // namespace

int32_t DebugLog_GetThreshold()
{
    static const int32_t nThreshold = SetUp();
    return nThreshold;
}

const char* DebugLog_BaseName(const char* szPath)
{
    // The result points into the given path, and a path without a backslash comes back whole.
    const char* pSeparator = std::strrchr(szPath, '\\');
    return pSeparator ? pSeparator + 1 : szPath;
}

bool DebugLog_Printf(const char* szFile, int32_t nLine, int32_t nLevel, const char* /*szTag*/, const char* szFormat,
                     ...)
{
    if (!DebugLog_IsEnabled(nLevel))
        return true;

    char szMessage[MAX_LINE_LENGTH + 1];
    va_list arguments;
    va_start(arguments, szFormat);
    std::vsnprintf(szMessage, sizeof szMessage, szFormat, arguments);
    va_end(arguments);

    // The prefix takes its share of the 2047 characters, so a long message loses its end.
    char szLine[MAX_LINE_LENGTH + 1];
    if (std::snprintf(szLine, sizeof szLine, "{%s} %s(%d) [%d]: trace %s\n", LIBRARY_NAME, DebugLog_BaseName(szFile),
                      nLine, nLevel, szMessage) > 0)
        LogSystem_Write(szLine);
    return true;
}
