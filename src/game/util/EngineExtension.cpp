/*
 * Turns numbers and times into display text, and offers small helpers for tags, node names and
 * scene objects. Number and time text both rest on FormatFixed, which rounds decimal digits as
 * characters: ToNumString scales by thousands beforehand and adds the suffix afterwards, while
 * ToTimeStr splits off days, hours and minutes and formats the seconds left over. The integer
 * overloads go through the float ones, and SetAllLayer is a walk by IterateObject. No state
 * carries over between calls except the constant suffix table, built on first use.
 */
#include "game/util/EngineExtension.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>

namespace seatwise {
namespace {

// Suffixes by power of 1000: "", K, m, b, t, then aa … az and ba … bz.
const std::array<std::string, 57>& Units() {
    static const std::array<std::string, 57> units = [] {
        std::array<std::string, 57> u{"", "K", "m", "b", "t"};
        // Five fixed entries plus 2 * 26 letter pairs fill the 57 slots exactly; a change to
        // either part must change the array size too.
        std::size_t i = 5;
        for (char first : {'a', 'b'}) {
            for (char second = 'a'; second <= 'z'; ++second)
                u[i++] = std::string{first, second};
        }
        return u;
    }();
    return units;
}

void StripTrailingZeros(std::string& text) {
    // Without this exit a whole number would lose real digits: "100" would become "1". With a
    // point, "12.50" becomes "12.5" and "12.00" becomes "12".
    if (text.find('.') == std::string::npos) return;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
}

// Whole part toward zero, kept inside int range.
int WholePart(double value) {
    // The negated comparison also catches NaN, which then yields 0. Both limits are tested before
    // the cast because converting an out-of-range double to int is undefined.
    if (!(value > std::numeric_limits<int>::min()))
        return value != value ? 0 : std::numeric_limits<int>::min();
    if (!(value < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// The width counts digits before the point only, and the sign stays in front: "-5" at width 2
// becomes "-05". Longer text is never cut.
std::string PadDigits(std::string text, std::size_t width) {
    bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    std::size_t dot = digits.find('.');
    std::size_t intLen = dot == std::string::npos ? digits.size() : dot;
    if (intLen < width) digits.insert(0, width - intLen, '0');
    return negative ? "-" + digits : digits;
}

} // namespace

std::string EngineExtension::FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    // "d.dddddde±x": the 7 significant digits a float carries.
    const std::string sci = fmt::format("{:.6e}", value);
    const bool negative = sci[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    std::string digits;
    digits += sci[start];
    std::size_t e = sci.find('e');
    digits += sci.substr(start + 2, e - start - 2);
    int exponent = std::atoi(sci.c_str() + e + 1);

    // digits d0 d1 … stand for d0.d1… × 10^exponent; keep those left of 10^-decimals.
    int keep = exponent + 1 + decimals;
    // Even the first digit lies more than one place past the last decimal kept, so the value
    // rounds to zero: 0.004 at 1 decimal has exponent -3 and keep -1.
    if (keep < 0) {
        digits = "0";
        exponent = 0;
        keep = 1;
    } else if (keep < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<std::size_t>(i)] == '9') {
                    digits[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<std::size_t>(i)];
                    break;
                }
            }
            // The carry ran off the front, so a new leading 1 shifts the exponent: 9.99 at 1
            // decimal goes from 99 to 00 to 100 and prints "10.0". With keep at 0 the loop has
            // nothing to visit and this alone turns 0.5 into "1".
            if (i < 0) {
                digits.insert(0, 1, '1');
                ++exponent;
                ++keep;
            }
        }
    }
    digits.resize(static_cast<std::size_t>(std::max(keep, 0)), '0');

    // Place the decimal point: integer digits are exponent + 1 of them.
    const int intDigits = exponent + 1;
    std::string whole, fraction;
    if (intDigits <= 0) {
        whole = "0";
        // Restores the zeros between the point and the first digit: 0.05 at 2 decimals has digits
        // "5" and intDigits -1, so the fraction is "05".
        fraction = std::string(static_cast<std::size_t>(-intDigits), '0') + digits;
    } else {
        whole = digits.substr(
            0, static_cast<std::size_t>(std::min<int>(intDigits, static_cast<int>(digits.size()))));
        whole.resize(static_cast<std::size_t>(intDigits), '0');
        if (static_cast<int>(digits.size()) > intDigits)
            fraction = digits.substr(static_cast<std::size_t>(intDigits));
    }
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::size_t nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);

    std::string text = whole;
    if (decimals > 0) text += "." + fraction;
    // Drops the sign once rounding leaves nothing but zeros, so -0.001 at 2 decimals reads "0.00".
    const bool isZero = text.find_first_not_of("0.") == std::string::npos;
    return negative && !isZero ? "-" + text : text;
}

std::string EngineExtension::ToNumString(float num, int index) {
    // Infinity has to leave here, since dividing it by 1000 would never bring it below the loop's
    // limit.
    if (!std::isfinite(num)) return FormatFixed(num, 0);
    int decimals = 2;
    std::size_t unit = 0;
    if (num < 1000.0f) {
        decimals = index == 0 ? 0 : index == 1 ? 1 : 2;
    } else {
        while (num >= 1000.0f) {
            num /= 1000.0f;
            ++unit;
        }
    }
    std::string text = FormatFixed(num, decimals);
    StripTrailingZeros(text);
    return text + Units()[std::min(unit, Units().size() - 1)];
}

std::string EngineExtension::ToNumString(int num, int index) {
    // The cast selects the float overload; without it this function would call itself.
    return ToNumString(static_cast<float>(num), index);
}

std::string EngineExtension::ToTimeStr(float seconds, bool remainMS) {
    // Double arithmetic keeps the subtractions below from adding float rounding errors.
    const double total = seconds;
    const int days = WholePart(total / 86400.0);
    double rest = total - days * 86400.0;
    const int hours = WholePart(rest / 3600.0);
    rest -= hours * 3600.0;
    const int minutes = WholePart(rest / 60.0);
    const double secs = rest - minutes * 60.0;

    std::string text;
    if (days > 0) text += fmt::format("{:02}:", days);
    // Hours appear even at zero once days are shown, so 86400 reads "01:00:00:00" and the fields
    // keep their places.
    if (days > 0 || hours > 0) text += fmt::format("{:02}:", hours);
    text += fmt::format("{:02}:", minutes);
    std::string s = PadDigits(FormatFixed(secs, 0), remainMS ? 4 : 2);
    if (remainMS) {
        // The pattern "00:00" holds four digit places with a literal ":" in the middle.
        s.insert(s.size() - 2, ":");
    }
    return text + s;
}

std::string EngineExtension::ToTimeStr(int seconds, bool remainMS) {
    return ToTimeStr(static_cast<float>(seconds), remainMS);
}

int EngineExtension::NumRound(float value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(static_cast<double>(value)); // default mode: halves to even
    // Clamped before the cast, which also gives the infinities a defined result.
    if (r <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (r >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

std::string EngineExtension::RemoveTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            // An empty pair "<>" or a '<' that is never closed is copied as ordinary text.
            // Otherwise i jumps to the '>' and the loop steps past it, so "a<b>c" gives "ac".
            if (close != std::string_view::npos && close > i + 1) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string EngineExtension::NewNodeName(std::string_view name, const std::vector<int>& values) {
    std::string out(name);
    for (int v : values)
        out += "|" + std::to_string(v);
    return out;
}

void EngineExtension::SetColora(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

void EngineExtension::IterateObject(engine::GameObject* root,
                                    const std::function<void(engine::GameObject&)>& handler) {
    if (!root || !handler) return;
    // Weak handles: a handler may destroy an object that is still waiting in the queue.
    std::deque<std::weak_ptr<engine::GameObject>> queue{root->weak_from_this()};
    while (!queue.empty()) {
        // The locked pointer keeps the object alive while its handler runs, even if the handler
        // destroys it. IsDestroyed is checked as well, because another owner may still hold a
        // destroyed object.
        std::shared_ptr<engine::GameObject> object = queue.front().lock();
        queue.pop_front();
        if (!object || object->IsDestroyed()) continue;
        // Children are queued before the handler runs, so those it adds to this object are not
        // visited.
        for (std::size_t i = 0; i < object->ChildCount(); ++i)
            queue.push_back(object->GetChild(i)->weak_from_this());
        handler(*object);
    }
}

void EngineExtension::SetAllLayer(engine::GameObject* root, int layer) {
    IterateObject(root, [layer](engine::GameObject& object) { object.SetLayer(layer); });
}

void EngineExtension::SetActiveBetter(engine::GameObject* object, bool state) {
    if (!object || object->IsActiveSelf() == state) return;
    object->SetActive(state);
}

} // namespace seatwise
