/*
 * Turns the widener's settings into the fixed-point words that the processor works with.
 * VexoStereo_InitControl must come first, as it resets the parameters and derives the delay model
 * from them. VexoStereo_SetParameter then stores a value and notes in a CoefIDSet which group of
 * words it makes stale; a change of span or tolerance also renews the model at once, so the
 * getters give the new crossover points before any word is computed. The update functions compute
 * groups through VexoStereo_UpdateInternal, the binary image moves the same groups, and the states
 * start from finished words.
 */
#include "VexoStereoControl.h"

#include "Crossover4Control.h"
#include "FilterDesign.h"

#include <algorithm>

namespace
{
// Two bits of internal ID hold 0 to 3, just enough for the four groups below; a fifth would need a
// wider field as well as a higher count.
constexpr ModuleDescriptor ModuleSelf = {.szName = "VexoStereo", .nCoefIDs = 4, .coef_id_internal_id_width = 2};

// The groups in which words are computed and moved. ACTIVE to SMOOTHING must stay consecutive, as
// VexoStereo_ListAllCoefIDs adds them as one run.
enum : CoefID
{
    VEXOSTEREO_COEF_ID_CONSTANTS, // not listed
    VEXOSTEREO_COEF_ID_ACTIVE,
    VEXOSTEREO_COEF_ID_FILTERS,
    VEXOSTEREO_COEF_ID_SMOOTHING,
};

// IDs that the chain does not route here.
constexpr uint32_t PARAM_WIDENER_RANGE_FACTOR = 36;
constexpr uint32_t PARAM_WIDENER_CENTER_DISABLE = 2478;

constexpr double HEAD_WIDTH_M = 0.18;
constexpr double SPEED_OF_SOUND_M_PER_S = 343.0;
constexpr double LOW_MID_Q = 1.0;
constexpr double MID_HIGH_Q = 1.5;
constexpr double MID_HIGH_MAX_RELATIVE_FREQUENCY = 0.415;

/// A cut of the widener, whose depth goes with the square of the crosstalk.
struct Cut
{
    double q;
    // Reached at a crosstalk of 1. Half the crosstalk leaves a quarter of it, so -18 dB becomes
    // -4.5 dB.
    double fullDepthDb;
};
constexpr Cut LOW_MID_CUT = {.q = 1.0, .fullDepthDb = -18.0};
constexpr Cut COMB_CUT = {.q = 10.0, .fullDepthDb = -36.0};
constexpr double LOW_MID_CUT_FREQUENCY = 230.0;
constexpr int32_t COMB_CUT_MIN_DELAY = 3; ///< samples; with fewer the cut would lie at Nyquist or above

double SpanDegrees(float span)
{
    // The comparisons are exact and nothing is interpolated: a span of 1.9 gives 15 degrees, not
    // 20.
    if (span == 0.0f)
        return 10.0;
    return span == 2.0f ? 20.0 : 15.0;
}

/// The MidHigh point of the given Q that suits a comb whose first peak lies at combFrequency.
double VexoStereo_DesignMidHighFreq(double combFrequency, double q, double sampleRate)
{
    const double pole = APF_PrototypePole(q);
    const double w = combFrequency * DESIGN_TWO_PI / sampleRate;
    const double cosW = std::cos(w);
    const double sinW = std::sin(w);
    // Double-angle identities. With z as the unit-circle point at angle w and p as the pole, the
    // quotient below is (p*z*z + (1-p)*z + p) / ((p-1)*z*z - 4*p*z + (p-1)), split into real and
    // imaginary parts.
    const double cos2W = cosW * cosW - sinW * sinW;
    const double sin2W = sinW * cosW + sinW * cosW;

    // Twice the real part of a complex quotient is the cosine of the point's distance from Nyquist.
    const double numeratorRe = cos2W * pole + cosW - cosW * pole + pole;
    const double numeratorIm = sin2W * pole + sinW - sinW * pole;
    const double denominatorRe = -cos2W + cos2W * pole - 4.0 * pole * cosW + (pole - 1.0);
    const double denominatorIm = -sin2W + sin2W * pole - 4.0 * pole * sinW;
    const double cosine = (2.0 * numeratorRe * denominatorRe + 2.0 * numeratorIm * denominatorIm) *
                          (1.0 / (Square(denominatorRe) + Square(denominatorIm)));
    // Rounding can carry the cosine slightly past 1 in size, where acos would give NaN, hence the
    // limit. A comb at 0 Hz yields a cosine of -1 and so 0 Hz; a cosine of 1 yields Nyquist.
    return std::abs((DESIGN_PI - std::acos(Limit(cosine, -1.0, 1.0))) * sampleRate / DESIGN_TWO_PI);
}

// Derives the model from Span, Tolerance and the sample rate alone. nDelay comes out as 1 or more,
// and VexoStereo_DesignFilters relies on that when it divides by it.
void VexoStereo_UpdateModel(VexoStereoParams* pParams)
{
    const double sampleRate = pParams->nSampleRate;
    // The extra path is the head's width times the sine of half the angle. The default 15 degrees
    // give 0.18 * sin(7.5 degrees) = 0.0235 m, or 0.0685 ms; at 48 kHz that is 3.29 samples, which
    // rounds to 3.
    pParams->PathDiff = std::sin(SpanDegrees(pParams->Span) * DESIGN_PI / 180.0 * 0.5) * HEAD_WIDTH_M;
    const double delayMs = pParams->PathDiff / SPEED_OF_SOUND_M_PER_S * 1000.0;
    const int32_t nRoundedDelay = Truncate(std::floor(delayMs * sampleRate * 0.001 + 0.5));
    pParams->nDelay = std::max(nRoundedDelay, 1);

    // The second operand matters only if the delay rounds to 0, as it does for 10 degrees at 8 kHz
    // (0.37 samples). The length is then 2, which avoids a division by zero below and puts the
    // comb at Nyquist.
    const int32_t nCombLength = std::max(2 * nRoundedDelay, pParams->nDelay + 1);
    // Reduces to the sample rate over the comb length: a delay of 3 samples at 48 kHz gives 48000
    // / 6 = 8000 Hz.
    const double combFrequency = 0.5 / (nCombLength * 0.5 / sampleRate);
    const double midHigh = VexoStereo_DesignMidHighFreq(combFrequency, MID_HIGH_Q, sampleRate);
    // The relative bound is applied last, so it holds whatever the crossover's own limit returns.
    // At 48 kHz it is 19920 Hz.
    pParams->MidHighFreq = AtMost(Crossover4_LimitMidHigh(midHigh), sampleRate * MID_HIGH_MAX_RELATIVE_FREQUENCY);

    // The LowMid point starts at a sixth of the comb's frequency and falls by an octave for every 6 of tolerance.
    constexpr double BASE_TOLERANCE = 9.5;
    // A sum of 0 or less falls back to the base, so a Tolerance of -9.5 acts like 0.
    const double requested = pParams->Tolerance + BASE_TOLERANCE;
    const double tolerance = requested > 0.0 ? requested : BASE_TOLERANCE;
    // Tolerance 0 gives (9.5 - 4 + 3) / 6 = 1.42 octaves, which takes a comb of 8000 Hz from 1333
    // Hz down to 499 Hz. A sum below 1 would mean a rise instead, so it stays at the starting
    // point.
    const double octavesDown = AtLeast(((tolerance - 4.0) + 3.0) / 6.0, 0.0);
    pParams->LowMidFreq = Crossover4_LimitLowMid(std::pow(0.5, octavesDown) * (combFrequency / 6.0));
}

/// A cut, made by blending the input with a fixed allpass-based peak of 20 dB in both numerator and denominator.
BQ_ModelCoefs_t VexoStereo_DesignPeak(double frequency, double q, double gainDb, double sampleRate)
{
    const double w = DesignAngle(frequency, sampleRate);
    // The cap of 1.5 keeps the argument below pi / 2, beyond which the tangent would jump to
    // negative values.
    const double tangent = std::tan(AtMost(w / q * 0.5, 1.5));
    const double pole = (1.0 - tangent) / (tangent + 1.0);
    const double middle = (pole + 1.0) * -std::cos(w);

    // The peak is DRY + WET * allpass, with DRY = 5.5 and WET = -4.5. At 0 Hz and Nyquist the
    // allpass is 1 and so is the sum; at the centre it is -1 and the sum is 10, the 20 dB.
    constexpr double PEAK_GAIN = 10.0;
    constexpr double WET = (1.0 - PEAK_GAIN) * 0.5;
    constexpr double DRY = (PEAK_GAIN + 1.0) * 0.5;
    const double peakB0 = WET * pole + DRY;
    const double peakB2 = DRY * pole + WET;

    const double gain = DbToFactor(gainDb);
    // Solves (rest + 10 * blend) / (blend + 10 * rest) = gain, the response at the centre. For -18
    // dB the gain is 0.126 and blend 0.0256. At 0 dB blend is 0.5 and both sides cancel; below -20
    // dB it turns negative, and the equation still holds.
    const double blend = (PEAK_GAIN * gain - 1.0) / ((PEAK_GAIN - 1.0) * (gain + 1.0));
    const double rest = 1.0 - blend;
    const double a0 = peakB0 * rest + blend;
    // WET and DRY add up to 1, so the peak has the same middle coefficient as the allpass and no
    // blend changes it. That is why b1 and a1 share one value.
    const double a1 = (middle * blend + rest * middle) / a0;
    return {.b0 = (peakB0 * blend + rest) / a0,
            .b1 = a1,
            .b2 = (peakB2 * blend + rest * pole) / a0,
            .a1 = a1,
            .a2 = (peakB2 * rest + blend * pole) / a0};
}

// Writes the whole FILTERS group, which VexoStereo_ControlFixed_BinaryImage must move field for
// field. It reads the model, so VexoStereo_UpdateModel must have run since the last change of Span
// or Tolerance.
void VexoStereo_DesignFilters(const VexoStereoParams* pParams, VexoStereo_FixedCoefs_t* pCoefs)
{
    const double sampleRate = pParams->nSampleRate;
    APF_ConvertFixed(APF_Design(pParams->LowMidFreq, LOW_MID_Q, sampleRate), &pCoefs->LowMidAllpass);
    APF_ConvertFixed(Crossover4_DesignBilinear(pParams->MidHighFreq, MID_HIGH_Q, sampleRate), &pCoefs->MidHighAllpass);

    const double effect = pParams->Effect / 100.0 * (IsNonzero(pParams->RangeFactor) ? pParams->RangeFactor : 1.0);
    // The crosstalk stops growing once effect reaches two thirds, so the default of 67 percent
    // already sits at the cap: 2 / 2.0235 = 0.988. EffectGain goes on following the uncapped
    // effect.
    const double crosstalk = 2.0 * AtMost(effect * 1.5, 1.0) / (pParams->PathDiff + 2.0);
    VexoStereo_Smoothed_t& target = pCoefs->SmoothTarget;
    target.EffectGain = FractionalFromDouble(effect);
    target.GainSquared = FractionalFromDouble(Square(crosstalk));
    target.NegGain = FractionalFromDouble(-crosstalk);

    // Two cuts deepen with the crosstalk: one in the low mids, one where the delay is a whole period.
    const auto designCut = [sampleRate](double frequency, double q, double gainDb) {
        // A gain of 0 dB also ends up as the identity. This is how both cuts drop out when the
        // effect is 0, and how the comb cut drops out for a delay of 1 or 2 samples.
        constexpr double INAUDIBLE_DB = -0.05;
        return gainDb < INAUDIBLE_DB ? VexoStereo_DesignPeak(frequency, q, gainDb, sampleRate) : BQ_IDENTITY;
    };
    const double combCutDb = pParams->nDelay >= COMB_CUT_MIN_DELAY ? COMB_CUT.fullDepthDb * Square(crosstalk) : 0.0;
    BQ_ConvertFixed(designCut(LOW_MID_CUT_FREQUENCY, LOW_MID_CUT.q, LOW_MID_CUT.fullDepthDb * Square(crosstalk)),
                    &target.BQ[0]);
    // A delay of 3 samples at 48 kHz puts this cut at 16000 Hz, twice the comb frequency that the
    // model uses.
    BQ_ConvertFixed(designCut(sampleRate / pParams->nDelay, COMB_CUT.q, combCutDb), &target.BQ[1]);

    pCoefs->nDelayTwice = 2 * pParams->nDelay;
    pCoefs->nDelayNeg = -pParams->nDelay;
    pCoefs->bCenterDisable = IsNonzero(pParams->CenterDisable);
}

// Checks the shifts that the FILTERS group last wrote, so when both groups are pending, FILTERS
// has to be computed first.
void VexoStereo_ConvertFixed_Smoothing(const VexoStereoParams* pParams, VexoStereo_FixedCoefs_t* pCoefs)
{
    pCoefs->bSmoothActive = IsNonzero(pParams->SmoothingActive);
    pCoefs->SmoothCoef = SmoothingWord(pParams->SmoothingTc, pParams->nSampleRate);
    if (pCoefs->bSmoothActive)
    {
        // The processor cannot glide between shifts. A cut never needs one, however deep it is.
        CE_ASSERT("VEXOTREBLE_COVERT_FIXED", pCoefs->SmoothTarget.BQ[0].shift == 0);
        CE_ASSERT("VEXOTREBLE_COVERT_FIXED", pCoefs->SmoothTarget.BQ[1].shift == 0);
    }
}

VALG_STATUS VexoStereo_UpdateInternal(const VexoStereoParams* pParams, VexoStereo_FixedCoefs_t* pCoefs, CoefID coefID)
{
    // Without fixed-point arithmetic there are no words to compute: the ID is checked and pCoefs
    // stays as it is.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case VEXOSTEREO_COEF_ID_CONSTANTS:
        // Both sizes are powers of two, so the mask of 15 or 255 can wrap an index with a bitwise
        // AND. The widest span gives a delay of 4 samples at 48 kHz, so nDelayTwice is 8 there and
        // stays within 16.
        pCoefs->nBufferSize = pParams->nSampleRate <= 48000 ? 16 : 256;
        pCoefs->nBufferMask = pCoefs->nBufferSize - 1;
        pCoefs->FadeCoef = FadeWord(pParams->nSampleRate);
        break;
    case VEXOSTEREO_COEF_ID_ACTIVE:
        pCoefs->bActive = IsNonzero(pParams->Active);
        // The flag only tells zero from nonzero, while the gain takes the value itself: 0.5 sets
        // the flag and a gain of one half.
        pCoefs->ActiveGain = FractionalFromDouble(pParams->Active);
        break;
    case VEXOSTEREO_COEF_ID_FILTERS: VexoStereo_DesignFilters(pParams, pCoefs); break;
    case VEXOSTEREO_COEF_ID_SMOOTHING: VexoStereo_ConvertFixed_Smoothing(pParams, pCoefs); break;
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}

// Common body of the accessors that renew the model. The caller's site is passed in so that a
// failed check is tied to the accessor and not to this helper.
VALG_STATUS AccessModelParam(const CE_Site& accessor, ParamOp op, VexoStereoParams* pParams, float& field,
                             float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, field, pValue))
    {
        VexoStereo_UpdateModel(pParams);
        CE_CHECK_STATUS_AT(accessor, CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOSTEREO_COEF_ID_FILTERS));
    }
    return VALG_STATUS_OK;
}

VALG_STATUS VexoStereo_AccessParam_Effect(ParamOp op, VexoStereoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    return AccessModelParam(CE_HERE, op, pParams, pParams->Effect, pValue, pSet);
}

VALG_STATUS VexoStereo_AccessParam_Span(ParamOp op, VexoStereoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    return AccessModelParam(CE_HERE, op, pParams, pParams->Span, pValue, pSet);
}

VALG_STATUS VexoStereo_AccessParam_Tolerance(ParamOp op, VexoStereoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    return AccessModelParam(CE_HERE, op, pParams, pParams->Tolerance, pValue, pSet);
}

VALG_STATUS VexoStereo_AccessParam_RangeFactor(ParamOp op, VexoStereoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    // RangeFactor scales Effect within the filter design and is no input of the model, so only the
    // words go stale.
    if (AccessParam(op, pParams->RangeFactor, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOSTEREO_COEF_ID_FILTERS));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoStereo_AccessParam_CenterDisable(ParamOp op, VexoStereoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    // The flag is written by VexoStereo_DesignFilters, so changing it recomputes the whole FILTERS
    // group.
    if (AccessParam(op, pParams->CenterDisable, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOSTEREO_COEF_ID_FILTERS));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoStereo_AccessParam_SmoothingActive(ParamOp op, VexoStereoParams* pParams, float* pValue,
                                                   CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->SmoothingActive, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOSTEREO_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS VexoStereo_AccessParam_SmoothingTc(ParamOp op, VexoStereoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->SmoothingTc, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOSTEREO_COEF_ID_SMOOTHING));
    return VALG_STATUS_OK;
}

} // namespace

VALG_STATUS VexoStereo_AccessParam_Active(ParamOp op, VexoStereoParams* pParams, float* pValue, CoefIDSet* pSet)
{
    if (AccessParam(op, pParams->Active, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, VEXOSTEREO_COEF_ID_ACTIVE));
    return VALG_STATUS_OK;
}

double VexoStereo_GetLowMidFreq(const VexoStereoParams* pParams)
{
    return pParams->LowMidFreq;
}

// Must agree with VexoStereo_DesignFilters, which designs the LowMid allpass with APF_Design and
// not with the bilinear variant.
int32_t VexoStereo_GetLowMidBilinear(const VexoStereoParams* /*pParams*/)
{
    return 0;
}

double VexoStereo_GetLowMidQ(const VexoStereoParams* /*pParams*/)
{
    return LOW_MID_Q;
}

double VexoStereo_GetMidHighFreq(const VexoStereoParams* pParams)
{
    return pParams->MidHighFreq;
}

// Is 1 because VexoStereo_DesignFilters uses Crossover4_DesignBilinear for this point; the two
// have to change together.
int32_t VexoStereo_GetMidHighBilinear(const VexoStereoParams* /*pParams*/)
{
    return 1;
}

double VexoStereo_GetMidHighQ(const VexoStereoParams* /*pParams*/)
{
    return MID_HIGH_Q;
}

VALG_STATUS VexoStereo_InitControl(VexoStereoParams* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    // The model fields default to 0, so they must be derived before a getter or a filter design
    // reads them.
    VexoStereo_UpdateModel(pParams);
    return VALG_STATUS_OK;
}

VALG_STATUS VexoStereo_SetParameter(VexoStereoParams* pParams, CoefIDSet* pSet, const ParamValue* pParam)
{
    float value = pParam->value;
    switch (pParam->id)
    {
    case PARAM_WIDENER_EFFECT: return VexoStereo_AccessParam_Effect(SET_PARAM, pParams, &value, pSet);
    case PARAM_WIDENER_SPAN: return VexoStereo_AccessParam_Span(SET_PARAM, pParams, &value, pSet);
    case PARAM_WIDENER_TOLERANCE: return VexoStereo_AccessParam_Tolerance(SET_PARAM, pParams, &value, pSet);
    case PARAM_WIDENER_ACTIVE: return VexoStereo_AccessParam_Active(SET_PARAM, pParams, &value, pSet);
    case PARAM_WIDENER_RANGE_FACTOR: return VexoStereo_AccessParam_RangeFactor(SET_PARAM, pParams, &value, pSet);
    case PARAM_WIDENER_CENTER_DISABLE: return VexoStereo_AccessParam_CenterDisable(SET_PARAM, pParams, &value, pSet);
    case PARAM_WIDENER_SMOOTHING_ENABLE:
        return VexoStereo_AccessParam_SmoothingActive(SET_PARAM, pParams, &value, pSet);
    case PARAM_WIDENER_SMOOTHING_TC: return VexoStereo_AccessParam_SmoothingTc(SET_PARAM, pParams, &value, pSet);
    default: return VALG_STATUS_NOT_HANDLED;
    }
}

VALG_STATUS VexoStereo_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    // CONSTANTS is left out because it depends on the sample rate alone, which no parameter
    // changes.
    return AddCoefIDRun(&ModuleSelf, coefIDSet, VEXOSTEREO_COEF_ID_ACTIVE, VEXOSTEREO_COEF_ID_SMOOTHING);
}

VALG_STATUS VexoStereo_UpdateAllCoefs(const VexoStereoParams* pParams, VexoStereo_FixedCoefs_t* pCoefs)
{
    return UpdateEveryCoefID(VexoStereo_UpdateInternal, pParams, pCoefs, ModuleSelf.nCoefIDs);
}

VALG_STATUS VexoStereo_UpdateCoefs(const VexoStereoParams* pParams, VexoStereo_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList)
{
    return UpdatePendingRun(VexoStereo_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList,
                            OnFailure::PassID);
}

// One field list serves every operation, so its order is the layout of the image. Reordering or
// inserting a field makes images of the former layout read wrongly.
VALG_STATUS VexoStereo_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, VexoStereo_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    VexoStereo_Smoothed_t& target = pCoefs->SmoothTarget;
    switch (internal_id)
    {
    case VEXOSTEREO_COEF_ID_CONSTANTS: return image.Move(pCoefs->nBufferSize, pCoefs->nBufferMask, pCoefs->FadeCoef);
    case VEXOSTEREO_COEF_ID_ACTIVE: return image.Move(pCoefs->bActive, pCoefs->ActiveGain);
    case VEXOSTEREO_COEF_ID_FILTERS:
        return image.Move(pCoefs->LowMidAllpass, pCoefs->MidHighAllpass, target.BQ, target.EffectGain,
                          target.GainSquared, target.NegGain, pCoefs->nDelayTwice, pCoefs->nDelayNeg,
                          pCoefs->bCenterDisable);
    case VEXOSTEREO_COEF_ID_SMOOTHING: return image.Move(pCoefs->bSmoothActive, pCoefs->SmoothCoef);
    default: return VALG_STATUS_ERROR;
    }
}

VALG_STATUS VexoStereo_ControlFixed_InitStates(const VexoStereo_FixedCoefs_t* pCoefs, VexoStereo_States_t* pStates)
{
    // The current values start on their targets, so there is nothing to fade or glide at first.
    // The words in pCoefs must therefore be complete before this call.
    pStates->CurrentActive = pCoefs->ActiveGain;
    pStates->SmoothCurrent = pCoefs->SmoothTarget;
    return VALG_STATUS_OK;
}
