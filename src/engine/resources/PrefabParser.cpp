/*
 * Turns one prefab document into a tree of nodes in two passes. The first recurses through the
 * JSON, reading each object through its own FieldReader and asking the caller's loader for every
 * prefab that a node instantiates. The second walks the finished tree and tests that each
 * component reference names a node; it has to wait because a reference may point at a sibling
 * written later. Problems are reported by exception, so the caller gets a fully checked
 * description or none.
 */
#include "engine/resources/PrefabParser.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/PrefabError.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// Holds only references to the file name and the loader, so it must not outlive the call that
// supplies them; PrefabParser::Parse uses it as a temporary.
class NodeParser {
public:
    NodeParser(const std::string& file, const PrefabParser::NestedLoader& loadNested)
        : file_(file), loadNested_(loadNested) {}

    PrefabNode Parse(const nlohmann::json& json, const std::string& pointer) {
        FieldReader r(json, file_, pointer);
        PrefabNode node;
        node.pointer = pointer;
        // Must run before the other reads: it fills the node with the nested root's values, which
        // the calls below pass as defaults. With a nested layer of 5 and no "layer" key here, the
        // node keeps 5.
        ReadNested(r, node);
        ReadName(r, node);
        node.active = r.Bool("active", node.active);
        node.layer = r.Int("layer", node.layer);
        if (node.layer < 0 || node.layer >= kLayerCount) r.Fail("layer", "layer must be from 0 to 31");
        node.position = r.Float3("position", node.position);
        node.rotation = r.Float("rotation", node.rotation);
        node.scale = r.Float3("scale", node.scale);
        // A partial rect overrides only the fields it writes; the others come from the nested
        // root's rect, or from the PrefabRect defaults when there is none. Without the key, an
        // inherited rect stays as it is.
        if (r.Has("rect")) node.rect = ReadRect(r.Object("rect"), node.rect.value_or(PrefabRect{}));
        ReadComponents(r, node);
        ReadChildren(r, node);
        r.CheckAllRead();
        return node;
    }

private:
    // An instance of another prefab starts from that prefab's root values.
    void ReadNested(FieldReader& r, PrefabNode& node) {
        if (!r.Has("prefab")) return;
        node.prefabPath = r.String("prefab");
        // The loader throws instead of returning null, so the result is used unchecked. The nested
        // components and children are not copied into the node: they stay in the shared
        // description, and the builder adds them from there.
        node.nested = loadNested_(node.prefabPath, r.PointerOf("prefab"));
        const PrefabNode& root = node.nested->root;
        node.name = root.name;
        node.active = root.active;
        node.layer = root.layer;
        node.position = root.position;
        node.rotation = root.rotation;
        node.scale = root.scale;
        node.rect = root.rect;
    }

    void ReadName(FieldReader& r, PrefabNode& node) {
        // An instance falls back to the nested root's name; a plain object has no default to
        // offer.
        node.name = node.nested ? r.String("name", node.name) : r.String("name");
        if (node.name.empty()) r.Fail("name", "an object name may not be empty");
        if (node.name.find('/') != std::string::npos)
            r.Fail("name", "an object name may not contain \"/\" (it separates names in paths)");
    }

    static PrefabRect ReadRect(FieldReader r, PrefabRect rect) {
        rect.anchorMin = r.Float2("anchorMin", rect.anchorMin);
        rect.anchorMax = r.Float2("anchorMax", rect.anchorMax);
        rect.pivot = r.Float2("pivot", rect.pivot);
        rect.anchoredPosition = r.Float2("anchoredPosition", rect.anchoredPosition);
        rect.sizeDelta = r.Float2("sizeDelta", rect.sizeDelta);
        r.CheckAllRead();
        return rect;
    }

    // Null stands for an absent key, which the callers treat as an empty list.
    const nlohmann::json* Array(FieldReader& r, const std::string& key) {
        if (!r.Has(key)) return nullptr;
        const nlohmann::json& list = r.Raw(key);
        if (!list.is_array()) r.Fail(key, "expected an array");
        return &list;
    }

    void ReadComponents(FieldReader& r, PrefabNode& node) {
        const nlohmann::json* list = Array(r, "components");
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The index becomes part of the pointer, so the third entry of the root's list is
            // known as "/components/2" in messages.
            node.components.push_back(
                ComponentRegistry::Read((*list)[i], file_, JsonPointerJoin(r.PointerOf("components"), i)));
        }
    }

    void ReadChildren(FieldReader& r, PrefabNode& node) {
        const nlohmann::json* list = Array(r, "children");
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            node.children.push_back(Parse((*list)[i], JsonPointerJoin(r.PointerOf("children"), i)));
        }
    }

    const std::string& file_;
    const PrefabParser::NestedLoader& loadNested_;
};

const PrefabNode* FindChild(const PrefabNode& node, const std::string& name) {
    // An instance's own children come after those of the prefab it instantiates.
    if (node.nested) {
        for (const PrefabNode& child : node.nested->root.children)
            if (child.name == name) return &child;
    }
    for (const PrefabNode& child : node.children)
        if (child.name == name) return &child;
    return nullptr;
}

// `ancestors` holds the nodes from the root down to this node's parent; it is pushed and popped
// around the children so that siblings see the same list. Only children written in this file are
// visited, since a nested prefab was checked when it was parsed itself.
void CheckReferences(const PrefabNode& node, std::vector<const PrefabNode*>& ancestors,
                     const std::string& file) {
    for (const PrefabComponent& component : node.components) {
        for (const ObjectRef& ref : component.refs) {
            std::string why;
            if (!PrefabParser::Resolve(node, ancestors, ref.path, why))
                throw PrefabError(file, ref.pointer, "reference \"" + ref.path + "\" " + why);
        }
    }
    ancestors.push_back(&node);
    for (const PrefabNode& child : node.children)
        CheckReferences(child, ancestors, file);
    ancestors.pop_back();
}

} // namespace

// Moves one node per "/"-separated segment. `ancestors` is a copy because ".." pops it and a step
// down pushes onto it. For "../Icon" the first segment moves to the parent and the second searches
// that parent's children; "A/.." ends where it began.
const PrefabNode* PrefabParser::Resolve(const PrefabNode& from, std::vector<const PrefabNode*> ancestors,
                                        const std::string& path, std::string& why) {
    const PrefabNode* at = &from;
    std::size_t start = 0;
    // The `<=` lets the loop see the empty segment after a trailing slash, so "Icon/" is refused
    // rather than read as "Icon". An empty path fails the same way.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string segment = path.substr(start, end - start);
        start = end + 1;
        if (segment == ".") continue;
        if (segment.empty()) {
            why = "has an empty name segment";
            return nullptr;
        }
        if (segment == "..") {
            if (ancestors.empty()) {
                why = "goes above the prefab's root";
                return nullptr;
            }
            at = ancestors.back();
            ancestors.pop_back();
            continue;
        }
        const PrefabNode* child = FindChild(*at, segment);
        if (!child) {
            why = "does not resolve: \"" + at->name + "\" has no child \"" + segment + "\"";
            return nullptr;
        }
        ancestors.push_back(at);
        at = child;
    }
    return at;
}

Prefab PrefabParser::Parse(const nlohmann::json& document, const std::string& path, const std::string& file,
                           const NestedLoader& loadNested) {
    Prefab prefab;
    prefab.path = path;
    prefab.file = file;
    prefab.root = NodeParser(file, loadNested).Parse(document, "");
    std::vector<const PrefabNode*> ancestors;
    CheckReferences(prefab.root, ancestors, file);
    return prefab;
}

} // namespace engine
