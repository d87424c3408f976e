#include "console/numbers.h"

#include "console/text.h"
#include "shell/block.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace console {
namespace {

number_flags flags;

bool is_number_char(char c) {
    return is_digit(c) || c == '+' || c == '-' || c == ' ' || c == '.' || c == 'K' || c == 'k';
}

double read_number(std::string_view text, number_flags& f) {
    text = text.substr(0, text.find('\0'));
    const std::size_t n = text.size();
    f.set_sign_seen(false);
    f.set_k_seen(false);
    f.set_not_clean(false);
    f.set_valid(true);
    for (char c : text)
        if (!is_number_char(c)) f.set_valid(false);

    std::size_t i = 0;
    while (i < n && !is_digit(text[i]) && text[i] != '+' && text[i] != '-') ++i;
    if (i < n && i > 0 && text[i - 1] == '.') --i;  // ".75"

    double sign = 1;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        sign = text[i] == '-' ? -1 : 1;
        f.set_sign_seen(true);
        ++i;
    }
    double number = 0;
    while (i < n) {
        if (is_digit(text[i])) {
            number = number * 10 + (text[i] - '0');
        } else if (!(text[i] == ',' && i > 0 && is_digit(text[i - 1]) && i + 1 < n && is_digit(text[i + 1]))) {
            break;
        }
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        for (int k = 1; i < n && is_digit(text[i]); ++i, ++k) number += (text[i] - '0') / std::pow(10.0, k);
    }
    if (i < n && (text[i] == 'K' || text[i] == 'k')) {
        number *= 1000;
        f.set_k_seen(true);
        ++i;
    }
    while (i < n && is_blank(text[i])) ++i;
    if (i < n) {
        f.set_not_clean(true);
        f.set_valid(false);
    }
    return sign * number;
}

std::string pad_left(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) text.insert(0, width - text.size(), ' ');
    return text;
}

// Adds one unit in the last place of a digit text ("-12.99" -> "-13.00").
void bump_last_digit(std::string& text) {
    std::size_t i = text.size();
    while (i > 0) {
        char& c = text[--i];
        if (c == '.') continue;
        if (!is_digit(c)) break;
        if (c != '9') {
            ++c;
            return;
        }
        c = '0';
    }
    text.insert(text[0] == '-' ? 1 : 0, 1, '1');
}

// "%.*f" (with "+" when plus) in the C locale whatever the host's locale.
// An exact half goes away from zero, as the PC's C library rounded it:
// 2.5K is "3K" and 1234.5 is "1235", never the even neighbour.
std::string fixed(double value, int decimals, bool plus) {
    std::array<char, 400> buf;  // a finite double has at most 309 integer digits
    auto digits = [&](int places) {
        const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, places).ptr;
        return std::string(buf.data(), end);
    };
    std::string text;
    // A half at this place needs no more than decimals + 1 binary places,
    // and then the text with one more decimal is exact and ends in 5.
    const double scaled = std::ldexp(value, decimals + 1);
    if (std::floor(scaled) == scaled && (text = digits(decimals + 1)).back() == '5') {
        text.pop_back();
        if (text.back() == '.') text.pop_back();
        bump_last_digit(text);
    } else {
        text = digits(decimals);
    }
    if (plus && text[0] != '-') text.insert(0, 1, '+');
    return text;
}

// One attempt at the text, by the zero text and the sign and K flags.
std::string render(double value, int width, int decimals, std::string_view zero, const number_flags& f) {
    if (value == 0) {
        if (zero == "0") return pad_left(fixed(0.0, decimals, false), width);
        const std::string_view shown = skip_blanks(zero);
        return shown.empty() ? std::string() : pad_left(std::string(shown), width);
    }
    if (f.k_seen()) return pad_left(fixed(value / 1000, 0, f.sign_seen()), width - 1) + "K";
    return pad_left(fixed(value, decimals, f.sign_seen()), width);
}

std::string fit(double value, int width, int decimals, std::string_view zero, number_flags& f) {
    const int out_width = f.not_clean() ? 0 : width;
    const auto fits = [width](const std::string& t) { return t.size() <= static_cast<std::size_t>(std::max(width, 0)); };
    std::string text = render(value, out_width, decimals, zero, f);
    f.set_overflow(!fits(text));
    while (!fits(text)) {
        if (decimals >= 1 && decimals <= 8) {
            --decimals;
        } else if (!f.k_seen() && (value > 999 || value < -999)) {
            f.set_k_seen(true);
        } else {
            break;
        }
        text = render(value, out_width, decimals, zero, f);
    }
    if (fits(text)) return text;
    // Only a plus sign may go: dropping a minus would show another number.
    if (f.sign_seen() && text.size() == static_cast<std::size_t>(width) + 1 && text[0] == '+') return text.substr(1);
    return std::string(std::max(width, 0), '*');
}

std::string format_with_flags(double value, int width, std::uint8_t format, std::string_view zero, number_flags& f) {
    int d = format >> 4;
    if (!std::isfinite(value)) {
        f.set_overflow(true);
        return std::string(std::max(width, 0), '*');
    }
    if (d < 9) return fit(value, width, d, zero, f);

    // Rounding: scale down, write without decimals, read the text back and
    // scale it up again. K notation already rounds to thousands, so with K
    // seen only what lies beyond a thousand is left to do here.
    if (f.k_seen()) d = d >= 11 ? d - 3 : 0;
    for (int i = 0; i < d - 8; ++i) value /= 10;
    const std::string text = render(value, f.not_clean() ? 0 : width, 0, zero, f);
    number_flags back;
    double rounded = read_number(text, back);
    for (int i = 0; i < d - 8; ++i) rounded *= 10;
    // The read-back decides sign and K; the caller's no-width request and
    // its valid flag are not the read-back's business.
    f.set_sign_seen(back.sign_seen());
    f.set_k_seen(back.k_seen());
    return fit(rounded, width, 0, zero, f);
}

}  // namespace

number_flags& num_flags() { return flags; }

double parse_number(std::string_view text) { return read_number(text, flags); }

std::string format_number(double value, int width, std::uint8_t format, std::string_view zero_text) {
    std::string text = format_with_flags(value, width, format, zero_text, flags);
    flags.set_sign_seen(false);
    flags.set_k_seen(false);
    flags.set_not_clean(false);
    return text;
}

std::string format_number(double value, int width, std::uint8_t format, std::uint8_t type) {
    return format_number(value, width, format, zero_text(type >> 4));
}

std::string zero_text(int index) {
    if (!shell::block() || index < 0 || index >= static_cast<int>(shell::zero_text_count)) return "0";
    return shell::block_string(shell::off::zero_texts + shell::zero_text_size * index, 7);
}

}  // namespace console
