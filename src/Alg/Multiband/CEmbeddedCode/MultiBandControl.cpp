/*
 * Runs a set of dynamic bands as one module. A parameter write is stored here or passed on to a
 * band, and the IDs of the coefficients it affects are queued in a CoefIDSet. The update functions
 * later recompute the coefficients of the queued IDs, and the image functions move coefficients by
 * the same ID layout. Solo and reference mode make a band depend on more than one setting, so the
 * raw settings stay in MultiBandParams and the effective ones are derived from them and handed to
 * the bands. MultiBand_InitControl has to come first, since it sets the band count that bounds the
 * loops.
 */
#include "MultiBandControl.h"

#include <algorithm>

#define MULTIBAND_DYNAMICBAND_COEFS(pCoefs, band) (&(pCoefs)->DynamicBands[band])

namespace
{
// The widths are the bits of an ID's fields. One bit tells the main part from a band, four bits
// hold an index of 0..15, and three bits hold an own ID of 0..7. More kinds of submodule, bands or
// own IDs than that would need wider fields.
constexpr ModuleDescriptor ModuleSelf = {.szName = "MultiBand",
                                         .nCoefIDs = 2,
                                         .coef_id_submod_id_width = 1,
                                         .coef_id_submod_idx_width = 4,
                                         .coef_id_internal_id_width = 3};

enum : uint32_t
{
    COEF_ID_MULTIBAND_GLOBAL_MAIN,
    COEF_ID_MULTIBAND_GLOBAL_BAND, // its index is the band
};

// The order matters: MultiBand_ListAllCoefIDs adds the run from ACTIVE to VV_FEEDBACK, and COUNT
// bounds the full update. A new ID needs a place inside that run, a case in
// MultiBand_UpdateInternal and one in MultiBand_ControlFixed_SelfBinaryImage.
enum : CoefID
{
    // Depends on the band count and sample rate set at initialisation, so no accessor queues it;
    // MultiBand_UpdateAllCoefs is what gets it computed.
    COEF_ID_MULTIBAND_CONSTANTS, // not listed
    COEF_ID_MULTIBAND_ACTIVE,
    COEF_ID_MULTIBAND_REFERENCE,
    COEF_ID_MULTIBAND_VV_FEEDBACK,
    COEF_ID_MULTIBAND_COUNT,
};

// IDs that the chain does not route here.
constexpr uint32_t PARAM_MULTIBAND_LITE_MODE = 972;
constexpr uint32_t PARAM_MULTIBAND_AMOUNT = 2785;

// The rules that span bands.

/// The solo rule: while an active band is soloed, only the soloed among the active bands run.
VALG_STATUS MultiBand_SetActiveBands(MultiBandParams* pParams, CoefIDSet* coefIDSet)
{
    // Two passes are needed, because a solo on the last band decides whether the first one runs.
    // With bands 0, 1 and 2 active and a solo on 1, band 1 alone runs.
    bool bBandSolo[MULTIBAND_MAX_BANDS] = {};
    bool bHasSolo = false;
    for (int32_t i = 0; i < pParams->nBands; ++i)
    {
        bBandSolo[i] = IsNonzero(ReadParam(DynamicBand_AccessParam_Solo, &pParams->DynamicBandsParams[i]));
        // A solo on an inactive band does not count. Otherwise it would stop the other bands while
        // its own band does not run either, and nothing would be left running.
        bHasSolo = bHasSolo || (bBandSolo[i] && IsNonzero(pParams->bBandActive[i]));
    }
    for (int32_t i = 0; i < pParams->nBands; ++i)
    {
        const bool bRuns = (!bHasSolo || bBandSolo[i]) && IsNonzero(pParams->bBandActive[i]);
        // The call is deferred so that CallInSubmodule can run it as part of band i, which puts
        // the IDs it queues under that band's index.
        const auto setActive = CE_DEFERRED_AS(DynamicBand_SetActive(&pParams->DynamicBandsParams[i], coefIDSet, bRuns),
                                              "DynamicBand_SetActive( &pParams->DynamicBandsParams[i], coefIDSet, "
                                              "((!bHasSolo || bBandSolo[i]) && pParams->bBandActive[i]))");
        CE_RETURN_IF_FAILED(CallInSubmodule(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_GLOBAL_BAND, i, setActive));
    }
    return VALG_STATUS_OK;
}

/// The threshold rule: a band in reference mode has its threshold relative to the reference.
VALG_STATUS MultiBand_SetBandThreshold(MultiBandParams* pParams, CoefIDSet* coefIDSet, int32_t nBand)
{
    // With a reference of 10 and a raw threshold of -20, a band in reference mode gets -30 and any
    // other band gets -20. The raw value is not overwritten, so leaving reference mode brings -20
    // back.
    const float thrRef = IsNonzero(pParams->BandRefMode[nBand]) ? -pParams->ThresholdReference : 0.0f;
    const auto setThreshold = CE_DEFERRED(DynamicBand_SetCompressorThreshold(
        &pParams->DynamicBandsParams[nBand], coefIDSet, (pParams->fBandRawThreshold[nBand] + thrRef) ));
    return CallInSubmodule(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_GLOBAL_BAND, nBand, setThreshold);
}

// The bodies that the accessors share. Each reports under the name of the accessor that calls it.

VALG_STATUS Multiband_BandIsWithinRange(const MultiBandParams* params, int32_t band)
{
    // Accessors index the per-band arrays with the caller's number, so this has to pass before the
    // first such access. With four bands, 0..3 pass.
    if (band >= 0 && band < params->nBands)
        return VALG_STATUS_OK;
    CE_Log(CE_LOG_ERROR, ModuleSelf.szName, nullptr, "Band %d is out of range. [0..%d]", band, params->nBands);
    return VALG_STATUS_ERROR;
}

// Runs add between the start and end marks of the main submodule, so that the ID it adds is queued
// as one of this module's own. There is a single main part, hence index 0. The marks report at
// add.site, which makes an error point to the accessor and not to this helper.
template <class Call>
VALG_STATUS QueueOwnID(CoefIDSet* coefIDSet, const Call& add)
{
    CE_CHECK_STATUS_AT(add.site,
                       CoefIDSet_MarkSubmoduleStart(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_GLOBAL_MAIN, 0));
    CE_RETURN_IF_FAILED(add());
    CE_CHECK_STATUS_AT(add.site, CoefIDSet_MarkSubmoduleEnd(&ModuleSelf, coefIDSet));
    return VALG_STATUS_OK;
}

// Runs access between the marks of one band. The access comes as a deferred call because its
// expression indexes DynamicBandsParams with band: nothing of it is evaluated until the range
// check has passed. The marks are set for reads as well as for writes.
template <class Call>
VALG_STATUS ForwardToBand(const MultiBandParams* params, CoefIDSet* coefIDSet, int32_t band, const Call& access)
{
    CE_CHECK_STATUS_AT(access.site, Multiband_BandIsWithinRange(params, band));
    CE_CHECK_STATUS_AT(access.site,
                       CoefIDSet_MarkSubmoduleStart(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_GLOBAL_BAND, band));
    CE_RETURN_IF_FAILED(access());
    CE_CHECK_STATUS_AT(access.site, CoefIDSet_MarkSubmoduleEnd(&ModuleSelf, coefIDSet));
    return VALG_STATUS_OK;
}

// Serves the parameters that the bands share. A write goes to each band in turn under that band's
// marks, while a read needs one answer and takes it from band 0, which stands for the rest because
// writes reach them all alike. The first failure ends the loop, with the earlier bands already
// written.
template <class Call>
VALG_STATUS ForwardToAllBands(ParamOp op, const MultiBandParams* params, CoefIDSet* coefIDSet, const Call& access)
{
    // With five bands a read visits one and a write visits five. The minimum also covers a count
    // of 0, where a read visits no band and leaves the value as it was.
    const int32_t nBands = op == GET_PARAM ? std::min(params->nBands, 1) : params->nBands;
    for (int32_t i = 0; i < nBands; ++i)
    {
        CE_CHECK_STATUS_AT(access.site,
                           CoefIDSet_MarkSubmoduleStart(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_GLOBAL_BAND, i));
        CE_RETURN_IF_FAILED(access(i));
        CE_CHECK_STATUS_AT(access.site, CoefIDSet_MarkSubmoduleEnd(&ModuleSelf, coefIDSet));
    }
    return VALG_STATUS_OK;
}

// The module's own parameters.

VALG_STATUS MultiBand_AccessParam_Active(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_ACTIVE));
    // The ID is queued only if AccessParam returns true; otherwise there is nothing to recompute
    // and the call ends with success.
    return AccessParam(op, params->Active, value) ? QueueOwnID(coefIDSet, add) : VALG_STATUS_OK;
}

VALG_STATUS MultiBand_AccessParam_VVGainFBEnable(ParamOp op, MultiBandParams* params, float* value,
                                                 CoefIDSet* coefIDSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_VV_FEEDBACK));
    return AccessParam(op, params->VVGainFBEnable, value) ? QueueOwnID(coefIDSet, add) : VALG_STATUS_OK;
}

VALG_STATUS MultiBand_AccessParam_VVGainFBSmoothingTc(ParamOp op, MultiBandParams* params, float* value,
                                                      CoefIDSet* coefIDSet)
{
    // The same ID as for the enable flag, since MultiBand_UpdateVVFeedback computes the flag, the
    // smoothing and the band list in one go.
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_VV_FEEDBACK));
    return AccessParam(op, params->VVGainFBSmoothingTc, value) ? QueueOwnID(coefIDSet, add) : VALG_STATUS_OK;
}

// The parameters of one band.

VALG_STATUS MultiBand_AccessParam_BandActive(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                             int32_t band)
{
    // The flag is indexed right here and not through ForwardToBand, so the range check has to be
    // made by hand first.
    CE_CHECK_STATUS(Multiband_BandIsWithinRange(params, band));
    // One band's flag can change what the others do: switching off the only soloed band ends the
    // solo, and the remaining active bands run again. So the rule is applied to the whole set and
    // not just to this band.
    if (AccessParam(op, params->bBandActive[band], value))
        CE_CHECK_STATUS(MultiBand_SetActiveBands(params, coefIDSet));
    return VALG_STATUS_OK;
}

/// Stores whatever the operation is; the band's own accessor reads a solo.
VALG_STATUS MultiBand_AccessParam_BandSolo(ParamOp /*op*/, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                           int32_t band)
{
    const auto setSolo =
        CE_DEFERRED(DynamicBand_AccessParam_Solo(SET_PARAM, &params->DynamicBandsParams[band], value, coefIDSet));
    // The solo must be stored before the rule is applied, because MultiBand_SetActiveBands reads
    // the flags back from the bands. In the other order it would work with the old solo. The range
    // check in ForwardToBand also guards the address in the deferred call.
    CE_RETURN_IF_FAILED(ForwardToBand(params, coefIDSet, band, setSolo));
    return CE_REPORT_STATUS(MultiBand_SetActiveBands(params, coefIDSet));
}

VALG_STATUS MultiBand_AccessParam_BandRefMode(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                              int32_t band)
{
    CE_CHECK_STATUS(Multiband_BandIsWithinRange(params, band));
    if (!AccessParam(op, params->BandRefMode[band], value))
        return VALG_STATUS_OK;
    // The mode has two effects. It moves the band between the reference lists, which are this
    // module's own coefficients, and it shifts the band's threshold, which belongs to the band.
    // Both have to follow the stored mode, so the lists are queued here and the threshold is set
    // again below.
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_REFERENCE));
    CE_RETURN_IF_FAILED(QueueOwnID(coefIDSet, add));
    return CE_REPORT_STATUS(MultiBand_SetBandThreshold(params, coefIDSet, band));
}

VALG_STATUS MultiBand_AccessParam_BandCompressorThreshold(ParamOp op, MultiBandParams* params, float* value,
                                                          CoefIDSet* coefIDSet, int32_t band)
{
    CE_CHECK_STATUS(Multiband_BandIsWithinRange(params, band));
    // What is stored, and what a read returns, is the raw threshold without the reference. The
    // band itself gets the effective value from MultiBand_SetBandThreshold, so a direct write to
    // the band would be lost at the next change of reference mode.
    if (AccessParam(op, params->fBandRawThreshold[band], value))
        CE_CHECK_STATUS(MultiBand_SetBandThreshold(params, coefIDSet, band));
    return VALG_STATUS_OK;
}

VALG_STATUS MultiBand_AccessParam_BandType(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                           int32_t band)
{
    // This accessor and the plain ones after it, down to the ratio, keep nothing in this module.
    // They pass op on unchanged, so one function serves both reads and writes, and they leave
    // range check and marks to ForwardToBand.
    const auto access =
        CE_DEFERRED(DynamicBand_AccessParam_Type(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

VALG_STATUS MultiBand_AccessParam_BandFrequency(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                                int32_t band)
{
    const auto access =
        CE_DEFERRED(DynamicBand_AccessParam_Frequency(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

VALG_STATUS MultiBand_AccessParam_BandQ(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                        int32_t band)
{
    const auto access = CE_DEFERRED(DynamicBand_AccessParam_Q(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

VALG_STATUS MultiBand_AccessParam_BandMakeup(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                             int32_t band)
{
    const auto access =
        CE_DEFERRED(DynamicBand_AccessParam_Makeup(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

VALG_STATUS MultiBand_AccessParam_BandChannelMode(ParamOp op, MultiBandParams* params, float* value,
                                                  CoefIDSet* coefIDSet, int32_t band)
{
    const auto access =
        CE_DEFERRED(DynamicBand_AccesParam_ChannelMode(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

VALG_STATUS MultiBand_AccessParam_BandCompressorActive(ParamOp op, MultiBandParams* params, float* value,
                                                       CoefIDSet* coefIDSet, int32_t band)
{
    const auto access =
        CE_DEFERRED(DynamicBand_AccessParam_CompressorActive(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

VALG_STATUS MultiBand_AccessParam_BandCompressorHardKnee(ParamOp op, MultiBandParams* params, float* value,
                                                         CoefIDSet* coefIDSet, int32_t band)
{
    const auto access = CE_DEFERRED(
        DynamicBand_AccessParam_CompressorHardKnee(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

VALG_STATUS MultiBand_AccessParam_BandCompressorAttack(ParamOp op, MultiBandParams* params, float* value,
                                                       CoefIDSet* coefIDSet, int32_t band)
{
    const auto access = CE_DEFERRED(
        DynamicBand_AccessParam_CompressorTcAttackMs(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

VALG_STATUS MultiBand_AccessParam_BandCompressorRelease(ParamOp op, MultiBandParams* params, float* value,
                                                        CoefIDSet* coefIDSet, int32_t band)
{
    const auto access =
        CE_DEFERRED(DynamicBand_AccessParam_CompressorTcRelMs(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

VALG_STATUS MultiBand_AccessParam_BandCompressorRatio(ParamOp op, MultiBandParams* params, float* value,
                                                      CoefIDSet* coefIDSet, int32_t band)
{
    const auto access =
        CE_DEFERRED(DynamicBand_AccessParam_CompressorRatio(op, &params->DynamicBandsParams[band], value, coefIDSet));
    return ForwardToBand(params, coefIDSet, band, access);
}

// The module's own coefficients.

/// A band counts as a reference only while its monitor is off. The mode is cut to an integer here, unlike in the
/// threshold rule.
VALG_STATUS MultiBand_UpdateReference(const MultiBandParams* pParams, MultiBand_FixedCoefs_t* pCoefs)
{
    // Both lists are filled by appending, so the counts must restart at 0. Entries past a count
    // keep what an earlier update left there, and a reader has to go by the counts. Together the
    // two counts make nBands, and each list is in ascending order.
    pCoefs->RefBandCount = pCoefs->NonRefBandCount = 0;
    for (int32_t i = 0; i < pParams->nBands; ++i)
    {
        // The band's accessor can also write, so it is given a copy of the band instead of the
        // const parameters. A read queues nothing, hence the null ID set.
        DynamicBand_Params_t bandParams = pParams->DynamicBandsParams[i];
        float bIsMBandZActive = 0.0f;
        CE_CHECK_STATUS_AS(DynamicBand_AccessParam_MBandZActive(GET_PARAM, &bandParams, &bIsMBandZActive, nullptr),
                           "DynamicBand_AccessParam_MBandZActive(GET_PARAM, bandParams, &bIsMBandZActive, 0)");
        // With four bands, 1 and 3 in reference mode and the monitor of 3 on, the reference list
        // is 1 and the other list is 0, 2, 3. A mode of 0.5 is cut to 0 and goes to the other
        // list.
        if (!IsNonzero(bIsMBandZActive) && Truncate(pParams->BandRefMode[i]) != 0)
            pCoefs->RefBandList[pCoefs->RefBandCount++] = i;
        else
            pCoefs->NonRefBandList[pCoefs->NonRefBandCount++] = i;
    }
    return VALG_STATUS_OK;
}

VALG_STATUS MultiBand_UpdateVVFeedback(const MultiBandParams* pParams, MultiBand_FixedCoefs_t* pCoefs)
{
    pCoefs->VVFeedbackEnable = IsNonzero(pParams->VVGainFBEnable);
    pCoefs->VVFeedbackSmoothing =
        FractionalFloatFromDouble(OnePoleCoef(pParams->VVGainFBSmoothingTc, pParams->nSampleRate));
    // The whole array is cleared, so that entries past nBands read as off; the loop below writes
    // just the bands in use.
    std::ranges::fill(pCoefs->VVFeedbackBand, 0);
    for (int32_t i = 0; i < pParams->nBands; ++i)
    {
        DynamicBand_Params_t bandParams = pParams->DynamicBandsParams[i];
        float bandZActive = 0.0f;
        CE_CHECK_STATUS_AS(DynamicBand_AccessParam_MBandZActive(GET_PARAM, &bandParams, &bandZActive, nullptr),
                           "DynamicBand_AccessParam_MBandZActive(GET_PARAM, bandParams, &bandZActive, 0)");
        // A band takes part only if the feedback is enabled and its own monitor is on. With the
        // feedback off, the whole list is 0 whatever the monitors say.
        pCoefs->VVFeedbackBand[i] = pCoefs->VVFeedbackEnable && IsNonzero(bandZActive);
    }
    return VALG_STATUS_OK;
}

VALG_STATUS MultiBand_UpdateInternal(const MultiBandParams* pParams, MultiBand_FixedCoefs_t* pCoefs, CoefID coefID)
{
    // On other arithmetics there are no fixed-point coefficients to compute, so the ID is merely
    // checked against COUNT and the coefficients stay untouched.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckCoefIDBelow(COEF_ID_MULTIBAND_COUNT, coefID);

    switch (coefID)
    {
    case COEF_ID_MULTIBAND_CONSTANTS:
        // MultiBand_ControlFixed_InitStates loops up to this copy of the count, as it is given the
        // coefficients and not the parameters.
        pCoefs->nBands = pParams->nBands;
        pCoefs->SmoothingCoef = FadeWord(pParams->nSampleRate);
        return VALG_STATUS_OK;
    case COEF_ID_MULTIBAND_ACTIVE:
        pCoefs->Active = IsNonzero(pParams->Active);
        // Derived from the flag just stored, so the two lines cannot be swapped.
        pCoefs->ActiveTarget = ActiveTargetWord(pCoefs->Active);
        return VALG_STATUS_OK;
    case COEF_ID_MULTIBAND_REFERENCE: return MultiBand_UpdateReference(pParams, pCoefs);
    case COEF_ID_MULTIBAND_VV_FEEDBACK: return MultiBand_UpdateVVFeedback(pParams, pCoefs);
    default: return VALG_STATUS_ERROR;
    }
}

VALG_STATUS MultiBand_ControlFixed_SelfBinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                   CoefID internal_id, MultiBand_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    // Each case moves the fields that the case of the same ID in MultiBand_UpdateInternal writes.
    // A field added there has to be added here too, or the image would lack it.
    switch (internal_id)
    {
    case COEF_ID_MULTIBAND_CONSTANTS: return image.Move(pCoefs->nBands, pCoefs->SmoothingCoef);
    case COEF_ID_MULTIBAND_ACTIVE: return image.Move(pCoefs->Active, pCoefs->ActiveTarget);
    case COEF_ID_MULTIBAND_REFERENCE:
        return image.Move(pCoefs->NonRefBandList, pCoefs->RefBandList, pCoefs->NonRefBandCount, pCoefs->RefBandCount);
    case COEF_ID_MULTIBAND_VV_FEEDBACK:
        return image.Move(pCoefs->VVFeedbackEnable, pCoefs->VVFeedbackSmoothing, pCoefs->VVFeedbackBand);
    default: return VALG_STATUS_ERROR;
    }
}
} // namespace

// Picks the accessor by its position in the table, so the field number is the contract: 0 is the
// active flag, 6 the reference mode and 13 the threshold. Inserting an entry in the middle would
// shift the meaning of all the numbers after it.
VALG_STATUS MultiBand_AccessBandParam(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                      int32_t band, int32_t nField)
{
    // In the order of VexoMultibandField.
    static constexpr IndexedAccessor<MultiBandParams>* ACCESSORS[] = {
        MultiBand_AccessParam_BandActive,
        MultiBand_AccessParam_BandSolo,
        MultiBand_AccessParam_BandType,
        MultiBand_AccessParam_BandFrequency,
        MultiBand_AccessParam_BandQ,
        MultiBand_AccessParam_BandMakeup,
        MultiBand_AccessParam_BandRefMode,
        MultiBand_AccessParam_BandChannelMode,
        MultiBand_AccessParam_BandCompressorActive,
        MultiBand_AccessParam_BandCompressorHardKnee,
        MultiBand_AccessParam_BandCompressorAttack,
        MultiBand_AccessParam_BandCompressorRelease,
        MultiBand_AccessParam_BandCompressorRatio,
        MultiBand_AccessParam_BandCompressorThreshold,
    };
    // A field past the table is not handled, which differs from the error that the accessors
    // return for a band out of range, so a caller can tell the two apart.
    if (nField < 0 || nField >= std::ssize(ACCESSORS))
        return VALG_STATUS_NOT_HANDLED;
    return ACCESSORS[nField](op, params, value, coefIDSet, band);
}

VALG_STATUS MultiBand_AccessParam_MBandZActive(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet,
                                               int32_t band)
{
    const auto access =
        CE_DEFERRED(DynamicBand_AccessParam_MBandZActive(op, &params->DynamicBandsParams[band], value, coefIDSet));
    CE_RETURN_IF_FAILED(ForwardToBand(params, coefIDSet, band, access));
    // A read changes nothing, so it ends before anything of the module's own is queued.
    if (op != SET_PARAM)
        return VALG_STATUS_OK;
    // The monitor flag feeds two of the module's own coefficient groups. A band with its monitor
    // on leaves the reference list, and it may join the feedback list. Both IDs are queued after
    // the band has stored the flag.
    const auto addLists = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_REFERENCE));
    CE_RETURN_IF_FAILED(QueueOwnID(coefIDSet, addLists));
    const auto addFeedback =
        CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_VV_FEEDBACK));
    return QueueOwnID(coefIDSet, addFeedback);
}

VALG_STATUS MultiBand_AccessParam_Amount(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet)
{
    // The trailing int i is the parameter of the deferred call. ForwardToAllBands fills it with
    // the index of each band it visits, so the expression names a different band each time.
    const auto access =
        CE_DEFERRED(DynamicBand_AccessParam_Amount(op, &params->DynamicBandsParams[i], value, coefIDSet), int i);
    return ForwardToAllBands(op, params, coefIDSet, access);
}

VALG_STATUS MultiBand_AccessParam_CoefSmoothingEnable(ParamOp op, MultiBandParams* params, float* value,
                                                      CoefIDSet* coefIDSet)
{
    const auto access = CE_DEFERRED(
        DynamicBand_AccessParam_CoefSmoothingEnable(op, &params->DynamicBandsParams[i], value, coefIDSet), int i);
    return ForwardToAllBands(op, params, coefIDSet, access);
}

VALG_STATUS MultiBand_AccessParam_CoefSmoothingTc(ParamOp op, MultiBandParams* params, float* value,
                                                  CoefIDSet* coefIDSet)
{
    const auto access = CE_DEFERRED(
        DynamicBand_AccessParam_CoefSmoothingTc(op, &params->DynamicBandsParams[i], value, coefIDSet), int i);
    return ForwardToAllBands(op, params, coefIDSet, access);
}

VALG_STATUS MultiBand_AccessParam_LiteMode(ParamOp op, MultiBandParams* params, float* value, CoefIDSet* coefIDSet)
{
    // MultiBand_InitControl hands a lite mode to the bands as well; a write here replaces it in
    // all of them through their own accessors.
    const auto access =
        CE_DEFERRED(DynamicBand_AccessParam_LiteMode(op, &params->DynamicBandsParams[i], value, coefIDSet), int i);
    return ForwardToAllBands(op, params, coefIDSet, access);
}

VALG_STATUS MultiBand_AccessParam_MBandZHiLoRatioSeparation(ParamOp op, MultiBandParams* params, float* value,
                                                            CoefIDSet* coefIDSet)
{
    const auto access = CE_DEFERRED(
        DynamicBand_AccessParam_MBandZHiLoRatioSeparation(op, &params->DynamicBandsParams[i], value, coefIDSet), int i);
    return ForwardToAllBands(op, params, coefIDSet, access);
}

VALG_STATUS MultiBand_AccessParam_MBandZMonitorFreqFactor(ParamOp op, MultiBandParams* params, float* value,
                                                          CoefIDSet* coefIDSet)
{
    const auto access = CE_DEFERRED(
        DynamicBand_AccessParam_MBandZMonitorFreqFactor(op, &params->DynamicBandsParams[i], value, coefIDSet), int i);
    return ForwardToAllBands(op, params, coefIDSet, access);
}

VALG_STATUS MultiBand_AccessParam_MBandZThresholdOffset(ParamOp op, MultiBandParams* params, float* value,
                                                        CoefIDSet* coefIDSet)
{
    // The value goes to the threshold accessor of each band's monitor as it is; nothing is added
    // to it here.
    const auto access = CE_DEFERRED(
        DynamicBand_AccessParam_MBandZThreshold(op, &params->DynamicBandsParams[i], value, coefIDSet), int i);
    return ForwardToAllBands(op, params, coefIDSet, access);
}

VALG_STATUS MultiBand_InitControl(MultiBandParams* pParams, MultiBand_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                  uint32_t nSampleRate, int32_t nBands, uint32_t bLiteMode, int32_t nMaxDecimation,
                                  uint32_t bMonoMode)
{
    // The count is checked before anything is written, so a refused call leaves parameters and
    // coefficients as they were. Past this point nBands stays within the per-band arrays.
    if (nBands < 1 || nBands > MULTIBAND_MAX_BANDS)
        return VALG_STATUS_ERROR;

    *pParams = MultiBandParams{.nArithmetics = nArithmetics, .nSampleRate = nSampleRate, .nBands = nBands};
    DynamicBand_FixedCoefs_t* pFirstBandCoefs = &pCoefs->DynamicBands[0];
    CE_CHECK_STATUS(DynamicBand_InitControl(&pParams->DynamicBandsParams[0], pFirstBandCoefs, nArithmetics, nSampleRate,
                                            bLiteMode, nMaxDecimation, bMonoMode));
    // Band 0 is initialised once and the others are plain copies of its parameters and
    // coefficients. This holds as long as DynamicBand_InitControl sets nothing that differs
    // between bands. Entries from nBands on get no coefficients.
    for (int32_t i = 1; i < nBands; ++i)
    {
        pParams->DynamicBandsParams[i] = pParams->DynamicBandsParams[0];
        pCoefs->DynamicBands[i] = *pFirstBandCoefs;
    }
    // Computes the module's own coefficients too, among them the constants that are never queued
    // later.
    return MultiBand_UpdateAllCoefs(pParams, pCoefs);
}

// Translates a flat parameter ID into a call of the matching accessor, always as a write. The runs
// of per-band IDs are tried first and the single IDs after them. An ID in a run whose band is not
// in use still matches, and the accessor's range check then returns the error.
VALG_STATUS MultiBand_SetParameter(MultiBandParams* pParams, CoefIDSet* pSet, const ParamValue* pParam)
{
    constexpr int32_t STRIDE = PARAM_MULTIBAND_BAND_STRIDE;
    // The accessors take a pointer through which a read could write, so they get a local copy and
    // the caller's parameter stays const.
    float value = pParam->value;
    // The offset in the run is band * STRIDE + field. Offset 0 is the active flag of band 0, and
    // offset STRIDE is band 1, field 0.
    if (const auto n = IndexInRun(pParam->id, PARAM_MULTIBAND_BANDS, MULTIBAND_LOWER_BAND_COUNT * STRIDE))
        return MultiBand_AccessBandParam(SET_PARAM, pParams, &value, pSet, *n / STRIDE, *n % STRIDE);
    // The bands continue in a second run of IDs, so its first ID belongs to band
    // MULTIBAND_LOWER_BAND_COUNT and not to band 0.
    if (const auto n = IndexInRun(pParam->id, PARAM_MULTIBAND_UPPER_BANDS, MULTIBAND_UPPER_BAND_COUNT * STRIDE))
        return MultiBand_AccessBandParam(SET_PARAM, pParams, &value, pSet, MULTIBAND_LOWER_BAND_COUNT + *n / STRIDE,
                                         *n % STRIDE);
    // This run has one ID per band, without a stride, so the offset is the band itself.
    if (const auto band = IndexInRun(pParam->id, PARAM_MULTIBAND_MONITOR_ACTIVE, MULTIBAND_MAX_BANDS))
        return MultiBand_AccessParam_MBandZActive(SET_PARAM, pParams, &value, pSet, *band);

    switch (pParam->id)
    {
    case PARAM_MULTIBAND_ACTIVE: return MultiBand_AccessParam_Active(SET_PARAM, pParams, &value, pSet);
    case PARAM_MULTIBAND_FEEDBACK_ENABLE: return MultiBand_AccessParam_VVGainFBEnable(SET_PARAM, pParams, &value, pSet);
    case PARAM_MULTIBAND_FEEDBACK_TC:
        return MultiBand_AccessParam_VVGainFBSmoothingTc(SET_PARAM, pParams, &value, pSet);
    case PARAM_MULTIBAND_LITE_MODE: return MultiBand_AccessParam_LiteMode(SET_PARAM, pParams, &value, pSet);
    case PARAM_MULTIBAND_AMOUNT: return MultiBand_AccessParam_Amount(SET_PARAM, pParams, &value, pSet);
    case PARAM_MULTIBAND_SMOOTHING_ENABLE:
        return MultiBand_AccessParam_CoefSmoothingEnable(SET_PARAM, pParams, &value, pSet);
    case PARAM_MULTIBAND_SMOOTHING_TC: return MultiBand_AccessParam_CoefSmoothingTc(SET_PARAM, pParams, &value, pSet);
    case PARAM_MULTIBAND_MONITOR_SEPARATION:
        return MultiBand_AccessParam_MBandZHiLoRatioSeparation(SET_PARAM, pParams, &value, pSet);
    case PARAM_MULTIBAND_MONITOR_THRESHOLD:
        return MultiBand_AccessParam_MBandZThresholdOffset(SET_PARAM, pParams, &value, pSet);
    case PARAM_MULTIBAND_MONITOR_FREQ_FACTOR:
        return MultiBand_AccessParam_MBandZMonitorFreqFactor(SET_PARAM, pParams, &value, pSet);
    default: return VALG_STATUS_NOT_HANDLED;
    }
}

VALG_STATUS MultiBand_ListAllCoefIDs(CoefIDSet* coefIDSet, int32_t nBands)
{
    // Checked before the first ID is added, so a refused call leaves the set unchanged. A count of
    // 0 lists the module's own IDs alone.
    if (nBands > MULTIBAND_MAX_BANDS)
        return VALG_STATUS_ERROR;
    CE_CHECK_IN_SUBMODULE(
        COEF_ID_MULTIBAND_GLOBAL_MAIN, 0,
        AddCoefIDRun(CE_HERE, &ModuleSelf, coefIDSet, COEF_ID_MULTIBAND_ACTIVE, COEF_ID_MULTIBAND_VV_FEEDBACK));
    // Each band lists the same IDs; the band index in the submodule marks is what keeps them
    // apart.
    for (int32_t i = 0; i < nBands; ++i)
        CE_CHECK_IN_SUBMODULE(COEF_ID_MULTIBAND_GLOBAL_BAND, i,
                              CE_REPORT_STATUS(DynamicBand_ListAllCoefIDs(coefIDSet)));
    return VALG_STATUS_OK;
}

VALG_STATUS MultiBand_UpdateAllCoefs(const MultiBandParams* pParams, MultiBand_FixedCoefs_t* pCoefs)
{
    // The order of bands and own coefficients is free: the own updates read the bands' parameters
    // and not their coefficients.
    for (int32_t i = 0; i < pParams->nBands; ++i)
        CE_CHECK_STATUS(
            DynamicBand_UpdateAllCoefs( &pParams->DynamicBandsParams[i], MULTIBAND_DYNAMICBAND_COEFS( pCoefs, i)));
    return UpdateEveryCoefID(MultiBand_UpdateInternal, pParams, pCoefs, COEF_ID_MULTIBAND_COUNT);
}

VALG_STATUS MultiBand_UpdateCoefs(const MultiBandParams* pParams, MultiBand_FixedCoefs_t* pCoefs, uint32_t ownMask,
                                  CoefID ownPrefix, CoefIDList* pCoefIDList)
{
    // Works through the list from its current index for as long as Peek finds an ID under this
    // module's prefix. The index lives in the list and is shared with the caller and the bands, so
    // each ID handled has to move it on.
    while (const auto id = CoefIDList_Peek(pCoefIDList, ownMask, ownPrefix))
    {
        const auto [submod_id, submod_idx, internal_id] = CoefID_Split(&ModuleSelf, *id);
        if (submod_id == COEF_ID_MULTIBAND_GLOBAL_MAIN)
        {
            // The main part has submodule ID 0 and index 0, so what remains after the prefix is
            // the internal ID itself.
            const CoefID coefID = *id - ownPrefix;
            CE_CHECK_STATUS(MultiBand_UpdateInternal(pParams, pCoefs, coefID));
            // Here the index is advanced by hand. In the band branch DynamicBand_UpdateCoefs has
            // to do it, or the loop would meet the same ID again.
            ++pCoefIDList->index;
            continue;
        }
        // The index comes from the bits of the ID, so it is checked against the array size before
        // it selects a band.
        if (submod_idx >= MULTIBAND_MAX_BANDS)
            return VALG_STATUS_ERROR;
        // The mask takes in the submodule fields, so the masked ID is the prefix of this one band.
        // The band gets mask and prefix just as this function got its own, and the loop goes on
        // with the next band or an own ID once it returns.
        const uint32_t alg_mask = CoefID_SubmoduleMask(&ModuleSelf);
        const CoefID alg_id = *id & alg_mask;
        CE_CHECK_STATUS(DynamicBand_UpdateCoefs(&pParams->DynamicBandsParams[submod_idx],
                                                MULTIBAND_DYNAMICBAND_COEFS( pCoefs, submod_idx), alg_mask, alg_id,
                                                pCoefIDList));
    }
    return VALG_STATUS_OK;
}

VALG_STATUS MultiBand_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                               MultiBand_FixedCoefs_t* pCoefs)
{
    // The same split as in MultiBand_UpdateCoefs, so an ID reaches the image of the coefficients
    // it updates. The part's own IDs are handled above, and a band receives the ID without the
    // module's fields.
    const CoefIDFields id = CoefID_Split(&ModuleSelf, internal_id);
    if (id.submod_id == COEF_ID_MULTIBAND_GLOBAL_MAIN)
        return MultiBand_ControlFixed_SelfBinaryImage(pImage, pIndex, operation, id.internal_id, pCoefs);
    if (id.submod_idx >= MULTIBAND_MAX_BANDS)
        return VALG_STATUS_ERROR;
    return DynamicBand_ControlFixed_BinaryImage(pImage, pIndex, operation, id.internal_id,
                                                &pCoefs->DynamicBands[id.submod_idx]);
}

VALG_STATUS MultiBand_ControlFixed_InitStates(const MultiBand_FixedCoefs_t* pCoefs, MultiBand_States_t* pStates)
{
    // The count is read from the coefficients, so MultiBand_UpdateAllCoefs must have run before;
    // bands past the count keep their states.
    for (uint32_t i = 0; i < pCoefs->nBands; ++i)
        DynamicBand_ControlFixed_InitStates(&pCoefs->DynamicBands[i], &pStates->DynamicBands[i]);
    // Both gains start at the target, so processing begins at the final gain for the current
    // active flag and not with a fade towards it.
    pStates->ActiveGain0 = pStates->ActiveGain1 = pCoefs->ActiveTarget;
    return VALG_STATUS_OK;
}

float MultiBand_GetMeter(const MultiBandParams* pParams, const Fractional* pBandWords, int32_t band)
{
    // The function returns a plain value and has no status, so a band out of range reads as 0 and
    // neither array is touched.
    if (band < 0 || band >= pParams->nBands)
        return 0.0f;
    return DynamicBand_GetMeterValue(&pParams->DynamicBandsParams[band], &pBandWords[band]);
}
