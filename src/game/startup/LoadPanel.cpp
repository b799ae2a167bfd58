#include "game/startup/LoadPanel.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/ui/UIRoot.h"
#include "game/util/ToolManager.h"
#include <algorithm>
#include <memory>

namespace seatwise {

engine::Slider* LoadPanel::Progress() const {
    return progress_.Get();
}

void LoadPanel::Awake() {
    const PanelChildren c = Children();
    root_ = c.Object("Root");
    progress_ = c.Get<engine::Slider>("Root/Progress");
    resetBtn_ = c.Object("Root/ResetBtn");
    if (auto* reset = resetBtn_.Get()) {
        reset->SetActive(false);
        Wire(reset->GetComponent<engine::Button>(), &LoadPanel::ResetData);
    }
}

void LoadPanel::Init() {
    BasePanel::Init();
    SetCurrentSortLayer(kSortLayer);
}

void LoadPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<LoadPanel>(true);
}

void LoadPanel::Close() {
    BasePanel::Close();
}

void LoadPanel::Show(float time, std::function<void()> cb) {
    if (auto* slider = progress_.Get()) {
        // The value lives with the tween so the bar is written only while the slider exists.
        auto value = std::make_shared<float>(0.0f);
        engine::Ref<engine::Slider> bar(slider);
        slider->SetValue(0.0f);
        engine::Tween::To(
            slider, [value] { return *value; },
            [value, bar](float v) {
                *value = v;
                if (auto* s = bar.Get()) s->SetValue(v);
            },
            1.0f, std::max(0.0f, time - 0.05f))
            .From(0.0f)
            .SetEase(engine::Ease::Linear);
    }
    // The delayed close may run after this panel is gone (closed by someone else): it closes
    // whatever loading panel is open then, as the manager would.
    ToolManager::DoAction(time, [cb = std::move(cb)] {
        if (UIRoot* ui = UIRoot::Inst()) ui->Close<LoadPanel>(true);
        if (cb) cb();
    });
}

} // namespace seatwise
