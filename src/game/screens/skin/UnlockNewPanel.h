#pragma once
// A short celebration of something newly unlocked: its lock shakes and falls
// away with a sound, the title and the name pop up, and the item's picture
// flies to a given place on the screen (a tab, a counter) before the panel
// closes by itself and calls back.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec3.h"
#include "game/ui/BasePanel.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class UnlockNewPanel : public engine::Cloneable<UnlockNewPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "UnlockNewPanel";
    static constexpr const char* kSound = "许多弹窗";

    UnlockNewPanel() = default;
    UnlockNewPanel(const UnlockNewPanel& other) : engine::Cloneable<UnlockNewPanel, BasePanel>(other) {}

    void Init() override { BasePanel::Init(); }
    // Shows `name` and the picture `icon`, which flies to `pos` (world position); `cb` runs after the
    // panel closed (may be empty).
    void Init(const std::string& name, const std::string& icon, engine::Vec3 pos, std::function<void()> cb);
    void CloseBtnCB() override;
    void Close() override;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::GameObject> rootTra_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Image> lockIconImg_;
    engine::Ref<engine::GameObject> infoTra_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::GameObject> titleTra_;
    engine::Routine IStart(engine::Vec3 pos, std::function<void()> cb);
};

} // namespace seatwise
