// The numeric rules that every design follows, so that its words are the same with every compiler and system.
//
// Arithmetic is in double precision on the widened parameter. Where a design is in single precision instead, each
// operation rounds to float in the order written, so reordering such an expression changes the words.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

// Fifteen digits on purpose: with the doubles nearest to pi and 2 pi, some words would come out differently.
inline constexpr double DESIGN_PI = 3.14159265358979;
inline constexpr double DESIGN_TWO_PI = 6.28318530717958;

/// A NaN gives the bound.
template <class T>
constexpr T AtLeast(T x, std::type_identity_t<T> lower)
{
    return x > lower ? x : lower;
}

/// A NaN gives the bound.
template <class T>
constexpr T AtMost(T x, std::type_identity_t<T> upper)
{
    return x < upper ? x : upper;
}

/// A NaN gives the lower bound.
template <class T>
constexpr T Limit(T x, std::type_identity_t<T> lower, std::type_identity_t<T> upper)
{
    return AtMost(AtLeast(x, lower), upper);
}

/// How a range factor is read: anything that does not lie strictly between 0 and 1 counts as 1.
constexpr float ProperFractionOrOne(float x)
{
    return x > 0.0f && x < 1.0f ? x : 1.0f;
}

/// Cuts toward zero. A NaN or a value beyond 32 bits gives INT32_MIN.
constexpr int32_t Truncate(double x)
{
    return x > -0x1p31 && x < 0x1p31 ? static_cast<int32_t>(x) : INT32_MIN;
}

/// The usual test of a float flag; a NaN counts as set.
constexpr bool IsNonzero(float flag)
{
    return flag != 0.0f;
}

/// The strict test that some modules apply to their flags.
constexpr bool IsExactlyOne(float flag)
{
    return flag == 1.0f;
}

constexpr double Square(double x)
{
    return x * x;
}

/// The correctly rounded powf, which the runtimes' own is not for every input.
inline float PowSingle(float base, float exponent)
{
    return static_cast<float>(std::pow(double{base}, double{exponent}));
}

/// The correctly rounded log10f.
inline float Log10Single(float x)
{
    return static_cast<float>(std::log10(double{x}));
}

inline double DbToFactor(double db)
{
    return std::pow(10.0, db / 20.0);
}

inline float DbToFactorSingle(float db)
{
    return PowSingle(10.0f, db / 20.0f);
}

/// The feedback coefficient of a one-pole smoother; a time of 0 gives 0, no smoothing.
inline double OnePoleCoef(double timeMs, double sampleRate)
{
    return timeMs == 0.0 ? 0.0 : std::exp(-1000.0 / (sampleRate * timeMs));
}

inline float OnePoleCoefSingle(double timeMs, double sampleRate)
{
    return static_cast<float>(OnePoleCoef(timeMs, sampleRate));
}

/// value * 2^nShift
struct ScaledValue
{
    double value;
    int32_t nShift;
};

/// Halves a finite x until its magnitude is at most 1.
inline ScaledValue HalveToUnity(double x)
{
    ScaledValue scaled{x, 0};
    while (std::isfinite(x) && std::abs(scaled.value) > 1.0)
        scaled = {scaled.value * 0.5, scaled.nShift + 1};
    return scaled;
}

/// One gain for each channel.
struct LaneGains
{
    double A;
    double B;
};

/// The constant-power pan law from -100 (lane A alone) to 100 (lane B alone), at unity in the centre.
/// sqrt2 is the gain at either end; the modules differ in its last digits.
inline LaneGains PanGains(double position, double sqrt2)
{
    if (std::abs(position) < 0.1)
        return {1.0, 1.0};
    if (position >= 100.0)
        return {0.0, sqrt2};
    if (position <= -100.0)
        return {sqrt2, 0.0};
    const double angle = (0.01 * position + 1.0) * 0.25 * DESIGN_PI;
    return {sqrt2 * std::cos(angle), sqrt2 * std::sin(angle)};
}
