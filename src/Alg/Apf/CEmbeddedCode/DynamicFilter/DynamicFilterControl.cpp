// Each section is H(z) = ((1 + A(z)) + g (1 - A(z))) / 2 around an allpass A, after Regalia and Mitra, so that the
// processor can move the gain g without touching the allpass.
#include "DynamicFilterControl.h"

#include "FilterDesign.h"

#include <algorithm>
#include <array>
#include <complex>

namespace
{
constexpr int32_t TYPE_PEAK = 0;
// Compared with the type as set, before truncation, so it must be exactly 2.
constexpr float TYPE_WITH_HALF_RATE_SIDE_CHAIN = 2.0f;
constexpr double LOWEST_FREQUENCY = 20.0;
constexpr double HIGHEST_SECTION_FREQUENCY = 20000.0;
constexpr double SINGLE_SECTION_Q = 0.707;
// At a Q of 1 the frequency ratio is 2^(4.5/12), about 1.297, so a peak at 1000 Hz gets sections
// near 771, 1000 and 1297 Hz. A higher Q draws them together.
constexpr double SEMITONES_APART_AT_UNIT_Q = 4.5; ///< between neighbouring sections of a peak

/// -56.5, -45, -35, -25, -18, -12, -6, 0, 5 and 10 dB.
constexpr double GAIN_GRID[DYNAMIC_FILTER_GRID_SIZE] = {
    0.0014962356560944, 0.0056234132519035, 0.0177827941003892, 0.0562341325190349,
    0.1258925411794167, 0.251188643150958,  0.5011872336272724, 1.0,
    1.7782794100389228, 3.162277660168379};

/// The denominator 1 + c0 z^-1 + c1 z^-2 of a second-order allpass.
struct AllpassPair
{
    double c0;
    double c1;
};

/// Three second-order allpasses; or, for a single section, one of them and a first-order one in c0 of the next.
using Allpasses = std::array<AllpassPair, 3>;

// One design in floating point, before conversion to words. For a single section the heights stay
// zero and the conversion does not read them.
struct FilterModel
{
    int32_t nType;
    Allpasses sections;
    Allpasses sideChain;
    double heights[DYNAMIC_FILTER_GRID_SIZE]; ///< the peak's magnitude at its centre for each gain of the grid
};

// Halves the decimation until 0.49 of the decimated rate lies above the frequency. At 48 kHz with
// a maximum of 8 and a filter at 5000 Hz, 23520 / 8 = 2940 is too low and 23520 / 4 = 5880 fits,
// so the answer is 4. The floor of 1 keeps a maximum of zero or less from reaching the division.
int32_t ChooseDecimation(const DynamicFilterParams* pParams, uint32_t nSampleRate, int32_t nMaxDecimation)
{
    const float highest = static_cast<float>(nSampleRate) * 0.49f;
    int32_t nDecimation = std::max(nMaxDecimation, 1);
    while (nDecimation > 1 && highest / static_cast<float>(nDecimation) <= pParams->FrequencyClamped)
        nDecimation /= 2;
    return pParams->Type == TYPE_WITH_HALF_RATE_SIDE_CHAIN ? std::min(nDecimation, 2) : nDecimation;
}

AllpassPair DynamicFilter_DesignAllpassPair(double w, double q)
{
    const APF_ModelCoefs_t allpass = APF_DesignBilinear(w, q);
    return {allpass.c1, allpass.c2};
}

Allpasses DesignSingleSection(double w)
{
    // The first-order coefficient sits in c0 of the second pair, the place that ConvertAllpasses
    // leaves unhalved for this type. The third pair is unused and stays zero.
    return {{DynamicFilter_DesignAllpassPair(w, SINGLE_SECTION_Q), {APF_DesignFirstOrder(w), 0.0}, {0.0, 0.0}}};
}

/// Spreads three sections around the centre and answers the Q of the upper one.
double DynamicFilter_DesignSections(const DynamicFilterParams* pParams, double sampleRate, Allpasses* pSections)
{
    const double centre = pParams->FrequencyClamped;
    // The lower limit depends on the frequency, so Q is limited here and not when it is stored. A
    // centre of exactly 4000 Hz still takes the lower limit of 0.35.
    const double q = Limit(pParams->Q, centre > 4000.0 ? 0.55f : 0.35f, 60.0f);
    const double spread = std::pow(2.0, SEMITONES_APART_AT_UNIT_Q / (12.0 * q));

    // Kept apart from the limited frequency so that limiting one section does not move the next.
    // At 30 Hz and a Q of 0.35 the spread is about 2.10: the lowest section falls at 14.3 Hz and
    // is raised to 20, yet the middle one still lands on 30, where stepping from 20 would give 42.
    double unlimited = centre / spread;
    double sectionQ = q;
    for (AllpassPair& section : *pSections)
    {
        // Toward Nyquist the Q is raised, up to twofold.
        const double frequency = Limit(unlimited, LOWEST_FREQUENCY, HIGHEST_SECTION_FREQUENCY);
        // At a quarter of the sample rate the factor is 0.25 + 1 = 1.25. The last pass leaves the
        // value of the upper section, which the function returns.
        sectionQ = (Square(frequency / (sampleRate / 2.0)) + 1.0) * q;
        const APF_ModelCoefs_t allpass = APF_Design(frequency, sectionQ, sampleRate);
        section = {allpass.c1, allpass.c2};
        unlimited *= spread;
    }
    return sectionQ;
}

/// A bandpass whose edges lie half as far out again as those of a resonance of the given Q.
Allpasses DesignPeakSideChain(double centre, double q, double sampleRate)
{
    // For a Q of 1 this is 0.75 * (2.236 + 1) = 2.427, which is 1.5 times 1.618, the ratio from
    // the centre of such a resonance to its edge.
    const double edgeRatio = 0.75 * (std::sqrt(1.0 / Square(q) + 4.0) + 1.0 / q);
    const double wLow = DesignAngle(AtLeast(centre / edgeRatio, LOWEST_FREQUENCY), sampleRate);
    const double wHigh = DesignAngle(AtMost(edgeRatio * centre, 0.49 * sampleRate), sampleRate);
    const double low = APF_DesignFirstOrder(wLow);
    const double high = APF_DesignFirstOrder(wHigh);
    // Multiplying (1 + high z^-1) by (1 + low z^-1) gives these two coefficients, so both
    // first-order allpasses fit in one second-order pair.
    const AllpassPair bothFirstOrders = {high + low, high * low};
    return {bothFirstOrders, DynamicFilter_DesignAllpassPair(wLow, 1.0), DynamicFilter_DesignAllpassPair(wHigh, 1.0)};
}

double DynamicFilter_SectionMagnitude(std::complex<double> allpassResponse, double gain)
{
    // A gain of 1 cancels the allpass and gives exactly 1 at any frequency. Where the allpass
    // response is -1, at the centre of a section, the magnitude equals the gain; away from there
    // it lies closer to 1.
    return std::sqrt(std::norm(0.5 * ((1.0 + allpassResponse) + gain * (1.0 - allpassResponse))));
}

// The outer sections are off the peak's centre and contribute less than their full gain there, so
// the height is measured as a product and not taken as the cube of the gain. The cube would turn
// 10 dB into 30.
void MeasureHeights(double w, FilterModel* pModel)
{
    const std::complex<double> delay = std::polar(1.0, -w);
    const std::complex<double> delay2 = delay * delay;
    std::ranges::fill(pModel->heights, 1.0);
    for (const auto [c0, c1] : pModel->sections)
    {
        // The numerator holds the denominator's coefficients in reverse, which makes the magnitude
        // 1 and leaves only phase.
        const std::complex<double> response = (c1 + c0 * delay + delay2) / (1.0 + c0 * delay + c1 * delay2);
        for (int i = 0; i < DYNAMIC_FILTER_GRID_SIZE; ++i)
            pModel->heights[i] *= DynamicFilter_SectionMagnitude(response, GAIN_GRID[i]);
    }
}

FilterModel DynamicFilter_Design(const DynamicFilterParams* pParams, double sampleRate, int32_t nDecimation)
{
    // A frequency at the decimated rate is that many times the frequency at the full rate.
    const float sideChainCentre = static_cast<float>(nDecimation) * pParams->FrequencyClamped;
    const double w = DesignAngle(pParams->FrequencyClamped, sampleRate);

    FilterModel model{};
    // Truncation makes a type of 0.5 a peak as well; the fraction is looked at again further down.
    model.nType = Truncate(pParams->Type);
    if (model.nType != TYPE_PEAK)
    {
        model.sections = DesignSingleSection(w);
        model.sideChain = DesignSingleSection(DesignAngle(sideChainCentre, sampleRate));
        return model;
    }

    const double upperQ = DynamicFilter_DesignSections(pParams, sampleRate, &model.sections);
    model.sideChain = DesignPeakSideChain(sideChainCentre, upperQ, sampleRate);
    if (IsNonzero(pParams->Type)) // a fraction: a peak whose height is taken to be its gain
        std::ranges::copy(GAIN_GRID, model.heights);
    else
        MeasureHeights(w, &model);
    return model;
}

void DynamicFilter_ConvertPair(const AllpassPair& pair, double scale, Fractional* pWords)
{
    pWords[0] = FractionalFromDouble(scale * pair.c0);
    pWords[1] = FractionalFromDouble(scale * pair.c1);
}

void ConvertAllpasses(const Allpasses& allpasses, int32_t nType, Fractional (&words)[6])
{
    DynamicFilter_ConvertPair(allpasses[0], 0.5, &words[0]);
    // A stable second-order allpass can have a c0 close to 2 in size, so pairs are halved to fit a
    // fractional word. A first-order coefficient stays below 1 and needs no halving.
    DynamicFilter_ConvertPair(allpasses[1], nType == TYPE_PEAK ? 0.5 : 1.0, &words[2]);
    DynamicFilter_ConvertPair(allpasses[2], 0.5, &words[4]);
}

Fractional SlopeWord(uint32_t level, uint32_t nextLevel)
{
    // A level falls as the height grows, so the step up the grid is normally negative; the
    // unsigned difference wraps and the cast restores its sign. A fourfold height lowers the level
    // by 2 units of 2^26, a step of -1/16, and the slope becomes -16 / 32 = -0.5. A step near zero
    // gets slope 0, since its reciprocal would be huge.
    const double step = static_cast<int32_t>(nextLevel - level) * 0x1p-31;
    return std::abs(step) > 0.00001 ? FractionalFromDouble(1.0 / step / 32.0) : 0;
}

VALG_STATUS DynamicFilter_ConvertFixed_Filter(const FilterModel& model, DynamicFilter_FixedCoefs_t* pCoefs)
{
    pCoefs->nType = model.nType;
    ConvertAllpasses(model.sections, model.nType, pCoefs->Sections);
    ConvertAllpasses(model.sideChain, model.nType, pCoefs->SideChain);
    if (model.nType != TYPE_PEAK)
        return VALG_STATUS_OK;

    for (int i = 0; i < DYNAMIC_FILTER_GRID_SIZE; ++i)
    {
        // The grid reaches 3.16, beyond the range of a fractional word, so the gains are scaled
        // down by the headroom.
        pCoefs->Gains[i] = FractionalFromDouble(GAIN_GRID[i] / HEADROOM_FACTOR);
        pCoefs->Levels[i] = DynamicFilter_LevelWord(model.heights[i]);
    }
    // A second loop, because a slope needs the level after its own. The last entry has no
    // successor and gets 0.
    for (int i = 0; i < DYNAMIC_FILTER_GRID_SIZE; ++i)
        pCoefs->Slopes[i] = i + 1 < DYNAMIC_FILTER_GRID_SIZE ? SlopeWord(pCoefs->Levels[i], pCoefs->Levels[i + 1]) : 0;
    return VALG_STATUS_OK;
}
} // namespace

bool DynamicFilter_AccessParam_Frequency(ParamOp op, DynamicFilterParams* pParams, float* pValue)
{
    // The value as set and the limited one are stored side by side, and the design reads the
    // limited one. The answer tells the owner whether to mark an ID, as there is none here to
    // mark.
    return AccessLimitedParam(op, pParams->Frequency, pParams->FrequencyClamped, 30.0f, 21000.0f, pValue);
}

bool DynamicFilter_AccessParam_Type(ParamOp op, DynamicFilterParams* pParams, float* pValue)
{
    return AccessParam(op, pParams->Type, pValue);
}

bool DynamicFilter_AccessParam_ChannelMode(ParamOp op, DynamicFilterParams* pParams, float* pValue)
{
    return AccessParam(op, pParams->ChannelMode, pValue);
}

bool DynamicFilter_AccessParam_Q(ParamOp op, DynamicFilterParams* pParams, float* pValue)
{
    return AccessParam(op, pParams->Q, pValue);
}

bool DynamicFilter_AccessParam_CoefSmoothingTc(ParamOp op, DynamicFilterParams* pParams, float* pValue)
{
    return AccessParam(op, pParams->CoefSmoothingTc, pValue);
}

bool DynamicFilter_AccessParam_CoefSmoothingEnable(ParamOp op, DynamicFilterParams* pParams, float* pValue)
{
    return AccessParam(op, pParams->CoefSmoothingEnable, pValue);
}

void DynamicFilter_InitParams(DynamicFilterParams* pParams)
{
    *pParams = {};
}

float DynamicFilter_GetFrequency(const DynamicFilterParams* pParams)
{
    return pParams->FrequencyClamped;
}

VALG_STATUS DynamicFilter_UpdateFilter(const DynamicFilterParams* pParams, DynamicFilter_FixedCoefs_t* pCoefs,
                                       uint32_t nArithmetics, uint32_t nSampleRate, int32_t nMaxDecimation,
                                       int32_t* pnSCDecimation)
{
    *pnSCDecimation = ChooseDecimation(pParams, nSampleRate, nMaxDecimation);
    // The design needs the decimation just chosen, because the side chain is placed relative to
    // the decimated rate. The caller gets that decimation in any arithmetic, even when no words
    // are written.
    const FilterModel modelCoefs = DynamicFilter_Design(pParams, nSampleRate, *pnSCDecimation);
    return IsFixedPoint(nArithmetics) ? DynamicFilter_ConvertFixed_Filter(modelCoefs, pCoefs) : VALG_STATUS_OK;
}

VALG_STATUS DynamicFilter_UpdateCoefSmoothing(const DynamicFilterParams* pParams, DynamicFilter_FixedCoefs_t* pCoefs,
                                              uint32_t nArithmetics, uint32_t nSampleRate)
{
    if (IsFixedPoint(nArithmetics))
    {
        pCoefs->bSmoothing = IsNonzero(pParams->CoefSmoothingEnable);
        pCoefs->SmoothingCoef = SmoothingWord(pParams->CoefSmoothingTc, nSampleRate);
        pCoefs->SmoothingCoefSlow = OnePoleWord(60.0 * SmoothingTimeMs(pParams->CoefSmoothingTc), nSampleRate);
    }
    return VALG_STATUS_OK;
}

VALG_STATUS DynamicFilter_ControlFixed_BinaryImageFilter(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                         DynamicFilter_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    // The image order differs from the member order of the struct, with the side chain ahead of
    // the sections, so the struct cannot be copied as one block.
    return image.Move(pCoefs->nType, pCoefs->SideChain, pCoefs->Sections, pCoefs->Levels, pCoefs->Gains,
                      pCoefs->Slopes);
}

VALG_STATUS DynamicFilter_ControlFixed_BinaryImageSmoothing(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                            DynamicFilter_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    return image.Move(pCoefs->bSmoothing, pCoefs->SmoothingCoefSlow, pCoefs->SmoothingCoef);
}

VALG_STATUS DynamicFilter_ControlFixed_InitStates(const DynamicFilter_FixedCoefs_t* pCoefs,
                                                  DynamicFilter_States_t* pStates)
{
    // The type goes along with the sections because it decides how their words are scaled. The
    // filter must have been updated before this call.
    pStates->nType = pCoefs->nType;
    std::ranges::copy(pCoefs->Sections, pStates->Sections);
    return VALG_STATUS_OK;
}

uint32_t DynamicFilter_LevelWord(double height)
{
    // A height of 1 gives 5 * 2^26, since -log2(1/32) is 5. Three sections at 10 dB reach at most
    // 31.6, so dividing by 32 keeps the value below 1. The smallest positive word avoids a
    // logarithm of 0, and the final shift keeps the result, at most 31 * 2^26, within a signed
    // word, which SlopeWord relies on.
    return FractionalLog2U(std::max(FractionalFromDouble(height / 32.0), 1)) >> 1;
}
