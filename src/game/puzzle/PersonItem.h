#pragma once
// One person card of the in-level panel. The card's own image is its
// background and the only part that takes touches; its child "Icon" is the
// portrait that gets dragged, "Name" the person's name for this play, and
// "Plate" the light plate that keeps the name readable once the card sits on
// the map. A name too long for its card is drawn smaller until it fits.
#include "engine/core/Cloneable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "game/model/PersonData.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace seatwise {

class PersonItem : public engine::Cloneable<PersonItem> {
public:
    static constexpr const char* kTypeName = "PersonItem";
    // Where the icon sits inside its card.
    static constexpr engine::Vec3 kIconHome{0, 16.4f, 0};

    // Shows the portrait and the name, and starts the icon's breathing.
    void Init(const PersonData& data, const std::string& name);
    // A short pulse of the whole card.
    void Show();
    // The portrait's slow breathing, from a random moment when the card is made (the cards breathe
    // out of step); again after a drag with `delay` 0, so a drag draws nothing from the seeded random.
    void StartBreathing(float delay);
    // The background goes off: the card stands for a seated person and takes no more touches; the name
    // gets its plate.
    void Finish();
    // The largest font size, from the prefab's down to kMinNameSize, at which `text` fits its width.
    static void FitToWidth(engine::Text& text, int baseSize);
    static constexpr int kMinNameSize = 16;

    int ID() const { return Data.PersonID; }
    engine::Image* IconImg() const;
    engine::Text* NameTmp() const;
    engine::Image* Background() const;

    PersonData Data;
    engine::Vec3 InitScale{1, 1, 1};

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Text> name_;
    engine::Ref<engine::GameObject> plate_;
    int nameSize_ = 0; // the prefab's size, the one a short name keeps
    engine::Ref<engine::Image> background_;
};

} // namespace seatwise
