// Initialising the chain, changing its parameters and recomputing its coefficients.
#pragma once

#include "VexoAudio7Records.h"

/// The chain runs at the external rate if that is 44100 or 48000 Hz, and at no other.
VALG_STATUS VA_GetInternalSampleRate(uint32_t nExternalRate, uint32_t* pnInternalRate);

/// Brings two cleared records to their defaults, with every coefficient computed and the chain bypassed.
VALG_STATUS VA_InitControl(VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                           uint32_t nSampleRate, uint32_t nInChannels, uint32_t nOutChannels);

/// Gives every ID that a host can fetch, in the order of the payload; without an array, only their count.
VALG_STATUS VA_ListAllCoefIDs(VexoAudio7_Params_t* pParams, CoefID* pCoefIDArray, uint32_t* pNumCoefIDs);

/// Routes one parameter and adds the IDs that it affects to the pending list; with bUpdate, also runs the update pass.
/// The two outputs, if given, receive the IDs of this change, or with bUpdate those of the pass.
///
/// An ID that nobody claims answers VALG_STATUS_NOT_HANDLED. A module that refuses a parameter has logged that, and
/// the call still succeeds, so that a host can send a whole preset.
VALG_STATUS VA_SetParameter(VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, uint32_t bUpdate,
                            const ParamValue* pParam, CoefID* pCoefIDArray, uint32_t* pNumCoefIDs);

/// The update pass: recomputes the pending IDs, hands them out if both outputs are given, and empties the list.
///
/// If bands of the multiband dynamics fail, only their failing IDs leave the list. The pass then fails and hands out
/// nothing, and the next one recomputes and hands out all the others.
VALG_STATUS VA_UpdateCoefs(VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, CoefID* pCoefIDArray,
                           uint32_t* pNumCoefIDs);
