/*
 * Turns four crossover or tilt bands into pairs of fixed-point biquad stages for two lanes.
 * Accessors store a value and queue the IDs of the words that depend on it; VexoXEQ_UpdateInternal
 * then recomputes one ID at a time, and a band goes through DesignCrossover or DesignTilt before
 * its lanes are converted. The smoothing flag reaches into every band, since it decides both the
 * shift and what a flat stage looks like. The states copy converted coefficients, so an update has
 * to come before VexoXEQ_ControlFixed_InitStates.
 */
#include "VexoXEQControl.h"

#include <array>

namespace
{
// ACTIVE is 0, CONSTANTS 1, the bands 2 to 5 and SMOOTHING 6, which makes seven IDs in three bits.
constexpr ModuleDescriptor ModuleSelf = {.szName = "VexoXEQ", .nCoefIDs = 7, .coef_id_internal_id_width = 3};

enum : CoefID
{
    VEXO_XEQ_COEF_ID_ACTIVE,
    VEXO_XEQ_COEF_ID_CONSTANTS,
    VEXO_XEQ_COEF_ID_BAND_FIRST,
    VEXO_XEQ_COEF_ID_SMOOTHING = VEXO_XEQ_COEF_ID_BAND_FIRST + VEXO_XEQ_BAND_COUNT,
};

using Stages = std::array<BQ_ModelCoefs_t, 2>;

// The parameter is a float, so it is cut to a whole number and then limited: 3.9 gives 3, 7 gives
// 4 and -1 gives 0.
int32_t TypeOf(const VexoXEQBand& band)
{
    return Limit<int32_t>(Truncate(band.BandType), VEXO_XEQ_BUTTERWORTH_LOWPASS, VEXO_XEQ_TILT);
}

bool IsTilt(const VexoXEQBand& band)
{
    return TypeOf(band) == VEXO_XEQ_TILT;
}

// The accessor's access has already happened when the arguments are evaluated; this only queues
// the band. It takes the accessor's site so that a failure is reported there and not in this
// helper.
VALG_STATUS QueueBandIf(bool bChanged, const CE_Site& accessor, CoefIDSet* coefIDSet, uint32_t nBandIndex)
{
    if (bChanged)
        CE_CHECK_STATUS_AT(accessor,
                           CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_XEQ_COEF_ID_BAND_FIRST + nBandIndex));
    return VALG_STATUS_OK;
}

// Gives the two stages of a lowpass or highpass of order 1 to 4. A design that needs one section
// leaves the second at unusedStage, which the caller picks to be flat.
Stages DesignCrossover(const VexoXEQBand& band, float frequency, int32_t nSampleRate,
                       const BQ_ModelCoefs_t& unusedStage)
{
    const int32_t nType = TypeOf(band);
    // Relies on the order of VexoXEQBandType: both highpasses come after both lowpasses. The tilt
    // also compares greater, but does not come here.
    const BQ_PassType pass = nType >= VEXO_XEQ_BUTTERWORTH_HIGHPASS ? BQ_HIGHPASS : BQ_LOWPASS;
    const bool bLinkwitzRiley = nType == VEXO_XEQ_LINKWITZ_RILEY_LOWPASS || nType == VEXO_XEQ_LINKWITZ_RILEY_HIGHPASS;
    const int32_t nOrder = Limit(Truncate(band.BandSlope), 0, 3) + 1;

    Stages stages = {unusedStage, unusedStage};
    // A Linkwitz-Riley filter exists only at even orders, so a slope of 0 or 2, order 1 or 3,
    // falls back to the Butterworth of that full order.
    if (!bLinkwitzRiley || nOrder % 2 == 1)
    {
        BQ_DesignButterworth(pass, nOrder, frequency, nSampleRate, stages.data());
        return stages;
    }

    // Linkwitz-Riley is the Butterworth of half the order, twice. At order 2 the highpass is inverted, so that it
    // sums flat with the lowpass.
    BQ_DesignButterworth(pass, nOrder / 2, frequency, nSampleRate, stages.data());
    stages[1] = stages[0];
    // Negating only the numerator turns the phase by 180 degrees and leaves the magnitude alone.
    // At order 4 the two sides are already in phase, so nothing is inverted there.
    if (pass == BQ_HIGHPASS && nOrder == 2)
        stages[0] = {-stages[0].b0, -stages[0].b1, -stages[0].b2, stages[0].a1, stages[0].a2};
    return stages;
}

/// Two opposite shelves, up to an octave to either side of the pivot. Their places are found in single precision.
Stages DesignTilt(const VexoXEQBand& band, float pivot, int32_t nSampleRate)
{
    const auto sampleRate = static_cast<float>(nSampleRate);
    const float gainDb = LimitEQGain(band.TiltBandGain);
    const float q = Limit(band.TiltBandQ, 0.3f, 1.0f);

    // Brings the shelves closer as q rises above 0.6 and as the pivot nears the top of the band.
    // With q 0.71 and a pivot of 1000 Hz at 48000 Hz this is 0.275 + 0.010 = 0.285, so the spread
    // is 2^0.715, about 1.64, and the shelves lie near 609 and 1641 Hz.
    const float octavesCloser = Limit((AtLeast(q, 0.6f) - 0.6f) * 2.5f + 0.5f * pivot / sampleRate, 0.0f, 0.49f);
    const float spread = PowSingle(2.0f, 1.0f - octavesCloser);
    float high = pivot * spread;
    // The spread is at most 2 and the caller's pivot at least 20 Hz, so the quotient only falls
    // under 10 by rounding.
    float low = AtLeast(pivot / spread, 10.0f);
    if (const float highest = VEXO_EQ_MAX_RELATIVE_FREQUENCY * sampleRate; high > highest)
    {
        // With the upper shelf held at the limit, the lower one is placed from it by the square of
        // the spread. This keeps the ratio between them, at the price of a centre below the pivot.
        high = highest;
        low = highest / (spread * spread);
    }
    // A positive gain lowers the bass and raises the treble by the same number of decibels; a
    // negative one does the reverse.
    return {BQ_DesignShelf(BQ_LOW_SHELF, low, -gainDb, q, nSampleRate),
            BQ_DesignShelf(BQ_HIGH_SHELF, high, gainDb, q, nSampleRate)};
}

// Depends on SmoothingEnable as well as on the band itself, which is why a change of that flag has
// to queue all the bands again.
void VexoXEQ_UpdateBand(const VexoXEQParams* pParams, VexoXEQ_FixedCoefs_t* pCoefs, uint32_t nBand)
{
    const VexoXEQBand& band = pParams->Bands[nBand];
    const int32_t nSampleRate = pParams->nSampleRate;
    const bool bSmoothing = IsNonzero(pParams->SmoothingEnable);
    const float frequency = LimitEQFrequency(band.BandFrequency, nSampleRate > 48000 ? 40.0f : 20.0f, nSampleRate);
    const Stages stages =
        IsTilt(band) ? DesignTilt(band, frequency, nSampleRate)
                     : DesignCrossover(band, frequency, nSampleRate, bSmoothing ? VEXO_EQ_NEUTRAL_BIQUAD : BQ_IDENTITY);

    // A lane that the band does not act on, or both lanes of an inactive band, still get a
    // section, but a flat one.
    const bool bOnA = IsNonzero(band.BandActive) && ActsOnLaneA(band.BandChannelMode);
    const bool bOnB = IsNonzero(band.BandActive) && ActsOnLaneB(band.BandChannelMode);
    const auto convert = [&](const BQ_ModelCoefs_t& stage) {
        // With smoothing the flat section keeps the poles of the stage it stands in for, so that
        // switching a lane on or off can glide. Without it the plain identity will do.
        const BQ_ModelCoefs_t flat = bSmoothing ? BQ_FlatWithPolesOf(stage) : BQ_IDENTITY;
        return VexoEQ_ConvertLanes(bOnA ? stage : flat, bOnB ? stage : flat, bSmoothing);
    };
    VexoXEQ_FixedCoefs_t::Band& words = pCoefs->Bands[nBand];
    words.Stage1 = convert(stages[0]);
    words.Stage2 = convert(stages[1]);
    // Summed lane by lane. With smoothing both stages have the common shift, so the sum is 4 + 4 =
    // 8.
    words.Shifts = words.Stage1.shift + words.Stage2.shift;
    words.bTilt = IsTilt(band);
}

VALG_STATUS VexoXEQ_UpdateInternal(const VexoXEQParams* pParams, VexoXEQ_FixedCoefs_t* pCoefs, CoefID coefID)
{
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case VEXO_XEQ_COEF_ID_ACTIVE:
        pCoefs->bActive = IsNonzero(pParams->Active);
        pCoefs->ActiveTarget = ActiveTargetWord(pCoefs->bActive);
        break;
    case VEXO_XEQ_COEF_ID_CONSTANTS:
        pCoefs->FadeCoef = FadeWord(pParams->nSampleRate);
        // Converted with the smoothing shift, like the sections that glide from it.
        pCoefs->NeutralBiquad = VexoEQ_ConvertLane(VEXO_EQ_NEUTRAL_BIQUAD, true);
        break;
    case VEXO_XEQ_COEF_ID_SMOOTHING:
        pCoefs->bSmoothing = IsNonzero(pParams->SmoothingEnable);
        pCoefs->SmoothingCoef = SmoothingWord(pParams->SmoothingTC, pParams->nSampleRate);
        break;
    default:
        // The check must come before the subtraction: it turns away foreign IDs, and with 0, 1 and
        // 6 handled above only 2 to 5 remain, which index Bands from 0 to 3.
        CE_RETURN_IF_FAILED(CheckOwnCoefID(&ModuleSelf, coefID));
        VexoXEQ_UpdateBand(pParams, pCoefs, coefID - VEXO_XEQ_COEF_ID_BAND_FIRST);
    }
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS VexoXEQ_AccessParam_Active(ParamOp op, VexoXEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->Active, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_XEQ_COEF_ID_ACTIVE));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoXEQ_AccessParam_SmoothingEnable(ParamOp op, VexoXEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (!AccessParam(op, pParams->SmoothingEnable, pValue))
        return VALG_STATUS_OK;
    // The flag has its own words, and it also changes the shift and the flat stages of every band,
    // so five IDs are queued. The time constant below needs only this one.
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_XEQ_COEF_ID_SMOOTHING));
    for (uint32_t iBand = 0; iBand < VEXO_XEQ_BAND_COUNT; ++iBand)
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_XEQ_COEF_ID_BAND_FIRST + iBand));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoXEQ_AccessParam_SmoothingTC(ParamOp op, VexoXEQParams* pParams, float* pValue, CoefIDSet* coefIDSet)
{
    if (AccessParam(op, pParams->SmoothingTC, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_XEQ_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoXEQ_AccessParam_BandActive(ParamOp op, VexoXEQParams* pParams, uint32_t nBandIndex, float* pValue,
                                           CoefIDSet* coefIDSet)
{
    VexoXEQBand& band = pParams->Bands[nBandIndex];
    return QueueBandIf(AccessParam(op, band.BandActive, pValue), CE_HERE, coefIDSet, nBandIndex);
}

VALG_STATUS VexoXEQ_AccessParam_BandFrequency(ParamOp op, VexoXEQParams* pParams, uint32_t nBandIndex, float* pValue,
                                              CoefIDSet* coefIDSet)
{
    VexoXEQBand& band = pParams->Bands[nBandIndex];
    return QueueBandIf(AccessParam(op, band.BandFrequency, pValue), CE_HERE, coefIDSet, nBandIndex);
}

VALG_STATUS VexoXEQ_AccessParam_BandType(ParamOp op, VexoXEQParams* pParams, uint32_t nBandIndex, float* pValue,
                                         CoefIDSet* coefIDSet)
{
    // Queued whatever the type, so values stored while another type was set take effect once the
    // type changes.
    VexoXEQBand& band = pParams->Bands[nBandIndex];
    return QueueBandIf(AccessParam(op, band.BandType, pValue), CE_HERE, coefIDSet, nBandIndex);
}

VALG_STATUS VexoXEQ_AccessParam_BandSlope(ParamOp op, VexoXEQParams* pParams, uint32_t nBandIndex, float* pValue,
                                          CoefIDSet* coefIDSet)
{
    VexoXEQBand& band = pParams->Bands[nBandIndex];
    // AccessParam has to stay on the left of the &&. With the type tested first, a tilt band would
    // skip the access, and the slope would be neither stored nor read. The two tilt accessors
    // below depend on the same order.
    return QueueBandIf(AccessParam(op, band.BandSlope, pValue) && !IsTilt(band), CE_HERE, coefIDSet, nBandIndex);
}

VALG_STATUS VexoXEQ_AccessParam_TiltBandGain(ParamOp op, VexoXEQParams* pParams, uint32_t nBandIndex, float* pValue,
                                             CoefIDSet* coefIDSet)
{
    VexoXEQBand& band = pParams->Bands[nBandIndex];
    return QueueBandIf(AccessParam(op, band.TiltBandGain, pValue) && IsTilt(band), CE_HERE, coefIDSet, nBandIndex);
}

VALG_STATUS VexoXEQ_AccessParam_TiltBandQ(ParamOp op, VexoXEQParams* pParams, uint32_t nBandIndex, float* pValue,
                                          CoefIDSet* coefIDSet)
{
    VexoXEQBand& band = pParams->Bands[nBandIndex];
    return QueueBandIf(AccessParam(op, band.TiltBandQ, pValue) && IsTilt(band), CE_HERE, coefIDSet, nBandIndex);
}

VALG_STATUS VexoXEQ_AccessParam_BandChannelMode(ParamOp op, VexoXEQParams* pParams, uint32_t nBandIndex, float* pValue,
                                                CoefIDSet* coefIDSet)
{
    VexoXEQBand& band = pParams->Bands[nBandIndex];
    return QueueBandIf(AccessParam(op, band.BandChannelMode, pValue), CE_HERE, coefIDSet, nBandIndex);
}

// Resets everything but the arithmetic and the rate to defaults, so it has to come before the
// accessors.
VALG_STATUS VexoXEQ_InitControl(VexoXEQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    return VALG_STATUS_OK;
}

VALG_STATUS VexoXEQ_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    // Names the first and last ID of the enum, so an ID added after SMOOTHING would not be listed
    // without a change here.
    return AddCoefIDRun(&ModuleSelf, coefIDSet, VEXO_XEQ_COEF_ID_ACTIVE, VEXO_XEQ_COEF_ID_SMOOTHING);
}

VALG_STATUS VexoXEQ_UpdateAllCoefs(const VexoXEQParams* pParams, VexoXEQ_FixedCoefs_t* pCoefs)
{
    return UpdateEveryCoefID(VexoXEQ_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS VexoXEQ_UpdateCoefs(const VexoXEQParams* pParams, VexoXEQ_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                CoefID alg_id, CoefIDList* pCoefIDList)
{
    const VALG_STATUS status =
        UpdatePendingRun(VexoXEQ_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList, OnFailure::StayAtID);
    return CE_REPORT_STATUS_AS(status, "VexoXEQ_UpdateInternal(pParams, pCoefs, coefID)");
}

VALG_STATUS VexoXEQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                             VexoXEQ_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    switch (internal_id)
    {
    case VEXO_XEQ_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive, pCoefs->ActiveTarget);
    case VEXO_XEQ_COEF_ID_CONSTANTS: return image.Move(pCoefs->FadeCoef, pCoefs->NeutralBiquad);
    case VEXO_XEQ_COEF_ID_SMOOTHING: return image.Move(pCoefs->bSmoothing, pCoefs->SmoothingCoef);
    default:
        CE_RETURN_IF_FAILED(CheckOwnCoefID(&ModuleSelf, internal_id));
        VexoXEQ_FixedCoefs_t::Band& band = pCoefs->Bands[internal_id - VEXO_XEQ_COEF_ID_BAND_FIRST];
        // A band moves as one block, both stages, their shift sum and the tilt flag, so the image
        // cannot hold a stage with the sum of another design.
        return image.Move(band.Stage1, band.Stage2, band.Shifts, band.bTilt);
    }
}

VALG_STATUS VexoXEQ_ControlFixed_InitStates(const VexoXEQ_FixedCoefs_t* pCoefs, VexoXEQ_States_t* pStates)
{
    // With smoothing the stages start at their targets, so nothing glides at the start; without it
    // they hold the flat neutral section. The gains start at their target too, which avoids a
    // fade. The Memory fields are not written.
    const BQ2_FixedCoefs_t neutral = InBothLanes(pCoefs->NeutralBiquad);
    for (uint32_t nBand = 0; nBand < VEXO_XEQ_BAND_COUNT; ++nBand)
    {
        pStates->Stages[nBand][0] = pCoefs->bSmoothing ? pCoefs->Bands[nBand].Stage1 : neutral;
        pStates->Stages[nBand][1] = pCoefs->bSmoothing ? pCoefs->Bands[nBand].Stage2 : neutral;
    }
    pStates->ActiveGain0 = pStates->ActiveGain1 = pCoefs->ActiveTarget;
    return VALG_STATUS_OK;
}
