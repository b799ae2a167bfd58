#pragma once
// The home screen's way to the skin screen: a tile whose button opens
// SkinPanel. It lives on the tile, so the screen it sits on needs no code.
#include "engine/core/Cloneable.h"
#include "game/ui/PanelButtons.h"

namespace seatwise {

class SkinEntryButton : public engine::Cloneable<SkinEntryButton> {
public:
    static constexpr const char* kTypeName = "SkinEntryButton";

    SkinEntryButton() = default;
    SkinEntryButton(const SkinEntryButton& other) : engine::Cloneable<SkinEntryButton>(other) {}

    static void Open();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PanelButtons buttons_;
};

// Registers the skin screens and the skin images as prefab components.
void RegisterSkinScreens();

} // namespace seatwise
