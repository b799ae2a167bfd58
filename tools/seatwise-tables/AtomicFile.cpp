/*
 * Saves bytes under a temporary name first and renames as the last step, so a failure before that
 * leaves the target as it was.
 */
#include "AtomicFile.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace seatwise::tables_tool {

namespace fs = std::filesystem;

bool AtomicFile::Write(const fs::path& path, std::string_view bytes, std::string& error) {
    std::error_code ec;
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::create_directories(parent, ec);
    if (ec) {
        error = fmt::format("cannot create the folder {}: {}", parent.string(), ec.message());
        return false;
    }
    // Staying in the target's folder keeps the rename within one file system, and the process id
    // keeps two running processes off the same temporary file.
    const fs::path temp = parent / fmt::format(".{}.tmp-{}", path.filename().string(), ::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes, so the one check below covers opening, writing and closing.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            error = fmt::format("cannot write {}", temp.string());
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        error = fmt::format("cannot replace {}: {}", path.string(), ec.message());
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

} // namespace seatwise::tables_tool
