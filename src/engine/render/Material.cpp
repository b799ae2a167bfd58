/*
 * Keeps a material's named values and keywords, plus one process-wide table of global floats. A
 * name is held as a float or as a vector, never both, because each setter erases it from the other
 * map; the getters convert between the two kinds.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
std::map<std::string, float, std::less<>>& Globals() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::string, float, std::less<>> globals;
    return globals;
}
} // namespace

bool Material::HasProperty(std::string_view name) const {
    return floats_.find(name) != floats_.end() || vectors_.find(name) != vectors_.end();
}

float Material::GetFloat(std::string_view name, float fallback) const {
    if (auto it = floats_.find(name); it != floats_.end()) return it->second;
    if (auto it = vectors_.find(name); it != vectors_.end()) return it->second[0];
    return fallback;
}

void Material::SetFloat(std::string_view name, float value) {
    if (auto it = vectors_.find(name); it != vectors_.end()) vectors_.erase(it);
    floats_.insert_or_assign(std::string(name), value);
    // Grows even when the same value is set again, unlike the keyword methods, which count real
    // changes only.
    ++version_;
}

std::array<float, 4> Material::GetVector(std::string_view name, std::array<float, 4> fallback) const {
    if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
    if (auto it = floats_.find(name); it != floats_.end()) return {it->second, 0, 0, 0};
    return fallback;
}

void Material::SetVector(std::string_view name, std::array<float, 4> value) {
    if (auto it = floats_.find(name); it != floats_.end()) floats_.erase(it);
    vectors_.insert_or_assign(std::string(name), value);
    ++version_;
}

int Material::GetInt(std::string_view name, int fallback) const {
    // The trip through float drops fractions (2.7 reads as 2) and is exact only up to 16777216 in
    // size; a stored 16777217 comes back as 16777216.
    return static_cast<int>(GetFloat(name, static_cast<float>(fallback)));
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keywords_.emplace(keyword).second) ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) {
        keywords_.erase(it);
        ++version_;
    }
}

void Material::SetGlobalFloat(std::string_view name, float value) {
    // No material's version moves here, so a result cached by version alone does not notice a new
    // global value.
    Globals().insert_or_assign(std::string(name), value);
}

float Material::GetGlobalFloat(std::string_view name, float fallback) {
    auto it = Globals().find(name);
    return it != Globals().end() ? it->second : fallback;
}

} // namespace engine
