#pragma once
// Tells the player why a wrong drop is wrong. While the icon shakes on the
// seat, the reason is worked out by the solver from who sits where now (the
// frame after the drop, so the shake is on screen first); then a bubble over
// the seat names it for kShowSeconds and the clue rows it quotes pulse:
//   "和「<clue>」冲突"                 the drop breaks that clue outright;
//   "根据「<clue>」，<name>不能坐这里"   a deduction (or an assumption that fails) rules it out.
// The player can turn it off in the settings (PlayerInfo::ShowDropReason).
// It lives on the in-level panel and goes with it.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::solver {
class Puzzle;
}

namespace engine {
class Text;
}

namespace seatwise {

class BasePerson;
class ConditionItem;
class GamePanel;
class GameSeat;

class WrongDropHint : public engine::Cloneable<WrongDropHint> {
public:
    static constexpr const char* kTypeName = "WrongDropHint";
    static constexpr const char* kBubblePrefab = "UI/Parts/DropReason";
    static constexpr float kShowSeconds = 2.0f;
    // The bubble's lower edge above the seat's centre, in panel units at the reference camera.
    static constexpr float kAboveSeat = 110.0f;
    static constexpr float kEdgeMargin = 24.0f;

    // The hint of the panel, added on first use.
    static WrongDropHint& On(GamePanel& panel);
    // `person` was dropped on `seat` (not its own): explain it, unless the player turned it off.
    void Explain(const BasePerson& person, const GameSeat& seat);

    // What the bubble says now ("" when hidden), and the clue rows (their clue ids) pulsing with it.
    std::string Shown() const;
    const std::vector<int>& PulsedClues() const { return pulsed_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Drop {
        std::shared_ptr<const game::solver::Puzzle> puzzle;
        std::vector<std::pair<int, int>> seated; // (person, seat) before the drop
        int person = 0, seat = 0;
        std::string name;
    };
    static engine::Routine IExplain(engine::Ref<WrongDropHint> self, Drop drop, engine::Ref<GameSeat> seat);
    void Show(const std::string& sentence, const GameSeat& seat, const std::vector<ConditionItem*>& rows);
    void Hide();
    void PlaceOver(const GameSeat& seat);
    ConditionItem* RowOf(int clueIndex) const;

    engine::Ref<GamePanel> panel_;
    engine::Ref<engine::GameObject> bubble_;
    engine::Ref<engine::Text> text_;
    std::vector<int> pulsed_;
};

} // namespace seatwise
