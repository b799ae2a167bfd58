#include "game/puzzle/PuzzleSpace.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/config/Const.h"
#include "game/puzzle/CameraControl.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

engine::Camera* PuzzleSpace::LevelCamera() {
    engine::Camera* cam = CameraControl::Inst() ? CameraControl::Inst()->Cam() : nullptr;
    if (!cam) cam = engine::Camera::Main();
    // The renderer gives cameras the output size when it draws; a rig made this frame has not been
    // drawn yet, and its conversions must already agree with the pointer and the canvas.
    UIRoot* ui = UIRoot::Inst();
    engine::Canvas* canvas = ui ? ui->RootCanvas() : nullptr;
    if (cam && canvas) {
        const engine::Vec2 output = canvas->ScreenSize();
        if (output.x > 0 && output.y > 0 &&
            (cam->ScreenSize().x != output.x || cam->ScreenSize().y != output.y))
            cam->SetScreenSize(output);
    }
    return cam;
}

engine::Vec3 PuzzleSpace::FingerWorld(engine::Vec2 screen) {
    engine::Camera* cam = LevelCamera();
    if (!cam) return {screen.x, screen.y, 0};
    // The ray's origin serves as the map point, which holds for a camera with parallel rays
    // looking straight along z.
    engine::Vec3 origin = cam->ScreenPointToRay(screen).origin;
    return {origin.x, origin.y, 0};
}

engine::Vec3 PuzzleSpace::DragPoint(engine::Vec2 screen) {
    engine::Vec3 p = FingerWorld(screen);
    p.y += Const::PersonOffset;
    return p;
}

engine::Vec3 PuzzleSpace::WorldToPanel(engine::Vec3 world) {
    engine::Camera* cam = LevelCamera();
    UIRoot* ui = UIRoot::Inst();
    if (!cam) return world;
    engine::Vec3 screen = cam->WorldToScreenPoint(world);
    return ui ? ui->ScreenToUI({screen.x, screen.y}) : screen;
}

engine::Vec2 PuzzleSpace::FingerFor(engine::Vec3 world) {
    engine::Camera* cam = LevelCamera();
    if (!cam) return {world.x, world.y};
    // Reverses DragPoint by taking the offset off before projecting: the returned finger position
    // is the one whose drag point lands on the given x and y.
    engine::Vec3 s = cam->WorldToScreenPoint(world - engine::Vec3{0, Const::PersonOffset, 0});
    return {s.x, s.y};
}

float PuzzleSpace::MapScale() {
    CameraControl* rig = CameraControl::Inst();
    return rig ? rig->MapScale() : 1.0f;
}

engine::Vec2 PuzzleSpace::ScreenOfPanelObject(const engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    // The root canvas the object is drawn on: the interface root's for panels, a viewer's own for a
    // prefab shown without the game (--show).
    const engine::Canvas* own = object.GetComponentInParent<engine::Canvas>(true);
    const engine::Canvas* canvas = own ? own->RootCanvas() : nullptr;
    if (!canvas && UIRoot::Inst()) canvas = UIRoot::Inst()->RootCanvas();
    if (!rect || !canvas) return {};
    auto corners = rect->WorldCorners();
    engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::Vec3 local = canvas->GetTransform()->InverseTransformPoint(centre);
    return canvas->CanvasToScreen({local.x, local.y});
}

} // namespace seatwise
