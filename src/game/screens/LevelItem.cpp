#include "game/screens/LevelItem.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/ui/PanelChildren.h"

#include <string>

namespace seatwise {

namespace {
constexpr const char* kDoneIcon = "Icon/LevelNode_Done";
constexpr const char* kCurrentIcon = "Icon/LevelNode_Current";
constexpr const char* kLockedIcon = "Icon/LevelNode_Locked";
} // namespace

void LevelItem::Register() {
    struct Fields {};
    engine::ComponentRegistry::Register<Fields>(
        kTypeName, [](engine::FieldReader&) { return Fields{}; },
        [](engine::GameObject& object, const Fields&) { object.AddComponent<LevelItem>(); });
}

void LevelItem::Awake() {
    PanelChildren children(*GetGameObject(), kTypeName);
    LineImg = children.Get<engine::Image>("Line");
    LineProgressImg = children.Get<engine::Image>("LineProgress");
    IconImg = children.Get<engine::Image>("Icon");
    DifficultImg = children.Get<engine::Image>("Icon/Difficult");
    LockImg = children.Get<engine::Image>("Icon/Lock");
    IDTmp = children.Get<engine::Text>("Icon/ID");
    DifficultInfoTmp = children.Get<engine::Text>("Icon/DifficultInfo");
}

void LevelItem::Init(int id) {
    ID = id;
    if (IDTmp) IDTmp->SetText(std::to_string(id));
    const WorldModel* world = DataContral::CurrentWorld();
    const bool difficult = world && world->IsLevelDifficult(id);
    SetActive(DifficultImg, difficult);
    SetActive(DifficultInfoTmp, difficult);
    // The road begins at level 1: nothing leads to it.
    SetActive(LineImg, id > 1);
    SetActive(LineProgressImg, id > 1);
    RefreshState();
}

void LevelItem::RefreshState() {
    const WorldModel* world = DataContral::CurrentWorld();
    // The level to play is open even before its first start marks it reached (just after a win).
    const bool current = world && world->CurrentLevel() == ID;
    const bool open = current || (world && world->GetLevelState(ID) != 0);
    if (LineProgressImg) LineProgressImg->SetFillAmount(open ? 1.0f : 0.0f);
    SetActive(LockImg, !open);
    if (IconImg) IconImg->SetSprite(!open ? kLockedIcon : current ? kCurrentIcon : kDoneIcon);
}

} // namespace seatwise
