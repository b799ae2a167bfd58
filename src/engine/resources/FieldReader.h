#pragma once
// Typed access to the fields of one JSON object of a prefab (a component, or an
// object nested in one). Every failure throws PrefabError naming the file and
// the JSON pointer of the field. Fields that no reader asked for are reported
// by CheckAllRead, so a misspelt field is an error rather than silently ignored.
#include "engine/resources/ObjectRef.h"

#include <nlohmann/json.hpp>

#include <array>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FieldReader {
public:
    // `object` must outlive the reader. `refs` collects every reference read.
    FieldReader(const nlohmann::json& object, std::string file, std::string pointer,
                std::vector<ObjectRef>* refs = nullptr);

    bool Has(const std::string& key) const;
    const std::string& File() const { return file_; }
    const std::string& Pointer() const { return pointer_; }
    std::string PointerOf(const std::string& key) const;

    // Required forms throw when the field is missing; the others return `fallback`.
    bool Bool(const std::string& key);
    bool Bool(const std::string& key, bool fallback);
    int Int(const std::string& key);
    int Int(const std::string& key, int fallback);
    float Float(const std::string& key);
    float Float(const std::string& key, float fallback);
    std::string String(const std::string& key);
    std::string String(const std::string& key, const std::string& fallback);
    std::vector<std::string> Strings(const std::string& key); // missing: empty
    // [x, y] / [x, y, z]; a single number fills every element.
    std::array<float, 2> Float2(const std::string& key, std::array<float, 2> fallback);
    std::array<float, 3> Float3(const std::string& key, std::array<float, 3> fallback);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with 0..1 elements; as r, g, b, a in 0..1.
    std::array<float, 4> Color(const std::string& key, std::array<float, 4> fallback);
    // One of the names in `names`; its value.
    template <typename E>
    E Enum(const std::string& key, std::initializer_list<std::pair<const char*, E>> names, E fallback);
    ObjectRef Ref(const std::string& key);         // required
    ObjectRef OptionalRef(const std::string& key); // missing or null: empty ref
    // A nested object, read with its own reader (which shares the reference list).
    FieldReader Object(const std::string& key);
    // The raw value, for shapes the helpers do not cover (marked as read).
    const nlohmann::json& Raw(const std::string& key);

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const;
    // Throws for the first field nobody read (other than `ignored`).
    void CheckAllRead(std::initializer_list<const char*> ignored = {}) const;

private:
    const nlohmann::json* Take(const std::string& key); // nullptr when missing
    const nlohmann::json& Need(const std::string& key);
    std::string EnumNames(const std::vector<std::string>& names) const;
    template <std::size_t N>
    std::array<float, N> Floats(const std::string& key, std::array<float, N> fallback);

    const nlohmann::json& object_;
    std::string file_;
    std::string pointer_;
    std::vector<ObjectRef>* refs_;
    std::set<std::string> read_;
};

template <typename E>
E FieldReader::Enum(const std::string& key, std::initializer_list<std::pair<const char*, E>> names,
                    E fallback) {
    if (!Has(key)) return fallback;
    std::string value = String(key);
    std::vector<std::string> known;
    for (const auto& [name, e] : names) {
        if (value == name) return e;
        known.emplace_back(name);
    }
    Fail(key, "unknown value \"" + value + "\" (expected " + EnumNames(known) + ")");
}

} // namespace engine
