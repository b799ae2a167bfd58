#pragma once
// The shop and its neighbours on the real game: a returning player on the home
// screen, the shop opened from its tile, rows and offers tapped through the
// real input path, adverts from the shipped local network set to be instant.
#include "../game_story/StoryHarness.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "game/screens/shop/ShopPanel.h"
#include "game/screens/shop/ShopRewardItem.h"
#include "game/ui/Tip.h"

#include <functional>

namespace seatwise::shop {

using boot::Harness;
using boot::Names;
using level_panel::LevelSession;
using story::MetaSession;

class ShopSession : public MetaSession {
public:
    using MetaSession::MetaSession;

    void OpenShop() {
        H().RunSeconds(0.2); // the counters take taps once their raycaster is there
        TapAndSettle("MainPanel", "Root/Middle/Shop");
        ASSERT_TRUE(Harness::IsOpen("ShopPanel")) << ::testing::PrintToString(Harness::Panels());
    }

    static ShopPanel& Shop() { return *UIRoot::Inst()->Get<ShopPanel>(); }
    // The first row selling `amount` of `type`.
    static ShopRewardItem* Row(CurrencyType type, int amount) {
        for (const auto& item : Shop().Items())
            if (ShopRewardItem* row = item.Get();
                row && row->currencyType == type && row->RewardNum == amount)
                return row;
        return nullptr;
    }
    static engine::GameObject* Child(const engine::Component* row, const char* path) {
        return row ? row->GetGameObject()->Find(path) : nullptr;
    }
    void TapRow(const engine::Component* row, const char* path) {
        TapObject(Child(row, path), path);
        H().RunSeconds(0.2);
    }
    // Taps an advert button once it is clickable, and lets the instant advert pay.
    void WatchAdvert(engine::GameObject* button) {
        ASSERT_TRUE(H().RunUntil([button] { return Clickable(button); }, 120)) << "the advert button waits";
        H().Tap(*button);
        H().RunSeconds(0.3);
    }

    static float TimeScale() { return engine::App::Current()->GetTime().TimeScale(); }

    // The texts of the rising reward tips shown under `root`.
    static std::vector<std::string> Tips(engine::GameObject* root) {
        std::vector<std::string> out;
        std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* o) {
            if (auto* tip = o->GetComponent<Tip>(); tip && o->IsActiveInHierarchy() && tip->TipTra()) {
                if (auto* text = tip->TipTra()->GetComponentInChildren<engine::Text>())
                    out.push_back(text->GetText());
            }
            for (std::size_t i = 0; i < o->ChildCount(); ++i)
                walk(o->GetChild(i));
        };
        if (root) walk(root);
        return out;
    }
};

} // namespace seatwise::shop
