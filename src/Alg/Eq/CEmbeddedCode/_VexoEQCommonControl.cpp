/*
 * Gives the ten-band equalizers one way to reach a band's fields, decode its parameter IDs, design
 * it and convert it. A band passes from VexoEQ_DesignBand through the lane conversion to a
 * two-lane section, whose shifts VexoEQ_SumShifts adds up.
 */
#include "_VexoEQCommonControl.h"

bool VexoEQBand_AccessParam(ParamOp op, VexoEQBand* pBand, uint32_t nField, float* pValue)
{
    switch (nField)
    {
    case EQ_BAND_TYPE: return AccessParam(op, pBand->Type, pValue);
    case EQ_BAND_FREQUENCY: return AccessParam(op, pBand->Frequency, pValue);
    case EQ_BAND_GAIN: return AccessParam(op, pBand->Gain, pValue);
    case EQ_BAND_Q: return AccessParam(op, pBand->Q, pValue);
    case EQ_BAND_ACTIVE: return AccessParam(op, pBand->Active, pValue);
    default: CE_BUG("VexoEQ", "Unrecognized band parameter"); return false;
    }
}

bool VexoEQBand_DecodeParamID(uint32_t id, int32_t nBase, int32_t nBands, uint32_t* pBand, uint32_t* pField)
{
    // An ID below the base wraps in unsigned arithmetic and comes out negative: base 100 and ID 98
    // give -2. The sign is tested on the offset, since division rounds toward zero and could turn
    // -2 into band 0. On failure neither output is written.
    const auto nOffset = static_cast<int32_t>(id - static_cast<uint32_t>(nBase));
    const int32_t nBand = nOffset / PARAM_EQ_BAND_STRIDE;
    const int32_t nField = nOffset % PARAM_EQ_BAND_STRIDE;
    if (nOffset < 0 || nBand >= nBands || nField > EQ_BAND_ACTIVE)
        return false;
    if (pBand)
        *pBand = nBand;
    if (pField)
        *pField = nField;
    return true;
}

BQ_ModelCoefs_t VexoEQ_DesignBand(const VexoEQBand& band, uint32_t nSampleRate, bool bSmoothing)
{
    BQ_ModelCoefs_t model{};
    BQ_DesignEQBand(band, nSampleRate, bSmoothing, &model);
    return model;
}

BQ_FixedCoefs_t VexoEQ_ConvertLane(const BQ_ModelCoefs_t& model, bool bSmoothing)
{
    BQ_FixedCoefs_t words{};
    if (bSmoothing)
        BQ_ConvertFixedShift(model, VEXO_EQ_SMOOTHING_SHIFT, &words);
    else
        BQ_ConvertFixed(model, &words);
    return words;
}

BQ2_FixedCoefs_t VexoEQ_ConvertLanes(const BQ_ModelCoefs_t& laneA, const BQ_ModelCoefs_t& laneB, bool bSmoothing)
{
    return BQ2_FromLanes(VexoEQ_ConvertLane(laneA, bSmoothing), VexoEQ_ConvertLane(laneB, bSmoothing));
}

// Adds lane by lane; an empty span gives zero.
integer2 VexoEQ_SumShifts(std::span<const BQ2_FixedCoefs_t> sections)
{
    integer2 sum{};
    for (const BQ2_FixedCoefs_t& section : sections)
        sum = sum + section.shift;
    return sum;
}
