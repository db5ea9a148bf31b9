// What every module owes the chain.
#include "Modules.h"
#include "TestSystem.h"

#include <functional>
#include <map>

using testing::Each;

namespace
{
struct Expectation
{
    size_t nListed;
    size_t nListedWords;
    std::map<CoefID, size_t> unlistedWords;
    CoefID unknownID;
    VALG_STATUS unknownImageStatus;
    uint32_t nIndexAfterUnknownID; ///< where the walk over the pending list ends
};

template <class Params, class Coefs>
Words AllIDs(const Module<Params, Coefs>& module, const Expectation& expected)
{
    CoefIDSet set{};
    if (module.ops.list)
    {
        EXPECT_EQ(module.ops.list(&set), VALG_STATUS_OK);
    }
    Words ids(set.ids, set.ids + set.count);
    EXPECT_EQ(ids.size(), expected.nListed);
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal()), ids.end());
    for (const auto& [id, nWords] : expected.unlistedWords)
        ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
    return ids;
}

template <class Params, class Coefs>
void CheckImages(const Operations<Params, Coefs>& ops, const Expectation& expected)
{
    Module module(ops);
    size_t nListedWords = 0;
    for (const CoefID id : AllIDs(module, expected))
    {
        SCOPED_TRACE(id);
        const Words written = module.Image(id);
        int32_t nCounted = 0;
        ops.image(nullptr, &nCounted, IMAGE_WRITE, id, &module.coefs);
        EXPECT_EQ(size_t(nCounted), written.size());
        if (expected.unlistedWords.contains(id))
            EXPECT_EQ(written.size(), expected.unlistedWords.at(id));
        else
            nListedWords += written.size();

        Module reader(ops);
        ClearRecord(&reader.coefs);
        Words image = written;
        int32_t nIndex = 0;
        ops.image(image.data(), &nIndex, IMAGE_READ, id, &reader.coefs);
        EXPECT_EQ(reader.Image(id), written);
    }
    EXPECT_EQ(nListedWords, expected.nListedWords);

    const LogCapture reports;
    uint32_t untouched = 7;
    int32_t nIndex = 0;
    EXPECT_EQ(ops.image(&untouched, &nIndex, IMAGE_WRITE, expected.unknownID, &module.coefs),
              expected.unknownImageStatus);
    EXPECT_EQ(nIndex, 0);
    EXPECT_EQ(untouched, 7u);
}

template <class Params, class Coefs>
void CheckUpdates(const Operations<Params, Coefs>& ops, const Expectation& expected)
{
    // The walk rebuilds every image from nothing, and stops at another module's ID.
    constexpr CoefID PREFIX = 0x600;
    Module reference(ops);
    Module module(ops);
    const Words ids = AllIDs(module, expected);
    CoefIDList list{};
    for (const CoefID id : ids)
        list.ids[list.count++] = PREFIX + id;
    list.ids[list.count++] = PREFIX + 0x200;
    ClearRecord(&module.coefs);
    EXPECT_EQ(ops.update(&module.params, &module.coefs, ~0x1FFu, PREFIX, &list), VALG_STATUS_OK);
    EXPECT_EQ(list.index, ids.size());
    for (const CoefID id : ids)
        EXPECT_EQ(module.Image(id), reference.Image(id)) << id;

    const LogCapture reports;
    for (const uint32_t nArithmetics : {0u, 1u})
    {
        Module other(ops, 48000, nArithmetics);
        list = {1, 0, {PREFIX + expected.unknownID}};
        EXPECT_EQ(ops.update(&other.params, &other.coefs, ~0x1FFu, PREFIX, &list), VALG_STATUS_ERROR);
        EXPECT_EQ(list.index, expected.nIndexAfterUnknownID);
    }
}

template <class Params, class Coefs>
void CheckOtherArithmetics(const Operations<Params, Coefs>& ops)
{
    const Module module(ops, 48000, 1);
    EXPECT_THAT((std::bit_cast<std::array<uint32_t, WORD_COUNT<Coefs>>>(module.coefs)), Each(0u));
}

template <class Params, class Coefs>
void CheckUnknownParameter(const Operations<Params, Coefs>& ops)
{
    Module module(ops);
    const Module before = module;
    const ParamValue unknown = {2865, 1.0f};
    EXPECT_EQ(ops.dispatch(&module.params, &module.set, &unknown), VALG_STATUS_NOT_HANDLED);
    EXPECT_EQ(module.set.count + module.set.depth, 0);
    EXPECT_EQ(std::memcmp(&module.params, &before.params, sizeof(Params)), 0);
}

struct Row
{
    template <class Params, class Coefs>
    Row(const char* szModule, const Operations<Params, Coefs>& ops, const Expectation& expected)
        : szName(szModule), check([=] {
              CheckImages(ops, expected);
              if (ops.update)
                  CheckUpdates(ops, expected);
              if (ops.dispatch)
                  CheckUnknownParameter(ops);
              if (!std::is_same_v<Params, VVSurroundParams>) // it is always in fixed point
                  CheckOtherArithmetics(ops);
          })
    {
    }

    friend void PrintTo(const Row& row, std::ostream* pOut) { *pOut << row.szName; }

    const char* szName;
    std::function<void()> check;
};

constexpr VALG_STATUS FAILS = VALG_STATUS_ERROR;
constexpr VALG_STATUS BAD_ID = VALG_STATUS_BAD_COEF_ID;

const Row MODULES[] = {
    {"Dialog", DIALOG, {6, 9, {}, 6, FAILS, 0}},
    {"CenterDetector", CENTER_DETECTOR, {0, 0, {{0, 7}}, 1, FAILS, 1}},
    {"Crossover", CROSSOVER, {2, 15, {}, 2, FAILS, 1}},
    {"Widener", WIDENER, {3, 28, {{0, 3}}, 4, FAILS, 1}},
    {"Bass", BASS, {7, 57, {{0, 2}}, 8, FAILS, 0}},
    {"Treble", TREBLE, {5, 11, {{0, 6}}, 6, FAILS, 1}},
    {"PEQ", PEQ, {16, 145, {}, 16, FAILS, 1}},
    {"TEQ", TEQ, {16, 129, {}, 16, FAILS, 1}},
    {"XEQ", XEQ, {7, 119, {}, 7, FAILS, 0}},
    {"FEQ", FEQ, {14, 136, {}, 14, FAILS, 1}},
    {"Exciter", EXCITER, {6, 183, {}, 6, FAILS, 0}},
    {"NoiseGate", NOISE_GATE, {3, 5, {}, 3, BAD_ID, 1}},
    {"Volume", VOLUME, {12, 65, {{0, 10}, {16, 1}}, 22, BAD_ID, 0}},
    {"Surround", SURROUND, {16, 83, {{64, 10}, {80, 1}}, 128, FAILS, 0}},
    {"MultiBand", MULTIBAND, {67, 37 + 8 * 94, {{0, 2}}, 128 + 8 * 10, FAILS, 0}}, // an eleventh band
    {"Shaper", SHAPER, {19, 171, {{128, 2}}, 192, FAILS, 0}},
};

class ModuleContract : public testing::TestWithParam<Row>
{
};
} // namespace

TEST_P(ModuleContract, Holds)
{
    GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(All, ModuleContract, testing::ValuesIn(MODULES), testing::PrintToStringParamName());

TEST(ModuleAccessors, ReadBackTheRawValueAndReportAFullSetUnderTheirOwnName)
{
    Module gate(NOISE_GATE);
    gate.Access(NoiseGate_AccessParam_Threshold, 10.0f);
    EXPECT_EQ(ReadParam(NoiseGate_AccessParam_Threshold, &gate.params), 10.0f);
    EXPECT_EQ(gate.coefs.Threshold, FRACTIONAL_MAX);

    LogCapture log;
    Module bands(MULTIBAND);
    bands.set.count = COEF_ID_SET_CAPACITY;
    const ParamValue makeup = {PARAM_MULTIBAND_BAND(2, MULTIBAND_MAKEUP), 3.0f};
    EXPECT_EQ(MultiBand_SetParameter(&bands.params, &bands.set, &makeup), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(),
                testing::AllOf(
                    testing::HasSubstr("Error in MultiBand_AccessParam_BandMakeup (MultiBandControl.cpp:"),
                    testing::HasSubstr(
                        "'DynamicBand_AccessParam_Makeup(op, &params->DynamicBandsParams[band], value, coefIDSet)'")));
}
