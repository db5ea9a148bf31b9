/*
 * Sets the log threshold through an environment variable and captures log lines by pointing
 * standard error at a temporary file until the capture ends.
 */
#include "TestSystem.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{
std::FILE* g_pCapture;
off_t g_nTaken;
int g_nRealStderr;
} // namespace

void SetLogThreshold(std::optional<int32_t> nThreshold)
{
    if (nThreshold)
        setenv("VexoAudio_Debug", std::to_string(*nThreshold).c_str(), 1);
    else
        unsetenv("VexoAudio_Debug");
}

LogCapture::LogCapture()
{
    g_pCapture = std::tmpfile();
    g_nTaken = 0;
    g_nRealStderr = dup(STDERR_FILENO);
    dup2(fileno(g_pCapture), STDERR_FILENO);
}

LogCapture::~LogCapture()
{
    dup2(g_nRealStderr, STDERR_FILENO);
    close(g_nRealStderr);
    std::fclose(g_pCapture);
}

std::string LogCapture::Take()
{
    std::string text;
    char buffer[4096];
    // The duplicated descriptor shares its file position with standard error, so reading at an
    // explicit offset leaves the place of the next write alone.
    for (ssize_t nRead; (nRead = pread(fileno(g_pCapture), buffer, sizeof buffer, g_nTaken)) > 0; g_nTaken += nRead)
        text.append(buffer, nRead);
    return text;
}
