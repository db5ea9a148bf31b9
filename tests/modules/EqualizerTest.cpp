#include "FilterResponse.h"
#include "Modules.h"
#include "TestSystem.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace
{
/// Sets all five fields of a band, in the order of VexoEQBandField.
void SetBand(auto& module, auto accessor, uint32_t nBand, std::array<float, 5> fields, auto... channel)
{
    for (uint32_t nField = 0; nField < fields.size(); ++nField)
        module.Access(accessor, fields[nField], nBand, nField, channel...);
}

std::complex<double> XEQResponse(VexoXEQBand band, double frequency,
                                 BQ_FixedCoefs_t (*lane)(const BQ2_FixedCoefs_t&) = LaneA)
{
    Module xeq(XEQ);
    xeq.params.Bands[1] = band;
    VexoXEQ_UpdateAllCoefs(&xeq.params, &xeq.coefs);
    const VexoXEQ_FixedCoefs_t::Band& words = xeq.coefs.Bands[1];
    return Response(DecodeRequested(lane(words.Stage1)), frequency) *
           Response(DecodeRequested(lane(words.Stage2)), frequency);
}

double Db(std::complex<double> response)
{
    return 20 * std::log10(std::abs(response));
}
} // namespace

TEST(EqualizerBands, InterleaveTheirParameterIDs)
{
    uint32_t nBand = 0, nField = 0;
    EXPECT_TRUE(VexoEQBand_DecodeParamID(134, 40, 10, &nBand, &nField));
    EXPECT_THAT(std::pair(nBand, nField), FieldsAre(9, 4));
    for (const uint32_t id : {30u, 39u, 45u, 139u, 140u, 0x80000028u})
        EXPECT_FALSE(VexoEQBand_DecodeParamID(id, 40, 10, nullptr, nullptr)) << id;

    LogCapture log;
    EXPECT_THAT(Module(TEQ).Access(VexoTEQ_AccessBandParam, 1, 0u, 5u), ElementsAre());
    EXPECT_THAT(log.Take(), HasSubstr("Unrecognized band parameter"));
}

TEST(PEQ, ServesTheSecondChannelOnlyInDiscreteMode)
{
    Module peq(PEQ);
    const BQ2_FixedCoefs_t& band = peq.coefs.Bands[3];
    SetBand(peq, VexoPEQ_AccessBandParam, 3, {VEXO_EQ_PEAK, 1000, 6, 2, 1}, 0u);
    SetBand(peq, VexoPEQ_AccessBandParam, 3, {VEXO_EQ_HIGH_SHELF, 100, 18, 1, 1}, 1u);
    EXPECT_NEAR(GainDb(DecodeRequested(LaneA(band)), 1000), 6, 1e-3);
    EXPECT_NEAR(GainDb(DecodeRequested(LaneB(band)), 1000), 6, 1e-3);
    EXPECT_NEAR(GainDb(DecodeRequested(LaneA(peq.coefs.Bands[4])), 500), 0, 1e-4);

    peq.Access(VexoPEQ_AccessParam_DiscreteMode, 1);
    EXPECT_NEAR(GainDb(DecodeRequested(LaneB(band)), 24000), 18, 1e-3);
    EXPECT_THAT(peq.coefs.TotalShifts, FieldsAre(40, 40));

    peq.Access(VexoPEQ_AccessParam_SmoothingEnable, 0.5f); // not exactly 1
    EXPECT_NEAR(GainDb(DecodeAutomatic(LaneB(band)), 24000), 18, 1e-3);
    EXPECT_THAT(peq.coefs.TotalShifts, FieldsAre(0, 3));
}

TEST(PEQ, KeepsThePoolsTailAndSilencesAnUnknownType)
{
    Module peq(PEQ);
    for (const uint32_t nBand : {2u, 5u, 7u})
        peq.Access(VexoPEQ_AccessBandParam, 1, nBand, uint32_t{EQ_BAND_ACTIVE}, 1u);
    peq.Access(VexoPEQ_AccessBandParam, 0, 2u, uint32_t{EQ_BAND_ACTIVE}, 1u);
    EXPECT_THAT(peq.Image(13), ElementsAre(2, 5, 7, 7, 0, 0, 0, 0, 0, 0, 0));

    SetBand(peq, VexoPEQ_AccessBandParam, 0, {7, 1000, 6, 2, 1}, 0u);
    EXPECT_THAT(LaneA(peq.coefs.Bands[0]), FieldsAre(0, 0, 0, 0, 0, 4));
}

TEST(TEQ, SumsShiftsBySetAndStepsAcrossTheTransitionTime)
{
    Module teq(TEQ);
    SetBand(teq, VexoTEQ_AccessBandParam, 7, {VEXO_EQ_HIGH_SHELF, 100, 18, 1, 1});
    EXPECT_THAT(teq.coefs.ShiftsA, FieldsAre(0, 0));
    EXPECT_THAT(teq.coefs.ShiftsB, FieldsAre(3, 3));

    for (const auto& [seconds, step] :
         {std::pair(5.0f, 8948), {20.0f, 4474}, {0.001f, 44739239}, {0.0005f, FRACTIONAL_MAX}, {NAN, FRACTIONAL_MAX}})
    {
        teq.Access(VexoTEQ_AccessParam_TransitionTime, seconds);
        EXPECT_EQ(teq.coefs.TransitionStep, step) << seconds;
    }
}

TEST(XEQ, CrossoversMeetAtTheirCorner)
{
    for (const float slope : {0.0f, 1.0f, 2.0f, 7.0f})
    {
        SCOPED_TRACE(slope);
        const auto at = [slope](VexoXEQBandType type, double frequency) {
            return XEQResponse({1, 500, float(type), slope}, frequency);
        };
        EXPECT_NEAR(Db(at(VEXO_XEQ_BUTTERWORTH_LOWPASS, 500)), -3.01, 0.02);
        EXPECT_NEAR(Db(at(VEXO_XEQ_BUTTERWORTH_HIGHPASS, 500)), -3.01, 0.02);
        const bool bEvenOrder = slope == 1 || slope == 7;
        EXPECT_NEAR(Db(at(VEXO_XEQ_LINKWITZ_RILEY_LOWPASS, 500)), bEvenOrder ? -6.02 : -3.01, 0.02);
        for (const double frequency : {100, 500, 3000})
            EXPECT_NEAR(
                Db(at(VEXO_XEQ_LINKWITZ_RILEY_LOWPASS, frequency) + at(VEXO_XEQ_LINKWITZ_RILEY_HIGHPASS, frequency)), 0,
                0.01);
    }
}

TEST(XEQ, TiltsAroundItsPivotOnTheChosenChannel)
{
    VexoXEQBand tilt = {.BandActive = 1, .BandType = 9, .TiltBandGain = 6, .BandChannelMode = CHANNEL_MODE_LEFT};
    EXPECT_NEAR(Db(XEQResponse(tilt, 0)), -6, 1e-3);
    EXPECT_NEAR(Db(XEQResponse(tilt, 1000)), 0, 0.02);
    EXPECT_NEAR(Db(XEQResponse(tilt, 24000)), 6, 1e-3);
    EXPECT_NEAR(Db(XEQResponse(tilt, 24000, LaneB)), 0, 1e-4);
    tilt.BandActive = 0;
    EXPECT_NEAR(Db(XEQResponse(tilt, 24000)), 0, 1e-4);

    Module xeq(XEQ);
    float value = 2;
    VexoXEQ_AccessParam_TiltBandGain(SET_PARAM, &xeq.params, 0, &value, &xeq.set);
    VexoXEQ_AccessParam_BandSlope(SET_PARAM, &xeq.params, 3, &value, &xeq.set);
    EXPECT_THAT(xeq.Update(), ElementsAre(5)); // a crossover band has no use for a tilt gain
}

TEST(FEQ, TonePeakHasItsGainEverywhereInItsRange)
{
    Module feq(FEQ);
    for (const float frequency : {100.0f, 1500.0f, 9000.0f, 20000.0f, 23520.0f})
        for (const float gainDb : {-18.0f, -6.0f, 0.1f, 6.0f, 18.0f})
        {
            SetBand(feq, VexoFEQ_AccessBandParam, 1, {VEXO_EQ_PEAK, frequency, gainDb, 5, 1});
            const BQ_ModelCoefs_t peak = DecodeAutomatic(LaneB(feq.coefs.Bands[1]));
            EXPECT_NEAR(GainDb(peak, frequency), gainDb, 1e-3) << frequency;
            EXPECT_NEAR(GainDb(peak, 0), 0, 1e-3) << frequency;
            EXPECT_TRUE(IsStable(peak)) << frequency << " " << gainDb;
        }
}

TEST(FEQ, PoolsOnlyTheBandsOfActiveGroups)
{
    Module feq(FEQ);
    SetBand(feq, VexoFEQ_AccessBandParam, 0, {VEXO_EQ_LOW_SHELF, 456, 3, 1, 1});
    SetBand(feq, VexoFEQ_AccessBandParam, 4, {VEXO_EQ_HIGH_SHELF, 100, 18, 1, 1});
    feq.Access(VexoFEQ_AccessParam_BandChannelMode, 2.7f, 4u);
    EXPECT_THAT(feq.coefs.TotalShifts, FieldsAre(0, 0));

    feq.Access(VexoFEQ_AccessParam_GroupActive, 1, 5); // limited to group 1
    EXPECT_THAT(feq.Image(11), ElementsAre(1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(feq.coefs.TotalShifts, FieldsAre(0, 3));
}
