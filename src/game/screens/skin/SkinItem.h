#pragma once
// One skin in the skin screen's list: grade icon, picture, name, the lock
// over it (with what unlocks it) while it cannot be had yet, the advert button
// with the adverts watched toward it, and the mark of the selected skin. A tap
// on an unlocked skin selects it.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class SkinItemModel;
class SkinPanel;

class SkinItem : public engine::Cloneable<SkinItem> {
public:
    static constexpr const char* kTypeName = "SkinItem";

    SkinItem() = default;
    SkinItem(const SkinItem& other) : engine::Cloneable<SkinItem>(other) {}

    void Init(SkinItemModel* model);
    void RefreshState();
    void ADButtonBtnCB();
    void BtnCB();
    int ID() const;
    // Opens the unlock celebration of this skin, flying to its kind's tab on `panel`.
    void CelebrateUnlock(const SkinPanel& panel);

    // The lock text of a skin that cannot be had yet: "新年活动解锁", or the games still to play.
    static std::string LockText(const SkinItemModel& model);
    // Whether an advert can bring the skin nearer: locked, of the advert kind, its games played.
    static bool CanWatchAdvert(const SkinItemModel& model);

    SkinItemModel* Model = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::Button> btn_;
    engine::Ref<engine::Image> gradeIconImg_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Image> lockImg_;
    engine::Ref<engine::Image> lockIconImg_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Text> lockInfoTmp_;
    engine::Ref<engine::Text> adScaleTmp_;
    engine::Ref<engine::GameObject> selectTra_;
    PanelButtons buttons_;
};

} // namespace seatwise
