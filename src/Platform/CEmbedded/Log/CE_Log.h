// The algorithm layer's statuses, its log call and its three forms of report.
#pragma once

#include "DebugLog.h"

enum VALG_STATUS : int32_t
{
    VALG_STATUS_OK = 0,
    VALG_STATUS_ERROR = 1,
    VALG_STATUS_NOT_HANDLED = 2, ///< a parameter or meter ID that nobody claims
    VALG_STATUS_BAD_COEF_ID = 3, ///< an image that does not exist; most modules answer VALG_STATUS_ERROR instead
};

enum CE_LogLevel : int32_t
{
    CE_LOG_ERROR = 0,
    CE_LOG_WARNING = 1,
    CE_LOG_INFO = 2, ///< written as DEBUG_LOG_TRACE
};

/// Logs a message of at most 1023 characters about an object, which may be null. An unknown level is a warning.
[[gnu::format(printf, 4, 5)]] void CE_Log(int32_t nLevel, const char* szTag, const void* pObject, const char* szFormat,
                                          ...);

/// Ends the process. Only a failed assertion calls it.
[[noreturn]] void CE_Abort();

/// The place that a report names. A body shared by several functions takes its caller's site and reports there.
struct CE_Site
{
    const char* szFunction;
    const char* szFile;
    int32_t nLine;
};

#define CE_HERE (CE_Site{__func__, DEBUG_LOG_FILE, __LINE__})

[[gnu::cold]] void CE_LogFailedStatus(const CE_Site& site, VALG_STATUS status, const char* szCall);
[[noreturn]] void CE_FailAssertion(const CE_Site& site, const char* szTag, const char* szCondition);

/// Writes the status report unless the status is VALG_STATUS_OK, and hands the status on.
inline VALG_STATUS CE_ReportStatus(const CE_Site& site, VALG_STATUS status, const char* szCall)
{
    if (status != VALG_STATUS_OK)
        CE_LogFailedStatus(site, status, szCall);
    return status;
}

// Status reports quote the failing call, and the quotations are part of the log's format: that is why some checked
// calls keep odd blanks or names. The _AS forms take the quotation separately, where the code reads better without it.

/// Makes the call, reports a failure and yields the status.
#define CE_REPORT_STATUS(call) CE_ReportStatus(CE_HERE, call, #call)
#define CE_REPORT_STATUS_AS(call, text) CE_ReportStatus(CE_HERE, call, text)

/// Returns from the current function if a call that has already reported its failure fails.
#define CE_RETURN_IF_FAILED(call)                                                                                      \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const VALG_STATUS checkedStatus = (call); checkedStatus != VALG_STATUS_OK)                                 \
            return checkedStatus;                                                                                      \
    } while (false)

/// Makes the call; on failure reports it and returns its status from the current function.
#define CE_CHECK_STATUS(call) CE_RETURN_IF_FAILED(CE_ReportStatus(CE_HERE, call, #call))
#define CE_CHECK_STATUS_AS(call, text) CE_RETURN_IF_FAILED(CE_ReportStatus(CE_HERE, call, text))
#define CE_CHECK_STATUS_AT(site, call) CE_RETURN_IF_FAILED(CE_ReportStatus(site, call, #call))

/// A checked call that a shared body makes later, on behalf of the function that wrote it.
template <class Call>
struct CE_DeferredCall
{
    CE_DeferredCall(const CE_Site& where, const char* szText, Call function)
        : site(where), szCall(szText), call(function)
    {
    }

    VALG_STATUS operator()(auto... arguments) const { return CE_ReportStatus(site, call(arguments...), szCall); }

    CE_Site site;
    const char* szCall;
    Call call;
};

/// Wraps a call in a CE_DeferredCall. Any further arguments declare the parameters that the shared body supplies.
#define CE_DEFERRED(call, ...) CE_DeferredCall(CE_HERE, #call, [&](__VA_ARGS__) { return call; })
#define CE_DEFERRED_AS(call, text) CE_DeferredCall(CE_HERE, text, [&] { return call; })

/// Reports an inconsistency; the format must be a literal.
#define CE_BUG(tag, format, ...)                                                                                       \
    CE_Log(CE_LOG_ERROR, tag, nullptr, "BUG catched in %s (%s:%d) : " format, __func__,                                \
           DebugLog_BaseName(DEBUG_LOG_FILE), __LINE__ __VA_OPT__(, ) __VA_ARGS__)

/// Reports a violated precondition and ends the process, in every build.
#define CE_ASSERT(tag, condition) CE_ASSERT_AS(tag, condition, #condition)
#define CE_ASSERT_AS(tag, condition, text) ((condition) ? static_cast<void>(0) : CE_FailAssertion(CE_HERE, tag, text))
