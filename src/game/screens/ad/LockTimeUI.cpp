/*
 * Shows the time left until midnight in a text, drawn once on waking and then by each FreeUpdate
 * callback from GameSupport until the component is destroyed.
 */
#include "game/screens/ad/LockTimeUI.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/model/DataContral.h"
#include "game/model/GameSupport.h"
#include "game/ui/PanelChildren.h"
#include "game/util/EngineExtension.h"

namespace seatwise {

void LockTimeUI::Awake() {
    timeValue_ = PanelChildren(*GetGameObject(), kTypeName).Get<engine::Text>("TimeValue");
    if (GameSupport* support = GameSupport::Inst()) {
        support->AddListener_FreeUpdate(this, [this] { FreeUpdate(); });
    } else {
        engine::LogWarning("LockTimeUI on \"{}\": no support service; the countdown stays still",
                           GetGameObject()->Name());
    }
    // Draws at once, so the text is filled before the first callback and also without a support
    // service.
    FreeUpdate();
}

void LockTimeUI::OnDestroy() {
    if (GameSupport* support = GameSupport::Inst()) support->RemoveListener_FreeUpdate(this);
}

// At 18:30:15.5 the elapsed time is 66615.5, leaving 19784.5; at 00:00:00 the result is the full
// 86400, not 0.
double LockTimeUI::SecondsToMidnight() {
    const engine::LocalDateTime now = DataContral::Clock().NowLocal();
    const double elapsed = now.hour * 3600.0 + now.minute * 60.0 + now.second + now.microsecond / 1e6;
    return 86400.0 - elapsed;
}

void LockTimeUI::FreeUpdate() {
    if (engine::Text* text = timeValue_.Get())
        text->SetText(EngineExtension::ToTimeStr(static_cast<float>(SecondsToMidnight())));
}

} // namespace seatwise
