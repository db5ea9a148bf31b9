/*
 * Reads the volume module's reported words as float meter values, and moves the same words to or
 * from a flat image. A meter request goes through the alias table to a field, which is converted
 * from fixed point and, for two of the gains, multiplied by the headroom factor. The caller owns
 * the record and has to fill it before asking for a value.
 */
#include "VexoVolumeSC6Meters.h"

namespace
{
constexpr ParamAlias METER_ALIASES[] = {
    {34, METER_VOLUME_GAIN_C}, {35, METER_VOLUME_RATIO_A}, {38, METER_VOLUME_GAIN_A}};

struct MeterModel
{
    uint32_t nMeterID;
    float value;
};

float ValueOf(const VexoVolumeSC6_FixedMeters_t::Ratio& ratio)
{
    // Keeps a denominator of 0 from dividing by zero: 0 over 0 reads 0 instead of NaN. The cost is
    // a tiny bias, as 0.25 over 0.5 reads just under 0.5.
    constexpr float EPSILON = 1e-7f;
    return FractionalToFloat(ratio.Numerator) / (FractionalToFloat(ratio.Denominator) + EPSILON);
}

VALG_STATUS VexoVolumeSC6_ConvertFixed_Meter(MeterModel* pModel, const VexoVolumeSC6_FixedMeters_t* pMeters)
{
    switch (ResolveAlias(METER_ALIASES, pModel->nMeterID))
    {
    case METER_VOLUME_GAIN_A: pModel->value = FractionalToFloat(pMeters->GainA) * HEADROOM_FACTOR; break;
    case METER_VOLUME_GAIN_B: pModel->value = FractionalToFloat(pMeters->GainB) * HEADROOM_FACTOR; break;
    case METER_VOLUME_GAIN_C: pModel->value = FractionalToFloat(pMeters->GainC); break;
    case METER_VOLUME_RATIO_A: pModel->value = ValueOf(pMeters->RatioA); break;
    case METER_VOLUME_RATIO_B: pModel->value = ValueOf(pMeters->RatioB); break;
    case METER_VOLUME_STATE_A: pModel->value = FractionalToFloat(FractionalCompactLoad(&pMeters->StateA)); break;
    case METER_VOLUME_STATE_B: pModel->value = FractionalToFloat(FractionalCompactLoad(&pMeters->StateB)); break;
    // The value keeps the 0 that the caller put there.
    default: return VALG_STATUS_NOT_HANDLED;
    }
    return VALG_STATUS_OK;
}
} // namespace

void VexoVolumeSC6_FixedMeters_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                           VexoVolumeSC6_FixedMeters_t* pMeters)
{
    const ImageCursor image(pImage, pIndex, operation);
    // RatioB goes before RatioA, as in the record. The order here and in the next call is the word
    // order of the image: four ratio words, three gains, two states.
    for (VexoVolumeSC6_FixedMeters_t::Ratio* pRatio : {&pMeters->RatioB, &pMeters->RatioA})
        image.Move(pRatio->Numerator, pRatio->Denominator);
    image.Move(pMeters->GainB, pMeters->GainC, pMeters->GainA, pMeters->StateA, pMeters->StateB);
}

float VexoVolumeSC6_GetMeterSelf(const VexoVolumeSC6Params* pParams, const VexoVolumeSC6_FixedMeters_t* pMeters,
                                 uint32_t nMeterID)
{
    // Starts at 0 because the status is only reported, not returned, so 0 is what the caller sees
    // when nothing was converted.
    MeterModel model = {nMeterID, 0.0f};
    if (IsFixedPoint(pParams->nArithmetics))
        CE_REPORT_STATUS_AS(
            VexoVolumeSC6_ConvertFixed_Meter(&model, pMeters),
            "EVAL(VexoVolumeSC6_ConvertFixed_Meter)(pModelMeter, (EVAL(VexoVolumeSC6_FixedMeters_t)*)pMeters)");
    return model.value;
}
