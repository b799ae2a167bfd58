#pragma once
// The developer's list of every main level: one button per level with its
// number, the difficult marks and the lock of a level not reached yet, laid
// out in rows of four. A tap starts that level (locked ones too); without
// energy the no-energy dialog opens over the list and nothing changes.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class LevelPanel : public engine::Cloneable<LevelPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "LevelPanel";
    static constexpr int kColumns = 4;
    // Grid pitch and the centre of the first cell, from the list's top left corner.
    static constexpr float kPitchX = 220.0f;
    static constexpr float kPitchY = 240.0f;
    static constexpr float kFirstX = 120.0f;
    static constexpr float kFirstY = -130.0f;

    LevelPanel() = default;
    LevelPanel(const LevelPanel& other) : engine::Cloneable<LevelPanel, BasePanel>(other) {}

    void Init() override;
    void Creat();
    void AddLevelItemBtnCB(engine::Button& button, int index);
    void CloseBtnCB() override;
    void Close() override;

    // Starts main level `level` when there is energy for it; false (the no-energy dialog opens) when not.
    static bool StartLevel(int level);

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::GameObject> rootTra_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::Text> titleTmp_;
    engine::Ref<engine::Image> viewportImg_;
    engine::Ref<engine::Button> levelItemBtn_; // the button template, hidden; one copy per level
    engine::Ref<engine::GameObject> contentTra_;
    PanelButtons buttons_;
};

} // namespace seatwise
