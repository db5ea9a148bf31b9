// What all modules have in common.
//
// A module is three records (parameters, fixed coefficients, processor states) and a family of functions that carry
// its name. None of them allocates or keeps anything outside the records.
//
//   InitControl               sets the defaults and computes nothing
//   AccessParam_<name>        reads a parameter as it was set, or stores one and adds the IDs that it affects
//   SetParameter              picks the accessor by parameter ID; VALG_STATUS_NOT_HANDLED for an ID it does not know
//   ListAllCoefIDs            adds the IDs whose images a host fetches
//   UpdateInternal            recomputes the words of one ID
//   UpdateAllCoefs            recomputes every ID, listed or not
//   UpdateCoefs               recomputes the pending IDs for as long as (ID & alg_mask) == alg_id
//   ControlFixed_BinaryImage  writes, reads or counts the words of one ID; an unknown ID moves nothing and fails
//   ControlFixed_InitStates   puts start values into states that the caller has cleared
//
// No value is refused: a parameter is stored as it comes and limited where it is used. The ranges beside the fields of
// a parameter record are those limits. The Memory runs of a state record are the processor's working memory.
#pragma once

#include "CoefficientsIDSet.h"
#include "ImageCursor.h"
#include "Numeric.h"
#include "VexoAudio7Params.h"

#include <cstring>
#include <span>
#include <type_traits>

enum ParamOp : int32_t
{
    GET_PARAM = 0,
    SET_PARAM = 1,
};

struct ParamValue
{
    uint32_t id;
    float value;
};

/// The type of an accessor function, so that a header can declare one as `Accessor<FooParams> Foo_AccessParam_Bar;`.
template <class Params>
using Accessor = VALG_STATUS(ParamOp op, Params* pParams, float* pValue, CoefIDSet* pSet);

/// An accessor of a parameter that exists once for each band, channel or group.
template <class Params>
using IndexedAccessor = VALG_STATUS(ParamOp op, Params* pParams, float* pValue, CoefIDSet* pSet, int32_t nIndex);

/// An accessor of a submodule without IDs. It answers whether it stored a value; its owner then adds the IDs.
template <class Params>
using PlainAccessor = bool(ParamOp op, Params* pParams, float* pValue);

/// Copies the value in the direction of op, if op is known, and answers whether the field was set.
inline bool AccessParam(ParamOp op, float& field, float* pValue)
{
    if (op == GET_PARAM)
        *pValue = field;
    else if (op == SET_PARAM)
        field = *pValue;
    return op == SET_PARAM;
}

/// AccessParam for a parameter that is kept twice: as it was set, for reading, and limited, for the designs.
inline bool AccessLimitedParam(ParamOp op, float& raw, float& limited, float lower, float upper, float* pValue)
{
    const bool bSet = AccessParam(op, raw, pValue);
    if (bSet)
        limited = Limit(raw, lower, upper);
    return bSet;
}

/// Makes a call inside a submodule's level. A failing call leaves the level open, so the set cannot be used by mistake.
template <class Call>
VALG_STATUS CallInSubmodule(const ModuleDescriptor* alg, CoefIDSet* pSet, uint32_t submodID, uint32_t submodIdx,
                            const Call& call)
{
    CoefIDSet_MarkSubmoduleStart(alg, pSet, submodID, submodIdx);
    CE_RETURN_IF_FAILED(call());
    CoefIDSet_MarkSubmoduleEnd(alg, pSet);
    return VALG_STATUS_OK;
}

/// Reads a parameter through its accessor. Reading leaves the record alone, although accessors take it as mutable.
template <class Params>
float ReadParam(Accessor<Params>* accessor, const Params* pParams)
{
    float value = 0.0f;
    accessor(GET_PARAM, const_cast<Params*>(pParams), &value, nullptr);
    return value;
}

/// The position of a parameter ID in a run of consecutive IDs, if it lies in the run.
constexpr std::optional<int32_t> IndexInRun(uint32_t id, uint32_t firstID, uint32_t nCount)
{
    return id - firstID < nCount ? std::optional(static_cast<int32_t>(id - firstID)) : std::nullopt;
}

/// A further ID under which a dispatcher knows a parameter.
struct ParamAlias
{
    uint32_t alias;
    uint32_t id;
};

constexpr uint32_t ResolveAlias(std::span<const ParamAlias> aliases, uint32_t id)
{
    for (const ParamAlias& entry : aliases)
        if (entry.alias == id)
            return entry.id;
    return id;
}

/// Reports a channel other than 0 and 1 as an inconsistency of the calling function, and answers false for it.
#define CE_CHANNEL_IS_SUPPORTED(tag, nChannel)                                                                         \
    ((nChannel) == 0 || (nChannel) == 1 || (CE_BUG(tag, "Unsupported channel ID %d", nChannel), false))

// A channel-mode parameter is cut to a VexoChannelMode; an unknown mode acts on both lanes.
constexpr bool ActsOnLaneA(float channelMode)
{
    return Truncate(channelMode) != CHANNEL_MODE_RIGHT;
}

constexpr bool ActsOnLaneB(float channelMode)
{
    return Truncate(channelMode) != CHANNEL_MODE_LEFT;
}

/// The size of a record in 32-bit words.
template <class Record>
inline constexpr size_t WORD_COUNT = sizeof(Record) / sizeof(uint32_t);

/// Sets every bit of a record to zero, whatever its fields' defaults are.
template <class Record>
void ClearRecord(Record* pRecord)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memset(static_cast<void*>(pRecord), 0, sizeof(Record));
}

// Words that most modules carry.

inline constexpr double FADE_TIME_MS = 7.0;
inline constexpr double SLOW_FADE_TIME_MS = 21.0;
inline constexpr float DEFAULT_SMOOTHING_TC_MS = 7.0f;
inline constexpr float MAX_SMOOTHING_TC_MS = 99.0f;

/// The dynamics modules keep their gains with four bits of headroom: divided by 16.
inline constexpr uint32_t HEADROOM_BITS = 4;
inline constexpr float HEADROOM_FACTOR = 1 << HEADROOM_BITS;
inline constexpr Fractional UNITY_WITH_HEADROOM = FRACTIONAL_MAX >> HEADROOM_BITS;

constexpr uint32_t HeadroomBitsFor(uint32_t nArithmetics)
{
    return IsFixedPoint(nArithmetics) ? HEADROOM_BITS : 0;
}

inline Fractional OnePoleWord(double timeMs, double sampleRate)
{
    return FractionalFromDouble(OnePoleCoef(timeMs, sampleRate));
}

/// The same by way of a float, as the noise gate and the volume module have it.
inline Fractional OnePoleWordSingle(double timeMs, double sampleRate)
{
    return FractionalFromDouble(OnePoleCoefSingle(timeMs, sampleRate));
}

/// The coefficient with which the processor fades a module in and out.
inline Fractional FadeWord(double sampleRate)
{
    return OnePoleWord(FADE_TIME_MS, sampleRate);
}

/// The one-pole time for a coefficient-smoothing time constant: a sixteenth of it, after limiting.
constexpr float SmoothingTimeMs(float tcMs)
{
    return Limit(tcMs, 0.0f, MAX_SMOOTHING_TC_MS) * 0.0625f;
}

inline Fractional SmoothingWord(float tcMs, double sampleRate)
{
    return OnePoleWord(SmoothingTimeMs(tcMs), sampleRate);
}

/// The gain that a fade moves toward.
inline Fractional ActiveTargetWord(bool bActive)
{
    return FractionalSelect(0, FRACTIONAL_MAX, bActive);
}

// Listing and updating.

/// Adds the local IDs first to last, stopping at the first failure.
inline VALG_STATUS AddCoefIDRun(const ModuleDescriptor* alg, CoefIDSet* pSet, CoefID first, CoefID last)
{
    for (CoefID id = first; id <= last; ++id)
        CE_RETURN_IF_FAILED(CoefIDSet_AddLocalCoefID(alg, pSet, id));
    return VALG_STATUS_OK;
}

/// AddCoefIDRun for the listings that also report a failure under their own name.
inline VALG_STATUS AddCoefIDRun(const CE_Site& site, const ModuleDescriptor* alg, CoefIDSet* pSet, CoefID first,
                                CoefID last)
{
    return CE_ReportStatus(site, AddCoefIDRun(alg, pSet, first, last),
                           "CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, cID)");
}

/// Brackets a step between marks of ModuleSelf on coefIDSet and returns from the current function at the first
/// failure. The marks are reported here; the step reports itself.
#define CE_CHECK_IN_SUBMODULE(submodID, submodIdx, step)                                                               \
    do                                                                                                                 \
    {                                                                                                                  \
        CE_CHECK_STATUS(CoefIDSet_MarkSubmoduleStart(&ModuleSelf, coefIDSet, submodID, submodIdx));                    \
        CE_RETURN_IF_FAILED(step);                                                                                     \
        CE_CHECK_STATUS(CoefIDSet_MarkSubmoduleEnd(&ModuleSelf, coefIDSet));                                           \
    } while (false)

/// All that is left of an update under an arithmetics format without words: an unknown ID still fails.
constexpr VALG_STATUS CheckCoefIDBelow(uint32_t nCoefIDs, CoefID coefID)
{
    return coefID < nCoefIDs ? VALG_STATUS_OK : VALG_STATUS_ERROR;
}

constexpr VALG_STATUS CheckOwnCoefID(const ModuleDescriptor* alg, CoefID coefID)
{
    return CheckCoefIDBelow(alg->nCoefIDs, coefID);
}

template <class Params, class Coefs>
using UpdateOneID = VALG_STATUS(const Params* pParams, Coefs* pCoefs, CoefID coefID);

/// Updates the IDs from 0 upward, stopping at the first failure.
template <class Params, class Coefs>
VALG_STATUS UpdateEveryCoefID(UpdateOneID<Params, Coefs>* update, const Params* pParams, Coefs* pCoefs,
                              uint32_t nCoefIDs)
{
    for (CoefID id = 0; id < nCoefIDs; ++id)
        CE_RETURN_IF_FAILED(update(pParams, pCoefs, id));
    return VALG_STATUS_OK;
}

/// What a walk over the pending list does with an ID whose update fails, before it ends with that failure.
enum class OnFailure
{
    StayAtID,
    PassID,
    RemoveID,
};

/// Updates the pending IDs that belong to one module and leaves the list's index on the first that does not.
template <class Params, class Coefs>
VALG_STATUS UpdatePendingRun(UpdateOneID<Params, Coefs>* update, const Params* pParams, Coefs* pCoefs,
                             uint32_t alg_mask, CoefID alg_id, CoefIDList* pCoefIDList, OnFailure onFailure)
{
    while (const auto id = CoefIDList_Peek(pCoefIDList, alg_mask, alg_id))
    {
        const VALG_STATUS status = update(pParams, pCoefs, *id - alg_id);
        if (status == VALG_STATUS_OK || onFailure == OnFailure::PassID)
            ++pCoefIDList->index;
        else if (onFailure == OnFailure::RemoveID)
            CoefIDList_RemoveCurrent(pCoefIDList);
        CE_RETURN_IF_FAILED(status);
    }
    return VALG_STATUS_OK;
}
