/*
 * Fills record members from a JSON object, one overloaded call per member type, as a record's
 * Fields list invokes them. Each overload looks the value up, checks its type and range, and
 * assigns only what passes; otherwise the member keeps the value it had, which is how defaults
 * survive a damaged save. A rejected value adds a line to the problem list instead of throwing.
 * Nested records go back through Fill with a longer path, so a message names the exact place in
 * the tree.
 */
#include "game/model/SaveReader.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace seatwise {
namespace {

std::optional<std::int64_t> AsInt64(const SaveJson& v) {
    // Unsigned must be tested first, because the library's is_number_integer is also true for
    // unsigned values. Converting 9223372036854775808 directly would wrap to a negative number;
    // here it is refused. Fractions such as 3.0 are floating-point values in JSON and are refused
    // too.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return std::nullopt;
}

std::optional<std::int32_t> AsInt32(const SaveJson& v) {
    auto i = AsInt64(v);
    // The range is checked in 64 bits before narrowing, so 2147483648 is rejected rather than
    // wrapped.
    if (!i || *i < std::numeric_limits<std::int32_t>::min() ||
        *i > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*i);
}

std::optional<std::int32_t> ParseInt32(const std::string& text) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" is accepted, while "12a", "+12", " 12", an empty text
    // and numbers beyond 32 bits are not.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string Shown(const SaveJson& value) {
    // Containers are described, not printed: a stored value may nest arbitrarily deep.
    if (value.is_array()) return "a list of " + std::to_string(value.size());
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " entries";
    // The replace handler matters: by default dump throws on invalid UTF-8, and describing a bad
    // value must not fail in its turn.
    std::string text = value.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
    // 77 bytes plus three dots make 80. The cut counts bytes, so it may fall inside a multi-byte
    // character.
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

SaveReader::SaveReader(const SaveJson& source, std::vector<std::string>& problems, std::string path)
    : source_(source), problems_(problems), path_(std::move(path)) {}

void SaveReader::Problem(const std::string& field, const std::string& what) {
    // With the path "PlayerInfo" and the field "MusicScale" the line starts
    // "PlayerInfo.MusicScale: ".
    problems_.push_back(path_ + "." + field + ": " + what);
}

const SaveJson* SaveReader::Value(const char* name) const {
    // On a value that is not an object, find returns end, so every field then counts as missing.
    // An explicit null is treated the same way, and neither is reported as a problem.
    auto it = source_.find(name);
    if (it == source_.end() || it->is_null()) return nullptr;
    return &*it;
}

void SaveReader::operator()(const char* name, std::int32_t& field) {
    const SaveJson* v = Value(name);
    if (!v) return;
    if (auto i = AsInt32(*v)) {
        field = *i;
    } else {
        Problem(name, "expected a whole number (32-bit), found " + Shown(*v));
    }
}

void SaveReader::operator()(const char* name, std::int64_t& field) {
    const SaveJson* v = Value(name);
    if (!v) return;
    if (auto i = AsInt64(*v)) {
        field = *i;
    } else {
        Problem(name, "expected a whole number (64-bit), found " + Shown(*v));
    }
}

void SaveReader::operator()(const char* name, bool& field) {
    const SaveJson* v = Value(name);
    if (!v) return;
    if (v->is_boolean()) {
        field = v->get<bool>();
    } else {
        Problem(name, "expected true or false, found " + Shown(*v));
    }
}

void SaveReader::operator()(const char* name, float& field) {
    const SaveJson* v = Value(name);
    if (!v) return;
    // NaN stands for "not a number at all", so the finite check below rejects wrong types and
    // unusable numbers together. Whole numbers are accepted here.
    double d = v->is_number() ? v->get<double>() : std::nan("");
    // A double outside the float range, such as 1e39, must be refused before the cast, whose
    // result would be undefined.
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
        field = static_cast<float>(d);
    } else {
        Problem(name, "expected a number, found " + Shown(*v));
    }
}

void SaveReader::operator()(const char* name, std::string& field) {
    const SaveJson* v = Value(name);
    if (!v) return;
    if (v->is_string()) {
        field = v->get<std::string>();
    } else {
        Problem(name, "expected a text, found " + Shown(*v));
    }
}

// Shared by the map overloads, which differ only in the two converters; each converter returns
// nullopt for what it cannot read. An empty stored object does replace the default with an empty
// map, unlike the lists below, where an empty list leaves it alone.
template <typename K, typename V, typename KeyOf, typename ValueOf>
void SaveReader::ReadMap(const char* name, std::map<K, V>& field, KeyOf keyOf, ValueOf valueOf) {
    const SaveJson* v = Value(name);
    if (!v) return;
    if (!v->is_object()) {
        Problem(name, "expected an object, found " + Shown(*v));
        return;
    }
    // Maps replace the default as a whole; only entries that cannot be read are left out.
    std::map<K, V> result;
    for (auto it = v->begin(); it != v->end(); ++it) {
        std::optional<K> key = keyOf(it.key());
        std::optional<V> value = valueOf(it.value());
        // This tests whether a value is present, not what it is, so a stored false or 0 is kept.
        if (!key || !value) {
            Problem(std::string(name) + "[\"" + it.key() + "\"]", "entry left out: " + Shown(it.value()));
            continue;
        }
        // Different texts can give the same key: "7" and "07" both parse to 7, and the one visited
        // later wins.
        result[*key] = *value;
    }
    field = std::move(result);
}

namespace {

std::optional<std::string> AnyKey(const std::string& k) {
    return k;
}
std::optional<BaseSkinType> SkinKey(const std::string& k) {
    return ParseBaseSkinType(k);
}
std::optional<bool> AsBool(const SaveJson& v) {
    return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt;
}

} // namespace

void SaveReader::operator()(const char* name, std::map<std::string, std::int32_t>& field) {
    ReadMap(name, field, AnyKey, AsInt32);
}

void SaveReader::operator()(const char* name, std::map<std::int32_t, std::int32_t>& field) {
    ReadMap(name, field, ParseInt32, AsInt32);
}

void SaveReader::operator()(const char* name, std::map<BaseSkinType, std::int32_t>& field) {
    ReadMap(name, field, SkinKey, AsInt32);
}

void SaveReader::operator()(const char* name, std::map<std::string, bool>& field) {
    ReadMap(name, field, AnyKey, AsBool);
}

void SaveReader::operator()(const char* name, std::vector<std::int32_t>& field) {
    const SaveJson* v = Value(name);
    if (!v) return;
    if (!v->is_array()) {
        Problem(name, "expected a list, found " + Shown(*v));
        return;
    }
    if (v->empty()) return; // an empty stored list keeps the default
    // Collected aside and moved in at the end, so a bad element halfway through leaves the member
    // untouched.
    std::vector<std::int32_t> result;
    for (const auto& e : *v) {
        auto i = AsInt32(e);
        if (!i) {
            // Positions matter (slots, currencies): a partial list would shift them.
            Problem(name, "expected a list of whole numbers, found " + Shown(*v));
            return;
        }
        result.push_back(*i);
    }
    field = std::move(result);
}

void SaveReader::operator()(const char* name, std::vector<bool>& field) {
    const SaveJson* v = Value(name);
    if (!v) return;
    if (!v->is_array()) {
        Problem(name, "expected a list, found " + Shown(*v));
        return;
    }
    // As with the number lists, an empty stored list keeps the default.
    if (v->empty()) return;
    std::vector<bool> result;
    for (const auto& e : *v) {
        // Only real booleans count; a 0 or 1 makes the whole list be refused.
        if (!e.is_boolean()) {
            Problem(name, "expected a list of true/false, found " + Shown(*v));
            return;
        }
        result.push_back(e.get<bool>());
    }
    field = std::move(result);
}

void SaveReader::operator()(const char* name, BaseSaveInfo& nested) {
    const SaveJson* v = Value(name);
    if (!v) return;
    // The same problem list is handed on, so messages from all depths end up together.
    nested.Fill(*v, problems_, path_ + "." + name);
}

// The caller supplies elementAt, which returns the record to fill for a position; this keeps the
// element type and the growth of the list out of the reader. It is not called unless the stored
// list is non-empty and starts with an object, so until then the caller's defaults stay as they
// are.
void SaveReader::ReadRecordList(const char* name,
                                const std::function<BaseSaveInfo&(std::size_t)>& elementAt) {
    const SaveJson* v = Value(name);
    if (!v) return;
    if (!v->is_array()) {
        Problem(name, "expected a list, found " + Shown(*v));
        return;
    }
    if (v->empty()) return;
    // Only the first element decides whether this is a list of records; later ones go to Fill
    // whatever their type.
    if (!(*v)[0].is_object()) {
        Problem(name, "expected a list of records, found " + Shown(*v));
        return;
    }
    for (std::size_t k = 0; k < v->size(); ++k) {
        // Elements are filled in stored order, and the index becomes part of the path, as in
        // "PlayerInfo.WorldInfos[0]".
        elementAt(k).Fill((*v)[k], problems_, path_ + "." + name + "[" + std::to_string(k) + "]");
    }
}

} // namespace seatwise
