/*
 * Fills one node of the level road from the current world's data. Awake looks up the child
 * widgets, Init binds the node to a level number and sets what depends on that number alone, and
 * RefreshState sets what changes with progress. RefreshState reads ID, so Init has to come first;
 * after that it can be called again by itself.
 */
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

// The component has no fields to read from the prefab, so the reader is ignored and the factory
// just adds it to the object.
void LevelItem::Register() {
    struct Fields {};
    engine::ComponentRegistry::Register<Fields>(
        kTypeName, [](engine::FieldReader&) { return Fields{}; },
        [](engine::GameObject& object, const Fields&) { object.AddComponent<LevelItem>(); });
}

void LevelItem::Awake() {
    PanelChildren children(*GetGameObject(), kTypeName);
    lineImg_ = children.Get<engine::Image>("Line");
    lineProgressImg_ = children.Get<engine::Image>("LineProgress");
    iconImg_ = children.Get<engine::Image>("Icon");
    difficultImg_ = children.Get<engine::Image>("Icon/Difficult");
    lockImg_ = children.Get<engine::Image>("Icon/Lock");
    idTmp_ = children.Get<engine::Text>("Icon/ID");
    difficultInfoTmp_ = children.Get<engine::Text>("Icon/DifficultInfo");
}

void LevelItem::Init(int id) {
    ID = id;
    if (engine::Text* text = idTmp_.Get()) text->SetText(std::to_string(id));
    const WorldModel* world = DataContral::CurrentWorld();
    // Without a current world the level counts as not difficult, and RefreshState shows it as
    // locked.
    const bool difficult = world && world->IsLevelDifficult(id);
    SetActive(difficultImg_, difficult);
    SetActive(difficultInfoTmp_, difficult);
    // The road begins at level 1: nothing leads to it.
    SetActive(lineImg_, id > 1);
    SetActive(lineProgressImg_, id > 1);
    RefreshState();
}

void LevelItem::RefreshState() {
    const WorldModel* world = DataContral::CurrentWorld();
    // The level to play is open even before its first start marks it reached (just after a win).
    const bool current = world && world->CurrentLevel() == ID;
    // A level with state 0 still counts as open when it is the current one, so it gets a full
    // line, no lock and the current icon.
    const bool open = current || (world && world->GetLevelState(ID) != 0);
    if (engine::Image* line = lineProgressImg_.Get()) line->SetFillAmount(open ? 1.0f : 0.0f);
    SetActive(lockImg_, !open);
    // Locked is tested first, then current; an open level that is not current shows as done.
    if (engine::Image* icon = iconImg_.Get())
        icon->SetSprite(!open ? kLockedIcon : current ? kCurrentIcon : kDoneIcon);
}

} // namespace seatwise
