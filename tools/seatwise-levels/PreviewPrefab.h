#pragma once
// Builders for the small world-space prefabs that the previews and the contact
// sheet draw through WorldSnapshot: objects placed in world units with a text
// or sprite component.
#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace levels::preview {

inline constexpr const char* kInk = "#5A3A22FF"; // the art's outline brown

inline nlohmann::json Node(const std::string& name, float x, float y) {
    return nlohmann::json{{"name", name}, {"position", {x, y}}};
}

// An object at (x, y) that carries one component.
inline nlohmann::json Placed(const std::string& name, float x, float y, nlohmann::json component) {
    nlohmann::json node = Node(name, x, y);
    node["components"] = nlohmann::json::array({std::move(component)});
    return node;
}

inline nlohmann::json Text(const std::string& text, int fontSize, float w, float h, const std::string& color,
                           int order, const char* align = "Center") {
    return nlohmann::json{{"type", "WorldText"}, {"text", text},     {"fontSize", fontSize},
                          {"color", color},      {"size", {w, h}},   {"sortingOrder", order},
                          {"align", align},      {"richText", false}};
}

inline nlohmann::json Sprite(const std::string& sprite, float w, float h, int order) {
    return nlohmann::json{
        {"type", "SpriteRenderer"}, {"sprite", sprite}, {"size", {w, h}}, {"sortingOrder", order}};
}

} // namespace levels::preview
