#pragma once
// Outline switch of a sprite-drawn object: remembers the first renderer's
// material and the renderers it may change (those whose object carries no
// OutLine_Disable). Show changes nothing; Hide restores the material.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace seatwise {

// Marks a renderer's object as left alone by OutLine2D.
class OutLine_Disable : public engine::Cloneable<OutLine_Disable> {};

class OutLine2D : public engine::Cloneable<OutLine2D> {
public:
    void Show() {}
    void Hide();

    engine::Material InitMat;
    std::vector<engine::Ref<engine::SpriteRenderer>> renders;

protected:
    void Awake() override;
};

} // namespace seatwise
