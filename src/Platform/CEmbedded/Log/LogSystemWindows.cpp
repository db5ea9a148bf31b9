/*
 * Reads the threshold from the machine's registry and sends log lines to the debugger output.
 */
#include "LogSystem.h"

#include <windows.h>

std::optional<int32_t> LogSystem_ReadThreshold()
{
    HKEY hKey = nullptr;
    // KEY_WOW64_64KEY makes 32-bit and 64-bit processes read the same key.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorl Audio\\VexoAudio\\General", 0, KEY_READ | KEY_WOW64_64KEY,
                      &hKey) != ERROR_SUCCESS)
        return std::nullopt;

    int32_t nThreshold = 0;
    // The size limits the read to four bytes; a longer value fails and counts as no threshold.
    DWORD nBytes = sizeof nThreshold;
    const LSTATUS status =
        RegQueryValueExA(hKey, "Debug", nullptr, nullptr, reinterpret_cast<BYTE*>(&nThreshold), &nBytes);
    RegCloseKey(hKey);
    return status == ERROR_SUCCESS ? std::optional(nThreshold) : std::nullopt;
}

void LogSystem_Write(const char* szLine)
{
    OutputDebugStringA(szLine);
}
