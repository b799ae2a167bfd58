// The badge component on the red-point tree, and the fade and activation
// helpers the screens use on whole subtrees.
#include "game/model/DataHub.h"
#include "game/ui/RedPoint.h"
#include "game/ui/RedPointTree.h"
#include "game/util/EngineExtension.h"
#include "game/util/ToolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace seatwise {
namespace {

// Runs a real RedPoint on the red-point tree inside a small app with 0.1 s steps. The app is built
// first and destroyed last, so the hub lives entirely within it. `tree` is a reference to what
// RedPointTree::Inst() returns, not a tree owned by the fixture.
class BadgeTest : public ::testing::Test {
protected:
    // A badge as a prefab makes it: "Badge" (RedPoint) > "Icon" (the dot) > "Num" (text).
    RedPoint* MakeBadge(const std::string& node, bool showNum, bool alwaysShow = false) {
        // The node name and both flags are set on the template before it is instantiated, so the
        // copy already has them when it is made. Tests get the copy's component, not the
        // template's.
        auto badge = engine::GameObject::CreateTemplate("Badge");
        auto* point = badge->AddComponent<RedPoint>();
        point->InputNodeName = node;
        point->ShowNum = showNum;
        point->IsAlwaysShow = alwaysShow;
        engine::GameObject* icon = engine::GameObject::Create("Icon", badge.get());
        engine::GameObject::Create("Num", icon)->AddComponent<engine::Text>();
        return engine::Instantiate(*badge)->GetComponent<RedPoint>();
    }
    // Looks at the dot's own active flag, not at its parents. A badge that hides its whole object
    // has to be checked on that object instead.
    static bool DotShown(RedPoint* badge) { return badge->Icon() && badge->Icon()->IsActiveSelf(); }
    // A badge without a text gives "-", which can't be mistaken for a count such as "0".
    static std::string Num(RedPoint* badge) { return badge->Value() ? badge->Value()->GetText() : "-"; }

    engine::TestApp app{0.1};
    DataHub run;
    RedPointTree& tree = RedPointTree::Inst();
};

TEST_F(BadgeTest, ShowsTheCountOfItsNode) {
    // The count is set on a child node while the badge follows the parent, so the "1" below also
    // proves that counts travel up the path. `true` counts as 1.
    tree.SetRedPointCnt("Root|WeekTask|1", true);
    RedPoint* badge = MakeBadge("Root|WeekTask", true);
    EXPECT_TRUE(badge->State()) << "the count at creation shows at once";
    EXPECT_TRUE(DotShown(badge));
    EXPECT_EQ(Num(badge), "1");

    // The number is capped above 99: 99 prints as it is, 100 and 150 both print "99+". Setting a
    // count replaces the old one, since 99 after 150 and 100 still reads "99". At zero the dot
    // hides, but its text is still updated to "0".
    struct Case {
        int count;
        bool dot;
        const char* num;
    } cases[] = {{150, true, "99+"}, {100, true, "99+"}, {99, true, "99"}, {0, false, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        tree.SetRedPointCnt("Root|WeekTask|1", c.count);
        EXPECT_EQ(DotShown(badge), c.dot);
        EXPECT_EQ(Num(badge), c.num);
    }
}

TEST_F(BadgeTest, WithoutNumberOrNodeOrWhenStatic) {
    tree.SetRedPointCnt("Root|Skin|2", 3);
    RedPoint* dotOnly = MakeBadge("Root|Skin", false);
    EXPECT_TRUE(DotShown(dotOnly));
    EXPECT_FALSE(dotOnly->Value()->GetGameObject()->IsActiveSelf()) << "the number is hidden";

    RedPoint* unnamed = MakeBadge("", true);
    EXPECT_FALSE(unnamed->GetGameObject()->IsActiveSelf()) << "a badge following nothing hides";

    RedPoint* fixed = MakeBadge("Root|Skin", true, true);
    // Zero hides the dot of an ordinary badge, so the dot staying active here comes from
    // IsAlwaysShow.
    tree.SetRedPointCnt("Root|Skin|2", 0);
    EXPECT_TRUE(fixed->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(fixed->GetGameObject()->GetChild(0)->IsActiveSelf()) << "static art is left alone";
}

TEST_F(BadgeTest, SwitchingNodesListenersAndDestruction) {
    RedPoint* badge = MakeBadge("Root|WeekTask|0", false);
    std::vector<bool> heard;
    badge->AddStateChangeEvt([&](bool on) { heard.push_back(on); });
    EXPECT_EQ(heard, std::vector<bool>{false}) << "a listener hears the state at once";

    tree.SetRedPointCnt("Root|WeekTask|0", true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // Node 4 has no count yet, so moving the badge there must turn its state off although the old
    // node still holds 1.
    badge->RefreshRedPoint("Root|WeekTask|4");
    EXPECT_FALSE(badge->State());
    // The old node goes off and on again so that it really changes. A subscription left behind
    // would switch the badge back on.
    tree.SetRedPointCnt("Root|WeekTask|0", false);
    tree.SetRedPointCnt("Root|WeekTask|0", true);
    EXPECT_FALSE(badge->State()) << "the old node no longer reaches the badge";
    tree.SetRedPointCnt("Root|WeekTask|4", true);
    EXPECT_TRUE(badge->State());

    // Switching nodes also reaches the listener, so the calls so far are taken as a base and just
    // those after the destruction are compared.
    const std::size_t before = heard.size();
    engine::DestroyImmediate(badge->GetGameObject());
    tree.SetRedPointCnt("Root|WeekTask|4", false); // no call into the destroyed badge
    EXPECT_EQ(heard.size(), before);
    // The node outlives the badge. Its empty callback list proves that destruction unsubscribed
    // the badge, not merely that nothing was heard.
    EXPECT_TRUE(tree.SearchNode("Root|WeekTask|4", false)->updateCb.empty());
}

TEST(ToolManagerFadeTest, FadesEveryGraphicAndSpriteBelowTheRoot) {
    engine::TestApp app(0.1);
    engine::TweenSystem tweens{app};
    engine::GameObject* row = engine::GameObject::Create("Row");
    auto* image = row->AddComponent<engine::Image>();
    image->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", row);
    auto* text = hidden->AddComponent<engine::Text>();
    hidden->SetActive(false);
    auto* sprite = engine::GameObject::Create("Sprite", row)->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* outside = engine::GameObject::Create("Outside");
    auto* other = outside->AddComponent<engine::Image>();

    // A duration of 0 needs no app step: the alphas are checked before a frame has run.
    ToolManager::SetColorFade(row, 0.5f, 0);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f) << "at once";
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f) << "colour kept";
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.5f) << "hidden children too";
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(other->GetColor().a, 1.0f);

    ToolManager::SetColorFade(row, 0.0f, 1.0f);
    // The fade runs from 0.5 to 0, so about halfway the alpha is near 0.25 if it falls evenly. The
    // wide bounds allow for the late start.
    app.RunFrames(6); // about half of the second (the tween starts on the next update)
    EXPECT_GT(image->GetColor().a, 0.1f);
    EXPECT_LT(image->GetColor().a, 0.4f);
    // Fourteen steps of 0.1 s make 1.4 s, past the end of the one-second fade even with its late
    // start.
    app.RunFrames(8);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);

    ToolManager::SetColorFade(nullptr, 1.0f, 0); // nothing to fade, no crash
}

TEST(EngineExtensionTest, SetActiveBetterSetsOnlyWhatDiffers) {
    engine::TestApp app(0.1);
    engine::GameObject* object = engine::GameObject::Create("Object");
    EngineExtension::SetActiveBetter(object, false);
    EXPECT_FALSE(object->IsActiveSelf());
    EngineExtension::SetActiveBetter(object, true);
    EXPECT_TRUE(object->IsActiveSelf());
    EngineExtension::SetActiveBetter(nullptr, true);
}

} // namespace
} // namespace seatwise
