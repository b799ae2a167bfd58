/*
 * Reads the size by scanning the text of the opening <svg> tag, with no XML parser. Attribute cuts
 * out a quoted value, then Length converts a side with its unit, or Number walks the viewBox list.
 * A failure at any step comes back as nullopt, and the viewBox is consulted only when both width
 * and height are absent.
 */
#include "engine/render/SvgSize.h"

#include "engine/platform/NumberText.h"

#include <cctype>
#include <cmath>

namespace engine {

namespace {

// The value of attribute `name` inside the tag text, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // A hit may lie inside another name, so the search goes on until one has white space before it
    // and '=' after it: "width" within "stroke-width" is passed over.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t pos = at + name.size();
        while (pos < tag.size() && std::isspace(static_cast<unsigned char>(tag[pos])))
            ++pos;
        if (!wordStart || pos >= tag.size() || tag[pos] != '=') continue;
        ++pos;
        while (pos < tag.size() && std::isspace(static_cast<unsigned char>(tag[pos])))
            ++pos;
        if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) return std::nullopt;
        // The closing quote must be the same kind as the opening one, so the other kind may stand
        // inside the value.
        const std::size_t end = tag.find(tag[pos], pos + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(pos + 1, end - pos - 1);
    }
    return std::nullopt;
}

void SkipSeparators(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == ','))
        ++pos;
}

// Moves `pos` past the number only on success, so repeated calls walk a list such as "0 0 24,48".
std::optional<float> Number(std::string_view text, std::size_t& pos) {
    SkipSeparators(text, pos);
    float value = 0;
    auto [end, ec] = ParseNumber(text.data() + pos, text.data() + text.size(), value);
    if (ec != std::errc()) return std::nullopt;
    pos = static_cast<std::size_t>(end - text.data());
    return value;
}

// A length in user units: a number, optionally "px" or an absolute unit, converted at the rasteriser's
// 96 pixels to the inch; relative units (percentages, em) are not ours to convert.
std::optional<float> Length(std::string_view text) {
    struct Unit {
        std::string_view name;
        float pixels;
    };
    static constexpr Unit kUnits[] = {{"", 1.0f},           {"px", 1.0f},          {"pt", 96.0f / 72.0f},
                                      {"pc", 96.0f / 6.0f}, {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f},
                                      {"in", 96.0f}};
    std::size_t pos = 0;
    auto value = Number(text, pos);
    std::string_view unit = text.substr(pos);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
        unit.remove_suffix(1);
    // Written as !(value > 0) so that NaN is refused along with zero and negatives.
    if (!value || !(*value > 0) || !std::isfinite(*value)) return std::nullopt;
    for (const Unit& u : kUnits) {
        // The whole remaining text must equal a unit name: "12pt" gives 12 * 96 / 72 = 16, while
        // "50%" matches none and gives nothing.
        if (unit == u.name) return *value * u.pixels;
    }
    return std::nullopt;
}

} // namespace

std::optional<Vec2> SvgDeclaredSize(std::string_view document) {
    const std::size_t open = document.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = document.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = document.substr(open, close - open);

    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    // One attribute is enough to enter here, so width="50%" yields no size even if a viewBox is
    // present.
    if (width || height) {
        // Both, in lengths the rasteriser converts the same way, or no size we can draw at.
        auto w = width ? Length(*width) : std::nullopt, h = height ? Length(*height) : std::nullopt;
        if (w && h) return Vec2{*w, *h};
        return std::nullopt;
    }
    const auto box = Attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    std::size_t pos = 0;
    float values[4];
    // The first two numbers are not used in the result but must still parse, since the size is the
    // third and fourth: "0 0 24 48" gives 24 x 48.
    for (float& v : values) {
        auto n = Number(*box, pos);
        if (!n) return std::nullopt;
        v = *n;
    }
    if (!(values[2] > 0) || !(values[3] > 0) || !std::isfinite(values[2]) || !std::isfinite(values[3]))
        return std::nullopt;
    return Vec2{values[2], values[3]};
}

} // namespace engine
