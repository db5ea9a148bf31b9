/*
 * Keeps the parameters of a four-band transient shaper and computes its fixed-point coefficients.
 * An accessor stores a value and adds the coefficient ID that depends on it, either among the
 * module's own IDs or under the band concerned. Zarvo_UpdateCoefs later takes those IDs from a
 * list and recomputes the matching words, and the image functions move the same groups of words by
 * the same IDs. Zarvo_UpdateAllCoefs must have run before Zarvo_ControlFixed_InitStates, because
 * the starting level is read from a coefficient that no accessor marks.
 */
#include "ZarvoControl.h"

namespace
{
// The two widths fill the six internal bits that the multiband shaper leaves to this module.
// nCoefIDs counts the module's own IDs, 0 to 4, and not those of the bands.
constexpr ModuleDescriptor ModuleSelf = {
    .szName = "Zarvo", .nCoefIDs = 5, .coef_id_submod_id_width = 3, .coef_id_internal_id_width = 3};

enum : uint32_t
{
    ZARVO_COEF_ID_SUBMOD_SELF,
    ZARVO_COEF_ID_SUBMOD_BAND_LOW, // the other bands follow
};

// No accessor adds CONSTANTS and the listing starts after it, so its words are filled by
// Zarvo_UpdateAllCoefs. The order matters, as the listing runs from ACTIVE to TIME_CONSTANTS.
enum : CoefID
{
    ZARVO_COEF_ID_CONSTANTS, // not listed
    ZARVO_COEF_ID_ACTIVE,
    ZARVO_COEF_ID_EXPANDER_MODE,
    ZARVO_COEF_ID_SMOOTHING,
    ZARVO_COEF_ID_TIME_CONSTANTS,
};

// These start again at 0 and overlap the IDs above; the submodule field of the full ID keeps them
// apart. The final entry is the limit for checks and loops, not an ID.
enum : CoefID
{
    ZARVO_COEF_ID_BAND_ACTIVE,
    ZARVO_COEF_ID_BAND_THRESHOLD,
    ZARVO_COEF_ID_BAND_WET_DRY_GAIN,
    ZARVO_COEF_ID_BAND_COUNT,
};

// As a fraction of 2^31, 3865 is about 1.8e-6, and 20 * log10 of that is -114.9 dB.
constexpr int32_t LEVEL_FLOOR = 3865; // about -115 dB
// Added to the sensitivity, so a sensitivity of 0 puts the threshold at -15 dB.
constexpr float CENTRE_THRESHOLD_DB = -15.0f;

// It is constexpr so that the switch in Zarvo_UpdateCoefs can use it in its case labels. Submodule
// 0 is the module itself, hence the offset: band 0 is submodule 1.
constexpr uint32_t SubmoduleOf(uint32_t nBand)
{
    return ZARVO_COEF_ID_SUBMOD_BAND_LOW + nBand;
}

// Shared by the accessors of the module-wide parameters. The deferred add runs only when
// AccessParam returns true, and then under submodule 0.
template <class Call>
VALG_STATUS AccessOwnParam(ParamOp op, float& field, float* pValue, CoefIDSet* pSet, const Call& add)
{
    if (!AccessParam(op, field, pValue))
        return VALG_STATUS_OK;
    return CallInSubmodule(&ModuleSelf, pSet, ZARVO_COEF_ID_SUBMOD_SELF, 0, add);
}

// Shared by the per-band accessors: the member pointer selects the field and nBand the struct. The
// same local ID serves each band, since SubmoduleOf(nBand) gives it a different place in the set.
template <class Call>
VALG_STATUS AccessBandParam(ParamOp op, ZarvoParams* pParams, uint32_t nBand, float ZarvoBandParams::*field,
                            float* pValue, CoefIDSet* pSet, const Call& add)
{
    // Checked before Band is indexed, for reads as well as writes.
    if (nBand >= ZARVO_BAND_COUNT)
        return VALG_STATUS_ERROR;
    if (!AccessParam(op, pParams->Band[nBand].*field, pValue))
        return VALG_STATUS_OK;
    return CallInSubmodule(&ModuleSelf, pSet, SubmoduleOf(nBand), 0, add);
}

VALG_STATUS Zarvo_UpdateTimeConstants(const ZarvoParams* pParams, Zarvo_FixedCoefs_t* pCoefs)
{
    // Limits are applied on the way to the coefficient, so the stored parameter keeps the value it
    // was given: a duration of 900 is computed as 500.
    pCoefs->DurationCoef = OnePoleWord(Limit(pParams->Duration, 0.01f, 500.0f), pParams->nSampleRate2);
    pCoefs->ReleaseCoef = OnePoleWord(Limit(pParams->Release, 0.5f, 500.0f), pParams->nSampleRate2);
    // Attack may go down to 0, unlike the other two, so OnePoleWord has to accept a zero time
    // here.
    pCoefs->AttackCoef = OnePoleWord(Limit(pParams->Attack, 0.0f, 50.0f), pParams->nSampleRate2);
    return VALG_STATUS_OK;
}

VALG_STATUS Zarvo_UpdateInternal(const ZarvoParams* pParams, Zarvo_FixedCoefs_t* pCoefs, CoefID coefID)
{
    // Without fixed point there is nothing to compute, but a wrong ID is still reported.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case ZARVO_COEF_ID_CONSTANTS:
        pCoefs->Coef50ms = OnePoleWord(50.0, pParams->nSampleRate2);
        pCoefs->LevelFloor = LEVEL_FLOOR;
        break;
    case ZARVO_COEF_ID_ACTIVE: pCoefs->bActive = IsNonzero(pParams->Active); break;
    case ZARVO_COEF_ID_EXPANDER_MODE: pCoefs->bExpanderMode = IsNonzero(pParams->ExpanderMode); break;
    // The switch and the time constant share this ID, so a change to either refreshes both words.
    case ZARVO_COEF_ID_SMOOTHING:
        pCoefs->bSmoothing = IsNonzero(pParams->SmoothingEnable);
        // Both lanes get the same coefficient, so the two channels smooth at one speed.
        pCoefs->SmoothingCoef = InBothLanes(SmoothingWord(pParams->SmoothingTC, pParams->nSampleRate2));
        break;
    case ZARVO_COEF_ID_TIME_CONSTANTS: return CE_REPORT_STATUS(Zarvo_UpdateTimeConstants(pParams, pCoefs));
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}

VALG_STATUS ZarvoBand_UpdateWetDryGain(const ZarvoParams* pParams, Zarvo_FixedCoefs_t* pCoefs, uint32_t nBand)
{
    const ZarvoBandParams& band = pParams->Band[nBand];
    // The upper limit goes with the division by 8 below: 18 dB is a factor of about 7.94, which
    // becomes 0.993 and still fits a fraction. Above about 18.06 dB the factor would pass 8 and no
    // longer fit.
    const double gain = DbToFactor(Limit(band.Range, -24.0f, 18.0f));
    // A lane that the channel mode leaves out gets a gain of 1, which makes its wet part 1/8 and
    // its dry part 0.
    const LaneGains wet = {ActsOnLaneA(band.ChannelMode) ? gain : 1.0, ActsOnLaneB(band.ChannelMode) ? gain : 1.0};
    pCoefs->Band[nBand].Wet = FractionalVectorFromDoubles(wet.A / 8.0, wet.B / 8.0);
    // Wet and dry add up to 1/8 in each lane. At 6 dB the gain is about 1.995, so wet is 0.249 and
    // dry is -0.124; a boost thus makes dry negative, and a cut keeps it positive.
    pCoefs->Band[nBand].Dry = FractionalVectorFromDoubles((1.0 - wet.A) / 8.0, (1.0 - wet.B) / 8.0);
    return VALG_STATUS_OK;
}

/// Recomputes one ID of one band.
VALG_STATUS ZarvoBand_UpdateCoefs(const ZarvoParams* pParams, Zarvo_FixedCoefs_t* pCoefs, uint32_t nBand, CoefID coefID)
{
    // Checked against the band's own count, because the descriptor's nCoefIDs describes the other
    // set of IDs.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckCoefIDBelow(ZARVO_COEF_ID_BAND_COUNT, coefID);

    switch (coefID)
    {
    case ZARVO_COEF_ID_BAND_ACTIVE: pCoefs->Band[nBand].bActive = IsNonzero(pParams->Band[nBand].Active); break;
    case ZARVO_COEF_ID_BAND_THRESHOLD:
    {
        // The limited sensitivity of -10 to 10 gives a threshold of -25 to -5 dB, a factor of
        // about 0.056 to 0.562, so it stays below full scale. A higher sensitivity value raises
        // the threshold.
        const float thresholdDb = Limit(pParams->Band[nBand].Sensitivity, -10.0f, 10.0f) + CENTRE_THRESHOLD_DB;
        pCoefs->Band[nBand].Threshold = FractionalFromDouble(DbToFactor(thresholdDb));
        break;
    }
    case ZARVO_COEF_ID_BAND_WET_DRY_GAIN: return CE_REPORT_STATUS(ZarvoBand_UpdateWetDryGain(pParams, pCoefs, nBand));
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}

VALG_STATUS ZarvoBand_Update(const ZarvoParams* pParams, Zarvo_FixedCoefs_t* pCoefs, uint32_t alg_mask, CoefID alg_id,
                             CoefIDList* pCoefIDList, uint32_t nBand)
{
    // Takes the run of entries that share this band's prefix; subtracting the prefix leaves the
    // band ID, 0 to 2. After a failure the index still points at the entry that caused it.
    for (; const auto id = CoefIDList_Peek(pCoefIDList, alg_mask, alg_id); ++pCoefIDList->index)
        CE_RETURN_IF_FAILED(ZarvoBand_UpdateCoefs(pParams, pCoefs, nBand, *id - alg_id));
    return VALG_STATUS_OK;
}

// Each case must move the words that Zarvo_UpdateInternal writes for the same ID; a word missing
// here would be recomputed but never reach the image.
VALG_STATUS Zarvo_ControlFixed_BinaryImageSelf(const ImageCursor& image, CoefID internal_id, Zarvo_FixedCoefs_t* pCoefs)
{
    switch (internal_id)
    {
    case ZARVO_COEF_ID_CONSTANTS: return image.Move(pCoefs->Coef50ms, pCoefs->LevelFloor);
    case ZARVO_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive);
    case ZARVO_COEF_ID_EXPANDER_MODE: return image.Move(pCoefs->bExpanderMode);
    case ZARVO_COEF_ID_SMOOTHING: return image.Move(pCoefs->bSmoothing, pCoefs->SmoothingCoef);
    case ZARVO_COEF_ID_TIME_CONSTANTS: return image.Move(pCoefs->DurationCoef, pCoefs->ReleaseCoef, pCoefs->AttackCoef);
    default: return VALG_STATUS_ERROR;
    }
}

// Receives a single band's coefficients, so the band has already been chosen and checked by the
// caller.
VALG_STATUS ZarvoBand_ControlFixed_BinaryImage(const ImageCursor& image, CoefID internal_id,
                                               ZarvoBand_FixedCoefs_t* pBand)
{
    switch (internal_id)
    {
    case ZARVO_COEF_ID_BAND_ACTIVE: return image.Move(pBand->bActive);
    case ZARVO_COEF_ID_BAND_THRESHOLD: return image.Move(pBand->Threshold);
    case ZARVO_COEF_ID_BAND_WET_DRY_GAIN: return image.Move(pBand->Wet, pBand->Dry);
    default: return VALG_STATUS_ERROR;
    }
}
} // namespace

VALG_STATUS Zarvo_AccessParam_Active(ParamOp op, ZarvoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_ACTIVE));
    return AccessOwnParam(op, pParams->Active, pValue, pSet, add);
}

VALG_STATUS Zarvo_AccessParam_ExpanderMode(ParamOp op, ZarvoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_EXPANDER_MODE));
    return AccessOwnParam(op, pParams->ExpanderMode, pValue, pSet, add);
}

VALG_STATUS Zarvo_AccessParam_SmoothingEnable(ParamOp op, ZarvoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_SMOOTHING));
    return AccessOwnParam(op, pParams->SmoothingEnable, pValue, pSet, add);
}

// Adds the same ID as the enable switch, since the two words are computed together.
VALG_STATUS Zarvo_AccessParam_SmoothingTC(ParamOp op, ZarvoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_SMOOTHING));
    return AccessOwnParam(op, pParams->SmoothingTC, pValue, pSet, add);
}

// Duration, release and attack share one ID, so changing several of them before an update costs a
// single recalculation of all three.
VALG_STATUS Zarvo_AccessParam_Duration(ParamOp op, ZarvoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_TIME_CONSTANTS));
    return AccessOwnParam(op, pParams->Duration, pValue, pSet, add);
}

VALG_STATUS Zarvo_AccessParam_Release(ParamOp op, ZarvoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_TIME_CONSTANTS));
    return AccessOwnParam(op, pParams->Release, pValue, pSet, add);
}

VALG_STATUS Zarvo_AccessParam_Attack(ParamOp op, ZarvoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_TIME_CONSTANTS));
    return AccessOwnParam(op, pParams->Attack, pValue, pSet, add);
}

VALG_STATUS Zarvo_AccessParam_Band_Active(ParamOp op, ZarvoParams* pParams, uint32_t nBand, float* pValue,
                                          CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_BAND_ACTIVE));
    return AccessBandParam(op, pParams, nBand, &ZarvoBandParams::Active, pValue, pSet, add);
}

VALG_STATUS Zarvo_AccessParam_Band_Sensitivity(ParamOp op, ZarvoParams* pParams, uint32_t nBand, float* pValue,
                                               CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_BAND_THRESHOLD));
    return AccessBandParam(op, pParams, nBand, &ZarvoBandParams::Sensitivity, pValue, pSet, add);
}

// Range and channel mode mark the same ID, because the lane gains depend on both.
VALG_STATUS Zarvo_AccessParam_Band_Range(ParamOp op, ZarvoParams* pParams, uint32_t nBand, float* pValue,
                                         CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_BAND_WET_DRY_GAIN));
    return AccessBandParam(op, pParams, nBand, &ZarvoBandParams::Range, pValue, pSet, add);
}

VALG_STATUS Zarvo_AccessParam_Band_ChannelMode(ParamOp op, ZarvoParams* pParams, uint32_t nBand, float* pValue,
                                               CoefIDSet* pSet)
{
    const auto add = CE_DEFERRED(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, ZARVO_COEF_ID_BAND_WET_DRY_GAIN));
    return AccessBandParam(op, pParams, nBand, &ZarvoBandParams::ChannelMode, pValue, pSet, add);
}

VALG_STATUS Zarvo_InitControl(ZarvoParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate, .nSampleRate2 = nSampleRate};
    return VALG_STATUS_OK;
}

// Lists what an update through the list can recompute. The constants are left out, as they depend
// on no parameter that an accessor can change.
VALG_STATUS Zarvo_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    CE_CHECK_IN_SUBMODULE(
        ZARVO_COEF_ID_SUBMOD_SELF, 0,
        AddCoefIDRun(CE_HERE, &ModuleSelf, coefIDSet, ZARVO_COEF_ID_ACTIVE, ZARVO_COEF_ID_TIME_CONSTANTS));
    for (uint32_t iBand = 0; iBand < ZARVO_BAND_COUNT; ++iBand)
        CE_CHECK_IN_SUBMODULE(
            iBand + ZARVO_COEF_ID_SUBMOD_BAND_LOW, 0,
            AddCoefIDRun(CE_HERE, &ModuleSelf, coefIDSet, ZARVO_COEF_ID_BAND_ACTIVE, ZARVO_COEF_ID_BAND_WET_DRY_GAIN));
    return VALG_STATUS_OK;
}

VALG_STATUS Zarvo_UpdateAllCoefs(const ZarvoParams* pParams, Zarvo_FixedCoefs_t* pCoefs)
{
    // The count takes in ID 0, so this is where the 50 ms coefficient and the level floor get
    // their values.
    CE_RETURN_IF_FAILED(UpdateEveryCoefID(Zarvo_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs));
    for (uint32_t nBand = 0; nBand < ZARVO_BAND_COUNT; ++nBand)
        for (CoefID coefID = 0; coefID < ZARVO_COEF_ID_BAND_COUNT; ++coefID)
            CE_RETURN_IF_FAILED(ZarvoBand_UpdateCoefs(pParams, pCoefs, nBand, coefID));
    return VALG_STATUS_OK;
}

VALG_STATUS Zarvo_UpdateCoefs(const ZarvoParams* pParams, Zarvo_FixedCoefs_t* pCoefs, uint32_t ownMask,
                              CoefID ownPrefix, CoefIDList* pCoefIDList)
{
    while (const auto id = CoefIDList_Peek(pCoefIDList, ownMask, ownPrefix))
    {
        const uint32_t alg_mask = CoefID_SubmoduleMask(&ModuleSelf);
        const CoefID alg_id = *id & alg_mask;
        // For the module's own IDs the submodule field is 0, so the difference is the plain ID
        // that Zarvo_UpdateInternal expects.
        const CoefID coefID = *id - ownPrefix;
        switch (CoefID_Split(&ModuleSelf, *id).submod_id)
        {
        case ZARVO_COEF_ID_SUBMOD_SELF:
            CE_CHECK_STATUS(Zarvo_UpdateInternal(pParams, pCoefs, coefID));
            // Own IDs are stepped over here, one for each pass; for a band, ZarvoBand_Update moves
            // the index over the whole run.
            ++pCoefIDList->index;
            break;
        // Each band needs its own case, while the listing, the full update and the initial states
        // loop over the band array or count. A new band without a case would end in the error
        // below.
        case SubmoduleOf(ZARVO_BAND_LOW):
            CE_CHECK_STATUS(ZarvoBand_Update(pParams, pCoefs, alg_mask, alg_id, pCoefIDList, ZARVO_BAND_LOW));
            break;
        case SubmoduleOf(ZARVO_BAND_MID):
            CE_CHECK_STATUS(ZarvoBand_Update(pParams, pCoefs, alg_mask, alg_id, pCoefIDList, ZARVO_BAND_MID));
            break;
        case SubmoduleOf(ZARVO_BAND_PRSC):
            CE_CHECK_STATUS(ZarvoBand_Update(pParams, pCoefs, alg_mask, alg_id, pCoefIDList, ZARVO_BAND_PRSC));
            break;
        case SubmoduleOf(ZARVO_BAND_HIGH):
            CE_CHECK_STATUS(ZarvoBand_Update(pParams, pCoefs, alg_mask, alg_id, pCoefIDList, ZARVO_BAND_HIGH));
            break;
        default: return VALG_STATUS_ERROR;
        }
    }
    return VALG_STATUS_OK;
}

VALG_STATUS Zarvo_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                           Zarvo_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    // internal_id is what remains after the multiband shaper has removed its own submodule field,
    // so it still holds this module's two fields.
    const CoefIDFields id = CoefID_Split(&ModuleSelf, internal_id);
    if (id.submod_id == ZARVO_COEF_ID_SUBMOD_SELF)
        return Zarvo_ControlFixed_BinaryImageSelf(image, id.internal_id, pCoefs);
    // Turns the submodule back into a band index, 1 into 0 and so on, and rejects submodules
    // beyond the last band before Band is indexed.
    if (const auto nBand = IndexInRun(id.submod_id, ZARVO_COEF_ID_SUBMOD_BAND_LOW, ZARVO_BAND_COUNT))
        return ZarvoBand_ControlFixed_BinaryImage(image, id.internal_id, &pCoefs->Band[*nBand]);
    return VALG_STATUS_ERROR;
}

VALG_STATUS Zarvo_ControlFixed_InitStates(const Zarvo_FixedCoefs_t* pCoefs, Zarvo_States_t* pStates)
{
    for (ZarvoBand_States_t& band : pStates->Band)
    {
        // Wet at 1/8 and dry at 0 is the pair that a gain of 1 gives in
        // ZarvoBand_UpdateWetDryGain, so each band starts neutral, whatever its range is set to.
        band.Wet = InBothLanes(FRACTIONAL_MAX / 8);
        band.Dry = InBothLanes(0);
        // Starts at the floor instead of 0; LevelFloor must already have been computed.
        band.Level = pCoefs->LevelFloor;
        band.Gain = FRACTIONAL_MAX;
    }
    return VALG_STATUS_OK;
}
