#pragma once
// A text that counts down to local midnight, when the day's offers reset
// (child "TimeValue"). It refreshes on a free-update lane of GameSupport.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace seatwise {

class LockTimeUI : public engine::Cloneable<LockTimeUI> {
public:
    static constexpr const char* kTypeName = "LockTimeUI";

    LockTimeUI() = default;
    LockTimeUI(const LockTimeUI& other) : engine::Cloneable<LockTimeUI>(other) {}

    void FreeUpdate();
    // 86400 minus the seconds since local midnight of the game's clock, with fractions.
    static double SecondsToMidnight();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> timeValue_;
};

} // namespace seatwise
