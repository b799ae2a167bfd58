// Overlap and ray queries over 2D box colliders on layer masks.
#include "engine/core/TestApp.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

BoxCollider2D* Box(const std::string& name, Vec2 position, Vec2 size, int layer = Layers::kSeat) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().SetLocalPosition(Vec3(position));
    o->SetLayer(layer);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    return c;
}

std::string NameOf(const BoxCollider2D* c) {
    return c ? c->GetGameObject()->Name() : "none";
}

} // namespace

TEST(Layers, NamesAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::MaskOf(Layers::kSeat), 64);
    EXPECT_EQ(Layers::GetMask({"UI", "Show"}), (1 << 5) | (1 << Layers::kShow));
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::MaskOf(32), 0);
    EXPECT_FALSE(Layers::SetLayerName(40, "Far"));
    EXPECT_TRUE(Layers::SetLayerName(9, "Props"));
    EXPECT_EQ(Layers::GetMask({"Props"}), 1 << 9);
    Layers::ResetNames();
    EXPECT_EQ(Layers::NameToLayer("Props"), -1);
}

// The seat query: a 0.5 x 0.5 box three units above the finger on the seat mask.
TEST(Physics2D, OverlapBoxFindsTheRightSeat) {
    TestApp app;
    Box("Seat1", {0, 3}, {1, 1});
    Box("Seat2", {2, 3}, {1, 1});
    Box("Table", {0, 3}, {4, 4}, Layers::kDefault); // another layer under the same point
    BoxCollider2D* taken = Box("Taken", {4, 3}, {1, 1});
    taken->SetEnabled(false); // an occupied seat
    Box("Hidden", {6, 3}, {1, 1})->GetGameObject()->SetActive(false);

    const int seats = Layers::MaskOf(Layers::kSeat);
    struct Case {
        Vec2 finger;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{{0, 0}, "Seat1"},
                                           {{2.2f, 0.1f}, "Seat2"},
                                           {{1, 0}, "none"},     // between the seats
                                           {{4, 0}, "none"},     // disabled collider
                                           {{6, 0}, "none"},     // inactive object
                                           {{0.7f, 0}, "Seat1"}, // edges touching count
                                           {{0, -3}, "none"}}) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(NameOf(Physics2D::OverlapBox(c.finger + Vec2{0, 3}, {0.5f, 0.5f}, 0, seats)), c.expected);
    }
    EXPECT_EQ(NameOf(Physics2D::OverlapBox({1, 3}, {0.5f, 0.5f}, 0, Layers::kEverything)), "Table");
    EXPECT_EQ(Physics2D::OverlapBoxAll({1, 3}, {2.5f, 0.5f}, 0, seats).size(), 2u);

    taken->SetEnabled(true);
    EXPECT_EQ(NameOf(Physics2D::OverlapBox({4, 3}, {0.5f, 0.5f}, 0, seats)), "Taken");
    EXPECT_EQ(Physics2D::OverlapBox({0, 3}, {-1, 1}, 0, seats), nullptr); // a negative size finds nothing
}

// Rotation and scale of the collider's object and of the query box count.
TEST(Physics2D, RotatedAndScaledBoxes) {
    TestApp app;
    BoxCollider2D* diamond = Box("Diamond", {0, 0}, {2, 2});
    diamond->GetTransform()->SetLocalRotation(45);
    // The corner of the unrotated square (0.95, 0.95) is outside the diamond (half-diagonal 1.41 along x
    // only).
    EXPECT_EQ(Physics2D::OverlapPoint({0.95f, 0.95f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.3f, 0}), diamond);

    BoxCollider2D* wide = Box("Wide", {10, 0}, {1, 1});
    wide->GetTransform()->SetLocalScale({4, 1, 1});
    wide->SetOffset({0.5f, 0}); // local offset is scaled too: centre at x = 12
    EXPECT_EQ(Physics2D::OverlapPoint({13.9f, 0}), wide);
    EXPECT_EQ(Physics2D::OverlapPoint({9.9f, 0}), nullptr);
    // A thin query box turned by 90 degrees reaches up, not sideways.
    EXPECT_EQ(Physics2D::OverlapBox({12, 1.5f}, {2.2f, 0.1f}, 90), wide);
    EXPECT_EQ(Physics2D::OverlapBox({12, 1.5f}, {2.2f, 0.1f}, 0), nullptr);
}

TEST(Physics2D, RayHitsNearestOnMask) {
    TestApp app;
    Box("Near", {5, 0}, {2, 2});
    Box("Far", {10, 0}, {2, 2});
    Box("Other", {2, 0}, {1, 1}, Layers::kUI);
    const int seats = Layers::MaskOf(Layers::kSeat);

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, seats);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "Near");
    EXPECT_NEAR(hit.distance, 4, 1e-4);
    EXPECT_NEAR(hit.point.x, 4, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);

    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}).collider), "Other");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.5f, seats)); // too short
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 100, seats)); // the other way
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 100, seats));  // no direction
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {2, 0}, 100, seats).size(), 2u);

    RaycastHit2D inside = Physics2D::Raycast({5, 0}, {0, 1}, 10, seats); // starts inside
    EXPECT_EQ(NameOf(inside.collider), "Near");
    EXPECT_EQ(inside.distance, 0);
}

TEST(Physics2D, DestroyedCollidersLeaveTheQueries) {
    TestApp app;
    BoxCollider2D* c = Box("Seat", {0, 0}, {1, 1});
    GameObject* o = c->GetGameObject();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), c);
    Destroy(o);
    app.RunFrames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(Physics2D::Colliders().empty());
}
