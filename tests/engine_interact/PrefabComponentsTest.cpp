// The interaction components described in prefabs: fields read once, links resolved per copy.
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/TestApp.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/WidgetComponents.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The registry, resource root and prefab cache are reached through static calls and outlive a
// single test, so each test sets them up again.
class PrefabComponents : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrLevel(LogLevel::Error);
        // These run before every test and are not undone in TearDown, so registering the same
        // components again has to be harmless.
        RegisterWidgetComponents();
        RegisterPhysicsComponents();
        RegisterAudioComponents();
        // TestRect has no fields: the first function reads nothing and returns an empty value, the
        // second receives that value and adds a RectTransform to the object being built.
        struct None {};
        ComponentRegistry::Register<None>(
            "TestRect", [](FieldReader&) { return None{}; },
            [](GameObject& o, const None&) { o.AddComponent<RectTransform>(); });
        Resources::SetRoot(SEATWISE_TEST_DATA);
        // A prefab cached earlier could come from another root or another set of registered
        // components.
        Prefabs::ClearCache();
    }
    void TearDown() override {
        // The cache goes first, so no cached prefab is left referring to TestRect once it is
        // unregistered.
        Prefabs::ClearCache();
        ComponentRegistry::Unregister("TestRect");
        Log::SetStderrLevel(LogLevel::Debug);
    }
};

} // namespace

TEST_F(PrefabComponents, FieldsAreReadAndLinksResolvePerCopy) {
    TestApp app;
    AudioSystem audio(app, {.silent = true});
    GameObject* a = Prefabs::Instantiate("UI/Widgets");
    GameObject* b = Prefabs::Instantiate("UI/Widgets");
    ASSERT_TRUE(a && b);

    // Each copy is compared with its own children. A link resolved only once, to the first copy,
    // would pass for a and fail for b.
    for (GameObject* copy : {a, b}) {
        auto* scroll = copy->Find("Scroll View")->GetComponent<ScrollRect>();
        ASSERT_TRUE(scroll);
        EXPECT_EQ(scroll->Content(),
                  copy->Find("Scroll View/Viewport/Content")->GetComponent<RectTransform>());
        EXPECT_EQ(scroll->Viewport(), copy->Find("Scroll View/Viewport")->GetComponent<RectTransform>());
        EXPECT_FALSE(scroll->Vertical());
        EXPECT_EQ(scroll->Movement(), MovementType::Clamped);
        EXPECT_FLOAT_EQ(scroll->DecelerationRate(), 0.2f);

        auto* slider = copy->Find("Volume")->GetComponent<Slider>();
        EXPECT_EQ(slider->FillRect(), copy->Find("Volume/Fill")->GetComponent<RectTransform>());
        EXPECT_FLOAT_EQ(slider->Value(), 0.5f);

        auto* group = copy->Find("Scroll View/Viewport/Content")->GetComponent<HorizontalLayoutGroup>();
        EXPECT_EQ(group->ChildAlignment(), TextAnchor::MiddleCenter);
        EXPECT_FLOAT_EQ(group->GetPadding().left, 4);
        EXPECT_FALSE(group->ChildControlWidth());

        auto* collider = copy->Find("Seat")->GetComponent<BoxCollider2D>();
        EXPECT_EQ(collider->Size(), (Vec2{0.9f, 0.9f}));
        // Layer() is an index while BlockingMask() below is a bit mask: 6 is Layers::kSeat, and 32
        // is 1 << 5, the UI layer alone.
        EXPECT_EQ(collider->Layer(), 6);
        EXPECT_EQ(copy->GetComponent<GraphicRaycaster>()->BlockingMask(), 32);

        auto* speaker = copy->Find("Speaker")->GetComponent<AudioSource>();
        EXPECT_TRUE(speaker->Loop());
        EXPECT_EQ(speaker->OutputGroup(), "SFX");
        EXPECT_EQ(speaker->Clip(), nullptr); // the clip does not exist: no sound, no failure
    }
}

TEST_F(PrefabComponents, BadFieldIsReportedWithItsPointer) {
    TestApp app;
    std::vector<std::string> lines;
    // The observer gets a view, so each line is copied into a string. It captures the local vector
    // by reference and must be removed before the test returns.
    Log::SetObserver([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // One field out of range rejects the whole prefab; no partly built object comes back.
    EXPECT_EQ(Prefabs::Instantiate("UI/BadScroll"), nullptr);
    Log::SetObserver(nullptr);
    bool named = false;
    // Field name and allowed range must appear in the same line; one such line among the collected
    // ones is enough.
    for (const auto& l : lines)
        named |= l.find("decelerationRate") != std::string::npos && l.find("0..1") != std::string::npos;
    EXPECT_TRUE(named);
}
