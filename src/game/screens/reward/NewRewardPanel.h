#pragma once
// The pop-up that shows the skin just won through a reward row: its icon
// over "Root", closed by a tap anywhere or its close button.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace seatwise {

class NewRewardPanel : public engine::Cloneable<NewRewardPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "NewRewardPanel";

    NewRewardPanel() = default;
    NewRewardPanel(const NewRewardPanel& other) : engine::Cloneable<NewRewardPanel, PopupPanel>(other) {}

    void Init() override;
    void InitIcon(const std::string& sprite);
    void CloseBtnCB() override;
    void Close() override;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::GameObject> rootTra_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Button> closeBtn_;
    PanelButtons buttons_;
};

} // namespace seatwise
