/*
 * Keeps an image's sprite equal to the selected skin of one kind. Enabling, a skin change event
 * and Follow all lead to Refresh, which looks the skin up in the model each time and stores
 * nothing. Disabling the component is how Unfollow hands the image back to other code.
 */
#include "game/ui/SkinImage.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/DataContral.h"
#include "game/model/SkinItemModel.h"
#include "game/model/SkinModel.h"

namespace seatwise {

void SkinImage::Register() {
    struct Fields {
        BaseSkinType kind = BaseSkinType::Meat;
    };
    engine::ComponentRegistry::Register<Fields>(
        kTypeName,
        [](engine::FieldReader& r) {
            Fields f;
            f.kind = r.Enum<BaseSkinType>(
                "kind",
                {{"Meat", BaseSkinType::Meat}, {"Pot", BaseSkinType::Pot}, {"Hand", BaseSkinType::Hand}},
                BaseSkinType::Meat);
            return f;
        },
        [](engine::GameObject& object, const Fields& f) {
            if (auto* image = object.AddComponent<SkinImage>()) image->Kind = f.kind;
        });
}

void SkinImage::Awake() {
    if (!GetGameObject()->GetComponent<engine::Image>())
        engine::LogError("SkinImage on \"{}\": no image on the same object", GetGameObject()->Name());
    // The listener is bound with life_, a member, and stays registered while the component is
    // disabled; OnSkinChange does its own check for that.
    EvtDispatcher::AddListener(Events::OnSkinChange,
                               EvtListener::Bind(this, &SkinImage::OnSkinChange, life_));
}

void SkinImage::OnEnable() {
    Refresh();
}

void SkinImage::OnSkinChange(const EvtArgs& args) {
    if (!IsEnabled()) return;
    // The pointer form of any_cast gives null on another type instead of throwing. An event with
    // no argument, or one of another type, therefore refreshes every kind.
    const auto* kind = args.empty() ? nullptr : std::any_cast<BaseSkinType>(&args.front());
    if (!kind || *kind == Kind) Refresh();
}

void SkinImage::Follow(engine::Image& image, BaseSkinType kind) {
    auto* skin = image.GetGameObject()->GetComponent<SkinImage>();
    if (!skin) skin = image.GetGameObject()->AddComponent<SkinImage>();
    if (!skin) return;
    // Kind is set first so that a refresh on enabling already uses it. The explicit Refresh covers
    // a component that was enabled before and only changes kind.
    skin->Kind = kind;
    skin->SetEnabled(true);
    skin->Refresh();
}

void SkinImage::Unfollow(engine::Image& image) {
    if (auto* skin = image.GetGameObject()->GetComponent<SkinImage>()) skin->SetEnabled(false);
}

void SkinImage::Refresh() {
    SkinModel* skins = DataContral::Skin();
    auto* image = GetGameObject()->GetComponent<engine::Image>();
    if (!skins || !image) return;
    const SkinItemModel* skin = skins->Find(Kind, skins->GetCurrentSkinID(Kind));
    // A skin that is not found or has no icon leaves the present sprite in place.
    if (skin && !skin->Icon().empty()) image->SetSprite(skin->Icon());
}

} // namespace seatwise
