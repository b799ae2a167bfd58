#pragma once
// Something drawn on a canvas inside its RectTransform: a colour with alpha,
// a material, and whether pointer events may pick it (raycast target).
// Image and Text derive from it. Graphic objects always have a RectTransform:
// one is added when a graphic is created on an object without.
#include "engine/core/Cloneable.h"
#include "engine/core/Vec2.h"
#include "engine/render/Color.h"

#include <memory>

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Painter;

class Graphic : public Behaviour {
public:
    ~Graphic() override;

    Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The graphic's own material (each graphic owns its copy, also after Instantiate); null: default drawing.
    Material* GetMaterial() const { return material_.get(); }
    // Takes a copy of `material` (null: back to default drawing).
    void SetMaterial(const Material* material);

    RectTransform* GetRectTransform() const;
    // The canvas it draws on (the nearest canvas above it, itself included), or null.
    Canvas* GetCanvas() const;

    // Active, enabled, a raycast target, and the screen point inside its rect.
    virtual bool IsRaycastHit(Vec2 screenPoint) const;

    // Draws the graphic (the canvas's drawing pass calls this, bottom first).
    virtual void Draw(Painter& painter) const = 0;
    // Draw, with the vertices passed through the enabled MeshEffects beside the graphic first.
    void Render(Painter& painter) const;

protected:
    Graphic();
    Graphic(const Graphic& other);
    void Awake() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::unique_ptr<Material> material_;
};

} // namespace engine
