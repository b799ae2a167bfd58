/*
 * Builds and removes the line images that join points of neighbouring rows. StartCreat pairs the
 * points and hands each pair to Creat, which moves the start's first child to the target and adds
 * an image under the start, sized and turned from that child's local position. Clean relies on the
 * same child order: index 0 is the marker, whatever follows is a drawn line. StartCreat clears
 * nothing itself, so a redraw calls for CleanAll first.
 */
#include "game/util/DrawLineHelper.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace seatwise {
namespace {

std::vector<engine::GameObject*> ChildrenOf(const engine::GameObject& object) {
    std::vector<engine::GameObject*> out;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        out.push_back(object.GetChild(i));
    return out;
}

// A null point gives null silently, a missing "Line" is logged; callers skip the point in both
// cases.
engine::GameObject* LineOf(engine::GameObject* point) {
    engine::GameObject* line = point ? point->Find("Line") : nullptr;
    if (point && !line) engine::LogError("DrawLineHelper: point \"{}\" has no child \"Line\"", point->Name());
    return line;
}

} // namespace

void DrawLineHelper::Register() {
    struct Fields {
        std::string icon;
    };
    engine::ComponentRegistry::Register<Fields>(
        kTypeName, [](engine::FieldReader& r) { return Fields{r.String("LineIcon")}; },
        [](engine::GameObject& object, const Fields& f) {
            if (auto* helper = object.AddComponent<DrawLineHelper>()) helper->LineIcon = f.icon;
        });
}

void DrawLineHelper::Creat(engine::GameObject* start, engine::Vec3 end) {
    if (!start || start->ChildCount() == 0) {
        engine::LogError("DrawLineHelper: a line start without its end marker");
        return;
    }
    engine::GameObject* marker = start->GetChild(0);
    // The target is set in world space and read back as a local position, so length and angle come
    // out in the start's own space, where the line is placed too.
    marker->GetTransform().SetPosition(end);
    const engine::Vec3 toMarker = marker->GetTransform().LocalPosition();
    const float length = std::hypot(toMarker.x, toMarker.y);

    engine::GameObject* line = engine::GameObject::Create("line", start);
    line->SetLayer(start->Layer());
    auto* rect = line->AddComponent<engine::RectTransform>();
    auto* image = line->AddComponent<engine::Image>();
    image->SetSprite(LineIcon);
    image->SetRaycastTarget(false);
    rect->SetSizeDelta({kLineWidth, length});
    // Halfway to the marker, its length along the marker's direction: the image's height runs along
    // its local y, so it turns by the direction's angle less a quarter turn.
    const float degrees = std::atan2(toMarker.y, toMarker.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    // A marker at local (30, 40) gives length 50, centre (15, 20) and 53.13 - 90 = -36.87 degrees;
    // one straight up at (0, 100) gives 0 degrees.
    line->GetTransform().SetLocal({toMarker.x * 0.5f, toMarker.y * 0.5f, 0}, degrees, {1, 1, 1});
}

void DrawLineHelper::StartCreat() {
    const std::vector<engine::GameObject*> rows = ChildrenOf(*GetGameObject());
    // Written as i + 1 < size because size - 1 would wrap around for an object without rows.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const std::vector<engine::GameObject*> from = ChildrenOf(*rows[i]);
        const std::vector<engine::GameObject*> to = ChildrenOf(*rows[i + 1]);
        if (from.empty() || to.empty()) continue;
        auto connect = [this](engine::GameObject* a, engine::GameObject* b) {
            if (engine::GameObject* line = LineOf(a)) Creat(line, b->GetTransform().Position());
        };
        if (from.size() == to.size()) {
            for (std::size_t k = 0; k < from.size(); ++k)
                connect(from[k], to[k]);
        } else if (from.size() > to.size()) {
            for (engine::GameObject* a : from)
                connect(a, to.front());
        } else {
            // These lines all hang under one start and share its marker, which ends up at the last
            // point; lines drawn earlier keep the size and angle computed when they were made.
            for (engine::GameObject* b : to)
                connect(from.front(), b);
        }
    }
}

void DrawLineHelper::Clean(engine::GameObject* start) {
    if (!start) return;
    // The loop ends only because DestroyImmediate lowers ChildCount at once; a deferred destroy
    // would leave the count unchanged.
    while (start->ChildCount() > 1)
        engine::DestroyImmediate(start->GetChild(start->ChildCount() - 1));
}

void DrawLineHelper::CleanAll() {
    const std::vector<engine::GameObject*> rows = ChildrenOf(*GetGameObject());
    // Leaves out the last row, as StartCreat draws no lines from it.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        for (engine::GameObject* point : ChildrenOf(*rows[i]))
            Clean(LineOf(point));
    }
}

} // namespace seatwise
