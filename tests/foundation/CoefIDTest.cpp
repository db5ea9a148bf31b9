/*
 * Checks how coefficient IDs are packed from bit fields, collected in a set and merged into a
 * pending list that is then walked. Local IDs go into the set between start and end marks, and
 * each end mark qualifies the IDs of its level with the submodule's prefix. Only a set whose marks
 * are all closed can be filled into an array or appended to the list. The fixture gives every test
 * an empty set, an empty list and a log capture.
 */
#include "ModuleContract.h"
#include "TestSystem.h"

#include <gmock/gmock.h>
#include <numeric>
#include <span>

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace
{
// The last three numbers are the bit widths of submod_id, submod_idx and internal_id. A level's
// internal bits must hold the whole ID of the level nested in it: BANDS uses 1 + 4 + 3 = 8 bits,
// which fit into the 9 of CHAIN.
constexpr ModuleDescriptor CHAIN = {"Chain", 13, 7, 0, 9};
constexpr ModuleDescriptor BANDS = {"Bands", 2, 1, 4, 3};
constexpr ModuleDescriptor BAND = {"Band", 8, 0, 0, 3};

struct CoefIDs : testing::Test
{
    // ASSERT_EQ returns from this function only, so a failure skips the remaining IDs but not the
    // rest of the calling test.
    void Add(std::initializer_list<CoefID> ids)
    {
        for (const CoefID id : ids)
            ASSERT_EQ(CoefIDSet_AddLocalCoefID(&CHAIN, &set, id), VALG_STATUS_OK);
    }
    std::vector<CoefID> InSet() const { return {set.ids, set.ids + set.count}; }
    std::vector<CoefID> Pending() const { return {list.ids, list.ids + list.count}; }

    CoefIDSet set{};
    CoefIDList list{};
    LogCapture log;
};
} // namespace

TEST_F(CoefIDs, NestedMarksQualifyLocalIDs)
{
    Add({4});
    CoefIDSet_MarkSubmoduleStart(&CHAIN, &set, 15, 0);
    CoefIDSet_MarkSubmoduleStart(&BANDS, &set, 1, 3);
    // The inner end mark makes this 1 << 7 | 3 << 3 | 2 = 0x9A, and the outer one adds 15 << 9 =
    // 0x1E00.
    CoefIDSet_AddLocalCoefID(&BAND, &set, 2);
    CoefIDSet_MarkSubmoduleEnd(&BANDS, &set);
    CoefIDSet_MarkSubmoduleEnd(&CHAIN, &set);
    EXPECT_THAT(InSet(), ElementsAre(4, 0x1E9A));
    EXPECT_THAT(CoefID_Split(&BANDS, 0x1E9A), FieldsAre(1, 3, 2));
    EXPECT_EQ(CoefIDSet_MarkSubmoduleEnd(&CHAIN, &set), VALG_STATUS_ERROR);
    EXPECT_EQ(log.Take(), "");
}

TEST_F(CoefIDs, FieldsThatDoNotFitAreReported)
{
    EXPECT_EQ(CoefIDSet_AddLocalCoefID(&BAND, &set, 8), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(),
                AllOf(HasSubstr("00000000:00000000:00000008 - internal_id doesn't fit into 3 bits"),
                      HasSubstr("expression 'CoefID_Make(alg->coef_id_submod_id_width, alg->coef_id_submod_idx_width, "
                                "alg->coef_id_internal_id_width, 0, 0, coefID, &id)'")));
    EXPECT_EQ(CoefIDSet_MarkSubmoduleStart(&CHAIN, &set, 128, 0), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("submod_id doesn't fit into 7 bits"));
    EXPECT_EQ(CoefIDSet_MarkSubmoduleStart(&CHAIN, &set, 0, 1), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("submod_idx doesn't fit into 0 bits"));
    EXPECT_EQ(set.count + set.depth, 0);

    CoefID id = 0;
    // Each value fits its own field, so the error comes from the limit on the whole ID: above two
    // 8 bit fields, 0x80 would land on bit 23.
    EXPECT_EQ(CoefID_Make(8, 8, 8, 0x80, 0, 0, &id), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("doesn't fit into max bits"));
}

TEST_F(CoefIDs, AnIDTooWideForItsLevelLeavesTheSetUnfinished)
{
    CoefIDSet_MarkSubmoduleStart(&BANDS, &set, 1, 0);
    // CHAIN accepts 8 because it has 9 internal bits. The end mark of BANDS finds the fault, as 8
    // needs a fourth bit and BANDS has three. The level then stays open, which makes the later
    // calls fail.
    Add({8});
    EXPECT_EQ(CoefIDSet_MarkSubmoduleEnd(&BANDS, &set), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("00000080 | 00000008 - doesn't fit"));

    uint32_t nCount = 0;
    EXPECT_EQ(CoefIDSet_FillCoefIDArray(&CHAIN, &set, nullptr, nullptr), VALG_STATUS_OK);
    EXPECT_EQ(CoefIDSet_FillCoefIDArray(&CHAIN, &set, nullptr, &nCount), VALG_STATUS_ERROR);
    EXPECT_EQ(CoefIDSet_AppendCoefIDList(&CHAIN, &set, &list), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("unfinished module detected"));
}

TEST_F(CoefIDs, SetAndListRefuseToOverflow)
{
    EXPECT_EQ(AddCoefIDRun(&CHAIN, &set, 0, 511), VALG_STATUS_OK);
    EXPECT_EQ(CoefIDSet_AddLocalCoefID(&CHAIN, &set, 0), VALG_STATUS_ERROR);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(CoefIDSet_MarkSubmoduleStart(&CHAIN, &set, 1, 0), VALG_STATUS_OK);
    EXPECT_EQ(CoefIDSet_MarkSubmoduleStart(&CHAIN, &set, 1, 0), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("set overflow"));

    CoefIDSet_Reset(&CHAIN, &set);
    Add({1, 2});
    list.count = 999;
    // The list holds 2 to 1000, so only 1 would be new. The append is refused all the same, and
    // the count stays as it was.
    std::iota(list.ids, list.ids + list.count, 2);
    EXPECT_EQ(CoefIDSet_AppendCoefIDList(&CHAIN, &set, &list), VALG_STATUS_ERROR);
    EXPECT_THAT(log.Take(), HasSubstr("not enough memory"));
    EXPECT_EQ(list.count, 999u);
}

TEST_F(CoefIDs, FillingRemovesDuplicatesAndNeedsACount)
{
    Add({5, 5, 3, 9, 5});
    CoefID ids[4] = {};
    EXPECT_EQ(CoefIDSet_FillCoefIDArray(&CHAIN, &set, ids, nullptr), VALG_STATUS_ERROR);
    EXPECT_THAT(ids, ElementsAre(0, 0, 0, 0));

    uint32_t nCount = 0;
    EXPECT_EQ(CoefIDSet_FillCoefIDArray(&CHAIN, &set, ids, &nCount), VALG_STATUS_OK);
    EXPECT_EQ(nCount, 3u);
    // The order is neither sorted nor that of adding. It is what results when a duplicate's place
    // is taken by the last ID: 5 5 3 9 5 becomes 5 5 3 9, then 5 9 3.
    EXPECT_THAT(ids, ElementsAre(5, 9, 3, 0));
}

TEST_F(CoefIDs, AppendingMergesInOrder)
{
    list = {3, 0, {1, 3, 7}};
    Add({9, 5, 3, 5, 0});
    EXPECT_EQ(CoefIDSet_AppendCoefIDList(&CHAIN, &set, &list), VALG_STATUS_OK);
    EXPECT_THAT(Pending(), ElementsAre(0, 1, 3, 5, 7, 9));
}

TEST_F(CoefIDs, AWalkEndsAtAForeignIDOrAtAFailure)
{
    // UpdateOneID is a plain function type, so the lambda cannot capture and gets its state
    // through the two pointers.
    UpdateOneID<CoefID, std::vector<CoefID>>* update = [](const CoefID* pFailing, std::vector<CoefID>* pUpdated,
                                                          CoefID id) {
        pUpdated->push_back(id);
        return id == *pFailing ? VALG_STATUS_ERROR : VALG_STATUS_OK;
    };
    const struct
    {
        CoefID failing;
        OnFailure onFailure;
        size_t nUpdates;
        CoefID next;
        uint32_t nLeft;
    } cases[] = {{7, OnFailure::StayAtID, 3, 0x18, 4},
                 {2, OnFailure::StayAtID, 2, 0x12, 4},
                 {2, OnFailure::PassID, 2, 0x15, 4},
                 {2, OnFailure::RemoveID, 2, 0x15, 3}};
    for (const auto& c : cases)
    {
        // The mask ~7u with prefix 0x10 covers 0x10 to 0x17, so 0x18 is foreign and ends the walk.
        // The callback sees only the low bits, which is why failing ID 2 means 0x12. The value 7
        // never occurs and stands for a walk without failure.
        list = {4, 0, {0x10, 0x12, 0x15, 0x18}};
        std::vector<CoefID> updated;
        EXPECT_EQ(UpdatePendingRun(update, &c.failing, &updated, ~7u, 0x10, &list, c.onFailure),
                  c.failing == 2 ? VALG_STATUS_ERROR : VALG_STATUS_OK);
        EXPECT_EQ(updated.size(), c.nUpdates);
        EXPECT_EQ(list.ids[list.index], c.next);
        EXPECT_EQ(list.count, c.nLeft);
    }
}
