/*
 * Switches a person's figure between child and adult by showing one set of parts, hiding the other
 * and shifting the shared ones. Awake turns the authored paths into objects, and Change works on
 * those, so before Awake it has nothing to act on.
 */
#include "game/puzzle/PersonModel.h"

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/resources/ObjectRef.h"

namespace seatwise {
namespace {

// An empty path means the part is not used and passes silently; a path that leads nowhere is
// logged. Both give an empty reference.
engine::Ref<engine::GameObject> Resolve(const engine::GameObject& from, const std::string& path) {
    if (path.empty()) return {};
    engine::GameObject* found = engine::ResolveObjectPath(from, path);
    if (!found) engine::LogWarning("PersonModel on \"{}\": no part \"{}\"", from.Name(), path);
    return found;
}

std::vector<engine::Ref<engine::GameObject>> ResolveAll(const engine::GameObject& from,
                                                        const std::vector<std::string>& paths) {
    std::vector<engine::Ref<engine::GameObject>> parts;
    // Unresolved parts are dropped, so the list can be shorter than its paths.
    for (const auto& p : paths)
        if (auto part = Resolve(from, p)) parts.push_back(part);
    return parts;
}

void SetLocalY(engine::GameObject* part, float y) {
    if (!part) return;
    // x and z keep their values. The height is set, not added, so repeated changes do not drift.
    engine::Vec3 p = part->GetTransform().LocalPosition();
    p.y = y;
    part->GetTransform().SetLocalPosition(p);
}

} // namespace

void PersonModel::Awake() {
    const engine::GameObject& self = *GetGameObject();
    ChildModel = ResolveAll(self, fields_.ChildModel);
    AdultModel = ResolveAll(self, fields_.AdultModel);
    ChangePosModel = ResolveAll(self, fields_.ChangePosModel);
    HeadModel = ResolveAll(self, fields_.HeadModel);
    FaceModel = Resolve(self, fields_.FaceModel);
    FaceModel_Other = Resolve(self, fields_.FaceModel_Other);
    EyelashModel = Resolve(self, fields_.EyelashModel);
}

void PersonModel::Change(bool isChild) {
    for (auto& part : ChildModel)
        if (auto* o = part.Get()) o->SetActive(isChild);
    for (auto& part : AdultModel)
        if (auto* o = part.Get()) o->SetActive(!isChild);
    for (auto& part : ChangePosModel)
        SetLocalY(part.Get(), isChild ? 0.226f : 0.4f);
    // Both faces drop by 0.2 for a child and return to 0 for an adult; an absent face is skipped
    // by SetLocalY.
    SetLocalY(FaceModel.Get(), isChild ? -0.2f : 0.0f);
    SetLocalY(FaceModel_Other.Get(), isChild ? -0.2f : 0.0f);
}

} // namespace seatwise
