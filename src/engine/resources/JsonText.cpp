#include "engine/resources/JsonText.h"

#include <fmt/format.h>

namespace engine::JsonText {

nlohmann::json Parse(std::string_view text) {
    using nlohmann::json;
    // The parser itself keeps its levels on the heap; it reports each container's depth as it opens.
    const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t event, json&) {
        if (depth >= kMaxDepth &&
            (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)) {
            throw json::parse_error::create(101, 0, fmt::format("nested deeper than {} levels", kMaxDepth),
                                            nullptr);
        }
        return true;
    };
    return json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

nlohmann::json Parse(std::span<const std::uint8_t> bytes) {
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace engine::JsonText
