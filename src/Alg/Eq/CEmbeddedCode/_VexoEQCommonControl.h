// What the four equalizers share.
#pragma once

#include "FilterDesign.h"
#include "ModuleContract.h"

#include <span>

inline constexpr uint32_t VEXO_EQ_BAND_COUNT = 10;

/// In the ten-band equalizers, band b has this coefficient ID plus b.
inline constexpr CoefID VEXO_EQ_COEF_ID_BAND_0 = 0;

constexpr bool VexoEQ_IsBandCoefID(CoefID coefID)
{
    return coefID - VEXO_EQ_COEF_ID_BAND_0 < VEXO_EQ_BAND_COUNT;
}

/// The processor cannot glide between shifts, so smoothed sections all get this one. It fits every band within its
/// limits: the largest coefficient, b1 of an 18 dB shelf, stays below 15.9.
inline constexpr integer_t VEXO_EQ_SMOOTHING_SHIFT = 4;

/// A flat section with poles, which a smoothed band can glide from.
inline constexpr BQ_ModelCoefs_t VEXO_EQ_NEUTRAL_BIQUAD = {1.0, -1.0, 0.5, -1.0, 0.5};

/// Reads or stores the VexoEQBandField nField and answers whether it stored. An unknown field is only reported.
bool VexoEQBand_AccessParam(ParamOp op, VexoEQBand* pBand, uint32_t nField, float* pValue);

/// Whether the ID is PARAM_EQ_BAND(nBase, band, field) for one of nBands bands. If so, the outputs that are given
/// receive the band and the field.
bool VexoEQBand_DecodeParamID(uint32_t id, int32_t nBase, int32_t nBands, uint32_t* pBand, uint32_t* pField);

/// A band of a known type as designed; an active band of an unknown type is all zero, which silences it.
BQ_ModelCoefs_t VexoEQ_DesignBand(const VexoEQBand& band, uint32_t nSampleRate, bool bSmoothing);

/// With the common shift when smoothing, else with the section's own.
BQ_FixedCoefs_t VexoEQ_ConvertLane(const BQ_ModelCoefs_t& model, bool bSmoothing);
BQ2_FixedCoefs_t VexoEQ_ConvertLanes(const BQ_ModelCoefs_t& laneA, const BQ_ModelCoefs_t& laneB, bool bSmoothing);

integer2 VexoEQ_SumShifts(std::span<const BQ2_FixedCoefs_t> sections);

/// Lists the active bands at the head of the pool and answers their count. The tail keeps its earlier entries.
template <class IsActive>
uint32_t VexoEQ_FillPool(uint32_t (&pool)[VEXO_EQ_BAND_COUNT], IsActive isActive)
{
    uint32_t nActive = 0;
    for (uint32_t nBand = 0; nBand < VEXO_EQ_BAND_COUNT; ++nBand)
        if (isActive(nBand))
            pool[nActive++] = nBand;
    return nActive;
}
