/*
 * Computes coefficients for allpass and second-order filter sections from frequency, gain and Q.
 * Frequencies given with a sample rate pass through DesignAngle(), which caps them and turns them
 * into an angle per sample. Most second-order designs then prewarp that angle with a tangent, and
 * all divide by the leading denominator term, so the results assume a denominator of 1 + a1 z^-1 +
 * a2 z^-2. BQ_DesignEQBand() sits on top: it limits a band's settings, picks a design by type and
 * treats inactive bands last.
 */
#include "FilterDesign.h"

#include "Numeric.h"

namespace
{
/// tan(w / 2): the analog frequency that the bilinear transform maps to the given one. The designs call it t, and
/// t * t * q, the term of second order in their polynomials, t2q.
double Prewarp(double frequency, double sampleRate)
{
    return std::tan(DesignAngle(frequency, sampleRate) * 0.5);
}

/// The pole term c2 of a second-order allpass, from the tangent of half its bandwidth.
double PoleFromTangent(double tangent)
{
    // A tangent of 0 gives 1, a tangent of 1 gives 0, and larger ones turn negative but stay above
    // -1.
    return (1.0 - tangent) / (1.0 + tangent);
}

// The gain is split between numerator and denominator as its square root, so a boost and a cut of
// the same size are mirror images. At DC and Nyquist the gain is 1.
BQ_ModelCoefs_t DesignPeak(double frequency, double gainDb, double q, double sampleRate)
{
    const double t = Prewarp(frequency, sampleRate);
    const double rootGain = std::sqrt(DbToFactor(gainDb));
    const double t2q = t * t * q;
    const double a0 = t / rootGain + t2q + q;
    const double a1 = 2.0 * (t2q - q) / a0;
    return {.b0 = (rootGain * t + t2q + q) / a0,
            .b1 = a1,
            .b2 = (t2q - rootGain * t + q) / a0,
            .a1 = a1,
            .a2 = (t2q - t / rootGain + q) / a0};
}

/// Scales the numerator for unit gain at z, which is 1 for DC and -1 for Nyquist.
BQ_ModelCoefs_t WithUnitGainAt(double z, const BQ_ModelCoefs_t& section)
{
    // For z = 1 or -1, z^-1 equals z and z^-2 is 1, which is why only the middle terms carry z.
    const double scale = (1.0 + z * section.a1 + section.a2) / (section.b0 + z * section.b1 + section.b2);
    return {section.b0 * scale, section.b1 * scale, section.b2 * scale, section.a1, section.a2};
}
} // namespace

double DesignAngle(double frequency, double sampleRate)
{
    // The cap applies to the ratio, before scaling. A quarter of the sample rate, if within the
    // cap, gives pi / 2.
    return AtMost(frequency / sampleRate, MAX_RELATIVE_FREQUENCY) * DESIGN_TWO_PI;
}

double APF_DesignFirstOrder(double w)
{
    const double cosine = std::cos(w);
    // At pi / 2 numerator and denominator both vanish; 0 is the limit there.
    return cosine == 0.0 ? 0.0 : (std::sin(w) - 1.0) / cosine;
}

double APF_WarpParameter(double w)
{
    // The condition has two roots; the one inside the unit circle keeps the result stable.
    const double root = APF_DesignFirstOrder(w);
    // The two roots multiply to 1, so when one lies outside the unit circle the other is inside.
    return std::abs(root) > 1.0 ? (-1.0 - std::sin(w)) / std::cos(w) : root;
}

APF_ModelCoefs_t APF_Design(double frequency, double q, double sampleRate)
{
    const double w = DesignAngle(frequency, sampleRate);
    // The bandwidth is w / q, and its half goes into the tangent, so a higher q moves the pole
    // term towards 1.
    const double pole = PoleFromTangent(std::tan(w * 0.5 / q));
    return {.c0 = APF_DesignFirstOrder(w), .c1 = (pole + 1.0) * -std::cos(w), .c2 = pole};
}

double APF_PrototypePole(double q)
{
    // Depends on q alone. For q = 1 the tangent is 0.5 and the pole term 0.5 / 1.5 = 1/3.
    return PoleFromTangent(std::tan(std::atan(0.5) / q));
}

// Starts from an allpass centred at a quarter of the sample rate, which has no c1, and moves it to
// w by a first-order allpass substitution. At w = pi / 2 the warp is 0, leaving c1 = 0 and c2 =
// pole.
APF_ModelCoefs_t APF_DesignBilinear(double w, double q)
{
    const double warp = APF_WarpParameter(w);
    const double pole = APF_PrototypePole(q);
    const double norm = 1.0 / (warp * warp * pole + 1.0);
    return {.c0 = APF_DesignFirstOrder(w), .c1 = 2.0 * norm * warp * (pole + 1.0), .c2 = (warp * warp + pole) * norm};
}

BQ_ModelCoefs_t BQ_DesignLowpass(double frequency, double q, double sampleRate)
{
    // The prototype 1 / (s^2 + s / q + 1) is 3 dB down at 1 / stretch, so its natural frequency is stretched by that.
    const double curvature = 1.0 / (q * q) - 2.0; // the term in w^2 of its squared denominator
    // With q = 1 / sqrt(2) the curvature is 0 and the stretch 1. With q = 0.5 it is 2, and the
    // stretch about 1.55.
    const double stretch = std::sqrt((curvature + std::sqrt(curvature * curvature + 4.0)) / 2.0);
    // The factor 2 matches the bilinear transform s = 2 (1 - z^-1) / (1 + z^-1), from which the 2
    // and 4 below come.
    const double natural = 2.0 * Prewarp(frequency, sampleRate) * stretch;

    const double firstOrder = 2.0 / (natural * q);
    const double secondOrder = 4.0 / (natural * natural);
    const double norm = 1.0 / (1.0 + firstOrder + secondOrder);
    return {.b0 = norm,
            .b1 = 2.0 * norm,
            .b2 = norm,
            .a1 = (2.0 - 2.0 * secondOrder) * norm,
            .a2 = (1.0 - firstOrder + secondOrder) * norm};
}

BQ_ModelCoefs_t BQ_DesignLowHighpass(BQ_PassType type, double frequency, double sampleRate)
{
    // 1 / sqrt(2), for which the response is 3 dB down at the given frequency without any stretch.
    constexpr double q = 0.70710678;
    const double t = Prewarp(frequency, sampleRate);
    const double t2q = t * t * q;
    const double a0 = t2q + t + q;
    // Both types share the poles. The choice here and the sign of b1 put the double zero at
    // Nyquist for a lowpass and at DC for a highpass.
    const double b0 = (type == BQ_HIGHPASS ? q : t2q) / a0;
    return {.b0 = b0,
            .b1 = (type == BQ_HIGHPASS ? -2.0 : 2.0) * b0,
            .b2 = b0,
            .a1 = 2.0 * (t2q - q) / a0,
            .a2 = (t2q - t + q) / a0};
}

BQ_ModelCoefs_t BQ_DesignShelf(BQ_ShelfType type, double frequency, double gainDb, double q, double sampleRate)
{
    const double t = Prewarp(frequency, sampleRate);
    const double gain = DbToFactor(gainDb);
    const double root2 = std::sqrt(gain);
    const double root4 = std::pow(gain, 0.25);
    const double t2q = t * t * q;

    // The terms of second and of zeroth order in t, of the numerator and of the denominator.
    const bool bLow = type == BQ_LOW_SHELF;
    // The second-order terms set the gain at DC and the zeroth-order ones that at Nyquist. At +12
    // dB root2 is about 1.995, so a low shelf has num2 / den2 = 1.995^2, or about 3.98, at DC and
    // 1 at Nyquist.
    const double num2 = bLow ? t2q * root2 : t2q;
    const double num0 = bLow ? q : root2 * q;
    const double den2 = bLow ? t2q / root2 : t2q;
    const double den0 = bLow ? q : q / root2;

    const double a0 = den2 + t / root4 + den0;
    return {.b0 = (num2 + root4 * t + num0) / a0,
            .b1 = 2.0 * (num2 - num0) / a0,
            .b2 = (num2 - root4 * t + num0) / a0,
            .a1 = 2.0 * (den2 - den0) / a0,
            .a2 = (den2 - t / root4 + den0) / a0};
}

// Writes one section per pole pair and, for an odd order, a first-order one at the end, so
// pSections needs room for (nOrder + 1) / 2 entries.
void BQ_DesignButterworth(BQ_PassType type, int32_t nOrder, double frequency, int32_t nSampleRate,
                          BQ_ModelCoefs_t* pSections)
{
    const double k = DesignAngle(frequency, nSampleRate) * 0.5; // stands where a prewarped design has tan(w / 2)
    const double k2 = k * k;
    const double passband = type == BQ_LOWPASS ? 1.0 : -1.0; // z at DC or at Nyquist

    for (int32_t nPair = 1; nPair <= nOrder / 2; ++nPair)
    {
        // For order 4 the angles are 5/8 and 7/8 of pi, and the dampings about 0.77 k and 1.85 k.
        // The cosines are negative, hence the minus sign.
        const double poleAngle = (2 * nPair + nOrder - 1) * DESIGN_PI / (2 * nOrder);
        const double damping = -2.0 * std::cos(poleAngle) * k;
        const double a0 = damping + k2 + 1.0;
        *pSections++ = WithUnitGainAt(passband, {.b0 = k2 / a0,
                                                 .b1 = passband * 2.0 * k2 / a0,
                                                 .b2 = k2 / a0,
                                                 .a1 = 2.0 * (k2 - 1.0) / a0,
                                                 .a2 = (k2 - damping + 1.0) / a0});
    }
    if (nOrder % 2 == 1)
    {
        // The highpass has a gain of 1 at Nyquist by construction and needs no scaling. k must be
        // above 0, or this divisor vanishes.
        const double a0 = k2 + k;
        const double a1 = (k2 - k) / a0;
        *pSections = type == BQ_LOWPASS ? WithUnitGainAt(passband, {k2 / a0, k2 / a0, 0.0, a1, 0.0})
                                        : BQ_ModelCoefs_t{k / a0, -k / a0, 0.0, a1, 0.0};
    }
}

float LimitEQFrequency(float frequency, float lowest, int32_t nSampleRate)
{
    return Limit(frequency, lowest, VEXO_EQ_MAX_RELATIVE_FREQUENCY * static_cast<float>(nSampleRate));
}

float LimitEQGain(float gainDb)
{
    return Limit(gainDb, -18.0f, 18.0f);
}

// Limits the settings before any design, so out-of-range values are pulled in and not refused. The
// lowpass and highpass types use neither gain nor Q.
void BQ_DesignEQBand(const VexoEQBand& band, int32_t nSampleRate, bool bSmoothing, BQ_ModelCoefs_t* pModel)
{
    constexpr double NEARLY_FLAT_DB = 0.0001;
    const double frequency = LimitEQFrequency(band.Frequency, VEXO_EQ_MIN_FREQUENCY, nSampleRate);
    const double gainDb = LimitEQGain(band.Gain);
    const double q = Limit(band.Q, 0.4f, 6.0f);

    switch (Truncate(band.Type))
    {
    case VEXO_EQ_PEAK:
        // A flat peak needs no filter, but with smoothing it is designed at 0.0001 dB, so that its
        // poles stay where the band's frequency and Q put them.
        if (gainDb != 0.0)
            *pModel = DesignPeak(frequency, gainDb, q, nSampleRate);
        else
            *pModel = bSmoothing ? DesignPeak(frequency, NEARLY_FLAT_DB, q, nSampleRate) : BQ_IDENTITY;
        break;
    case VEXO_EQ_LOW_SHELF: *pModel = BQ_DesignShelf(BQ_LOW_SHELF, frequency, gainDb, q, nSampleRate); break;
    case VEXO_EQ_HIGH_SHELF: *pModel = BQ_DesignShelf(BQ_HIGH_SHELF, frequency, gainDb, q, nSampleRate); break;
    case VEXO_EQ_LOWPASS: *pModel = BQ_DesignLowHighpass(BQ_LOWPASS, frequency, nSampleRate); break;
    case VEXO_EQ_HIGHPASS: *pModel = BQ_DesignLowHighpass(BQ_HIGHPASS, frequency, nSampleRate); break;
    // An unknown type leaves *pModel as the caller passed it, so it has to hold a valid model
    // beforehand.
    default: break;
    }

    // Comes after the design because, with smoothing, the inactive band still takes its poles from
    // it.
    if (!IsNonzero(band.Active))
        *pModel = bSmoothing ? BQ_FlatWithPolesOf(*pModel) : BQ_IDENTITY;
}
