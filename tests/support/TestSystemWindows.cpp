/*
 * Gives the process a private registry view for the log threshold and catches debug output in an
 * exception handler. The first SetLogThreshold call installs both, so it must come before a
 * LogCapture can receive anything. The handler appends to g_capture while a capture lives.
 */
#include "TestSystem.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <windows.h>

namespace
{
constexpr const char* SETTINGS_KEY = "SOFTWARE\\Quorl Audio\\VexoAudio\\General";
constexpr const char* SCRATCH_KEY = "Software\\VexoAudio7Tests\\";

std::optional<std::string> g_capture;

HKEY CreateVolatileKey(HKEY hParent, const char* szName)
{
    HKEY hKey = nullptr;
    if (RegCreateKeyExA(hParent, szName, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &hKey, nullptr) !=
        ERROR_SUCCESS)
        std::abort();
    return hKey;
}

/// OutputDebugStringA raises this exception. Lines that nobody captures go to standard error, as on other systems.
LONG WINAPI OnDebugOutput(EXCEPTION_POINTERS* pException)
{
    // Other exceptions pass on to the next handler.
    if (pException->ExceptionRecord->ExceptionCode != DBG_PRINTEXCEPTION_C)
        return EXCEPTION_CONTINUE_SEARCH;
    // The second exception parameter is the address of the text.
    const auto* szLine = reinterpret_cast<const char*>(pException->ExceptionRecord->ExceptionInformation[1]);
    if (g_capture)
        *g_capture += szLine;
    else
    {
        std::fputs(szLine, stderr);
        std::fflush(stderr);
    }
    return EXCEPTION_CONTINUE_EXECUTION;
}

/// Puts a scratch key, which is gone at the next logoff, in the place of this process's HKEY_LOCAL_MACHINE.
HKEY RedirectMachineKey()
{
    AddVectoredExceptionHandler(1, OnDebugOutput);
    // The process ID keeps test processes that run at once apart.
    const std::string name = std::string(SCRATCH_KEY).append(std::to_string(GetCurrentProcessId()));
    const HKEY hScratch = CreateVolatileKey(HKEY_CURRENT_USER, name.c_str());
    if (RegOverridePredefKey(HKEY_LOCAL_MACHINE, hScratch) != ERROR_SUCCESS)
        std::abort();
    return hScratch;
}
} // namespace

void SetLogThreshold(std::optional<int32_t> nThreshold)
{
    // A static, so the redirection and the handler are set up once, however often the threshold
    // changes.
    static const HKEY hScratch = RedirectMachineKey();
    // Deleting first also serves the empty case, which leaves no value behind.
    RegDeleteKeyA(hScratch, SETTINGS_KEY);
    if (!nThreshold)
        return;
    // Must be volatile too, as Windows refuses a lasting key under a volatile parent.
    const HKEY hKey = CreateVolatileKey(hScratch, SETTINGS_KEY);
    RegSetValueExA(hKey, "Debug", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*nThreshold), sizeof *nThreshold);
    RegCloseKey(hKey);
}

LogCapture::LogCapture()
{
    g_capture.emplace();
}

LogCapture::~LogCapture()
{
    g_capture.reset();
}

std::string LogCapture::Take()
{
    // Needs a live capture; leaves an empty string for the next lines.
    return std::exchange(*g_capture, {});
}
