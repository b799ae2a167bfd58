// The test player through the gesture path: every main level can be won with
// each person's own seat, and deliberate wrong drops lose a level exactly
// when both lives are gone.
#include "LevelFixture.h"

#include "game/unattended/Autoplay.h"

#include <optional>

namespace seatwise::testing {
namespace {

std::optional<Autoplay::LevelResult> Play(LevelWorld& w, float mistakes, int maxFrames) {
    std::optional<Autoplay::LevelResult> result;
    int reports = 0;
    auto* player = engine::GameObject::Create("Autoplay")->AddComponent<Autoplay>(mistakes, 11);
    player->SetResultCB([&](const Autoplay::LevelResult& r) {
        result = r;
        ++reports;
    });
    w.app.RunUntil([&] { return result.has_value(); }, maxFrames);
    w.app.RunSeconds(0.5); // a level ends once: nothing is reported again
    EXPECT_LE(reports, 1);
    engine::Destroy(player->GetGameObject());
    return result;
}

TEST(Autoplay, WinsEveryMainLevelWithOwnSeatsAndLosesNoLife) {
    LevelWorld w(1);
    const int levels = DataContral::CurrentWorld()->LevelCount();
    ASSERT_GT(levels, 10);
    int finished = 0;
    w.host.finish = [&] { ++finished; };
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level > 1) w.Restart(level);
        finished = 0;
        auto r = Play(w, 0.0f, 60 * 60);
        ASSERT_TRUE(r) << "the level did not end";
        EXPECT_EQ(r->level, level);
        EXPECT_TRUE(r->won);
        EXPECT_EQ(r->livesLeft, 2);
        EXPECT_EQ(r->wrongDrops, 0);
        const auto& persons = w.Control().AllPerson();
        EXPECT_EQ(r->drops, static_cast<int>(std::count_if(persons.begin(), persons.end(),
                                                           [](const auto& p) { return !p->IsNeedInit(); })));
        EXPECT_EQ(finished, 1);
        // Every person sits on its own seat, and no card floats after its drop settled.
        for (const auto& p : persons) {
            ASSERT_TRUE(p->IsComplete());
            EXPECT_EQ(p->CurrentSeat()->ID, p->SeatID());
            EXPECT_EQ(p->IconTra()->Parent(), p->UIItem()->GetGameObject());
        }
        // A clue without named persons keeps its text, and the replacement says so; nothing else may warn.
        std::erase(w.problems, std::string("替换字符串数组为空，直接返回原文本"));
        EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    }
}

// The card list and the lift are measured in canvas units, so a small screen is played like a large one.
TEST(Autoplay, WinsOnEveryScreenSize) {
    for (const engine::Vec2 screen :
         {engine::Vec2{108, 234}, engine::Vec2{540, 1170}, engine::Vec2{1440, 2560}}) {
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        LevelWorld w(1, screen);
        w.host.finish = [] {};
        auto r = Play(w, 0.0f, 60 * 60);
        ASSERT_TRUE(r) << "the level did not end";
        EXPECT_TRUE(r->won);
        EXPECT_EQ(r->wrongDrops, 0);
    }
}

TEST(Autoplay, OnlyWrongDropsLoseTheLevelAfterTwoLives) {
    LevelWorld w(6);
    int deaths = 0;
    w.host.death = [&](int, std::function<void(bool)>) { ++deaths; };
    auto r = Play(w, 1.0f, 60 * 30);
    w.app.RunSeconds(1.0); // the out-of-lives panel comes a second after the last life
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->won);
    EXPECT_EQ(r->livesLeft, 0);
    EXPECT_EQ(r->drops, 2);
    EXPECT_EQ(r->wrongDrops, 2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(w.Control().FinishCount(), 0);
    EXPECT_TRUE(w.Waiting().size() == 5u) << "nobody was seated by a wrong drop";
}

} // namespace
} // namespace seatwise::testing
