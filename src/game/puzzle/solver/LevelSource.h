#pragma once
// The level source files: scenes (the room and its seats) and levels (who
// sits where and the clues), read from and written back to JSON. Errors name
// the file and what is wrong, and come as SourceError.
#include "Puzzle.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::solver {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CameraInfo {
    std::array<float, 3> pos{0, 0, -20};
    float size = 0; // 0 = the level scene's default camera
};

struct ArtPiece {
    std::string name, sprite;
    float x = 0, y = 0, w = 1, h = 1, rot = 0;
    int order = -1;
};

struct SignLabel {
    std::string text;
    float x = 0, y = 0;
};

struct SceneFile {
    std::string path;
    std::string name, title, chair;
    SeatMap map; // finalized
    std::vector<ArtPiece> art;
    std::vector<SignLabel> labels;
    CameraInfo camera;
};

struct LevelFile {
    std::string path;
    int mapId = 0;
    std::string mapName; // the prefab is "Map/" + mapName
    std::string scene;
    bool difficult = false;
    float gameTime = 0;
    std::optional<CameraInfo> camera;
    Puzzle puzzle; // the scene's map, the persons and the clues
};

class LevelSource {
public:
    static nlohmann::json ReadJson(const std::string& path);
    // Writes one key per line and one array element per line, so diffs stay small.
    static void WriteJson(const std::string& path, const nlohmann::json& document);

    // `finalize` false keeps a scene whose numbering is broken (for number-seats).
    static SceneFile LoadScene(const std::string& path, bool finalize = true);
    static SceneFile ParseScene(const nlohmann::json& document, const std::string& path,
                                bool finalize = true);
    static nlohmann::json SceneToJson(const SceneFile& scene);

    // The scene is looked up by the level's "scene" name in `scenesDir`.
    static LevelFile LoadLevel(const std::string& path, const std::string& scenesDir);
    static LevelFile ParseLevel(const nlohmann::json& document, const std::string& path,
                                const SceneFile& scene);
    static nlohmann::json LevelToJson(const LevelFile& level);
    static nlohmann::json ClueToJson(const Clue& clue);
};

} // namespace game::solver
