#pragma once
// Reads a floating-point number from the start of a text, as std::from_chars
// does: no locale, no leading whitespace or '+', `end` just past the number.
// The web build's standard library has from_chars for integers only, so it
// reads through the C library there (whose locale is always "C" in a browser).
#include <charconv>

namespace engine {

std::from_chars_result ParseNumber(const char* first, const char* last, float& value);
std::from_chars_result ParseNumber(const char* first, const char* last, double& value);

} // namespace engine
