// The volume module: a level-dependent gain curve with a gate, a noise rider, a leveler and a compressor.
//
// Its owner recomputes all of it after every change, so it has no walk over the pending list; the IDs that its
// accessors add only tell the host which images to fetch.
#pragma once

#include "ClassicCompressorControl.h"
#include "VexoLeveler4Control.h"

/// The inputs of the gain curve, already limited. With these defaults the curve leaves the signal alone.
struct VexoVolumeSC6_CurveParams_t
{
    float VolumeGain = 0.0f;     ///< dB, 0..MaxVolumeGain
    float DynamicRange = -80.0f; ///< dB, -80..-20
    float Ceiling = 0.0f;        ///< dB, -40..0
    float LowLevelGain = 0.0f;   ///< dB, 0..40
    float Knee = 1.0f;
    float LevelerMakeup = 0.0f;    ///< dB, 0..30
    float CompressorMakeup = 0.0f; ///< dB, -40..40
    float NoiseRiderEnable = 0.0f;
    float NoiseRiderVolumeMode = 0.0f;  ///< 1 boosts the leveler's makeup, 2 the compressor's, 3 both
    float LevelerMakeupBoost = 0.0f;    ///< dB, 0..30
    float CompressorMakeupBoost = 0.0f; ///< dB, -40..40
    float RangeFactor = 1.0f;           ///< scales VolumeGain
    float MaxVolumeGain = 0.0f;         ///< dB, by the type of chain
};

/// The values as last set, for reading back; 0 until then, whatever the defaults are.
struct VexoVolumeSC6_RawParams_t
{
    float VolumeGain, DynamicRange, LowLevelGain, GateLevel, Active, RangeFactor, LevelerActive, CompressorActive;
    float CompressorMakeup, Ceiling, LevelerMakeup, CoefsSmoothingEnable, CoefsSmoothingTc;
    float CompressorMakeupBoost, LevelerMakeupBoost, NoiseRiderTransitionTimeBoost, NoiseRiderTransitionTimeUnboost;
};

struct VexoVolumeSC6Params
{
    VexoVolumeSC6_RawParams_t Raw = {};
    uint32_t nArithmetics = 0;
    uint32_t nSampleRate = 0;
    uint32_t nHeadroomBits = 0;
    uint32_t nBlockSize = 0; ///< samples
    uint32_t bActive = 0;
    float LevelerActive = 0.0f; ///< reaches the leveler only while the module is active
    uint32_t CompressorActive = 0;
    float GateLevel = -140.0f; ///< dB, -140..-30
    VexoVolumeSC6_CurveParams_t CurveParams = {};
    VexoLeveler4Params LevelerParams = {};
    ClassicCompressor_Params_t CompressorParams = {};
    uint32_t CoefsSmoothingEnable = 0;
    float CoefsSmoothingTc = DEFAULT_SMOOTHING_TC_MS;
    float NoiseRiderTransitionTimeBoost = 1000.0f;   ///< ms, 0..10000
    float NoiseRiderTransitionTimeUnboost = 1000.0f; ///< ms, 0..10000
};

/// VexoVolumeSC6Curves.cpp says what the quantities of the curve are.
struct VexoVolumeSC6_FixedCoefs_t
{
    uint32_t bFlag; ///< always 0

    // The curve's factors with headroom; the two shares are halved once more.
    Fractional S;
    Fractional SShare;
    Fractional SKnee;
    Fractional R;
    Fractional RShare;

    uint32_t bGateOn;
    Fractional GateInverseLevel; ///< with headroom, and divided by 2^nGateShift
    int32_t nGateShift;
    uint32_t nGateWord; ///< always 1
    Fractional GateFastCoef;
    Fractional GateSlowCoef;
    Fractional GateGain;

    // A block is averaged by two windows, a short and a long one, whose lengths add up to one more than the block's.
    uint32_t nBlockMask;
    uint32_t nDoubleBlockMask;
    int32_t nShortWindow;
    int32_t nWindowDifference;
    Fractional WindowNorm; ///< 1 / (long * short)

    Fractional XScale; ///< divided by 512 and by 2^(21 - nXScaleShift)
    int32_t nXScaleShift;
    Fractional Coef50ms;
    Fractional Coef250ms;
    int32_t nXScaleBase; ///< always 511
    Fractional Coef1ms;

    Fractional GainMaxMantissa; ///< 0.5 to 1 inclusive, unlike GainMax's
    int32_t nGainMaxShift;
    FractionalFloat GainMax;

    uint32_t bSmoothing;
    FractionalFloat InverseSmoothingCoef;
    FractionalFloat SmoothingCoef;

    uint32_t bNoiseRider;
    int32_t nNoiseRiderMode;
    FractionalFloat InverseBoostCoef;
    FractionalFloat UnboostCoef;

    VexoLeveler4_FixedCoefs_t LevelerCoefs;
    ClassicCompressor_FixedCoefs_t Compressor;
    uint32_t bCompressorActive;
    Fractional UnityGain;
};
static_assert(WORD_COUNT<VexoVolumeSC6_FixedCoefs_t> == 77);

struct VexoVolumeSC6_States_t
{
    /// A running value of the processor that starts at half scale, and the memory word before it.
    struct Follower
    {
        uint32_t Memory[1];
        Fractional Level;
    };

    uint32_t Memory0[3];
    Follower InputFollowers[2];
    uint32_t Memory1[1];
    Fractional FollowerCoef;
    uint32_t Memory2[1];
    Follower OutputFollowers[2];
    Fractional BlockGains[64];
    Fractional GainHistory[128];
    VexoLeveler4_States_t Leveler;
    ClassicCompressor_States_t Compressor;
    uint32_t Memory3[1];
    FractionalFloat CurrentGainMax[2];
    Fractional UnityGain;
    Fractional HalfGain;
};
static_assert(WORD_COUNT<VexoVolumeSC6_States_t> == 231);

/// The IDs of the module's own level; VexoVolumeSC6_ControlFixed_BinaryImage also takes the leveler's.
enum : CoefID
{
    COEF_ID_VEXOVOLUME_SC6_INTERNAL_BLOCK, // not listed
    COEF_ID_VEXOVOLUME_SC6_INTERNAL_FLAG,
    COEF_ID_VEXOVOLUME_SC6_INTERNAL_CURVES,
    COEF_ID_VEXOVOLUME_SC6_INTERNAL_GATE,
    COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_LAW,
    COEF_ID_VEXOVOLUME_SC6_INTERNAL_COMPRESSOR_TIME_CONSTANTS,
    COEF_ID_VEXOVOLUME_SC6_INTERNAL_SMOOTHING,
    COEF_ID_VEXOVOLUME_SC6_INTERNAL_NOISE_RIDER,
    COEF_ID_VEXOVOLUME_SC6_INTERNAL_COUNT,
};

Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_Active;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_VolumeGain;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_DynamicRange;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_LowLevelGain;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_GateLevel;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_Knee;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_RangeFactor;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_Ceiling;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CoefsSmoothingEnable;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CoefsSmoothingTc;

Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_LevelerActive;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_LevelerCurve;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_LevelerAttack;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_LevelerRelease;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_LevelerQ;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_LevelerThreshold;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_LevelerMakeup;

Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CompressorActive;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CompressorRatio;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CompressorThreshold;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CompressorHardKnee;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CompressorAttack;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CompressorRelease;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CompressorMakeup;

Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_NoiseRiderEnable;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_NoiseRiderVolumeMode;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_CompressorMakeupBoost;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_LevelerMakeupBoost;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_NoiseRiderTransitionTimeBoost;
Accessor<VexoVolumeSC6Params> VexoVolumeSC6_AccessParam_NoiseRiderTransitionTimeUnboost;

/// Also computes the coefficients. Chain type 0 allows a volume gain of 20 dB, any other of 40 dB.
VALG_STATUS VexoVolumeSC6_InitControl(VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs,
                                      uint32_t nArithmetics, uint32_t nChainType, uint32_t nSampleRate);
VALG_STATUS VexoVolumeSC6_ListAllCoefIDs(CoefIDSet* coefIDSet);
VALG_STATUS VexoVolumeSC6_UpdateAllCoefs(const VexoVolumeSC6Params* pParams, VexoVolumeSC6_FixedCoefs_t* pCoefs);
VALG_STATUS VexoVolumeSC6_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                   CoefID internal_id, VexoVolumeSC6_FixedCoefs_t* pCoefs);
VALG_STATUS VexoVolumeSC6_ControlFixed_InitStates(const VexoVolumeSC6_FixedCoefs_t* pCoefs,
                                                  VexoVolumeSC6_States_t* pStates);
