/*
 * Checks the tree of badge counts: a count set on a leaf name adds up on the nodes along its path,
 * callbacks hear of changes at their own node, and deleting a name leaves alone what other names
 * still use. The tests share no state, as the tree belongs to the fixture's hub and is built again
 * for each of them.
 */
#include "game/ui/RedPointTree.h"
#include "game/model/DataHub.h"
#include "game/ui/RedPointNames.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

namespace seatwise {
namespace {

class RedPointTreeTest : public ::testing::Test {
protected:
    DataHub run; // holds the tree; a fresh one per test
    // Declared after run because members are built in this order, and the hub that holds the tree
    // has to exist first.
    RedPointTree& tree = RedPointTree::Inst();
};

TEST_F(RedPointTreeTest, LeavesAddUpAlongTheirPath) {
    tree.SetRedPointCnt("Root|WeekTask|0", true);
    tree.SetRedPointCnt("Root|WeekTask|3", true);
    EXPECT_EQ(tree.GetRedPointCnt(RedPointNames::WeekTask), 2);
    EXPECT_EQ(tree.GetRedPointCnt(RedPointNames::Root), 2);
    tree.SetRedPointCnt("Root|WeekTask|0", false);
    EXPECT_EQ(tree.GetRedPointCnt(RedPointNames::WeekTask), 1);
    EXPECT_EQ(tree.GetRedPointCnt(RedPointNames::Root), 1);

    // Lowering below 0 is clamped at the target and the same delta goes up the path.
    tree.SetRedPointCnt("Root|Skin|a", 2);
    // The target can only fall from 2 to 0, so -2 and not -5 goes up the path, and Root drops from
    // 3 to the 1 that WeekTask still gives.
    tree.ChangeRedPointCnt("Root|Skin|a", -5);
    EXPECT_EQ(tree.GetRedPointCnt("Root|Skin|a"), 0);
    EXPECT_EQ(tree.GetRedPointCnt(RedPointNames::Skin), 0);
    EXPECT_EQ(tree.GetRedPointCnt(RedPointNames::Root), 1);
}

TEST_F(RedPointTreeTest, NewNamesAndInnerNodes) {
    tree.SetRedPointCnt("Root|Shop|Gift|1", 3); // never inserted: created with its inner nodes
    EXPECT_EQ(tree.GetRedPointCnt("Root|Shop|Gift|1"), 3);
    EXPECT_EQ(tree.GetRedPointCnt("Root|Shop"), 0); // an inner node is not a name
    EXPECT_EQ(tree.GetRedPointCnt(RedPointNames::Root), 3);

    // Zeroed so that the count below holds only the line logged by the refused duplicate.
    engine::Log::ResetCounts();
    EXPECT_EQ(tree.InsterNode(RedPointNames::Skin), nullptr); // already there
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info), 1u);
    EXPECT_EQ(tree.InsterNode(""), nullptr);
    EXPECT_EQ(tree.SearchNode("", true), nullptr);
}

TEST_F(RedPointTreeTest, CallbacksFollowTheirNode) {
    std::vector<std::pair<std::string, int>> seen;
    int owner = 0;
    tree.AddCallBack(RedPointNames::Root, &owner, [&](int n) { seen.emplace_back("root", n); });
    tree.AddCallBack("Root|WeekTask|2", &owner, [&](int n) { seen.emplace_back("leaf", n); });
    tree.SetRedPointCnt("Root|WeekTask|2", 1);
    // The order matters here: the walk calls back from the root down to the leaf.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"root", 1}, {"leaf", 1}}));

    seen.clear();
    // Removal goes by node and owner together, so the same owner's callback on the leaf stays.
    tree.RemoveCallBack(RedPointNames::Root, &owner);
    tree.SetRedPointCnt("Root|WeekTask|2", 0);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"leaf", 0}}));
}

TEST_F(RedPointTreeTest, DeleteNodePrunesOnlyWhatNoOtherNamePasses) {
    tree.InsterNode("Root|DayTask|1");
    tree.InsterNode("Root|DayTask|2");
    tree.DeleteNode("Root|DayTask|1");
    EXPECT_EQ(tree.SearchNode("Root|DayTask|1", false), nullptr);
    EXPECT_NE(tree.SearchNode("Root|DayTask|2", false), nullptr);
    EXPECT_NE(tree.SearchNode(RedPointNames::DayTask, false), nullptr);
    tree.DeleteNode("Root|Nothing");

    // A callback that deletes the node being walked does not break the walk.
    int owner = 0;
    // The walk reaches DayTask before leaf 2, so the leaf is gone by the time its turn comes.
    tree.AddCallBack("Root|DayTask", &owner, [&](int) { tree.DeleteNode("Root|DayTask|2"); });
    tree.SetRedPointCnt("Root|DayTask|2", 1);
    EXPECT_EQ(tree.SearchNode("Root|DayTask|2", false), nullptr);
}

} // namespace
} // namespace seatwise
