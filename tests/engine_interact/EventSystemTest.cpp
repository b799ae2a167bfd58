// The top-graphic pick, bubbling, click versus drag, enter/exit, and the full
// raycast that the tutorial's pass-through uses.
#include "InteractTestSupport.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <gtest/gtest.h>

using namespace engine;
using interact::ToScreen;
using interact::UiWorld;

namespace {

struct ClickCounter {
    int clicks = 0;
    void Attach(Button& b) {
        b.OnClick().AddListener([this] { ++clicks; });
    }
};

} // namespace

// An image above a button takes the click when it is a raycast target, and lets it through when not.
TEST(EventPick, ImageAboveButtonBlocksOnlyAsRaycastTarget) {
    for (bool overlayIsTarget : {true, false}) {
        SCOPED_TRACE(overlayIsTarget ? "overlay is a raycast target" : "overlay is not a raycast target");
        UiWorld w;
        GameObject* canvas = UiWorld::Canvas("Canvas", 0);
        Image* buttonImage = UiWorld::Image(canvas, "Button", {0, 0}, {200, 100});
        auto* button = buttonImage->GetGameObject()->AddComponent<Button>();
        ClickCounter counter;
        counter.Attach(*button);
        UiWorld::Image(canvas, "Overlay", {50, 0}, {300, 300}, overlayIsTarget);

        w.Inject().Tap(ToScreen({10, 10}));
        w.Deliver();
        EXPECT_EQ(counter.clicks, overlayIsTarget ? 0 : 1);
        EXPECT_EQ(w.events.PickTop(ToScreen({10, 10}))->Name(), overlayIsTarget ? "Overlay" : "Button");
    }
}

// Canvas sort order decides before hierarchy order; a canvas without any raycaster takes no events.
TEST(EventPick, CanvasOrderThenHierarchyAndRaycasterNeeded) {
    UiWorld w;
    GameObject* high = UiWorld::Canvas("High", 10);
    GameObject* low = UiWorld::Canvas("Low", 5); // created later, drawn earlier
    UiWorld::Image(high, "OnHigh", {0, 0}, {100, 100});
    UiWorld::Image(low, "OnLow", {0, 0}, {100, 100});
    UiWorld::Image(low, "OnLowLater", {0, 0}, {100, 100});
    GameObject* silent = UiWorld::Canvas("NoRaycaster", 20, false);
    UiWorld::Image(silent, "Unpickable", {0, 0}, {100, 100});

    std::vector<std::string> names;
    for (const RaycastResult& r : w.events.RaycastAll(ToScreen({0, 0})))
        names.push_back(r.gameObject->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"OnHigh", "OnLowLater", "OnLow"}));

    high->GetComponent<Canvas>()->SetSortingOrder(0);
    EXPECT_EQ(w.events.PickTop(ToScreen({0, 0}))->Name(), "OnLowLater");
    EXPECT_EQ(w.events.PickTop(ToScreen({300, 300})), nullptr);
}

// Events bubble to the nearest handler up the tree; a press outside the object then released on it is no
// click.
TEST(EventPick, EventsBubbleAndClickNeedsPressAndReleaseOnSameHandler) {
    UiWorld w;
    std::vector<std::string> log;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    Image* card = UiWorld::Image(canvas, "Card", {0, 0}, {200, 200});
    card->GetGameObject()->AddComponent<interact::EventLog>(&log);
    UiWorld::Image(card->GetGameObject(), "Icon", {0, 0}, {50, 50}); // no handler of its own
    UiWorld::Image(canvas, "Other", {0, 400}, {100, 100});

    w.Inject().Tap(ToScreen({5, 5})); // on the icon: bubbles to the card
    w.Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:click"}));

    log.clear();
    w.Inject().Press(ToScreen({0, 400}));
    w.Inject().MoveTo(ToScreen({0, 0}));
    w.Inject().Release();
    w.Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"Card:exit", "Card:enter"})); // no down on the card, so no click
}

// Touch pointers leave everything on release; the mouse keeps hovering.
TEST(EventPick, TouchExitsOnReleaseMouseKeepsHover) {
    UiWorld w;
    std::vector<std::string> log;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    UiWorld::Image(canvas, "A", {0, 0}, {200, 200})->GetGameObject()->AddComponent<interact::EventLog>(&log);

    w.Inject().UseTouch(true);
    w.Inject().Tap(ToScreen({0, 0}));
    w.Deliver();
    EXPECT_EQ(log.back(), "A:exit");
    EXPECT_FALSE(w.events.IsPointerOverGameObject(0));

    log.clear();
    w.Inject().UseTouch(false);
    w.Inject().Tap(ToScreen({0, 0}));
    w.Deliver();
    EXPECT_EQ(log.back(), "A:click");
    EXPECT_TRUE(w.events.IsPointerOverGameObject(PointerAction::kMousePointerId));
}

// A drag that starts on a button inside a scroll view scrolls it; the button is released without a click.
TEST(EventPick, DragOnButtonInScrollViewScrollsAndCancelsClick) {
    UiWorld w;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    GameObject* view = UiWorld::Rect(canvas, "Scroll View", {0, 0}, {400, 200});
    GameObject* content = UiWorld::Rect(view, "Content", {0, 0}, {1200, 200});
    Image* cardImage = UiWorld::Image(content, "Card", {0, 0}, {100, 100});
    auto* button = cardImage->GetGameObject()->AddComponent<Button>();
    ClickCounter counter;
    counter.Attach(*button);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content->GetComponent<RectTransform>());
    scroll->SetVertical(false);
    scroll->SetInertia(false);

    w.Inject().Press(ToScreen({0, 0}));
    w.Inject().DragTo(ToScreen({-100, 0}), 5);
    w.Inject().Release();
    w.Deliver();
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_NEAR(content->GetComponent<RectTransform>()->AnchoredPosition().x, -100, 0.5);
    EXPECT_FALSE(button->IsPressed());

    w.Inject().Tap(ToScreen({-100, 0})); // the card moved with the content
    w.Deliver();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(w.events.CurrentSelectedGameObject(), cardImage->GetGameObject());
}

// "Everything under this pointer": all hits, top first, without graphics clipped away by a mask.
TEST(EventPick, RaycastAllListsEveryHitAndHonoursMasks) {
    UiWorld w;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    GameObject* viewport = UiWorld::Image(canvas, "Viewport", {0, 0}, {200, 200})->GetGameObject();
    viewport->AddComponent<RectMask>();
    UiWorld::Image(viewport, "Inside", {0, 0}, {100, 100});
    UiWorld::Image(viewport, "Sticking Out", {100, 0}, {200, 100});
    UiWorld::Image(canvas, "Tutorial Catcher", {0, 0}, {1080, 2340});

    auto names = [&](Vec2 p) {
        std::vector<std::string> n;
        for (const RaycastResult& r : w.events.RaycastAll(ToScreen(p)))
            n.push_back(r.gameObject->Name());
        return n;
    };
    EXPECT_EQ(names({40, 0}),
              (std::vector<std::string>{"Tutorial Catcher", "Sticking Out", "Inside", "Viewport"}));
    // Outside the viewport the part of the image that sticks out is clipped, so it cannot be hit there.
    EXPECT_EQ(names({150, 0}), (std::vector<std::string>{"Tutorial Catcher"}));
}

// A handler that destroys its own object during the click does not crash the rest of the release.
TEST(EventPick, HandlerDestroyingItsObjectIsSafe) {
    UiWorld w;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    Image* image = UiWorld::Image(canvas, "Close", {0, 0}, {100, 100});
    auto* button = image->GetGameObject()->AddComponent<Button>();
    GameObject* object = image->GetGameObject();
    button->OnClick().AddListener([object] { DestroyImmediate(object); });
    w.Inject().Tap(ToScreen({0, 0}));
    w.Deliver();
    EXPECT_EQ(canvas->ChildCount(), 0u);
    w.Inject().Tap(ToScreen({0, 0}));
    w.Deliver();
    EXPECT_EQ(w.events.PickTop(ToScreen({0, 0})), nullptr);
}
