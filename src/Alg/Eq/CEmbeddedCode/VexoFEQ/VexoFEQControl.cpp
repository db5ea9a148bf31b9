/*
 * Designs the ten fixed bands as biquads and derives the switches, the pool of running bands and
 * the sum of their shifts. An accessor stores a value and queues the IDs of the coefficients that
 * depend on it; VexoFEQ_UpdateInternal later computes one ID per call, and the image function
 * moves one ID's words. The sum reads the finished bands and the pool, so it must be computed
 * after both, which is why its ID is the highest. In other arithmetics the IDs are only checked.
 */
#include "VexoFEQControl.h"

namespace
{
// Ten bands and the four IDs below make 14, which fits the 16 values of a 4-bit internal ID.
constexpr ModuleDescriptor ModuleSelf = {.szName = "VexoFEQ", .nCoefIDs = 14, .coef_id_internal_id_width = 4};

enum : CoefID
{
    // TOTAL_SHIFTS has to stay last: it depends on the bands and the pool, and
    // VexoFEQ_ListAllCoefIDs uses it as the end of its run.
    VEXO_FEQ_COEF_ID_ACTIVE = VEXO_EQ_COEF_ID_BAND_0 + VEXO_EQ_BAND_COUNT,
    VEXO_FEQ_COEF_ID_ACTIVE_BANDS_POOL,
    VEXO_FEQ_COEF_ID_CONSTANTS,
    VEXO_FEQ_COEF_ID_TOTAL_SHIFTS,
};

constexpr int32_t TONE_GROUP = 0;
// Indexed by band. The group picks the design function in VexoFEQ_UpdateBand and the switch that
// the pool tests.
constexpr int32_t VexoFEQ_BandGroup[VEXO_EQ_BAND_COUNT] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1};

/// A peak as its analog prototype has it. Gains are squared magnitudes.
struct PeakShape
{
    // In radians per sample, where pi is Nyquist.
    double centreAngle;
    double bandwidth; ///< radians
    double centreGain2;
    double edgeGain2; ///< at the two ends of the bandwidth
};

/// S. J. Orfanidis, "Digital Parametric Equalizer Design with Prescribed Nyquist-Frequency Gain", JAES 45 (1997),
/// with a reference gain of 1. The letters A to D are the paper's.
BQ_ModelCoefs_t DesignWithAnalogNyquistGain(const PeakShape& peak)
{
    constexpr double PI_SQUARED = 9.869604401089338;
    const auto [w0, bandwidth, centre2, edge2] = peak;

    // The edge gain must lie strictly between 1 and the centre gain, for a boost and for a cut.
    // Both differences then have the same sign, so the ratio is positive and the roots below stay
    // real.
    const double edgeRatio = (edge2 - 1.0) / (centre2 - edge2);
    const double detuning = Square(Square(w0) - PI_SQUARED);
    // The squared gain that the analog peak has at Nyquist. It lies between 1 and the centre gain:
    // a centre far below Nyquist pulls it towards 1, while a centre at Nyquist would give centre2
    // itself. Matching it keeps a high peak from being squeezed as it would be with a plain
    // bilinear transform.
    const double nyquist2 = (centre2 * PI_SQUARED * Square(bandwidth) * edgeRatio + detuning) /
                            (PI_SQUARED * Square(bandwidth) * edgeRatio + detuning);
    const double nyquist = std::sqrt(nyquist2);

    const double warped2 = Square(std::tan(w0 / 2.0)) * std::sqrt((centre2 - nyquist2) / (centre2 - 1.0));
    const double warpedWidth =
        (1.0 + std::sqrt((edge2 - 1.0) / (edge2 - nyquist2)) * warped2) * std::tan(bandwidth / 2.0);

    // With a reference gain of 1, the product of reference gain and Nyquist gain is just nyquist,
    // so that factor does not appear.
    const auto correction = [=](double gain2) {
        return 2.0 * warped2 * (std::abs(gain2 - nyquist) - std::sqrt((gain2 - 1.0) * (gain2 - nyquist2)));
    };
    const double termC = std::abs(edge2 - nyquist2) * Square(warpedWidth) - correction(edge2);
    const double termD = correction(centre2);
    const double termA = std::sqrt((termC + termD) / std::abs(centre2 - edge2));
    const double termB = std::sqrt((centre2 * termC + edge2 * termD) / std::abs(centre2 - edge2));

    const double a0 = 1.0 + warped2 + termA;
    // Dividing by a0 makes the leading denominator coefficient 1. At DC the numerator and the
    // denominator both sum to 4 * warped2 / a0, so the gain is 1. At Nyquist the alternating sums
    // are 4 * nyquist / a0 and 4 / a0, so the gain is nyquist.
    return {.b0 = (nyquist + warped2 + termB) / a0,
            .b1 = -2.0 * (nyquist - warped2) / a0,
            .b2 = (nyquist + warped2 - termB) / a0,
            .a1 = -2.0 * (1.0 - warped2) / a0,
            .a2 = (1.0 + warped2 - termA) / a0};
}

/// A peak that narrows as its gain grows: its Q rises from baseQ by qPerGain dB for each dB. A symmetric cut mirrors
/// the boost of the same size.
BQ_ModelCoefs_t VexoFEQ_DesignPeak(double frequency, double gainDb, double baseQ, double qPerGain, bool bSymmetric,
                                   double sampleRate)
{
    constexpr double FLAT_UP_TO_DB = 0.099;
    // Near 0 dB the centre gain approaches 1 and the design would divide by almost zero. The
    // negated test also sends a NaN gain to the identity.
    if (!(std::abs(gainDb) > FLAT_UP_TO_DB))
        return BQ_IDENTITY;

    const double gain = DbToFactor(gainDb);
    // With the tone peak's values, 6 dB adds 11.34 dB to Q: 0.2135 * 3.69 is about 0.79. A
    // symmetric cut of -6 dB gets the same Q; without symmetry a cut lowers Q instead.
    const double q = baseQ * DbToFactor(qPerGain * (bSymmetric ? std::abs(gainDb) : gainDb));

    // The upper band edge as a multiple of the centre, kept clear of Nyquist, and the prototype's gain there.
    const double edge =
        AtMost((std::sqrt(4.0 * Square(q) + 1.0) + 1.0) / (2.0 * q), std::pow(sampleRate / (2.0 * frequency), 0.9));
    const auto edgePower = [edge](double damping) { return Square(damping) + Square(1.0 - Square(edge)); };
    // Swapping the damping terms makes a symmetric cut the reciprocal of the boost. Where the edge
    // is not capped, gain 2 gives (4 + 1) / 2 = 2.5 and gain 0.5 gives 2 / (4 + 1) = 0.4.
    const double edgeGain2 = bSymmetric && gain < 1.0 ? edgePower(edge / q) / edgePower(edge / (gain * q))
                                                      : edgePower(edge * gain / q) / edgePower(edge / q);

    const double w0 = DesignAngle(frequency, sampleRate);
    // The lower edge is the reciprocal of the upper one. Without the cap, edge - 1 / edge equals 1
    // / q, so the width is w0 / q.
    return DesignWithAnalogNyquistGain({w0, w0 * (edge - 1.0 / edge), Square(gain), edgeGain2});
}

BQ_ModelCoefs_t DesignToneBand(const VexoEQBand& band, int32_t nSampleRate)
{
    constexpr double PEAK_BASE_Q = 0.2135;
    constexpr double PEAK_Q_PER_GAIN = 1.8906;
    constexpr double SHELF_Q = 0.48;

    if (!IsNonzero(band.Active))
        return BQ_IDENTITY;
    const double frequency = LimitEQFrequency(band.Frequency, VEXO_EQ_MIN_FREQUENCY, nSampleRate);
    const double gainDb = LimitEQGain(band.Gain);
    // The type is stored as a float. A value that matches no shape leaves the band flat and is not
    // an error.
    switch (Truncate(band.Type))
    {
    case VEXO_EQ_PEAK: return VexoFEQ_DesignPeak(frequency, gainDb, PEAK_BASE_Q, PEAK_Q_PER_GAIN, true, nSampleRate);
    case VEXO_EQ_LOW_SHELF: return BQ_DesignShelf(BQ_LOW_SHELF, frequency, gainDb, SHELF_Q, nSampleRate);
    case VEXO_EQ_HIGH_SHELF: return BQ_DesignShelf(BQ_HIGH_SHELF, frequency, gainDb, SHELF_Q, nSampleRate);
    default: return BQ_IDENTITY;
    }
}

/// The group switches play no part here; they act through the pool.
void VexoFEQ_UpdateBand(const VexoFEQParams* pParams, VexoFEQ_FixedCoefs_t* pCoefs, uint32_t nBand)
{
    const VexoFEQBand& band = pParams->Bands[nBand];
    const BQ_ModelCoefs_t model = VexoFEQ_BandGroup[nBand] == TONE_GROUP
                                      ? DesignToneBand(band, pParams->nSampleRate)
                                      : VexoEQ_DesignBand(band, pParams->nSampleRate, false);
    // A lane that the channel mode leaves out gets the identity, so its signal passes this band
    // unchanged.
    pCoefs->Bands[nBand] = VexoEQ_ConvertLanes(ActsOnLaneA(band.ChannelMode) ? model : BQ_IDENTITY,
                                               ActsOnLaneB(band.ChannelMode) ? model : BQ_IDENTITY, false);
}

void VexoFEQ_UpdateConstants(const VexoFEQParams* pParams, VexoFEQ_FixedCoefs_t* pCoefs)
{
    pCoefs->FadeCoef = FadeWord(pParams->nSampleRate);
    pCoefs->NeutralBiquad = {0, 0, 0, 0, 0, VEXO_EQ_SMOOTHING_SHIFT};
}

VALG_STATUS VexoFEQ_UpdateInternal(const VexoFEQParams* pParams, VexoFEQ_FixedCoefs_t* pCoefs, CoefID coefID)
{
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case VEXO_FEQ_COEF_ID_ACTIVE:
        // One group is enough to run the equalizer; the pool then leaves out the bands of the
        // other.
        pCoefs->bActive = IsNonzero(pParams->GroupActive[0]) || IsNonzero(pParams->GroupActive[1]);
        pCoefs->ActiveTarget = ActiveTargetWord(pCoefs->bActive);
        break;
    case VEXO_FEQ_COEF_ID_ACTIVE_BANDS_POOL:
        // Both switches must be on. With group 0 on, group 1 off and bands 0 and 4 active, only
        // band 0 enters the pool.
        pCoefs->nActiveBands = VexoEQ_FillPool(pCoefs->ActiveBandsPool, [pParams](uint32_t nBand) {
            return IsNonzero(pParams->GroupActive[VexoFEQ_BandGroup[nBand]]) && IsNonzero(pParams->Bands[nBand].Active);
        });
        break;
    case VEXO_FEQ_COEF_ID_CONSTANTS: VexoFEQ_UpdateConstants(pParams, pCoefs); break;
    case VEXO_FEQ_COEF_ID_TOTAL_SHIFTS:
        // The pool has the lower ID, so it is up to date by now.
        pCoefs->TotalShifts = {};
        // Only the first nActiveBands entries of the pool count, so a band that is switched off
        // adds no shift.
        for (const uint32_t nBand : std::span(pCoefs->ActiveBandsPool, pCoefs->nActiveBands))
            pCoefs->TotalShifts = pCoefs->TotalShifts + pCoefs->Bands[nBand].shift;
        break;
    default:
        if (!VexoEQ_IsBandCoefID(coefID))
            return VALG_STATUS_ERROR;
        VexoFEQ_UpdateBand(pParams, pCoefs, coefID - VEXO_EQ_COEF_ID_BAND_0);
    }
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS VexoFEQ_AccessParam_GroupActive(ParamOp op, VexoFEQParams* pParams, float* pValue, CoefIDSet* coefIDSet,
                                            int32_t nIndex)
{
    if (!AccessParam(op, pParams->GroupActive[Limit(nIndex, 0, VEXO_FEQ_GROUP_COUNT - 1)], pValue))
        return VALG_STATUS_OK;
    // The band designs ignore the group switch, so no band ID is queued. The pool changes, and
    // with it the sum.
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_FEQ_COEF_ID_ACTIVE));
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_FEQ_COEF_ID_ACTIVE_BANDS_POOL));
    return CE_REPORT_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_FEQ_COEF_ID_TOTAL_SHIFTS));
}

VALG_STATUS VexoFEQ_AccessParam_BandChannelMode(ParamOp op, VexoFEQParams* pParams, float* pValue, CoefIDSet* coefIDSet,
                                                uint32_t nBandIndex)
{
    if (!AccessParam(op, pParams->Bands[nBandIndex].ChannelMode, pValue))
        return VALG_STATUS_OK;
    // The mode changes what each lane holds and so its shifts, but not whether the band runs, so
    // the pool is left alone.
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_EQ_COEF_ID_BAND_0 + nBandIndex));
    return CE_REPORT_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_FEQ_COEF_ID_TOTAL_SHIFTS));
}

VALG_STATUS VexoFEQ_AccessBandParam(ParamOp op, VexoFEQParams* pParams, float* pValue, CoefIDSet* coefIDSet,
                                    uint32_t nBandIndex, uint32_t nField)
{
    if (!VexoEQBand_AccessParam(op, &pParams->Bands[nBandIndex], nField, pValue))
        return VALG_STATUS_OK;
    CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_EQ_COEF_ID_BAND_0 + nBandIndex));
    // Only the Active field decides membership of the pool. The sum is queued for every field,
    // since any redesign can change the band's shift.
    if (nField == EQ_BAND_ACTIVE)
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_FEQ_COEF_ID_ACTIVE_BANDS_POOL));
    return CE_REPORT_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, VEXO_FEQ_COEF_ID_TOTAL_SHIFTS));
}

VALG_STATUS VexoFEQ_InitControl(VexoFEQParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    // Parameters are back at their defaults, but no coefficient has been computed yet.
    return VALG_STATUS_OK;
}

VALG_STATUS VexoFEQ_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    return AddCoefIDRun(&ModuleSelf, coefIDSet, VEXO_EQ_COEF_ID_BAND_0, VEXO_FEQ_COEF_ID_TOTAL_SHIFTS);
}

VALG_STATUS VexoFEQ_UpdateAllCoefs(const VexoFEQParams* pParams, VexoFEQ_FixedCoefs_t* pCoefs)
{
    return UpdateEveryCoefID(VexoFEQ_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS VexoFEQ_UpdateCoefs(const VexoFEQParams* pParams, VexoFEQ_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                CoefID alg_id, CoefIDList* pCoefIDList)
{
    return UpdatePendingRun(VexoFEQ_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList, OnFailure::PassID);
}

VALG_STATUS VexoFEQ_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                             VexoFEQ_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    if (VexoEQ_IsBandCoefID(internal_id))
        return image.Move(pCoefs->Bands[internal_id - VEXO_EQ_COEF_ID_BAND_0]);
    switch (internal_id)
    {
    case VEXO_FEQ_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive, pCoefs->ActiveTarget);
    case VEXO_FEQ_COEF_ID_ACTIVE_BANDS_POOL: return image.Move(pCoefs->nActiveBands, pCoefs->ActiveBandsPool);
    case VEXO_FEQ_COEF_ID_CONSTANTS: return image.Move(pCoefs->FadeCoef);
    case VEXO_FEQ_COEF_ID_TOTAL_SHIFTS: return image.Move(pCoefs->TotalShifts);
    default: return VALG_STATUS_ERROR;
    }
}
