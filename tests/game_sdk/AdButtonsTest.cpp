// The advert button's three looks, the buy button's affordability and the
// countdown to midnight.
#include "AdvertWorld.h"

#include "engine/platform/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/GameSupport.h"
#include "game/screens/ad/ADButton.h"
#include "game/screens/ad/BaseBuyButton.h"
#include "game/screens/ad/LockTimeUI.h"

namespace seatwise::testing {
namespace {

// Gives every child the RectTransform that a UI object needs to be laid out. The name matters as
// much as the parent, because the components under test expose these children as parts of their
// own.
engine::GameObject* UiChild(const char* name, engine::GameObject* parent) {
    engine::GameObject* child = engine::GameObject::Create(name, parent);
    child->AddComponent<engine::RectTransform>();
    return child;
}

// A button object with the three looks, as screens place it.
ADButton* MakeAdButton() {
    engine::GameObject* object = UiChild("ADButton", UIRoot::Inst()->RootTra());
    object->AddComponent<engine::Button>();
    for (const char* look : {"Active", "UnActive", "ADTicket"})
        UiChild(look, object);
    // ADButton goes on last, so the Button and the three look objects already exist when it first
    // runs.
    return object->AddComponent<ADButton>();
}

// The field order is the order of the brace lists in the tests below. All four are bool, so
// swapping two fields still compiles and quietly changes what each expected row means.
struct Looks {
    bool clickable, active, unActive, ticket;
    bool operator==(const Looks&) const = default;
};

Looks LooksOf(const ADButton& b) {
    return {b.Btn()->IsInteractable(), b.Active()->IsActiveSelf(), b.UnActive()->IsActiveSelf(),
            b.ADTicket()->IsActiveSelf()};
}

TEST(ADButtonLooks, FollowTicketsAndAdvertReadiness) {
    struct Case {
        const char* name;
        double fill;
        int tickets;
        Looks expected;
    };
    // A ticket alone is enough: with fill 0.0 and 2 tickets the button is clickable and shows the
    // ticket look. Without tickets the advert decides, so fill 1.0 gives the active look and fill
    // 0.0 the dead one.
    const Case cases[] = {
        {"tickets while no advert is loaded", 0.0, 2, {true, false, false, true}},
        {"an advert is ready", 1.0, 0, {true, true, false, false}},
        {"no advert, no ticket", 0.0, 0, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdvertWorld w(Instant(1.0, c.fill));
        // The tickets are in place before the button exists, so the row checks the look it takes
        // on by itself, with no state event raised by the test.
        w.World().SetCurrency(CurrencyType::ADTicket, c.tickets);
        ADButton* button = MakeAdButton();
        w.app.RunFrames(1);
        EXPECT_EQ(LooksOf(*button), c.expected);
    }
}

TEST(ADButtonLooks, SpendingTheLastTicketKeepsItsLookUntilTheNextCheck) {
    // With fill 0.0 no advert can load, which leaves the single ticket as the only thing that
    // makes the button clickable.
    AdvertWorld w(Instant(1.0, 0.0));
    w.World().SetCurrency(CurrencyType::ADTicket, 1);
    ADButton* button = MakeAdButton();
    w.app.RunFrames(1);
    Results r;

    button->ShowRewardAD("Prop_SeatTip", r.Callback());
    EXPECT_EQ(r.got, std::vector<bool>{true});
    EXPECT_EQ(LooksOf(*button), (Looks{false, false, false, true})) << "unclickable, ticket look kept";

    // No frame has run since the request, so the network's own retries cannot have raised this
    // event first. The look is compared straight after the trigger, so the button has to refresh
    // inside the event.
    EvtDispatcher::Trigger(Events::OnRewardADStateChange);
    EXPECT_EQ(LooksOf(*button), (Looks{false, false, true, false}));
}

TEST(ADButtonLooks, AskForTheAdvertInLowerCase) {
    AdvertWorld w(Instant(0.0));
    ADButton* button = MakeAdButton();
    w.app.RunFrames(1);
    Results r;
    button->ShowRewardAD("Prop_SeatTip", r.Callback());
    EXPECT_FALSE(button->Btn()->IsInteractable()) << "a second tap cannot ask twice";
    // A zero-length advert is rewarded at once, and the half second covers the short delay before
    // the result is passed on.
    w.app.RunSeconds(0.5);
    EXPECT_EQ(r.got, std::vector<bool>{true});
    ASSERT_FALSE(w.Analytics().empty());
    EXPECT_EQ(w.Analytics().front(), (AnalyticsLine{"adclick", {{"placement", "prop_seattip"}}}));
}

TEST(BaseBuyButton, ClickableOnlyWhileAffordableAndSpendsOnClick) {
    AdvertWorld w(Instant());
    // SetCurrency adds to the balance and does not replace it. If the world starts with 30
    // diamonds, this passes 69 and the player ends up with 99, one short of the price.
    w.World().SetCurrency(CurrencyType::Diamond,
                          99 - static_cast<int>(w.World().GetCurrency(CurrencyType::Diamond)));
    engine::GameObject* object = UiChild("Buy", UIRoot::Inst()->RootTra());
    auto* btn = object->AddComponent<engine::Button>();
    UiChild("Num", object)->AddComponent<engine::Text>();
    auto* buy = object->AddComponent<BaseBuyButton>();
    bool allowed = true;
    buy->SetConsoume(CurrencyType::Diamond, 100);
    EXPECT_EQ(buy->NumTmp()->GetText(), "100");
    EXPECT_FALSE(btn->IsInteractable());

    w.World().SetCurrency(CurrencyType::Coin, 1); // another currency: nothing to refresh
    EXPECT_FALSE(btn->IsInteractable());
    // 99 + 1 = 100, exactly the price, and an exact match counts as affordable. RefreshUI is not
    // called here: the currency change itself must refresh the button.
    w.World().SetCurrency(CurrencyType::Diamond, 1);
    EXPECT_TRUE(btn->IsInteractable());

    // The state is asked in addition to the price. The lambda reads the local by reference, but
    // changing a local raises no event, which is why RefreshUI is called after each change.
    buy->AddCustomState([&] { return allowed; });
    allowed = false;
    buy->RefreshUI();
    EXPECT_FALSE(btn->IsInteractable());
    allowed = true;
    buy->RefreshUI();
    ASSERT_TRUE(btn->IsInteractable());

    // The press takes 100 from 100. The balance of 0 no longer covers the price, so the button
    // must switch itself off.
    btn->Press();
    EXPECT_EQ(w.World().GetCurrency(CurrencyType::Diamond), 0);
    EXPECT_FALSE(btn->IsInteractable());
}

TEST(LockTimeUI, CountsDownToLocalMidnight) {
    struct Case {
        const char* at;
        double secondsLeft;
    };
    // Half a second past midnight already counts towards the next one: 86400 - 0.5 = 86399.5. Noon
    // leaves 12 * 3600 = 43200.
    for (const Case& c : {Case{"2026-03-01T23:59:30", 30.0}, Case{"2026-03-02T00:00:00.500000", 86399.5},
                          Case{"2026-03-01T12:00:00", 43200.0}}) {
        SCOPED_TRACE(c.at);
        engine::Clock clock;
        clock.Fix(*engine::LocalDateTime::Parse(c.at));
        DataContral::SetClock(&clock);
        EXPECT_DOUBLE_EQ(LockTimeUI::SecondsToMidnight(), c.secondsLeft);
        // The clock is a local of this loop pass, so it is taken out before it is destroyed. The
        // check above is an EXPECT, which lets a failing row still reach this line.
        DataContral::SetClock(nullptr);
    }
}

TEST(LockTimeUI, ShowsTheCountdownOnItsText) {
    AdvertWorld w(Instant());
    // From 23:58:55 there are 65 seconds to midnight, shown as 01:05. The clock is set before the
    // component is added because the first text is read without running a frame.
    w.app.GetFixedClock().Fix(*engine::LocalDateTime::Parse("2026-03-01T23:58:55"));
    engine::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
    engine::GameObject* object = UiChild("Lock", UIRoot::Inst()->RootTra());
    engine::Text* text = UiChild("TimeValue", object)->AddComponent<engine::Text>();
    object->AddComponent<LockTimeUI>();
    EXPECT_EQ(text->GetText(), "01:05");
    // Running the app moves the fixed clock along: one second later 64 seconds remain.
    w.app.RunSeconds(1.0);
    EXPECT_EQ(text->GetText(), "01:04");
}

} // namespace
} // namespace seatwise::testing
