// The log call of the effect objects.
#pragma once

#include "DebugLog.h"

#define BRASK_LOG(level, ...) DEBUG_LOG(level, "EmbeddedBrask", __VA_ARGS__)

/// A host's text as %s may take it.
inline const char* LogText(const char* szText)
{
    return szText ? szText : "(null)";
}
