// The volume module's coefficients, apart from the gain curve. Its one-pole coefficients are rounded to floats.
#include "VexoVolumeSC6Control.h"
#include "VexoVolumeSC6Curves.h"

namespace
{
constexpr double SHORT_WINDOW_SHARE = 0.422; ///< of a block
constexpr float GATE_FAST_TIME_MS = 0.0f;
constexpr float GATE_SLOW_TIME_MS = 120.0f;
constexpr float GATE_GAIN_DB = -24.0f;

/// Stands in for the reciprocal of a coefficient of 0. That of a tiny coefficient may be infinite, and saturates.
FractionalFloat InverseCoef(float coef)
{
    return FractionalFloatFromDouble(coef == 0.0f ? 1000.0f : 1.0f / coef);
}

// Derives everything that depends only on the block size and the sample rate. The two window
// lengths always add up to one more than the block: a block of 64 gives 27.008 + 0.5, rounded down
// to 27, and a long window of 38. The difference is then 11 and the norm 1/1026.
void VexoVolumeSC6_UpdateBlockConstants(const VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs)
{
    const int32_t nBlock = pParams->nBlockSize;
    const int32_t nShortWindow = Truncate(std::floor(nBlock * SHORT_WINDOW_SHARE + 0.5));
    const int32_t nLongWindow = nBlock - nShortWindow + 1;
    // Both values work as wrap-around masks only if the block size is a power of two; 64 gives 63
    // and 127.
    pCoefs->nBlockMask = nBlock - 1;
    pCoefs->nDoubleBlockMask = 2 * nBlock - 1;
    pCoefs->nShortWindow = nShortWindow;
    pCoefs->nWindowDifference = nLongWindow - nShortWindow;
    pCoefs->WindowNorm = FractionalFromDouble(1.0f / static_cast<float>(nLongWindow * nShortWindow));

    pCoefs->Coef50ms = OnePoleWordSingle(50.0, pParams->nSampleRate);
    pCoefs->Coef250ms = OnePoleWordSingle(250.0, pParams->nSampleRate);
    pCoefs->Coef1ms = OnePoleWordSingle(1.0, pParams->nSampleRate);
    pCoefs->nXScaleBase = VEXO_VOLUME_SC6_XSCALE_BASE;
    pCoefs->UnityGain = UNITY_WITH_HEADROOM;
}

void VexoVolumeSC6_UpdateGate(const VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs)
{
    // The level is negated in dB, which gives its reciprocal as a factor. A level of -60 dB
    // becomes 1000, too large for a fractional word, so it is stored as 1000/1024, about 0.977,
    // with a shift of 10. HEADROOM_BITS is then added to that shift.
    const ScaledValue inverseLevel = HalveToUnity(DbToFactorSingle(-pParams->GateLevel));
    // The gate has no switch of its own and follows the whole module.
    pCoefs->bGateOn = pParams->bActive;
    pCoefs->GateInverseLevel = FractionalFromDouble(inverseLevel.value);
    pCoefs->nGateShift = inverseLevel.nShift + HEADROOM_BITS;
    pCoefs->nGateWord = 1;
    pCoefs->GateFastCoef = OnePoleWordSingle(GATE_FAST_TIME_MS, pParams->nSampleRate);
    pCoefs->GateSlowCoef = OnePoleWordSingle(GATE_SLOW_TIME_MS, pParams->nSampleRate);
    pCoefs->GateGain = FractionalFromDouble(DbToFactorSingle(GATE_GAIN_DB));
}

void UpdateSmoothing(const VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs)
{
    // The coefficient is rounded to a float once, so the word and its reciprocal below are derived
    // from the same value.
    const float coef = OnePoleCoefSingle(SmoothingTimeMs(pParams->CoefsSmoothingTc), pParams->nSampleRate);
    pCoefs->bSmoothing = pParams->CoefsSmoothingEnable;
    pCoefs->SmoothingCoef = FractionalFloatFromDouble(coef);
    pCoefs->InverseSmoothingCoef = InverseCoef(coef);
}

// The two directions are stored differently: unboosting as the coefficient itself, boosting only
// as its reciprocal. A boost coefficient of 0 is therefore stored as 1000.
void UpdateNoiseRider(const VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs)
{
    const float unboostCoef = OnePoleCoefSingle(pParams->NoiseRiderTransitionTimeUnboost, pParams->nSampleRate);
    const float boostCoef = OnePoleCoefSingle(pParams->NoiseRiderTransitionTimeBoost, pParams->nSampleRate);
    pCoefs->UnboostCoef = FractionalFloatFromDouble(unboostCoef);
    pCoefs->InverseBoostCoef = InverseCoef(boostCoef);
}

// Recomputes the words of one coefficient ID and leaves the other groups alone. The curve and the
// two compressor groups can fail and hand their own status back; the remaining groups only do
// arithmetic and end in OK.
VALG_STATUS VexoVolumeSC6_UpdateInternal(const VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs,
                                         CoefID coefID)
{
    // Under any other format there are no words to fill, so only the range of the ID is checked.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckCoefIDBelow(COEF_ID_VEXOVOLUME_SC6_INTERNAL_COUNT, coefID);

    switch (coefID)
    {
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_BLOCK: VexoVolumeSC6_UpdateBlockConstants(pParams, pCoefs); break;
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_FLAG: pCoefs->bFlag = 0; break;
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_CURVES: return VexoVolumeSC6_UpdateCurves(pParams, pCoefs);
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_GATE: VexoVolumeSC6_UpdateGate(pParams, pCoefs); break;
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_LAW:
        return ClassicCompressor_UpdateStaticCurve(&pParams->CompressorParams, &pCoefs->Compressor,
                                                   pParams->nArithmetics);
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_TIME_CONSTANTS:
        return ClassicCompressor_UpdateTimeConstants(&pParams->CompressorParams, &pCoefs->Compressor,
                                                     pParams->nArithmetics, pParams->nSampleRate);
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_SMOOTHING: UpdateSmoothing(pParams, pCoefs); break;
    case COEF_ID_VEXOVOLUME_SC6_INTERNAL_NOISE_RIDER: UpdateNoiseRider(pParams, pCoefs); break;
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}
} // namespace

// Fills the whole record: first the leveler's coefficients and the compressor's constants, which
// have no ID in the switch above, then each internal ID in turn. The compressor's static curve and
// time constants go into the same sub-record as its constants.
VALG_STATUS VexoVolumeSC6_UpdateAllCoefs(const VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs)
{
    CE_CHECK_STATUS_AS(
        VexoLeveler4_UpdateAllCoefs(&pParams->LevelerParams, &pCoefs->LevelerCoefs),
        "VexoLeveler4_UpdateAllCoefs( &pParams->LevelerParams, VEXOVOLUME_SC6_SUBMODULE_COEFS(Leveler, pCoefs))");
    CE_CHECK_STATUS_AS(
        ClassicCompressor_InitConstants(&pCoefs->Compressor, pParams->nArithmetics, pParams->nHeadroomBits),
        "ClassicCompressor_InitConstants( VEXOVOLUME_SC6_SUBMODULE_COEFS(Compressor, pCoefs), pParams->nArithmetics, "
        "pParams->nHeadroomBits)");
    UpdateEveryCoefID(VexoVolumeSC6_UpdateInternal, pParams, pCoefs, COEF_ID_VEXOVOLUME_SC6_INTERNAL_COUNT);
    // The outcome of a single ID's update is not passed on here.
    return VALG_STATUS_OK;
}
