/*
 * Turns scene and level files into SceneFile and LevelFile structures and back into JSON. Reading
 * goes from ReadJson to ParseScene or ParseLevel, which hand array entries to small readers such
 * as ReadSeat and ReadClue; problems are thrown as SourceError through Fail, so a caller gets a
 * whole structure or none. LoadLevel reads the level first, because its scene name says which
 * scene to load, and the scene's map is then copied into the puzzle. Writing mirrors this with
 * SceneToJson and LevelToJson, whose result WriteJson lays out and stores. No state is kept
 * between calls.
 */
#include "LevelSource.h"

#include "engine/resources/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game::solver {
namespace {

using nlohmann::json;

// Being [[noreturn]] lets callers use a value straight after their check, as ReadClass does with
// its optional, and lets Get end in a catch without a return.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw SourceError(fmt::format("{}: {}", path, what));
}

// The result refers into obj and is valid only while obj lives. A value that is not an object
// counts as lacking the key, so the first required read in a reader also proves that its entry is
// an object.
const json& Need(const json& obj, const char* key, const std::string& path, const std::string& where) {
    if (!obj.is_object() || !obj.contains(key)) Fail(path, fmt::format("{}: \"{}\" is missing", where, key));
    return obj.at(key);
}

// Only JSON exceptions are reworded here. A SourceError from Need passes through the catch
// unchanged, so a missing key keeps its own message.
template <typename T>
T Get(const json& obj, const char* key, const std::string& path, const std::string& where) {
    try {
        return Need(obj, key, path, where).get<T>();
    } catch (const json::exception& e) {
        Fail(path, fmt::format("{}: \"{}\" has the wrong type ({})", where, key, e.what()));
    }
}

// The fallback is for an absent key only. A key that is present goes through Get, so text under
// "rot" fails instead of quietly becoming 0.
template <typename T>
T Opt(const json& obj, const char* key, T fallback, const std::string& path, const std::string& where) {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    return Get<T>(obj, key, path, where);
}

std::array<float, 2> Vec2(const json& obj, const char* key, const std::string& path,
                          const std::string& where) {
    // Read as a vector rather than a fixed-size array, so that a list of one or three numbers
    // reaches the length check.
    auto v = Get<std::vector<float>>(obj, key, path, where);
    if (v.size() != 2) Fail(path, fmt::format("{}: \"{}\" needs two numbers", where, key));
    return {v[0], v[1]};
}

CameraInfo ReadCamera(const json& obj, const std::string& path) {
    CameraInfo cam;
    auto pos = Get<std::vector<float>>(obj, "pos", path, "camera");
    if (pos.size() != 3) Fail(path, "camera: \"pos\" needs three numbers");
    cam.pos = {pos[0], pos[1], pos[2]};
    cam.size = Get<float>(obj, "size", path, "camera");
    // 0 must pass, since it selects the default camera. Both keys are required once a camera
    // object exists.
    if (cam.size < 0) Fail(path, "camera: \"size\" may not be negative");
    return cam;
}

json CameraJson(const CameraInfo& cam) {
    return json{{"pos", cam.pos}, {"size", cam.size}};
}

Seat ReadSeat(const json& s, const std::string& path, std::size_t index) {
    // The position in the array counted from 1, not the seat's id, which has not been read yet:
    // index 0 gives "seat entry 1".
    const std::string where = fmt::format("seat entry {}", index + 1);
    Seat seat;
    seat.id = Get<int>(s, "id", path, where);
    auto pos = Vec2(s, "pos", path, where);
    seat.x = pos[0];
    seat.y = pos[1];
    seat.rot = Opt<float>(s, "rot", 0.f, path, where);
    // Without "scale", "face" or "label" the seat keeps the defaults of its type.
    if (s.contains("scale")) {
        auto sc = Vec2(s, "scale", path, where);
        seat.scaleX = sc[0];
        seat.scaleY = sc[1];
    }
    if (s.contains("face")) {
        auto f = Vec2(s, "face", path, where);
        seat.faceX = f[0];
        seat.faceY = f[1];
    }
    seat.group = Opt<std::string>(s, "group", "", path, where);
    for (const auto& tag : Opt<std::vector<std::string>>(s, "tags", {}, path, where)) {
        auto place = Clue::ParsePlace(tag);
        if (!place) Fail(path, fmt::format("{}: unknown tag \"{}\" (window, door or end)", where, tag));
        // One bit per Place value, so a repeated tag changes nothing and the order in the file is
        // not kept. Places 0 and 2 give 1 | 4 = 5.
        seat.tags |= 1u << static_cast<int>(*place);
    }
    if (s.contains("label")) {
        const auto& l = s.at("label");
        // A label object must have a "pos". This read also fails when l is not an object, before
        // its other keys are looked at.
        auto lp = Vec2(l, "pos", path, where + " label");
        seat.label.x = lp[0];
        seat.label.y = lp[1];
        seat.label.rot = Opt<float>(l, "rot", 0.f, path, where);
        if (l.contains("scale")) {
            auto ls = Vec2(l, "scale", path, where + " label");
            seat.label.scaleX = ls[0];
            seat.label.scaleY = ls[1];
        }
    }
    return seat;
}

json SeatJson(const Seat& seat) {
    // nlohmann::json turns a braced list into an object when every element is a pair starting with
    // a string, and into an array otherwise. That is why {"pos", {x, y}} yields a key holding an
    // array of two numbers.
    json s{{"id", seat.id}, {"pos", {seat.x, seat.y}}, {"rot", seat.rot}};
    if (seat.scaleX != 1 || seat.scaleY != 1) s["scale"] = {seat.scaleX, seat.scaleY};
    s["face"] = {seat.faceX, seat.faceY};
    if (!seat.group.empty()) s["group"] = seat.group;
    std::vector<std::string> tags;
    // Tags come out in Place order whatever order they were read in: a mask of 5 gives places 0
    // and 2.
    for (int p = 0; p < kPlaceCount; ++p)
        if (seat.tags & (1u << p)) tags.emplace_back(Clue::PlaceName(static_cast<Place>(p)));
    if (!tags.empty()) s["tags"] = tags;
    const SeatLabel& l = seat.label;
    // A label at (0, 1) with no rotation and unit scale is left out. Once one of these values
    // differs, pos and rot are both written, and scale only if it is not 1.
    if (l.x != 0 || l.y != 1 || l.rot != 0 || l.scaleX != 1 || l.scaleY != 1) {
        s["label"] = {{"pos", {l.x, l.y}}, {"rot", l.rot}};
        if (l.scaleX != 1 || l.scaleY != 1) s["label"]["scale"] = {l.scaleX, l.scaleY};
    }
    return s;
}

Person ReadPerson(const json& p, const std::string& path, std::size_t index) {
    const std::string where = fmt::format("person entry {}", index + 1);
    Person person;
    // The "seat" key becomes the person's number, by which clues refer to the person and from
    // which Puzzle::Intended derives the seat.
    person.number = Get<int>(p, "seat", path, where);
    auto kindWord = Get<std::string>(p, "kind", path, where);
    auto kind = PersonKinds::ParseUnitType(kindWord);
    if (!kind) Fail(path, fmt::format("{}: unknown kind \"{}\"", where, kindWord));
    person.kind = *kind;
    person.customName = Opt<std::string>(p, "name", "", path, where);
    // A name without a "nameType" implies 自定义, and no name implies the kind's own default. An
    // explicit "nameType" overrides either.
    NameType fallback = person.customName.empty() ? PersonKinds::DefaultNameType(*kind) : NameType::自定义;
    if (p.contains("nameType")) {
        auto word = Get<std::string>(p, "nameType", path, where);
        auto nt = PersonKinds::ParseNameType(word);
        if (!nt) Fail(path, fmt::format("{}: unknown name type \"{}\"", where, word));
        fallback = *nt;
    }
    person.nameType = fallback;
    person.given = Opt<bool>(p, "given", false, path, where);
    person.icon = Opt<std::string>(p, "icon", "", path, where);
    person.info = Opt<std::string>(p, "info", "", path, where);
    return person;
}

json PersonJson(const Person& p) {
    json out{{"seat", p.number}, {"kind", PersonKinds::UnitTypeName(p.kind)}};
    if (p.nameType != PersonKinds::DefaultNameType(p.kind) || p.nameType == NameType::自定义)
        out["nameType"] = PersonKinds::NameTypeName(p.nameType);
    if (!p.customName.empty()) out["name"] = p.customName;
    // These are written only when set. ReadPerson fills an absent key with false or empty text, so
    // nothing is lost by leaving them out.
    if (p.given) out["given"] = true;
    if (!p.icon.empty()) out["icon"] = p.icon;
    if (!p.info.empty()) out["info"] = p.info;
    return out;
}

KindClass ReadClass(const json& c, const char* key, const std::string& path, const std::string& where) {
    auto word = Get<std::string>(c, key, path, where);
    auto cls = PersonKinds::ParseClass(word);
    if (!cls) Fail(path, fmt::format("{}: unknown kind class \"{}\"", where, word));
    return *cls;
}

// Reads just the fields that the clue's kind uses, so a stray "group" on another kind is ignored.
// Whether the persons named exist and their count suits the kind is left to Puzzle::ValidateShape.
// A new kind with extra fields needs the same case in ClueToJson, or they vanish on writing.
Clue ReadClue(const json& c, const std::string& path, std::size_t index) {
    const std::string where = fmt::format("clue entry {}", index + 1);
    Clue clue;
    auto kindName = Get<std::string>(c, "kind", path, where);
    auto kind = Clue::ParseKind(kindName);
    if (!kind) Fail(path, fmt::format("{}: unknown clue kind \"{}\"", where, kindName));
    clue.kind = *kind;
    clue.persons = Opt<std::vector<int>>(c, "persons", {}, path, where);
    clue.text = Opt<std::string>(c, "text", "", path, where);
    switch (clue.kind) {
    case ClueKind::InGroup:
        clue.group = Get<std::string>(c, "group", path, where);
        break;
    case ClueKind::AtPlace:
    case ClueKind::NotAtPlace:
    case ClueKind::KindNotAtPlace: {
        auto word = Get<std::string>(c, "place", path, where);
        auto place = Clue::ParsePlace(word);
        if (!place) Fail(path, fmt::format("{}: unknown place \"{}\" (window, door or end)", where, word));
        clue.place = *place;
        break;
    }
    default:
        break;
    }
    if (Clue::IsKindClue(clue.kind)) clue.of = ReadClass(c, "of", path, where);
    // The two next-to kinds relate one class to another, while KindNotAtPlace relates a class to a
    // place and has no "with".
    if (clue.kind == ClueKind::KindNextTo || clue.kind == ClueKind::KindNotNextTo)
        clue.with = ReadClass(c, "with", path, where);
    return clue;
}

// Values read as float print as 2.121000051498413 when widened; keep four decimals.
void RoundFloats(json& j) {
    // 2.121000051498413 times 10000 is about 21210.0005, which rounds to 21210 and divides back to
    // 2.121. Integers are not touched, so ids stay integers. Objects and arrays are walked to
    // their full depth.
    if (j.is_number_float())
        j = std::round(j.get<double>() * 10000.0) / 10000.0;
    else if (j.is_structured())
        for (auto& item : j)
            RoundFloats(item);
}

// Arrays of objects or arrays go one element per line; everything else inline.
std::string Layout(json document) {
    // The parameter is a copy, so rounding does not alter the caller's document.
    RoundFloats(document);
    std::ostringstream out;
    out << "{\n";
    bool first = true;
    // nlohmann::json keeps object keys sorted, so the file's order is alphabetical and does not
    // depend on the order in which the writers set them. The document must be an object, because
    // key() throws for anything else.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (!first) out << ",\n";
        first = false;
        // Passing the key through json quotes and escapes it. The false argument keeps Chinese
        // text readable as UTF-8 instead of turning it into escape codes.
        out << "  " << json(it.key()).dump(-1, ' ', false) << ": ";
        const json& v = it.value();
        // The first element decides for the whole array, and front() needs the check for emptiness
        // before it. [[1,2],[3,4]] takes one line per pair, while [1,2] and [] stay inline.
        if (v.is_array() && !v.empty() && (v.front().is_object() || v.front().is_array())) {
            out << "[\n";
            for (std::size_t i = 0; i < v.size(); ++i)
                out << "    " << v[i].dump(-1, ' ', false) << (i + 1 < v.size() ? ",\n" : "\n");
            out << "  ]";
        } else {
            out << v.dump(-1, ' ', false);
        }
    }
    out << "\n}\n";
    return out.str();
}

} // namespace

json LevelSource::ReadJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path, "cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    // Only a parse error is reworded to name the file; other exceptions from the parser would pass
    // on as they are.
    try {
        return engine::JsonText::Parse(text.str());
    } catch (const json::parse_error& e) {
        Fail(path, fmt::format("is not valid JSON: {}", e.what()));
    }
}

void LevelSource::WriteJson(const std::string& path, const json& document) {
    // The temporary file lies beside the target, so the rename stays within one directory and
    // needs no copying between drives.
    const std::string tmp = path + ".tmp";
    {
        // The inner block ends the stream's life before the rename. Its destructor flushes the
        // buffer and closes the file, which Windows requires before a file can be renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) Fail(path, "cannot be written");
        out << Layout(document);
        if (!out) Fail(path, "could not be written completely");
    }
    // Replace in one step so a failed write never leaves half a file behind.
    std::error_code ec;
    // This overload reports through ec instead of throwing, so a failed rename also reaches the
    // caller as a SourceError.
    std::filesystem::rename(tmp, path, ec);
    if (ec) Fail(path, fmt::format("cannot be replaced: {}", ec.message()));
}

SceneFile LevelSource::LoadScene(const std::string& path, bool finalize) {
    return ParseScene(ReadJson(path), path, finalize);
}

// Reads nothing from disk: path is only stored in the scene and used in messages.
SceneFile LevelSource::ParseScene(const json& doc, const std::string& path, bool finalize) {
    if (!doc.is_object()) Fail(path, "a scene file must hold one JSON object");
    SceneFile scene;
    scene.path = path;
    scene.name = Get<std::string>(doc, "name", path, "scene");
    scene.title = Opt<std::string>(doc, "title", "", path, "scene");
    scene.chair = Opt<std::string>(doc, "chair", "MapArt/Common/Chair", path, "scene");
    scene.map.groupUnit = Opt<std::string>(doc, "groupUnit", "", path, "scene");
    // "seats" must be present, even if empty, whereas the other lists default to empty.
    const auto& seats = Need(doc, "seats", path, "scene");
    if (!seats.is_array()) Fail(path, "\"seats\" must be an array");
    for (std::size_t i = 0; i < seats.size(); ++i)
        scene.map.seats.push_back(ReadSeat(seats[i], path, i));
    for (const auto& l : Opt<json>(doc, "lines", json::array(), path, "scene")) {
        SeatLine line;
        // Only the exact word "ring" makes a ring. Any other kind is taken as a row, and
        // SceneToJson then writes "row".
        line.ring = Get<std::string>(l, "kind", path, "line") == "ring";
        line.seats = Get<std::vector<int>>(l, "seats", path, "line");
        scene.map.lines.push_back(std::move(line));
    }
    for (const auto& pair : Opt<std::vector<std::vector<int>>>(doc, "opposite", {}, path, "scene")) {
        if (pair.size() != 2) Fail(path, "every \"opposite\" entry needs two seat numbers");
        scene.map.opposite.emplace_back(pair[0], pair[1]);
    }
    for (const auto& g : Opt<json>(doc, "groups", json::array(), path, "scene"))
        scene.map.groups.push_back(
            {Get<std::string>(g, "id", path, "group"), Get<std::string>(g, "text", path, "group")});
    for (const auto& a : Opt<json>(doc, "art", json::array(), path, "scene")) {
        ArtPiece piece;
        piece.name = Get<std::string>(a, "name", path, "art");
        piece.sprite = Get<std::string>(a, "sprite", path, "art");
        auto pos = Vec2(a, "pos", path, "art " + piece.name);
        auto size = Vec2(a, "size", path, "art " + piece.name);
        piece.x = pos[0], piece.y = pos[1], piece.w = size[0], piece.h = size[1];
        piece.rot = Opt<float>(a, "rot", 0.f, path, "art");
        piece.order = Opt<int>(a, "order", -1, path, "art");
        scene.art.push_back(std::move(piece));
    }
    for (const auto& l : Opt<json>(doc, "labels", json::array(), path, "scene")) {
        auto pos = Vec2(l, "pos", path, "label");
        scene.labels.push_back({Get<std::string>(l, "text", path, "label"), pos[0], pos[1]});
    }
    // Without a camera the scene keeps CameraInfo's defaults, position (0, 0, -20) and size 0.
    if (doc.contains("camera")) scene.camera = ReadCamera(doc.at("camera"), path);
    // This has to come after seats, lines, opposite pairs and groups are in the map, since
    // relations are derived from them. A map left unfinalized is refused by Puzzle::ValidateShape.
    if (finalize) {
        auto errors = scene.map.Finalize();
        if (!errors.empty()) {
            // All map errors go into one exception, each on its own line, so they can be mended
            // together.
            std::string all;
            for (const auto& e : errors)
                all += "\n  " + e;
            Fail(path, "the seat map is not valid:" + all);
        }
    }
    return scene;
}

json LevelSource::SceneToJson(const SceneFile& scene) {
    json doc{{"name", scene.name}, {"title", scene.title}, {"groupUnit", scene.map.groupUnit}};
    // Starting from json::array() makes an empty list come out as [] rather than null, which
    // ParseScene would reject for "seats".
    json seats = json::array();
    for (const auto& s : scene.map.seats)
        seats.push_back(SeatJson(s));
    doc["seats"] = seats;
    json lines = json::array();
    for (const auto& l : scene.map.lines)
        lines.push_back({{"kind", l.ring ? "ring" : "row"}, {"seats", l.seats}});
    doc["lines"] = lines;
    json opp = json::array();
    for (auto [a, b] : scene.map.opposite)
        opp.push_back({a, b});
    doc["opposite"] = opp;
    json art = json::array();
    for (const auto& a : scene.art) {
        json piece{{"name", a.name}, {"sprite", a.sprite}, {"pos", {a.x, a.y}}, {"size", {a.w, a.h}}};
        // A missing "rot" reads back as 0, so it can be dropped. The order is written even when it
        // is the default -1.
        if (a.rot != 0) piece["rot"] = a.rot;
        piece["order"] = a.order;
        art.push_back(piece);
    }
    doc["art"] = art;
    if (!scene.labels.empty()) {
        json labels = json::array();
        for (const auto& l : scene.labels)
            labels.push_back({{"text", l.text}, {"pos", {l.x, l.y}}});
        doc["labels"] = labels;
    }
    json groups = json::array();
    for (const auto& g : scene.map.groups)
        groups.push_back({{"id", g.id}, {"text", g.text}});
    doc["groups"] = groups;
    doc["camera"] = CameraJson(scene.camera);
    doc["chair"] = scene.chair;
    return doc;
}

LevelFile LevelSource::LoadLevel(const std::string& path, const std::string& scenesDir) {
    json doc = ReadJson(path);
    std::string sceneName = Get<std::string>(doc, "scene", path, "level");
    // The name becomes part of a file path, so slashes, backslashes and a leading dot are refused:
    // "../room" fails, "room.a" passes.
    if (sceneName.empty() || sceneName.find_first_of("/\\") != std::string::npos || sceneName[0] == '.')
        Fail(path, fmt::format("scene name \"{}\" must be a plain file name", sceneName));
    // The scene is loaded with finalize left at true, so a level whose scene has an invalid seat
    // map fails here.
    SceneFile scene = LoadScene((std::filesystem::path(scenesDir) / (sceneName + ".json")).string());
    return ParseLevel(doc, path, scene);
}

// The caller must hand in the scene that the document names, as LoadLevel does; the two names are
// not compared here. Only the form of the file is checked, and the sense of persons and clues is
// left to Puzzle::Validate.
LevelFile LevelSource::ParseLevel(const json& doc, const std::string& path, const SceneFile& scene) {
    if (!doc.is_object()) Fail(path, "a level file must hold one JSON object");
    LevelFile level;
    level.path = path;
    level.mapId = Get<int>(doc, "mapId", path, "level");
    level.mapName = Get<std::string>(doc, "mapName", path, "level");
    // Stricter than the scene name in LoadLevel: a dot is refused anywhere, not just in front.
    if (level.mapName.empty() || level.mapName.find_first_of("/\\.") != std::string::npos)
        Fail(path,
             fmt::format("map name \"{}\" must be a plain name (it becomes \"Map/<name>\")", level.mapName));
    level.scene = Get<std::string>(doc, "scene", path, "level");
    level.difficult = Opt<bool>(doc, "difficult", false, path, "level");
    level.gameTime = Opt<float>(doc, "gameTime", 0.f, path, "level");
    // A missing "gameTime" reads as 0, so this also catches a difficult level that leaves it out.
    if (level.difficult && level.gameTime <= 0) Fail(path, "a difficult level needs a positive \"gameTime\"");
    // Stays unset when the level has no camera of its own, which LevelToJson keeps apart from a
    // camera with default values.
    if (doc.contains("camera")) level.camera = ReadCamera(doc.at("camera"), path);
    // A copy, so the level does not depend on the scene object afterwards.
    level.puzzle.map = scene.map;
    const auto& persons = Need(doc, "persons", path, "level");
    if (!persons.is_array()) Fail(path, "\"persons\" must be an array");
    for (std::size_t i = 0; i < persons.size(); ++i)
        level.puzzle.persons.push_back(ReadPerson(persons[i], path, i));
    const auto& clues = Opt<json>(doc, "clues", json::array(), path, "level");
    if (!clues.is_array()) Fail(path, "\"clues\" must be an array");
    for (std::size_t i = 0; i < clues.size(); ++i)
        level.puzzle.clues.push_back(ReadClue(clues[i], path, i));
    return level;
}

// The counterpart of ReadClue: the conditions for "group", "place", "of" and "with" must match the
// ones there, because ReadClue fails when a field its kind needs is missing.
json LevelSource::ClueToJson(const Clue& clue) {
    json c{{"kind", Clue::KindName(clue.kind)}};
    if (!clue.persons.empty()) c["persons"] = clue.persons;
    if (clue.kind == ClueKind::InGroup) c["group"] = clue.group;
    if (clue.kind == ClueKind::AtPlace || clue.kind == ClueKind::NotAtPlace ||
        clue.kind == ClueKind::KindNotAtPlace)
        c["place"] = Clue::PlaceName(clue.place);
    if (Clue::IsKindClue(clue.kind)) c["of"] = PersonKinds::ClassWord(clue.of);
    if (clue.kind == ClueKind::KindNextTo || clue.kind == ClueKind::KindNotNextTo)
        c["with"] = PersonKinds::ClassWord(clue.with);
    if (!clue.text.empty()) c["text"] = clue.text;
    return c;
}

json LevelSource::LevelToJson(const LevelFile& level) {
    json doc{{"mapId", level.mapId}, {"mapName", level.mapName}, {"scene", level.scene}};
    // The time is written only for a difficult level. Any other level reads back with a gameTime
    // of 0.
    if (level.difficult) {
        doc["difficult"] = true;
        doc["gameTime"] = level.gameTime;
    }
    if (level.camera) doc["camera"] = CameraJson(*level.camera);
    // An array from the start, because ParseLevel refuses "persons" that is null.
    json persons = json::array();
    for (const auto& p : level.puzzle.persons)
        persons.push_back(PersonJson(p));
    doc["persons"] = persons;
    json clues = json::array();
    for (const auto& c : level.puzzle.clues)
        clues.push_back(ClueToJson(c));
    doc["clues"] = clues;
    return doc;
}

} // namespace game::solver
