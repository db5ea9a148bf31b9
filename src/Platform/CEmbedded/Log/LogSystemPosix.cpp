/*
 * Reads the threshold from an environment variable and writes log lines to stderr.
 */
#include "LogSystem.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::optional<int32_t> LogSystem_ReadThreshold()
{
    const char* szText = std::getenv("VexoAudio_Debug");
    if (!szText)
        return std::nullopt;

    const char* pEnd = szText + std::strlen(szText);
    int32_t nThreshold = 0;
    const auto [pParsed, error] = std::from_chars(szText, pEnd, nThreshold);
    // The whole text must be a number that fits: 3 is accepted, while 3x, an empty text or an
    // overflow counts as no threshold.
    return error == std::errc() && pParsed == pEnd ? std::optional(nThreshold) : std::nullopt;
}

void LogSystem_Write(const char* szLine)
{
    std::fputs(szLine, stderr);
}
