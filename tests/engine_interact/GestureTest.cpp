// The finger's gesture sequence, through the real input path (SDL events into PointerInput).
#include "InteractTestSupport.h"

#include <SDL_events.h>
#include <SDL_touch.h>
#include <gtest/gtest.h>

using namespace engine;
using interact::ToScreen;
using interact::UiWorld;

namespace {

struct Recorder {
    struct Entry {
        GestureType type;
        Vec2 delta;
        std::string picked;
    };
    std::vector<Entry> entries;

    void Attach(GestureRecognizer& g) {
        for (GestureType t :
             {GestureType::TouchStart, GestureType::SwipeStart, GestureType::Swipe, GestureType::TouchUp}) {
            g.Subscribe(t, [this](const Gesture& e) {
                entries.push_back(
                    {e.type, e.deltaPosition, e.PickedUIElement() ? e.PickedUIElement()->Name() : ""});
            });
        }
    }
    std::vector<GestureType> Types() const {
        std::vector<GestureType> t;
        for (const auto& e : entries)
            t.push_back(e.type);
        return t;
    }
};

using G = GestureType;

} // namespace

TEST(Gestures, PressHoldReleaseGivesOnlyTouchStartAndTouchUp) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        UiWorld w;
        GameObject* canvas = UiWorld::Canvas("Canvas", 0);
        UiWorld::Image(canvas, "Card", {0, -900}, {200, 200});
        Recorder rec;
        rec.Attach(w.input.Gestures());

        w.Inject().UseTouch(touch);
        w.Inject().Press(ToScreen({0, -900}));
        w.Inject().Hold(60);
        w.Inject().MoveTo(ToScreen({2, -899})); // a tremble below the swipe threshold
        w.Inject().Hold(10);
        w.Inject().Release();
        w.Deliver();

        EXPECT_EQ(rec.Types(), (std::vector<G>{G::TouchStart, G::TouchUp}));
        ASSERT_EQ(rec.entries.size(), 2u);
        EXPECT_EQ(rec.entries[0].picked, "Card");
        EXPECT_EQ(rec.entries[1].picked, "Card"); // the first picked element stays with the touch
    }
}

TEST(Gestures, PressSwipeReleaseGivesDeltasWithYUp) {
    UiWorld w;
    Recorder rec;
    rec.Attach(w.input.Gestures());
    const float threshold = w.input.Gestures().SwipeThreshold();
    ASSERT_LT(threshold, 40.0f);

    // Screen y grows downwards: moving to a smaller y is an upward swipe.
    w.Inject().Press({500, 2000});
    w.Inject().MoveTo({503, 1960});
    w.Inject().MoveTo({513, 1900});
    w.Inject().Release();
    w.Deliver();

    ASSERT_EQ(rec.Types(), (std::vector<G>{G::TouchStart, G::SwipeStart, G::Swipe, G::Swipe, G::TouchUp}));
    EXPECT_EQ(rec.entries[1].delta, (Vec2{3, 40}));  // swipe start: the movement since the press
    EXPECT_EQ(rec.entries[2].delta, (Vec2{3, 40}));  // the same sample's swipe
    EXPECT_EQ(rec.entries[3].delta, (Vec2{10, 60})); // since the previous sample
    EXPECT_EQ(rec.entries[4].delta, (Vec2{0, 0}));
    EXPECT_EQ(rec.entries[0].picked, ""); // nothing under the finger
}

TEST(Gestures, FirstFingerIsTheFingerAndOthersAreIgnored) {
    UiWorld w;
    Recorder rec;
    rec.Attach(w.input.Gestures());
    // Two touch fingers from SDL directly: finger 7 goes down first.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    w.input.HandleEvent(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    w.input.HandleEvent(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    w.input.HandleEvent(finger(SDL_FINGERMOTION, 8, 0.1f, 0.3f));
    w.input.HandleEvent(finger(SDL_FINGERUP, 8, 0.1f, 0.3f));
    w.input.HandleEvent(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    // SDL's mouse copy of a touch must not count as a second pointer.
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(w.input.HandleEvent(synthetic));
    w.app.RunFrames(1);
    EXPECT_EQ(rec.Types(), (std::vector<G>{G::TouchStart, G::TouchUp}));
}

// Handlers may unsubscribe themselves or others, and subscribe new ones, while a gesture is delivered.
TEST(Gestures, SubscribeAndUnsubscribeDuringDeliveryAreSafe) {
    UiWorld w;
    GestureRecognizer& g = w.input.Gestures();
    std::vector<std::string> calls;
    ListenerId second = 0;
    ListenerId first = g.Subscribe(G::TouchStart, [&](const Gesture&) {
        calls.push_back("first");
        g.Unsubscribe(G::TouchStart, first);
        g.Unsubscribe(G::TouchStart, second);
        g.Subscribe(G::TouchStart, [&](const Gesture&) { calls.push_back("late"); });
    });
    second = g.Subscribe(G::TouchStart, [&](const Gesture&) { calls.push_back("second"); });

    w.Inject().Tap({100, 100});
    w.Inject().Tap({100, 100});
    w.Deliver();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

// A subscription owned by a component ends when the component is destroyed.
TEST(Gestures, OwnedSubscriptionEndsWithItsOwner) {
    UiWorld w;
    GameObject* owner = GameObject::Create("Controller");
    auto* log = owner->AddComponent<interact::EventLog>();
    int calls = 0;
    w.input.Gestures().Subscribe(
        G::TouchStart, [&](const Gesture&) { ++calls; }, Ref<Component>(log));
    w.Inject().Tap({10, 10});
    w.Deliver();
    DestroyImmediate(owner);
    w.Inject().Tap({10, 10});
    w.Deliver();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.input.Gestures().SubscriberCount(G::TouchStart), 0u);
}

// High-DPI: mouse positions in window units become output pixels; injected events survive the round trip.
TEST(Gestures, WindowScaleMapsMouseToPixels) {
    UiWorld w;
    w.input.SetScreen({1080, 2340}, {2, 2});
    Vec2 seen;
    w.input.Gestures().Subscribe(G::TouchStart, [&](const Gesture& g) { seen = g.position; });
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 300;
    w.input.HandleEvent(e);
    w.app.RunFrames(1);
    EXPECT_EQ(seen, (Vec2{200, 600}));
}
