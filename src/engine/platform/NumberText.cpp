/*
 * Parses floats and doubles into a from_chars_result, either through std::from_chars or through
 * strtof and strtod. On the C library path the accepted prefix is measured first, copied into a
 * terminated string, parsed, and the stop position is mapped back onto the caller's range. The
 * float and double overloads share that path and differ only in the C function they pass in.
 */
#include "engine/platform/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

// The longest prefix that from_chars reads: [-] then digits with one '.', an exponent only when digits
// follow it; or [-] inf, infinity, nan, nan(chars). strtod reads more (spaces, '+', hexadecimal), so the
// prefix is cut out first and strtod reads only that.
std::size_t NumberPrefix(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // Matches a lower-case word at p without regard to case and gives the position after it, or
    // null when the text ends early or differs.
    auto word = [&](const char* w) {
        const char* q = p;
        for (; *w; ++w, ++q)
            if (q == last || std::tolower(static_cast<unsigned char>(*q)) != *w)
                return static_cast<const char*>(nullptr);
        return q;
    };
    // The longer word is tried first; otherwise "infinity" would match "inf" and stop after three
    // characters.
    if (const char* q = word("infinity")) return static_cast<std::size_t>(q - first);
    if (const char* q = word("inf")) return static_cast<std::size_t>(q - first);
    if (const char* q = word("nan")) {
        // The bracket counts only when it is closed: "nan(12)" takes 7 characters, while "nan(12"
        // takes just the 3 of "nan".
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_'))
                ++r;
            if (r != last && *r == ')') q = r + 1;
        }
        return static_cast<std::size_t>(q - first);
    }
    std::size_t digits = 0;
    while (p != last && std::isdigit(static_cast<unsigned char>(*p)))
        ++p, ++digits;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && std::isdigit(static_cast<unsigned char>(*p)))
            ++p, ++digits;
    }
    // Digits on either side of the point are enough, so "5." and ".5" pass, but "-", "." and "-."
    // hold no number.
    if (digits == 0) return 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        // Looks ahead with q and moves p only once a digit is found: "1e+5" gives 4, but "1e+"
        // gives 1 and leaves the "e+" unread.
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && std::isdigit(static_cast<unsigned char>(*q))) {
            while (q != last && std::isdigit(static_cast<unsigned char>(*q)))
                ++q;
            p = q;
        }
    }
    return static_cast<std::size_t>(p - first);
}

template <typename T, typename Parse>
std::from_chars_result ParseWithC(const char* first, const char* last, T& value, Parse parse) {
    const std::size_t length = NumberPrefix(first, last);
    if (length == 0) return {first, std::errc::invalid_argument};
    const std::string text(first, length); // strtod needs a terminated text
    char* end = nullptr;
    // The C functions set errno on a range error but do not clear it on success, so an old ERANGE
    // must be wiped first.
    errno = 0;
    const T parsed = parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // Out of range still reports where the number ends, but leaves the caller's value untouched,
    // as from_chars does.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

} // namespace

std::from_chars_result ParseNumberWithCLibrary(const char* first, const char* last, float& value) {
    return ParseWithC(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

std::from_chars_result ParseNumberWithCLibrary(const char* first, const char* last, double& value) {
    return ParseWithC(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

std::from_chars_result ParseNumber(const char* first, const char* last, float& value) {
#ifdef __EMSCRIPTEN__
    return ParseNumberWithCLibrary(first, last, value);
#else
    return std::from_chars(first, last, value);
#endif
}

std::from_chars_result ParseNumber(const char* first, const char* last, double& value) {
#ifdef __EMSCRIPTEN__
    return ParseNumberWithCLibrary(first, last, value);
#else
    return std::from_chars(first, last, value);
#endif
}

} // namespace engine
