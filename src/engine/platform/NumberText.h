#pragma once
// Reads a floating-point number from the start of a text, as std::from_chars
// does: no locale, no leading whitespace, '+' or hexadecimal, `ptr` just past the
// number. The web build's standard library has from_chars for integers only, so
// there it reads through the C library (whose locale is always "C" in a browser).
#include <charconv>

namespace engine {

std::from_chars_result ParseNumber(const char* first, const char* last, float& value);
std::from_chars_result ParseNumber(const char* first, const char* last, double& value);

// The C library's reading, held to from_chars's rules: what ParseNumber is in the web build.
// Compiled everywhere, so the desktop's tests compare it with from_chars.
std::from_chars_result ParseNumberWithCLibrary(const char* first, const char* last, float& value);
std::from_chars_result ParseNumberWithCLibrary(const char* first, const char* last, double& value);

} // namespace engine
