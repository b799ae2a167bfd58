/*
 * Turns a written path into a live object, and an object into the screen point a finger would use.
 * FindObjectByPath splits the path at its slashes, finds the first word among panels, overlays,
 * the map and scene roots, then walks down child by child. It stops at the first word that fails
 * and reports it in FoundObject::error, leaving the object null.
 */
#include "game/unattended/ObjectPath.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzle/BaseMap.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIRoot.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace seatwise {
namespace {

// Empty words are kept, so "A//B" gives "A", "", "B" and "A/" ends with an empty word, which the
// caller rejects. An empty path still gives one empty word, so the caller may read front() without
// a check.
std::vector<std::string_view> SplitObjectPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// "Name[3]" -> ("Name", 3); "Name" -> ("Name", 0). False for a malformed index.
bool SplitChildIndex(std::string_view word, std::string_view& name, std::size_t& index) {
    name = word;
    index = 0;
    if (word.empty() || word.back() != ']') return true;
    const std::size_t open = word.rfind('[');
    if (open == std::string_view::npos) return true;
    // For "Name[3]" the bracket is at 4 and the length is 7, so 7 - 4 - 2 = 1 digit is left.
    // "Name[]" and "Name[3a]" are refused below, since the digits must be there and be read to the
    // end.
    const std::string_view digits = word.substr(open + 1, word.size() - open - 2);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return false;
    name = word.substr(0, open);
    return true;
}

// Objects about to be destroyed are not counted, so an index refers to the children that stay.
// When null is returned, `seen` holds the number of namesakes, which the caller uses to word its
// error.
engine::GameObject* NthChildNamed(const engine::GameObject& parent, std::string_view name, std::size_t index,
                                  std::size_t& seen) {
    seen = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::GameObject* child = parent.GetChild(i);
        if (!child || child->IsDestroyPending() || child->Name() != name) continue;
        if (seen++ == index) return child;
    }
    return nullptr;
}

// The order decides which object wins when names clash: panels, other children of the interface
// root, the level's map, the active scene, then the persistent one. The word is compared whole, so
// an index in brackets is not understood here. "Map" falls through to the scene roots when no
// level is running.
engine::GameObject* FindPathStart(std::string_view first) {
    if (UIRoot* ui = UIRoot::Inst())
        if (BasePanel* panel = ui->GetPanelByName(first)) return panel->GetGameObject();
    // Overlays that are not panels (the house advert, the hand) sit directly under the interface root.
    if (UIRoot* ui = UIRoot::Inst())
        if (engine::GameObject* root = ui->RootTra())
            for (std::size_t i = 0; i < root->ChildCount(); ++i)
                if (engine::GameObject* child = root->GetChild(i);
                    child && !child->IsDestroyPending() && child->Name() == first)
                    return child;
    if (first == "Map")
        if (MainGameControl* control = MainGameControl::Inst())
            if (BaseMap* map = control->Map()) return map->GetGameObject();
    engine::App* app = engine::App::Current();
    if (!app) return nullptr;
    if (engine::GameObject* root = app->Scenes().ActiveScene().FindRoot(first)) return root;
    return app->Scenes().PersistentScene().FindRoot(first);
}

} // namespace

FoundObject FindObjectByPath(std::string_view path) {
    FoundObject found;
    const std::vector<std::string_view> parts = SplitObjectPath(path);
    if (parts.front().empty()) {
        found.error = fmt::format("\"{}\" does not start with a panel or object name", path);
        return found;
    }
    engine::GameObject* at = FindPathStart(parts.front());
    if (!at) {
        found.error = fmt::format("no open panel, map or scene object is called \"{}\"", parts.front());
        return found;
    }
    std::string walked(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string_view name;
        std::size_t index = 0;
        if (parts[i].empty() || !SplitChildIndex(parts[i], name, index)) {
            found.error = fmt::format("\"{}\": \"{}\" is not a child name", path, parts[i]);
            return found;
        }
        std::size_t seen = 0;
        engine::GameObject* next = NthChildNamed(*at, name, index, seen);
        if (!next) {
            // With two rows called "Item", "Item[2]" reports 2 children and the index 2, while a
            // name with no match at all reports a missing child.
            found.error = seen == 0 ? fmt::format("\"{}\" has no child \"{}\"", walked, name)
                                    : fmt::format("\"{}\" has {} children \"{}\", not a [{}]", walked, seen,
                                                  name, index);
            return found;
        }
        at = next;
        walked += '/';
        walked += parts[i];
    }
    found.object = at;
    return found;
}

bool IsInterfaceObject(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>() != nullptr;
}

engine::Vec2 ScreenPointOf(const engine::GameObject& object) {
    if (IsInterfaceObject(object)) return PuzzleSpace::ScreenOfPanelObject(object);
    engine::Camera* camera = PuzzleSpace::LevelCamera();
    if (!camera) return {};
    const engine::Vec3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
    return {screen.x, screen.y};
}

} // namespace seatwise
