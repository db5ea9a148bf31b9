// The one log operation of the library.
#pragma once

#include <atomic>
#include <cstdint>

/// A line is written when its level is at or below the threshold.
enum DebugLogLevel : int32_t
{
    DEBUG_LOG_ERROR = 0,
    DEBUG_LOG_WARNING = 1,
    DEBUG_LOG_DUMP = 2,
    DEBUG_LOG_TRACE = 3,
    DEBUG_LOG_LEAVE = 4,
    DEBUG_LOG_PROCESS = 7,
};

/// The name of the current source file without its folders.
#ifdef __FILE_NAME__
#define DEBUG_LOG_FILE __FILE_NAME__
#else
#define DEBUG_LOG_FILE __FILE__
#endif

/// No level above this is written. It starts above every level and drops to the threshold on the first log call.
inline std::atomic<int32_t> g_nDebugLogCeiling = INT32_MAX;

/// The threshold. The first call reads it from the system, once, also when several threads race.
int32_t DebugLog_GetThreshold();

/// Once the log is set up, a level above the threshold costs one comparison.
inline bool DebugLog_IsEnabled(int32_t nLevel)
{
    return nLevel <= g_nDebugLogCeiling.load(std::memory_order_relaxed) && nLevel <= DebugLog_GetThreshold();
}

/// A pointer as %p wants it.
inline const void* LogPointer(const void* pointer)
{
    return pointer;
}

/// The part of a path after its last backslash.
const char* DebugLog_BaseName(const char* szPath);

/// Writes one line of at most 2047 characters. The tag is not printed. Always answers true.
[[gnu::format(printf, 5, 6)]] bool DebugLog_Printf(const char* szFile, int32_t nLine, int32_t nLevel, const char* szTag,
                                                   const char* szFormat, ...);

/// DebugLog_Printf from the current source line; the arguments are evaluated only for a line that is written.
#define DEBUG_LOG(level, tag, ...)                                                                                     \
    static_cast<void>(DebugLog_IsEnabled(level) && DebugLog_Printf(DEBUG_LOG_FILE, __LINE__, level, tag, __VA_ARGS__))
