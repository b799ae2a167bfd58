#pragma once
// The shared art references that code picks by index, from the JSON asset
// "Config/ResourcesConfig": resource paths of the currency icons (indexed by
// CurrencyType) and the skin grade icons (indexed by EquipGradeType), and the
// names of the grey and highlight materials. Only paths are kept here; the
// sprites are loaded by whoever draws them.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seatwise {

class ResourcesConfig {
public:
    static constexpr std::string_view ResourcePath = "Config/ResourcesConfig";

    // Reads ResourcePath through the engine's resources; nullopt with `error`
    // when it is missing or malformed.
    static std::optional<ResourcesConfig> Load(std::string& error);
    // Checks and takes the four fields; every icon must be a safe resource path.
    static std::optional<ResourcesConfig> FromJson(const nlohmann::json& value, std::string& error);

    const std::vector<std::string>& CurrencyIcons() const { return currencyIcons_; }
    const std::vector<std::string>& SkinGradeIcons() const { return skinGradeIcons_; }
    const std::string& GrayUIMat() const { return grayUIMat_; }
    const std::string& LightMat() const { return lightMat_; }

    // The icon path for a currency type / skin grade. An index beyond the list
    // is a content error: it is logged and the result is empty.
    std::string CurrencyIcon(int currencyType) const;
    std::string SkinGradeIcon(int grade) const;

private:
    std::vector<std::string> currencyIcons_;
    std::vector<std::string> skinGradeIcons_;
    std::string grayUIMat_;
    std::string lightMat_;
};

} // namespace seatwise
