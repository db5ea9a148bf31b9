// All that the library asks of the operating system. LogSystemWindows.cpp and LogSystemPosix.cpp supply it.
#pragma once

#include <cstdint>
#include <optional>

/// The threshold that the machine's owner has set, if there is a readable one.
std::optional<int32_t> LogSystem_ReadThreshold();

/// Sends one finished line to the system's diagnostic output.
void LogSystem_Write(const char* szLine);
