// The filter designs that several modules use. Frequencies and sample rates are in Hz, angles in radians per sample.
#pragma once

#include "FilterSections.h"

/// The highest frequency that any design accepts, as a share of the sample rate.
inline constexpr double MAX_RELATIVE_FREQUENCY = 0.49999999;

/// The angle of a frequency, kept just below Nyquist.
double DesignAngle(double frequency, double sampleRate);

/// The coefficient of the first-order allpass that turns the phase by 90 degrees at the angle w.
double APF_DesignFirstOrder(double w);

/// The parameter of the allpass substitution that moves a response from a quarter of the sample rate to the angle w.
double APF_WarpParameter(double w);

/// The second-order allpass turns by 180 degrees at the frequency, and from 90 to 270 within frequency / q.
APF_ModelCoefs_t APF_Design(double frequency, double q, double sampleRate);

/// The pole term c2 of a second-order allpass of the given Q at a quarter of the sample rate.
double APF_PrototypePole(double q);

/// That prototype moved to the angle w, so that its bandwidth is warped along with its centre.
APF_ModelCoefs_t APF_DesignBilinear(double w, double q);

/// A second-order lowpass that is 3 dB down at the frequency, whatever its Q.
BQ_ModelCoefs_t BQ_DesignLowpass(double frequency, double q, double sampleRate);

/// The allpass that has the poles of a section.
constexpr BQ_ModelCoefs_t BQ_AllpassWithPolesOf(const BQ_ModelCoefs_t& section)
{
    return {section.a2, section.a1, 1.0, section.a1, section.a2};
}

/// A flat section that keeps the poles of another, so that the processor can glide between the two.
constexpr BQ_ModelCoefs_t BQ_FlatWithPolesOf(const BQ_ModelCoefs_t& section)
{
    return {1.0, section.a1, section.a2, section.a1, section.a2};
}

enum BQ_PassType : int32_t
{
    BQ_LOWPASS = 0,
    BQ_HIGHPASS = 1,
};

enum BQ_ShelfType : int32_t
{
    BQ_LOW_SHELF = 0,
    BQ_HIGH_SHELF = 1,
};

/// A second-order Butterworth section.
BQ_ModelCoefs_t BQ_DesignLowHighpass(BQ_PassType type, double frequency, double sampleRate);

/// The low shelf has its gain at DC and unity at Nyquist, the high shelf the reverse.
BQ_ModelCoefs_t BQ_DesignShelf(BQ_ShelfType type, double frequency, double gainDb, double q, double sampleRate);

/// Writes (nOrder + 1) / 2 sections; an odd order ends with a first-order one. The frequency is not prewarped, which
/// tunings may rely on: at 48 kHz a corner asked for at 10 kHz lies at 8.86 kHz.
void BQ_DesignButterworth(BQ_PassType type, int32_t nOrder, double frequency, int32_t nSampleRate,
                          BQ_ModelCoefs_t* pSections);

enum VexoEQBandType : int32_t
{
    VEXO_EQ_PEAK = 0,
    VEXO_EQ_LOW_SHELF = 1,
    VEXO_EQ_HIGH_SHELF = 2,
    VEXO_EQ_LOWPASS = 3,
    VEXO_EQ_HIGHPASS = 4,
};

/// One band of a parametric equalizer.
struct VexoEQBand
{
    float Active = 0.0f;
    float Type = 0.0f;        ///< a VexoEQBandType
    float Frequency = 500.0f; ///< Hz, from 16 to 0.49 of the sample rate
    float Gain = 0.0f;        ///< dB, -18..18
    float Q = 3.0f;           ///< 0.4..6
};

/// Limits an equalizer's frequency to the range from lowest to 0.49 of the sample rate, in single precision.
float LimitEQFrequency(float frequency, float lowest, int32_t nSampleRate);
float LimitEQGain(float gainDb);

inline constexpr float VEXO_EQ_MIN_FREQUENCY = 16.0f;
inline constexpr float VEXO_EQ_MAX_RELATIVE_FREQUENCY = 0.49f;

/// Designs a band within its limits; an unknown type leaves the model as it is. An inactive band is flat. With
/// smoothing, flat sections keep their poles.
void BQ_DesignEQBand(const VexoEQBand& band, int32_t nSampleRate, bool bSmoothing, BQ_ModelCoefs_t* pModel);
