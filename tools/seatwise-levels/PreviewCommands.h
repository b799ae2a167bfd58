#pragma once
// The picture commands of seatwise-levels: `preview` (one level) and
// `contact-sheet` (every scene and every portrait folder on one sheet).
#include <cstdint>
#include <string>
#include <vector>

namespace levels {

struct PreviewCommandOptions {
    std::string level;               // level file (preview)
    std::vector<std::string> levels; // level keys such as "main/048" (contact sheet)
    std::string out;
    std::string levelsDir = "content/levels";
    std::string assets; // asset root with the art and the game's font; empty: the build's beside the tool
    std::uint64_t seed = 1;
    bool solution = false;
    bool start = false; // contact sheet: the start of play instead of the solution
    int columns = 4;
};

int RunPreview(const PreviewCommandOptions& o);
int RunContactSheet(const PreviewCommandOptions& o);

} // namespace levels
