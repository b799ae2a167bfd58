#include "AssetFolders.h"

#include <fmt/format.h>

namespace seatwise::tables_tool {

std::string AssetFolders::Check(std::string_view path, engine::ResourceKind kind) const {
    using engine::Resources;
    if (std::string why = Resources::CheckPath(path); !why.empty()) return why;
    // The game's own lookup, so that what the build accepts the game finds; it
    // works on one root at a time.
    for (const auto& root : roots_) {
        Resources::SetRoot(root);
        if (Resources::Locate(path, kind)) return {};
    }
    std::vector<std::string> folders;
    for (const auto& root : roots_)
        folders.push_back(root.string());
    return fmt::format("looked for {}{} in {}", path, fmt::join(Resources::Extensions(kind), " or "),
                       fmt::join(folders, " and "));
}

} // namespace seatwise::tables_tool
