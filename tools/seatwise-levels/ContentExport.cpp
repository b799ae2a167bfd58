/*
 * Turns a loaded Campaign into files: CSV sheets, map prefabs as JSON, level pictures, and room
 * files with an index. The writers pass their text to WriteFile and return the paths it recorded.
 * MapPrefab builds the node tree of one map, and RoomBoxes feeds both its camera and the
 * FitProblems check, so framing and checking agree on what has to be visible. Levels are found
 * with at(), which relies on each key in the main list, chapters and daily rows being present in
 * the campaign's levels.
 */
#include "ContentExport.h"

#include "game/puzzle/solver/ClueText.h"
#include "game/puzzle/solver/PortraitAssigner.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace levels {
namespace fs = std::filesystem;
using namespace game::solver;
using nlohmann::ordered_json;

namespace {

// Text colours of the authoring note: white for a given person, red for one to place.
constexpr const char* kGivenInfo = "#FFFFFFFF";
constexpr const char* kOpenInfo = "#FF0000FF";
constexpr int kSeatLayer = 6;
constexpr float kSeatSize = 1.5f;
constexpr float kPortraitSize = 1.3f;
// Art at this order or below is backdrop, which RoomBoxes leaves out because it may run past the
// edge of the screen.
constexpr int kBackdropOrder = -3;
// The plates draw at 0 and their words at 1, below the portraits at 2, the person's info at 3 and
// the seat numbers at 4.
constexpr int kSignOrder = 0;
constexpr const char* kPlate = "MapArt/Common/Sign";
constexpr const char* kTallPlate = "MapArt/Common/SignTall";
// A seated card reaches below its seat: the name plate under the portrait.
constexpr float kCardAbove = 0.9f, kCardBelow = 1.2f, kCardHalfWidth = 0.82f;

// Puts a list into one CSV cell without needing quotes: 3 and 7 become 3|7, and an empty list
// becomes an empty cell.
std::string Join(const std::vector<int>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "|" : "") + std::to_string(values[i]);
    return out;
}

std::string Number(float v) {
    return fmt::format("{}", v);
}

// The text goes to a temporary file first and takes the real name by a rename, so a write reported
// as failed leaves the previous file as it was.
void WriteFile(const fs::path& file, const std::string& text, std::vector<std::string>& written) {
    fs::create_directories(file.parent_path());
    // In the same folder as the target, which keeps the rename within one file system.
    const fs::path tmp = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename; otherwise text could still be
        // waiting in the buffer, and Windows may refuse to rename an open file. Binary mode keeps
        // line ends as \n on every platform.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw SourceError(file.string() + ": cannot be written");
    }
    fs::rename(tmp, file);
    written.push_back(file.string());
}

// The pointers lead into c.levels, so they hold as long as the campaign is neither changed nor
// destroyed. Sorting by map id makes the output independent of how the level files are named.
std::vector<const LevelFile*> ByMapId(const Campaign& c) {
    std::vector<const LevelFile*> out;
    for (const auto& [key, level] : c.levels)
        out.push_back(&level);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->mapId < b->mapId; });
    return out;
}

// Floats widened to double print as 2.121000051498413; keep four decimals.
void RoundFloats(ordered_json& j) {
    // Integers such as ids, layers and font sizes are not floats to the JSON library and pass
    // through untouched. Objects and arrays are walked in place down to their numbers.
    if (j.is_number_float())
        j = std::round(j.get<double>() * 10000.0) / 10000.0;
    else if (j.is_structured())
        for (auto& item : j)
            RoundFloats(item);
}

ordered_json Node(const std::string& name) {
    return ordered_json{{"name", name}};
}

ordered_json Sprite(const std::string& sprite, float w, float h, int order) {
    return ordered_json{
        {"type", "SpriteRenderer"}, {"sprite", sprite}, {"size", {w, h}}, {"sortingOrder", order}};
}

// World-space text in a box of w × h world units.
ordered_json Text(const std::string& text, int fontSize, float w, float h, const std::string& color,
                  int order) {
    return ordered_json{{"type", "WorldText"}, {"text", text},   {"fontSize", fontSize},
                        {"color", color},      {"size", {w, h}}, {"sortingOrder", order}};
}

// MapPrefab hangs this node below its seat's node, so its position and rotation are relative to
// the seat.
ordered_json PersonNode(const Person& p, const Seat& seat) {
    const std::string folder{PersonKinds::PortraitFolder(static_cast<int>(p.kind))};
    // A person without a portrait gets an empty string, not a folder path that ends in a slash.
    // The same value goes to the person's data and to the sprite, which keeps the two in step.
    const std::string icon = p.icon.empty() ? std::string{} : "Icon/Character/" + folder + "/" + p.icon;
    ordered_json person = Node("Person");
    person["rotation"] = -seat.rot; // the portrait stays upright on a turned chair
    person["components"] = ordered_json::array({ordered_json{{"type", "PersonDataOBJ"},
                                                             {"Seat", ".."},
                                                             {"IsInit", p.given},
                                                             {"PersonType", static_cast<int>(p.kind)},
                                                             {"Icon", icon},
                                                             {"IconInfo", p.info},
                                                             {"nameType", static_cast<int>(p.nameType)},
                                                             {"Name", p.customName}}});
    ordered_json iconNode = Node("Icon");
    iconNode["components"] = ordered_json::array({Sprite(icon, kPortraitSize, kPortraitSize, 2)});
    ordered_json info = Node("Info");
    // The text box is 0.5 high, so it spans -0.7 to -1.2: just under the portrait, which ends at
    // -0.65, and down to the reach that kCardBelow allows for. Moving it means changing that
    // constant as well.
    info["position"] = {0, -0.95};
    info["components"] =
        ordered_json::array({Text(p.info, 28, 2.0f, 0.5f, p.given ? kGivenInfo : kOpenInfo, 3)});
    person["children"] = ordered_json::array({iconNode, info});
    return person;
}

} // namespace

std::string ContentExport::CsvCell(const std::string& text) {
    // Plain cells are written as they are. Text holding a comma, a quote or a line break is
    // wrapped in quotes with its own quotes doubled, so a,"b" becomes "a,""b""".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char ch : text)
        out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return out + "\"";
}

// Builds each sheet as one string and writes it when complete, so sheets written before an
// exception stay on disk. Other sheets refer to a level by its map id; the campaign's level keys
// do not appear.
std::vector<std::string> ContentExport::WriteSheets(const Campaign& c, const std::string& outDir) {
    std::vector<std::string> written;
    const fs::path dir(outDir);
    std::string level = "ID,MapID\n";
    // The ID is the place in the main list counted from 1, so moving a level in campaign.json
    // renumbers the rows after it.
    for (std::size_t i = 0; i < c.main.size(); ++i)
        level += fmt::format("{},{}\n", i + 1, c.levels.at(c.main[i]).mapId);
    WriteFile(dir / "LevelData.csv", level, written);

    std::string map = "MapID,MapName,IsDifficult,GameTime\n";
    std::string info = "MapID,ID,ConditionInfo,NamePersonID,ConditionPersonID\n";
    for (const LevelFile* l : ByMapId(c)) {
        map += fmt::format("{},{},{},{}\n", l->mapId, CsvCell(l->mapName), l->difficult ? "true" : "false",
                           Number(l->gameTime));
        // Clue numbers start at 1 again for each map, so a clue is identified by MapID and ID
        // together.
        for (std::size_t k = 0; k < l->puzzle.clues.size(); ++k) {
            const Clue& clue = l->puzzle.clues[k];
            // The clue's text is quoted where needed; the two lists from Join hold just digits and
            // bars and need no quoting.
            info +=
                fmt::format("{},{},{},{},{}\n", l->mapId, k + 1, CsvCell(ClueText::Render(clue, l->puzzle)),
                            Join(clue.NamePersonIDs()), Join(clue.ConditionPersonIDs(l->puzzle)));
        }
    }
    WriteFile(dir / "MapData.csv", map, written);
    WriteFile(dir / "InfoData.csv", info, written);

    std::string names = "ID,Type,Name\n";
    // Counts on across the pools, which follow each other by type value. A name added to an early
    // pool shifts the IDs of all names after it.
    int row = 0;
    for (const auto& [type, list] : c.names)
        for (const auto& n : list)
            names += fmt::format("{},{},{}\n", ++row, type, CsvCell(n));
    WriteFile(dir / "NameData.csv", names, written);

    std::string plot = "PlotID,PlotTatle,ADNum,IconName,ADTicket,Prop_Seat,Prop_Condition\n";
    std::string plotLevels = "PlotID,MapID,Name\n";
    for (const auto& ch : c.chapters) {
        plot += fmt::format("{},{},{},{},{},{},{}\n", ch.id, CsvCell(ch.title), ch.adNum, CsvCell(ch.icon),
                            ch.adTicket, ch.propSeat, ch.propCondition);
        for (const auto& l : ch.levels)
            plotLevels += fmt::format("{},{},{}\n", ch.id, c.levels.at(l.level).mapId, CsvCell(l.name));
    }
    WriteFile(dir / "PlotData.csv", plot, written);
    WriteFile(dir / "PlotLevelData.csv", plotLevels, written);

    std::string day = "ID,MapID,Value,RewardType,RewardNum\n";
    for (std::size_t i = 0; i < c.daily.size(); ++i) {
        const DailyRow& d = c.daily[i];
        // Both bounds share the Value cell: a range from 0.2 to 0.35 is written as 0.2|0.35.
        day += fmt::format("{},{},{}|{},{},{}\n", i + 1, c.levels.at(d.level).mapId, Number(d.low),
                           Number(d.high), d.rewardType, d.rewardNum);
    }
    WriteFile(dir / "DayLevelData.csv", day, written);
    return written;
}

// Lists the rectangles that have to stay on screen, each with a name for the messages: furniture,
// signs and the card at each seat.
std::vector<RoomBox> ContentExport::RoomBoxes(const LevelFile& level, const SceneFile& scene) {
    std::vector<RoomBox> boxes;
    for (const auto& piece : scene.art)
        if (piece.order > kBackdropOrder)
            boxes.push_back(RoomFit::Turned(piece.x, piece.y, piece.w, piece.h, piece.rot, piece.name));
    for (const RoomSign& sign : RoomSigns::Of(scene))
        boxes.push_back(RoomFit::Turned(sign.x, sign.y, sign.w, sign.h, 0, "sign \"" + sign.text + "\""));
    // The box is not turned with the seat, because the portrait and its info stay upright. A seat
    // at (2, 1) gives x from 1.18 to 2.82 and y from -0.2 to 1.9. Empty seats get the full box as
    // well, since a card may be placed there.
    for (const Seat& seat : level.puzzle.map.seats)
        boxes.push_back({seat.x - kCardHalfWidth, seat.y - kCardBelow, seat.x + kCardHalfWidth,
                         seat.y + kCardAbove, fmt::format("seat {}", seat.id)});
    return boxes;
}

std::vector<std::string> ContentExport::FitProblems(const LevelFile& level, const SceneFile& scene) {
    std::vector<std::string> problems;
    const std::vector<RoomBox> boxes = RoomBoxes(level, scene);
    // The level's own camera goes before the scene's. A size above 0 marks it as authored, the
    // same test MapPrefab uses, and the two must stay alike.
    const CameraInfo authored = level.camera.value_or(scene.camera);
    // An authored camera is checked exactly as it stands on each screen shape. Without one, the
    // check gets the boxes and the aspect alone. A room cut off on two shapes is reported for
    // both.
    for (const auto& [shape, aspect] : RoomFit::CheckedAspects())
        for (const std::string& cut :
             authored.size > 0
                 ? RoomFit::Check(boxes, {authored.pos[0], authored.pos[1], authored.size}, aspect)
                 : RoomFit::Check(boxes, aspect))
            problems.push_back(fmt::format("map {} ({}) at {}: {}", level.mapName, level.path, shape, cut));
    return problems;
}

std::string ContentExport::MapPrefab(const LevelFile& level, const SceneFile& scene) {
    // An authored camera is kept as it is. Otherwise the map carries the room's bounds, which the game
    // fits to the player's screen, and the camera that fits them on the design phone.
    CameraInfo cam = level.camera.value_or(scene.camera);
    ordered_json map{{"type", "BaseMap"}};
    // A size of 0 or less means nobody authored a camera. RoomMin and RoomMax are written in this
    // branch alone, so a map with an authored camera carries no bounds.
    if (cam.size <= 0) {
        const RoomBox room = RoomFit::Bounds(RoomBoxes(level, scene));
        const RoomCamera fit = RoomFit::CameraFor(room, RoomFit::kDesignAspect);
        map["CamPos"] = {fit.x, fit.y, -20};
        map["CamSize"] = fit.size;
        map["RoomMin"] = {room.minX, room.minY};
        map["RoomMax"] = {room.maxX, room.maxY};
    } else {
        map["CamPos"] = cam.pos;
        map["CamSize"] = cam.size;
    }
    ordered_json root = Node(level.mapName);
    root["components"] = ordered_json::array({map});

    ordered_json art = Node("Art");
    art["children"] = ordered_json::array();
    for (const auto& piece : scene.art) {
        ordered_json n = Node(piece.name);
        n["position"] = {piece.x, piece.y};
        // Written only when it differs from 0; the seats and labels below treat rotation 0 and
        // scale 1 the same way, which keeps the files short.
        if (piece.rot != 0) n["rotation"] = piece.rot;
        n["components"] = ordered_json::array({Sprite(piece.sprite, piece.w, piece.h, piece.order)});
        art["children"].push_back(n);
    }
    // Signs stand above the furniture on their plates; the seated cards cover nothing of them.
    const std::vector<RoomSign> signs = RoomSigns::Of(scene);
    for (std::size_t i = 0; i < signs.size(); ++i) {
        const RoomSign& sign = signs[i];
        ordered_json n = Node(fmt::format("Sign_{}", i + 1));
        n["position"] = {sign.x, sign.y};
        n["components"] =
            ordered_json::array({Sprite(sign.tall ? kTallPlate : kPlate, sign.w, sign.h, kSignOrder)});
        ordered_json words = Node("Text");
        words["components"] =
            ordered_json::array({Text(sign.text, 36, sign.w, sign.h, "#5A3A22FF", kSignOrder + 1)});
        n["children"] = ordered_json::array({words});
        art["children"].push_back(n);
    }

    // Seats in number order: the level controller lists them in hierarchy order.
    ordered_json seats = Node("Seats");
    seats["children"] = ordered_json::array();
    // Nothing is sorted here, so the number order has to be present in map.seats already.
    for (const Seat& seat : level.puzzle.map.seats) {
        ordered_json n = Node(fmt::format("Seat_{}", seat.id));
        n["layer"] = kSeatLayer;
        n["position"] = {seat.x, seat.y};
        if (seat.rot != 0) n["rotation"] = seat.rot;
        if (seat.scaleX != 1 || seat.scaleY != 1) n["scale"] = {seat.scaleX, seat.scaleY};
        n["components"] =
            ordered_json::array({ordered_json{{"type", "GameSeat"}, {"ID", seat.id}},
                                 ordered_json{{"type", "BoxCollider2D"}, {"size", {kSeatSize, kSeatSize}}},
                                 Sprite(scene.chair, kSeatSize, kSeatSize, 0)});
        ordered_json label = Node("ID");
        label["position"] = {seat.label.x, seat.label.y};
        if (seat.label.rot != 0) label["rotation"] = seat.label.rot;
        if (seat.label.scaleX != 1 || seat.label.scaleY != 1)
            label["scale"] = {seat.label.scaleX, seat.label.scaleY};
        label["components"] =
            ordered_json::array({Text(std::to_string(seat.id), 40, 1.2f, 0.6f, "#5A3A22FF", 4)});
        n["children"] = ordered_json::array({label});
        // A seat's id is looked up as a person number, so person 7 is written into seat 7. A
        // negative index means nobody has that number, and the seat is left empty, as in the rooms
        // made by WriteRooms.
        int p = level.puzzle.IndexOf(seat.id);
        if (p >= 0) n["children"].push_back(PersonNode(level.puzzle.persons[p], seat));
        seats["children"].push_back(n);
    }
    root["children"] = ordered_json::array({art, seats});
    // Has to come after the last node is added and before the dump, since it changes the numbers
    // already in the tree.
    RoundFloats(root);
    // ordered_json keeps keys in the order they were added, so the same level gives the same text
    // and the files compare well between exports.
    return root.dump(1) + "\n";
}

// Goes through the levels twice: first to collect the fit problems of every map, then to write.
// One room that does not fit therefore stops the export before the first file is touched, and the
// message lists all the problems together.
std::vector<std::string> ContentExport::WritePrefabs(const Campaign& c, const std::string& assetDir) {
    std::vector<std::string> written;
    const std::string scenesDir = (fs::path(c.levelsDir) / "scenes").string();
    std::vector<std::string> problems;
    for (const LevelFile* l : ByMapId(c)) {
        SceneFile scene = LevelSource::LoadScene((fs::path(scenesDir) / (l->scene + ".json")).string());
        for (std::string& p : FitProblems(*l, scene))
            problems.push_back(std::move(p));
    }
    if (!problems.empty())
        throw SourceError(fmt::format("{} rooms do not fit the screen:\n  {}", problems.size(),
                                      fmt::join(problems, "\n  ")));
    for (const LevelFile* l : ByMapId(c)) {
        SceneFile scene = LevelSource::LoadScene((fs::path(scenesDir) / (l->scene + ".json")).string());
        // The file is named by the map name, so two levels sharing one would overwrite each other;
        // Campaign::Validate reports such pairs.
        WriteFile(fs::path(assetDir) / "Map" / (l->mapName + ".json"), MapPrefab(*l, scene), written);
    }
    return written;
}

// Fills in pictures for levels that have none in artDir by copying the picture of another level in
// the same scene. If map 12 is a daily row with 12.svg and map 30 plays in its scene, the same
// bytes are written as 30.svg.
std::vector<std::string> ContentExport::WritePictures(const Campaign& c, const std::string& artDir,
                                                      const std::string& assetDir) {
    std::vector<std::string> written;
    const fs::path pictures = fs::path(artDir) / "LevelIcon";
    auto picture = [&](int mapId) { return pictures / (std::to_string(mapId) + ".svg"); };
    // A scene's picture: the committed one of a daily row played in it.
    std::map<std::string, fs::path> sceneArt;
    // A daily row whose picture is not there is passed over. Where several rows share a scene,
    // emplace keeps the first one's picture, so the order in campaign.json decides.
    for (const DailyRow& d : c.daily) {
        const LevelFile& level = c.levels.at(d.level);
        if (fs::exists(picture(level.mapId))) sceneArt.emplace(level.scene, picture(level.mapId));
    }
    for (const LevelFile* l : ByMapId(c)) {
        if (fs::exists(picture(l->mapId))) continue;
        const auto art = sceneArt.find(l->scene);
        if (art == sceneArt.end()) continue; // no picture of the scene: the home screen leaves it out
        std::ifstream in(art->second, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Tested after the copy because a failed open also leaves the stream in a failed state, so
        // one check covers it.
        if (!in) throw SourceError(art->second.string() + ": cannot be read");
        WriteFile(fs::path(assetDir) / "LevelIcon" / (std::to_string(l->mapId) + ".svg"), text.str(),
                  written);
    }
    return written;
}

// Writes each level as a puzzle file, each scene as a room file with a map without persons, and
// last the index of rooms and portraits.
std::vector<std::string> ContentExport::WriteRooms(const Campaign& c, const std::string& assetDir,
                                                   const std::string& portraitRoot) {
    std::vector<std::string> written;
    const fs::path assets(assetDir);
    for (const LevelFile* l : ByMapId(c))
        WriteFile(assets / "Puzzles" / (l->mapName + ".json"), LevelSource::LevelToJson(*l).dump() + "\n",
                  written);

    // A room's picture is the one of the daily map set in it.
    std::map<std::string, int> icons;
    // The first daily row in a scene gives its icon, since emplace ignores later ones. Unlike in
    // WritePictures, no file has to exist for it.
    for (const DailyRow& d : c.daily)
        icons.emplace(c.levels.at(d.level).scene, c.levels.at(d.level).mapId);
    std::vector<fs::path> sceneFiles;
    for (const auto& entry : fs::directory_iterator(fs::path(c.levelsDir) / "scenes"))
        if (entry.path().extension() == ".json") sceneFiles.push_back(entry.path());
    // directory_iterator gives files in no fixed order; sorting keeps the room list in the index
    // the same on every machine.
    std::sort(sceneFiles.begin(), sceneFiles.end());
    ordered_json rooms = ordered_json::array();
    std::vector<std::string> problems;
    for (const fs::path& file : sceneFiles) {
        const SceneFile scene = LevelSource::LoadScene(file.string());
        // A level with the scene's seats but no persons or clues, so that FitProblems and
        // MapPrefab can be used unchanged. It sets no camera, which lets the scene's apply, and
        // its path makes the fit messages point to the scene file.
        LevelFile empty;
        empty.mapName = RoomMapName(scene.name);
        empty.scene = scene.name;
        empty.path = file.string();
        empty.puzzle.map = scene.map;
        for (std::string& p : FitProblems(empty, scene))
            problems.push_back(std::move(p));
        WriteFile(assets / "Rooms" / (scene.name + ".json"), LevelSource::SceneToJson(scene).dump() + "\n",
                  written);
        // WritePrefabs uses a Map folder too. With the same assetDir, the names from RoomMapName
        // must differ from the levels' map names, or one map replaces the other.
        WriteFile(assets / "Map" / (empty.mapName + ".json"), MapPrefab(empty, scene), written);
        ordered_json room{{"name", scene.name}, {"title", scene.title}, {"map", empty.mapName}};
        // A room whose scene no daily row uses has no icon entry at all.
        if (auto icon = icons.find(scene.name); icon != icons.end()) room["icon"] = icon->second;
        rooms.push_back(room);
    }
    // Checking and writing share one loop here, so the room and map files are already on disk when
    // this throws. Index.json is not, and an earlier index stays as it was.
    if (!problems.empty())
        throw SourceError(fmt::format("{} rooms do not fit the screen:\n  {}", problems.size(),
                                      fmt::join(problems, "\n  ")));
    ordered_json portraits = ordered_json::object();
    for (const auto& [folder, names] : PortraitAssigner::ReadFolders(portraitRoot))
        portraits[folder] = names;
    ordered_json index{{"rooms", rooms}, {"portraits", portraits}};
    // Written last, so a new index lists only rooms whose files were written before it.
    WriteFile(assets / "Rooms" / "Index.json", index.dump(1) + "\n", written);
    return written;
}

} // namespace levels
