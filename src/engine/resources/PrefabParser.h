#pragma once
// Turns the JSON of one prefab file into its checked description (Prefab.h);
// the format is in docs/prefab-format.md. Throws PrefabError naming the file and
// the JSON pointer of the first problem.
#include "engine/resources/Prefab.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class PrefabParser {
public:
    // Loads a prefab that a node instantiates ("prefab": path); `pointer` is
    // where. Throws PrefabError when it cannot (missing, malformed, a cycle).
    using NestedLoader =
        std::function<std::shared_ptr<const Prefab>(const std::string& path, const std::string& pointer)>;

    static Prefab Parse(const nlohmann::json& document, const std::string& path, const std::string& file,
                        const NestedLoader& loadNested);

    // The node that `ref` names, walking from `from` whose ancestors (root
    // first) are `ancestors`; nullptr with `why` set when it names none.
    static const PrefabNode* Resolve(const PrefabNode& from, std::vector<const PrefabNode*> ancestors,
                                     const std::string& path, std::string& why);
};

} // namespace engine
