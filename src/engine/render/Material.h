#pragma once
// A material: a shader name, named float and vector properties and keywords.
// The renderer has no programmable shaders; it knows the effects the game
// uses and reads their properties here:
//   "_FadeAmount"  any shader: 0 shown, 1 faded out (multiplies the alpha by 1 - value);
//   "Spotlight"    a dark overlay with a soft circular hole: "_Silder" radius and
//                  "_Center" (x, y) offset from the canvas centre, both in canvas units;
//   "Grey"         draws the sprite in grey (luminance);
//   "SHINE_ON"     keyword: a highlight band moving across the sprite, driven by the
//                  global value "globalUnscaledTime" (seconds).
// Global values are shared by every material (SetGlobalFloat), as the game sets
// "globalUnscaledTime" once per frame.
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    static constexpr std::string_view kDefaultShader = "Default";
    static constexpr std::string_view kSpotlightShader = "Spotlight";
    static constexpr std::string_view kGreyShader = "Grey";

    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    bool HasProperty(std::string_view name) const;
    // Missing: `fallback`. A vector property read as float gives its x.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetFloat(std::string_view name, float value);
    // Missing: `fallback`. A float property read as vector gives (v, 0, 0, 0).
    std::array<float, 4> GetVector(std::string_view name, std::array<float, 4> fallback = {0, 0, 0, 0}) const;
    void SetVector(std::string_view name, std::array<float, 4> value);
    // Ints are stored as floats, as shader properties are.
    int GetInt(std::string_view name, int fallback = 0) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool on) {
        on ? EnableKeyword(keyword) : DisableKeyword(keyword);
    }

    // Grows on every change (caches of effect results compare it).
    unsigned Version() const { return version_; }

    // Values shared by every material ("globalUnscaledTime").
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name, float fallback = 0.0f);

    // Derived values of the known effects.
    float FadeAmount() const { return GetFloat("_FadeAmount", 0.0f); }
    bool IsSpotlight() const { return shader_ == kSpotlightShader; }
    bool IsGrey() const { return shader_ == kGreyShader; }
    bool IsShining() const { return IsKeywordEnabled("SHINE_ON"); }

private:
    std::string shader_{kDefaultShader};
    std::map<std::string, std::array<float, 4>, std::less<>> vectors_;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> keywords_;
    unsigned version_ = 0;
};

} // namespace engine
