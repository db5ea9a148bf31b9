/*
 * Controls the surround stage: it turns parameter changes into fixed-point words and notes in a
 * coefficient ID set which words changed. The stage's own parameters, namely mode, flag and
 * weights, are handled here, and any other ID is looked up in a table and passed to the embedded
 * volume module. Init has to run first, since it clears both records and stores the output count
 * that later weight changes rely on. The image function then moves the words of one ID at a time,
 * using the submodule part of the ID to choose between the stage and the volume module.
 */
#include "VVSurroundControl.h"

#include <algorithm>

namespace
{
// nCoefIDs has to match the number of COEF_ID_VVSURROUND entries in the CoefID enum below.
constexpr ModuleDescriptor ModuleSelf = {
    .szName = "VexoVolumeSurround", .nCoefIDs = 4, .coef_id_submod_id_width = 3, .coef_id_internal_id_width = 6};

enum : uint32_t
{
    COEF_ID_VVSURROUND_GLOBAL_MAIN,
    COEF_ID_VVSURROUND_GLOBAL_VOLUME,
};

// These stay consecutive, with BLOCK first and MODE last, because VVSurround_ListAllCoefIDs adds
// them as one run between those two.
enum : CoefID
{
    COEF_ID_VVSURROUND_BLOCK,
    COEF_ID_VVSURROUND_FLAG,
    COEF_ID_VVSURROUND_MIX,
    COEF_ID_VVSURROUND_MODE,
};

// The chain does not route this ID here, nor those of the three weights that follow PARAM_SURROUND_FRONT_WEIGHT.
constexpr uint32_t PARAM_VOLUME_RANGE_FACTOR = 33;

constexpr double DEFAULT_WEIGHT = 0.5;
constexpr uint32_t VOLUME_CHAIN_TYPE = 0; ///< allows a volume gain of 20 dB

/// What the four mode gains are made of.
enum : int32_t
{
    MODE_NONE,
    MODE_ALL_WEIGHTED,
    MODE_FIXED_REAR,
    MODE_FIXED_PAIRS,
    MODE_COUNT,
};

float AsFloat(double value)
{
    return static_cast<float>(value);
}

// Drops the fraction but stays a float, since the accessors take floats: 1.9 becomes 1.0.
float AsInteger(double value)
{
    return static_cast<float>(Truncate(value));
}

float AsSmoothingTc(double value)
{
    return static_cast<float>(Limit(value, 0.0, MAX_SMOOTHING_TC_MS));
}

// Ties a parameter ID to the conversion its value needs and to the accessor that stores it in the
// volume module.
struct VolumeParam
{
    uint32_t id;
    float (*convert)(double value);
    Accessor<VexoVolumeSC6Params>* access;
};

// The first row with a matching ID wins, so each ID should appear once. An ID without a row is
// answered with VALG_STATUS_NOT_HANDLED.
constexpr VolumeParam VOLUME_PARAMS[] = {
    {PARAM_VOLUME_ACTIVE, AsInteger, VexoVolumeSC6_AccessParam_Active},
    {PARAM_VOLUME_GAIN, AsFloat, VexoVolumeSC6_AccessParam_VolumeGain},
    {PARAM_VOLUME_DYNAMIC_RANGE, AsFloat, VexoVolumeSC6_AccessParam_DynamicRange},
    {PARAM_VOLUME_LOW_LEVEL_GAIN, AsFloat, VexoVolumeSC6_AccessParam_LowLevelGain},
    {PARAM_VOLUME_GATE_LEVEL, AsFloat, VexoVolumeSC6_AccessParam_GateLevel},
    {PARAM_VOLUME_KNEE, AsInteger, VexoVolumeSC6_AccessParam_Knee},
    {PARAM_VOLUME_RANGE_FACTOR, AsFloat, VexoVolumeSC6_AccessParam_RangeFactor},
    {PARAM_VOLUME_CEILING, AsFloat, VexoVolumeSC6_AccessParam_Ceiling},
    {PARAM_VOLUME_SMOOTHING_ENABLE, AsInteger, VexoVolumeSC6_AccessParam_CoefsSmoothingEnable},
    {PARAM_VOLUME_SMOOTHING_TC, AsSmoothingTc, VexoVolumeSC6_AccessParam_CoefsSmoothingTc},
    {PARAM_LEVELER_ACTIVE, AsInteger, VexoVolumeSC6_AccessParam_LevelerActive},
    {PARAM_LEVELER_CURVE, AsInteger, VexoVolumeSC6_AccessParam_LevelerCurve},
    {PARAM_LEVELER_ATTACK, AsFloat, VexoVolumeSC6_AccessParam_LevelerAttack},
    {PARAM_LEVELER_RELEASE, AsFloat, VexoVolumeSC6_AccessParam_LevelerRelease},
    {PARAM_LEVELER_Q, AsFloat, VexoVolumeSC6_AccessParam_LevelerQ},
    {PARAM_LEVELER_MAKEUP, AsFloat, VexoVolumeSC6_AccessParam_LevelerMakeup},
    {PARAM_LEVELER_THRESHOLD, AsFloat, VexoVolumeSC6_AccessParam_LevelerThreshold},
    {PARAM_COMPRESSOR_ACTIVE, AsInteger, VexoVolumeSC6_AccessParam_CompressorActive},
    {PARAM_COMPRESSOR_RATIO, AsFloat, VexoVolumeSC6_AccessParam_CompressorRatio},
    {PARAM_COMPRESSOR_THRESHOLD, AsFloat, VexoVolumeSC6_AccessParam_CompressorThreshold},
    {PARAM_COMPRESSOR_ATTACK, AsFloat, VexoVolumeSC6_AccessParam_CompressorAttack},
    {PARAM_COMPRESSOR_RELEASE, AsFloat, VexoVolumeSC6_AccessParam_CompressorRelease},
    {PARAM_COMPRESSOR_MAKEUP, AsFloat, VexoVolumeSC6_AccessParam_CompressorMakeup},
    {PARAM_COMPRESSOR_HARD_KNEE, AsInteger, VexoVolumeSC6_AccessParam_CompressorHardKnee},
    {PARAM_NOISE_RIDER_ENABLE, AsInteger, VexoVolumeSC6_AccessParam_NoiseRiderEnable},
    {PARAM_NOISE_RIDER_MODE, AsInteger, VexoVolumeSC6_AccessParam_NoiseRiderVolumeMode},
    {PARAM_NOISE_RIDER_COMPRESSOR_BOOST, AsFloat, VexoVolumeSC6_AccessParam_CompressorMakeupBoost},
    {PARAM_NOISE_RIDER_LEVELER_BOOST, AsFloat, VexoVolumeSC6_AccessParam_LevelerMakeupBoost},
    {PARAM_NOISE_RIDER_BOOST_TIME, AsFloat, VexoVolumeSC6_AccessParam_NoiseRiderTransitionTimeBoost},
    {PARAM_NOISE_RIDER_UNBOOST_TIME, AsFloat, VexoVolumeSC6_AccessParam_NoiseRiderTransitionTimeUnboost},
};

// Converts one value, stores it through its accessor and brings the volume module's words up to
// date. The submodule level is set up before the accessor runs because the accessor receives the
// same pSet.
VALG_STATUS SetVolumeParam(VVSurroundParams* pParams, VVSurround_FixedCoefs_t* pCoefs, CoefIDSet* pSet, uint32_t id,
                           double value)
{
    const VolumeParam* pParam = std::find_if(std::begin(VOLUME_PARAMS), std::end(VOLUME_PARAMS),
                                             [id](const VolumeParam& param) { return param.id == id; });
    if (pParam == std::end(VOLUME_PARAMS))
        return VALG_STATUS_NOT_HANDLED;

    // The volume module reports its own failures.
    const SubmoduleLevel level(&ModuleSelf, pSet, COEF_ID_VVSURROUND_GLOBAL_VOLUME);
    float converted = pParam->convert(value);
    pParam->access(SET_PARAM, &pParams->Volume, &converted, pSet);
    // Recomputes all of the volume module's words, not only those that depend on this parameter.
    VexoVolumeSC6_UpdateAllCoefs(&pParams->Volume, &pCoefs->Volume);
    return VALG_STATUS_OK;
}

/// Converts the gains into the first words and clears the rest.
void StoreGains(std::span<Fractional> words, std::initializer_list<double> gains)
{
    // The transform returns the position after the last gain written, and the fill goes on from
    // there. Two gains for eight words leave the last six at 0, and an empty list clears them all.
    // There must not be more gains than words.
    std::fill(std::transform(gains.begin(), gains.end(), words.begin(), FractionalFromDouble), words.end(), 0);
}

/// Turns weights into gains, as shares of the sum of the weights in use.
struct Shares
{
    // The sum must not be 0, as its reciprocal scales every share.
    explicit Shares(double sumOfWeights) : norm(1.0 / sumOfWeights) {}
    double Single(double weight) const { return norm * weight; }
    // Each of the two channels gets half, so the pair together takes weight / sum.
    double OfPair(double weight) const { return (norm * 0.5) * weight; }

    double norm;
};

// Rebuilds the mix gains for an output count so that they add up to 1. An unsupported count
// returns an error before anything is stored or queued.
VALG_STATUS VVSurround_SetOutputGains(const VVSurroundParams* pParams, VVSurround_FixedCoefs_t* pCoefs, CoefIDSet* pSet,
                                      uint32_t nOut)
{
    // The names follow the order of VVSurroundWeight; reordering that enum would silently swap
    // weights here and in VVSurround_SetMode.
    const auto [front, single1, single2, rear] = pParams->Weights;
    // A plain pair gets equal halves whatever the weights are.
    if (nOut == 2)
        StoreGains(pCoefs->MixGains, {0.5, 0.5});
    else if (nOut == 3)
    {
        // With all weights at 0.5 the sum is 1, which gives 0.25, 0.25 and 0.5.
        const Shares share(front + single2);
        StoreGains(pCoefs->MixGains, {share.OfPair(front), share.OfPair(front), share.Single(single2)});
    }
    else if (nOut == 4)
    {
        const Shares share(front + rear);
        StoreGains(pCoefs->MixGains,
                   {share.OfPair(front), share.OfPair(front), share.OfPair(rear), share.OfPair(rear)});
    }
    else if (nOut == 6 || nOut == 8)
    {
        // Eight outputs have two pairs that use the rear weight, so it counts twice. With all
        // weights at 0.5 the sum is 2.5: each paired channel gets 0.1 and each single one 0.2, and
        // six times 0.1 plus twice 0.2 is 1. With six outputs the sum is 2, giving 0.125 and 0.25.
        const Shares share(front + single1 + single2 + (nOut == 8 ? 2.0 * rear : rear));
        const double side = nOut == 8 ? share.OfPair(rear) : 0.0;
        StoreGains(pCoefs->MixGains, {share.OfPair(front), share.OfPair(front), share.Single(single1),
                                      share.Single(single2), share.OfPair(rear), share.OfPair(rear), side, side});
    }
    else
        return VALG_STATUS_ERROR;
    // Init comes through here with a null pSet.
    CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_VVSURROUND_MIX);
    return VALG_STATUS_OK;
}

/// The mode itself is not kept, so a later change of a weight leaves these gains as they are.
VALG_STATUS VVSurround_SetMode(const VVSurroundParams* pParams, VVSurround_FixedCoefs_t* pCoefs, CoefIDSet* pSet,
                               int32_t nMode)
{
    const auto [front, single1, single2, rear] = pParams->Weights;
    // The front and rear gains are per channel of a pair, so they count twice towards the total.
    // With all weights at 0.5 the sum is 1.5, and the gains are 1/6, 1/3, 0 and 1/6: two sixths, a
    // third and two sixths make 1. The third gain is 0 in every mode.
    const Shares withRear(front + single1 + rear);
    const Shares withoutRear(front + single1);
    pCoefs->nModeHead = 0;
    switch (nMode)
    {
    case MODE_ALL_WEIGHTED:
        StoreGains(pCoefs->ModeGains, {withRear.OfPair(front), withRear.Single(single1), 0.0, withRear.OfPair(rear)});
        break;
    // Front and single share the full sum between them and the rear stays at 0.5 regardless of its
    // weight. Default weights give 0.25, 0.5, 0 and 0.5.
    case MODE_FIXED_REAR:
        StoreGains(pCoefs->ModeGains, {withoutRear.OfPair(front), withoutRear.Single(single1), 0.0, 0.5});
        break;
    case MODE_FIXED_PAIRS: StoreGains(pCoefs->ModeGains, {0.5, 0.0, 0.0, 0.5}); break;
    // MODE_NONE ends here, with all four gains at 0.
    default: StoreGains(pCoefs->ModeGains, {}); break;
    }
    CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_VVSURROUND_MODE);
    return VALG_STATUS_OK;
}
} // namespace

// The order matters: the records are cleared before anything is stored, and the weights are set
// before the mix gains are derived from them. The mode gains stay at 0 until a mode is set.
VALG_STATUS VVSurround_Coefficients_Init(VVSurroundParams* pParams, VVSurround_FixedCoefs_t* pCoefs, double sampleRate,
                                         uint32_t nOutChannels)
{
    ClearRecord(pParams);
    ClearRecord(pCoefs);
    pCoefs->nOutChannels = nOutChannels;
    std::ranges::fill(pParams->Weights, DEFAULT_WEIGHT);
    VVSurround_SetOutputGains(pParams, pCoefs, nullptr, nOutChannels);
    VexoVolumeSC6_InitControl(&pParams->Volume, &pCoefs->Volume, ArithmeticsFormat_FixedPoint, VOLUME_CHAIN_TYPE,
                              Truncate(sampleRate));
    // Has to follow VexoVolumeSC6_InitControl, as the block size is still cleared before that
    // call.
    pCoefs->nBlockMask = pParams->Volume.nBlockSize - 1;
    return VALG_STATUS_OK;
}

// Tries the stage's own parameters first and leaves the rest to the volume table. A mode or flag
// out of range changes nothing and queues nothing, yet still returns OK: mode 4 is ignored, while
// 3.7 is truncated to 3 and accepted.
VALG_STATUS VVSurround_SetParameter(VVSurroundParams* pParams, VVSurround_FixedCoefs_t* pCoefs, CoefIDSet* pSet,
                                    uint32_t id, double value)
{
    const int32_t nValue = Truncate(value);
    if (id == PARAM_SURROUND_MODE)
    {
        if (nValue >= 0 && nValue < MODE_COUNT)
            return VVSurround_SetMode(pParams, pCoefs, pSet, nValue);
    }
    else if (id == PARAM_SURROUND_FLAG)
    {
        // The block image carries the flag too, but is not queued, so the payload's copy of it stays 0.
        if (nValue == 0 || nValue == 1)
        {
            pCoefs->bFlag = nValue;
            CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_VVSURROUND_FLAG);
        }
    }
    else if (const auto nWeight = IndexInRun(id, PARAM_SURROUND_FRONT_WEIGHT, VVSURROUND_WEIGHT_COUNT))
    {
        // The index is the ID's distance from PARAM_SURROUND_FRONT_WEIGHT, so the weight IDs have
        // to run in the order of VVSurroundWeight. The value is stored without a range limit.
        pParams->Weights[*nWeight] = value;
        VVSurround_SetOutputGains(pParams, pCoefs, pSet, pCoefs->nOutChannels);
    }
    else
        return SetVolumeParam(pParams, pCoefs, pSet, id, value);
    return VALG_STATUS_OK;
}

// Lists the stage's own IDs under the main submodule and then the volume module's under theirs,
// the same split that VVSurround_BinaryImage undoes.
VALG_STATUS VVSurround_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    CE_CHECK_IN_SUBMODULE(
        COEF_ID_VVSURROUND_GLOBAL_MAIN, 0,
        AddCoefIDRun(CE_HERE, &ModuleSelf, coefIDSet, COEF_ID_VVSURROUND_BLOCK, COEF_ID_VVSURROUND_MODE));
    const uint32_t nSCID = COEF_ID_VVSURROUND_GLOBAL_VOLUME;
    CE_CHECK_IN_SUBMODULE(nSCID, 0, CE_REPORT_STATUS(VexoVolumeSC6_ListAllCoefIDs(coefIDSet)));
    return VALG_STATUS_OK;
}

VALG_STATUS VVSurround_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation, CoefID internal_id,
                                   VVSurround_FixedCoefs_t* pCoefs)
{
    const CoefIDFields id = CoefID_Split(&ModuleSelf, internal_id);
    if (id.submod_id == COEF_ID_VVSURROUND_GLOBAL_VOLUME)
        return VexoVolumeSC6_ControlFixed_BinaryImage(pImage, pIndex, operation, id.internal_id, &pCoefs->Volume);
    if (id.submod_id != COEF_ID_VVSURROUND_GLOBAL_MAIN)
        return VALG_STATUS_ERROR;

    const ImageCursor image(pImage, pIndex, operation);
    // The argument order in each call is the word order of the image, so it must not change on its
    // own.
    switch (id.internal_id)
    {
    case COEF_ID_VVSURROUND_BLOCK: return image.Move(pCoefs->nBlockMask, pCoefs->bFlag);
    case COEF_ID_VVSURROUND_FLAG: return image.Move(pCoefs->bFlag);
    // The output count travels with the gains, so each change of a weight carries it again.
    case COEF_ID_VVSURROUND_MIX: return image.Move(pCoefs->nOutChannels, pCoefs->MixGains);
    case COEF_ID_VVSURROUND_MODE: return image.Move(pCoefs->nModeHead, pCoefs->ModeGains, pCoefs->nModeTail);
    default: return VALG_STATUS_ERROR;
    }
}

// Only the volume module keeps states; VVSurround_States_t is just another name for its type.
VALG_STATUS VVSurround_ControlFixed_InitStates(const VVSurround_FixedCoefs_t* pCoefs, VVSurround_States_t* pStates)
{
    return VexoVolumeSC6_ControlFixed_InitStates(&pCoefs->Volume, pStates);
}

float VVSurround_GetMeter(const VVSurroundParams* pParams, const VexoVolumeSC6_FixedMeters_t* pMeters,
                          uint32_t nInstance, uint32_t nMeterID)
{
    return nInstance == 0 ? VexoVolumeSC6_GetMeterSelf(&pParams->Volume, pMeters, nMeterID) : 0.0f;
}
