#pragma once
// A level of the real game reached the way a player gets there: boot, agree
// to the terms, home, the start button; then the level's own paths (seating
// persons through the controller, losing lives through the in-level panel)
// and taps on the result panels through the real input path. Adverts come
// from the shipped local network set to be instant, or to never fill.
#include "../game_boot/BootHarness.h"

#include "engine/ui/Text.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/MainGameControl.h"

#include <fstream>

namespace seatwise::level_panel {

using boot::Harness;
using boot::Names;

class LevelSession {
public:
    // `fillRate` 1: every advert loads at once and pays at once; 0: no advert is ever ready. `more`
    // adds settings of its own (merged over these).
    explicit LevelSession(double fillRate = 1.0, const nlohmann::json& more = nlohmann::json::object()) {
        nlohmann::json settings{{"ads",
                                 {{"local",
                                   {{"FillRate", fillRate},
                                    {"LoadDelay", 0},
                                    {"RetryDelay", 0},
                                    {"Length", 0},
                                    {"AutoClose", true}}}}}};
        settings.merge_patch(more);
        std::ofstream(dir_.Path() / "settings.json") << settings.dump();
        h_ = std::make_unique<Harness>(dir_.Path());
    }

    Harness& H() { return *h_; }
    // The player opens the game again, `days` days after the moment it was left (the same data).
    void Relaunch(int days) {
        const std::int64_t left = h_->App().GetFixedClock().NowLocalMicros();
        h_.reset();
        h_ = std::make_unique<Harness>(dir_.Path());
        h_->App().GetFixedClock().Fix(
            engine::LocalDateTime::FromCivilMicros(left + std::int64_t{days} * 86'400'000'000));
    }
    static WorldModel& World() { return *DataContral::CurrentWorld(); }
    static float Currency(CurrencyType type) { return World().GetCurrency(type); }
    // Sets a currency to `amount` through the model's own credit/debit path.
    static void SetCurrency(CurrencyType type, float amount) {
        World().SetCurrency(type, amount - Currency(type));
    }

    // A player who finished the first-run tutorial, on the home screen.
    void ReachHome() {
        h_->Start();
        ASSERT_TRUE(h_->RunUntil([] { return Harness::IsOpen("PrivacyPanel"); }, 30));
        DataContral::playerData()->ShowNewTutorial = false;
        boot::TookTodaysSignIn();
        DataContral::playerData()->ShowSeatTutorial = false;
        DataContral::playerData()->ShowConditionTutorial = false;
        h_->Tap(*Harness::PanelChild("PrivacyPanel", "Root/Yes"));
        ASSERT_TRUE(h_->RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 200));
    }

    // Home, then main level `level` through the start button, until its cards exist.
    void StartLevel(int level) {
        StartLevel([level](WorldModel&) { return level; });
    }
    // The same with the level chosen once the world is loaded.
    void StartLevel(const std::function<int(WorldModel&)>& pick) {
        ReachHome();
        const int level = pick(World());
        ASSERT_GT(level, 0) << "no such level in the content";
        World().SetLevel(level);
        World().SetCurrency(CurrencyType::Coin, 3);
        h_->Tap(*Harness::PanelChild("MainPanel", "Root/Middle/Start"));
        ASSERT_TRUE(h_->RunUntil([] { return InLevel(); }, 240))
            << ::testing::PrintToString(Harness::Panels());
        h_->RunSeconds(0.6); // the fade in
    }

    static bool InLevel() {
        MainGameControl* control = MainGameControl::Inst();
        BaseLevelModel* level = DataContral::CurrentLevelModel();
        return control && level && Harness::IsOpen("GamePanel") &&
               static_cast<int>(control->AllPerson().size()) == level->PersonNum() && level->PersonNum() > 0;
    }

    static GamePanel& Panel() { return *UIRoot::Inst()->Get<GamePanel>(); }

    // Every waiting person seated on its own seat (the props' path: the full right-drop sequence).
    void SeatEveryone() {
        MainGameControl* control = MainGameControl::Inst();
        ASSERT_TRUE(control);
        std::vector<int> ids;
        for (const auto& p : control->AllPerson())
            ids.push_back(p->ID());
        for (int id : ids)
            control->FinishPerson(id);
    }

    void WinLevel() {
        SeatEveryone();
        ASSERT_TRUE(h_->RunUntil([] { return Harness::IsOpen("FinishPanel"); }, 120));
    }

    // Both lives lost, as two wrong drops take them; then the out-of-lives panel's second.
    void LoseLives() {
        Panel().SetHP(-1);
        Panel().SetHP(-1);
    }

    void Tap(const std::string& panel, const char* path) {
        engine::GameObject* object = Harness::PanelChild(panel, path);
        ASSERT_TRUE(object) << panel << " has no " << path;
        ASSERT_TRUE(object->IsActiveInHierarchy()) << panel << "/" << path << " is hidden";
        h_->Tap(*object);
    }

    static bool Shown(const std::string& panel, const char* path) {
        engine::GameObject* object = Harness::PanelChild(panel, path);
        return object && object->IsActiveInHierarchy();
    }

    static std::string TextOf(const std::string& panel, const char* path) {
        engine::GameObject* object = Harness::PanelChild(panel, path);
        engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + std::string(path) + ">";
    }

    // The "levelend" lines: (number, result).
    std::vector<std::pair<std::string, std::string>> LevelEnds() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : h_->Analytics())
            if (e.value("event", "") == "levelend")
                out.emplace_back(e["parameters"].value("number", ""), e["parameters"].value("result", ""));
        return out;
    }

    std::string ActiveScene() { return h_->App().Scenes().ActiveScene().Name(); }

private:
    boot::TempDir dir_;
    std::unique_ptr<Harness> h_;
};

} // namespace seatwise::level_panel
