#pragma once
// The subcommands of seatwise-levels, one function each; they print what
// they find and return the process exit code.
#include <cstdint>
#include <string>
#include <vector>

namespace levels {

struct CommandOptions {
    std::vector<std::string> levels;
    std::string levelsDir = "content/levels";
    std::string assets, stamp, scene, mapName, out, sheetsDir, portraits;
    std::string art; // export: the committed asset root with the scene pictures
    std::uint64_t seed = 0;
    int mapId = 0, persons = 0, given = 0, givenPerGroup = 0, maxTier = 3, minKinds = 3;
    std::vector<int> givenSeats;
    std::vector<std::string> kinds, exclude;
    bool noKindClues = false, trace = false;
    float gameTime = 0;
    std::vector<float> cameraPos;
    float cameraSize = 0;
};

int RunCheck(const CommandOptions& o);
int RunRate(const CommandOptions& o);
int RunGenerate(const CommandOptions& o);
int RunNumberSeats(const CommandOptions& o);
int RunLabelSeats(const CommandOptions& o);
int RunAssignPortraits(const CommandOptions& o);
int RunSaveCamera(const CommandOptions& o);
int RunExport(const CommandOptions& o);

} // namespace levels
