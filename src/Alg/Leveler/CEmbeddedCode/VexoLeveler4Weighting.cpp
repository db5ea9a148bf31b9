#include "VexoLeveler4Weighting.h"

#include "FilterDesign.h"
#include "Numeric.h"

namespace
{
/// The shelving stage and the highpass stage as ITU-R BS.1770 gives them, for 48 kHz.
constexpr double K_WEIGHTING_RATE = 48000.0;
constexpr VexoLeveler4_WeightFilter_t K_WEIGHTING = {
    {{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585},
     {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621}}};

/// A first-order shelf, as the sum of the input and an allpass.
BQ_ModelCoefs_t VexoLeveler4_DesignShelf(BQ_ShelfType type, double frequency, double gainDb, double sampleRate)
{
    if (gainDb == 0.0)
        return BQ_IDENTITY;

    const double gain = DbToFactor(gainDb);
    const double sign = type == BQ_LOW_SHELF ? -1.0 : 1.0;
    const double skew = sign * (gain - 1.0) / (gain + 1.0);
    const double dry = (gain + 1.0) / 2.0;
    const double wet = sign * (1.0 - gain) / 2.0;

    const double w = DesignAngle(frequency, sampleRate);
    const double pole = (skew - std::cos(w)) / (1.0 - skew * std::cos(w) + std::sqrt(1.0 - Square(skew)) * std::sin(w));
    return {.b0 = dry + pole * wet, .b1 = pole * dry + wet, .b2 = 0.0, .a1 = pole, .a2 = 0.0};
}

/// A first-order section twice over, as one biquad.
BQ_ModelCoefs_t Squared(const BQ_ModelCoefs_t& section)
{
    return {Square(section.b0), 2.0 * section.b0 * section.b1, Square(section.b1), 2.0 * section.a1,
            Square(section.a1)};
}

/// Moves the response at one angle to another, by putting an allpass in the place of each delay.
BQ_ModelCoefs_t VexoLeveler4_TransformBiquad(const BQ_ModelCoefs_t& section, double fromAngle, double toAngle)
{
    const double divisor = 1.0 - std::cos(fromAngle + toAngle);
    const double warp = divisor == 0.0 ? 0.0 : (std::cos(fromAngle) - std::cos(toAngle)) / divisor;
    const double warp2 = Square(warp);
    const auto [b0, b1, b2, a1, a2] = section;
    const double a0 = 1.0 + warp * a1 + warp2 * a2;
    return {.b0 = (b0 + warp * b1 + warp2 * b2) / a0,
            .b1 = ((1.0 + warp2) * b1 + 2.0 * warp * b0 + 2.0 * warp * b2) / a0,
            .b2 = (warp2 * b0 + warp * b1 + b2) / a0,
            .a1 = ((1.0 + warp2) * a1 + 2.0 * warp + 2.0 * warp * a2) / a0,
            .a2 = (warp2 + warp * a1 + a2) / a0};
}

/// At other rates the standard's filters are warped so that their response at 1500 Hz stays there.
VexoLeveler4_WeightFilter_t DesignKWeighting(double sampleRate)
{
    if (sampleRate == K_WEIGHTING_RATE)
        return K_WEIGHTING;
    constexpr double FROM_ANGLE = 0.19634954084936188; // 1500 Hz at 48 kHz
    const double toAngle = DesignAngle(AtMost(0.47 * sampleRate, 1500.0), sampleRate);
    return {{VexoLeveler4_TransformBiquad(K_WEIGHTING.Sections[0], FROM_ANGLE, toAngle),
             VexoLeveler4_TransformBiquad(K_WEIGHTING.Sections[1], FROM_ANGLE, toAngle)}};
}
} // namespace

VexoLeveler4_WeightFilter_t VexoLeveler4_DesignWeighting(VexoLeveler4WeightType type, double sampleRate)
{
    switch (type)
    {
    case VEXO_LEVELER4_WEIGHT_SHELVES:
        return {{Squared(VexoLeveler4_DesignShelf(BQ_LOW_SHELF, 100.0, -9.0, sampleRate)),
                 Squared(VexoLeveler4_DesignShelf(BQ_HIGH_SHELF, 6500.0, -3.0, sampleRate))}};
    case VEXO_LEVELER4_WEIGHT_K: return DesignKWeighting(sampleRate);
    default: return {{BQ_IDENTITY, BQ_IDENTITY}};
    }
}
