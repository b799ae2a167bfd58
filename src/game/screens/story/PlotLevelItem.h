#pragma once
// One level row of an opened chapter: "#n" and the level's name, and by the
// state of the level in the chapter: the start button (the level to play),
// the finished look with its replay button, the mark of a level still ahead,
// or the chapter's lock. Starting needs energy (the home panel answers).
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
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

    // The level the row shows (null before Init).
    PlotLevelModel* Model() const { return model_; }
    engine::Button* StartBtn() const { return startBtn_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> startBtn_;
    engine::Ref<engine::Button> lockBtn_;
    engine::Ref<engine::Button> reStartBtn_;
    engine::Ref<engine::Image> finishImg_;
    engine::Ref<engine::Text> idTmp_;
    engine::Ref<engine::Text> infoTmp_;
    engine::Ref<engine::GameObject> tipTra_;
    engine::Ref<engine::GameObject> lockTra_;
    PlotLevelModel* model_ = nullptr;
    PanelButtons buttons_;
};

} // namespace seatwise
