#pragma once
// Writes a file so that readers see either the old contents or the whole new
// contents, never a part: the bytes go to a temporary file beside the target,
// which is then renamed over it. On failure the temporary file is removed.
#include <filesystem>
#include <string>
#include <string_view>

namespace seatwise::tables_tool {

class AtomicFile {
public:
    // Creates missing parent folders. False with `error` on any failure.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
};

} // namespace seatwise::tables_tool
