#pragma once
// The loading screen: a progress bar that fills over the given time, after
// which the panel closes itself (a delayed action in scaled time, so a time
// scale of 0 holds it open). It draws above every ordinary panel (layer 1000).
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"
#include <functional>

namespace engine {
class Slider;
}

namespace seatwise {

class LoadPanel : public engine::Cloneable<LoadPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "LoadPanel";
    static constexpr int kSortLayer = 1000;
    LoadPanel() = default;
    LoadPanel(const LoadPanel& other) : engine::Cloneable<LoadPanel, BasePanel>(other) {}

    void Init() override;
    void CloseBtnCB() override;
    void Close() override;
    // Fills the bar from 0 to 1 over `time` − 0.05 s, then closes the panel after `time` s and runs `cb`.
    void Show(float time, std::function<void()> cb = nullptr);
    using BasePanel::Show;
    // Does nothing (the button is hidden).
    void ResetData() {}

    engine::GameObject* RootTra() const { return root_.Get(); }
    engine::Slider* Progress() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Slider> progress_;
    engine::Ref<engine::GameObject> resetBtn_;
};

} // namespace seatwise
