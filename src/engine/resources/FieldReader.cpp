/*
 * Checks and converts the fields of one JSON object, and records which keys were asked for. The
 * typed getters go through Take or Need, which mark the key as read, then test the JSON type and
 * range before converting; a mismatch ends in a PrefabError carrying the file and a JSON pointer.
 * A caller reads the fields it knows first and calls CheckAllRead last, since that call reports
 * each key not yet marked. References read on the way are appended to a list that nested readers
 * share.
 */
#include "engine/resources/FieldReader.h"

#include "engine/resources/PrefabError.h"

#include <cmath>
#include <limits>

namespace engine {

// Escapes the key for use as one pointer segment: "a/b~c" becomes "a~1b~0c". Working character by
// character in a single pass keeps the "~" of an inserted "~1" from being escaped again.
std::string JsonPointerJoin(const std::string& base, const std::string& key) {
    std::string out = base + "/";
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string JsonPointerJoin(const std::string& base, std::size_t index) {
    return base + "/" + std::to_string(index);
}

namespace {

const char* TypeName(const nlohmann::json& value) {
    if (value.is_number()) return "a number"; // "number" for ints and floats alike
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "a boolean";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return "null";
}

// Gives 0 to 15 for a digit of either case, and -1 for any other character, which Color uses to
// reject the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

FieldReader::FieldReader(const nlohmann::json& object, std::string file, std::string pointer,
                         std::vector<ObjectRef>* refs)
    : object_(object), file_(std::move(file)), pointer_(std::move(pointer)), refs_(refs) {
    // Checked up front because a lookup in a non-object finds nothing, so the wrong shape would
    // otherwise show up as missing fields.
    if (!object_.is_object())
        throw PrefabError(file_, pointer_, std::string("expected an object, found ") + TypeName(object_));
}

// Does not mark the key as read: a field that is only tested for is still reported by
// CheckAllRead.
bool FieldReader::Has(const std::string& key) const {
    return object_.contains(key);
}

std::string FieldReader::PointerOf(const std::string& key) const {
    return JsonPointerJoin(pointer_, key);
}

// An empty key blames the object itself instead of one of its fields.
void FieldReader::Fail(const std::string& key, const std::string& what) const {
    throw PrefabError(file_, key.empty() ? pointer_ : PointerOf(key), what);
}

// Marks a key only when it is present. The returned pointer refers into the JSON document, so it
// is valid only as long as that document is.
const nlohmann::json* FieldReader::Take(const std::string& key) {
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    read_.insert(key);
    return &*it;
}

const nlohmann::json& FieldReader::Need(const std::string& key) {
    if (const nlohmann::json* v = Take(key)) return *v;
    // The error points at the enclosing object, as the missing field has no place of its own in
    // the document.
    throw PrefabError(file_, pointer_, "missing required field \"" + key + "\"");
}

bool FieldReader::Bool(const std::string& key) {
    const nlohmann::json& v = Need(key);
    if (!v.is_boolean()) Fail(key, std::string("expected a boolean, found ") + TypeName(v));
    return v.get<bool>();
}

// The fallback stands in only for an absent key. A field that is present but null, or of the wrong
// type, still throws; the other fallback overloads work the same way.
bool FieldReader::Bool(const std::string& key, bool fallback) {
    return Has(key) ? Bool(key) : fallback;
}

int FieldReader::Int(const std::string& key) {
    const nlohmann::json& v = Need(key);
    if (v.is_number_integer()) {
        // Unsigned values are compared as unsigned, because one above the 64-bit signed maximum
        // could turn negative when read as signed and seem to fit. For example, 3000000000 exceeds
        // 2147483647 and is refused.
        bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <=
                                                 static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                           : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                 v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) Fail(key, "integer out of range");
        return static_cast<int>(v.get<std::int64_t>());
    }
    // A number written with a fraction part is refused even when it is whole, so 2.0 fails where 2
    // passes.
    if (v.is_number_float()) Fail(key, "expected an integer, found " + v.dump());
    Fail(key, std::string("expected an integer, found ") + TypeName(v));
}

int FieldReader::Int(const std::string& key, int fallback) {
    return Has(key) ? Int(key) : fallback;
}

float FieldReader::Float(const std::string& key) {
    const nlohmann::json& v = Need(key);
    if (!v.is_number()) Fail(key, std::string("expected a number, found ") + TypeName(v));
    double d = v.get<double>();
    // Tested as a double before narrowing, since a value such as 1e39 is finite as a double but
    // does not fit in a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        Fail(key, "number out of range");
    return static_cast<float>(d);
}

float FieldReader::Float(const std::string& key, float fallback) {
    return Has(key) ? Float(key) : fallback;
}

std::string FieldReader::String(const std::string& key) {
    const nlohmann::json& v = Need(key);
    if (!v.is_string()) Fail(key, std::string("expected a string, found ") + TypeName(v));
    return v.get<std::string>();
}

std::string FieldReader::String(const std::string& key, const std::string& fallback) {
    return Has(key) ? String(key) : fallback;
}

std::vector<std::string> FieldReader::Strings(const std::string& key) {
    const nlohmann::json* v = Take(key);
    if (!v) return {};
    if (!v->is_array()) Fail(key, std::string("expected an array of strings, found ") + TypeName(*v));
    std::vector<std::string> out;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const nlohmann::json& item = (*v)[i];
        // Thrown directly rather than through Fail, so that the pointer can name the element's
        // index within the array.
        if (!item.is_string())
            throw PrefabError(file_, JsonPointerJoin(PointerOf(key), i),
                              std::string("expected a string, found ") + TypeName(item));
        out.push_back(item.get<std::string>());
    }
    return out;
}

template <std::size_t N>
std::array<float, N> FieldReader::Floats(const std::string& key, std::array<float, N> fallback) {
    const nlohmann::json* v = Take(key);
    if (!v) return fallback;
    std::array<float, N> out{};
    if (v->is_number()) {
        // Goes back through Float for its range check; marking the key a second time changes
        // nothing, as the read keys form a set.
        out.fill(Float(key));
        return out;
    }
    // A 3-vector may be written with two elements (z = the fallback's z).
    const std::size_t minimum = N == 3 ? 2 : N;
    if (!v->is_array() || v->size() < minimum || v->size() > N)
        Fail(key,
             "expected " + std::to_string(N) + " numbers, found " +
                 (v->is_array() ? "an array of " + std::to_string(v->size()) : std::string(TypeName(*v))));
    // Starting from the fallback fills in whatever the array leaves out: [4, 5] with a fallback of
    // (0, 0, 1) gives (4, 5, 1).
    out = fallback;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const nlohmann::json& item = (*v)[i];
        if (!item.is_number())
            throw PrefabError(file_, JsonPointerJoin(PointerOf(key), i),
                              std::string("expected a number, found ") + TypeName(item));
        double d = item.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            throw PrefabError(file_, JsonPointerJoin(PointerOf(key), i), "number out of range");
        out[i] = static_cast<float>(d);
    }
    return out;
}

std::array<float, 2> FieldReader::Float2(const std::string& key, std::array<float, 2> fallback) {
    return Floats<2>(key, fallback);
}

std::array<float, 3> FieldReader::Float3(const std::string& key, std::array<float, 3> fallback) {
    return Floats<3>(key, fallback);
}

std::array<float, 4> FieldReader::Color(const std::string& key, std::array<float, 4> fallback) {
    const nlohmann::json* v = Take(key);
    if (!v) return fallback;
    if (v->is_string()) {
        const std::string text = v->get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            // Alpha starts at 1, so the six-digit form is opaque.
            std::array<float, 4> out{0, 0, 0, 1};
            bool ok = true;
            // Each round takes two digits after the "#": three rounds for 7 characters, four for
            // 9. "#FF8000" gives 255/255 = 1, 128/255 = about 0.502, 0, and the preset alpha of 1.
            for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
                int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
                ok = ok && hi >= 0 && lo >= 0;
                // Once a bad digit is seen nothing more is stored, and the text ends up in the
                // error below.
                if (ok) out[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return out;
        }
        Fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    }
    if (!v->is_array() || v->size() < 3 || v->size() > 4)
        Fail(key, "expected a colour \"#RRGGBB\" or [r, g, b, a] with 0..1 elements");
    std::array<float, 4> out{0, 0, 0, 1};
    for (std::size_t i = 0; i < v->size(); ++i) {
        const nlohmann::json& item = (*v)[i];
        if (!item.is_number() || item.get<double>() < 0.0 || item.get<double>() > 1.0)
            throw PrefabError(file_, JsonPointerJoin(PointerOf(key), i), "expected a number from 0 to 1");
        out[i] = item.get<float>();
    }
    return out;
}

ObjectRef FieldReader::Ref(const std::string& key) {
    // The reference keeps the pointer of its own field along with the path, so it still tells
    // where in the file it was written.
    ObjectRef ref{String(key), PointerOf(key)};
    if (ref.path.empty()) Fail(key, "empty object reference (use \".\" for this object)");
    if (refs_) refs_->push_back(ref);
    return ref;
}

ObjectRef FieldReader::OptionalRef(const std::string& key) {
    auto it = object_.find(key);
    if (it == object_.end()) return {};
    if (it->is_null()) {
        // A null counts as read even though it yields an empty reference; otherwise CheckAllRead
        // would report the field as unknown.
        read_.insert(key);
        return {};
    }
    return Ref(key);
}

// The nested reader keeps its own set of read keys, and this one marks only the key of the nested
// object. To catch misspelt fields inside it, the caller must call CheckAllRead on the returned
// reader too.
FieldReader FieldReader::Object(const std::string& key) {
    const nlohmann::json& v = Need(key);
    if (!v.is_object()) Fail(key, std::string("expected an object, found ") + TypeName(v));
    return FieldReader(v, file_, PointerOf(key), refs_);
}

// No type check happens here, so a conversion made by the caller can throw the JSON library's own
// exception instead of a PrefabError.
const nlohmann::json& FieldReader::Raw(const std::string& key) {
    return Need(key);
}

void FieldReader::CheckAllRead(std::initializer_list<const char*> ignored) const {
    for (const auto& [key, value] : object_.items()) {
        if (read_.count(key)) continue;
        bool skip = false;
        for (const char* name : ignored)
            skip = skip || key == name;
        if (!skip) Fail(key, "unknown field \"" + key + "\"");
    }
}

// Quotes and joins the names for an error message: left and right become "left", "right", and an
// empty list gives an empty string.
std::string FieldReader::EnumNames(const std::vector<std::string>& names) const {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i ? ", \"" : "\"") + names[i] + "\"";
    return out;
}

} // namespace engine
