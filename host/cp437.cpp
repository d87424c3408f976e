// Conversions between CP437 bytes and UTF-8 text.
#include "host/cp437.h"

#include "host/terminal.h"

namespace host {

// Works by searching the byte-to-Unicode table backwards, so the two directions agree without a
// second table; only the look-alikes are listed by hand.
int unicode_to_cp437(char32_t ch) {
    if (ch < 0x7F) return static_cast<int>(ch);
    // Look-alikes that keyboards and editors produce for two PC glyphs.
    if (ch == 0x03B2) return 0xE1;  // beta for the sharp s cell
    if (ch == 0x03BC) return 0xE6;  // Greek mu for the micro sign cell
    for (int b = 0x7F; b < 0x100; ++b)
        if (cp437_to_unicode(static_cast<std::uint8_t>(b)) == ch) return b;
    // The glyphs of the control bytes come last. Byte 0 is not searched, so it results only from
    // character 0 itself.
    for (int b = 1; b < 0x20; ++b)
        if (cp437_to_unicode(static_cast<std::uint8_t>(b)) == ch) return b;
    return -1;
}

// The lead byte carries the top bits and each following byte six more: U+00E9 gives 0xC0 | 3 =
// 0xC3, then 0x80 | 0x29 = 0xA9. The caller must pass a valid code point.
void append_utf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

std::string cp437_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) append_utf8(out, cp437_to_unicode(static_cast<std::uint8_t>(c)));
    return out;
}

bool utf8_to_cp437(std::string_view utf8, std::string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits tell how many bytes follow: 0xC3 means 1, 0xE2 means 2. A
        // stray continuation byte such as 0x80 gives -1.
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        // The lead and its followers must all be present, so the reads in the loop below stay
        // inside the text.
        if (extra < 0 || utf8.size() - i <= static_cast<std::size_t>(extra)) return false;
        // The shifted mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3
        // followers. For C3 A9 this leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) return false;
            ch = (ch << 6) | (cont & 0x3F);
        }
        i += 1 + extra;
        int b = unicode_to_cp437(ch);
        if (b < 0) return false;
        out += static_cast<char>(b);
    }
    return true;
}

}  // namespace host
