// What the tests need from the operating system. They use the library's real log path and change no lasting setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Sets, or removes, the threshold that this process will read on its first log call.
void SetLogThreshold(std::optional<int32_t> nThreshold);

/// Collects the log lines that are written during its life. One at a time, on one thread.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines since the last call.
    std::string Take();
};
