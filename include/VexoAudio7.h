/* The VexoAudio7 coefficient library, KRYN_VA_Full: its whole interface, for 64-bit hosts in C99 or C++.
 *
 * A host creates an effect, changes its parameters by ID and learns which payload modules changed. It fetches those
 * and forwards them, unchanged, to the signal processor. The library processes no audio.
 *
 * Failure: a function that fails answers 0 or null. The reason, as a rule, is in the log: the debugger output on
 * Windows, standard error elsewhere. No exception leaves a function.
 *
 * Threads: the library starts none. Calls on one effect must not overlap, nor must calls that use one meters store,
 * BRASK_COMMAND_METERS_UPDATE included. Separate effects with separate stores are independent.
 *
 * Ownership: the host owns every handle and every buffer that it passes. The library keeps none of the buffers beyond
 * the call, except for a meters store's external memory. */
#ifndef VEXOAUDIO7_H
#define VEXOAUDIO7_H

#include "VexoAudio7Params.h"

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__) && !defined(_WIN32)
#define VEXO_API __attribute__((visibility("default")))
#else
#define VEXO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Nonzero for success. */
typedef int32_t BraskBool;

typedef struct BraskEffect* BraskHandle;
typedef struct AlgMetersStore* AlgMetersHandle;

/* The two names create the same effect. */
#define BRASK_EFFECT_FULL "VexoAudio8Full"
#define BRASK_EFFECT_REDUCED "VexoAudio8Reduced"

/* What BRASK_Coeficients_GetMaxSizes answers: the number of payload modules, and a size in bytes that holds any. */
#define BRASK_PAYLOAD_MODULE_COUNT 7
#define BRASK_PAYLOAD_MODULE_MAX_SIZE 2040

/* An audio format. The effect takes two interleaved channels at 44100 or 48000 Hz, the same for input and output. */
typedef struct BraskFormat
{
    uint32_t m_nReserved;      /* not read */
    uint32_t m_nType;          /* must be nonzero */
    uint32_t m_nChannels;      /* must be 2 */
    uint32_t m_nSampleRate;    /* Hz */
    uint32_t m_nBitsPerSample; /* only kept */
    uint32_t m_nSampleSize;    /* bytes */
    uint32_t m_nIncrement;     /* bytes from frame to frame; must be m_nSampleSize * m_nChannels */
} BraskFormat;

/* A block of interleaved samples. */
typedef struct BraskChannelInfo
{
    uint64_t m_nReserved; /* not read */
    void* m_pData;
    uint32_t m_nFrames;
} BraskChannelInfo;

enum BraskInitType
{
    BraskInit_Full = 0,    /* the only type that initialises the effect */
    BraskInit_Streams = 1, /* fails */
    BraskInit_Formats = 2, /* fails */
    BraskInit_Type3 = 3    /* succeeds and initialises nothing: a new effect still refuses work afterwards */
};

enum BraskInfoID
{
    BraskInfo_EffectSize = 0
};

/* Buffer IDs beside the payload modules 0 to 6. Both leave *pnReturnSize unwritten. */
enum ZdwBufferID
{
    ZdwBufferID_Revision = 0x10000000, /* the revision text with its terminating zero, 109 bytes */
    ZdwBufferID_Empty = 0x20000000     /* succeeds with no data */
};

/* A command's pData points to the record named here. Commands 2 to 7 have no handler and fail, as do 13 and above. */
enum BraskCommandID
{
    BRASK_COMMAND_GLOBAL_ENABLE = 0,  /* BraskCommandGlobalEnable */
    BRASK_COMMAND_SMOOTHING = 1,      /* BraskCommandSmoothing */
    BRASK_COMMAND_METERS_SIZE = 8,    /* BraskCommandMetersSize */
    BRASK_COMMAND_METERS_IMAGE = 9,   /* BraskCommandMetersImage */
    BRASK_COMMAND_METERS_UPDATE = 10, /* no record: merges the chain's meters into the store, then resets them */
    BRASK_COMMAND_FW_INFO = 11,       /* BraskCommandFWInfo; logs the text and always fails */
    BRASK_COMMAND_REVISION = 12       /* BraskCommandRevision */
};

/* While the effect is disabled it is bypassed; enabling it restores the host's last PARAM_BYPASS, or 0 if there was
 * none. An effect starts enabled, and a command that repeats the current state changes nothing. */
typedef struct BraskCommandGlobalEnable
{
    uint32_t m_nType; /* not read, here and in the records below */
    uint32_t m_bEnable;
} BraskCommandGlobalEnable;

/* Likewise bypasses the effect for the length of a smoothing period. */
typedef struct BraskCommandSmoothing
{
    uint32_t m_nType;
    uint32_t m_nKind; /* 0 or 3; any other fails */
    uint32_t m_bStarted;
} BraskCommandSmoothing;

typedef struct BraskCommandMetersSize
{
    uint32_t m_nType;
    uint32_t* m_pnMaxBufferSize; /* receives the size of a meters image in bytes */
} BraskCommandMetersSize;

/* Merges a meters image from the signal processor into the chain's meters. */
typedef struct BraskCommandMetersImage
{
    uint32_t m_nType;
    const void* m_pBuffer; /* at any alignment */
    uint32_t m_nSize;      /* bytes; must be exactly the size of a meters image */
} BraskCommandMetersImage;

typedef struct BraskCommandFWInfo
{
    uint32_t m_nType;
    uint32_t m_nReserved[3];
    const char* m_szText; /* may be null, and needs no terminating zero */
    uint32_t m_nLength;
} BraskCommandFWInfo;

typedef struct BraskCommandRevision
{
    uint32_t m_nType;
    const char* m_szText; /* receives a text that lives as long as the library is loaded */
    uint32_t m_nSize;     /* receives its size, with the terminating zero */
} BraskCommandRevision;

/* Room for any command's record. A host may also pass just the one record. */
typedef union BraskCommandData
{
    uint32_t m_nType; /* selects a variant of commands 2 and 6 */
    BraskCommandGlobalEnable GlobalEnable;
    BraskCommandSmoothing Smoothing;
    BraskCommandMetersSize MetersSize;
    BraskCommandMetersImage MetersImage;
    BraskCommandFWInfo FWInfo;
    BraskCommandRevision Revision;
} BraskCommandData;

#define VEXO_ASSERT_OFFSET(record, field, offset)                                                                      \
    typedef char record##_##field##_offset[offsetof(record, field) == (offset) ? 1 : -1]
typedef char BraskFormat_size[sizeof(BraskFormat) == 28 ? 1 : -1];
VEXO_ASSERT_OFFSET(BraskFormat, m_nType, 4);
VEXO_ASSERT_OFFSET(BraskFormat, m_nChannels, 8);
VEXO_ASSERT_OFFSET(BraskFormat, m_nSampleRate, 12);
VEXO_ASSERT_OFFSET(BraskFormat, m_nBitsPerSample, 16);
VEXO_ASSERT_OFFSET(BraskFormat, m_nSampleSize, 20);
VEXO_ASSERT_OFFSET(BraskFormat, m_nIncrement, 24);
VEXO_ASSERT_OFFSET(BraskChannelInfo, m_pData, 8);
VEXO_ASSERT_OFFSET(BraskChannelInfo, m_nFrames, 16);
VEXO_ASSERT_OFFSET(BraskCommandGlobalEnable, m_bEnable, 4);
VEXO_ASSERT_OFFSET(BraskCommandSmoothing, m_nKind, 4);
VEXO_ASSERT_OFFSET(BraskCommandSmoothing, m_bStarted, 8);
VEXO_ASSERT_OFFSET(BraskCommandMetersSize, m_pnMaxBufferSize, 8);
VEXO_ASSERT_OFFSET(BraskCommandMetersImage, m_pBuffer, 8);
VEXO_ASSERT_OFFSET(BraskCommandMetersImage, m_nSize, 16);
VEXO_ASSERT_OFFSET(BraskCommandFWInfo, m_szText, 16);
VEXO_ASSERT_OFFSET(BraskCommandFWInfo, m_nLength, 24);
VEXO_ASSERT_OFFSET(BraskCommandRevision, m_szText, 8);
VEXO_ASSERT_OFFSET(BraskCommandRevision, m_nSize, 16);
#undef VEXO_ASSERT_OFFSET

/* ---- Effects. The number in brackets is the export's ordinal in the DLL. ---- */

/* [1] Creates an effect if *phWfx is null, and initialises it. If that fails, no effect remains and *phWfx stays null.
 *
 * On a live handle it initialises the same effect again, and szEffect may be null. If that fails, the handle stays
 * valid, but the effect refuses work until an initialisation succeeds. Global enable and a running smoothing period
 * outlast an initialisation.
 *
 * Afterwards every parameter has its default and the chain is bypassed. The payload holds the default images for
 * 48000 Hz, at 44100 Hz too: an image gets the stream's rate only when a parameter recomputes it.
 *
 * hAlgMeters may be null; otherwise it must outlive the effect's use of it. The last five arguments are only kept for
 * BRASK_Dump; paSideChain is null or has nSideChains entries. */
VEXO_API BraskBool BRASK_Initialize(BraskHandle* phWfx, uint32_t nInitType, const char* szEffect,
                                    const BraskFormat* pFormatIn, const BraskFormat* pFormatOut,
                                    AlgMetersHandle hAlgMeters, uint32_t nMaxFrameSize, uint32_t nDataID,
                                    void* pDataMemory, const BraskFormat* paSideChain, uint32_t nSideChains);

/* [2] Destroys the effect, but not its meters store. The handle is invalid afterwards. */
VEXO_API BraskBool BRASK_Uninitialize(BraskHandle hWfx);

/* [3] Writes the effect's formats and handlers to the log, at level 2. nId is only logged. */
VEXO_API BraskBool BRASK_Dump(BraskHandle hWfx, uint32_t nId);

/* [4] BRASK_Coeficients_SetCommand without the list of changed modules. */
VEXO_API BraskBool BRASK_SetCommand(BraskHandle hWfx, uint32_t nID, void* pData, uint32_t nSize);

/* [5] Copies the input's frames to the output's buffer, which must have room for them and may overlap the input, and
 * always answers 0. A frame is 8 bytes, or the smaller nonzero m_nIncrement of the two formats if that is less. With a
 * null data pointer nothing is copied. The output's m_nFrames is neither read nor written. */
VEXO_API BraskBool BRASK_Process(BraskHandle hWfx, const BraskChannelInfo* paChannelInfo_Input,
                                 BraskChannelInfo* paChannelInfo_Output);

/* [6] Gives the most entries that a list of modules can have, and the most bytes of a module. Either may be null. */
VEXO_API BraskBool BRASK_Coeficients_GetMaxSizes(BraskHandle hWfx, uint32_t* pnMaxCount, uint32_t* pnMaxSize);

/* [7] Copies payload module nID and gives its size in bytes, or serves a ZdwBufferID. All three outputs must be given,
 * with a nonzero nAllocSize. What does not fit nAllocSize bytes fails, and nothing is written. */
VEXO_API BraskBool BRASK_Coeficients_GetBuffer(BraskHandle hWfx, uint32_t nID, void* pfBuffer, uint32_t nAllocSize,
                                               uint32_t* pnReturnSize);

/* [8] Sets a VexoParameterID to a value, which is rounded to a float and limited where the chain uses it. An ID that
 * the chain does not have succeeds and changes nothing.
 *
 * The list receives the modules to fetch again, in ascending order, and needs room for BRASK_PAYLOAD_MODULE_COUNT. The
 * count may be asked for alone, or neither; a list without a count fails, although the change has been made.
 *
 * After a failure the outputs are unwritten and any module may have changed, so fetch them all. The only value that
 * is refused is an invalid MULTIBAND_CHANNEL_MODE; docs/parameters.md says what follows from one. */
VEXO_API BraskBool BRASK_Coeficients_SetParameter(BraskHandle hWfx, uint32_t nParameterIndex, double dValue,
                                                  uint32_t* pnCoefsIDList, uint32_t* pnCoefsReturnCount);

/* [9] Sets nCount parameters, in ascending order of ID and each to its last value in the array, and stops at the first
 * that fails. An empty array succeeds and leaves both outputs unwritten; otherwise neither array may be null. */
VEXO_API BraskBool BRASK_Coeficients_SetParametersArray(BraskHandle hWfx, const int* pnIndices, const double* pdValues,
                                                        uint32_t nCount, uint32_t* pnCoefsIDList,
                                                        uint32_t* pnCoefsReturnCount);

/* [10] Lists all payload modules, 0 to 6. The list may be null, the count may not. */
VEXO_API BraskBool BRASK_Coeficients_GetAllIDs(BraskHandle hWfx, uint32_t* pnIDList, uint32_t* pnReturnCount);

/* [11] Runs a BraskCommandID, with the outputs of BRASK_Coeficients_SetParameter. nSize is not read: pData must point
 * to the whole of the command's record. */
VEXO_API BraskBool BRASK_Coeficients_SetCommand(BraskHandle hWfx, uint32_t nID, void* pData, uint32_t nSize,
                                                uint32_t* pnCoefsIDList, uint32_t* pnCoefsReturnCount);

/* [12] BraskInfo_EffectSize gives the size in bytes of the chain's memory block, and needs a buffer of 4 bytes or
 * more. szEffect is only logged. */
VEXO_API BraskBool BRASK_GetInfo(const char* szEffect, uint32_t eInfoID, uint32_t* pInfoBuffer, uint32_t nBufferSize);

/* [13] Reads none of its further arguments and always answers 0. */
VEXO_API BraskBool BRASK_GetFXInfo(BraskHandle hWfx, void* pArg1, void* pArg2, void* pArg3, uint32_t nArg4);

/* ---- Meters stores: tables of floats, indexed by VexoMeterID. Every meter has a value and a reset value. ----
 *
 * An effect only raises a maximum meter and lowers a minimum meter, so give each a baseline with
 * ALGMETERS_Float_GetAndSet and read it with ALGMETERS_Float_GetAndReset. */

/* [14] Creates a store of 1790 meters, all 0. With external memory, which must be aligned for floats and outlive the
 * store, the values lie there, uncleared, and there are as many as fit: at least METER_COUNT must. Named shared memory
 * is not offered, so szSharedMemString must be null. */
VEXO_API AlgMetersHandle ALGMETERS_Initialize(const char* szSharedMemString, void* pExternalMemory,
                                              int nExternalMemorySize);

/* [15] Gives the size in bytes of the values of a store without external memory. */
VEXO_API BraskBool ALGMETERS_GetSize(uint32_t* pnSize);

/* [16] Destroys the store. Release the effects that use it first. */
VEXO_API BraskBool ALGMETERS_Uninitialize(AlgMetersHandle hAlgMeters);

/* [17] Gives the array of values, which lives as long as the store. */
VEXO_API BraskBool ALGMETERS_Float_GetBuffer(AlgMetersHandle hAlgMeters, float** ppfValues);

/* [18] Gives the value, then makes fNewValue both the value and the reset value. */
VEXO_API BraskBool ALGMETERS_Float_GetAndSet(AlgMetersHandle hAlgMeters, uint32_t nMeter, float fNewValue,
                                             float* pfOldValue);

/* [19] Gives the value, then puts the reset value in its place. */
VEXO_API BraskBool ALGMETERS_Float_GetAndReset(AlgMetersHandle hAlgMeters, uint32_t nMeter, float* pfValue);

/* [20] Sets the value and leaves the reset value. */
VEXO_API BraskBool ALGMETERS_Float_Set(AlgMetersHandle hAlgMeters, uint32_t nMeter, float fValue);

/* [21] Gives the value. */
VEXO_API BraskBool ALGMETERS_Float_Get(AlgMetersHandle hAlgMeters, uint32_t nMeter, float* pfValue);

#ifdef __cplusplus
}
#endif

#endif
