#pragma once
// An image that shows the selected skin of one kind: the energy icons show
// the selected bacon, the home banner's table the selected pot, the pointer
// and tutorial hands the selected hand. It takes the skin's picture when
// enabled and again at every OnSkinChange of its kind, so a new choice shows
// at once. Without a skins model (a prefab shown on its own) it keeps the
// sprite the prefab gives it. A disabled one leaves its image alone.
#include "engine/core/Cloneable.h"
#include "game/model/BaseSkinType.h"
#include "game/startup/EvtDispatcher.h"

namespace engine {
class Image;
}

namespace seatwise {

class SkinImage : public engine::Cloneable<SkinImage> {
public:
    static constexpr const char* kTypeName = "SkinImage";

    SkinImage() = default;
    SkinImage(const SkinImage& other) : engine::Cloneable<SkinImage>(other), Kind(other.Kind) {}

    // Registers the prefab component "SkinImage" with its field "kind" ("Meat", "Pot", "Hand").
    static void Register();

    // Takes the picture of the kind's selected skin.
    void Refresh();

    // `image` shows the selected skin of `kind` from now on (its SkinImage is added when missing).
    static void Follow(engine::Image& image, BaseSkinType kind);
    // `image` keeps the pictures it is given: its SkinImage, if any, is disabled.
    static void Unfollow(engine::Image& image);

    BaseSkinType Kind = BaseSkinType::Meat;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnSkinChange(const EvtArgs& args);
    ListenerLife life_;
};

} // namespace seatwise
