#pragma once
// Authoring data of one person in a map prefab, a child of the seat the
// person belongs to: the seat, whether it is given (seated at the start), the
// kind (for the portrait folder), the portrait, how it is named, and an
// authoring note. Children "Icon" (sprite renderer) and "Info" (world text).
// The level controller turns it into a PersonData and hides it.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/resources/ObjectRef.h"
#include "game/model/NameType.h"
#include "game/model/PersonData.h"

#include <string>
#include <string_view>

namespace seatwise {

class GameSeat;
using UnitType = game::solver::UnitType;

struct PersonDataFields {
    engine::ObjectRef Seat;
    bool IsInit = false;
    int PersonType = 0;
    std::string Icon;
    std::string IconInfo;
    int nameType = 0;
    std::string Name;
};

class PersonDataOBJ : public engine::Cloneable<PersonDataOBJ> {
public:
    static constexpr const char* kTypeName = "PersonDataOBJ";

    PersonDataOBJ() = default;
    explicit PersonDataOBJ(PersonDataFields fields);
    PersonDataOBJ(const PersonDataOBJ& other);

    // The person record: both numbers are the seat's number. A person without
    // a seat gets number 0 (logged: the content must name the seat).
    PersonData CopaData() const;
    // Shows Icon on the "Icon" sprite renderer.
    void RefreshIcon();
    // Writes IconInfo into "Info": white for a given person, red otherwise.
    void RefreshIconInfo();
    // "Icon/Character/" + the kind's folder; empty folder for a kind outside 0..9.
    static std::string PortraitFolder(int personType);

    GameSeat* Seat() const { return seat_.Get(); }

    bool IsInit = false;
    UnitType PersonType = UnitType::男;
    std::string Icon;
    std::string IconInfo;
    NameType nameType = NameType::自定义;
    std::string Name;

protected:
    void Awake() override;

private:
    engine::ObjectRef seatPath_;
    engine::Ref<GameSeat> seat_;
};

} // namespace seatwise
