#pragma once
// The level's camera rig: the orthographic main camera at "MoveRoot/Main
// Camera" that draws the map and casts the touch queries, and the normally
// hidden second camera at "MoveRoot/ShowCamera". Placing, zooming and
// shaking the camera go through here.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"
#include "engine/core/Vec3.h"
#include "engine/render/Color.h"
#include "game/puzzle/solver/RoomFit.h"

#include <optional>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace seatwise {

enum class FreeCameraType { Normal = 0 };

class CameraControl : public engine::Cloneable<CameraControl> {
public:
    static constexpr const char* kTypeName = "CameraControl";
    // What the camera shows where the room's floor ends.
    static constexpr engine::Color kRoomSurround = engine::Color::FromBytes(0xF3, 0xD9, 0xB5);
    // Edge length of the box the visibility test places at a point.
    static constexpr float kVisibilityBox = 10.0f;

    static CameraControl* Inst() { return engine::ServiceSlot<CameraControl>::Get(); }
    // Builds the rig ("CameraRig" with "MoveRoot/Main Camera" and "MoveRoot/ShowCamera") in the active scene.
    static CameraControl* CreateRig();

    engine::Camera* Cam() const;
    engine::Camera* ShowCam() const;
    engine::GameObject* CamTra() const;

    // time 0: puts the rig at `position` and the size on at once (and remembers it as DefaultSize);
    // otherwise tweens both over `time` seconds and leaves DefaultSize as it is.
    void UpdataCamInfo(engine::Vec3 position, float size, float time);
    // The show camera at `position` with 0.6 × `size`.
    void UpdataShowCamInfo(engine::Vec3 position, float size);
    // Zooms to DefaultSize × factor over 0.5 s.
    void AdiustCamSize(float factor);
    // Places the camera at once so that `room` shows whole between the HUD and the tray (RoomFit), and
    // again whenever the screen's shape changes (a turned phone, a resized window).
    void FitRoom(const game::solver::RoomBox& room);
    // Panel units per world unit now, over the same at the default camera: what seated cards are
    // scaled by so that they keep their size against the room.
    float MapScale() const;
    void Init() {}
    void ResetCamera() {}

    void ShakeCam(float time, float strength);
    void ShakeCam() { ShakeCam(1.0f, 0.25f); }
    void ShakeCamViolent() { ShakeCam(2.0f, 0.6f); }
    // true: an endless light shake; false: stops it with the camera back at its rig position.
    void SetCamShakeState(bool on);

    // Whether a box of kVisibilityBox units centred at `center` is in the main camera's view (the size is
    // not applied: every test uses the same box).
    bool Check_WoldPointIsVisableInMainCamera_ByBonds(engine::Vec3 center, engine::Vec3 size) const;

    float DefaultSize = 12.0f;
    FreeCameraType m_CameraType = FreeCameraType::Normal;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CalculateFrustumPlanes();
    void RefitRoom();

    engine::Ref<engine::Camera> cam_;
    engine::Ref<engine::Camera> showCam_;
    // The view rectangle of the main camera, recomputed after every frame's updates.
    engine::Vec3 viewMin_, viewMax_;
    // The room the camera keeps fitted, and the screen shape it was last fitted to.
    std::optional<game::solver::RoomBox> room_;
    float fittedAspect_ = 0;
};

} // namespace seatwise
