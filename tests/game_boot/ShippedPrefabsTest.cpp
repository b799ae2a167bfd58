// Every prefab the game ships loads: a malformed file or an unknown component
// in one would otherwise only show as a screen that never opens.
#include "BootHarness.h"

#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"

namespace seatwise::boot {
namespace {

TEST(ShippedPrefabs, EveryPanelPartPoolAndMapLoads) {
    TempDir dir;
    Harness harness(dir.Path()); // registers every component type of the game
    std::size_t checked = 0;
    for (const char* folder : {"UI", "UI/Parts", "Pool", "Map"}) {
        const std::vector<std::string> paths = engine::Resources::List(folder, engine::ResourceKind::Json);
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            Problems problems;
            EXPECT_TRUE(engine::Prefabs::Template(path)) << path;
            EXPECT_TRUE(problems.lines.empty()) << path << ": " << ::testing::PrintToString(problems.lines);
            ++checked;
        }
    }
    EXPECT_GT(checked, 80u) << "panels, parts, pools and the level maps";
}

} // namespace
} // namespace seatwise::boot
