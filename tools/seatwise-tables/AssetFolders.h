#pragma once
// The asset folders a build looks resources up in (the hand-made assets/ and
// the build tree's generated assets), resolved the way the game resolves a
// resource path: the path without extension, then the extensions of its kind.
#include "engine/resources/Resources.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace seatwise::tables_tool {

class AssetFolders {
public:
    AssetFolders() = default;
    explicit AssetFolders(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

    // No folders: resources are not checked.
    bool Empty() const { return roots_.empty(); }

    // Empty when `path` names a file of `kind` in one of the folders; otherwise
    // why not (a path the game would refuse, or the files looked for).
    std::string Check(std::string_view path, engine::ResourceKind kind) const;

private:
    std::vector<std::filesystem::path> roots_;
};

} // namespace seatwise::tables_tool
