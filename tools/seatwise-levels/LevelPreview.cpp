#include "LevelPreview.h"

#include "ContentExport.h"
#include "PreviewPrefab.h"

#include "engine/platform/Random.h"
#include "engine/render/Fonts.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextBlock.h"
#include "game/puzzle/solver/ClueText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace levels {
namespace {

using game::solver::Clue;
using game::solver::LevelFile;
using game::solver::NameType;
using game::solver::Person;
using game::solver::Puzzle;
using game::solver::SceneFile;
using game::solver::SourceError;
using nlohmann::json;

// The frame: the map's art area (docs/maps.md) with a title band above and the panel below.
constexpr float kLeft = -6.6f, kRight = 6.6f;
constexpr float kTitleTop = 12.4f;
constexpr float kMapBottom = -1.7f;
constexpr float kMargin = 0.3f;
constexpr float kTextWidth = kRight - kLeft - 2 * kMargin;

// Person cards: the panel's card art, 180 × 230, portrait in the top square, name in the band below.
constexpr float kCardW = 1.38f, kCardH = kCardW * 230.0f / 180.0f, kCardPitch = 1.46f;
constexpr int kCardsPerRow = 9;
constexpr float kCardPortrait = 1.1f, kCardPortraitY = 0.19f * kCardW / 1.4f,
                kCardNameY = -0.59f * kCardW / 1.4f;

// Name tags over the lower edge of a seated portrait (1.3 units), clear of the next row's number.
constexpr float kSeatNameY = -0.52f, kSeatNameW = 1.36f, kSeatNameH = 0.4f;

// Font sizes are even: at 50 pixels per unit they are whole pixel sizes, which the text layout
// measures exactly (a fractional size is rasterised rounded and can overrun its box).
constexpr int kTitleSize = 44, kHeadingSize = 36, kClueSize = 40, kCardNameSize = 24, kSeatNameSize = 26;
constexpr const char* kSolved = "#2F6FD6FF"; // names of persons shown on their solution seat
constexpr const char* kPanelBg = "#FFF4E3";

json TextNode(const std::string& name, float x, float y, json text) {
    return preview::Placed(name, x, y, std::move(text));
}

// Height in world units of a left-aligned, wrapped text `width` units wide.
float TextHeight(const std::string& text, int fontSize, float width) {
    engine::TextBlock block;
    block.SetText(text);
    engine::TextStyle& style = block.MutableStyle();
    style.fontSize = fontSize;
    style.richText = false;
    style.wrap = true;
    return block.PreferredHeight(width * 100.0f) / 100.0f;
}

std::string PortraitPath(const Person& p) {
    if (p.icon.empty()) return {};
    return fmt::format("Icon/Character/{}/{}",
                       game::solver::PersonKinds::PortraitFolder(static_cast<int>(p.kind)), p.icon);
}

// The map exactly as the game loads it, with the persons not yet seated taken off their chairs
// (unless the solution is shown). For reading it at a glance every seat number gets a light plate
// (the game shows the numbers only in debug) and every seated portrait a name tag.
json MapNode(const LevelFile& level, const SceneFile& scene, const std::vector<std::string>& names,
             bool solution) {
    json map = json::parse(ContentExport::MapPrefab(level, scene));
    for (json& group : map["children"]) {
        if (group.value("name", "") != "Seats") continue;
        for (json& seat : group["children"]) {
            for (json& child : seat["children"]) {
                if (child.value("name", "") == "ID") {
                    json plate = preview::Node("Plate", 0, 0);
                    plate["components"] =
                        json::array({preview::Sprite("Art/Panel/Toggle_Off", 0.56f, 0.5f, 3)});
                    child["children"] = json::array({plate});
                }
                if (child.value("name", "") != "Person") continue;
                const int id = seat["components"][0].value("ID", 0);
                const int index = level.puzzle.IndexOf(id);
                if (index < 0) continue;
                const Person& p = level.puzzle.persons[index];
                if (!p.given && !solution) {
                    child["active"] = false;
                    continue;
                }
                json tag = preview::Node("NameTag", 0, kSeatNameY);
                tag["components"] =
                    json::array({preview::Sprite("Art/Panel/ListRow", kSeatNameW, kSeatNameH, 5),
                                 preview::Text(names[index], kSeatNameSize, kSeatNameW, kSeatNameH,
                                               p.given ? preview::kInk : kSolved, 6)});
                child["children"].push_back(tag);
            }
        }
    }
    return map;
}

json TitleNode(const LevelFile& level, const SceneFile& scene, bool solution) {
    std::string title = fmt::format("{}  {} {}  |  {} persons", level.mapName, scene.name, scene.title,
                                    level.puzzle.PersonCount());
    if (level.difficult) title += fmt::format("  |  {} s", level.gameTime);
    if (solution) title += "  |  solution";
    return TextNode("Title", 0, kTitleTop - 0.55f,
                    preview::Text(title, kTitleSize, kTextWidth, 0.8f, preview::kInk, 20, "Left"));
}

struct Panel {
    json node = json{{"name", "Panel"}, {"children", json::array()}};
    float y = kMapBottom - 0.2f; // the next free line, going down

    void Heading(const std::string& text) {
        node["children"].push_back(
            TextNode("Heading", 0, y - 0.3f,
                     preview::Text(text, kHeadingSize, kTextWidth, 0.5f, preview::kInk, 20, "Left")));
        y -= 0.65f;
    }
};

void AddCards(Panel& panel, const Puzzle& puzzle, const std::vector<std::string>& names, bool solution) {
    std::vector<int> waiting;
    for (int i = 0; i < puzzle.PersonCount(); ++i)
        if (!puzzle.persons[i].given) waiting.push_back(i);
    panel.Heading(fmt::format("To place ({})", waiting.size()));
    const int rows = static_cast<int>((waiting.size() + kCardsPerRow - 1) / kCardsPerRow);
    for (std::size_t k = 0; k < waiting.size(); ++k) {
        const Person& p = puzzle.persons[waiting[k]];
        const int row = static_cast<int>(k) / kCardsPerRow, col = static_cast<int>(k) % kCardsPerRow;
        const int inRow = std::min<int>(kCardsPerRow, static_cast<int>(waiting.size()) - row * kCardsPerRow);
        const float x = (col - (inRow - 1) / 2.0f) * kCardPitch;
        const float y = panel.y - kCardH / 2 - row * (kCardH + 0.15f);
        json card = preview::Node(fmt::format("Card_{}", p.number), x, y);
        card["components"] = json::array({preview::Sprite("Art/Panel/PersonCard", kCardW, kCardH, 10)});
        card["children"] = json::array();
        json portrait = preview::Node("Icon", 0, kCardPortraitY);
        portrait["components"] =
            json::array({preview::Sprite(PortraitPath(p), kCardPortrait, kCardPortrait, 11)});
        card["children"].push_back(portrait);
        card["children"].push_back(TextNode(
            "Name", 0, kCardNameY,
            preview::Text(names[waiting[k]], kCardNameSize, kCardW - 0.1f, 0.34f, preview::kInk, 12)));
        // With the solution, each card says where its person belongs.
        if (solution)
            card["children"].push_back(
                TextNode("Seat", -kCardW / 2 + 0.22f, kCardH / 2 - 0.22f,
                         preview::Text(std::to_string(p.number), kCardNameSize, 0.5f, 0.34f, kSolved, 12)));
        panel.node["children"].push_back(card);
    }
    panel.y -= rows * (kCardH + 0.15f) + 0.2f;
}

void AddClues(Panel& panel, const std::vector<std::string>& clues) {
    panel.Heading(fmt::format("Clues ({})", clues.size()));
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const std::string text = fmt::format("{}. {}", i + 1, clues[i]);
        const float h = TextHeight(text, kClueSize, kTextWidth) + 0.12f;
        panel.node["children"].push_back(
            TextNode(fmt::format("Clue_{}", i + 1), 0, panel.y - h / 2,
                     preview::Text(text, kClueSize, kTextWidth, h, preview::kInk, 20, "Left")));
        panel.y -= h;
    }
    panel.y -= kMargin;
}

// Characters of the drawn texts that the game's font has no glyph for (they would show as boxes).
std::vector<std::string> MissingGlyphs(const std::vector<std::string>& texts) {
    std::set<char32_t> missing;
    for (const auto& text : texts) {
        if (!utf8::is_valid(text.begin(), text.end()))
            throw SourceError(fmt::format("text \"{}\" is not valid UTF-8", text));
        for (auto it = text.begin(); it != text.end();) {
            const char32_t c = utf8::next(it, text.end());
            if (c != U' ' && !engine::Fonts::HasGlyph(c)) missing.insert(c);
        }
    }
    std::vector<std::string> out;
    for (char32_t c : missing) {
        std::string s;
        utf8::append(c, std::back_inserter(s));
        out.push_back(s);
    }
    return out;
}

// Sprites the picture asks for that the asset tree does not have (they would be drawn as nothing).
void MissingSprites(const json& node, std::set<std::string>& missing) {
    if (node.contains("components"))
        for (const json& c : node.at("components"))
            if (c.value("type", "") == "SpriteRenderer") {
                const std::string sprite = c.value("sprite", "");
                if (!sprite.empty() && !engine::Resources::Exists(sprite, engine::ResourceKind::Sprite))
                    missing.insert(sprite);
            }
    if (node.contains("children"))
        for (const json& child : node.at("children"))
            MissingSprites(child, missing);
}

} // namespace

std::vector<std::string> LevelPreview::DrawNames(const Puzzle& puzzle,
                                                 const std::map<int, std::vector<std::string>>& pools,
                                                 engine::Random& random) {
    std::vector<std::string> names;
    std::set<std::string> used;
    for (const Person& p : puzzle.persons) {
        std::string name = p.customName;
        if (p.nameType != NameType::自定义) {
            // Drawing again until the name is unused picks uniformly among the unused ones; this picks
            // among them at once and so cannot loop when the pool is used up.
            std::vector<std::string> unused;
            const auto pool = pools.find(static_cast<int>(p.nameType));
            if (pool != pools.end())
                for (const auto& n : pool->second)
                    if (!used.count(n)) unused.push_back(n);
            if (unused.empty())
                throw SourceError(fmt::format("person {}: no unused name left in the pool of name type {}",
                                              p.number, static_cast<int>(p.nameType)));
            name = unused[random.Below(unused.size())];
        }
        used.insert(name);
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> LevelPreview::ClueTexts(const Puzzle& puzzle,
                                                 const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const Clue& clue : puzzle.clues) {
        std::vector<std::string> named;
        for (int number : clue.NamePersonIDs()) {
            const int index = puzzle.IndexOf(number);
            named.push_back(index >= 0 && index < static_cast<int>(names.size()) ? names[index] : "?");
        }
        out.push_back(game::solver::ClueText::Fill(game::solver::ClueText::Render(clue, puzzle), named));
    }
    return out;
}

PreviewResult LevelPreview::Render(const LevelFile& level, const SceneFile& scene,
                                   const std::vector<std::string>& names, const PreviewOptions& options) {
    if (static_cast<int>(names.size()) != level.puzzle.PersonCount())
        throw SourceError(fmt::format("{} names for {} persons", names.size(), level.puzzle.PersonCount()));
    PreviewResult result;
    result.names = names;
    result.clues = ClueTexts(level.puzzle, names);

    Panel panel;
    AddCards(panel, level.puzzle, names, options.solution);
    AddClues(panel, result.clues);
    const json title = TitleNode(level, scene, options.solution);
    json root{{"name", "Preview"},
              {"children", json::array({title, MapNode(level, scene, names, options.solution), panel.node})}};

    std::vector<std::string> texts = result.clues;
    texts.push_back(title["components"][0]["text"].get<std::string>());
    texts.insert(texts.end(), names.begin(), names.end());
    for (const auto& c : MissingGlyphs(texts))
        result.warnings.push_back(fmt::format("the game font has no glyph for \"{}\"", c));
    for (const Person& p : level.puzzle.persons)
        if (p.icon.empty())
            result.warnings.push_back(
                fmt::format("person {} has no portrait (see assign-portraits)", p.number));
    std::set<std::string> missing;
    MissingSprites(root, missing);
    for (const auto& sprite : missing)
        result.warnings.push_back(fmt::format("sprite \"{}\" is not in the assets", sprite));

    const WorldRect area{kLeft, panel.y, kRight, kTitleTop};
    result.image = WorldSnapshot::Render(root, area, options.pixelsPerUnit, kPanelBg);
    return result;
}

} // namespace levels
