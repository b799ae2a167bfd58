/*
 * Recolours a graphic's vertices from a list of colour keys. Register reads the keys from the
 * prefab, clamps and sorts them, and copies them to the component; ModifyMesh then turns each
 * vertex position into a time from 0 to 1, asks Evaluate for the colour and rounds it with
 * ToByteChannel. Evaluate relies on the keys being in time order, so code that fills `gradient`
 * directly must keep that order.
 */
#include "game/util/GradientImage.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace seatwise {

// Finds the first key at or after t and blends from the key before it. With keys at 0.2 and 0.6, t
// = 0.3 gives k = 0.25, a quarter of the way. Two keys at the same time make a hard step: that
// exact time takes the earlier key, anything later blends from the second.
engine::Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return engine::Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        const float k = span > 0 ? (t - a.time) / span : 1.0f;
        return {a.color.r + (b.color.r - a.color.r) * k, a.color.g + (b.color.g - a.color.g) * k,
                a.color.b + (b.color.b - a.color.b) * k, a.color.a + (b.color.a - a.color.a) * k};
    }
    return keys.back().color;
}

float GradientImage::ToByteChannel(float value) {
    // NaN and both infinities become 0, so positive infinity does not clamp to 1. An input of 0.5
    // gives 127.5, which rounds to 128 / 255.
    const float clamped = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    // nearbyint rounds in the current mode, to even by default.
    return std::nearbyint(clamped * 255.0f) / 255.0f;
}

void GradientImage::ModifyMesh(std::vector<engine::MeshVertex>& vertices) {
    if (vertices.empty()) return;
    auto coordinate = [this](const engine::MeshVertex& v) {
        return dir == Dir::Horizontal ? v.position.x : v.position.y;
    };
    const auto [low, high] = std::minmax_element(
        vertices.begin(), vertices.end(), [&](const engine::MeshVertex& a, const engine::MeshVertex& b) {
            return coordinate(a) < coordinate(b);
        });
    const float smallest = coordinate(*low);
    const float span = coordinate(*high) - smallest;
    // For y from 10 to 30, a vertex at 30 gets t = 0 and one at 15 gets t = 0.75. The vertex's
    // earlier colour is replaced, alpha included.
    for (engine::MeshVertex& v : vertices) {
        // A graphic with no extent along the direction takes the start colour all over.
        const float t = span > 0 ? 1.0f - (coordinate(v) - smallest) / span : 0.0f;
        const engine::Color c = gradient.Evaluate(t);
        v.color = {ToByteChannel(c.r), ToByteChannel(c.g), ToByteChannel(c.b), ToByteChannel(c.a)};
    }
}

void GradientImage::Register() {
    struct Fields {
        Dir dir = Dir::Vertical;
        ColorGradient gradient;
    };
    engine::ComponentRegistry::Register<Fields>(
        kTypeName,
        [](engine::FieldReader& r) {
            Fields f;
            f.dir = r.Enum<Dir>("dir", {{"Horizontal", Dir::Horizontal}, {"Vertical", Dir::Vertical}},
                                Dir::Vertical);
            const nlohmann::json& keys = r.Raw("gradient");
            if (!keys.is_array()) r.Fail("gradient", "expected a list of {\"time\", \"color\"} keys");
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (!keys[i].is_object()) r.Fail("gradient", "each key is an object");
                engine::FieldReader key(keys[i], r.File(), r.PointerOf("gradient") + "/" + std::to_string(i));
                ColorGradient::Key k;
                k.time = std::clamp(key.Float("time"), 0.0f, 1.0f);
                k.color = engine::Color::FromArray(key.Color("color", {1, 1, 1, 1}));
                key.CheckAllRead();
                f.gradient.keys.push_back(k);
            }
            if (f.gradient.keys.empty()) r.Fail("gradient", "at least one colour key");
            // Evaluate needs ascending times; a stable sort keeps keys of equal time in their
            // listed order, which decides the two sides of a hard step.
            std::stable_sort(
                f.gradient.keys.begin(), f.gradient.keys.end(),
                [](const ColorGradient::Key& a, const ColorGradient::Key& b) { return a.time < b.time; });
            return f;
        },
        [](engine::GameObject& object, const Fields& f) {
            if (auto* effect = object.AddComponent<GradientImage>()) {
                effect->dir = f.dir;
                effect->gradient = f.gradient;
            }
        });
}

} // namespace seatwise
