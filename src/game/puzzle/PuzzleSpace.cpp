#include "game/puzzle/PuzzleSpace.h"

#include "engine/render/Camera.h"
#include "game/config/Const.h"
#include "game/puzzle/CameraControl.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

engine::Camera* PuzzleSpace::LevelCamera() {
    if (CameraControl* rig = CameraControl::Inst())
        if (engine::Camera* cam = rig->Cam()) return cam;
    return engine::Camera::Main();
}

engine::Vec3 PuzzleSpace::FingerWorld(engine::Vec2 screen) {
    engine::Camera* cam = LevelCamera();
    if (!cam) return {screen.x, screen.y, 0};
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

} // namespace seatwise
