// Decodes fixed words the way the signal processor reads them and measures what the filters do.
#pragma once

#include "FilterSections.h"

#include <cmath>
#include <complex>
#include <numbers>

// Maps a full-scale signed word to the range from -1 up to just below 1: 0x40000000 gives 0.5.
inline double Decode(Fractional word)
{
    return word * 0x1p-31;
}

/// A section from BQ_ConvertFixed.
inline BQ_ModelCoefs_t DecodeAutomatic(const BQ_FixedCoefs_t& words)
{
    // The feed-forward scale is 2^(shift + 1), while feedback words are always doubled and
    // negated, whatever the shift. With shift 1, a b0 of 0.25 decodes to 1 and an a1 of 0.5 to -1.
    const double scale = std::ldexp(2.0, words.shift);
    return {Decode(words.b0) * scale, Decode(words.b1) * scale, Decode(words.b2) * scale, -2.0 * Decode(words.a1),
            -2.0 * Decode(words.a2)};
}

/// A section from BQ_ConvertFixedShift.
inline BQ_ModelCoefs_t DecodeRequested(const BQ_FixedCoefs_t& words)
{
    // Here one scale, 2^shift, serves all five words: with shift 1, a b0 of 0.5 decodes to 1 and
    // an a1 of 0.5 to -1.
    const double scale = std::ldexp(1.0, words.shift);
    return {Decode(words.b0) * scale, Decode(words.b1) * scale, Decode(words.b2) * scale, -scale * Decode(words.a1),
            -scale * Decode(words.a2)};
}

inline BQ_FixedCoefs_t LaneA(const BQ2_FixedCoefs_t& words)
{
    return {words.b0.A, words.b1.A, words.b2.A, words.a1.A, words.a2.A, words.shift.A};
}

inline BQ_FixedCoefs_t LaneB(const BQ2_FixedCoefs_t& words)
{
    return {words.b0.B, words.b1.B, words.b2.B, words.a1.B, words.a2.B, words.shift.B};
}

// Evaluates the section on the unit circle with a leading denominator coefficient of 1. Feedback
// terms are added, which is why the decoders negate them.
inline std::complex<double> Response(const BQ_ModelCoefs_t& section, double frequency, double sampleRate = 48000)
{
    const std::complex<double> delay = std::polar(1.0, -2.0 * std::numbers::pi * frequency / sampleRate);
    return (section.b0 + (section.b1 + section.b2 * delay) * delay) / (1.0 + (section.a1 + section.a2 * delay) * delay);
}

inline double GainDb(const BQ_ModelCoefs_t& section, double frequency, double sampleRate = 48000)
{
    return 20.0 * std::log10(std::abs(Response(section, frequency, sampleRate)));
}

inline bool IsStable(const BQ_ModelCoefs_t& section)
{
    // Both poles lie strictly inside the unit circle; a pole on it fails.
    return std::abs(section.a2) < 1.0 && std::abs(section.a1) < 1.0 + section.a2;
}

/// The frequency at which the second-order allpass turns the phase by 180 degrees.
inline double CentreOf(const APF_FixedCoefs_t& words, double sampleRate = 48000)
{
    // With a1 = 2 * c1 and a2 = 2 * c2, the phase is 180 degrees where the cosine is -a1 / (1 +
    // a2). A c1 of 0 gives a quarter of the sample rate, 12000 Hz at 48000.
    return std::acos(-2.0 * Decode(words.c1) / (1.0 + 2.0 * Decode(words.c2))) * sampleRate / (2.0 * std::numbers::pi);
}
