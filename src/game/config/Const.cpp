/*
 * Holds the three advert account texts in one process-wide record. UseSettings replaces the whole
 * record from the settings, and the getters return references into it, so a reference taken
 * earlier shows the new text after a later call.
 */
#include "game/config/Const.h"

#include "engine/platform/Log.h"
#include "game/config/Settings.h"

namespace seatwise {
namespace {

struct AccountValues {
    std::string appId;
    std::string appKey;
    std::string rewardedVideoId;
};

// Built on first use, so a getter called before UseSettings finds empty texts.
AccountValues& Account() {
    static AccountValues values;
    return values;
}

// The length check only warns: a text of the wrong length is still returned and stored.
std::string TakeSetting(const Settings& settings, std::string_view key, std::size_t expectedLength) {
    std::string value = settings.GetString(key);
    if (value.empty()) {
        engine::LogWarning("settings: \"{}\" is not set; adverts cannot start without it", key);
    } else if (value.size() != expectedLength) {
        engine::LogWarning("settings: \"{}\" has {} characters, the advert account uses {}", key,
                           value.size(), expectedLength);
    }
    return value;
}

} // namespace

const std::string& Const::AppId() {
    return Account().appId;
}
const std::string& Const::AppKey() {
    return Account().appKey;
}
const std::string& Const::RewardedVideoID() {
    return Account().rewardedVideoId;
}

void Const::UseSettings(const Settings& settings) {
    Account() = AccountValues{
        TakeSetting(settings, "ads.AppId", 14),
        TakeSetting(settings, "ads.AppKey", 33),
        TakeSetting(settings, "ads.RewardedVideoID", 14),
    };
}

} // namespace seatwise
