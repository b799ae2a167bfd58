#pragma once
// A malformed prefab: the message names the file and the JSON pointer of the
// offending value ("UI/ShopPanel.json: /children/2/components/0/size: expected a number").
#include <stdexcept>
#include <string>

namespace engine {

class PrefabError : public std::runtime_error {
public:
    PrefabError(const std::string& file, const std::string& pointer, const std::string& what)
        : std::runtime_error(file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + what),
          file_(file), pointer_(pointer) {}
    // A file that is not JSON at all: located by line and column, not a pointer.
    static PrefabError Syntax(const std::string& file, const std::string& what) {
        return PrefabError(file, what);
    }
    const std::string& File() const { return file_; }
    const std::string& Pointer() const { return pointer_; }

private:
    PrefabError(const std::string& file, const std::string& what)
        : std::runtime_error(file + ": " + what), file_(file) {}
    std::string file_;
    std::string pointer_;
};

// Appends one key to a JSON pointer, escaping "~" and "/" as RFC 6901 says.
std::string JsonPointerJoin(const std::string& base, const std::string& key);
std::string JsonPointerJoin(const std::string& base, std::size_t index);

} // namespace engine
