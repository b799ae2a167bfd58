#pragma once
// A seat of the home scene's decoration: remembers its child "Floor". No
// puzzle operation uses it.
#include "game/puzzle/BaseSeat.h"

namespace seatwise {

class ReadySeat : public engine::Cloneable<ReadySeat, BaseSeat> {
public:
    static constexpr const char* kTypeName = "ReadySeat";

    engine::GameObject* FloorTra() const { return floor_.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> floor_;
};

} // namespace seatwise
