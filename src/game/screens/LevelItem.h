#pragma once
// One node of the home screen's level road: the road line leading to it (grey,
// filled green once the level is reached), the node icon with the level
// number, the lock of a level not reached yet and the difficult marks.
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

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

    // ---- children (looked up when created; null when the prefab lacks one) ----
    engine::Image* LineProgressImg() const { return lineProgressImg_.Get(); }
    engine::Image* IconImg() const { return iconImg_.Get(); }
    engine::Image* LockImg() const { return lockImg_.Get(); }
    engine::Text* IDTmp() const { return idTmp_.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> lineImg_;
    engine::Ref<engine::Image> lineProgressImg_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Image> difficultImg_;
    engine::Ref<engine::Image> lockImg_;
    engine::Ref<engine::Text> idTmp_;
    engine::Ref<engine::Text> difficultInfoTmp_;
};

} // namespace seatwise
