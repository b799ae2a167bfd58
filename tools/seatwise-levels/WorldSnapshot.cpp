/*
 * Builds a temporary world from JSON nodes, frames it with an orthographic camera, renders one
 * frame in software and returns the pixels. Render sets up the renderer, component registry and
 * app in that order before Build walks the node tree recursively. The app and its objects last for
 * one call, and only the returned surface outlives it. SavePng is a separate step that works on
 * any surface.
 */
#include "WorldSnapshot.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabError.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace levels {
namespace {

using nlohmann::json;

const std::set<std::string>& DrawingTypes() {
    static const std::set<std::string> types{"SpriteRenderer", "WorldText"};
    return types;
}

// With two numbers, z comes from the fallback: a scale of [2, 2] keeps z at 1, a position of [3,
// 4] keeps it at 0.
engine::Vec3 Vec3Of(const json& node, const char* key, engine::Vec3 fallback) {
    if (!node.contains(key)) return fallback;
    const json& v = node.at(key);
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        throw std::runtime_error(fmt::format("\"{}\" must be an array of 2 or 3 numbers", key));
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : fallback.z};
}

// Creates the object for `node` and recurses into its children; a null parent makes a root.
// `pointer` grows along the way, for example to "/children/0/components/1", so that a read error
// can name the spot.
void Build(const json& node, engine::GameObject* parent, const std::string& pointer) {
    engine::GameObject* object = engine::GameObject::Create(node.value("name", std::string("Node")), parent);
    object->SetLayer(node.value("layer", 0));
    object->GetTransform().SetLocal(Vec3Of(node, "position", {0, 0, 0}), node.value("rotation", 0.0f),
                                    Vec3Of(node, "scale", {1, 1, 1}));
    if (node.contains("components")) {
        const json& components = node.at("components");
        for (std::size_t i = 0; i < components.size(); ++i) {
            const std::string type = components[i].value("type", std::string());
            // Skipped before the registry reads it, so a game component in a map prefab need not
            // be known to this tool.
            if (!DrawingTypes().count(type)) continue;
            const std::string where = fmt::format("{}/components/{}", pointer, i);
            const engine::PrefabComponent component =
                engine::ComponentRegistry::Read(components[i], "preview", where);
            component.add(*object, component.fields.get());
        }
    }
    if (node.contains("children")) {
        const json& children = node.at("children");
        for (std::size_t i = 0; i < children.size(); ++i)
            Build(children[i], object, fmt::format("{}/children/{}", pointer, i));
    }
    // Switched off last, so that the whole subtree is built the same way either way.
    if (!node.value("active", true)) object->SetActive(false);
}

engine::Color ParseHex(const std::string& hex) {
    unsigned r = 0, g = 0, b = 0;
    // The length test is needed because sscanf alone would accept "#12345" as 12, 34, 5 and ignore
    // anything after the sixth digit. Colours with an alpha part, nine characters long, are
    // rejected too.
    if (hex.size() != 7 || std::sscanf(hex.c_str(), "#%02x%02x%02x", &r, &g, &b) != 3)
        throw std::runtime_error("background colour \"" + hex + "\" is not #RRGGBB");
    return engine::Color::FromBytes(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b));
}

} // namespace

Surface WorldSnapshot::Render(const json& root, const WorldRect& area, float pixelsPerUnit,
                              const std::string& background) {
    // Rounded, not truncated: 13.2 × 50 in floats may fall just short of 660 and would lose a
    // pixel column.
    const int width = static_cast<int>(std::lround(area.Width() * pixelsPerUnit));
    const int height = static_cast<int>(std::lround(area.Height() * pixelsPerUnit));
    std::string error;
    auto renderer = engine::Renderer::CreateHeadless(width, height, error);
    if (!renderer) throw std::runtime_error(error);

    // Must run before Build, which looks component types up in the registry.
    engine::RenderComponents::Register();
    engine::App app; // the objects below live exactly as long as this frame
    engine::GameObject* eye = engine::GameObject::Create("PreviewCamera");
    // Centred on the area and pulled back to z = -20, since nodes without a z sit at 0.
    eye->GetTransform().SetLocalPosition({(area.left + area.right) / 2, (area.bottom + area.top) / 2, -20});
    auto* camera = eye->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height, so an area 20 units high gives 10. The
    // width follows from the image's proportions, which match the area's.
    camera->SetOrthographicSize(area.Height() / 2);
    camera->SetBackground(ParseHex(background));
    // Both kinds of error become the std::runtime_error that callers are promised; those thrown by
    // Vec3Of already are and pass straight through.
    try {
        Build(root, nullptr, "");
    } catch (const engine::PrefabError& e) {
        throw std::runtime_error(e.what());
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("malformed preview node: ") + e.what());
    }

    engine::FrameRenderer frames(*renderer);
    frames.Render();
    // The surface takes ownership of the pixels here, so they stay valid once the app and renderer
    // are destroyed on return.
    Surface pixels(renderer->ReadPixels());
    if (!pixels) throw std::runtime_error(std::string("cannot read the rendered frame: ") + SDL_GetError());
    return pixels;
}

void WorldSnapshot::SavePng(SDL_Surface* image, const std::filesystem::path& file) {
    // RGB24 has no alpha channel, which is what makes the PNG opaque. The conversion is a new
    // surface; `image` stays unchanged and with the caller.
    Surface opaque(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque) throw std::runtime_error(std::string("cannot convert the image: ") + SDL_GetError());
    // A bare name such as "out.png" has an empty parent path, and there is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(opaque.get(), file.string().c_str()) != 0)
        throw std::runtime_error(fmt::format("{}: cannot be written ({})", file.string(), IMG_GetError()));
}

} // namespace levels
