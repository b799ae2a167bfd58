// The in-level panel on real levels: clue names as links, a link tap, clue
// completion, the difficult banner and countdown, and the revival.
#include "LevelFixture.h"

#include "GameConfigurations.pb.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/CurrencyType.h"
#include "game/puzzle/ConditionItem.h"

namespace seatwise::testing {
namespace {

// Stands in for the out-of-lives panel: counts its openings and keeps the last revival callback.
struct DeathPanelSpy {
    int opened = 0;
    std::function<void(bool)> revive;
    explicit DeathPanelSpy(LevelWorld& w) {
        w.host.death = [this](int, std::function<void(bool)> cb) {
            ++opened;
            revive = std::move(cb);
        };
    }
};

TEST(GamePanel, ClueNamesAreColouredUnderlinedLinksWithThisPlaysNames) {
    LevelWorld w(1); // one clue: "*坐在*的左手边" naming persons 7 and 5
    ASSERT_EQ(w.Panel().ConditionItems.size(), 1u);
    ConditionItem* row = w.Panel().ConditionItems[0].Get();
    const std::string n7 = w.Level().GetPersionName(7), n5 = w.Level().GetPersionName(5);
    ASSERT_FALSE(n7.empty());
    EXPECT_EQ(row->TextComponent()->GetText(), "<link=\"0\"><color=#6051ff><u>" + n7 +
                                                   "</u></color></link>坐在<link=\"1\"><color=#6051ff><u>" +
                                                   n5 + "</u></color></link>的左手边");
    EXPECT_FALSE(row->IsFinish) << "a clue is not complete while one of its persons waits";
    EXPECT_FALSE(row->FinishImg()->GetGameObject()->IsActiveSelf());
    // The same names are on the cards.
    EXPECT_EQ(w.Panel().PersonDictionary.at(7).Get()->NameTmp()->GetText(), n7);
}

TEST(GamePanel, TappingANameLinkPulsesThatPersonsCard) {
    LevelWorld w(1);
    ConditionItem* row = w.Panel().ConditionItems[0].Get();
    engine::GameObject* card = w.Panel().PersonDictionary.at(7).Get()->GetGameObject();
    row->OnLinkClicked("0");
    w.app.RunSeconds(0.1);
    EXPECT_NE(card->GetTransform().LocalScale().x, 1.0f) << "the card pulses";
    w.app.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 1.0f);
    // Ids that name no person of the clue are refused, not guessed.
    for (const char* bad : {"2", "-1", "x", ""})
        row->OnLinkClicked(bad);
    EXPECT_EQ(w.problems.size(), 4u);
}

TEST(GamePanel, SeatingTheLastPersonOfAClueTicksCollapsesAndDimsIt) {
    LevelWorld w(1);
    ConditionItem* row = w.Panel().ConditionItems[0].Get();
    auto seven = w.Control().GetPerson(7);
    w.DragTo(*seven, w.Control().GetSeat(7)->Pos());
    ASSERT_TRUE(seven->IsComplete());
    EXPECT_TRUE(row->IsFinish);
    EXPECT_TRUE(row->FinishImg()->GetGameObject()->IsActiveSelf());
    w.app.RunSeconds(2.2);
    EXPECT_EQ(row->GetGameObject()->GetSiblingIndex(),
              static_cast<int>(row->GetGameObject()->Parent()->ChildCount()) - 1);
    EXPECT_NEAR(row->TextComponent()->GetColor().a, 0.5f, 0.01f);
    EXPECT_NEAR(row->FinishImg()->GetColor().a, 1.0f, 0.01f);
    // At the bottom it has its full height again (a flattened row hides its plate, and the rows after
    // it are laid out over it).
    const auto* rect = row->GetGameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), row->InitSize);
}

TEST(GamePanel, DifficultLevelHoldsTheCountdownForTheBannerThenCountsAndLosesAtZero) {
    LevelWorld w(5); // difficult, 60 s
    DeathPanelSpy death(w);
    GamePanel& p = w.Panel();
    EXPECT_TRUE(p.TimeImg()->IsActiveSelf());
    EXPECT_FLOAT_EQ(p.GameTime, 60);
    EXPECT_EQ(p.TimeValueTmp()->GetText(), "01:00");
    w.app.RunSeconds(2.4);
    EXPECT_FLOAT_EQ(p.GameTime, 60) << "the countdown waits for the banner";
    EXPECT_TRUE(p.DifficultTra()->IsActiveSelf());
    w.app.RunSeconds(0.4);
    EXPECT_FALSE(p.DifficultTra()->IsActiveSelf());
    EXPECT_FALSE(p.IsPause);
    w.app.RunSeconds(10.0);
    EXPECT_NEAR(p.GameTime, 50, 1);
    EXPECT_FALSE(p.IsEnd);
    w.app.RunSeconds(41.0);
    EXPECT_TRUE(p.IsEnd) << "the last ten seconds";
    EXPECT_EQ(death.opened, 0);
    w.app.RunSeconds(10.0);
    EXPECT_FLOAT_EQ(p.GameTime, 0);
    EXPECT_EQ(death.opened, 1) << "at zero the out-of-lives panel opens at once";
    EXPECT_TRUE(w.Control().IsPause());
    w.app.RunSeconds(3.0);
    EXPECT_EQ(death.opened, 1);

    // A revival: 80 s, both lives, one more seat prop, the countdown runs again.
    const float props = DataContral::CurrentWorld()->GetCurrency(CurrencyType::Prop_Seat);
    ASSERT_TRUE(death.revive);
    death.revive(true);
    EXPECT_FALSE(w.Control().IsPause());
    EXPECT_FLOAT_EQ(p.GameTime, 80);
    EXPECT_FALSE(p.IsEnd);
    EXPECT_EQ(p.HPNum, 2);
    EXPECT_FLOAT_EQ(DataContral::CurrentWorld()->GetCurrency(CurrencyType::Prop_Seat), props + 1);
    w.app.RunSeconds(3.05);
    EXPECT_NEAR(p.GameTime, 77, 0.01);
}

// Where in the frame's drawing the first and the last graphic at or under `object` come.
std::pair<int, int> DrawnSpan(engine::GameObject* object) {
    int first = -1, last = -1, index = 0;
    for (engine::Canvas* layer : engine::Canvas::LayersInDrawOrder())
        for (engine::Graphic* g : layer->GraphicsInDrawOrder()) {
            for (const engine::GameObject* o = g->GetGameObject(); o; o = o->Parent())
                if (o == object) {
                    if (first < 0) first = index;
                    last = index;
                    break;
                }
            ++index;
        }
    return {first, last};
}

TEST(GamePanel, TheDifficultBannerAndItsCountdownShowInFrontOfTheSeatedCards) {
    LevelWorld w(20); // difficult, with a person seated from the start
    GamePanel& p = w.Panel();
    w.app.RunSeconds(0.5);
    ASSERT_TRUE(p.DifficultTra()->IsActiveInHierarchy());
    const auto cards = DrawnSpan(p.ShowTra());
    ASSERT_GE(cards.first, 0) << "a seated card is drawn";
    EXPECT_GT(DrawnSpan(p.DifficultTra()).first, cards.second);
    EXPECT_GT(DrawnSpan(p.TimeImg()).first, cards.second);
}

TEST(GamePanel, TimeRunningOutDuringAWrongDropsShakeEndsTheLevelOnce) {
    LevelWorld w(5); // difficult
    DeathPanelSpy death(w);
    GamePanel& p = w.Panel();
    p.SetHP(-1);            // one life left
    p.SetTime(-p.GameTime); // the countdown reaches zero ...
    p.SetHP(-1);            // ... while a wrong drop shakes; the drop then takes the last life
    w.app.RunSeconds(2.0);
    EXPECT_EQ(death.opened, 1);

    ASSERT_TRUE(death.revive);
    death.revive(true); // a revival starts a new play that can be lost again
    p.SetHP(-2);
    w.app.RunSeconds(1.5);
    EXPECT_EQ(death.opened, 2);
}

TEST(GamePanel, DeclinedRevivalChangesNothing) {
    LevelWorld w(6);
    std::function<void(bool)> revive;
    w.host.death = [&](int, std::function<void(bool)> cb) { revive = std::move(cb); };
    w.Panel().SetHP(-1);
    w.Panel().SetHP(-1);
    w.app.RunSeconds(1.1);
    ASSERT_TRUE(revive);
    revive(false);
    EXPECT_EQ(w.Panel().HPNum, 0);
    EXPECT_TRUE(w.Control().IsPause());
    w.Panel().SetHP(-5);
    EXPECT_EQ(w.Panel().HPNum, 0) << "lives stay within 0..2";
}

} // namespace
} // namespace seatwise::testing
