#include "engine/platform/NumberText.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
template <typename T, typename Parse>
std::from_chars_result ParseWithC(const char* first, const char* last, T& value, Parse parse) {
    // strtod needs a terminated text and accepts more than from_chars does (spaces, '+', hex, inf).
    if (first == last || *first == ' ' || *first == '+' || *first == '\t' || *first == '\n')
        return {first, std::errc::invalid_argument};
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const T parsed = parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}
#endif

} // namespace

std::from_chars_result ParseNumber(const char* first, const char* last, float& value) {
#ifdef __EMSCRIPTEN__
    return ParseWithC(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
#else
    return std::from_chars(first, last, value);
#endif
}

std::from_chars_result ParseNumber(const char* first, const char* last, double& value) {
#ifdef __EMSCRIPTEN__
    return ParseWithC(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
#else
    return std::from_chars(first, last, value);
#endif
}

} // namespace engine
