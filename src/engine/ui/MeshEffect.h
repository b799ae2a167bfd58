#pragma once
// The mesh-modification hook of interface graphics: a MeshEffect beside a
// Graphic (Image or Text) sees every vertex the graphic is drawn with, in the
// graphic's local space, and may change them (colour, position, texture
// coordinates) before they are drawn. While an enabled effect is present the
// graphic is drawn through triangles only (the plain-copy shortcuts are off),
// so every pixel it covers comes from the vertices the effect wrote. Effects
// run in component order; one with no vertices is not called.
#include "engine/core/Behaviour.h"
#include "engine/render/Painter.h"

#include <vector>

namespace engine {

class MeshEffect : public Behaviour {
public:
    // Changes the graphic's vertices in place (never their number).
    virtual void ModifyMesh(std::vector<MeshVertex>& vertices) = 0;

protected:
    MeshEffect() = default;
    MeshEffect(const MeshEffect& other) = default;
};

} // namespace engine
