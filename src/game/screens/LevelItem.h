#pragma once
// One node of the home screen's level road: the road line leading to it (grey,
// filled green once the level is reached), the node icon with the level
// number, the lock of a level not reached yet and the difficult marks.
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace seatwise {

class LevelItem : public engine::Cloneable<LevelItem, engine::Behaviour> {
public:
    static constexpr const char* kTypeName = "LevelItem";
    // The prefab type "LevelItem".
    static void Register();

    void Init(int id);
    // Line fill and lock from the level's state, icon from whether it is the level to play.
    void RefreshState();

    int ID = 0;
    engine::Image* LineImg = nullptr;
    engine::Image* LineProgressImg = nullptr;
    engine::Image* IconImg = nullptr;
    engine::Image* DifficultImg = nullptr;
    engine::Image* LockImg = nullptr;
    engine::Text* IDTmp = nullptr;
    engine::Text* DifficultInfoTmp = nullptr;

protected:
    void Awake() override;
};

} // namespace seatwise
