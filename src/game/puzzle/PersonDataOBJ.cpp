/*
 * Turns a person authored under a seat of a map into the PersonData record the level plays with.
 * Awake must have resolved the seat before CopaData is called, since the record's numbers come
 * from it. The two Refresh methods show the authored portrait and note on the object's own
 * children.
 */
#include "game/puzzle/PersonDataOBJ.h"

#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/puzzle/GameSeat.h"
#include "game/ui/PanelChildren.h"

namespace seatwise {

PersonDataOBJ::PersonDataOBJ(PersonDataFields f)
    : IsInit(f.IsInit), PersonType(static_cast<UnitType>(f.PersonType)), Icon(std::move(f.Icon)),
      IconInfo(std::move(f.IconInfo)), nameType(static_cast<NameType>(f.nameType)), Name(std::move(f.Name)),
      seatPath_(std::move(f.Seat)) {}

// The resolved seat_ is left out on purpose of the copy: it would point at the source's seat, and
// Awake finds the copy's own.
PersonDataOBJ::PersonDataOBJ(const PersonDataOBJ& other)
    : Cloneable(other), IsInit(other.IsInit), PersonType(other.PersonType), Icon(other.Icon),
      IconInfo(other.IconInfo), nameType(other.nameType), Name(other.Name), seatPath_(other.seatPath_) {}

void PersonDataOBJ::Awake() {
    // The author names the seat; the path is resolved per copy so every instance finds its own seat.
    if (seatPath_) seat_ = seatPath_.Resolve<GameSeat>(*GetGameObject());
    if (!seat_)
        engine::LogError("person \"{}\" names no GameSeat (Seat \"{}\")", GetGameObject()->Name(),
                         seatPath_.path);
}

PersonData PersonDataOBJ::CopaData() const {
    PersonData data;
    data.IsInit = IsInit;
    data.Icon = Icon;
    data.Name_Type = nameType;
    data.CustomName = Name;
    // The seat's number serves as both ids, so seat 7 gives person 7 on seat 7, and two persons
    // under one seat number would share an id.
    const int id = seat_ ? seat_.Get()->ID : 0;
    data.PersonID = id;
    data.SeatID = id;
    return data;
}

void PersonDataOBJ::RefreshIcon() {
    if (engine::SpriteRenderer* renderer =
            PanelChildren(*GetGameObject(), kTypeName).Get<engine::SpriteRenderer>("Icon"))
        renderer->SetSprite(Icon);
}

void PersonDataOBJ::RefreshIconInfo() {
    // Without an "Info" text the note is skipped.
    engine::WorldText* text = PanelChildren(*GetGameObject(), kTypeName).Get<engine::WorldText>("Info");
    if (!text) return;
    text->SetText(IconInfo);
    text->Block().MutableStyle().color = IsInit ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
}

std::string PersonDataOBJ::PortraitFolder(int personType) {
    return "Icon/Character/" + std::string(game::solver::PersonKinds::PortraitFolder(personType));
}

} // namespace seatwise
