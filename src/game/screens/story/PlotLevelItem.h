#pragma once
// One level row of an opened chapter: "#n" and the level's name, and by the
// state of the level in the chapter: the start button (the level to play),
// the finished look with its replay button, the mark of a level still ahead,
// or the chapter's lock. Starting needs energy (the home panel answers).
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "game/ui/PanelButtons.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class PlotLevelModel;

class PlotLevelItem : public engine::Cloneable<PlotLevelItem, engine::Behaviour> {
public:
    static constexpr const char* kTypeName = "PlotLevelItem";

    PlotLevelItem() = default;
    PlotLevelItem(const PlotLevelItem& other) : engine::Cloneable<PlotLevelItem, engine::Behaviour>(other) {}

    void Init(PlotLevelModel* model);
    void RefreshState();
    void StartBtnCB();
    void ReStartBtnCB() { StartBtnCB(); }

    engine::Button* StartBtn = nullptr;
    engine::Button* LockBtn = nullptr;
    engine::Button* ReStartBtn = nullptr;
    engine::Image* FinishImg = nullptr;
    engine::Text* IDTmp = nullptr;
    engine::Text* InfoTmp = nullptr;
    engine::GameObject* TipTra = nullptr;
    engine::GameObject* LockTra = nullptr;
    PlotLevelModel* Model = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PanelButtons buttons_;
};

} // namespace seatwise
