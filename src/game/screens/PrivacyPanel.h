#pragma once
// The consent screen of the first start, above every other panel. Agreeing
// records the consent, saves and lets start-up go on; declining asks the
// application to quit and saves nothing. The privacy-policy button opens the
// page whose address is the setting "privacy.Url".
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class Settings;

class PrivacyPanel : public engine::Cloneable<PrivacyPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "PrivacyPanel";
    static constexpr int kSortLayer = 9999;
    static constexpr const char* kUrlSetting = "privacy.Url";

    PrivacyPanel() = default;
    PrivacyPanel(const PrivacyPanel& other);

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    void SetCB(std::function<void(bool)> cb) { CloseCB = std::move(cb); }

    void PrivacyBtnCB();
    void TermsBtnCB() {}
    void YesBtnCB();
    void NoBtnCB();

    // Takes the privacy page's address from the settings (start-up calls this once).
    static void UseSettings(const Settings& settings);
    static const std::string& PrivacyUrl();
    // Whether `url` may be handed to the system's browser: an http(s) address without spaces or
    // control characters. Anything else (a file, a command, another scheme) is refused.
    static bool IsOpenableUrl(const std::string& url);
    // What opens the page; the default hands it to SDL_OpenURL when a window system runs and only
    // logs it otherwise (headless runs, tests). Tests replace it to see the call.
    static inline std::function<void(const std::string&)> OpenUrl;

    std::function<void(bool)> CloseCB;

protected:
    void Awake() override;

private:
    void Listen(engine::Button* button, std::function<void()> action) {
        buttons_.Add(button, std::move(action), *this);
    }
    // Children of the prefab (Awake).
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Text> text_1Txt_;
    engine::Ref<engine::Button> privacyBtn_;
    engine::Ref<engine::Button> termsBtn_;
    engine::Ref<engine::Button> yesBtn_;
    engine::Ref<engine::Button> noBtn_;
    PanelButtons buttons_;
};

} // namespace seatwise
