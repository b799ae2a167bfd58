/*
 * Ties the type names used in prefabs to the puzzle's C++ components. A type with fields is
 * registered with two functions: the first reads the fields into a plain value and reports bad
 * ones through Fail, the second builds the component on an object from that value alone. Types
 * that need no reader go through RegisterPlain, and the in-level panel through RegisterPanel. The
 * helpers share no state; RegisterPuzzleComponents runs them all.
 */
#include "game/puzzle/PuzzleComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/puzzle/BaseMap.h"
#include "game/puzzle/CameraControl.h"
#include "game/puzzle/CameraFollow.h"
#include "game/puzzle/ConditionItem.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonDataOBJ.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PersonModel.h"
#include "game/puzzle/ReadySeat.h"
#include "game/startup/GameScene.h"
#include "game/ui/PanelRegistry.h"
#include "game/util/RegisterPlain.h"

#include <cmath>

namespace seatwise {
namespace {

using engine::ComponentRegistry;
using engine::FieldReader;
using engine::GameObject;

void RegisterMap() {
    struct MapFields {
        engine::Vec3 camPos;
        float camSize;
        engine::Vec2 roomMin, roomMax;
    };
    // The struct is local because just these two functions use it: what the reader returns is what
    // the builder receives.
    ComponentRegistry::Register<MapFields>(
        BaseMap::kTypeName,
        [](FieldReader& r) {
            auto p = r.Float3("CamPos", {0, 0, -20});
            const float size = r.Float("CamSize", 0);
            // The isfinite test is needed besides the sign test, because NaN < 0 is false and NaN
            // would otherwise pass as a size. Exactly 0 is accepted and stands for the default
            // camera.
            if (!std::isfinite(size) || size < 0)
                r.Fail("CamSize", "must be 0 (default camera) or a positive size");
            const auto lo = r.Float2("RoomMin", {0, 0});
            const auto hi = r.Float2("RoomMax", {0, 0});
            // Equal corners mean that no room is given. Both fields default to (0, 0), so a map
            // that sets neither passes the check below.
            const bool none = lo == hi;
            // Both axes must grow. Corners (-3, -4) and (3, -4) differ, so a room is meant, but it
            // has no height and is refused.
            if (!none && !(hi[0] > lo[0] && hi[1] > lo[1]))
                r.Fail("RoomMax", "must lie above and right of RoomMin");
            // The values are matched to MapFields by position. The two corners have the same type,
            // so swapping them, or reordering the struct's members, would still compile.
            return MapFields{{p[0], p[1], p[2]}, size, {lo[0], lo[1]}, {hi[0], hi[1]}};
        },
        [](GameObject& o, const MapFields& f) {
            o.AddComponent<BaseMap>(f.camPos, f.camSize, f.roomMin, f.roomMax);
        });

    ComponentRegistry::Register<int>(
        GameSeat::kTypeName,
        [](FieldReader& r) {
            // ID is read without a default, unlike the map's fields above. The value 0 passes, so
            // a seat that has no number yet can still be loaded.
            const int id = r.Int("ID");
            if (id < 0) r.Fail("ID", "a seat number is 1 or more (0: not yet numbered)");
            return id;
        },
        [](GameObject& o, const int& id) { o.AddComponent<GameSeat>(id); });
    RegisterPlain<ReadySeat>();
}

void RegisterPerson() {
    ComponentRegistry::Register<PersonDataFields>(
        PersonDataOBJ::kTypeName,
        [](FieldReader& r) {
            PersonDataFields f;
            // Seat is read without a default, while the fields below fall back to false, 0 or an
            // empty string.
            f.Seat = r.Ref("Seat");
            f.IsInit = r.Bool("IsInit", false);
            f.PersonType = r.Int("PersonType", 0);
            // Both ends are allowed, 0 and 9 alike, and the default 0 is itself a valid kind. The
            // same holds for nameType with 0 and 5.
            if (f.PersonType < 0 || f.PersonType > 9) r.Fail("PersonType", "a person kind is 0..9");
            f.Icon = r.String("Icon", "");
            f.IconInfo = r.String("IconInfo", "");
            f.nameType = r.Int("nameType", 0);
            if (f.nameType < 0 || f.nameType > 5) r.Fail("nameType", "a name kind is 0..5");
            f.Name = r.String("Name", "");
            return f;
        },
        [](GameObject& o, const PersonDataFields& f) { o.AddComponent<PersonDataOBJ>(f); });

    ComponentRegistry::Register<PersonModelFields>(
        PersonModel::kTypeName,
        [](FieldReader& r) {
            // The parts stay plain strings here. PersonModel keeps this struct in fields_, beside
            // the object references of the same names.
            PersonModelFields f;
            f.ChildModel = r.Strings("ChildModel");
            f.AdultModel = r.Strings("AdultModel");
            f.ChangePosModel = r.Strings("ChangePosModel");
            f.HeadModel = r.Strings("HeadModel");
            f.FaceModel = r.String("FaceModel", "");
            f.FaceModel_Other = r.String("FaceModel_Other", "");
            f.EyelashModel = r.String("EyelashModel", "");
            return f;
        },
        [](GameObject& o, const PersonModelFields& f) { o.AddComponent<PersonModel>(f); });
}

// The seat labels of the map prefabs: world text whose size is given in world units.
void RegisterSeatLabel() {
    struct SeatLabelFields {
        std::string text;
        float fontSize;
        engine::Color color;
    };
    // Registered under a literal name because the label has no component class of its own: the
    // builder turns it into an engine::WorldText.
    ComponentRegistry::Register<SeatLabelFields>(
        "SeatLabel",
        [](FieldReader& r) {
            SeatLabelFields f{r.String("text", ""), r.Float("fontSize", 0.5f),
                              engine::Color::FromArray(r.Color("color", {1, 1, 1, 1}))};
            // Written as a negated comparison so that NaN fails too; fontSize <= 0 would be false
            // for NaN and let it through.
            if (!(f.fontSize > 0)) r.Fail("fontSize", "must be a positive size in world units");
            return f;
        },
        [](GameObject& o, const SeatLabelFields& f) {
            auto* t = o.AddComponent<engine::WorldText>();
            auto& style = t->Block().MutableStyle();
            // The style holds a whole number, so the product is rounded to the nearest one: 35.7
            // becomes 36, where a bare cast would cut it to 35.
            style.fontSize =
                static_cast<int>(std::lround(f.fontSize * engine::WorldText::kUnitsPerWorldUnit));
            style.color = f.color;
            style.horizontal = engine::HorizontalAlign::Center;
            style.vertical = engine::VerticalAlign::Middle;
            t->SetText(f.text);
            t->SetSortingOrder(3);
        });
}

// The follow camera: "player" (a path to the target, optional), "offset", "smooth", "IsStop".
void RegisterCameraFollow() {
    struct FollowFields {
        engine::ObjectRef player;
        engine::Vec3 offset;
        bool smooth;
        bool isStop;
    };
    ComponentRegistry::Register<FollowFields>(
        CameraFollow::kTypeName,
        [](FieldReader& r) {
            // The two bool members have no initial values, so each must be set before f is
            // returned.
            FollowFields f;
            f.player = r.OptionalRef("player");
            const auto o = r.Float3("offset", {0, 0, 0});
            f.offset = {o[0], o[1], o[2]};
            f.smooth = r.Bool("smooth", true);
            f.isStop = r.Bool("IsStop", false);
            return f;
        },
        [](GameObject& o, const FollowFields& f) {
            o.AddComponent<CameraFollow>(f.player, f.offset, f.smooth, f.isStop);
        });
}

} // namespace

// The helpers above are private to this file, so a type added to one of them, or a new helper,
// takes effect only through this function.
void RegisterPuzzleComponents() {
    RegisterMap();
    RegisterPerson();
    RegisterSeatLabel();
    RegisterPlain<PersonItem>();
    RegisterPlain<ConditionItem>();
    RegisterPlain<CameraControl>();
    RegisterCameraFollow();
    RegisterPanel<GamePanel>();
}

} // namespace seatwise
