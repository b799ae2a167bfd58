/*
 * Holds one table of 32 layer names for the whole process and searches it by name or by number;
 * GetMask builds its masks on the name search.
 */
#include "engine/physics/Layers.h"

#include "engine/platform/Log.h"

#include <array>

namespace engine {

namespace {

constexpr int kLayerCount = 32;

// Slots not set here stay empty strings, which mark unnamed layers.
std::array<std::string, kLayerCount> DefaultNames() {
    std::array<std::string, kLayerCount> names;
    names[Layers::kDefault] = "Default";
    names[1] = "TransparentFX";
    names[Layers::kIgnoreRaycast] = "Ignore Raycast";
    names[4] = "Water";
    names[Layers::kUI] = "UI";
    names[Layers::kSeat] = "Seat";
    names[Layers::kShow] = "Show";
    return names;
}

// The table is built on first use, so it is ready even for calls made during static
// initialisation.
std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = DefaultNames();
    return names;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot, layer 3 by default.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

// Duplicate names are not refused; NameToLayer then finds the lowest layer with that name.
bool Layers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount || name.empty()) {
        LogWarning("layer name \"{}\" for layer {} refused (layers are 0..31, names non-empty)", name, layer);
        return false;
    }
    Names()[layer] = std::move(name);
    return true;
}

void Layers::ResetNames() {
    Names() = DefaultNames();
}

// With the default names, "UI" and "Seat" give 32 | 64 = 96. If no name is known the mask is 0,
// which matches no layer.
int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            LogWarning("no layer named \"{}\"", name);
            continue;
        }
        mask |= MaskOf(layer);
    }
    return mask;
}

} // namespace engine
