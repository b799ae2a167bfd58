#pragma once
// Named object layers (0..31) and layer masks. A mask has bit n set for layer
// n, so the seat layer 6 is the mask 64. The names are a process-wide table
// filled with the game's defaults at start; content may rename layers.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr int kSeat = 6;
    static constexpr int kShow = 7;
    // Every layer.
    static constexpr int kEverything = -1;

    // The layer of a name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names (or renames) a layer; an out-of-range layer or an empty name is refused with a warning.
    static bool SetLayerName(int layer, std::string name);
    // Puts the default names back.
    static void ResetNames();

    // The mask of the named layers; unknown names are skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int MaskOf(int layer) {
        return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0;
    }
    static constexpr bool InMask(int layer, int mask) { return (MaskOf(layer) & mask) != 0; }
};

} // namespace engine
