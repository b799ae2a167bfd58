/*
 * Feeds hand-made JSON to ResourcesConfig::FromJson, without any asset on disk. A valid document
 * is the common base: one test reads icons and materials from it, the other breaks one field at a
 * time and expects a refusal whose message names that field.
 */
#include "game/config/ResourcesConfig.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace seatwise {
namespace {

using nlohmann::json;

// The extra "Unread" key shows that a key the config does not know is no reason to refuse the
// asset.
json Valid() {
    return json::parse(R"({"CurrencyIcons": ["Icon/Currency/Coin", "Icon/Currency/Diamond"],
                           "SkinGradeIcons": ["Icon/Grade/Grade_0"], "GrayUIMat": "GrayUI", "LightMat": "Light",
                           "Unread": 1})");
}

TEST(ResourcesConfig, PicksIconsByIndexAndReportsOneBeyondTheList) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    std::string error;
    auto config = ResourcesConfig::FromJson(Valid(), error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->CurrencyIcon(1), "Icon/Currency/Diamond");
    EXPECT_EQ(config->SkinGradeIcon(0), "Icon/Grade/Grade_0");
    EXPECT_EQ(config->GrayUIMat(), "GrayUI");
    EXPECT_EQ(config->LightMat(), "Light");

    // The count covers the whole process, so only the difference is compared: one error for index
    // 2 of a two-entry list and one for -1.
    const auto errorsBefore = engine::Log::Count(engine::LogLevel::Error);
    EXPECT_EQ(config->CurrencyIcon(2), "");
    EXPECT_EQ(config->SkinGradeIcon(-1), "");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), errorsBefore + 2);
}

TEST(ResourcesConfig, MalformedAssetIsRefusedNamingTheField) {
    struct Case {
        const char* field;
        json value; // replaces the field; null removes it
    } cases[] = {
        {"CurrencyIcons", nullptr},
        {"CurrencyIcons", "Icon/Currency/Coin"},
        {"CurrencyIcons", json::array({"Icon/Currency/Coin", 3})},
        {"SkinGradeIcons", json::array({"../outside"})},
        {"SkinGradeIcons", json::array({"/etc/passwd"})},
        {"GrayUIMat", nullptr},
        {"LightMat", 5},
    };
    for (const auto& c : cases) {
        json value = Valid();
        // A null in the table stands for a missing key, so an explicit null in the document is not
        // covered here.
        if (c.value.is_null())
            value.erase(c.field);
        else
            value[c.field] = c.value;
        std::string error;
        EXPECT_FALSE(ResourcesConfig::FromJson(value, error)) << c.field << " " << c.value;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ResourcesConfig::FromJson(json::array(), error));
}

} // namespace
} // namespace seatwise
