#pragma once
// A colour gradient over an interface graphic (a mesh effect): each vertex
// takes the gradient's colour at its place between the graphic's lowest and
// highest x (Horizontal) or y (Vertical). The largest coordinate (the right or
// the top) takes the gradient's start colour. The gradient is set in the
// prefab: "gradient": [{"time": 0, "color": "#FFE08A"}, {"time": 1, "color": "#FF8A3D"}].
#include "engine/core/Cloneable.h"
#include "engine/render/Color.h"
#include "engine/ui/MeshEffect.h"

#include <vector>

namespace seatwise {

enum class Dir { Horizontal = 0, Vertical = 1 };

// Colour keys at times 0..1, blended linearly; before the first key its colour, after the last the last's.
struct ColorGradient {
    struct Key {
        float time = 0;
        engine::Color color;
    };
    std::vector<Key> keys; // by time
    engine::Color Evaluate(float t) const;
};

class GradientImage : public engine::Cloneable<GradientImage, engine::MeshEffect> {
public:
    static constexpr const char* kTypeName = "GradientImage";

    GradientImage() = default;
    GradientImage(const GradientImage& other) = default;

    // Registers the prefab component "GradientImage" (fields "dir", "gradient").
    static void Register();

    void ModifyMesh(std::vector<engine::MeshVertex>& vertices) override;
    // A colour channel as the graphic's bytes carry it: clamped to 0..1, x 255, halves to even.
    static float ToByteChannel(float value);

    Dir dir = Dir::Vertical;
    ColorGradient gradient;
};

} // namespace seatwise
