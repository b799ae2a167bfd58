#pragma once
// One clue row of the in-level panel: the clue text with the persons' names
// as coloured, underlined links (tapping one scrolls the card list to that
// person), and the tick that appears when every person the clue needs is
// seated; a completed row collapses, moves to the end and stays dimmed.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/events/EventHandlers.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace seatwise {
namespace tables {
class InfoData;
}

class GamePanel;

class ConditionItem : public engine::Cloneable<ConditionItem>, public engine::IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "ConditionItem";
    static constexpr float kTextWidth = 888.0f;
    static constexpr const char* kLinkColor = "#6051ff";

    // Fills the text with this play's names, hands the row to the persons it waits for, sizes it.
    void Init(const tables::InfoData& data, GamePanel& panel);
    // Completes the row once every person of the clue is seated; never undone.
    void ChackState();
    void OnLinkClicked(const std::string& linkId);
    void OnPointerClick(engine::PointerEventData& data) override;

    // The clue prop's pick button over the row (the prop wires its click).
    void ShowClick();
    void HideClick();
    engine::Button* ClickBtn() const;

    // The replacement text for the i-th named person.
    static std::string NameLink(int index, const std::string& name);

    bool IsFinish = false;
    engine::Vec2 InitSize{kTextWidth, 0};
    const tables::InfoData* Data = nullptr;

    engine::Text* TextComponent() const;
    engine::Image* FinishImg() const;

protected:
    void Awake() override;

private:
    engine::Routine IShowFinish();
    void FadeAll(float alpha, float time);
    void SetRowSize(engine::Vec2 size);
    void CollapseRow(float time);
    void RebuildList();
    void SettleTweens();

    engine::Ref<engine::Image> finish_;
    engine::Ref<engine::Button> click_;
    engine::Ref<engine::Text> show_;
    engine::Ref<engine::Text> text_;
    engine::Ref<GamePanel> panel_;
};

} // namespace seatwise
