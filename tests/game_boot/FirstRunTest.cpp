// A new player's first launches, played through the real game as a new
// player plays them: the save starts from the player record's defaults, so
// every first-time tutorial is still to come. The hand of level 1, the seat
// prop of level 2, the clue prop of level 3, the lives message after the first
// wrong drop, a level left while its tutorial plays, and what home and the
// analytics do afterwards.
#include "BootHarness.h"
#include "GameConfigurations.pb.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/PlayerInfo.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/ConditionItem.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/puzzle/panel/PropOverlays.h"
#include "game/tutorial/ClickTutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/tutorial/WaitTutorial.h"

#include <algorithm>

namespace seatwise::boot {
namespace {

TutorialPanel* Tutorial() {
    return UIRoot::Inst() ? UIRoot::Inst()->Get<TutorialPanel>() : nullptr;
}
GamePanel* Level() {
    return UIRoot::Inst() ? UIRoot::Inst()->Get<GamePanel>() : nullptr;
}
MainGameControl* Control() {
    return MainGameControl::Inst();
}
bool Shown(const engine::GameObject* object) {
    return object && object->IsActiveInHierarchy();
}
bool InLevel(Harness& h) {
    return h.App().Scenes().ActiveScene().Name() == "MainScene" && Control() && Level();
}
float Props(CurrencyType type) {
    return DataContral::CurrentWorld()->GetCurrency(type);
}
// The spotlight radius of a tap step.
int Spotlight() {
    TutorialPanel* t = Tutorial();
    engine::Material* m = t ? t->FocusMat() : nullptr;
    return m ? m->GetInt("_Silder") : -1;
}

// The player record as the save holds it now (what the next launch reads).
nlohmann::json SavedPlayer() {
    engine::SaveStore* store = DataContral::Store();
    std::optional<std::string> text = store ? store->Load("PlayerInfo") : std::nullopt;
    EXPECT_TRUE(text) << "no saved player record";
    return text ? nlohmann::json::parse(*text) : nlohmann::json::object();
}

// A finger presses the person's card, swipes up to lift the icon, drags it over the seat and lets go.
void Drag(Harness& h, const BasePerson& person, const GameSeat& seat) {
    engine::InputInjector& inject = h.GetGame().Input().Injector();
    const engine::Vec2 card = PuzzleSpace::ScreenOfPanelObject(*person.UIItem()->GetGameObject());
    const float lift = std::max(60 * UIRoot::Inst()->RootCanvas()->ScaleFactor(),
                                2 * h.GetGame().Input().Gestures().SwipeThreshold());
    inject.Press(card);
    inject.MoveTo({card.x, card.y - lift});
    inject.DragTo(PuzzleSpace::FingerFor(seat.Pos()), 6);
    inject.Release();
    h.Run(inject.FramesQueued() + 1);
}
void DragToOwnSeat(Harness& h, int id) {
    auto person = Control()->GetPerson(id);
    ASSERT_TRUE(person) << "person " << id;
    Drag(h, *person, *Control()->GetSeat(person->SeatID()));
    h.RunSeconds(1.2); // seated (or back home after a wrong seat)
}
// A free seat that is not the person's own.
GameSeat* WrongSeat(const BasePerson& person) {
    for (const auto& ref : Control()->AllSeatList())
        if (GameSeat* seat = ref.Get(); seat && !seat->Person() && seat->ID != person.SeatID()) return seat;
    return nullptr;
}
void SeatEveryone(Harness& h) {
    for (const auto& person : std::vector(Control()->AllPerson()))
        if (!person->IsComplete()) DragToOwnSeat(h, person->ID());
}

// Boots a new player and agrees to the privacy terms; the first level then starts by itself.
void AgreeAsNewPlayer(Harness& h) {
    h.Start();
    ASSERT_TRUE(h.RunUntil([] { return Harness::IsOpen("PrivacyPanel"); }, 30));
    h.Tap(*Harness::PanelChild("PrivacyPanel", "Root/Yes"));
    ASSERT_TRUE(h.RunUntil([&] { return InLevel(h) && !Harness::IsOpen("LoadPanel"); }, 400))
        << ::testing::PrintToString(Harness::Panels());
}

// Level 1 as the hand shows it: 7 to 7, then 8 to 8.
void PlayFirstLevelAsShown(Harness& h) {
    ASSERT_TRUE(h.RunUntil([] { return Tutorial() && Tutorial()->CurrentRequest().to; }, 120));
    DragToOwnSeat(h, 7);
    DragToOwnSeat(h, 8);
}

// Home after a level: the first visit once the tutorial is done is greeted by the day's sign-in, which
// the player takes; later visits that day are not.
void TakeTheDaysSignIn(Harness& h) {
    ASSERT_TRUE(h.RunUntil(
        [] {
            return Harness::IsOpen("MainPanel") && !Harness::IsOpen("GamePanel") &&
                   !Harness::IsOpen("LoadPanel");
        },
        400))
        << ::testing::PrintToString(Harness::Panels());
    h.Run(2);
    if (Harness::IsOpen("SignPanel")) {
        h.RunSeconds(0.7);
        h.Tap(*Harness::PanelChild("SignPanel", "Root/Get"));
    }
    ASSERT_TRUE(h.RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 60))
        << ::testing::PrintToString(Harness::Panels());
    EXPECT_TRUE(SignInModel::IsTakenToday());
}

// From the win panel: the plain reward, home, the day's sign-in, and a tap on start.
void TakeRewardAndStartNext(Harness& h) {
    ASSERT_TRUE(h.RunUntil([] { return Harness::IsOpen("FinishPanel"); }, 300));
    h.RunSeconds(1);
    if (engine::GameObject* toggle = Harness::PanelChild("FinishPanel", "Root/Double");
        Shown(toggle) && Shown(Harness::PanelChild("FinishPanel", "Root/ADButton")))
        h.Tap(*toggle);
    h.Tap(*Harness::PanelChild("FinishPanel", "Root/Get"));
    TakeTheDaysSignIn(h);
    h.Tap(*Harness::PanelChild("MainPanel", "Root/Middle/Start"));
    ASSERT_TRUE(h.RunUntil([&] { return InLevel(h) && Harness::IsOpen("GamePanel"); }, 200));
}

TEST(FirstRun, ANewPlayerIsShownTheFirstDropsAndHomeThenWaitsForStart) {
    TempDir dir;
    {
        Harness h(dir.Path());
        AgreeAsNewPlayer(h);
        EXPECT_EQ(DataContral::CurrentLevel(), 1);
        ASSERT_TRUE(Tutorial()) << ::testing::PrintToString(Harness::Panels());
        EXPECT_FALSE(DataContral::playerData()->ShowNewTutorial) << "cleared as it starts";
        EXPECT_FALSE(Shown(Level()->SeatBtn()));
        EXPECT_FALSE(Shown(Level()->ConditionBtn()));

        // The hand shows 7 to 7; person 8's card takes no touch and seat 8 cannot be hit.
        ASSERT_TRUE(h.RunUntil(
            [] { return Tutorial()->CurrentRequest().kind == TutorialPanel::Request::Kind::Drag; }, 60));
        auto seven = Control()->GetPerson(7);
        auto eight = Control()->GetPerson(8);
        ASSERT_TRUE(seven && eight);
        EXPECT_EQ(Tutorial()->CurrentRequest().from, seven->IconTra());
        EXPECT_EQ(Tutorial()->CurrentRequest().to, Control()->GetSeat(7)->GetGameObject());
        EXPECT_TRUE(Shown(Tutorial()->MoveRoot()) && Shown(Tutorial()->Mask()));
        EXPECT_FALSE(eight->UIItem()->Background()->RaycastTarget());
        EXPECT_FALSE(Control()->GetSeat(8)->Collider()->IsEnabled());
        Drag(h, *eight, *Control()->GetSeat(8));
        h.RunSeconds(1.2);
        EXPECT_FALSE(eight->IsComplete()) << "person 8 cannot be picked up yet";
        EXPECT_EQ(Level()->HPNum, 2);

        // The hand loops: it is back at the card 2.6 s after it set out.
        const engine::Vec3 setOut = Tutorial()->MoveHand()->GetTransform().Position();
        h.RunSeconds(2.6);
        EXPECT_NEAR(Tutorial()->MoveHand()->GetTransform().Position().x, setOut.x, 30.0f);

        DragToOwnSeat(h, 7);
        EXPECT_TRUE(seven->IsComplete());
        ASSERT_TRUE(Tutorial());
        EXPECT_EQ(Tutorial()->CurrentRequest().from, eight->IconTra()) << "now 8 to 8";
        EXPECT_TRUE(eight->UIItem()->Background()->RaycastTarget());
        EXPECT_TRUE(Control()->GetSeat(8)->Collider()->IsEnabled());
        DragToOwnSeat(h, 8);
        EXPECT_TRUE(eight->IsComplete());
        EXPECT_FALSE(Tutorial()) << "seating 8 ends the tutorial";
        EXPECT_FALSE(TutorialManager::IsShowTutorial());
        EXPECT_FALSE(SavedPlayer().value("ShowNewTutorial", true)) << "saved as it finished";

        SeatEveryone(h);
        ASSERT_TRUE(h.RunUntil([] { return Harness::IsOpen("FinishPanel"); }, 300));
        h.RunSeconds(1);
        h.Tap(*Harness::PanelChild("FinishPanel", "Root/Get"));
        ASSERT_TRUE(h.RunUntil(
            [] {
                return Harness::Panels() == Names{"MainPanel", "SignPanel"};
            },
            400))
            << "the first home visit after the tutorial is greeted by the day's sign-in; open: "
            << ::testing::PrintToString(Harness::Panels());
        TakeTheDaysSignIn(h);
        const std::size_t loads = h.loads.size();
        h.RunSeconds(5);
        EXPECT_EQ(Harness::Panels(), Names{"MainPanel"}) << "home stays until start is tapped";
        EXPECT_EQ(h.loads.size(), loads) << "no level starts by itself";

        std::vector<std::string> events;
        for (const auto& e : h.Analytics())
            events.push_back(e.value("event", "") + " " + e["parameters"].dump());
        EXPECT_EQ(events, (std::vector<std::string>{"load {}", R"(levelstart {"number":"1"})",
                                                    R"(levelend {"number":"1","result":"true"})"}));
    }
    // The second launch the same day: home without the sign-in, no "load", no level by itself.
    Harness again(dir.Path());
    again.Start();
    ASSERT_TRUE(again.RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 200));
    again.RunSeconds(3);
    EXPECT_EQ(Harness::Panels(), Names{"MainPanel"});
    EXPECT_EQ(again.AnalyticsCount("load"), 1) << "only the first launch sent it";
    EXPECT_EQ(again.AnalyticsCount("levelstart"), 1);
}

TEST(FirstRun, ALevelLeftWhileTheHandShowsTeachesItAgainNextTime) {
    TempDir dir;
    Harness h(dir.Path());
    AgreeAsNewPlayer(h);
    ASSERT_TRUE(h.RunUntil([] { return Tutorial() && Tutorial()->CurrentRequest().to; }, 120));

    // The way out a player takes: settings, home, yes (the back key leaves the tutorial alone).
    h.GetGame().Back();
    h.Run(2);
    EXPECT_TRUE(Tutorial()) << "the back key never closes the tutorial";
    h.Tap(*Harness::PanelChild("GamePanel", "Root/Top/Setting"));
    ASSERT_TRUE(h.RunUntil([] { return Harness::IsOpen("SettingPanel"); }, 60));
    h.RunSeconds(0.7);
    h.Tap(*Harness::PanelChild("SettingPanel", "Root/Back"));
    ASSERT_TRUE(h.RunUntil([] { return Harness::IsOpen("BackPanel"); }, 60));
    h.RunSeconds(0.7);
    h.Tap(*Harness::PanelChild("BackPanel", "Root/Back"));
    ASSERT_TRUE(h.RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 400))
        << ::testing::PrintToString(Harness::Panels());
    EXPECT_FALSE(TutorialManager::IsShowTutorial());
    EXPECT_TRUE(DataContral::playerData()->ShowNewTutorial) << "offered again";
    h.RunSeconds(3);
    EXPECT_EQ(Harness::Panels(), Names{"MainPanel"}) << "once per launch home takes a new player in";

    h.Tap(*Harness::PanelChild("MainPanel", "Root/Middle/Start"));
    ASSERT_TRUE(h.RunUntil([&] { return InLevel(h); }, 200));
    ASSERT_TRUE(h.RunUntil([] { return Tutorial() && Tutorial()->CurrentRequest().to; }, 200))
        << "taught again";
    EXPECT_FALSE(Control()->GetSeat(8)->Collider()->IsEnabled());
}

TEST(FirstRun, ThePropTutorialsSpotlightTheirTapsAndLeaveThePropCountsAsTheyWere) {
    TempDir dir;
    Harness h(dir.Path());
    AgreeAsNewPlayer(h);
    PlayFirstLevelAsShown(h);
    SeatEveryone(h);
    const float seatProps = Props(CurrencyType::Prop_Seat);
    const float clueProps = Props(CurrencyType::Prop_Condition);
    TakeRewardAndStartNext(h);

    // Level 2: the seat prop, granted, the clue button hidden.
    ASSERT_EQ(DataContral::CurrentLevel(), 2);
    ASSERT_TRUE(Tutorial());
    EXPECT_FLOAT_EQ(Props(CurrencyType::Prop_Seat), seatProps + 1);
    EXPECT_FALSE(Shown(Level()->ConditionBtn()));
    EXPECT_TRUE(Shown(Level()->SeatBtn()));
    h.RunSeconds(0.4);
    EXPECT_FALSE(Shown(Tutorial()->ClickRoot())) << "nothing for the first 0.5 s";
    ASSERT_TRUE(h.RunUntil([] { return Tutorial()->CurrentRequest().target == Level()->SeatBtn(); }, 30));
    EXPECT_GT(Spotlight(), 900) << "it starts closing from 1000";
    h.RunSeconds(0.5);
    EXPECT_EQ(Spotlight(), TutorialPanel::kSpotlightFocused) << "closed in 0.5 s";
    // A tap beside the control does nothing; on it, it opens the overlay and the step moves on.
    h.GetGame().Input().Injector().Tap({40, 40});
    h.Run(4);
    EXPECT_EQ(Tutorial()->CurrentRequest().target, Level()->SeatBtn());
    h.Tap(*Level()->SeatBtn());
    h.Run(2);
    PropOverlays* overlay = Level()->GetComponent<PropOverlays>();
    ASSERT_TRUE(overlay && !overlay->TempUnknowItemList.empty());
    engine::GameObject* mark = overlay->TempUnknowItemList.front().Get();
    EXPECT_EQ(Tutorial()->CurrentRequest().target, mark) << "then the first seat mark";
    h.Tap(*mark);
    ASSERT_TRUE(h.RunUntil([] { return !Tutorial(); }, 120));
    EXPECT_FLOAT_EQ(Props(CurrencyType::Prop_Seat), seatProps) << "spent what was granted";
    EXPECT_FALSE(SavedPlayer().value("ShowSeatTutorial", true));
    h.RunSeconds(1.5);
    SeatEveryone(h);
    TakeRewardAndStartNext(h);

    // Level 3: the clue prop, as much as the first open row costs, its tap target spotlighted.
    ASSERT_EQ(DataContral::CurrentLevel(), 3);
    ASSERT_TRUE(Tutorial());
    EXPECT_TRUE(Shown(Level()->SeatBtn()) && Shown(Level()->ConditionBtn()));
    ASSERT_TRUE(
        h.RunUntil([] { return Tutorial()->CurrentRequest().target == Level()->ConditionBtn(); }, 60));
    h.Tap(*Level()->ConditionBtn());
    h.Run(2);
    const TutorialPanel::Request row = Tutorial()->CurrentRequest();
    ConditionItem* first = nullptr;
    for (auto& ref : Level()->ConditionItems)
        if (ConditionItem* item = ref.Get();
            !first && item && !item->IsFinish && item->Data && item->Data->conditionpersonid_size() > 0)
            first = item;
    ASSERT_TRUE(first && first->ClickBtn());
    EXPECT_EQ(row.target, first->ClickBtn()->GetGameObject()) << "the first open row";
    EXPECT_FLOAT_EQ(Props(CurrencyType::Prop_Condition), clueProps + first->Data->conditionpersonid_size());
    h.Tap(*row.target);
    ASSERT_TRUE(h.RunUntil([] { return !Tutorial(); }, 120));
    EXPECT_FLOAT_EQ(Props(CurrencyType::Prop_Condition), clueProps);
    EXPECT_FALSE(SavedPlayer().value("ShowConditionTutorial", true));
}

TEST(FirstRun, TheFirstWrongDropExplainsTheLivesOnceWithTheSpotlightOnTheLostLife) {
    TempDir dir;
    Harness h(dir.Path());
    AgreeAsNewPlayer(h);
    PlayFirstLevelAsShown(h);
    SeatEveryone(h);
    TakeRewardAndStartNext(h);
    // Level 2's seat-prop tutorial first, as shown.
    ASSERT_TRUE(h.RunUntil([] { return Tutorial() && Tutorial()->CurrentRequest().target; }, 60));
    h.RunSeconds(0.6);
    h.Tap(*Level()->SeatBtn());
    h.Run(2);
    h.Tap(*Tutorial()->CurrentRequest().target);
    ASSERT_TRUE(h.RunUntil([] { return !Tutorial(); }, 120));
    h.RunSeconds(1.5);

    auto person = std::find_if(Control()->AllPerson().begin(), Control()->AllPerson().end(),
                               [](const auto& p) { return !p->IsComplete() && WrongSeat(*p); });
    ASSERT_NE(person, Control()->AllPerson().end());
    Drag(h, **person, *WrongSeat(**person));
    ASSERT_TRUE(h.RunUntil(
        [] {
            return Tutorial() && Tutorial()->CurrentRequest().kind == TutorialPanel::Request::Kind::Message;
        },
        120));
    EXPECT_EQ(Level()->HPNum, 1);
    engine::Text* info = Tutorial()->InfoRoot()->Find("Info/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(info->GetText(), "每关只有2次失败机会哦");
    h.RunSeconds(0.6);
    engine::Material* spot = Tutorial()->InfoBackground()->GetMaterial();
    EXPECT_EQ(spot->GetInt("_Silder"), TutorialPanel::kSpotlightFocused);
    const auto centre = spot->GetVector("_Center");
    const auto life = TutorialPanel::SpotlightCenter(Level()->HPList[1].Get()->GetTransform().Position());
    EXPECT_FLOAT_EQ(centre[0], life[0]);
    EXPECT_FLOAT_EQ(centre[1], life[1]);
    EXPECT_LT(centre[0], 0) << "the lives sit at the top left";
    EXPECT_GT(centre[1], 0);
    h.Tap(*Tutorial()->InfoBackground()->GetGameObject());
    ASSERT_TRUE(h.RunUntil([] { return !Tutorial(); }, 60));
    EXPECT_FALSE(SavedPlayer().value("ShowHPTutorial", true));

    person = std::find_if(Control()->AllPerson().begin(), Control()->AllPerson().end(),
                          [](const auto& p) { return !p->IsComplete() && WrongSeat(*p); });
    ASSERT_NE(person, Control()->AllPerson().end());
    Drag(h, **person, *WrongSeat(**person));
    h.RunSeconds(2);
    EXPECT_FALSE(Tutorial()) << "the second wrong drop shows nothing";
}

TEST(FirstRun, ATapStepOnNothingEndsAtOnceWithAWarning) {
    TempDir dir;
    Harness h(dir.Path());
    AgreeAsNewPlayer(h);
    PlayFirstLevelAsShown(h);
    ASSERT_TRUE(UIRoot::Inst()->Add<TutorialPanel>());
    TutorialPanel* panel = Tutorial();
    Problems problems;
    bool finished = false;
    TutorialManager::ShowCustomTutorial(
        {std::make_shared<ClickTutorial>(panel, true, engine::Vec3{0, 0, 0}, [] { return nullptr; })},
        [&] { finished = true; });
    h.Run(2);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(Tutorial()) << "closed";
    EXPECT_EQ(problems.Count("does not exist"), 1);
}

} // namespace
} // namespace seatwise::boot
