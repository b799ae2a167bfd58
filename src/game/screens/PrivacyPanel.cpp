/*
 * Wires the consent screen's four buttons to their actions and keeps the address of the policy
 * page that one of them opens. UseSettings checks the address once and stores it in a static
 * string shared by all instances, so a click only has to test it for emptiness. Awake fills the
 * child references, and Init hangs the listeners on them. The player's answer leaves through
 * CloseCB: true after the panel has closed and the data is saved, false after a quit request with
 * the panel left open.
 */
#include "game/screens/PrivacyPanel.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/Settings.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

#include <SDL.h>

#include <algorithm>

namespace seatwise {

namespace {

// A function-local static is built on first use, so the address does not depend on the
// initialization order of other globals.
std::string& StoredUrl() {
    static std::string url;
    return url;
}

void OpenWithSystem(const std::string& url) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        engine::LogInfo("privacy page not opened (no window system): {}", url);
        return;
    }
    // SDL_OpenURL returns 0 on success, which means only that the request was handed over, not
    // that a page loaded.
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::LogWarning("cannot open the privacy page {}: {}", url, SDL_GetError());
}

} // namespace

// Copies the base part only: child references, wired buttons and CloseCB start empty in the copy,
// which looks up its own children in Awake.
PrivacyPanel::PrivacyPanel(const PrivacyPanel& other) : engine::Cloneable<PrivacyPanel, BasePanel>(other) {}

void PrivacyPanel::UseSettings(const Settings& settings) {
    std::string url = settings.GetString(kUrlSetting);
    if (!url.empty() && !IsOpenableUrl(url)) {
        engine::LogWarning("setting \"{}\" is not an http(s) address; the privacy button will do nothing",
                           kUrlSetting);
        // A refused address is stored as empty, which also replaces one taken earlier.
        url.clear();
    }
    StoredUrl() = std::move(url);
}

const std::string& PrivacyPanel::PrivacyUrl() {
    return StoredUrl();
}

bool PrivacyPanel::IsOpenableUrl(const std::string& url) {
    const bool https = url.rfind("https://", 0) == 0;
    const bool http = url.rfind("http://", 0) == 0;
    if (!https && !http) return false;
    const std::size_t hostStart = https ? 8 : 7;
    if (url.size() <= hostStart || url[hostStart] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char ch) {
        // Without the cast, bytes from 0x80 up could be negative and count as control characters.
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`';
    });
}

void PrivacyPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootImg_ = c.Get<engine::Image>("Root");
    text_1Txt_ = c.Get<engine::Text>("Root/Text_1");
    privacyBtn_ = c.Get<engine::Button>("Root/Privacy");
    termsBtn_ = c.Get<engine::Button>("Root/Terms");
    yesBtn_ = c.Get<engine::Button>("Root/Yes");
    noBtn_ = c.Get<engine::Button>("Root/No");
}

void PrivacyPanel::Init() {
    SetCurrentSortLayer(kSortLayer);
    BasePanel::Init();
    Listen(privacyBtn_.Get(), [this] { PrivacyBtnCB(); });
    Listen(termsBtn_.Get(), [this] { TermsBtnCB(); });
    Listen(yesBtn_.Get(), [this] { YesBtnCB(); });
    Listen(noBtn_.Get(), [this] { NoBtnCB(); });
}

void PrivacyPanel::PrivacyBtnCB() {
    const std::string& url = PrivacyUrl();
    if (url.empty()) {
        engine::LogWarning("no privacy page address (setting \"{}\")", kUrlSetting);
        return;
    }
    if (OpenUrl)
        OpenUrl(url);
    else
        OpenWithSystem(url);
}

void PrivacyPanel::YesBtnCB() {
    // The answer outlives the panel, which the close below destroys.
    auto cb = CloseCB;
    // From here on only statics and the local copy are used, no member of the panel.
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<PrivacyPanel>(true);
    if (DataContral::playerData()) DataContral::playerData()->IsAgreePrivacy = true;
    DataContral::SaveData();
    if (cb) cb(true);
}

void PrivacyPanel::NoBtnCB() {
    if (engine::App* app = engine::App::Current()) app->RequestQuit();
    if (CloseCB) CloseCB(false);
}

void PrivacyPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
}

// Closing this way gives no answer: CloseCB is not called and no consent is recorded.
void PrivacyPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<PrivacyPanel>(true);
}

} // namespace seatwise
