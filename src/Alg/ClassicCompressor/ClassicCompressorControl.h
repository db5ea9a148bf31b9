// The compressor that the volume module and each band of the multiband dynamics embed. It has no IDs of its own.
#pragma once

#include "ModuleContract.h"

struct ClassicCompressor_Params_t
{
    float HardKnee = 0.0f;
    float Ratio = 1.0f;      ///< 1 or less does not compress, 20 or more is a limiter
    float Threshold = 1.0f;  ///< dB, -70..0
    float TcRelMs = 10.0f;   ///< 10..3000
    float TcAttackMs = 0.5f; ///< 1..3000
};

struct ClassicCompressor_FixedCoefs_t
{
    Fractional Slope; ///< 1 - 1 / ratio
    Fractional ThresholdGain;
    Fractional KneeThreshold;     ///< ThresholdGain, or 0 for a hard knee
    Fractional ThresholdPowSlope; ///< with headroom
    Fractional AttackCoef;
    Fractional ReleaseCoef;
    Fractional AttackCoefLong;   ///< of 1.1 times the attack time
    Fractional ReleaseCoefShort; ///< of half the release time
    uint32_t nHeadroomBits;      ///< in no image
};
static_assert(WORD_COUNT<ClassicCompressor_FixedCoefs_t> == 9);

struct ClassicCompressor_States_t
{
    uint32_t Memory0[2];
    Fractional Gain;
    uint32_t Memory1[1];
};
static_assert(WORD_COUNT<ClassicCompressor_States_t> == 4);

PlainAccessor<ClassicCompressor_Params_t> ClassicCompressor_AccessParam_HardKnee;
PlainAccessor<ClassicCompressor_Params_t> ClassicCompressor_AccessParam_Ratio;
PlainAccessor<ClassicCompressor_Params_t> ClassicCompressor_AccessParam_Threshold;
PlainAccessor<ClassicCompressor_Params_t> ClassicCompressor_AccessParam_TcRelMs;
PlainAccessor<ClassicCompressor_Params_t> ClassicCompressor_AccessParam_TcAttackMs;

VALG_STATUS ClassicCompressor_InitParams(ClassicCompressor_Params_t* pParams);
VALG_STATUS ClassicCompressor_InitConstants(ClassicCompressor_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                            uint32_t nHeadroomBits);
VALG_STATUS ClassicCompressor_UpdateStaticCurve(const ClassicCompressor_Params_t* pParams,
                                                ClassicCompressor_FixedCoefs_t* pCoefs, uint32_t nArithmetics);
VALG_STATUS ClassicCompressor_UpdateTimeConstants(const ClassicCompressor_Params_t* pParams,
                                                  ClassicCompressor_FixedCoefs_t* pCoefs, uint32_t nArithmetics,
                                                  int32_t nSampleRate);
VALG_STATUS ClassicCompressor_ControlFixed_BinaryImageCurve(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                            ClassicCompressor_FixedCoefs_t* pCoefs);
VALG_STATUS ClassicCompressor_ControlFixed_BinaryImageTimeConstants(uint32_t* pImage, int32_t* pIndex,
                                                                    ImageOp operation,
                                                                    ClassicCompressor_FixedCoefs_t* pCoefs);
VALG_STATUS ClassicCompressor_ControlFixed_InitStates(const ClassicCompressor_FixedCoefs_t* pCoefs,
                                                      ClassicCompressor_States_t* pStates);
