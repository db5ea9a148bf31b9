/*
 * Checks which log lines are written and how they are composed, cut and mapped between the two
 * logging layers. The threshold is read once per process, so tests that vary it run in a child
 * process and report through its exit code. The other tests capture the text in this process and
 * compare it.
 */
#include "CE_Log.h"
#include "TestSystem.h"

#include <cstdlib>
#include <gmock/gmock.h>

using testing::AllOf;
using testing::EndsWith;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{
/// Exits with the number of lines written at the levels 0 to 8.
[[noreturn]] void ExitWithLineCount()
{
    LogCapture log;
    for (int32_t nLevel = 0; nLevel <= 8; ++nLevel)
    {
        // The first call reads the threshold, so the change made after it has no effect on the
        // levels that follow.
        DebugLog_Printf("", 0, nLevel, "", "line");
        SetLogThreshold(100); // too late
    }
    const std::string text = log.Take();
    std::_Exit(static_cast<int>(std::count(text.begin(), text.end(), '\n')));
}

VALG_STATUS Answer(int nStatus)
{
    return static_cast<VALG_STATUS>(nStatus);
}

VALG_STATUS CheckAnswer(int nStatus)
{
    // The report quotes this argument as it is spelled, including the spaces inside the brackets,
    // so reformatting the line breaks the last test.
    CE_CHECK_STATUS(Answer( nStatus ));
    // Reached only when the macro lets a status of 0 pass.
    return VALG_STATUS_NOT_HANDLED;
}
} // namespace

TEST(LogDeathTest, ReadsTheThresholdOnce)
{
    // A threshold n lets the levels 0 to n through, which makes n + 1 lines. The 4 lines without a
    // setting thus mean a default of 3.
    const struct
    {
        std::optional<int32_t> nThreshold;
        int nLines;
    } cases[] = {{std::nullopt, 4}, {-1, 0}, {0, 1}, {7, 8}};
    for (const auto& c : cases)
        EXPECT_EXIT((SetLogThreshold(c.nThreshold), ExitWithLineCount()), ExitedWithCode(c.nLines), "");
}

#ifndef _WIN32
TEST(LogDeathTest, AMalformedThresholdGivesTheDefault)
{
    for (const char* szValue : {"", "1x", "99999999999"})
        EXPECT_EXIT((setenv("VexoAudio_Debug", szValue, 1), ExitWithLineCount()), ExitedWithCode(4), "") << szValue;
}
#endif

TEST(Log, ComposesALineWithTheMessageAsPlainText)
{
    LogCapture log;
    // The path keeps its last two parts, with either separator. The %s inside the argument must
    // not be expanded again.
    DebugLog_Printf("C:\\dir\\Generic/Module", 12, 1, "Tag", "%s and %d", "100%s", 7);
    EXPECT_EQ(log.Take(), "{KRYN_VA_Full} Generic/Module(12) [1]: trace 100%s and 7\n");
}

TEST(Log, CutsLongMessages)
{
    LogCapture log;
    const std::string text(3000, '#');
    DebugLog_Printf("", 0, 0, "", "%s", text.c_str());
    // The whole line is cut here, whereas CE_Log cuts only the message, to 1023 characters, and
    // still ends its line.
    EXPECT_EQ(log.Take().size(), 2047u);
    CE_Log(0, "", nullptr, "%s", text.c_str());
    EXPECT_THAT(log.Take(), EndsWith("]: " + text.substr(0, 1023) + "\n\n"));
}

TEST(Log, MapsTheAlgorithmLayersLevels)
{
    LogCapture log;
    CE_Log(5, "", nullptr, "odd");
    EXPECT_THAT(log.Take(), StartsWith("{KRYN_VA_Full} (-1) [1]: trace [QUORL CE][@ "));
    CE_Log(CE_LOG_INFO, "", nullptr, "level 3, which is above this program's threshold of 2");
    EXPECT_EQ(log.Take(), "");
}

TEST(Log, AStatusReportQuotesTheCallAndNamesTheBareFile)
{
    LogCapture log;
    EXPECT_EQ(CheckAnswer(0), VALG_STATUS_NOT_HANDLED);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(CheckAnswer(3), VALG_STATUS_BAD_COEF_ID);
    EXPECT_THAT(log.Take(), AllOf(HasSubstr("[0]: trace"), HasSubstr("Error in CheckAnswer (LogTest.cpp:"),
                                  HasSubstr(") : status 3, expression 'Answer( nStatus )'")));
}
